#include "kit/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "kit/application.h"
#include "kit/fitting.h"
#include "kit/qt/internal.h"
#include "kit/qt/style.h"
#include "kit/qt/widgets.h"

#ifdef __linux__
#include <link.h>
#endif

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

PictureRef pictureOf(QImage image, const std::string& name) {
  auto data = std::make_unique<detail::PictureData>();
  data->image = std::move(image);
  data->fileName = name;
  return std::make_shared<Picture>(std::move(data));
}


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

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the number a text starts with, as the standard library
// reads it: an optional sign, then what std::from_chars takes, less a point
// that ends it (the full stop of a sentence). 0 for none.
size_t numberLength(std::string_view s) {
  const size_t sign = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (sign >= s.size() || !(isDigit(s[sign]) || s[sign] == '.')) return 0;
  double value = 0;
  const auto read = std::from_chars(s.data() + sign, s.data() + s.size(), value, std::chars_format::general);
  if (read.ec == std::errc::invalid_argument) return 0;
  const auto length = static_cast<size_t>(read.ptr - s.data());
  return s[length - 1] == '.' ? length - 1 : length;
}

bool isNumber(std::string_view s) { return !s.empty() && numberLength(s) == s.size(); }

// The value of a number text; nothing where it lies beyond the doubles.
std::optional<double> valueOf(std::string_view number) {
  const bool negative = number[0] == '-';
  if (number[0] == '-' || number[0] == '+') number.remove_prefix(1);
  double value = 0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (read.ec != std::errc()) return std::nullopt;
  return negative ? -value : value;
}

// The significant digits a number text shows: those before any exponent,
// less the zeros that lead them.
int digitsShown(std::string_view number) {
  int digits = 0;
  for (const char c : number.substr(0, number.find_first_of("eE"))) {
    if (isDigit(c) && (digits > 0 || c != '0')) ++digits;
  }
  return digits;
}

// Why a drawn number is not the number rounded to the significant digits
// it shows (no fewer than `fewest`); empty when it is. The rounding it is
// checked against is the standard library's, of the value: where the value
// lies halfway, up to its binary representation, either neighbour is a
// rounding (the standard library rounds a tie to even, a drawing away from
// zero).
std::string notARounding(std::string_view text, std::string_view drawn, int fewest) {
  if (drawn == text) return {};
  if ((text[0] == '-') != (drawn[0] == '-')) return "the sign is lost";
  if (text.find_first_of("eE") != std::string::npos && drawn.find_first_of("eE") == std::string::npos)
    return "the exponent is lost";
  const std::string_view mantissa = drawn.substr(0, drawn.find_first_of("eE"));
  if (mantissa.find('.') != std::string::npos && mantissa.back() == '0') return "zeros end its fraction";
  const std::optional<double> value = valueOf(text), shown = valueOf(drawn);
  if (!value || !shown) return "beyond the doubles";
  if (*value == 0 || !std::isfinite(*value)) return *value == *shown ? std::string() : "not a rounding of it";
  const int digits = std::max({digitsShown(drawn), fewest, 1});
  char written[64];
  const auto end = std::to_chars(written, written + sizeof written, *value, std::chars_format::scientific, digits - 1);
  double rounded = 0;
  std::from_chars(written, end.ptr, rounded, std::chars_format::scientific);
  const double representation = 4 * std::numeric_limits<double>::epsilon() * std::fabs(*value);
  if (std::fabs(*value - *shown) > std::fabs(*value - rounded) + representation) return "not a rounding of it";
  return {};
}

// Why a drawn text is not the text with its numbers rounded, each to no
// fewer than kFewestDigitsInText digits; empty when it is.
std::string notRoundedIn(std::string_view text, std::string_view drawn) {
  size_t i = 0, j = 0;
  while (i < text.size()) {
    const size_t length = startsNumber(text, i) ? numberLength(text.substr(i)) : 0;
    if (length == 0) {
      if (j >= drawn.size() || drawn[j] != text[i]) return "cut without an ellipsis";
      ++i, ++j;
      continue;
    }
    const size_t shown = numberLength(drawn.substr(j));
    if (shown == 0) return "cut without an ellipsis";
    const std::string why = notARounding(text.substr(i, length), drawn.substr(j, shown), kFewestDigitsInText);
    if (!why.empty()) return why;
    i += length;
    j += shown;
  }
  return j == drawn.size() ? std::string() : "cut without an ellipsis";
}

}  // namespace

std::string untrueDrawing(const std::string& written, const std::string& drawn) {
  // Line breaks are drawn as line feeds, whatever the text holds.
  const std::string text = detail::ss(detail::displayText(written));
  if (drawn == text) return {};
  const std::string says = "\"" + text + "\" drawn as \"" + drawn + "\": ";
  if (!isNumber(text)) {
    // A text ends in the ellipsis where it is shortened, or has its numbers
    // rounded.
    const std::string ellipsis = "\u2026";
    if (drawn.size() >= ellipsis.size() && drawn.compare(drawn.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
      return {};
    const std::string why = notRoundedIn(text, drawn);
    return why.empty() ? why : says + why;
  }
  if (drawn.find_first_not_of('#') == std::string::npos) return {};
  if (!isNumber(drawn)) return says + "not a number";
  const std::string why = notARounding(text, drawn, 1);
  return why.empty() ? why : says + why;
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

PictureRef grab(Control& control) {
  settle();
  return pictureOf(control.widget()->grab().toImage(), control.name());
}

Area fieldTextArea(TextField& field) {
  const QRect r = static_cast<detail::FieldWidget*>(field.widget())->textArea();
  return {r.left(), r.top(), r.width(), r.height()};
}

double pixelRatio(Control& control) { return control.widget()->devicePixelRatio(); }

namespace {

QImage deviceAtRatio(double pixelRatio) {
  QImage device(1, 1, QImage::Format_ARGB32);
  device.setDevicePixelRatio(pixelRatio);
  return device;
}

}  // namespace

DrawnText drawnLineAtRatio(const std::string& text, int width, const TextStyle& style, double pixelRatio) {
  const QImage device = deviceAtRatio(pixelRatio);
  return detail::drawnLineOn(text, width, style, &device);
}

DrawnText drawnInBoxAtRatio(const std::string& text, const TextBox& box, const TextStyle& style, double pixelRatio) {
  const QImage device = deviceAtRatio(pixelRatio);
  return detail::drawnInBoxOn(text, box, style, &device);
}

struct InterfaceFont::Saved {
  QFont font;
};

InterfaceFont::InterfaceFont(const std::string& family, int pixelSize)
    : saved_(std::make_unique<Saved>(Saved{QApplication::font()})) {
  QFont font(qs(family));
  font.setPixelSize(pixelSize);
  QApplication::setFont(font);
}

InterfaceFont::~InterfaceFont() { QApplication::setFont(saved_->font); }

struct ApplicationPalette::Saved {
  QPalette palette;
};

ApplicationPalette::ApplicationPalette(Colour window)
    : saved_(std::make_unique<Saved>(Saved{QApplication::palette()})) {
  QApplication::setPalette(QPalette(detail::qc(window)));
}

ApplicationPalette::~ApplicationPalette() { QApplication::setPalette(saved_->palette); }

struct InBaseStyle::Held {
  std::unique_ptr<QStyle> style;
  QPointer<QWidget> widget;
};

InBaseStyle::InBaseStyle(Control& control)
    : held_(std::make_unique<Held>(Held{std::unique_ptr<QStyle>(detail::makeBaseStyle()), control.widget()})) {
  held_->widget->setStyle(held_->style.get());
}

InBaseStyle::~InBaseStyle() {
  if (held_->widget) held_->widget->setStyle(nullptr);  // the application's again
}

PictureRef grabInBaseStyle(Control& control) {
  settle();
  const InBaseStyle base(control);
  return pictureOf(control.widget()->grab().toImage(), control.name());
}

OverflowIcons menuOverflowIcons(Window& window) {
  settle();
  QMenuBar* bar = static_cast<QMainWindow*>(window.frameWidget())->menuBar();
  auto* button = bar->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (!button) return {};
  if (!button->isVisible()) return {true, nullptr, nullptr};
  const std::unique_ptr<QStyle> baseStyle(detail::makeBaseStyle());
  const QIcon base = baseStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar);
  const QSize size = button->iconSize();
  return {true, pictureOf(button->icon().pixmap(size).toImage(), "held"),
          pictureOf(base.pixmap(size).toImage(), "base")};
}

std::vector<std::string> imagePluginsLoaded() {
  std::vector<std::string> files;
#ifdef __linux__
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const std::string file = info->dlpi_name ? info->dlpi_name : "";
        if (file.find("/imageformats/") != std::string::npos) static_cast<std::vector<std::string>*>(out)->push_back(file);
        return 0;
      },
      &files);
#endif
  return files;
}

Ink inkExtent(Control& control) {
  const PictureRef picture = grab(control);
  const QImage& image = picture->data().image;
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb background = image.pixel(image.width() - 1, y);
    for (int x = image.width() - 2; x >= 0; --x)
      if (image.pixel(x, y) != background) {
        ink.right = std::max(ink.right, x);
        ink.bottom = y;
        break;
      }
  }
  return ink;
}

Colour pixel(Window& window, int x, int y) {
  settle();
  const QColor c = window.contentWidget()->grab().toImage().pixelColor(x, y);
  return Colour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
}

MessageBoxLook messageBoxLook(const std::string& text) {
  auto box = detail::messageBoxFor(text);
  MessageBoxLook look{detail::ss(box->windowTitle()), box->icon() == QMessageBox::Information,
                      detail::ss(box->text()), {}};
  for (QAbstractButton* b : box->buttons()) look.buttons.push_back(detail::ss(b->text()));
  return look;
}

bool saveShot(Window& window, const std::string& path) {
  settle();
  return window.frameWidget()->grab().save(qs(path), "PNG");
}

}  // namespace kit::testing
