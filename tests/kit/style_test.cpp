// The program's style draws what the toolkit's own style draws, also where
// it draws its own way so as to load no image plugin: a group box's frame
// and the menu bar's overflow button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
