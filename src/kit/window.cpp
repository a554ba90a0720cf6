#include "kit/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "kit/application.h"
#include "kit/menu.h"
#include "kit/qt/internal.h"
#include "kit/qt/widgets.h"

namespace kit {

using detail::qs;
using detail::ss;

namespace {

struct Registry {
  std::vector<std::pair<std::type_index, Window*>> live;  // by class
  std::vector<Window*> order;                              // front first
  Window* main = nullptr;
};

Registry& registry() {
  static Registry r;
  return r;
}

void forget(Window* w) {
  auto& r = registry();
  std::erase_if(r.live, [w](const auto& p) { return p.second == w; });
  std::erase(r.order, w);
  if (r.main == w) r.main = nullptr;
}

bool hasText(Kind k) {
  switch (k) {
    case Kind::Canvas:
    case Kind::Rectangle:
    case Kind::Line:
    case Kind::Separator:
    case Kind::UpDownArrows:
      return false;
    default:
      return true;
  }
}

}  // namespace

// ---------------------------------------------------------------- Frame and Bridge

namespace detail {

Frame::Frame(Window& w, QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), window(w) {}

void Frame::closeEvent(QCloseEvent* event) {
  event->ignore();  // the window object decides and deletes the frame itself
  window.handleCloseBox();
}

void Frame::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (window.handleKey(keyText(*event), isReturn)) event->accept();
  else QMainWindow::keyPressEvent(event);
}

bool Frame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !window.closed()) broughtToFront(window);
  return QMainWindow::event(event);
}

Bridge::Bridge(Control& c, QObject* parent) : QObject(parent), control(c) {}

bool Bridge::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control.widget()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton && control.onMouseDown && control.enabled()) {
        const QPoint p = m->position().toPoint();
        if (control.onMouseDown(p.x(), p.y())) return true;
      }
      return false;
    }
    case QEvent::Enter:
      control.raise(Event::MouseEnter);
      return false;
    case QEvent::Leave:
      control.raise(Event::MouseExit);
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (control.onKeyDown && control.onKeyDown(keyText(*k))) return true;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace detail

// ---------------------------------------------------------------- Window

Window::Window(std::string className) : className_(std::move(className)) {
  QWidget* parent = nullptr;
  frameWidget_ = new detail::Frame(*this, parent, Qt::Window);
  content_ = new QWidget;
  frameWidget_->setCentralWidget(content_);
  frameWidget_->setObjectName(qs(className_));
}

Window::~Window() {
  // Floating windows placed over this one go first: their frames are its
  // children.
  for (Window* w : windows())
    if (w != this && w->frameWidget_ && w->frameWidget_->parentWidget() == frameWidget_) {
      forget(w);
      delete w;
    }
  forget(this);
  delete frameWidget_;  // the widgets of the controls go with it
  frameWidget_ = nullptr;
}

QWidget* Window::frameWidget() const { return frameWidget_; }

void Window::setTitle(const std::string& title) {
  title_ = title;
  frameWidget_->setWindowTitle(qs(title));
}

bool Window::resizable() const {
  frameWidget_->layout()->activate();
  return frameWidget_->minimumSize() != frameWidget_->maximumSize();
}

bool Window::visible() const { return frameWidget_ && frameWidget_->isVisible(); }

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
    if (wasVisible) activateFront();
    return;
  }
  const bool wasVisible = frameWidget_->isVisible();
  if (!wasVisible && !frameWidget_->property("kitPlaced").toBool()) {
    place();
    frameWidget_->setProperty("kitPlaced", true);
  }
  frameWidget_->show();
  frameWidget_->raise();
  frameWidget_->activateWindow();
  broughtToFront(*this);
}

void Window::setWidth(int w) {
  width_ = w;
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
  onClose();
  closed_ = true;
  frameWidget_->hide();
  frameWidget_->setParent(nullptr);  // no longer deleted with a parent window
  forget(this);
  activateFront();
  const bool quits = quitOnClose_;
  // Deleted once the handler that closed it has returned.
  QTimer::singleShot(0, qApp, [this] { delete this; });
  if (quits) kit::quit();
}

bool Window::handleKey(const std::string& key, bool isReturn) {
  if (isReturn) {
    if (PushButton* b = defaultButton()) {
      b->push();
      return true;
    }
  }
  return onKeyDown(key);
}

Control* Window::find(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Control& Window::control(std::string_view name) const {
  if (Control* c = find(name)) return *c;
  throw std::out_of_range("window " + className_ + " has no control " + std::string(name));
}

void Window::wrongKind(const Control& c) const {
  throw std::out_of_range("control " + c.name() + " of window " + className_ + " is a " +
                          std::string(kindName(c.kind())));
}

TextField& Window::field(std::string_view n) const { return get<TextField>(n); }
Label& Window::label(std::string_view n) const { return get<Label>(n); }
PushButton& Window::button(std::string_view n) const { return get<PushButton>(n); }
RadioButton& Window::radio(std::string_view n) const { return get<RadioButton>(n); }
CheckBox& Window::checkBox(std::string_view n) const { return get<CheckBox>(n); }
RowList& Window::popup(std::string_view n) const {
  RowList& r = get<RowList>(n);
  if (r.kind() != Kind::PopupMenu) wrongKind(r);
  return r;
}
RowList& Window::listbox(std::string_view n) const {
  RowList& r = get<RowList>(n);
  if (r.kind() != Kind::Listbox) wrongKind(r);
  return r;
}
Canvas& Window::canvas(std::string_view n) const { return get<Canvas>(n); }
Rectangle& Window::rectangle(std::string_view n) const { return get<Rectangle>(n); }
GroupBox& Window::groupBox(std::string_view n) const { return get<GroupBox>(n); }

PushButton* Window::defaultButton() const {
  for (const auto& c : controls_) {
    if (c->kind() != Kind::PushButton) continue;
    auto* b = static_cast<PushButton*>(c.get());
    if (b->isDefault() && b->shown() && b->enabled()) return b;
  }
  return nullptr;
}

bool Window::shownInWindow(const Control& c) const {
  if (!c.visible_) return false;
  if (c.tabPanelIndex_ > 0 && tabPanel_ && &c != tabPanel_ && tabPanel_->value() != c.tabPanelIndex_ - 1)
    return false;
  if (c.parentName_.empty() || c.parentName_ == c.name_) return true;
  const Control* parent = find(c.parentName_);
  return parent ? shownInWindow(*parent) : true;
}

void Window::refreshShown() {
  if (!built_) return;
  for (const auto& c : controls_) {
    const bool show = shownInWindow(*c);
    if (c->widget_->isHidden() == show) c->widget_->setVisible(show);
  }
}

Control& Window::add(std::unique_ptr<Control> control) {
  if (find(control->name())) throw std::invalid_argument("two controls named " + control->name());
  controls_.push_back(std::move(control));
  return *controls_.back();
}

Control& Window::create(const ControlRow& row) {
  using namespace detail;
  // The row's layout list first: an option the kind cannot use is reported
  // before anything is made.
  const std::string list = layoutList(row);
  if (!row.parent.empty() && !find(row.parent))
    throw LayoutError("control " + std::string(row.name) + " of window " + className_ + " names parent " +
                      std::string(row.parent) + ", which is not created before it");
  QWidget* parent = content_;
  std::unique_ptr<Control> c;
  const std::string name(row.name);
  // Create by kind.
  switch (row.kind) {
    case Kind::TabPanel: {
      auto* w = new QTabWidget(parent);
      c.reset(new TabPanel(*this, row.kind, name, w));
      break;
    }
    case Kind::GroupBox:
      c.reset(new GroupBox(*this, row.kind, name, new QGroupBox(parent)));
      break;
    case Kind::Label: {
      auto* w = new QLabel(parent);
      w->setTextFormat(Qt::PlainText);
      w->setAlignment(Qt::AlignTop | Qt::AlignLeft);
      c.reset(new Label(*this, row.kind, name, w));
      break;
    }
    case Kind::TextField:
    case Kind::TextClass: {
      auto* w = new QLineEdit(parent);
      auto* field = new TextField(*this, row.kind, name, w);
      QObject::connect(w, &QLineEdit::textEdited, w, [field] { field->userEdited(); });
      c.reset(field);
      break;
    }
    case Kind::PushButton:
    case Kind::BevelButton: {
      auto* w = new QPushButton(parent);
      w->setAutoDefault(false);
      // As on macOS, a click does not take the focus from the field being
      // typed in; Tab still reaches the button.
      w->setFocusPolicy(Qt::TabFocus);
      auto* b = new PushButton(*this, row.kind, name, w);
      QObject::connect(w, &QPushButton::clicked, w, [b] { b->raise(Event::Action); });
      c.reset(b);
      break;
    }
    case Kind::RadioButton: {
      auto* w = new RadioWidget(parent);
      auto* r = new RadioButton(*this, row.kind, name, w);
      QObject::connect(w, &QRadioButton::clicked, w, [r] { r->raise(Event::Action); });
      c.reset(r);
      break;
    }
    case Kind::CheckBox: {
      auto* w = new QCheckBox(parent);
      auto* b = new CheckBox(*this, row.kind, name, w);
      QObject::connect(w, &QCheckBox::clicked, w, [b] { b->userToggled(); });
      c.reset(b);
      break;
    }
    case Kind::PopupMenu: {
      auto* w = new QComboBox(parent);
      auto* p = new RowList(*this, row.kind, name, w);
      QObject::connect(w, &QComboBox::currentIndexChanged, w, [p](int i) { p->userSelected(i); });
      c.reset(p);
      break;
    }
    case Kind::Listbox: {
      auto* w = new ListWidget(parent);
      auto* p = new RowList(*this, row.kind, name, w);
      w->owner = p;
      QObject::connect(w, &QTableWidget::itemSelectionChanged, w, [p, w] {
        const auto rows = w->selectionModel()->selectedRows();
        p->userSelected(rows.isEmpty() ? -1 : rows.first().row());
      });
      c.reset(p);
      break;
    }
    case Kind::Canvas: {
      auto* w = new CanvasWidget(parent);
      auto* cv = new Canvas(*this, row.kind, name, w);
      w->owner = cv;
      c.reset(cv);
      break;
    }
    case Kind::Rectangle: {
      auto* w = new RectangleWidget(parent);
      auto* r = new Rectangle(*this, row.kind, name, w);
      w->owner = r;
      c.reset(r);
      break;
    }
    case Kind::Line: {
      auto* w = new LineWidget(parent);
      auto* l = new Line(*this, row.kind, name, w);
      w->owner = l;
      c.reset(l);
      break;
    }
    case Kind::Separator: {
      auto* w = new QFrame(parent);
      w->setFrameShadow(QFrame::Sunken);
      c.reset(new Separator(*this, row.kind, name, w));
      break;
    }
    case Kind::UpDownArrows: {
      auto* w = new UpDownWidget(parent);
      auto* u = new UpDownArrows(*this, row.kind, name, w);
      w->owner = u;
      c.reset(u);
      break;
    }
  }
  c->widget_->hide();  // shown by refreshShown once the window is built
  // Add under its name.
  Control& control = add(std::move(c));
  // Text size, backdrop.
  if (hasText(row.kind) && row.textSize > 0) control.setTextSize(row.textSize);
  if (row.kind == Kind::Canvas && row.backdrop) static_cast<Canvas&>(control).setBackdrop(row.backdrop());
  // The layout list, in one call.
  for (const auto& entry : decodeLayout(list, row.kind)) control.apply(entry);
  if (row.kind == Kind::Label && hasFlag(row, "fit")) static_cast<Label&>(control).setFitsText(true);
  if (row.kind == Kind::Separator) {
    auto* f = static_cast<QFrame*>(control.widget_);
    f->setFrameShape(control.width_ >= control.height_ ? QFrame::HLine : QFrame::VLine);
  }
  if (row.kind == Kind::TabPanel && !tabPanel_) tabPanel_ = static_cast<TabPanel*>(&control);
  if (row.kind == Kind::TabPanel)
    QObject::connect(static_cast<QTabWidget*>(control.widget_), &QTabWidget::currentChanged, content_,
                     [this] { refreshShown(); });
  if (built_) refreshShown();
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
      QPalette p = content_->palette();
      p.setColor(QPalette::Window, detail::qc(std::get<Colour>(v)));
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
  if (frame_ == 3 && mainWindow() && mainWindow() != this) parent = mainWindow()->frameWidget_;
  frameWidget_->setParent(parent, flags);
  content_->setFixedSize(width_, height_);
  frameWidget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::bind(std::string_view name, Event event, std::function<void()> handler) {
  Control& c = control(name);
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
}

void Window::addMenuHandler(const std::string& item, std::function<bool()> handler) {
  menuHandlers_.emplace_back(item, std::move(handler));
}

const std::function<bool()>* Window::menuHandler(std::string_view item) const {
  for (const auto& [name, handler] : menuHandlers_)
    if (name == item) return &handler;
  return nullptr;
}

void Window::setMenuBar(MenuBar& bar) { bar.attach(*this); }

void Window::finishControls() {
  // Group boxes and rectangles never cover a control: they go below the
  // rest, in creation order, with the tab control at the very bottom.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)->kind() == Kind::GroupBox || (*it)->kind() == Kind::Rectangle) (*it)->widget_->lower();
  if (tabPanel_) tabPanel_->widget_->lower();

  // Keyboard order: by TabIndex within each container, containers in place.
  std::map<std::string, std::vector<Control*>> children;
  for (const auto& c : controls_) {
    std::string parent = find(c->parentName_) ? c->parentName_ : std::string();
    children[parent].push_back(c.get());
  }
  std::vector<QWidget*> order;
  auto visit = [&](auto&& self, const std::string& parent) -> void {
    auto it = children.find(parent);
    if (it == children.end()) return;
    std::vector<Control*> list = it->second;
    std::stable_sort(list.begin(), list.end(), [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
    for (Control* c : list) {
      if (c->widget_->focusPolicy() & Qt::TabFocus) order.push_back(c->widget_);
      if (c->name_ != parent) self(self, c->name_);
    }
  };
  visit(visit, "");
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Window::build() {
  buildFrame();
  buildControls();
  bindMenuCommands();
  finishControls();
  built_ = true;
  refreshShown();
  for (const auto& c : controls_)
    if (raises(c->kind(), Event::Open)) c->raise(Event::Open);
  onOpen();
  if (visibleOnBuild_ && !closed_) setVisible(true);
}

// ---------------------------------------------------------------- registry

namespace detail {

Window* liveWindow(std::type_index type) {
  for (const auto& [t, w] : registry().live)
    if (t == type) return w;
  return nullptr;
}

Window& adopt(std::type_index type, std::unique_ptr<Window> window) {
  Window* w = window.get();
  registry().live.emplace_back(type, w);
  try {
    w->build();
  } catch (...) {
    // A window whose building failed is not left behind half made.
    forget(w);
    throw;
  }
  return *window.release();
}

}  // namespace detail

std::vector<Window*> windows() {
  auto& r = registry();
  std::vector<Window*> out = r.order;
  for (const auto& [t, w] : r.live)
    if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  return out;
}

Window* frontWindow() {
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
  order.insert(order.begin(), &window);
  updateMenus();
}

Window* mainWindow() { return registry().main; }
void setMainWindow(Window* window) { registry().main = window; }

}  // namespace kit
