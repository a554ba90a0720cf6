// The "Geometry" tab's formula windows through its "?" buttons: the values
// they show, their layout, and how they are kept and rebuilt.
#include <stdexcept>
#include <string>
#include <vector>

#include "tabs/geometry/formulawindows.h"
#include "tabs/geometry/geometrytest.h"

namespace {

using namespace geometry;
using namespace geometrytest;

// ---------------------------------------------------------------- formula windows

struct WindowCase {
  // Names the case in the SCOPED_TRACE output.
  const char* what;
  // Typed into the tab before the "?" button is pressed. Result fields are included, to show what
  // each window copies.
  Fields fields;
  const char* button;
  // Fetches the live window of the case's class through live<W>.
  kit::Window& (*open)();
  // Expected texts of the window's last two controls, the formula labels; "\r" breaks a label's
  // line.
  const char* first;
  const char* second;
};

// Returns the one live window of class W. It throws when none exists, so a window that never
// opened fails the case instead of being dereferenced as null.
template <class W>
kit::Window& live() {
  W* w = kit::liveInstance<W>();
  if (!w) throw std::runtime_error("no window");
  return *w;
}

TEST_F(GeometryTabTest, QuestionButtonsFillTheirWindowWithTheGroupsValues) {
  // Most windows copy the group's fields as they stand. The rectangle shows its typed 13.5, and
  // its typed 15 written as 15.0. The cone's first line ends without a result, so its typed 99
  // goes unused. The triangle's button recalculates first, so its typed 1 gives way to 12.0.
  const WindowCase cases[] = {
      {"rectangle",
       {{"reclength", "3"}, {"recwidth", "4.5"}, {"recarea", "13.5"}, {"recperimeter", "15"}},
       "PushButton12",
       &live<rectanglewindow>,
       "Area = (3.0)(4.5)\r        = 13.5",
       "Perimeter = 2(3.0) + 2(4.5)\r                = 15.0"},
      {"square",
       {{"sqrside", "2.5"}, {"sqrarea", "6.25"}, {"sqrperimeter", "10"}},
       "PushButton14",
       &live<squarewindow>,
       "Area = 2.5\u00b2\r        = 6.25",
       "Perimeter = 4(2.5)\r                = 10.0"},
      {"triangle",
       {{"ttribase", "6"}, {"ttriheight", "4"}, {"ttriarea", "1"}, {"ttriperimeter", "2"}},
       "PushButton16",
       &live<trianglewindow>,
       "Area = .5(6.0)(4.0) = 12.0",
       "Perimeter = Cannot be shown"},
      {"circle",
       {{"circleradius", "1.25"}, {"circlearea", "4.75"}, {"circleperimeter", "7.25"}},
       "PushButton18",
       &live<circlewindow>,
       "P = \u03c0*2(1.25) =7.25",
       "Area = \u03c0*(1.25*1.25) =4.75"},
      {"rectangular solid",
       {{"solidlength", "1.25"},
        {"solidwidth", "2.25"},
        {"solidheight", "3.75"},
        {"solidsurface", "31.88"},
        {"solidvolume", "10.55"}},
       "PushButton26",
       &live<rectangularsolidwindow>,
       "S = 2((2.25*3.75) + (1.25*2.25)\r      (3.75*1.25)) = 31.88",
       "Volume = (3.75)(1.25)(2.25) = 10.55"},
      {"cone",
       {{"coneradius", "1.25"}, {"coneheight", "2.25"}, {"conesurface", "99"}, {"conevolume", "3.68"}},
       "PushButton24",
       &live<conewindow>,
       "S = \u03c0*1.25\u221a(1.25\u00b2 +2.25\u00b2\r )^(1/2)",
       "V = (1/3)\u03c0(1.25\u00b2(2.25)\r        = 3.68"},
      {"sphere",
       {{"sphereradius", "1.25"}, {"spheresurface", "19.63"}, {"spherevolume", "8.18"}},
       "PushButton22",
       &live<spherewindow>,
       "S = 4\u03c01.25\u00b2 = 19.63",
       "V = (4/3)\u03c01.25\u00b3 = 8.18"},
      {"cylinder",
       {{"cylinderradius", "1.25"}, {"cylinderheight", "2.25"}, {"cylindersurface", "99"}, {"cylindervolume", "11.04"}},
       "PushButton20",
       &live<cylinderwindow>,
       "S = 2\u03c0(1.25)(2.25+ 2\u03c01.25\u00b2",
       "V = \u03c0(1.25\u00b2)(2.25) = 11.04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill(c.fields);
    click(c.button);
    kit::Window& w = c.open();
    EXPECT_TRUE(w.visible());
    const auto& controls = w.controls();
    // At least the canvas, the grey box and the two labels; the cylinder's window has one control
    // more.
    ASSERT_GE(controls.size(), 4u);
    // The two formula labels are the last two controls; the examples show
    // whole at the labels' own size.
    for (size_t i : {controls.size() - 2, controls.size() - 1}) {
      // The cast relies on the last two controls being labels, which
      // FormulaWindowsAreOneFormAtTheirPlaces checks by kind.
      const auto& label = static_cast<const kit::Label&>(*controls[i]);
      EXPECT_EQ(label.text(), i == controls.size() - 2 ? c.first : c.second);
      EXPECT_TRUE(label.showsWhole()) << label.name();
      // 10 is the labels' own text size, so these short formulas are not shrunk.
      EXPECT_EQ(label.shownTextSize(), 10) << label.name();
    }
  }
  // The triangle's button rewrote the group's results first.
  EXPECT_EQ(text("ttriarea"), "12");
  // Both results replaced the typed 1 and 2.
  EXPECT_EQ(text("ttriperimeter"), "16");
  // The others computed nothing.
  EXPECT_EQ(text("conesurface"), "99");
  // The rectangle's area keeps the typed 13.5, since its "?" did not recalculate.
  EXPECT_EQ(text("recarea"), "13.5");
}

// Results of ordinary size show whole too: a formula that does not fit at
// the labels' size is drawn smaller, within the grey box. The longest, the
// solid's surface with three five-digit sides, has its numbers rounded to
// stay inside the box.
TEST_F(GeometryTabTest, LongFormulasShowWholeInTheirLabels) {
  // PushButton25 calculates the solid and PushButton26 opens its window. PushButton6 and
  // PushButton12 do the same for the rectangle, so both windows show real results.
  fill({{"solidlength", "123.45"}, {"solidwidth", "234.56"}, {"solidheight", "345.67"}});
  click("PushButton25");
  click("PushButton26");
  fill({{"reclength", "1234.5"}, {"recwidth", "2345.75"}});
  click("PushButton6");
  click("PushButton12");
  for (FormulaWindow* w : {static_cast<FormulaWindow*>(kit::liveInstance<rectangularsolidwindow>()),
                           static_cast<FormulaWindow*>(kit::liveInstance<rectanglewindow>())}) {
    ASSERT_NE(w, nullptr);
    for (kit::Label* label : {&w->firstLabel(), &w->secondLabel()}) {
      // Only soliddisplay1, the solid's surface line, is expected not to show whole.
      const bool whole = label->name() != "soliddisplay1";
      EXPECT_EQ(label->showsWhole(), whole) << label->name() << ": " << label->text();
      // Every label, the solid's surface included, must get an empty report from untrueDrawing for
      // its text against its drawn text.
      EXPECT_EQ(kit::testing::untrueDrawing(label->text(), label->drawnText()), "");
      // However a label is fitted, its size stays at or above kit::Label::kSmallestFittedSize.
      EXPECT_GE(label->shownTextSize(), kit::Label::kSmallestFittedSize);
    }
  }
  // Worked numbers: 2(234.56·345.67 + 123.45·234.56 + 345.67·123.45) = 2 · 152709.75 = 305419.5,
  // drawn as 3.054e+5. Each side is rounded to one place, so 345.67 becomes 345.7, and the label's
  // "\r" is drawn as "\n".
  EXPECT_EQ(kit::liveInstance<rectangularsolidwindow>()->firstLabel().drawnText(),
            "S = 2((234.6*345.7) + (123.5*234.6)\n      (345.7*123.5)) = 3.054e+5");
}

// The formula lines are laid out six pixels right of the grey box and as
// wide as it; their text stays inside it, with a pixel to spare.
TEST_F(GeometryTabTest, FormulasStayInsideTheGreyBox) {
  // The square's side of 1e20 gives results far longer than the box. Each group is calculated
  // before its "?" is pressed, so the windows show those results.
  fill({{"ttribase", "234.5"}, {"ttriheight", "345.76"}, {"circleradius", "123.45"}, {"sqrside", "1e20"}});
  for (const char* button : {"PushButton15", "PushButton16", "PushButton17", "PushButton18", "PushButton13",
                             "PushButton14"})
    click(button);
  for (FormulaWindow* formulas : {static_cast<FormulaWindow*>(kit::liveInstance<trianglewindow>()),
                                  static_cast<FormulaWindow*>(kit::liveInstance<circlewindow>()),
                                  static_cast<FormulaWindow*>(kit::liveInstance<squarewindow>())}) {
    ASSERT_NE(formulas, nullptr);
    const kit::Control& box = formulas->control("Rectangle1");
    for (kit::Label* label : {&formulas->firstLabel(), &formulas->secondLabel()}) {
      // The box's last pixel column and row, measured from the label's own origin. With the box
      // 178 wide and a label 6 right of its left edge, right = 178 - 1 - 6 = 171.
      const int right = box.left() + box.width() - 1 - label->left();
      const int bottom = box.top() + box.height() - 1 - label->top();
      // How far the label's drawn pixels reach, in the same label coordinates.
      const kit::testing::Ink ink = kit::testing::inkExtent(*label);
      // Stopping short of right - 1 leaves at least one clear pixel before the box's last column.
      EXPECT_LT(ink.right, right - 1) << label->name() << ": " << label->text();
      EXPECT_LT(ink.bottom, bottom - 1) << label->name() << ": " << label->text();
      EXPECT_EQ(kit::testing::untrueDrawing(label->text(), label->drawnText()), "") << label->name();
    }
  }
}

TEST_F(GeometryTabTest, NegativeAndEmptyValuesInTheWindows) {
  fill({{"ttribase", "-6"}, {"ttriheight", "4"}});
  click("PushButton16");
  // A negative base is written as typed, -6.0, and the area comes out negative.
  EXPECT_EQ(kit::liveInstance<trianglewindow>()->firstLabel().text(), "Area = .5(-6.0)(4.0) = -12.0");
  // The perimeter is recalculated as well, to 4.
  EXPECT_EQ(text("ttriperimeter"), "4");

  click("PushButton12");  // nothing calculated yet
  // Empty fields read as 0 and are formatted like any other number.
  EXPECT_EQ(kit::liveInstance<rectanglewindow>()->firstLabel().text(), "Area = (0.0)(0.0)\r        = 0.0");

  fill({{"sphereradius", "-1.5"}, {"spheresurface", "16777217"}});
  click("PushButton22");
  // 16777217 = 2^24 + 1 cannot be held in single precision and rounds to 16777216. The radius is
  // written with two places and keeps its sign.
  EXPECT_EQ(kit::liveInstance<spherewindow>()->firstLabel().text(), "S = 4\u03c0-1.50\u00b2 = 16777216.00");
}

TEST_F(GeometryTabTest, FormulaWindowsAreOneFormAtTheirPlaces) {
  // Expected title, window size, backdrop file, and the canvas's left, top and width; every canvas
  // is checked as 150 high.
  struct Expect {
    kit::Window& (*open)();
    const char* button;
    const char* title;
    int width, height;
    const char* picture;
    int canvasLeft, canvasTop, canvasWidth;
  };
  // The sphere's canvas starts at x 0 and is wider than the rest, at 202 pixels.
  const Expect cases[] = {
      {&live<rectanglewindow>, "PushButton12", "Rectangle", 215, 257, "rrrectangle.gif", 17, 16, 180},
      {&live<squarewindow>, "PushButton14", "Square", 216, 256, "square.gif", 18, 15, 180},
      {&live<trianglewindow>, "PushButton16", "Triangle", 218, 257, "triangle.gif", 20, 16, 180},
      {&live<circlewindow>, "PushButton18", "Circle", 216, 259, "circle.gif", 20, 18, 180},
      {&live<rectangularsolidwindow>, "PushButton26", "Rectangular Solid", 218, 260, "rectangularsolid.gif", 20, 19,
       180},
      {&live<conewindow>, "PushButton24", "Cone", 217, 258, "cone.gif", 19, 17, 180},
      {&live<spherewindow>, "PushButton22", "Sphere", 218, 258, "sphere.gif", 0, 18, 202},
      {&live<cylinderwindow>, "PushButton20", "Cylinder", 214, 261, "cylinder.gif", 14, 20, 187},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    click(c.button);
    kit::Window& w = c.open();
    EXPECT_EQ(w.title(), c.title);
    EXPECT_EQ(w.width(), c.width);
    EXPECT_EQ(w.height(), c.height);
    // A floating window that can only be closed: it has no minimise box and cannot be resized.
    EXPECT_TRUE(w.floating());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_FALSE(w.hasMinimizeBox());
    EXPECT_FALSE(w.resizable());

    const kit::Canvas& canvas = w.canvas("Canvas1");
    EXPECT_EQ(canvas.left(), c.canvasLeft);
    EXPECT_EQ(canvas.top(), c.canvasTop);
    EXPECT_EQ(canvas.width(), c.canvasWidth);
    EXPECT_EQ(canvas.height(), 150);
    ASSERT_NE(canvas.backdrop(), nullptr);
    EXPECT_EQ(canvas.backdrop()->fileName(), c.picture);
    // The backdrop is drawn at the canvas's width, so a picture x equals a canvas x.
    EXPECT_EQ(canvas.backdrop()->width(), c.canvasWidth);  // drawn at the canvas's size

    const kit::Rectangle& box = w.rectangle("Rectangle1");
    EXPECT_EQ(box.width(), 178);
    EXPECT_EQ(box.height(), 63);
    EXPECT_EQ(kit::toHex(box.fillColor()), "#e6e6e6");
    EXPECT_EQ(box.borderWidth(), 1);
    // The box stands about 162 below the canvas's top, the labels inside it.
    EXPECT_NEAR(box.top() - canvas.top(), 162, 1);
    const auto& controls = w.controls();
    // The last two controls are the formula labels, as in the first test of this file.
    const kit::Control& first = *controls[controls.size() - 2];
    const kit::Control& second = *controls[controls.size() - 1];
    for (const kit::Control* label : {&first, &second}) {
      EXPECT_EQ(label->kind(), kit::Kind::Label);
      EXPECT_EQ(label->width(), 178);
      EXPECT_EQ(label->height(), 25);
      EXPECT_EQ(label->textSize(), 10);
    }
    // Offsets from the box are 5 and 34 down and 6 across. With a height of 25, the second label
    // ends at 59, inside the box's 63.
    EXPECT_EQ(first.top() - box.top(), 5);
    EXPECT_EQ(second.top() - box.top(), 34);
    EXPECT_EQ(first.left() - box.left(), 6);
    // Only the cone's second line stands a pixel further left.
    EXPECT_EQ(second.left() - box.left(), std::string(c.title) == "Cone" ? 5 : 6);

    // Canvas first, the box behind the labels; no close strip.
    EXPECT_EQ(controls.front()->name(), "Canvas1");
    EXPECT_EQ(w.find("Canvas2"), nullptr);

    // Every picture's white card lies exactly over the grey box: as wide,
    // with the window's own colour beside it.
    const kit::Picture& picture = *canvas.backdrop();
    // Samples row 4 of the picture at a window x, shifted by the canvas's left. The mask drops the
    // pixel's top byte so only the colour is compared.
    auto drawn = [&](int windowX) { return picture.pixel(windowX - canvas.left(), 4) & 0xFFFFFF; };
    EXPECT_EQ(drawn(box.left()), 0xFFFFFFu);
    // White runs from the box's left edge through box.left() + 177, matching its 178-pixel width.
    EXPECT_EQ(drawn(box.left() + 177), 0xFFFFFFu);
    // The pixel left of the box lies outside the picture when the box starts at the canvas's left
    // edge, so that side is checked only when there is room.
    if (box.left() > canvas.left()) {
      EXPECT_NE(drawn(box.left() - 1), 0xFFFFFFu);
    }
    // The pixel just past the box's last column is not white.
    EXPECT_NE(drawn(box.left() + 178), 0xFFFFFFu);
  }
}

// The cylinder's window has an extra label, StaticText1, parented to the canvas; it is created
// between the canvas and the grey box.
TEST_F(GeometryTabTest, CylinderWindowLaysTheEndDiscsOverItsPicture) {
  fill({{"cylinderradius", "1"}});
  click("PushButton20");
  cylinderwindow& w = *kit::liveInstance<cylinderwindow>();
  std::vector<std::string> names;
  for (const auto& c : w.controls()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas1", "StaticText1", "Rectangle1", "cylinderdisplay1",
                                             "cylinderdisplay2"}));
  const kit::Label& overlay = w.label("StaticText1");
  EXPECT_EQ(overlay.text(), " + 2\u03c0r\u00b2");
  EXPECT_EQ(overlay.parentName(), "Canvas1");
  EXPECT_EQ(overlay.left(), 112);
  EXPECT_EQ(overlay.top(), 107);
  EXPECT_EQ(overlay.textSize(), 16);
  EXPECT_TRUE(overlay.shown());
  // In front of the picture: a press there reaches the label.
  EXPECT_EQ(kt::controlAt(w, 140, 115), &overlay);
  // A second press leaves the overlay as it is.
  fill({{"cylinderradius", "2"}});
  click("PushButton20");
  // The second press reuses the same window object.
  EXPECT_EQ(kit::liveInstance<cylinderwindow>(), &w);
  EXPECT_EQ(w.label("StaticText1").text(), " + 2\u03c0r\u00b2");
  // The height field was never typed, so it reads as 0 and is written as ".00", beside the radius
  // written as 2.00.
  EXPECT_EQ(w.label("cylinderdisplay1").text(), "S = 2\u03c0(2.00)(.00+ 2\u03c02.00\u00b2");
}

TEST_F(GeometryTabTest, AWindowIsASnapshotOneOfAKindAndRebuiltAfterClosing) {
  fill({{"sqrside", "2"}});
  // PushButton13 calculates the square and PushButton14 opens its window.
  click("PushButton13");
  click("PushButton14");
  squarewindow* w = kit::liveInstance<squarewindow>();
  ASSERT_NE(w, nullptr);
  const std::string before = w->firstLabel().text();
  EXPECT_EQ(before, "Area = 2.0\u00b2\r        = 4.0");

  // Editing and recalculating leave the open window as it was.
  fill({{"sqrside", "3"}});
  click("PushButton13");
  // The window keeps the texts it was filled with until its button is pressed again.
  EXPECT_EQ(w->firstLabel().text(), before);

  // A second press works on the same window.
  click("PushButton14");
  EXPECT_EQ(kit::liveInstance<squarewindow>(), w);
  EXPECT_EQ(w->firstLabel().text(), "Area = 3.0\u00b2\r        = 9.0");
  int count = 0;
  // Counts open windows by class name: there is one squarewindow, not one per press.
  for (kit::Window* each : kit::windows()) count += each->className() == "squarewindow";
  EXPECT_EQ(count, 1);

  // Closed with its close box, it is built anew and filled at once.
  kt::closeBox(*w);
  // settle lets the close take effect before liveInstance is asked.
  kt::settle();
  EXPECT_EQ(kit::liveInstance<squarewindow>(), nullptr);
  // The new window shows the current side of 3, not the first side of 2.
  click("PushButton14");
  squarewindow* fresh = kit::liveInstance<squarewindow>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->visible());
  EXPECT_EQ(fresh->firstLabel().text(), "Area = 3.0\u00b2\r        = 9.0");
}

TEST_F(GeometryTabTest, WindowsOfDifferentShapesAreIndependent) {
  click("PushButton12");
  click("PushButton26");
  click("PushButton22");
  EXPECT_TRUE(kit::liveInstance<rectanglewindow>()->visible());
  EXPECT_TRUE(kit::liveInstance<rectangularsolidwindow>()->visible());
  EXPECT_TRUE(kit::liveInstance<spherewindow>()->visible());
  EXPECT_EQ(kit::liveInstance<conewindow>(), nullptr);
  // Opening three windows raised no message through the services.
  EXPECT_TRUE(services().messages.empty());
}

}  // namespace
