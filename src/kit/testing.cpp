#include "kit/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "kit/application.h"
#include "kit/qt/internal.h"
#include "kit/qt/widgets.h"

#ifdef QUORVEL_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace kit::testing {

using detail::qs;

namespace {

void clickAt(QWidget* w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

std::string yes(bool b) { return b ? "true" : "false"; }

// A user cannot reach a control that does not show: a test that tries has
// gone wrong, and must say so.
void mustShow(const Control& control, const char* what) {
  if (!control.shown())
    throw NotShown("cannot " + std::string(what) + " " + control.window().className() + "." + control.name() +
                   ": it does not show");
}

}  // namespace

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processEvents();
  }
}

void click(Control& control) {
  mustShow(control, "click");
  QWidget* w = control.widget();
  QPoint at = w->rect().center();
  // A button, radio button or check box takes the click on its indicator
  // or caption, at its left end.
  if (control.kind() == Kind::RadioButton || control.kind() == Kind::CheckBox)
    at = QPoint(std::min(8, w->width() / 2), w->height() / 2);
  if (control.kind() == Kind::UpDownArrows) at = QPoint(w->width() / 2, w->height() / 4);
  clickAt(w, at);
}

void clickUp(UpDownArrows& control) {
  mustShow(control, "click");
  clickAt(control.widget(), QPoint(control.width() / 2, control.height() / 4));
}

void clickDown(UpDownArrows& control) {
  mustShow(control, "click");
  clickAt(control.widget(), QPoint(control.width() / 2, control.height() * 3 / 4));
}

namespace {

// One key press and release that types one character (a code point, which
// may be two UTF-16 units), as a keyboard or an input method sends it.
void typeCharacter(QWidget* w, const QString& character) {
  // The key goes where the focus is, when a handler moved it within the
  // window; a window that is not active has no focus widget of its own.
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus && focus->window() == w->window() ? focus : w;
  if (character.size() == 1 && character[0].unicode() >= 0x20 && character[0].unicode() < 0x7f) {
    QTest::keyClicks(target, character);
    return;
  }
  // Characters without a key of their own: no key code, only their text.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
  QApplication::sendEvent(target, &release);
}

// The characters of a text, each as a string of its UTF-16 units.
std::vector<QString> characters(std::string_view text) {
  std::vector<QString> out;
  for (char32_t c : qs(std::string(text)).toUcs4()) out.push_back(QString::fromUcs4(&c, 1));
  return out;
}

}  // namespace

void typeText(Control& control, std::string_view text) {
  QWidget* w = control.widget();
  w->setFocus(Qt::OtherFocusReason);
  for (const QString& ch : characters(text)) {
    typeCharacter(w, ch);
    processEvents();
  }
  settle();
}

void replaceText(TextField& field, std::string_view text) {
  auto* edit = static_cast<QLineEdit*>(field.widget());
  {
    const QSignalBlocker block(edit);
    edit->selectAll();
    edit->insert(qs(std::string(text)));
  }
  field.userEdited();
  settle();
}

namespace {

// A named key: its key, modifiers and the character it carries.
struct NamedKey {
  std::string_view name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* text;  // keypad keys carry their character, as a keyboard's do
};

const NamedKey* namedKey(std::string_view name) {
  static const NamedKey named[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, ""},
      {"Up", Qt::Key_Up, Qt::NoModifier, ""},
      {"Down", Qt::Key_Down, Qt::NoModifier, ""},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, ""},
      {"Keypad+", Qt::Key_Plus, Qt::KeypadModifier, "+"},
      {"Keypad-", Qt::Key_Minus, Qt::KeypadModifier, "-"},
      {"Keypad*", Qt::Key_Asterisk, Qt::KeypadModifier, "*"},
      {"Keypad/", Qt::Key_Slash, Qt::KeypadModifier, "/"},
      {"KeypadClear", Qt::Key_Clear, Qt::KeypadModifier, ""},
      {"Keypad=", Qt::Key_Equal, Qt::KeypadModifier, "="},
  };
  for (const auto& n : named)
    if (n.name == name) return &n;
  return nullptr;
}

// Sends a named key's press or release to the focus widget, as the
// keyboard does. A press puts the focus in the control first; a release
// goes wherever the press left the focus.
void sendNamedKey(Control& control, const NamedKey& n, QEvent::Type type) {
  QWidget* w = control.widget();
  if (type == QEvent::KeyPress) w->setFocus(Qt::OtherFocusReason);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
  QKeyEvent event(type, n.key, n.mods, QString::fromLatin1(n.text));
  QApplication::sendEvent(target, &event);
}

}  // namespace

bool pressKey(Control& control, std::string_view key) {
  if (const NamedKey* n = namedKey(key)) {
    sendNamedKey(control, *n, QEvent::KeyPress);
    sendNamedKey(control, *n, QEvent::KeyRelease);
    settle();
    return true;
  }
  QWidget* w = control.widget();
  w->setFocus(Qt::OtherFocusReason);
  const std::vector<QString> one = characters(key);
  if (one.size() != 1) return false;
  typeCharacter(w, one.front());
  settle();
  return true;
}

bool holdKey(Control& control, std::string_view key) {
  const NamedKey* n = namedKey(key);
  if (!n) return false;
  sendNamedKey(control, *n, QEvent::KeyPress);
  settle();
  return true;
}

bool releaseKey(Control& control, std::string_view key) {
  const NamedKey* n = namedKey(key);
  if (!n) return false;
  sendNamedKey(control, *n, QEvent::KeyRelease);
  settle();
  return true;
}

void leaveApplication() {
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QApplication::sendEvent(qApp, &deactivate);
  settle();
}

void pressShortcut(Window& window, std::string_view keys) {
  QWidget* target = window.frameWidget();
  if (QWidget* focus = target->focusWidget()) target = focus;
  QTest::keySequence(target, QKeySequence(qs(std::string(keys))));
  settle();
}

void choose(RowList& list, int row) {
  mustShow(list, "choose a row of");
  if (auto* combo = qobject_cast<QComboBox*>(list.widget())) {
    combo->setCurrentIndex(row);
  } else if (auto* table = qobject_cast<QTableWidget*>(list.widget())) {
    if (row < 0) table->clearSelection();
    else table->selectRow(row);
  }
  settle();
}

void selectTab(Window& window, int n) {
  if (TabPanel* tabs = window.tabPanel()) static_cast<QTabWidget*>(tabs->widget())->setCurrentIndex(n - 1);
  settle();
}

void mouseEnter(Control& control) {
  QWidget* w = control.widget();
  const QPointF local = QPointF(w->rect().center());
  QEnterEvent enter(local, w->mapTo(w->window(), local), w->mapToGlobal(local));
  QApplication::sendEvent(w, &enter);
  settle();
}

void mouseExit(Control& control) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(control.widget(), &leave);
  settle();
}

Control* controlAt(Window& window, int x, int y) {
  QWidget* w = window.contentWidget()->childAt(x, y);
  for (; w && w != window.contentWidget(); w = w->parentWidget())
    for (const auto& c : window.controls())
      if (c->widget() == w) return c.get();
  return nullptr;
}

void closeBox(Window& window) {
  window.frameWidget()->close();
  settle();
}

namespace {

#ifdef QUORVEL_XCB
// A window's _NET_WM_NAME as the X server holds it; nothing when it has
// none. The request goes on the platform's own connection, after every
// request the platform has made.
std::optional<std::string> x11Title(xcb_connection_t* connection, xcb_window_t id) {
  static const char kName[] = "_NET_WM_NAME";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
  if (!atom) return std::nullopt;
  const xcb_atom_t name = atom->atom;
  std::free(atom);
  if (name == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
  if (!property) return std::nullopt;
  std::optional<std::string> title;
  if (property->type != XCB_ATOM_NONE)
    title.emplace(static_cast<const char*>(xcb_get_property_value(property)), xcb_get_property_value_length(property));
  std::free(property);
  return title;
}
#endif

}  // namespace

std::string nativeTitle(Window& window) {
  QWidget* frame = window.frameWidget();
#ifdef QUORVEL_XCB
  // The platform window exists once the window has been shown. (The
  // offscreen platform answers for X11 too, without a connection.)
  const auto id = static_cast<xcb_window_t>(frame->internalWinId());
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() == "xcb" && x11 && x11->connection() && id)
    if (std::optional<std::string> title = x11Title(x11->connection(), id)) return *title;
#endif
  return detail::ss(frame->windowTitle());
}

std::string stateLine(const Control& c) {
  std::string out = "visible=" + yes(c.visible()) + " shown=" + yes(c.shown()) + " enabled=" + yes(c.enabled());
  switch (c.kind()) {
    case Kind::RadioButton:
      out += " value=" + yes(static_cast<const RadioButton&>(c).value());
      break;
    case Kind::CheckBox:
      out += " value=" + yes(static_cast<const CheckBox&>(c).value());
      break;
    case Kind::TabPanel:
      out += " value=" + std::to_string(static_cast<const TabPanel&>(c).value());
      break;
    default:
      break;
  }
  switch (c.kind()) {
    case Kind::Canvas:
    case Kind::Rectangle:
    case Kind::Line:
    case Kind::Separator:
    case Kind::UpDownArrows:
      break;
    default:
      out += " bold=" + yes(c.bold());
  }
  if (c.kind() == Kind::PopupMenu || c.kind() == Kind::Listbox)
    out += " listindex=" + std::to_string(static_cast<const RowList&>(c).listIndex());
  if (c.kind() == Kind::Rectangle) out += " fill=" + toHex(static_cast<const Rectangle&>(c).fillColor());
  if (c.kind() == Kind::Label || c.kind() == Kind::TextField || c.kind() == Kind::TextClass)
    out += " color=" + toHex(c.textColor());
  return out;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\r') out += "\\r";
    else if (ch == '\n') out += "\\n";
    else out += ch;
  }
  return out;
}

bool waitUntilShown(Window& window, int timeoutMs) {
  return QTest::qWaitForWindowExposed(window.frameWidget(), timeoutMs);
}

namespace {

// Handles events as they come until the widget's window is exposed: the
// first drawing is done as the exposure is handled.
bool waitUntilExposed(QWidget* widget, int timeoutMs) {
  QTimer deadline;  // wakes the wait when nothing else comes
  deadline.setSingleShot(true);
  deadline.start(timeoutMs);
  while (!(widget->windowHandle() && widget->windowHandle()->isExposed())) {
    if (!deadline.isActive()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace

bool waitUntilDrawn(Window& window, int timeoutMs) { return waitUntilExposed(window.frameWidget(), timeoutMs); }

ScreenSize screenSize(Window& window) {
  const QSize size = window.frameWidget()->size();
  return {size.width(), size.height()};
}

struct ToolkitTabWindow::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  QTabWidget tabs;
};

ToolkitTabWindow::ToolkitTabWindow(int& argc, char** argv, const std::vector<std::string>& tabs, ScreenSize size)
    : impl_(std::make_unique<Impl>(argc, argv)) {
  for (const std::string& tab : tabs) impl_->tabs.addTab(new QWidget, qs(tab));
  impl_->tabs.resize(size.width, size.height);
  impl_->tabs.show();
}

ToolkitTabWindow::~ToolkitTabWindow() = default;

bool ToolkitTabWindow::waitUntilDrawn(int timeoutMs) { return waitUntilExposed(&impl_->tabs, timeoutMs); }

bool waitUntilActive(Window& window, int timeoutMs) {
  // The window itself has the keyboard: a floating window counts as active
  // while the window it floats over is, before it has the keyboard itself.
  const QWidget* frame = window.frameWidget();
  return QTest::qWaitFor(
      [frame] { return frame->windowHandle() && QGuiApplication::focusWindow() == frame->windowHandle(); }, timeoutMs);
}

MessageBoxLook messageBoxLook(const std::string& text) {
  auto box = detail::messageBoxFor(text);
  MessageBoxLook look{detail::ss(box->windowTitle()), box->icon() == QMessageBox::Information,
                      detail::ss(box->text()), {}};
  for (QAbstractButton* b : box->buttons()) look.buttons.push_back(detail::ss(b->text()));
  return look;
}

}  // namespace kit::testing
