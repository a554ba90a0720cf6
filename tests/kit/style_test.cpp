// The program's style draws what the toolkit's own style draws, also where
// it draws its own way so as to load no image plugin (a group box's frame
// and the menu bar's overflow button) and where it draws tall shapes in
// bands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/menu.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Kind;
namespace kt = kit::testing;

// The first pixel at which two pictures differ, or "" when they are the same.
std::string firstDifference(const kit::Picture& a, const kit::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " + std::to_string(b.width()) +
           "x" + std::to_string(b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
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

// Untitled group boxes of many sizes, a box a row: the frame's middle is
// filled and its edges drawn in parts, which must meet as the base style
// draws them whatever the size.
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

TEST_F(Style, GroupBoxFramesAreTheToolkitsOwn) {
  Boxes& w = kit::instance<Boxes>();
  for (const ControlRow& row : kBoxes) {
    SCOPED_TRACE(std::string(row.name));
    kit::Control& box = w.control(row.name);
    EXPECT_EQ(firstDifference(*kt::grab(box), *kt::grabInBaseStyle(box)), "");
  }
}

TEST_F(Style, GroupBoxFramesOfEverySizeAreTheToolkitsOwn) {
  SizedBoxes& w = kit::instance<SizedBoxes>();
  for (const std::string& name : w.names) {
    SCOPED_TRACE(name);
    kit::Control& box = w.control(name);
    EXPECT_EQ(firstDifference(*kt::grab(box), *kt::grabInBaseStyle(box)), "");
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
  ASSERT_TRUE(icons.held && icons.base) << "the overflow button does not show";
  EXPECT_EQ(firstDifference(*icons.held, *icons.base), "");
  w.close();
  kt::settle();
}

}  // namespace
