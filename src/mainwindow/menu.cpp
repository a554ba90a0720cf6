/*
 * Builds the single menu bar from three constant tables. Menu::instance creates the bar on its
 * first call. Its constructor runs the File, Edit and Features builders in that order, which is
 * the order of the menus on the bar. build appends a plain top-level item for a table, then
 * appends each entry under it in table order.
 */
#include "mainwindow/menu.h"

#include <memory>

namespace {

using kit::MenuItemKind;

// One menu item: its name (the key Window1 uses to bind and enable it), shown text, shortcut,
// whether it enables itself, and kind.
struct Entry {
  const char* name;
  const char* text;
  const char* shortcut;
  bool selfEnabling;
  MenuItemKind kind;
};

struct MenuTable {
  const char* name;
  const char* text;
  std::initializer_list<Entry> entries;
};

// clang-format off
// name                      text              shortcut  self-enabling kind
const MenuTable kFile{"UntitledMenu2", "File", {
    {"FileCloseWindow",       "Close Window",   "Cmd+W",  false, MenuItemKind::Plain},
    {"FileQuit",              "Quit",           "Cmd+Q",  true,  MenuItemKind::Quit},
}};
const MenuTable kEdit{"UntitledMenu0", "Edit", {
    {"EditUndo",              "Undo",           "Cmd+Z",  false, MenuItemKind::Plain},
    {"UntitledMenu1",         "-",              "",       false, MenuItemKind::Plain},
    {"EditCut",               "Cut",            "Cmd+X",  false, MenuItemKind::Plain},
    {"EditCopy",              "Copy",           "Cmd+C",  false, MenuItemKind::Plain},
    {"EditPaste",             "Paste",          "Cmd+V",  false, MenuItemKind::Plain},
    {"EditClear",             "Clear",          "",       false, MenuItemKind::Plain},
}};
const MenuTable kFeatures{"Features", "Features", {
    {"FeaturesQuickCalc",     "Quick Calc",     "Cmd+L",  false, MenuItemKind::Plain},
    {"FeaturesUnitConverter", "Unit Converter", "Cmd+U",  false, MenuItemKind::Plain},
    {"AppleAbout",            "About",          "",       false, MenuItemKind::ApplicationMenu},
}};
// clang-format on

void build(kit::MenuBar& bar, const MenuTable& table) {
  bar.append(std::make_unique<kit::MenuItem>(table.name, table.text, "", false, MenuItemKind::Plain));
  for (const Entry& e : table.entries) {
    // The parent is found again by the table's name, because the bar took ownership of the new
    // menu item when it was appended.
    kit::MenuItem* menu = bar.item(table.name);
    menu->append(std::make_unique<kit::MenuItem>(e.name, e.text, e.shortcut, e.selfEnabling, e.kind));
  }
}

}  // namespace

Menu& Menu::instance() {
  static Menu* bar = new Menu;  // lives until exit
  return *bar;
}

Menu::Menu() {
  Untitled1();
  Untitled2();
  Untitled3();
}

void Menu::Untitled1() { build(*this, kFile); }
void Menu::Untitled2() { build(*this, kEdit); }
void Menu::Untitled3() { build(*this, kFeatures); }
