/*
 * Builds the menu bar model, its Qt menus and the routing of chosen items, all around one
 * process-wide state that holds the application's bar, its handlers and a reentrancy flag. attach
 * makes a Qt menu for each menu and an action for each item directly under it. Triggering an
 * action calls chooseMenuItem by name, and opening a menu calls updateMenus. updateMenus resets
 * each item to its self-enabling state, then lets the front window and the focused text field
 * enable more. chooseMenuItem refreshes that enabling, then tries the window's handler, the
 * application's handler, and last the built-in quit and Edit commands.
 */
#include "kit/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "kit/application.h"
#include "kit/qt/internal.h"
#include "kit/window.h"

namespace kit {

using detail::qs;

namespace {

// bar is not owned and is cleared by its destructor; updating stops updateMenus from re-entering
// itself while the window's EnableMenuItems runs.
struct MenuState {
  MenuBar* bar = nullptr;
  std::vector<std::pair<std::string, std::function<bool()>>> appHandlers;
  bool updating = false;
};

MenuState& state() {
  static MenuState s;
  return s;
}

// Searches depth first, an item before its children; menus match too, and the first match wins.
MenuItem* findIn(const std::vector<std::unique_ptr<MenuItem>>& items, std::string_view name) {
  for (const auto& i : items) {
    if (i->name() == name) return i.get();
    if (MenuItem* found = findIn(i->items(), name)) return found;
  }
  return nullptr;
}

// Visits only the items directly under each menu, neither the menus themselves nor anything
// deeper.
template <typename F>
void forEachEntry(const MenuBar& bar, F f) {
  for (const auto& menu : bar.menus())
    for (const auto& item : menu->items()) f(*item);
}

const std::function<bool()>* appHandler(std::string_view name) {
  // The first registered handler for a name wins.
  for (const auto& [n, h] : state().appHandlers)
    if (n == name) return &h;
  return nullptr;
}

// "Cmd+W" as a key sequence: Qt's Ctrl is the command key on macOS.
QKeySequence sequence(const std::string& shortcut) {
  std::string s = shortcut;
  // E.g. "Cmd+W" becomes "Ctrl+W"; any other text is passed unchanged.
  if (s.rfind("Cmd+", 0) == 0) s = "Ctrl+" + s.substr(4);
  return QKeySequence(qs(s));
}

// The Edit menu's standard items, by name. An item that neither the front
// window nor the application handles acts on the text field with the
// keyboard focus, and is enabled while its command applies there.
std::optional<EditCommand> editCommandOf(std::string_view name) {
  static constexpr std::pair<std::string_view, EditCommand> kEditItems[] = {
      {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},     {"EditCopy", EditCommand::Copy},
      {"EditPaste", EditCommand::Paste}, {"EditClear", EditCommand::Clear},
  };
  for (const auto& [item, command] : kEditItems)
    if (item == name) return command;
  return std::nullopt;
}

// The text field with the front window's keyboard focus, if any.
TextField* focusedField() {
  Window* front = frontWindow();
  Control* c = front ? front->focusedControl() : nullptr;
  return c && isA<TextField>(c->kind()) ? static_cast<TextField*>(c) : nullptr;
}

}  // namespace

bool detail::isMenuShortcut(const QKeyEvent& event) {
  MenuBar* bar = state().bar;
  if (!bar) return false;
  // The keypad flag is dropped so a keypad key matches the same shortcut; keys without Ctrl, Meta
  // or Alt never count. Every item's shortcut is compared, enabled or not.
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  if (!(mods & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) return false;
  const QKeySequence pressed(QKeyCombination(mods, static_cast<Qt::Key>(event.key())));
  bool found = false;
  forEachEntry(*bar, [&](MenuItem& item) {
    if (!found && !item.shortcut().empty() && sequence(item.shortcut()) == pressed) found = true;
  });
  return found;
}

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut, bool selfEnabling, MenuItemKind kind)
    : name_(std::move(name)),
      text_(std::move(text)),
      shortcut_(std::move(shortcut)),
      selfEnabling_(selfEnabling),
      kind_(kind),
      enabled_(selfEnabling) {}

MenuItem::~MenuItem() {
  // An action that outlives its item must not report back to it.
  if (native) QObject::disconnect(static_cast<QAction*>(native), &QObject::destroyed, nullptr, nullptr);
}

void MenuItem::setEnabled(bool on) {
  enabled_ = on;
  if (native) static_cast<QAction*>(native)->setEnabled(on);
}

MenuBar::MenuBar() = default;

MenuBar::~MenuBar() {
  // Only the registered bar clears the global pointer.
  if (state().bar == this) state().bar = nullptr;
}

MenuItem& MenuBar::append(std::unique_ptr<MenuItem> menu) {
  menus_.push_back(std::move(menu));
  return *menus_.back();
}

MenuItem* MenuBar::item(std::string_view name) const { return findIn(menus_, name); }

void MenuBar::attach(Window& window) {
  auto* frame = static_cast<QMainWindow*>(window.frameWidget());
  // On macOS a parentless QMenuBar serves as the global menu bar.
  QMenuBar* bar = onMacOS() ? new QMenuBar(nullptr) : frame->menuBar();
  for (const auto& menu : menus_) {
    QMenu* m = bar->addMenu(qs(menu->text()));
    // Enabling is refreshed each time a menu opens.
    QObject::connect(m, &QMenu::aboutToShow, m, [] { updateMenus(); });
    for (const auto& entry : menu->items()) {
      if (entry->separator()) {
        m->addSeparator();
        continue;
      }
      QAction* a = m->addAction(qs(entry->text()));
      if (!entry->shortcut().empty()) a->setShortcut(sequence(entry->shortcut()));
      // Shortcuts work whichever window of the program is in front.
      a->setShortcutContext(Qt::ApplicationShortcut);
      // Quit and ApplicationMenu take Qt's roles, which place them in the macOS application menu;
      // NoRole keeps Qt from moving other items by their text.
      if (entry->kind() == MenuItemKind::Quit) a->setMenuRole(QAction::QuitRole);
      else if (entry->kind() == MenuItemKind::ApplicationMenu) a->setMenuRole(QAction::AboutRole);
      else a->setMenuRole(QAction::NoRole);
      const std::string name = entry->name();
      // The name is captured by value, so the action holds no pointer to the item.
      QObject::connect(a, &QAction::triggered, a, [name] { chooseMenuItem(name); });
      entry->native = a;
      // The action goes with the window's menu bar; the item outlives it.
      kit::MenuItem* item = entry.get();
      // This connection has no context object, so the item's destructor disconnects it before the
      // item goes.
      QObject::connect(a, &QObject::destroyed, [item] { item->native = nullptr; });
      a->setEnabled(entry->enabled());
    }
  }
}

void setApplicationMenuBar(MenuBar* bar) { state().bar = bar; }
MenuBar* applicationMenuBar() { return state().bar; }

void addApplicationMenuHandler(const std::string& item, std::function<bool()> handler) {
  state().appHandlers.emplace_back(item, std::move(handler));
}

void clearApplicationMenuHandlers() { state().appHandlers.clear(); }

void updateMenus() {
  MenuBar* bar = state().bar;
  if (!bar || state().updating) return;
  state().updating = true;
  // Every item first returns to its self-enabling state, so enabling granted by an earlier front
  // window does not linger.
  forEachEntry(*bar, [](MenuItem& item) { item.setEnabled(item.selfEnabling()); });
  if (Window* front = frontWindow()) {
    front->onEnableMenuItems();
    TextField* field = focusedField();
    forEachEntry(*bar, [front, field](MenuItem& item) {
      if (front->hasMenuHandler(item.name())) item.enable();
      const std::optional<EditCommand> command = editCommandOf(item.name());
      if (command && field && field->canEdit(*command)) item.enable();
    });
  }
  state().updating = false;
}

bool chooseMenuItem(std::string_view name) {
  MenuBar* bar = state().bar;
  if (!bar) return false;
  // Refreshed first, so an item chosen by its shortcut is judged by the current front window.
  updateMenus();
  MenuItem* item = bar->item(name);
  if (!item || item->separator() || !item->enabled()) return false;
  // anyHandler counts a handler that returns false too: e.g. a window handler returning false,
  // with no application handler, leaves the quit item not quitting.
  bool handled = false, anyHandler = false;
  const std::string key(name);
  if (Window* front = frontWindow()) {
    if (const auto* h = front->menuHandler(key)) {
      anyHandler = true;
      handled = (*h)();
    }
  }
  if (!handled) {
    if (const auto* h = appHandler(key)) {
      anyHandler = true;
      (*h)();
    }
  }
  if (!anyHandler) {
    if (item->kind() == MenuItemKind::Quit) quit();
    else if (const std::optional<EditCommand> command = editCommandOf(name))
      if (TextField* field = focusedField()) field->edit(*command);
  }
  // True for any enabled item, whether handled or not.
  return true;
}

}  // namespace kit
