// The layout rules every window and tab table must keep, checked on the
// real windows: every parent exists and was created earlier, a child lies
// inside its container and on its container's tab, TabIndex is unique per
// container, and no two input controls overlap (two list boxes may share a
// border line). It covers each window that a user can reach, so every later
// table is checked without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "apptest.h"
#include "everywindow.h"

namespace {

namespace kt = kit::testing;

struct Box {
  int left, top, right, bottom;
};

Box boxOf(const kit::Control& c) { return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; }

bool inside(const Box& in, const Box& out) {
  return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The one overlap allowed: two list boxes side by side (or one above the
// other) may share their border line, overlapping by exactly one pixel
// column (or row).
bool sharedListBorder(kit::Kind kindA, const Box& a, kit::Kind kindB, const Box& b) {
  if (kindA != kit::Kind::Listbox || kindB != kit::Kind::Listbox) return false;
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across == 1 || down == 1;
}

// The controls a user types into, clicks or chooses from.
bool takesInput(const kit::Control& c) {
  switch (c.kind()) {
    case kit::Kind::TextField:
    case kit::Kind::TextClass:
    case kit::Kind::PushButton:
    case kit::Kind::BevelButton:
    case kit::Kind::RadioButton:
    case kit::Kind::CheckBox:
    case kit::Kind::PopupMenu:
    case kit::Kind::Listbox:
    case kit::Kind::UpDownArrows:
      return true;
    default:
      return false;
  }
}

void checkLayout(kit::Window& w) {
  SCOPED_TRACE("window " + w.className());
  std::map<std::string, const kit::Control*> made;
  std::map<std::string, std::set<int>> tabIndexes;  // by container and tab
  for (const auto& owned : w.controls()) {
    const kit::Control& c = *owned;
    const std::string name = c.name();
    const std::string& parentName = c.parentName();
    if (!parentName.empty()) {
      auto it = made.find(parentName);
      if (it == made.end()) {
        ADD_FAILURE() << name << ": its parent " << parentName << " is not created before it";
      } else {
        const kit::Control& parent = *it->second;
        if (parent.kind() == kit::Kind::TabPanel)
          EXPECT_GE(c.tabPanelIndex(), 1) << name << " sits in the tab control but on no tab";
        else
          EXPECT_EQ(c.tabPanelIndex(), parent.tabPanelIndex()) << name << " is not on the tab of " << parentName;
        // Input controls lie wholly inside their container; a label or a
        // picture may reach past its edge, but starts inside it.
        const Box child = boxOf(c), container = boxOf(parent);
        if (takesInput(c))
          EXPECT_TRUE(inside(child, container)) << name << " reaches outside its container " << parentName;
        else
          EXPECT_TRUE(inside({child.left, child.top, child.left, child.top}, container))
              << name << " starts outside its container " << parentName;
      }
    }
    if (c.kind() != kit::Kind::Line) {
      const std::string container = parentName + "#" + std::to_string(c.tabPanelIndex());
      EXPECT_TRUE(tabIndexes[container].insert(c.tabIndex()).second)
          << name << ": TabIndex " << c.tabIndex() << " is taken in " << container;
    }
    made[name] = &c;
  }
  // No two input controls that show together overlap, but for two list
  // boxes sharing a border line.
  const auto& all = w.controls();
  for (size_t i = 0; i < all.size(); ++i) {
    const kit::Control& a = *all[i];
    if (!takesInput(a) || !a.visible()) continue;
    for (size_t j = i + 1; j < all.size(); ++j) {
      const kit::Control& b = *all[j];
      if (!takesInput(b) || !b.visible() || a.tabPanelIndex() != b.tabPanelIndex()) continue;
      const Box boxA = boxOf(a), boxB = boxOf(b);
      EXPECT_FALSE(overlap(boxA, boxB) && !sharedListBorder(a.kind(), boxA, b.kind(), boxB))
          << a.name() << " and " << b.name() << " overlap";
    }
  }
}

TEST(OverlapRule, OnlyListBoxesShareOnlyABorderLine) {
  using kit::Kind;
  struct Case {
    Kind kindB;
    Box b;
    bool allowed;
  };
  const Box list{20, 20, 195, 353};  // the first list: columns 20 to 194
  const Case cases[] = {
      {Kind::Listbox, {194, 20, 369, 353}, true},    // one shared column
      {Kind::Listbox, {20, 352, 195, 400}, true},    // one shared row
      {Kind::Listbox, {193, 20, 368, 353}, false},   // two columns
      {Kind::Listbox, {100, 100, 150, 150}, false},  // inside it
      {Kind::TextField, {194, 20, 300, 42}, false},  // one column, but not a list
      {Kind::PopupMenu, {20, 352, 195, 374}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b.left) + "," + std::to_string(c.b.top));
    ASSERT_TRUE(overlap(list, c.b));
    EXPECT_EQ(sharedListBorder(Kind::Listbox, list, c.kindB, c.b), c.allowed);
    EXPECT_EQ(sharedListBorder(c.kindB, c.b, Kind::Listbox, list), c.allowed);
  }
}

using WindowLayout = AppTest;

TEST_F(WindowLayout, MainWindowAsBuilt) { checkLayout(*main); }

TEST_F(WindowLayout, EveryOtherWindowAsItFirstOpens) {
  std::set<std::string> seen;
  everywindow::Watcher watcher([&](kit::Window& w) {
    seen.insert(w.className());
    checkLayout(w);
  });
  for (const std::string& item : everywindow::windowCommands()) {
    main->setVisible(true);  // the main window in front enables the commands
    kit::chooseMenuItem(item);
    kt::settle();
    watcher.look();
  }
  for (int tab = 1; tab <= main->tabPanel()->tabCount(); ++tab) everywindow::pressEveryButtonOfTab(*main, tab, watcher);
  // The windows known before any tab was built are all reached.
  for (const char* cls : {"quickcalc", "mrunit", "aboutwindow", "lawofcosiness", "soh", "rectanglewindow"})
    EXPECT_TRUE(seen.count(cls)) << cls << " was not reached";
}

}  // namespace
