#include "kit/fitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "kit/qt/internal.h"

namespace kit {

using detail::qs;
using detail::ss;

// ---------------------------------------------------------------- number texts

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number text taken apart: value = sign 0.digits × 10^point.
struct DecimalNumber {
  std::string sign;    // as written: "", "-" or "+"
  std::string digits;  // from the first non-zero digit on, as written ("" for zero)
  int point = 0;
  bool scientific = false;
};

// Reads a number from the start of a text; `length` is how many characters
// it took. Nothing when the text does not start with one.
std::optional<DecimalNumber> readNumber(std::string_view t, size_t& length) {
  DecimalNumber n;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) n.sign = std::string(1, t[i++]);
  std::string all;
  int whole = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      all += t[i];
      if (!point) ++whole;
    } else if (t[i] == '.' && !point && i + 1 < t.size() && isDigit(t[i + 1])) {
      point = true;
    } else {
      break;
    }
  }
  if (all.empty()) return std::nullopt;
  long exponent = 0;
  if (i + 1 < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    const bool negative = t[j] == '-';
    if (t[j] == '-' || t[j] == '+') ++j;
    if (j < t.size() && isDigit(t[j])) {
      for (; j < t.size() && isDigit(t[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (t[j] - '0');
      if (negative) exponent = -exponent;
      n.scientific = true;
      i = j;
    }
  }
  length = i;
  const size_t lead = all.find_first_not_of('0');
  if (lead != std::string::npos) {
    n.digits = all.substr(lead);
    n.point = whole - static_cast<int>(lead) + static_cast<int>(exponent);
  }
  return n;
}

std::optional<DecimalNumber> wholeNumber(std::string_view t) {
  size_t length = 0;
  auto n = readNumber(t, length);
  if (!n || length != t.size()) return std::nullopt;
  return n;
}

std::string rounded(const DecimalNumber& n, int digits, bool scientific) {
  if (n.digits.empty()) return n.sign == "-" ? "-0" : "0";
  std::string d = n.digits;
  int point = n.point;
  bool exact = true;
  if (static_cast<int>(d.size()) > digits) {
    const auto k = static_cast<size_t>(digits);
    exact = d.find_first_not_of('0', k) == std::string::npos;
    const bool up = d[k] >= '5';
    d.resize(k);
    if (up) {
      int i = digits - 1;
      while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        d.insert(d.begin(), '1');
        d.pop_back();
        ++point;
      } else {
        ++d[static_cast<size_t>(i)];
      }
    }
  }
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  const std::string sign = n.sign;
  if (scientific) {
    const int e = point - 1;
    return sign + d.substr(0, 1) + (d.size() > 1 ? "." + d.substr(1) : "") + (e < 0 ? "e-" : "e+") +
           std::to_string(std::abs(e));
  }
  // A plain form shows no zeros where digits were rounded away, and none
  // that would make it longer than any control.
  if ((point > digits && !exact) || point > 40 || point < -40) return {};
  const int size = static_cast<int>(d.size());
  if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + d;
  if (point >= size) return sign + d + std::string(static_cast<size_t>(point - size), '0');
  return sign + d.substr(0, static_cast<size_t>(point)) + "." + d.substr(static_cast<size_t>(point));
}

}  // namespace

bool isNumberText(std::string_view text) { return wholeNumber(text).has_value(); }

int significantDigits(std::string_view text) {
  const auto n = wholeNumber(text);
  return n ? static_cast<int>(n->digits.size()) : 0;
}

std::string roundedNumber(std::string_view text, int digits, bool scientific) {
  const auto n = wholeNumber(text);
  if (!n || digits < 1) return {};
  return rounded(*n, digits, scientific);
}

std::string roundNumbersIn(std::string_view text, int digits) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // A number starts at a digit that does not continue a word or number.
    const bool starts = isDigit(text[i]) && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) ||
                                                          text[i - 1] == '.' || text[i - 1] == '_'));
    size_t length = 0;
    std::optional<DecimalNumber> n;
    if (starts) n = readNumber(text.substr(i), length);
    if (!n) {
      out += text[i++];
      continue;
    }
    const std::string_view written = text.substr(i, length);
    std::string shorter;
    if (static_cast<int>(n->digits.size()) > digits) {
      shorter = rounded(*n, digits, n->scientific);
      if (shorter.empty()) shorter = rounded(*n, digits, true);
    }
    out += shorter.empty() ? std::string(written) : shorter;
    i += length;
  }
  return out;
}

// ---------------------------------------------------------------- drawn texts

namespace {

// The widths of texts in one font, at a pixel size that can change.
class Metrics {
 public:
  explicit Metrics(const TextStyle& s)
      : font_(detail::uiFont(s.font, s.pixelSize, s.bold, s.italic, false)),
        own_(s.pixelSize > 0 ? s.pixelSize : QFontInfo(font_).pixelSize()),
        metrics_(font_) {}

  int ownSize() const { return own_; }
  int smallest() const { return std::min(own_, kReadableTextSize); }
  int size() const { return font_.pixelSize() > 0 ? font_.pixelSize() : own_; }
  void setSize(int pixels) {
    if (pixels == size()) return;
    font_.setPixelSize(pixels);
    metrics_ = QFontMetrics(font_);
  }
  int width(const QString& s) const { return metrics_.horizontalAdvance(s); }
  bool lineFits(const QString& s, int w) const { return width(s) <= w; }
  // More digits than this cannot fit a width.
  int digitsWithin(int w) const { return w / std::max(width(QStringLiteral("0")), 1) + 1; }
  bool linesFit(const QStringList& lines, int w) const {
    return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return lineFits(l, w); });
  }
  bool heightFits(qsizetype lines, int h) const {
    return lines * metrics_.lineSpacing() - metrics_.leading() <= h;
  }
  // Wrapped at word boundaries: no word wider than the box, the lines
  // within its height.
  bool wrappedFits(const QString& s, int w, int h) const {
    const QRect r = metrics_.boundingRect(QRect(0, 0, std::max(w, 1), 1 << 20), Qt::TextWordWrap, s);
    return r.width() <= w && r.height() <= h;
  }
  QString elided(const QString& s, int w) const { return metrics_.elidedText(s, Qt::ElideRight, w); }

 private:
  QFont font_;
  int own_;
  QFontMetrics metrics_;
};

const QString kEllipsis = QStringLiteral("\u2026");

int mostDigits(const std::string& text) {
  int most = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!isDigit(text[i])) continue;
    size_t length = 0;
    if (auto n = readNumber(std::string_view(text).substr(i), length)) {
      most = std::max(most, static_cast<int>(n->digits.size()));
      i += length - 1;
    }
  }
  return most;
}

// One line that does not fit at the smallest size: a number rounded (or
// "###"), a text with its numbers rounded, then ended in "…".
QString shortenedLine(const QString& line, int width, const Metrics& m) {
  const std::string text = ss(line);
  if (const auto n = wholeNumber(text)) {
    const int digits = static_cast<int>(n->digits.size());
    // A number keeps its exponent; a plain one may take one to fit.
    for (int k = std::min(digits, m.digitsWithin(width)); k >= kFewestDrawnDigits; --k)
      for (const bool scientific : {n->scientific, true}) {
        if (k == digits && scientific == n->scientific) continue;  // the text itself
        const QString candidate = qs(rounded(*n, k, scientific));
        if (!candidate.isEmpty() && m.lineFits(candidate, width)) return candidate;
      }
    const int hash = std::max(m.width(QStringLiteral("#")), 1);
    return QString(std::max(width / hash, 1), '#');
  }
  QString shortest = line;
  for (int k = std::min(mostDigits(text) - 1, m.digitsWithin(width)); k >= kFewestDrawnDigits; --k) {
    shortest = qs(roundNumbersIn(text, k));
    if (m.lineFits(shortest, width)) return shortest;
  }
  return m.elided(shortest, width);
}

// A wrapping text that does not fit at the smallest size: its numbers
// rounded, then cut at the end, with "…".
QString shortenedWrapped(const QString& all, int width, int height, const Metrics& m) {
  const std::string text = ss(all);
  QString shortest = all;
  for (int k = std::min(mostDigits(text) - 1, m.digitsWithin(width)); k >= kFewestDrawnDigits; --k) {
    shortest = qs(roundNumbersIn(text, k));
    if (m.wrappedFits(shortest, width, height)) return shortest;
  }
  // The longest start that fits with the ellipsis after it.
  qsizetype low = 0, high = shortest.size();
  while (low < high) {
    const qsizetype mid = (low + high + 1) / 2;
    if (m.wrappedFits(shortest.left(mid).trimmed() + kEllipsis, width, height)) low = mid;
    else high = mid - 1;
  }
  return shortest.left(low).trimmed() + kEllipsis;
}

DrawnText drawn(const QString& text, const Metrics& m, bool whole, bool wrapped) {
  return DrawnText{ss(text), m.size(), m.ownSize(), whole, wrapped};
}

}  // namespace

bool drawsFittedText(Kind kind) {
  return kind == Kind::Label || kind == Kind::TextField || kind == Kind::TextClass || kind == Kind::Listbox;
}

DrawnText drawnLine(const std::string& text, int width, const TextStyle& style) {
  Metrics m(style);
  const QString line = qs(text);
  for (int size = m.ownSize(); size >= m.smallest(); --size) {
    m.setSize(size);
    if (m.lineFits(line, width)) return DrawnText{text, size, m.ownSize(), true, false};
  }
  return drawn(shortenedLine(line, width, m), m, false, false);
}

DrawnText drawnInBox(const std::string& text, const TextBox& box, const TextStyle& style) {
  Metrics m(style);
  const QString all = detail::displayText(text);
  const QStringList lines = all.split('\n');
  // A multi-line label wraps its lines as a matter of course; a fitting one
  // keeps each line on one line for as long as a size allows.
  const bool wraps = box.wraps && !box.fits;
  auto fits = [&] {
    if (wraps) return m.wrappedFits(all, box.width, box.height);
    return m.linesFit(lines, box.width) && (!box.fits || m.heightFits(lines.size(), box.height));
  };
  for (int size = m.ownSize(); size >= m.smallest(); --size) {
    m.setSize(size);
    if (fits()) return DrawnText{ss(all), size, m.ownSize(), true, wraps};
  }
  if (wraps || (box.fits && box.wraps)) {
    if (m.wrappedFits(all, box.width, box.height)) return drawn(all, m, true, true);
    return drawn(shortenedWrapped(all, box.width, box.height, m), m, false, true);
  }
  QStringList shown;
  for (const QString& line : lines) shown << (m.lineFits(line, box.width) ? line : shortenedLine(line, box.width, m));
  const QString joined = shown.join('\n');
  return drawn(joined, m, joined == all, false);
}

DrawnText drawnAsLaidOut(const std::string& text, const TextStyle& style) {
  const Metrics m(style);
  return drawn(detail::displayText(text), m, true, false);
}

}  // namespace kit
