// A tab of the main window. Its constructor creates the tab's controls on
// the window from the tab's own table and binds the tab's handlers; a tab
// never touches another tab's controls.
#pragma once

class TabPage {
 public:
  virtual ~TabPage() = default;
};
