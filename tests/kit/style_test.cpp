// The program's style draws what the toolkit's own style draws, also where
// it draws tall shapes in bands and where it makes the menu bar's overflow
// icon late; a group box's frame is its own, drawn from painter primitives
// (a closed rounded outline round a filled inside, below the title), whose
// outline shows at least as well as the toolkit's on light and dark palettes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/menu.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "picturediff.h"

namespace {

using kit::ControlRow;
using kit::Kind;
namespace kt = kit::testing;

// Whether a picture shows anything: a pixel not fully transparent.
bool hasInk(const kit::Picture& p) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.pixel(x, y) >> 24 != 0) return true;
  return false;
}

// Group boxes as the program has them: titled and untitled, at the
// platform's size and at the pixel sizes of the tables, narrow and wide.
const ControlRow kBoxes[] = {
    // name    kind           left top  w    h   tab idx parent size text                          options
    {"Titled", Kind::GroupBox, 10, 10, 195, 200, 0, 0, "", 12, "Law of Cosines", ""},
    {"Untitled", Kind::GroupBox, 215, 10, 180, 96, 0, 1, "", 12, "", ""},
    {"System", Kind::GroupBox, 215, 116, 180, 94, 0, 2, "", 0, "", ""},
    {"Small", Kind::GroupBox, 405, 10, 51, 187, 0, 3, "", 11, " a", ""},
    {"Long", Kind::GroupBox, 10, 220, 446, 60, 0, 4, "", 12, "Solve Exponent / Convert to Logarithm", ""},
    {"Tiny", Kind::GroupBox, 466, 10, 12, 12, 0, 5, "", 0, "Cut", ""},
};

// Untitled group boxes of many sizes, a box a row: the frame is drawn in
// bands, which must meet whatever the size.
constexpr int kSweepWidths[] = {14, 17, 23, 40, 51, 99, 131, 257};
constexpr int kSweepHeights[] = {15, 18, 29, 63, 70, 71, 97, 130, 201, 262};

class SizedBoxes : public kit::Window {
 public:
  SizedBoxes() : Window("sizedboxes") {
    for (int w : kSweepWidths)
      for (int h : kSweepHeights) names.push_back("Box" + std::to_string(w) + "x" + std::to_string(h));
  }
  std::vector<std::string> names;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Sized", 280, 280, 0, 0, "fixed"}); }
  void buildControls() override {
    std::size_t i = 0;
    for (int w : kSweepWidths)
      for (int h : kSweepHeights) {
        create(ControlRow{names[i], Kind::GroupBox, 5, 5, w, h, 0, static_cast<int>(i), "", 0, "", ""});
        ++i;
      }
  }
};

// Controls taller than the bands the style draws in, frames and fields.
const ControlRow kTall[] = {
    // name    kind            left top  w    h   tab idx parent size text       options
    {"Tabs", Kind::TabPanel, 10, 10, 300, 260, 0, 0, "", 0, "One\rTwo", ""},
    {"List", Kind::Listbox, 320, 10, 100, 200, 0, 1, "", 12, "a\rb", ""},
    {"Field", Kind::TextField, 430, 10, 80, 150, 0, 2, "", 12, "x", ""},
    {"Ruled", Kind::Rectangle, 430, 170, 80, 100, 0, 3, "", 0, "", "fill=#eef3ff; border=2"},
};

class Tall : public kit::Window {
 public:
  Tall() : Window("tall") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Tall", 520, 280, 0, 0, "fixed"}); }
  void buildControls() override { create(kTall); }
};

class Boxes : public kit::Window {
 public:
  Boxes() : Window("boxes") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Boxes", 490, 290, 0, 0, "fixed"}); }
  void buildControls() override { create(kBoxes); }
};

// A group box on a tab page, as the program has them all.
const ControlRow kPaged[] = {
    // name  kind           left top  w    h   tab idx parent  size text   options
    {"Tabs", Kind::TabPanel, 10, 10, 300, 220, 0, 0, "", 0, "One", ""},
    {"Box", Kind::GroupBox, 40, 60, 200, 120, 1, 0, "Tabs", 12, "Box", ""},
};

class Paged : public kit::Window {
 public:
  Paged() : Window("paged") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Paged", 320, 240, 0, 0, "fixed"}); }
  void buildControls() override { create(kPaged); }
};

// A window too narrow for the menus of its menu bar.
class Narrow : public kit::Window {
 public:
  Narrow() : Window("narrow") {}
  static kit::MenuBar* bar;

 protected:
  void buildFrame() override {
    apply(kit::WindowRow{"Narrow", 90, 60, 0, 0, "fixed"});
    setMenuBar(*bar);
  }
  void buildControls() override {}
};
kit::MenuBar* Narrow::bar = nullptr;

class Style : public ::testing::Test {
 protected:
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }
};

// What a group box's picture shows of its frame: the first row of the
// frame (found down a column clear of the title), its outline and inside
// colours, and the first thing wrong with it ("" when nothing is): the
// outline closed along each edge (the corners, rounded, left out), one
// colour all round; the inside one colour; nothing drawn above the frame at
// the right edge.
struct Frame {
  int top = -1;
  std::uint32_t outline = 0, inside = 0;
  std::string fault;
};

Frame frameOf(const kit::Picture& p) {
  constexpr int corner = 3;  // rows and columns of a rounded corner
  Frame f;
  const int w = p.width(), h = p.height();
  const std::uint32_t background = p.pixel(w - 1, 0);
  const int probe = w - 1 - corner;
  for (int y = 0; y < h && f.top < 0; ++y)
    if (p.pixel(probe, y) != background) f.top = y;
  if (f.top < 0 || h - f.top < 2 * corner + 2 || w < 2 * corner + 2) {
    f.fault = "no frame";
    return f;
  }
  f.outline = p.pixel(w / 2, h - 1);
  f.inside = p.pixel(w / 2, h - 1 - corner);
  auto at = [&](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
  for (int x = corner; x < w - corner && f.fault.empty(); ++x)
    if (p.pixel(x, h - 1) != f.outline || p.pixel(x, f.top) != f.outline) f.fault = "outline open near " + at(x, f.top);
  for (int y = f.top + corner; y < h - corner && f.fault.empty(); ++y) {
    if (p.pixel(0, y) != f.outline || p.pixel(w - 1, y) != f.outline)
      f.fault = "outline open at row " + std::to_string(y);
    for (int x = 1; x < w - 1 && f.fault.empty(); ++x)
      if (p.pixel(x, y) != f.inside) f.fault = "inside not one colour at " + at(x, y);
  }
  // Above the frame only the title, which stays clear of the right edge.
  for (int y = 0; y < f.top && f.fault.empty(); ++y)
    for (int x = probe; x < w && f.fault.empty(); ++x)
      if (p.pixel(x, y) != background) f.fault = "frame above its top at " + at(x, y);
  if (f.fault.empty() && (f.outline == f.inside || f.inside == background))
    f.fault = "outline, inside and background not apart";
  return f;
}

// The darkest pixel of a row range, as the sum of its channels: the title's
// ink where there is one.
int darkest(const kit::Picture& p, int fromRow, int toRow) {
  int least = 3 * 255;
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 0; x < p.width(); ++x) {
      const std::uint32_t c = p.pixel(x, y);
      least = std::min(least, static_cast<int>(((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff)));
    }
  return least;
}

TEST_F(Style, AGroupBoxFrameIsClosedFilledAndBelowItsTitle) {
  Boxes& w = kit::instance<Boxes>();
  std::uint32_t outline = 0;
  for (const ControlRow& row : kBoxes) {
    if (std::string(row.name) == "Tiny") continue;  // too small for its title
    SCOPED_TRACE(std::string(row.name));
    const kit::PictureRef picture = kt::grab(w.control(row.name));
    const Frame f = frameOf(*picture);
    EXPECT_EQ(f.fault, "");
    // One outline for every box.
    if (outline == 0) outline = f.outline;
    EXPECT_EQ(f.outline, outline);
    // A title shows above the frame, in ink darker than the outline; a box
    // without one starts its frame at the top.
    if (std::string(row.text).empty()) {
      EXPECT_LE(f.top, 3);
    } else {
      EXPECT_LT(darkest(*picture, 0, f.top), 3 * 128);
    }
  }
  // Too small even for its title: drawn without a fault.
  EXPECT_EQ(kt::grab(w.control("Tiny"))->width(), 12);
}

// The frame is drawn in bands: whatever the size, the parts meet.
TEST_F(Style, GroupBoxFramesOfEverySizeAreClosedAndFilled) {
  SizedBoxes& w = kit::instance<SizedBoxes>();
  for (const std::string& name : w.names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(frameOf(*kt::grab(w.control(name))).fault, "");
  }
}

// How far apart two colours are: the sum of their channels' differences.
int apart(kit::Colour a, kit::Colour b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The colours of the Paged window's group box, read from the window below
// the title: the bottom row of the frame, its inside, and the page below
// the box.
struct Shades {
  kit::Colour outline, inside, page;
};

Shades shadesOf(Paged& w) {
  kit::Control& box = w.control("Box");
  const int x = box.left() + box.width() / 2;
  const int bottom = box.top() + box.height() - 1;
  return {kt::pixel(w, x, bottom), kt::pixel(w, x, bottom - box.height() / 3), kt::pixel(w, x, bottom + 8)};
}

// On a light and on a dark palette, a group box's outline stands apart from
// its inside and from the tab page around it (where the program's boxes
// all are) by at least as much as the toolkit's own frame's does on that
// palette, measured on the same page.
TEST_F(Style, AGroupBoxOutlineStandsOutOnLightAndDarkPalettes) {
  struct Case {
    const char* name;
    std::optional<kit::Colour> window;  // none: the program's own palette
  };
  const Case cases[] = {{"light (the program's own)", std::nullopt}, {"dark", kit::Colour{53, 53, 53}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<kt::ApplicationPalette> palette;
    if (c.window) palette.emplace(*c.window);
    Paged& w = kit::instance<Paged>();
    const Shades own = shadesOf(w);
    const Shades base = [&] {
      const kt::InBaseStyle toolkits(w.control("Box"));
      return shadesOf(w);
    }();
    EXPECT_EQ(own.page, base.page);  // read beside the box, whatever draws it
    EXPECT_GT(apart(base.outline, base.inside), 0);
    EXPECT_GE(apart(own.outline, own.inside), apart(base.outline, base.inside));
    EXPECT_GE(apart(own.outline, own.page), apart(base.outline, base.page));
    w.close();
    kt::settle();
  }
}

TEST_F(Style, TallControlsAreDrawnAsTheToolkitDrawsThem) {
  Tall& w = kit::instance<Tall>();
  for (const ControlRow& row : kTall) {
    SCOPED_TRACE(std::string(row.name));
    kit::Control& control = w.control(row.name);
    EXPECT_EQ(firstDifference(*kt::grab(control), *kt::grabInBaseStyle(control)), "");
  }
}

TEST_F(Style, TheMenuBarOverflowButtonShowsTheToolkitsIcon) {
  kit::MenuBar bar;
  for (const char* name : {"Calculate", "Convert", "Features"}) {
    auto& menu = bar.append(std::make_unique<kit::MenuItem>(name, name, "", false, kit::MenuItemKind::Plain));
    menu.append(
        std::make_unique<kit::MenuItem>(std::string(name) + "Item", "Item", "", true, kit::MenuItemKind::Plain));
  }
  Narrow::bar = &bar;
  Narrow& w = kit::instance<Narrow>();
  ASSERT_TRUE(kt::waitUntilShown(w, 2000));
  const kt::OverflowIcons icons = kt::menuOverflowIcons(w);
  ASSERT_TRUE(icons.exists) << "the menu bar holds no tool button";
  ASSERT_TRUE(icons.held && icons.base) << "the overflow button does not show";
  // Not blank, and the toolkit's own icon.
  EXPECT_TRUE(hasInk(*icons.held)) << "the overflow button shows no icon";
  EXPECT_EQ(firstDifference(*icons.held, *icons.base), "");
  w.close();
  kt::settle();
}

}  // namespace
