// Windows: document and floating windows built from a window-level layout
// list and control tables, one live instance per window class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "kit/controls.h"
#include "kit/table.h"

class QWidget;

namespace kit {

class MenuBar;

namespace detail {
class Frame;
}

class Window {
 public:
  explicit Window(std::string className);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& className() const { return className_; }

  std::string title() const { return title_; }
  void setTitle(const std::string& title);
  bool visible() const;
  // True shows the window and brings it to the front; false hides it.
  void setVisible(bool on);
  // The content area's size.
  int width() const { return width_; }
  int height() const { return height_; }
  void setWidth(int w);
  void setHeight(int h);
  bool floating() const { return frame_ == 3; }
  bool hasMinimizeBox() const { return minimizeButton_; }
  bool hasCloseBox() const { return closeButton_; }
  // Whether the user can change the window's size (its frame's smallest and
  // largest sizes differ).
  bool resizable() const;

  // Closes the window as its close box does: raises Close, then the window
  // and its controls are gone (deleted once control returns to the event
  // loop; no instance request finds it any more).
  void close();
  bool closed() const { return closed_; }

  // Off macOS the main window takes the menu bar with it: closing it quits.
  void setQuitOnClose(bool on) { quitOnClose_ = on; }

  // Controls. A look-up by name or the list of every control first makes
  // the parts still waiting that it may need (createWhenNeeded), so none of
  // them is const.
  Control* find(std::string_view name);
  // A control by name and class: throws std::out_of_range for an unknown
  // name, a control of another kind, or a name asked for while a part is
  // being made that is not made yet.
  template <class T>
  T& get(std::string_view name) {
    Control& c = control(name);
    if (!isA<T>(c.kind())) wrongKind(c);
    return static_cast<T&>(c);
  }
  Control& control(std::string_view name);  // throws std::out_of_range
  TextField& field(std::string_view name);
  Label& label(std::string_view name);
  PushButton& button(std::string_view name);
  RadioButton& radio(std::string_view name);
  CheckBox& checkBox(std::string_view name);
  PopupMenu& popup(std::string_view name);
  Listbox& listbox(std::string_view name);
  Canvas& canvas(std::string_view name);
  Rectangle& rectangle(std::string_view name);
  GroupBox& groupBox(std::string_view name);
  TabPanel* tabPanel() const { return tabPanel_; }
  // What lies under a control that draws no background of its own (a
  // label, a caption, a group box's title): the topmost picture, rectangle
  // or group box beneath it, else the tab page, else the window.
  Surface surfaceBehind(const Control& control) const;
  // Every control in creation order.
  const std::vector<std::unique_ptr<Control>>& controls() {
    createEveryPart();
    return controls_;
  }
  // The controls made so far, in creation order, making nothing: for
  // look-ups among controls that exist (such as the frames around a label
  // being drawn: its own tab's page is made, and the controls on no tab
  // are), and for tests and benchmarks that must not make the parts by
  // asking.
  const std::vector<std::unique_ptr<Control>>& madeControls() const { return controls_; }
  // The visible, enabled default button that Return presses, if any.
  PushButton* defaultButton() const;
  // The control that has the window's keyboard focus (the one keys reach
  // while the window is active), if any.
  Control* focusedControl() const;

  // Building: create a control from its table row (create by kind, add
  // under its name, text size, backdrop, apply its layout list).
  Control& create(const ControlRow& row);
  void create(std::span<const ControlRow> rows);
  // A part of the window made when first needed: the controls that
  // `create` makes (a tab's page, with its references and handlers), every
  // one of them on tab `tab`. A part on no tab (0), in a window without a
  // tab control, or on a tab already shown (at start: the selected one) is
  // made at once. Any other waits until its tab is first shown, a look-up
  // by name asks for a control the window does not hold yet, or every
  // control is listed; the parts waiting are made in the order they were
  // asked for. Until then nothing of it exists and nothing can reach it, so
  // nothing can tell it came late: its controls take their places in
  // creation and keyboard order as if made at once, and their Open events
  // run as it is made, as they do at build. (kit/parts.cpp)
  void createWhenNeeded(int tab, std::function<void()> create);
  // Makes every part still waiting.
  void createEveryPart();
  // How many parts wait (for tests and benchmarks).
  std::size_t partsWaiting() const { return waiting_.size(); }
  // Applies a window-level layout list.
  void apply(const WindowRow& row);
  void applyList(std::string_view bytes);

  // Binds a handler to an event of a control, by names. Throws
  // std::invalid_argument for an unknown control or an event its kind does
  // not raise.
  void bind(std::string_view control, Event event, std::function<void()> handler);
  void bind(std::string_view control, Event event, std::function<bool(int, int)> handler);
  void bind(std::string_view control, Event event, std::function<bool(const std::string&)> handler);
  void bind(std::string_view control, Event event, std::function<bool(Graphics&, int, int)> handler);

  // Menu commands of this window, by item name; return true to stop the
  // application's handler of the same item from running.
  void addMenuHandler(const std::string& item, std::function<bool()> handler);
  const std::function<bool()>* menuHandler(std::string_view item) const;
  bool hasMenuHandler(std::string_view item) const { return menuHandler(item) != nullptr; }
  // Attaches the menu bar (shown in this window off macOS).
  void setMenuBar(MenuBar& bar);

  // Window events, run by the framework.
  virtual void onOpen() {}
  virtual void onClose() {}
  virtual bool onKeyDown(const std::string& /*key*/) { return false; }
  virtual void onEnableMenuItems() {}

  // Framework use.
  void build();
  void refreshShown();
  QWidget* frameWidget() const;
  QWidget* contentWidget() const { return content_; }
  void handleCloseBox();
  // Gives every control made the text colour the new theme makes.
  void themeChanged();
  bool handleKey(const std::string& key, bool isReturn);

 protected:
  // The building steps: the frame (the window's own row: title, size, kind
  // and boxes), then its controls, then its menu commands.
  virtual void buildFrame() = 0;
  virtual void buildControls() = 0;
  virtual void bindMenuCommands() {}

 private:
  Control& add(std::unique_ptr<Control> control);
  // A control by name among those made, making nothing.
  Control* findMade(std::string_view name) const;
  // Makes the waiting part at `index`.
  void makePart(std::size_t index);
  bool makingPart() const { return partKey_ >= 0; }
  // Makes a part: runs `create` with `key` (its place in creation order)
  // and `tab` as the part being made.
  void runPart(int key, int tab, const std::function<void()>& create);
  void makeWaitingPartsOf(int tab);
  bool tabShown(int tab) const;
  void computeFocusOrder();
  [[noreturn]] void wrongKind(const Control& c) const;
  [[noreturn]] void noControl(std::string_view name) const;
  void finishControls();
  static std::unique_ptr<Control> makeControl(Window& w, Kind kind, const std::string& name);
  // Makes the widgets of a control's tab (all of them, in creation order).
  void realise(Control& control);
  void realiseTab(int tab);
  void applyTabOrder();
  void place();
  bool shownInWindow(const Control& c) const;
  friend class Control;

  std::string className_;
  std::string title_;
  int width_ = 100, height_ = 100;
  int placement_ = 0, frame_ = 0;
  bool visibleOnBuild_ = true;
  bool closeButton_ = true, minimizeButton_ = false, maximizeButton_ = false, resizeable_ = false;
  bool built_ = false, closed_ = false, quitOnClose_ = false;

  std::optional<Colour> backColor_;  // where its lists give it one

  detail::Frame* frameWidget_ = nullptr;
  QWidget* content_ = nullptr;
  TabPanel* tabPanel_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  // Where each control of controls_ stands in creation order: 2p for the
  // controls of the p-th part asked for, 2p + 1 for those made outside any
  // part once p parts were asked for. Ascending; a part made late slots in.
  std::vector<int> orderKeys_;
  struct Part {
    int tab;
    int key;
    std::function<void()> create;
  };
  // The parts not made yet, in the order asked for.
  std::vector<Part> waiting_;
  int partsAsked_ = 0;
  // While a part is made: its key and its tab.
  int partKey_ = -1;
  int partTab_ = 0;
  std::unordered_map<std::string_view, Control*> byName_;  // views of the controls' own names
  std::vector<Control*> focusOrder_;  // the keyboard order of every control
  std::set<int> realisedTabs_;        // tabs whose widgets are made
  std::vector<std::pair<std::string, std::function<bool()>>> menuHandlers_;
};

namespace detail {
Window* liveWindow(std::type_index type);
Window& adopt(std::type_index type, std::unique_ptr<Window> window);
[[noreturn]] void alreadyOpen(const Window& window);
}  // namespace detail

// The instance request of a window class: the live window (shown or hidden)
// or, when there is none, a new one made from the arguments and built with
// all its controls. Arguments are for making one: given while a window of
// the class is live, they could not be honoured, and the request throws
// std::logic_error rather than hand back a window made otherwise.
template <class T, class... Args>
T& instance(Args&&... args) {
  if (Window* w = detail::liveWindow(typeid(T))) {
    if constexpr (sizeof...(Args) > 0) detail::alreadyOpen(*w);
    return static_cast<T&>(*w);
  }
  return static_cast<T&>(detail::adopt(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
}

// The show step: the instance request, then the window made visible (and
// brought to the front).
template <class T>
T& show() {
  T& w = instance<T>();
  w.setVisible(true);
  return w;
}

// The live window of a class without building one.
template <class T>
T* liveInstance() {
  return static_cast<T*>(detail::liveWindow(typeid(T)));
}

// Live windows, the front one first.
std::vector<Window*> windows();
Window* frontWindow();
Window* findWindow(std::string_view className);
// Framework use: the window came to the front.
void broughtToFront(Window& window);
// The window that new floating and placement-1 windows are placed over.
Window* mainWindow();
void setMainWindow(Window* window);

}  // namespace kit
