// The "Vectors" tab driven through its widgets: the start state, the help
// window and the layout, each from a fresh window and with the exact texts
// the tab writes. The rows' entry and the resultant panel have tests of
// their own beside this one.
#include <algorithm>
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "page/pictures.h"
#include "tabs/vectors/vectorhelp.h"
#include "tabs/vectors/vectorstest.h"

namespace {

using namespace vectorstest;

// The five panel result fields: each reads "0" at start and shares the grey look and tooltip
// checked below.
const char* const kResultFields[] = {"horizontalmagnitude", "verticalmagnitude", "angle", "bigangle",
                                     "mainmagnitude"};

// ---------------------------------------------------------------- start

TEST_F(VectorsTabTest, StartComputesTheEmptyRowsOnce) {
  // The popup's Open fills it and selects row 0, a change: the headers get
  // their weight and the panel is computed from the empty rows.
  const kit::PopupMenu& popup = main->popup("vectorpop");
  // Exactly two entry modes; index 0 is magnitude and angle, and it is selected at start.
  ASSERT_EQ(popup.rowCount(), 2);
  EXPECT_EQ(popup.row(0), "Enter Vectors via Magnitude and Angle");
  EXPECT_EQ(popup.row(1), "Enter Vectors via Components");
  EXPECT_EQ(popup.listIndex(), 0);
  // Mode 0 puts the magnitude and angle headers in bold; the x and y headers stay plain.
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_TRUE(main->label("angledisplaytext").bold());
  EXPECT_FALSE(main->label("xdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext1").bold());

  // Computing from the empty rows writes "0" into all five fields, while the quadrant text is in
  // its slashed form.
  for (const char* f : kResultFields) EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(darkQuadrant(), 1);
  expectOverallRow(".0", "n/a", ".0", ".0");
  // The third marker is still 0 here; the next test depends on that.
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));

  expectRowsEmpty();
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(main->radio(row("vectorbutton", n)).value());
  // The positive-magnitudes option starts checked.
  EXPECT_TRUE(main->checkBox("magcheck").value());
  EXPECT_EQ(text("initialrefangle"), "0");
  // initialrefangle holds "0" but is not visible.
  EXPECT_FALSE(main->control("initialrefangle").visible());
  EXPECT_EQ(text("StaticText410"), "°");
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(VectorsTabTest, NetComponentsTypedAtStartChangeNothingUntilCalculate) {
  // No angle handler has acted yet, so X-Net and Y-Net recompute nothing.
  const auto before = snapshot();
  type("horizontalmagnitude", "-7");
  type("verticalmagnitude", "3");
  // Only the two typed fields change, because no angle handler has set the third marker yet.
  EXPECT_EQ(changed(before, snapshot()), (Names{"horizontalmagnitude", "verticalmagnitude"}));
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));
  // Calculate recomputes from the empty rows and restores the "0" texts, so the snapshot matches
  // the one taken before typing.
  calculate();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(VectorsTabTest, ReturnPressesCalculate) {
  set("horizontalmagnitude", "12");
  // Return in a row field presses the default button PushButton72, and Calculate puts X-Net back
  // to "0" from the empty rows.
  kt::pressKey(main->field("aangle4"), "Return");
  EXPECT_EQ(text("horizontalmagnitude"), "0");
}

// ---------------------------------------------------------------- help window

TEST_F(VectorsTabTest, HelpWindowOneInstanceBuiltAfreshAfterItsCloseBox) {
  // The second click, made after main is made visible again, must not build a second help window.
  kt::click(main->button("PushButton75"));
  main->setVisible(true);
  kt::click(main->button("PushButton75"));
  int count = 0;
  // Counts open windows by class name to prove there is a single instance.
  for (kit::Window* w : kit::windows()) count += w->className() == "vectorwindow";
  EXPECT_EQ(count, 1);
  vectorwindow* help = kit::liveInstance<vectorwindow>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->title(), "Vector Addition");
  // The window is 289 wide while its only control, the canvas, is 303 wide; both sizes are
  // asserted as they stand.
  EXPECT_EQ(help->width(), 289);
  EXPECT_EQ(help->height(), 266);
  EXPECT_TRUE(help->floating());
  EXPECT_TRUE(help->hasCloseBox());
  EXPECT_FALSE(help->hasMinimizeBox());
  EXPECT_FALSE(help->resizable());
  ASSERT_EQ(help->controls().size(), 1u);
  const kit::Canvas& canvas = help->canvas("Canvas1");
  EXPECT_EQ(canvas.left(), 0);
  EXPECT_EQ(canvas.top(), 0);
  EXPECT_EQ(canvas.width(), 303);
  EXPECT_EQ(canvas.height(), 266);
  ASSERT_NE(canvas.backdrop(), nullptr);
  // The backdrop is the same picture object that pictures::componentssum returns.
  EXPECT_EQ(canvas.backdrop(), pictures::componentssum());
  EXPECT_EQ(canvas.backdrop()->fileName(), "componentssum.gif");
  EXPECT_EQ(canvas.backdrop()->width(), 303);
  EXPECT_EQ(canvas.backdrop()->height(), 266);

  kt::closeBox(*help);
  // Lets the close be processed before the live instance is checked.
  kt::settle();
  EXPECT_EQ(kit::liveInstance<vectorwindow>(), nullptr);
  main->setVisible(true);
  // Once the old window has closed, the button builds a new instance with the same backdrop.
  kt::click(main->button("PushButton75"));
  vectorwindow* again = kit::liveInstance<vectorwindow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->visible());
  EXPECT_EQ(again->canvas("Canvas1").backdrop(), pictures::componentssum());
}

// ---------------------------------------------------------------- layout

TEST_F(VectorsTabTest, TheTabsControls) {
  std::vector<std::string> names;
  // Panel index 6 selects this tab's controls, in the window's control order; there are 107 of
  // them.
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 6) names.push_back(c->name());
  EXPECT_EQ(names.size(), 107u);

  // The panel's controls in their order, the header band after them but its
  // heading, which follows the band's four column headings.
  const std::vector<std::string> panel{
      "initialrefangle", "PushButton72",  "PushButton73",  "StaticText193", "PushButton75",  "quadrant",
      "StaticText721",   "quad2",         "quad3",         "quad1",         "quad4",         "horizontalmagnitude",
      "verticalmagnitude", "angle",       "bigangle",      "mainmagnitude", "Line11",        "Line12",
      "StaticText410",   "StaticText510", "StaticText731", "StaticText751", "StaticText771", "StaticText791",
      "StaticText801",   "StaticText811", "Line14",        "Rectangle1",    "magdisplaytext", "angledisplaytext",
      "xdisplaytext",    "ydisplaytext",  "ydisplaytext1"};
  // Keeps the panel's controls in the tab's order, so the comparison checks their relative order
  // as well as their presence.
  std::vector<std::string> inPanel;
  for (const std::string& n : names)
    if (std::find(panel.begin(), panel.end(), n) != panel.end()) inPanel.push_back(n);
  EXPECT_EQ(inPanel, panel);
  EXPECT_EQ(names.back(), "ydisplaytext1");
  // Every line comes before the band.
  const auto band = std::find(names.begin(), names.end(), "Rectangle1");
  // No Line control appears from Rectangle1 onward.
  for (auto it = band; it != names.end(); ++it) EXPECT_NE(main->control(*it).kind(), kit::Kind::Line) << *it;

  for (const std::string& n : names) {
    const kit::Control& c = main->control(n);
    const bool inBand = n == "magdisplaytext" || n == "angledisplaytext" || n == "xdisplaytext" ||
                        n == "ydisplaytext" || n == "ydisplaytext1";
    // The five headings are children of the band Rectangle1; every other control on the tab
    // belongs to TabPanel1.
    EXPECT_EQ(c.parentName(), inBand ? "Rectangle1" : "TabPanel1") << n;
    EXPECT_EQ(c.shown(), n != "initialrefangle") << n;
  }
  // On another tab this tab's controls, the band's headings included, are not shown.
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("mmagnitude1").shown());
  EXPECT_FALSE(main->control("Rectangle1").shown());
  EXPECT_FALSE(main->control("ydisplaytext1").shown());
}

TEST_F(VectorsTabTest, RowsStandWhereTheirColumnsAre) {
  struct Row {
    // Tops of each row's radio button, magnitude field, "Q" label, angle field and degree label,
    // plus the one top shared by the two component fields.
    int button, magnitude, quantityTop, angle, degreeTop, components;
    const char *quantity, *degree;
  };
  // Spacing is not even: the rows step 35 or 36 pixels, and within a row the tops differ by one or
  // two pixels.
  const Row rows[] = {
      {111, 109, 110, 110, 111, 108, "StaticText394", "StaticText393"},
      {146, 144, 146, 145, 146, 143, "StaticText396", "StaticText395"},
      {182, 180, 182, 181, 181, 179, "StaticText398", "StaticText397"},
      {217, 216, 218, 217, 217, 215, "StaticText400", "StaticText399"},
      {253, 252, 254, 252, 253, 251, "StaticText810", "StaticText386"},
      {289, 288, 290, 288, 289, 287, "StaticText351", "StaticText387"},
      {325, 324, 326, 324, 325, 323, "StaticText611", "StaticText389"},
      {361, 360, 363, 360, 361, 359, "StaticText671", "StaticText391"},
  };
  // Each row's button tooltip spells its number as a word.
  const char* const words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
  for (int n = 1; n <= 8; ++n) {
    const Row& r = rows[n - 1];
    const kit::RadioButton& b = main->radio(row("vectorbutton", n));
    EXPECT_EQ(b.caption(), "Vector " + std::to_string(n) + ":");
    EXPECT_EQ(b.helpTag(), std::string("Click to find the unknown magnitude and angle of vector ") + words[n - 1]);
    EXPECT_EQ((std::vector<int>{b.left(), b.top(), b.width(), b.height()}), (std::vector<int>{86, r.button, 80, 20}));
    EXPECT_EQ(main->control(row("mmagnitude", n)).top(), r.magnitude);
    EXPECT_EQ(main->control(row("aangle", n)).top(), r.angle);
    EXPECT_EQ(main->control(row("xcomponent", n)).top(), r.components);
    EXPECT_EQ(main->control(row("ycomponent", n)).top(), r.components);
    const kit::Control& q = main->control(r.quantity);
    EXPECT_EQ(q.text(), "Q");
    // The Q labels of rows 5 to 8 sit one pixel further left.
    EXPECT_EQ(q.left(), n <= 4 ? 264 : 263);
    EXPECT_EQ(q.top(), r.quantityTop);
    EXPECT_EQ(q.textSize(), 11);
    EXPECT_EQ(q.helpTag(), "Any quantity that can be used as a magnitude");
    const kit::Control& d = main->control(r.degree);
    EXPECT_EQ(d.text(), "°");
    EXPECT_EQ(d.top(), r.degreeTop);
    EXPECT_EQ(d.textSize(), 14);
    EXPECT_EQ(d.helpTag(), "");
    // All four fields in each row are white, 80 wide and have no tooltip.
    for (const char* f : {"mmagnitude", "aangle", "xcomponent", "ycomponent"}) {
      const kit::TextField& field = main->field(row(f, n));
      EXPECT_EQ(field.backColor(), kit::kWhite);
      EXPECT_EQ(field.helpTag(), "");
      EXPECT_EQ(field.width(), 80);
    }
  }
}

TEST_F(VectorsTabTest, PanelLooksAndTooltips) {
  for (const char* f : kResultFields) {
    const kit::TextField& field = main->field(f);
    EXPECT_EQ(field.backColor(), (kit::Colour{229, 229, 229})) << f;
    EXPECT_EQ(field.helpTag(), "This is the formula's result field") << f;
    // The result fields are editable, which the panel-edit tests rely on when they type into them.
    EXPECT_FALSE(field.readOnly()) << f;
  }
  // Lines are separated by \r, and the text ends with two of them.
  const std::string localAngles =
      "Local Angles:\rN/E - North of East\rN/W - North of West\rS/W - South of West\rS/E - South of East\r\r";
  EXPECT_EQ(main->control("quadrant").helpTag(), localAngles);
  EXPECT_EQ(main->control("StaticText410").helpTag(), localAngles);
  EXPECT_EQ(main->control("quadrant").width(), 10);
  EXPECT_EQ(main->control("quadrant").height(), 23);
  const std::string angleHelp = "The angle counter clock wise from the x-axis";
  for (const char* h : {"angledisplaytext", "xdisplaytext", "ydisplaytext", "ydisplaytext1"})
    EXPECT_EQ(main->control(h).helpTag(), angleHelp) << h;
  EXPECT_EQ(main->control("magdisplaytext").helpTag(),
            "Magnitude stands for a quantity such as force, velocity, displacement, etc");
  EXPECT_EQ(main->control("StaticText193").text(), "Q represents any unit of magnitude. ");
  EXPECT_EQ(main->control("StaticText193").textColor(), (kit::Colour{153, 153, 153}));
  EXPECT_EQ(main->control("StaticText193").textSize(), 10);
  // The default button is the one that Return in a row field triggers.
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton72"));
  EXPECT_EQ(main->button("PushButton73").helpTag(),
            "Clear all magnitude and angle entries and associated calculations");
  EXPECT_EQ(main->checkBox("magcheck").helpTag(),
            "Check if you want calculated missing vectors' magnitudes to be positive");
  // The four quadrant indicator squares share one grey border and a width of 7.
  for (int q = 1; q <= 4; ++q) {
    const kit::Rectangle& r = main->rectangle(row("quad", q));
    EXPECT_EQ(r.topLeftColor(), (kit::Colour{153, 153, 153}));
    EXPECT_EQ(r.bottomRightColor(), (kit::Colour{153, 153, 153}));
    EXPECT_EQ(r.width(), 7);
  }
  const kit::Rectangle& band = main->rectangle("Rectangle1");
  EXPECT_EQ(band.fillColor(), (kit::Colour{230, 230, 230}));
  EXPECT_EQ(band.topLeftColor(), (kit::Colour{179, 179, 179}));
}

TEST_F(VectorsTabTest, TabKeyFollowsTheKeyboardOrder) {
  // Each list is one stretch of the Tab order; stretches in between are skipped.
  const std::vector<std::vector<std::string>> orders{
      {"PushButton72", "PushButton73", "vectorbutton1", "vectorbutton2"},
      {"vectorbutton8", "PushButton75", "magcheck", "mmagnitude1", "aangle1", "mmagnitude2"},
      {"mmagnitude7", "aangle7", "mmagnitude8", "aangle8", "horizontalmagnitude", "verticalmagnitude", "angle",
       "bigangle", "mainmagnitude", "xcomponent1"},
      {"xcomponent7", "xcomponent8", "ycomponent1"},
      {"ycomponent8", "vectorpop"},
  };
  for (const auto& order : orders) {
    main->control(order.front()).setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
      // ASSERT stops the chain once focus goes astray, so later Tab presses are not sent from the
      // wrong control.
      ASSERT_TRUE(main->control(order[i - 1]).hasFocus()) << order[i - 1];
      kt::pressKey(main->control(order[i - 1]), "Tab");
    }
    EXPECT_TRUE(main->control(order.back()).hasFocus()) << order.back();
  }
}

TEST_F(VectorsTabTest, NoControlIsCovered) {
  // Lines take no clicks; the band lies under the headings.
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 6 || !c->shown()) continue;
    // Rectangles and lines are skipped: lines take no clicks, and the band lies under its
    // headings.
    if (c->kind() == kit::Kind::Rectangle || c->kind() == kit::Kind::Line) continue;
    // The probe point is 3 pixels in from the left edge at mid-height; the topmost control there
    // must be the control itself.
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
  // The quadrant squares are rectangles, skipped above, so they are probed separately at 3 pixels
  // in from their corner.
  for (const char* q : {"quad1", "quad2", "quad3", "quad4"}) {
    const kit::Control& c = main->control(q);
    EXPECT_EQ(kt::controlAt(*main, c.left() + 3, c.top() + 3), &c) << q;
  }
}

}  // namespace
