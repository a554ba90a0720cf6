// The "Other" tab driven through its widgets: polar conversion, the
// quadratic formula, the layout and the two help windows, with the polar
// window's close strip.
#include <string>
#include <vector>

#include "page/pictures.h"
#include "tabs/algebra/algebrahelp.h"
#include "tabs/algebra/helpcheck.h"
#include "tabs/algebra/othertab.h"
#include "tabs/algebra/polarcases.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// Drives the "Other" tab the way a user would: text goes into fields with replaceText or typeText,
// a Calculate button is clicked, and the fixture reads back what the tab wrote. The snapshot
// helper pairs each control's name with its text, in the order main->controls() gives them, so two
// snapshots compare control by control. The polar cases come from the shared table and the
// quadratic cases are inline. Captions, sizes, focus order and both help windows are checked
// against fixed values and pictures.
class OtherTabTest : public TabTest<OtherTab> {
 protected:
  std::string text(const char* name) { return main->control(name).text(); }
  std::vector<std::string> snapshot() {
    std::vector<std::string> out;
    // Each entry is name=text, so a change in any control's text, or in the order of the controls,
    // makes two snapshots differ at that index.
    for (const auto& c : main->controls()) out.push_back(c->name() + "=" + c->text());
    return out;
  }
};

// ---------------------------------------------------------------- Coverting Polar to Rectangular

TEST_F(OtherTabTest, PolarTable) {
  // Each case types a radius and an angle in degrees as text; e.g. 2 at 30 must give x 1.7320508
  // and y 1, which are 2 times the cosine and the sine of 30 degrees.
  for (const algebratest::PolarCase& c : algebratest::kPolarCases) {
    kt::replaceText(main->field("pradius"), c.radius);
    kt::replaceText(main->field("pangle"), c.angle);
    // px and py get a marker first, so a case passes only if the click overwrites them rather than
    // leaving the previous case's result.
    kt::replaceText(main->field("px"), "typed");
    kt::replaceText(main->field("py"), "typed");
    kt::click(main->button("PushButton68"));
    EXPECT_EQ(text("px"), c.x) << c.radius << " at " << c.angle;
    EXPECT_EQ(text("py"), c.y) << c.radius << " at " << c.angle;
    // The inputs must come back unchanged, because the click writes only x and y.
    EXPECT_EQ(text("pradius"), c.radius);
    EXPECT_EQ(text("pangle"), c.angle);
  }
}

// ---------------------------------------------------------------- Quadratic Formula

TEST_F(OtherTabTest, QuadraticTable) {
  struct Case {
    const char* A;
    const char* B;
    const char* C;
    const char* upper;  // quadresult1: the root with - sqrt
    const char* lower;  // quadresult2: the root with + sqrt
  };
  // Real roots are (-B ∓ sqrt(B*B - 4AC)) / 2A; e.g. 2, 4, -6 has discriminant 16 + 48 = 64, so
  // upper is (-4 - 8) / 4 = -3 and lower is (-4 + 8) / 4 = 1. A negative discriminant is written
  // as text from -B, its magnitude with i, and 2A: 3, 1, 1 gives 1 - 12 = -11, hence -1.0, 11.0i
  // and 6.0.
  const Case cases[] = {
      {"1", "-3", "2", "1", "2"},
      {"2", "4", "-6", "-3", "1"},
      {"-1", "0", "4", "2", "-2"},
      {"1", "2", "1", "-1", "-1"},
      {"1", "1", "-1", "-1.618034", "0.618034"},
      {"1", "2", "5", "-2.0 - sqrt(16.0i / 2.0", "-2.0 + sqrt(16.0i / 2.0"},
      {"1", "-2", "5", "2.0 - sqrt(16.0i / 2.0", "2.0 + sqrt(16.0i / 2.0"},
      {"-1", "2", "-5", "-2.0 - sqrt(16.0i / -2.0", "-2.0 + sqrt(16.0i / -2.0"},
      {"3", "1", "1", "-1.0 - sqrt(11.0i / 6.0", "-1.0 + sqrt(11.0i / 6.0"},
      {"1", "1", "0.3", "-1.0 - sqrt(0.2i / 2.0", "-1.0 + sqrt(0.2i / 2.0"},
      {"1", "0", "1", "0.0 - sqrt(4.0i / 2.0", "0.0 + sqrt(4.0i / 2.0"},
      {"0.5", "-0.25", "7.125", "0.25 - sqrt(14.188i / 1.0", "0.25 + sqrt(14.188i / 1.0"},
      // B * B is narrowed to single: the exact discriminant 0 becomes -1.
      {"2048.5", "4097", "2048.5", "-4097.0 - sqrt(1.0i / 4097.0", "-4097.0 + sqrt(1.0i / 4097.0"},
      {"0", "2", "4", "-INF", "NAN"},
      {"", "", "", "NAN", "NAN"},
  };
  // For the 2048.5 row, B * B is 4097 squared, 16785409, which lies above 2 to the 24th, where
  // singles are 2 apart, so it is stored as 16785408.
  for (const Case& c : cases) {
    kt::replaceText(main->field("quadratica"), c.A);
    kt::replaceText(main->field("quadraticb"), c.B);
    kt::replaceText(main->field("quadraticc"), c.C);
    kt::click(main->button("PushButton70"));
    // With A at 0 the division is by zero: 0, 2, 4 gives (-2 - 2) / 0 = -INF and (-2 + 2) / 0 =
    // NAN. Empty fields read as 0 and give NAN twice.
    EXPECT_EQ(text("quadresult1"), c.upper) << c.A << ", " << c.B << ", " << c.C;
    EXPECT_EQ(text("quadresult2"), c.lower) << c.A << ", " << c.B << ", " << c.C;
    EXPECT_EQ(text("quadratica"), c.A);
  }
}

TEST_F(OtherTabTest, InitialLettersReadAsZeroAndTheLowerRootIsWrittenFirst) {
  // At start the fields hold the letters A, B and C, which read as 0, so both results come from 0
  // / 0.
  EXPECT_EQ(text("quadratica"), "A");
  EXPECT_EQ(text("quadraticb"), "B");
  EXPECT_EQ(text("quadraticc"), "C");
  std::vector<std::string> order;
  // The text-change hooks record the order of writes: quadresult2, the root with + sqrt, must be
  // written before quadresult1.
  main->field("quadresult1").onTextChange = [&] { order.push_back("quadresult1"); };
  main->field("quadresult2").onTextChange = [&] { order.push_back("quadresult2"); };
  kt::click(main->button("PushButton70"));
  EXPECT_EQ(text("quadresult1"), "NAN");
  EXPECT_EQ(text("quadresult2"), "NAN");
  EXPECT_EQ(order, (std::vector<std::string>{"quadresult2", "quadresult1"}));
  // The hooks capture order by reference, so they are cleared before it goes out of scope.
  main->field("quadresult1").onTextChange = nullptr;
  main->field("quadresult2").onTextChange = nullptr;
}

TEST_F(OtherTabTest, EachButtonWritesOnlyItsGroupsResults) {
  kt::typeText(main->field("pradius"), "2");
  kt::typeText(main->field("pangle"), "30");
  kt::replaceText(main->field("quadratica"), "1");
  kt::replaceText(main->field("quadraticb"), "-3");
  kt::replaceText(main->field("quadraticc"), "2");
  // Typing into the polar fields, like replacing the quadratic ones, must leave px empty until a
  // button is pressed.
  EXPECT_EQ(text("px"), "");  // typing computes nothing
  // Snapshots are compared index by index: the polar button may change only px and py, then the
  // quadratic button only the two quadratic results.
  std::vector<std::string> before = snapshot();
  kt::click(main->button("PushButton68"));
  std::vector<std::string> after = snapshot();
  for (size_t i = 0; i < after.size(); ++i) {
    const std::string& name = main->controls()[i]->name();
    if (name != "px" && name != "py") {
      EXPECT_EQ(after[i], before[i]);
    }
  }
  before = after;
  kt::click(main->button("PushButton70"));
  after = snapshot();
  for (size_t i = 0; i < after.size(); ++i) {
    const std::string& name = main->controls()[i]->name();
    if (name != "quadresult1" && name != "quadresult2") {
      EXPECT_EQ(after[i], before[i]);
    }
  }
  EXPECT_TRUE(services().messages.empty());
}

// ---------------------------------------------------------------- layout

TEST_F(OtherTabTest, CaptionsAndLook) {
  const std::pair<const char*, const char*> captions[] = {
      {"GroupBox30", "Coverting Polar to Rectangular"},
      {"GroupBox31", "Quadratic Formula"},
      {"StaticText181", "Radius:"},
      {"StaticText182", "Angle:"},
      {"StaticText189", "X:"},
      {"StaticText222", "Y:"},
      {"StaticText223", "X   +"},
      {"StaticText224", "X   +"},
      {"StaticText226", "2"},
      {"StaticText225", "X ="},
      {"StaticText227", "X ="},
      {"PushButton68", "Calculate"},
      {"PushButton70", "Calculate"},
      {"StaticText228", "\xc2\xba"},  // U+00BA, not the degree sign
  };
  // Each caption is matched exactly; the name is streamed so a failure says which control differs.
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), caption) << name;
  // The "2" caption is set at size 10 and the "X   +" caption at 12.
  EXPECT_EQ(main->control("StaticText226").textSize(), 10);
  EXPECT_EQ(main->control("StaticText223").textSize(), 12);
  // The degree mark sits on the tab itself and is the tab's last control.
  EXPECT_EQ(main->controls().back()->name(), "StaticText228");
  // The degree mark's parent is the tab panel itself, while the angle field sits inside the polar
  // group box.
  EXPECT_EQ(main->control("StaticText228").parentName(), "TabPanel1");
  EXPECT_EQ(main->control("pangle").parentName(), "GroupBox30");
  int count = 0;
  for (const auto& c : main->controls()) {
    // Only controls whose panel index is 12 are counted: there must be 25, all shown and none
    // bold.
    if (c->tabPanelIndex() != 12) continue;
    ++count;
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
  EXPECT_EQ(count, 25);
  // No button on this tab answers Return.
  EXPECT_EQ(main->defaultButton(), nullptr);
}

TEST_F(OtherTabTest, NoControlIsCovered) {
  for (const auto& c : main->controls()) {
    // Group boxes are left out; every other shown control must be the control that controlAt finds
    // 3 pixels in from its left edge and halfway down its height.
    if (!c->shown() || c->kind() == kit::Kind::GroupBox) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

TEST_F(OtherTabTest, TabKeyOrderInEachGroup) {
  // Each group's order runs through its inputs, its results, Calculate and then its help button.
  const std::vector<std::vector<const char*>> orders = {
      {"pradius", "pangle", "px", "py", "PushButton68", "PushButton69"},
      {"quadratica", "quadraticb", "quadraticc", "quadresult1", "quadresult2", "PushButton70", "PushButton71"},
  };
  for (const auto& order : orders) {
    main->control(order[0]).setFocus();
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      // ASSERT ends the test at the first control that did not get focus, so later presses do not
      // report follow-on failures.
      ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
      kt::pressKey(main->control(order[i]), "Tab");
    }
    EXPECT_TRUE(main->control(order.back()).hasFocus()) << order.back();
  }
}

// ---------------------------------------------------------------- help windows

TEST_F(OtherTabTest, HelpWindowsOneEachHoweverOftenPressed) {
  // PushButton69 opens the polar help with polar.gif, and PushButton71 opens the quadratic help
  // with quadratic.gif.
  algebratest::checkHelpButton(*main, "PushButton69", algebra::kPolar, "polar.gif");
  algebratest::checkHelpButton(*main, "PushButton71", algebra::kQuadratic, "quadratic.gif");
  // The polar window holds two controls, the picture Canvas1 and the close strip Canvas2; the
  // quadratic window holds one.
  EXPECT_EQ(kit::findWindow("polarr")->controls().size(), 2u);
  EXPECT_EQ(kit::findWindow("quad")->controls().size(), 1u);
}

TEST_F(OtherTabTest, PolarCloseStripTurnsRedUnderTheMouseAndAPressHidesTheWindow) {
  kt::click(main->button("PushButton69"));
  polarr* w = kit::liveInstance<polarr>();
  ASSERT_NE(w, nullptr);
  kit::Canvas& strip = w->canvas("Canvas2");
  // The strip spans the top 20 pixels of the window, 292 wide, starting at its corner.
  EXPECT_EQ(strip.left(), 0);
  EXPECT_EQ(strip.top(), 0);
  EXPECT_EQ(strip.width(), 292);
  EXPECT_EQ(strip.height(), 20);
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());
  // Entering the strip turns it red, and leaving it turns it grey again.
  kt::mouseEnter(strip);
  EXPECT_EQ(strip.backdrop(), pictures::closered());
  kt::mouseExit(strip);
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());
  // A press on the picture does nothing.
  kt::click(w->canvas("Canvas1"));
  EXPECT_TRUE(w->visible());
  // The strip is entered first so that the press lands on a red strip; after the window hides, the
  // backdrop must be back to grey.
  kt::mouseEnter(strip);
  kt::click(strip);
  EXPECT_FALSE(w->visible());
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());
  // The next "?" shows the same window, its strip grey.
  main->setVisible(true);
  kt::click(main->button("PushButton69"));
  // The second press reuses the hidden window instead of building another one, and shows it with a
  // grey strip.
  EXPECT_EQ(kit::liveInstance<polarr>(), w);
  EXPECT_TRUE(w->visible());
  EXPECT_EQ(w->canvas("Canvas2").backdrop(), pictures::closegrey());
}

TEST_F(OtherTabTest, ClosedHelpWindowsAreBuiltAfresh) {
  // After a window is closed, the next press must build a new one, and the rebuilt polar window's
  // strip starts grey.
  algebratest::checkClosedWindowIsBuiltAfresh<polarr>(*main, "PushButton69");
  EXPECT_EQ(kit::liveInstance<polarr>()->canvas("Canvas2").backdrop(), pictures::closegrey());
  algebratest::checkClosedWindowIsBuiltAfresh<quad>(*main, "PushButton71");
}

}  // namespace
