// The Edit menu on text fields: its items are enabled while they apply to
// the field with the focus and act as the field's own keys do, with the
// kit's clipboard; a menu shortcut never reaches a field's own binding.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/menu.h"
#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Event;
using kit::Kind;
namespace kt = kit::testing;

// A window with an editable, a read-only and a password field. Text
// changes of the editable field are logged, and its key-downs of keys that
// carry a character (not those of the modifier keys themselves).
class Form : public kit::Window {
 public:
  Form() : Window("form") {}
  std::vector<std::string> log;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Form", 300, 200, 0, 0, "fixed"}); }
  void buildControls() override {
    static const ControlRow rows[] = {
        // name    kind              left top  w    h   tab idx parent size text      options
        {"Entry",  Kind::TextField,  10,  10, 120, 22, 0,  0, "",    12, "12.5",   ""},
        {"Fixed",  Kind::TextField,  10,  40, 120, 22, 0,  1, "",    12, "fixed",  "readonly"},
        {"Secret", Kind::TextField,  10,  70, 120, 22, 0,  2, "",    12, "pw",     "password"},
        {"Go",     Kind::PushButton, 10, 100,  80, 22, 0,  3, "",    12, "Go",     ""},
    };
    create(rows);
    bind("Entry", Event::TextChange, std::function<void()>([this] { log.push_back("TextChange"); }));
    bind("Entry", Event::KeyDown, std::function<bool(const std::string&)>([this](const std::string& key) {
      if (!key.empty()) log.push_back("KeyDown " + key);
      return false;
    }));
  }
};

const char* const kEditItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};

class EditMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = std::make_unique<kit::MenuBar>();
    auto& edit = bar->append(std::make_unique<kit::MenuItem>("Edit", "Edit", "", false, kit::MenuItemKind::Plain));
    const char* const shortcuts[] = {"Cmd+Z", "Cmd+X", "Cmd+C", "Cmd+V", ""};
    for (int i = 0; i < 5; ++i)
      edit.append(std::make_unique<kit::MenuItem>(kEditItems[i], kEditItems[i], shortcuts[i], false,
                                                  kit::MenuItemKind::Plain));
    // An item nobody enables, with a line edit's "erase the line" key.
    edit.append(std::make_unique<kit::MenuItem>("Convert", "Convert", "Cmd+U", false, kit::MenuItemKind::Plain));
    kit::setApplicationMenuBar(bar.get());
    clipboard().clear();
    form = &kit::instance<Form>();
    form->setMenuBar(*bar);
    kt::settle();
    entry().setFocus();
    form->log.clear();
  }
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
    kit::clearApplicationMenuHandlers();
    kit::setApplicationMenuBar(nullptr);
  }
  static std::string& clipboard() { return static_cast<kit::RecordingServices&>(kit::services()).clipboard; }
  kit::TextField& entry() const { return form->field("Entry"); }
  std::set<std::string> enabledEditItems() const {
    kit::updateMenus();
    std::set<std::string> on;
    for (const char* name : kEditItems)
      if (bar->item(name)->enabled()) on.insert(name);
    return on;
  }
  void focusAndSelectAll(const std::string& field) {
    form->field(field).setFocus();
    kt::pressShortcut(*form, "Ctrl+A");
  }

  std::unique_ptr<kit::MenuBar> bar;
  Form* form = nullptr;
};

using Items = std::set<std::string>;

TEST_F(EditMenu, ItemsAreEnabledWhileTheyApplyToTheFocusedField) {
  struct Case {
    const char* field;
    bool selectAll;
    const char* clipboard;
    Items enabled;
  };
  const Case cases[] = {
      {"Entry", false, "", {}},
      {"Entry", false, "7", {"EditPaste"}},
      {"Entry", true, "", {"EditCut", "EditCopy", "EditClear"}},
      {"Entry", true, "7", {"EditCut", "EditCopy", "EditPaste", "EditClear"}},
      // A read-only field only copies; a password field gives nothing away.
      {"Fixed", true, "7", {"EditCopy"}},
      {"Secret", true, "7", {"EditPaste", "EditClear"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.selectAll ? " selected" : "") + " clipboard '" + c.clipboard + "'");
    clipboard() = c.clipboard;
    if (c.selectAll) focusAndSelectAll(c.field);
    else form->field(c.field).setFocus();
    EXPECT_EQ(enabledEditItems(), c.enabled);
    form->field(c.field).setSelStart(0);
  }
  // What is typed can be undone; text written by code cannot.
  clipboard().clear();
  entry().setSelStart(4);
  kt::typeText(entry(), "3");
  EXPECT_EQ(enabledEditItems(), Items{"EditUndo"});
  entry().setText("1");
  EXPECT_EQ(enabledEditItems(), Items{});
  // No field with the focus: nothing to edit.
  clipboard() = "7";
  form->control("Go").setFocus();
  EXPECT_EQ(enabledEditItems(), Items{});
}

TEST_F(EditMenu, EachItemActsOnTheFieldAsItsOwnKeyDoes) {
  struct Case {
    const char* item;
    bool selectAll;  // else the insertion point is at the end
    const char* clipboardBefore;
    const char* text;
    const char* clipboardAfter;
  };
  const Case cases[] = {
      {"EditCopy", true, "old", "12.5", "12.5"},
      {"EditCut", true, "old", "", "12.5"},
      {"EditClear", true, "old", "", "old"},
      {"EditPaste", true, "3", "3", "3"},   // replaces the selection
      {"EditPaste", false, "3", "12.53", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.selectAll ? " on a selection" : ""));
    entry().setText("12.5");
    if (c.selectAll) focusAndSelectAll("Entry");
    else entry().setSelStart(4);
    clipboard() = c.clipboardBefore;
    form->log.clear();
    EXPECT_TRUE(kit::chooseMenuItem(c.item));
    EXPECT_EQ(entry().text(), c.text);
    EXPECT_EQ(clipboard(), c.clipboardAfter);
    // A change raises TextChange once, as a key would.
    const bool changed = std::string(c.text) != "12.5";
    EXPECT_EQ(form->log, changed ? std::vector<std::string>{"TextChange"} : std::vector<std::string>{});
  }
}

TEST_F(EditMenu, UndoTakesBackAPasteAloneThenWhatWasTyped) {
  entry().setText("");
  kt::typeText(entry(), "12");
  clipboard() = "34";
  kit::chooseMenuItem("EditPaste");
  kt::typeText(entry(), "5");
  EXPECT_EQ(entry().text(), "12345");
  kit::chooseMenuItem("EditUndo");
  EXPECT_EQ(entry().text(), "1234");
  kit::chooseMenuItem("EditUndo");
  EXPECT_EQ(entry().text(), "12");
  kit::chooseMenuItem("EditUndo");
  EXPECT_EQ(entry().text(), "");
  EXPECT_FALSE(kit::chooseMenuItem("EditUndo"));  // nothing left to undo
}

// The Edit shortcuts edit the field through the menu; a shortcut whose item
// is disabled does nothing: the field neither sees the key nor changes.
TEST_F(EditMenu, ShortcutsGoToTheMenuEnabledOrNot) {
  entry().setSelStart(4);
  kt::typeText(entry(), "7");
  form->log.clear();
  kt::pressShortcut(*form, "Ctrl+U");
  EXPECT_EQ(entry().text(), "12.57");
  EXPECT_TRUE(form->log.empty()) << ::testing::PrintToString(form->log);
  kt::pressShortcut(*form, "Ctrl+A");
  kt::pressShortcut(*form, "Ctrl+X");
  EXPECT_EQ(entry().text(), "");
  EXPECT_EQ(clipboard(), "12.57");
  kt::pressShortcut(*form, "Ctrl+V");
  kt::pressShortcut(*form, "Ctrl+V");
  EXPECT_EQ(entry().text(), "12.5712.57");
  kt::pressShortcut(*form, "Ctrl+Z");
  EXPECT_EQ(entry().text(), "12.57");
  // Undo with nothing to undo, paste with an empty clipboard: nothing.
  entry().setText("9");
  clipboard().clear();
  form->log.clear();
  kt::pressShortcut(*form, "Ctrl+Z");
  kt::pressShortcut(*form, "Ctrl+V");
  EXPECT_EQ(entry().text(), "9");
  EXPECT_TRUE(form->log.empty());
  // A key that is no shortcut reaches the field.
  kt::pressShortcut(*form, "Ctrl+B");
  EXPECT_EQ(form->log.size(), 1u) << ::testing::PrintToString(form->log);
}

// A window or the application that binds an Edit item handles it instead of
// the field; the window's binding enables the item as any binding does.
TEST_F(EditMenu, HandlersBoundToAnEditItemComeFirst) {
  form->close();
  kt::settle();
  kit::addApplicationMenuHandler("EditPaste", [] { return true; });
  struct OwnCopy : Form {
    void bindMenuCommands() override {
      addMenuHandler("EditCopy", [this] {
        log.push_back("window:EditCopy");
        return true;
      });
    }
  };
  OwnCopy& own = kit::instance<OwnCopy>();
  own.setMenuBar(*bar);
  kt::settle();
  own.field("Entry").setFocus();
  own.log.clear();
  EXPECT_EQ(enabledEditItems(), Items{"EditCopy"});  // nothing selected
  EXPECT_TRUE(kit::chooseMenuItem("EditCopy"));
  EXPECT_EQ(own.log, std::vector<std::string>{"window:EditCopy"});
  EXPECT_EQ(clipboard(), "");
  clipboard() = "3";
  EXPECT_TRUE(kit::chooseMenuItem("EditPaste"));
  EXPECT_EQ(own.field("Entry").text(), "12.5");
}

}  // namespace
