/*
 * Keeps a process-wide registry of live windows and builds each window's Qt frame, content widget
 * and controls from its layout list and control rows. adopt registers a window before it is built
 * and forgets it again if building throws. build runs buildFrame, buildControls and
 * bindMenuCommands, then makes the widgets of the controls on no tab and of the selected tab, and
 * raises Open. Closing hides the frame, detaches it, drops the window from the registry and
 * deletes it on a later pass of the event loop. The destructor first deletes the floating windows
 * whose frames are children of its own.
 */
#include "kit/window.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "kit/application.h"
#include "kit/menu.h"
#include "kit/qt/adapters.h"
#include "kit/qt/internal.h"

namespace kit {

using detail::qs;

namespace {

// live pairs each live window with its class's type_index, and instance uses it to look one up;
// order lists only the windows brought to the front so far, front first; main is the window that
// placement 1 centres over and that floating frames are parented to.
struct Registry {
  std::vector<std::pair<std::type_index, Window*>> live;  // by class
  std::vector<Window*> order;                              // front first
  Window* main = nullptr;
};

// A function-local static, so the registry exists before any window is adopted, whatever the order
// of static initialisation.
Registry& registry() {
  static Registry r;
  return r;
}

// Removes the window from all three places but does not delete it; calling it again for the same
// window finds nothing and changes nothing.
void forget(Window* w) {
  auto& r = registry();
  std::erase_if(r.live, [w](const auto& p) { return p.second == w; });
  std::erase(r.order, w);
  if (r.main == w) r.main = nullptr;
}

}  // namespace

// ---------------------------------------------------------------- Window

Window::Window(std::string className) : className_(std::move(className)) {
  // The frame starts as a parentless top-level window; applyList may later reparent it under the
  // main window and change its flags.
  QWidget* parent = nullptr;
  frameWidget_ = new detail::Frame(*this, parent, Qt::Window);
  content_ = new QWidget;
  frameWidget_->setCentralWidget(content_);
  frameWidget_->setObjectName(qs(className_));
}

Window::~Window() {
  // No part is made once the window goes.
  waiting_.clear();
  // Floating windows placed over this one go first: their frames are its
  // children.
  for (Window* w : windows())
    if (w != this && w->frameWidget_ && w->frameWidget_->parentWidget() == frameWidget_) {
      // windows() returned a copy, so removing entries from the registry does not disturb this
      // loop; w's own destructor calls forget again, which then finds nothing.
      forget(w);
      delete w;
    }
  forget(this);
  // Qt deletes child widgets with their parent, so content_ and every control widget under it go
  // here.
  delete frameWidget_;  // the widgets of the controls go with it
  frameWidget_ = nullptr;
}

QWidget* Window::frameWidget() const { return frameWidget_; }

void Window::setTitle(const std::string& title) {
  title_ = title;
  frameWidget_->setWindowTitle(qs(title));
}

bool Window::resizable() const {
  // Activating the layout first makes its size constraint (SetFixedSize, set in applyList) take
  // effect; with that constraint the smallest and largest sizes are equal, so this returns false.
  frameWidget_->layout()->activate();
  return frameWidget_->minimumSize() != frameWidget_->maximumSize();
}

bool Window::visible() const { return frameWidget_ && frameWidget_->isVisible(); }

// Placement 1 centres over a visible main window other than this one, placement 1 without such a
// window and placement 2 centre on the primary screen's free area, and any other value keeps the
// frame where it is. Example: main frame at (100,100) sized 400x300 has centre (299,249); a
// 200x100 frame moves to (199,199).
void Window::place() {
  const QSize frameSize = frameWidget_->sizeHint();
  QRect area;
  Window* over = mainWindow();
  if (placement_ == 1 && over && over != this && over->frameWidget_->isVisible()) {
    area = over->frameWidget_->frameGeometry();
  } else if (placement_ == 2 || placement_ == 1) {
    if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
  }
  if (area.isValid()) frameWidget_->move(area.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2));
}

namespace {

// When a window goes away, the window now in front takes the keyboard, as
// a window manager would give it: its fields and the menu shortcuts work
// at once.
void activateFront() {
  if (Window* front = frontWindow()) {
    front->frameWidget()->activateWindow();
    updateMenus();
  }
}

}  // namespace

void Window::setVisible(bool on) {
  if (closed_) return;
  if (!on) {
    const bool wasVisible = frameWidget_->isVisible();
    frameWidget_->hide();
    // The front window takes the keyboard only when a shown window was hidden, so hiding one that
    // was already hidden moves no focus.
    if (wasVisible) activateFront();
    return;
  }
  const bool wasVisible = frameWidget_->isVisible();
  // The kitPlaced property makes placement happen on the first show only; later shows keep the
  // place the user moved the window to.
  if (!wasVisible && !frameWidget_->property("kitPlaced").toBool()) {
    place();
    frameWidget_->setProperty("kitPlaced", true);
  }
  frameWidget_->show();
  frameWidget_->raise();
  frameWidget_->activateWindow();
  // Moves the window to the head of the registry order and refreshes the menus.
  broughtToFront(*this);
}

void Window::setWidth(int w) {
  width_ = w;
  // Only the content gets the fixed size; the frame follows it through its SetFixedSize layout.
  content_->setFixedSize(width_, height_);
}

void Window::setHeight(int h) {
  height_ = h;
  content_->setFixedSize(width_, height_);
}

void Window::close() {
  if (closed_) return;
  handleCloseBox();
}

void Window::handleCloseBox() {
  if (closed_) return;
  // onClose runs while closed_ is still false, so the handler still sees an open window with all
  // its controls.
  onClose();
  closed_ = true;
  frameWidget_->hide();
  frameWidget_->setParent(nullptr);  // no longer deleted with a parent window
  forget(this);
  activateFront();
  const bool quits = quitOnClose_;
  // Deleted once the handler that closed it has returned.
  QTimer::singleShot(0, qApp, [this] { delete this; });
  // The delete is already queued, so the window still goes away after quit has been asked for.
  if (quits) kit::quit();
}

bool Window::handleKey(const std::string& key, bool isReturn) {
  // Return presses the default button and is consumed there; every other key, and Return when no
  // button qualifies, goes to onKeyDown.
  if (isReturn) {
    if (PushButton* b = defaultButton()) {
      b->push();
      return true;
    }
  }
  return onKeyDown(key);
}

Control* Window::findMade(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control& Window::control(std::string_view name) {
  if (Control* c = find(name)) return *c;
  // noControl never returns, so the missing return after it is never reached.
  noControl(name);
}

void Window::noControl(std::string_view name) const {
  // While a part is made, no other part is: its own controls not created
  // yet and those of the parts waiting are not there, and nothing here
  // tells them from a name no part has.
  if (makingPart())
    throw std::out_of_range("window " + className_ + " has no control " + std::string(name) +
                            " made yet: while a page is being made, the name is unknown or its control is made "
                            "later");
  throw std::out_of_range("window " + className_ + " has no control " + std::string(name));
}

void Window::wrongKind(const Control& c) const {
  throw std::out_of_range("control " + c.name() + " of window " + className_ + " is a " +
                          std::string(kindName(c.kind())));
}

TextField& Window::field(std::string_view n) { return get<TextField>(n); }
Label& Window::label(std::string_view n) { return get<Label>(n); }
PushButton& Window::button(std::string_view n) { return get<PushButton>(n); }
RadioButton& Window::radio(std::string_view n) { return get<RadioButton>(n); }
CheckBox& Window::checkBox(std::string_view n) { return get<CheckBox>(n); }
PopupMenu& Window::popup(std::string_view n) { return get<PopupMenu>(n); }
Listbox& Window::listbox(std::string_view n) { return get<Listbox>(n); }
Canvas& Window::canvas(std::string_view n) { return get<Canvas>(n); }
Rectangle& Window::rectangle(std::string_view n) { return get<Rectangle>(n); }
GroupBox& Window::groupBox(std::string_view n) { return get<GroupBox>(n); }

// Returns the first pushbutton in creation order that is shown, marked default and enabled, so
// when several qualify the earliest one wins.
PushButton* Window::defaultButton() const {
  for (const auto& c : controls_) {
    if (c->kind() != Kind::PushButton) continue;
    auto* b = static_cast<PushButton*>(c.get());
    if (b->shown() && b->isDefault() && b->enabled()) return b;
  }
  return nullptr;
}

Control* Window::focusedControl() const {
  const QWidget* focus = frameWidget_ ? frameWidget_->focusWidget() : nullptr;
  if (!focus) return nullptr;
  // A control whose widget is not made yet has a null widget_, and focus is not null here, so such
  // a control never matches.
  for (const auto& c : controls_)
    if (c->widget_ == focus) return c.get();
  return nullptr;
}

bool Window::shownInWindow(const Control& c) const {
  // The tab first: a control on a tab not shown needs nothing more.
  const int tab = c.tabPanelIndex();
  // tabPanelIndex counts tabs from 1 (0 is no tab) and value() counts from 0. Example: a control
  // on tab 2 is hidden unless value() is 1. The tab control itself is never hidden by this test.
  if (tab > 0 && tabPanel_ && &c != tabPanel_ && tabPanel_->value() != tab - 1) return false;
  if (!c.visible()) return false;
  // A control with no parent, or one that names itself as parent, depends only on its own
  // visibility.
  if (c.parentName_.empty() || c.parentName_ == c.name_) return true;
  const Control* parent = findMade(c.parentName_);
  // A parent that is not made yet does not hide the child; otherwise the parent's whole chain must
  // be shown, tab included.
  return parent ? shownInWindow(*parent) : true;
}

namespace {

bool covers(const Control& c, int x, int y) {
  // Half-open bounds: a point on the right or bottom edge is outside.
  return x >= c.left() && x < c.left() + c.width() && y >= c.top() && y < c.top() + c.height();
}

}  // namespace

Surface Window::surfaceBehind(const Control& control) const {
  // Every control's widget is a child of the content, placed in window
  // coordinates and stacked in creation order, but group boxes and
  // rectangles lie below all the rest (among themselves in creation order)
  // and the tab control lowest. What shows at the control's middle, or at
  // a group box's title, decides. A stroke (a rule drawn as a rectangle)
  // is no surface.
  const bool lowered = control.kind() == Kind::GroupBox || control.kind() == Kind::Rectangle;
  const int x = control.left() + control.width() / 2;
  // For a group box the probe is one pixel below its top edge, where its title sits, rather than
  // its middle.
  const int y = control.kind() == Kind::GroupBox ? control.top() + 1 : control.top() + control.height() / 2;
  bool onPicture = false;
  std::optional<Surface> box;
  // before is true for the controls created earlier than this one. A lowered control lies below
  // every ordinary control, so only lowered controls created before it can cover it; an ordinary
  // control is covered by every lowered control and by canvases created before it.
  bool before = true;
  for (const auto& c : controls_) {
    if (c.get() == &control) {
      before = false;
      continue;
    }
    if ((c->tabPanelIndex() != 0 && c->tabPanelIndex() != control.tabPanelIndex()) || !covers(*c, x, y)) continue;
    // Later matches overwrite box, so the last covering rectangle or group box, the topmost one,
    // decides.
    if (c->kind() == Kind::Canvas && before && !lowered) onPicture = true;
    else if (c->kind() == Kind::Rectangle && !isStroke(*c) && (before || !lowered)) box = Surface::Own;
    else if (c->kind() == Kind::GroupBox && (before || !lowered)) box = Surface::GroupBox;
  }
  // A picture beneath the control beats any rectangle or group box.
  if (onPicture) return Surface::Own;
  if (box) return *box;
  if (tabPanel_ && &control != tabPanel_ && covers(*tabPanel_, x, y)) return Surface::TabPage;
  // Without anything beneath it, a window with a back colour counts as drawing its own surface.
  return backColor_ ? Surface::Own : Surface::Window;
}

void Window::themeChanged() {
  for (const auto& c : controls_)
    if (c->widget_) c->applyColours();
}

void Window::refreshShown() {
  if (!built_) return;
  for (const auto& c : controls_) {
    if (!c->widget_) continue;  // on a tab not shown yet
    const bool show = shownInWindow(*c);
    // isHidden() equal to show means the widget is in the wrong state, so setVisible is called
    // only when something changes.
    if (c->widget_->isHidden() == show) c->widget_->setVisible(show);
  }
}

void Window::applyTabOrder() {
  QWidget* previous = nullptr;
  for (Control* c : focusOrder_) {
    // Controls without a widget yet, or whose widget takes no tab focus, are skipped, and the
    // chain links the ones left over them.
    if (!c->widget_ || !(c->widget_->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, c->widget_);
    previous = c->widget_;
  }
}

// A control of the kind, without its widget yet.
std::unique_ptr<Control> Window::makeControl(Window& w, Kind kind, const std::string& name) {
  // TextClass rows make a TextField and BevelButton rows a PushButton; each control still keeps
  // the kind it was made with.
  switch (kind) {
    case Kind::TabPanel: return std::unique_ptr<Control>(new TabPanel(w, kind, name));
    case Kind::GroupBox: return std::unique_ptr<Control>(new GroupBox(w, kind, name));
    case Kind::Label: return std::unique_ptr<Control>(new Label(w, kind, name));
    case Kind::TextField:
    case Kind::TextClass: return std::unique_ptr<Control>(new TextField(w, kind, name));
    case Kind::PushButton:
    case Kind::BevelButton: return std::unique_ptr<Control>(new PushButton(w, kind, name));
    case Kind::RadioButton: return std::unique_ptr<Control>(new RadioButton(w, kind, name));
    case Kind::CheckBox: return std::unique_ptr<Control>(new CheckBox(w, kind, name));
    case Kind::PopupMenu: return std::unique_ptr<Control>(new PopupMenu(w, kind, name));
    case Kind::Listbox: return std::unique_ptr<Control>(new Listbox(w, kind, name));
    case Kind::Canvas: return std::unique_ptr<Control>(new Canvas(w, kind, name));
    case Kind::Rectangle: return std::unique_ptr<Control>(new Rectangle(w, kind, name));
    case Kind::Line: return std::unique_ptr<Control>(new Line(w, kind, name));
    case Kind::Separator: return std::unique_ptr<Control>(new Separator(w, kind, name));
    case Kind::UpDownArrows: return std::unique_ptr<Control>(new UpDownArrows(w, kind, name));
  }
  // Reached only for a kind value outside the enumerators handled above.
  throw LayoutError("unknown kind of control " + name);
}

Control& Window::create(const ControlRow& row) {
  // The row first: an option the kind cannot use is reported before
  // anything is made.
  checkRow(row);
  // A parent must be created earlier; rows whose parent comes later are refused rather than
  // reordered.
  if (!row.parent.empty() && !findMade(row.parent))
    throw LayoutError("control " + std::string(row.name) + " of window " + className_ + " names parent " +
                      std::string(row.parent) + ", which is not created before it");
  // While a part for a tab is being made, every row it creates must be on that same tab.
  if (partKey_ >= 0 && partTab_ > 0 && row.tab != partTab_)
    throw LayoutError("control " + std::string(row.name) + " of window " + className_ + " is on tab " +
                      std::to_string(row.tab) + ", not on tab " + std::to_string(partTab_) +
                      " of the part that makes it");
  // Create by kind, add under its name.
  Control& control = add(makeControl(*this, row.kind, std::string(row.name)));
  // The tab control's widget is made at once: the pages hang on it.
  if (row.kind == Kind::TabPanel) control.realise(content_);
  // Its text size, backdrop and layout list.
  control.configureFrom(row);
  // Only the first tab control becomes tabPanel_ and gets the handler that makes a tab's parts
  // when it is shown.
  if (row.kind == Kind::TabPanel && !tabPanel_) {
    tabPanel_ = static_cast<TabPanel*>(&control);
    QObject::connect(static_cast<QTabWidget*>(control.widget_), &QTabWidget::currentChanged, content_, [this] {
      // A tab's parts and widgets are made when it is first shown.
      const int tab = tabPanel_->value() + 1;
      makeWaitingPartsOf(tab);
      realiseTab(tab);
      refreshShown();
    });
  }
  // After build, a control created on a tab whose widgets already exist gets its widget now, along
  // with any others still missing on that tab.
  if (built_ && realisedTabs_.count(control.tabPanelIndex())) {
    realiseTab(control.tabPanelIndex());
    refreshShown();
  }
  return control;
}

void Window::create(std::span<const ControlRow> rows) {
  for (const auto& row : rows) create(row);
}

void Window::apply(const WindowRow& row) { applyList(layoutList(row)); }

void Window::applyList(std::string_view bytes) {
  for (const auto& e : decodeLayout(bytes, std::nullopt)) {
    const auto& v = e.value;
    const std::string& n = e.name;
    auto i = [&] { return std::get<std::int32_t>(v); };
    auto b = [&] { return std::get<bool>(v); };
    // Each entry must hold the type read here; std::get throws std::bad_variant_access otherwise.
    if (n == "Placement") placement_ = i();
    else if (n == "Width") width_ = i();
    else if (n == "Height") height_ = i();
    else if (n == "Frame") frame_ = i();
    else if (n == "Title") setTitle(std::get<std::string>(v));
    else if (n == "Visible") visibleOnBuild_ = b();
    else if (n == "CloseButton") closeButton_ = b();
    else if (n == "MinimizeButton") minimizeButton_ = b();
    else if (n == "MaximizeButton") maximizeButton_ = b();
    else if (n == "Resizeable") resizeable_ = b();
    else if (n == "HasBackColor" && b()) frameWidget_->setProperty("kitBack", true);
    else if (n == "BackColor" && frameWidget_->property("kitBack").toBool()) {
      backColor_ = std::get<Colour>(v);
      QPalette p = content_->palette();
      p.setColor(QPalette::Window, detail::qc(*backColor_));
      content_->setPalette(p);
      content_->setAutoFillBackground(true);
    }
  }
  // The size limits are not read: every window has a fixed size.
  // The window kind and its title-bar boxes.
  Qt::WindowFlags flags = (frame_ == 3 ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maximizeButton_) flags |= Qt::WindowMaximizeButtonHint;
  QWidget* parent = nullptr;
  // A floating frame becomes a child of the main window's frame, which is why the destructor
  // deletes such windows along with the main one.
  if (frame_ == 3 && mainWindow() && mainWindow() != this) parent = mainWindow()->frameWidget_;
  // Qt hides a widget when it is reparented, so this runs before the first show.
  frameWidget_->setParent(parent, flags);
  content_->setFixedSize(width_, height_);
  frameWidget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::bind(std::string_view name, Event event, std::function<void()> handler) {
  Control& c = control(name);
  // MouseDown, KeyDown and CellBackgroundPaint take handlers with arguments and are bound by the
  // other overloads; an unknown name throws std::out_of_range from control.
  if (!raises(c.kind(), event) || event == Event::MouseDown || event == Event::KeyDown ||
      event == Event::CellBackgroundPaint)
    throw std::invalid_argument("cannot bind " + std::string(eventName(event)) + " of " + std::string(name));
  switch (event) {
    case Event::Action: c.onAction = std::move(handler); break;
    case Event::Open: c.onOpen = std::move(handler); break;
    case Event::Change: c.onChange = std::move(handler); break;
    case Event::TextChange: c.onTextChange = std::move(handler); break;
    case Event::Up: c.onUp = std::move(handler); break;
    case Event::Down: c.onDown = std::move(handler); break;
    case Event::MouseEnter: c.onMouseEnter = std::move(handler); break;
    case Event::MouseExit: c.onMouseExit = std::move(handler); break;
    // Events this kind raises but that have no slot here are accepted and their handler is
    // dropped.
    default: break;
  }
}

void Window::bind(std::string_view name, Event event, std::function<bool(int, int)> handler) {
  Control& c = control(name);
  if (event != Event::MouseDown || !raises(c.kind(), event))
    throw std::invalid_argument("cannot bind " + std::string(eventName(event)) + " of " + std::string(name));
  c.onMouseDown = std::move(handler);
}

void Window::bind(std::string_view name, Event event, std::function<bool(const std::string&)> handler) {
  Control& c = control(name);
  if (event != Event::KeyDown || !raises(c.kind(), event))
    throw std::invalid_argument("cannot bind " + std::string(eventName(event)) + " of " + std::string(name));
  c.onKeyDown = std::move(handler);
}

void Window::bind(std::string_view name, Event event, std::function<bool(Graphics&, int, int)> handler) {
  Control& c = control(name);
  if (event != Event::CellBackgroundPaint || !raises(c.kind(), event))
    throw std::invalid_argument("cannot bind " + std::string(eventName(event)) + " of " + std::string(name));
  c.onCellBackgroundPaint = std::move(handler);
  c.applyColours();  // its rows are drawn on the program's colours now
}

void Window::addMenuHandler(const std::string& item, std::function<bool()> handler) {
  // Duplicates are kept, and menuHandler returns the first one added for an item.
  menuHandlers_.emplace_back(item, std::move(handler));
}

const std::function<bool()>* Window::menuHandler(std::string_view item) const {
  for (const auto& [name, handler] : menuHandlers_)
    if (name == item) return &handler;
  return nullptr;
}

void Window::setMenuBar(MenuBar& bar) { bar.attach(*this); }

void Window::computeFocusOrder() {
  // Keyboard order: by TabIndex within each container, containers in place.
  std::map<std::string, std::vector<Control*>> children;
  for (const auto& c : controls_) {
    // A control whose parent is not made, or that has none, is put under the root container.
    std::string parent = findMade(c->parentName_) ? c->parentName_ : std::string();
    children[parent].push_back(c.get());
  }
  focusOrder_.clear();
  auto visit = [&](auto&& self, const std::string& parent) -> void {
    auto it = children.find(parent);
    if (it == children.end()) return;
    std::vector<Control*> list = it->second;
    // stable_sort keeps creation order among controls with the same TabIndex. Example: tab indices
    // 2, 1, 1 in creation order A, B, C give B, C, A.
    std::stable_sort(list.begin(), list.end(), [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
    for (Control* c : list) {
      focusOrder_.push_back(c);
      // A control naming itself as parent is not visited as a container, which would otherwise
      // recurse without end.
      if (c->name_ != parent) self(self, c->name_);
    }
  };
  visit(visit, "");
}

void Window::finishControls() {
  // The parts of the selected tab, even if it changed while they were asked for.
  if (tabPanel_) makeWaitingPartsOf(tabPanel_->value() + 1);
  computeFocusOrder();
  // The widgets of the controls on no tab, and of the selected tab.
  built_ = true;
  realiseTab(0);
  if (tabPanel_) realiseTab(tabPanel_->value() + 1);
}

void Window::build() {
  buildFrame();
  buildControls();
  bindMenuCommands();
  finishControls();
  refreshShown();
  // The controls are collected first because an Open handler may create controls or make parts,
  // and that would grow controls_ during the loop.
  std::vector<Control*> opening;
  for (const auto& c : controls_)
    if (raises(c->kind(), Event::Open)) opening.push_back(c.get());
  for (Control* c : opening) c->raise(Event::Open);
  onOpen();
  // onOpen or an Open handler may have closed the window, and then it is not shown.
  if (visibleOnBuild_ && !closed_) setVisible(true);
}

// ---------------------------------------------------------------- registry

namespace detail {

Window* liveWindow(std::type_index type) {
  // Returns the first window registered for the class; instance keeps there from being more than
  // one.
  for (const auto& [t, w] : registry().live)
    if (t == type) return w;
  return nullptr;
}

Window& adopt(std::type_index type, std::unique_ptr<Window> window) {
  Window* w = window.get();
  // The window is registered before it is built, so an instance request made during build finds
  // this window instead of making a second one.
  registry().live.emplace_back(type, w);
  try {
    w->build();
  } catch (...) {
    // A window whose building failed is not left behind half made.
    forget(w);
    // On rethrow the unique_ptr still owns the window and deletes it.
    throw;
  }
  // The registry holds only a raw pointer; from here on the window is deleted by its own close or
  // by the destructor of the frame's owner.
  return *window.release();
}

void alreadyOpen(const Window& window) {
  throw std::logic_error("window " + window.className() +
                         " is open already: a window of its class is made from arguments only when none is live");
}

}  // namespace detail

std::vector<Window*> windows() {
  auto& r = registry();
  // The windows brought to the front come first, in order, followed by the live windows never
  // brought to the front, in registration order.
  std::vector<Window*> out = r.order;
  for (const auto& [t, w] : r.live)
    if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  return out;
}

Window* frontWindow() {
  // Skips closed and hidden windows, so a window hidden while in front loses its place to the next
  // shown one.
  for (Window* w : registry().order)
    if (!w->closed() && w->visible()) return w;
  return nullptr;
}

Window* findWindow(std::string_view className) {
  for (Window* w : windows())
    if (w->className() == className) return w;
  return nullptr;
}

void broughtToFront(Window& window) {
  auto& order = registry().order;
  std::erase(order, &window);
  // Erasing first keeps each window in order at most once.
  order.insert(order.begin(), &window);
  updateMenus();
}

Window* mainWindow() { return registry().main; }
void setMainWindow(Window* window) { registry().main = window; }

}  // namespace kit
