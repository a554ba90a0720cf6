// The menu bar: menus and items by name, enabling by the front window, and
// routing of a chosen item to the front window, then the application.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Window;

enum class MenuItemKind { Plain, Quit, ApplicationMenu };

class MenuItem {
 public:
  MenuItem(std::string name, std::string text, std::string shortcut, bool selfEnabling, MenuItemKind kind);
  ~MenuItem();

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  // As written: "Cmd+W"; off macOS the command key is Ctrl.
  const std::string& shortcut() const { return shortcut_; }
  bool selfEnabling() const { return selfEnabling_; }
  MenuItemKind kind() const { return kind_; }
  bool separator() const { return text_ == "-"; }

  bool enabled() const { return enabled_; }
  void enable() { setEnabled(true); }
  void setEnabled(bool on);

  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  void append(std::unique_ptr<MenuItem> item) { items_.push_back(std::move(item)); }

  // Framework use: the platform object for this item.
  void* native = nullptr;

 private:
  std::string name_, text_, shortcut_;
  bool selfEnabling_;
  MenuItemKind kind_;
  bool enabled_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
 public:
  MenuBar();
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Appends a menu to the bar.
  MenuItem& append(std::unique_ptr<MenuItem> menu);
  // Any menu or item by name.
  MenuItem* item(std::string_view name) const;
  const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }

  // Framework use: builds the platform menus into a window (or the global
  // bar on macOS).
  void attach(Window& window);

 private:
  std::vector<std::unique_ptr<MenuItem>> menus_;
};

// The application's menu bar and its own menu handlers.
void setApplicationMenuBar(MenuBar* bar);
MenuBar* applicationMenuBar();
void addApplicationMenuHandler(const std::string& item, std::function<bool()> handler);
void clearApplicationMenuHandlers();

// Brings the enabling up to date: every item that is not self-enabling
// starts disabled, the front window's EnableMenuItems runs, and then every
// item it has bound a handler to is enabled. The Edit items (EditUndo,
// EditCut, EditCopy, EditPaste, EditClear) are enabled, too, while their
// command applies to the text field with the front window's focus.
void updateMenus();

// Chooses an item as the user does: the enabling is brought up to date; a
// disabled item does nothing. The front window's handler runs first, then
// the application's unless the window's returned true. When nothing handles
// it, the quit item quits and an Edit item does its command on the focused
// text field, as the field's own key would. Returns whether the item was
// enabled.
//
// A key that is an item's shortcut goes to the menu, enabled or not, and
// never to a field's own binding for it.
bool chooseMenuItem(std::string_view name);

}  // namespace kit
