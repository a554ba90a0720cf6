// The test helpers that look at what is drawn (kit/testing.h): whether a
// drawn text is true to its text, pictures of controls and windows, the
// fitting at other pixel ratios, the toolkit's own style and palette
// beside the program's, the ink a control leaves.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "kit/fitting.h"
#include "kit/qt/internal.h"
#include "kit/qt/style.h"
#include "kit/qt/widgets.h"
#include "kit/testing.h"

#ifdef __linux__
#include <link.h>
#endif

namespace kit::testing {

using detail::qs;

namespace {

PictureRef pictureOf(QImage image, const std::string& name) {
  auto data = std::make_unique<detail::PictureData>();
  data->image = std::move(image);
  data->fileName = name;
  return std::make_shared<Picture>(std::move(data));
}

}  // namespace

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
    if (drawn.size() >= ellipsis.size() &&
        drawn.compare(drawn.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
      return {};
    const std::string why = notRoundedIn(text, drawn);
    return why.empty() ? why : says + why;
  }
  if (drawn.find_first_not_of('#') == std::string::npos) return {};
  if (!isNumber(drawn)) return says + "not a number";
  const std::string why = notARounding(text, drawn, 1);
  return why.empty() ? why : says + why;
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

ApplicationPalette::ApplicationPalette(const std::vector<Colour>& roles)
    : saved_(std::make_unique<Saved>(Saved{QApplication::palette()})) {
  QPalette palette = QApplication::palette();
  for (std::size_t i = 0; i < roles.size() && i < QPalette::NColorRoles; ++i)
    if (i != QPalette::NoRole) palette.setColor(static_cast<QPalette::ColorRole>(i), detail::qc(roles[i]));
  QApplication::setPalette(palette);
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
        if (file.find("/imageformats/") != std::string::npos)
          static_cast<std::vector<std::string>*>(out)->push_back(file);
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
  return detail::colourOf(window.contentWidget()->grab().toImage().pixelColor(x, y));
}

PictureRef grabContent(Window& window) {
  settle();
  return pictureOf(window.contentWidget()->grab().toImage(), window.className());
}

namespace {

int apart(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// How many pixels of each colour (0xRRGGBB) an area of the content shows,
// less those of `leftOut`.
std::map<std::uint32_t, int> colourCounts(const Picture& content, QRect area, QRect leftOut = {}) {
  area &= QRect(0, 0, content.width(), content.height());
  std::map<std::uint32_t, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!leftOut.contains(x, y)) ++counts[content.pixel(x, y) & 0xffffffu];
  return counts;
}

QColor mostCommon(const std::map<std::uint32_t, int>& counts) {
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// The text colour of a widget's palette role, and the colours of an area
// of the window's content (in the coordinates of the widget's parent): the
// most common one, and whether any pixel is nearer the text colour than
// halfway from it (smoothing leaves a small glyph's stems short of it).
TextOnSurface measured(const QWidget& w, QPalette::ColorRole role, QRect area, const Picture& content) {
  const QColor text = w.palette().color(role);
  const std::map<std::uint32_t, int> counts = colourCounts(content, area);
  const QColor surface = mostCommon(counts);
  const bool shows = std::any_of(counts.begin(), counts.end(), [&](const auto& c) {
    return 2 * apart(QColor::fromRgb(c.first), text) < apart(surface, text);
  });
  return {detail::colourOf(text), detail::colourOf(surface), shows};
}

// The inside of a control that draws a frame round its text: its fill.
QRect inside(const QWidget& w) { return w.geometry().adjusted(3, 3, -3, -3); }

QRect inParent(const QWidget& part, const QWidget& control) {
  return QRect(part.mapTo(control.parentWidget(), QPoint(0, 0)), part.size());
}

}  // namespace

TextOnSurface textOnSurface(Control& control, const Picture& content) {
  QWidget* w = control.widget();
  switch (control.kind()) {
    case Kind::TextField:
    case Kind::TextClass: return measured(*w, QPalette::Text, inside(*w), content);
    case Kind::Listbox:
      return measured(*w, QPalette::Text, inParent(*static_cast<QTableWidget*>(w)->viewport(), *w), content);
    case Kind::PushButton:
    case Kind::BevelButton:
    case Kind::PopupMenu: return measured(*w, QPalette::ButtonText, inside(*w), content);
    case Kind::GroupBox: {
      QRect title = w->geometry();
      title.setHeight(std::min(title.height(), w->fontMetrics().ascent()));
      return measured(*w, QPalette::WindowText, title, content);
    }
    default: return measured(*w, QPalette::WindowText, w->geometry(), content);
  }
}

std::optional<TextOnSurface> headingOnSurface(Listbox& list, const Picture& content) {
  const QHeaderView* heading = static_cast<QTableWidget*>(list.widget())->horizontalHeader();
  if (!heading->isVisible()) return std::nullopt;
  return measured(*heading, QPalette::ButtonText, inParent(*heading, *list.widget()), content);
}

StrokeOnSurface strokeOnSurface(Control& control, const Picture& content) {
  const QRect box = control.widget()->geometry();
  return {detail::colourOf(mostCommon(colourCounts(content, box))),
          detail::colourOf(mostCommon(colourCounts(content, box.adjusted(-2, -2, 2, 2), box)))};
}

bool saveShot(Window& window, const std::string& path) {
  settle();
  return window.frameWidget()->grab().save(qs(path), "PNG");
}

PictureRef decodedByToolkit(const std::string& path) {
  QImageReader reader(qs(path));
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return pictureOf(std::move(image), path);
}

}  // namespace kit::testing
