// The layout rules every window and tab table must keep, checked on the
// real windows: every parent exists and was created earlier, a child lies
// inside its container and on its container's tab, TabIndex is unique per
// container, and no two input controls overlap. It covers each window that
// a user can reach, so every later table is checked without a change here.
#include <gtest/gtest.h>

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

void checkLayout(const kit::Window& w) {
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
  // No two input controls that show together overlap.
  const auto& all = w.controls();
  for (size_t i = 0; i < all.size(); ++i) {
    const kit::Control& a = *all[i];
    if (!takesInput(a) || !a.visible()) continue;
    for (size_t j = i + 1; j < all.size(); ++j) {
      const kit::Control& b = *all[j];
      if (!takesInput(b) || !b.visible() || a.tabPanelIndex() != b.tabPanelIndex()) continue;
      EXPECT_FALSE(overlap(boxOf(a), boxOf(b))) << a.name() << " and " << b.name() << " overlap";
    }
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
