#include "kit/fitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/qt/fonts.h"
#include "kit/qt/internal.h"

namespace kit {

using detail::qs;
using detail::ss;

// ---------------------------------------------------------------- drawn texts

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The faces and sizes a text may be drawn in, most wanted first: the
// control's own size in its own face, then in the family's narrower face
// where the platform has one, then each smaller size the same way, down to
// kReadableTextSize. A step's metrics are made when first asked for.
//
// Measuring a text shapes it, and a text of many scripts makes every font
// size it is shaped at load the fallback fonts again. So a text is measured
// at the own size in each face, the other steps are estimated from those
// widths, scaled with the size, and only the step the estimate picks (and
// its neighbours, where the estimate was off) is measured: a bounded number
// of measurements, whatever the text.
//
// Every measurement is made with the metrics of the device the text is
// drawn on (its fonts as that device resolves them), so that what fits
// there is what is drawn there. A width counts whole pixels of the control,
// the text's own rounded to the nearest: a text that fits passes its box by
// less than half a pixel, which the glyphs' own margins absorb at every
// scale of the screen.
class Ladder {
 public:
  // `font` is the style's font resolved for the device (styleFont).
  Ladder(const QFont& font, const TextStyle& s, const QPaintDevice* device) : normal_(font), device_(device) {
    own_ = s.pixelSize > 0 ? s.pixelSize : QFontInfo(normal_).pixelSize();
    normal_.setPixelSize(own_);
    const std::optional<QFont> narrow = detail::narrowerFace(normal_);
    if (narrow) narrow_ = *narrow;
    for (int size = own_; size >= std::min(own_, kReadableTextSize); --size) {
      steps_.push_back({size, false});
      if (narrow) steps_.push_back({size, true});
    }
    metrics_.resize(steps_.size());
  }

  int count() const { return static_cast<int>(steps_.size()); }
  int last() const { return count() - 1; }
  int ownSize() const { return own_; }
  int size(int i) const { return steps_[static_cast<size_t>(i)].size; }
  bool narrow(int i) const { return steps_[static_cast<size_t>(i)].narrow; }
  // The step of the own size in the face of step i.
  int ownStepOf(int i) const { return narrow(i) ? 1 : 0; }
  // The step a text was drawn at.
  int stepOf(const DrawnText& d) const {
    for (int i = 0; i < count(); ++i)
      if (size(i) == d.pixelSize && narrow(i) == d.narrow) return i;
    return last();
  }

  QFont font(int i) const {
    QFont f = narrow(i) ? narrow_ : normal_;
    f.setPixelSize(size(i));
    return f;
  }
  const QFontMetrics& metrics(int i) const {
    auto& m = metrics_[static_cast<size_t>(i)];
    if (!m) m.emplace(font(i), device_);
    return *m;
  }
  int width(const QString& s, int i) const {
    const auto key = std::make_pair(i, s);
    auto it = widths_.find(key);
    if (it == widths_.end()) it = widths_.emplace(key, metrics(i).horizontalAdvance(s)).first;
    return it->second;
  }
  // More digits than this cannot fit a width at step i.
  int digitsWithin(int w, int i) const { return w / std::max(width(QStringLiteral("0"), i), 1) + 1; }
  const QPaintDevice* device() const { return device_; }

 private:
  struct Step {
    int size;
    bool narrow;
  };
  QFont normal_, narrow_;
  const QPaintDevice* device_;
  int own_ = 0;
  std::vector<Step> steps_;
  mutable std::vector<std::optional<QFontMetrics>> metrics_;
  mutable std::map<std::pair<int, QString>, int> widths_;
};

// What one measurement at a step tells: whether the text fits, and how much
// of the space it needs (1 is all of it), for the estimates.
struct Measure {
  bool fits = false;
  double need = 0;
};

// The first step, most wanted first, at which a text fits, or -1. `measure`
// measures it at one step; `power` is how its need grows with the size (1
// for the width of a line, 2 for a wrapped text's area).
int firstFitting(const Ladder& ladder, const std::function<Measure(int)>& measure, double power) {
  std::vector<std::optional<Measure>> known(static_cast<size_t>(ladder.count()));
  auto at = [&](int i) -> const Measure& {
    auto& k = known[static_cast<size_t>(i)];
    if (!k) k = measure(i);
    return *k;
  };
  // The own size in each face is measured.
  for (int i = 0; i < std::min(ladder.count(), 2); ++i)
    if (ladder.size(i) == ladder.ownSize() && at(i).fits) return i;
  auto estimate = [&](int i) {
    const Measure& own = at(ladder.ownStepOf(i));
    return own.need * std::pow(static_cast<double>(ladder.size(i)) / ladder.ownSize(), power);
  };
  int guess = ladder.last();
  for (int i = 0; i < ladder.count(); ++i)
    if (!known[static_cast<size_t>(i)] && estimate(i) <= 1) {
      guess = i;
      break;
    }
  // Down from the guess until a step fits, a few steps at most, then the
  // smallest; from a step that fits, up while the steps above fit too.
  constexpr int kTries = 3;
  int found = -1;
  for (int i = guess, tries = 0; i < ladder.count() && tries < kTries; ++i, ++tries)
    if (at(i).fits) {
      found = i;
      break;
    }
  if (found < 0) return at(ladder.last()).fits ? ladder.last() : -1;
  for (int i = found - 1, tries = 0; i >= 0 && tries < kTries && !known[static_cast<size_t>(i)]; --i, ++tries) {
    if (!at(i).fits) break;
    found = i;
  }
  return found;
}

// A line's measure at a step, for firstFitting.
Measure lineMeasure(const Ladder& ladder, const QString& line, int width, int i) {
  const int w = ladder.width(line, i);
  return {w <= width, static_cast<double>(w) / std::max(width, 1)};
}

int firstFittingLine(const Ladder& ladder, const QString& line, int width) {
  return firstFitting(ladder, [&](int i) { return lineMeasure(ladder, line, width, i); }, 1);
}

DrawnText drawnAt(const Ladder& ladder, int i, const QString& text, bool whole, bool wrapped) {
  return DrawnText{ss(text), ladder.size(i), ladder.ownSize(), whole, wrapped, ladder.narrow(i)};
}

// A number rounded to the most significant digits that fit at some step,
// at the first step it fits at: with the exponent it has, a plain number
// with one where that fits better, and Str's exponent written compactly
// ("5.6e11") where only that fits. "#" marks where not even one digit
// fits, and for a number whose power of ten is beyond what kit/decimal.h
// holds: no rounding of it is written (roundedText), so it is never drawn
// as another number.
DrawnText shortenedNumber(const Decimal& n, int width, const Ladder& ladder) {
  const int digits = static_cast<int>(n.digits.size());
  const int smallest = ladder.last();
  std::vector<QString> tried;
  for (int k = std::min(digits, ladder.digitsWithin(width, smallest)); k >= 1; --k) {
    std::vector<QString> fitting;
    for (const bool scientific : {n.scientific, true}) {
      const std::string r = roundedText(n, k, scientific);
      if (r.empty()) continue;
      std::vector<std::string> forms{r};
      if (scientific) {
        std::string compact = r;
        const size_t plus = compact.find("e+");
        if (plus != std::string::npos) compact.erase(plus + 1, 1);
        if (compact != r) forms.push_back(compact);
      }
      for (const std::string& form : forms) {
        const QString candidate = qs(form);
        // The text itself, or the same text a rounding to more digits gave.
        if ((k == digits && scientific == n.scientific && form == r) ||
            std::find(tried.begin(), tried.end(), candidate) != tried.end())
          continue;
        tried.push_back(candidate);
        if (ladder.width(candidate, smallest) <= width) fitting.push_back(candidate);
      }
    }
    if (fitting.empty()) continue;
    // The most digits that fit: the first step any of their forms fits at.
    for (int i = 0; i <= smallest; ++i)
      for (const QString& candidate : fitting)
        if (i == smallest || ladder.width(candidate, i) <= width) return drawnAt(ladder, i, candidate, false, false);
  }
  const int hash = std::max(ladder.width(QStringLiteral("#"), smallest), 1);
  return drawnAt(ladder, smallest, QString(std::max(width / hash, 1), '#'), false, false);
}

// The numbers of a text, but those whose power of ten is beyond what
// kit/decimal.h holds (never rounded): how many significant digits the
// longest shows, and how many characters rounding them to `fewest` digits
// could take away.
struct NumbersIn {
  int most = 0;
  int removable = 0;
};
NumbersIn numbersIn(const std::string& text, int fewest) {
  NumbersIn out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    size_t length = 0;
    if (auto n = readDecimal(std::string_view(text).substr(i), length)) {
      i += length - 1;
      if (n->beyond) continue;
      const int d = static_cast<int>(n->digits.size());
      out.most = std::max(out.most, d);
      out.removable += std::max(d - fewest, 0);
    }
  }
  return out;
}

// The most digits its numbers may keep for a text to fit at the smallest
// step, by halving; 0 when no rounding makes it fit. `fitsAt` measures a
// candidate text there. A count of digits is measured with every number
// rounded to it alike, so that the count a text gets does not hang on the
// few numbers whose rounding would read on into what follows them; those
// are kept longer in the text drawn (roundNumbersIn), which its caller
// measures again.
int mostDigitsFitting(const std::string& text, const NumbersIn& numbers, const std::function<bool(const QString&)>& fitsAt) {
  int low = kFewestDigitsInText, high = numbers.most - 1;
  if (high < low || !fitsAt(qs(roundNumbersIn(text, low, false)))) return 0;
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (fitsAt(qs(roundNumbersIn(text, mid, false)))) low = mid;
    else high = mid - 1;
  }
  return low;
}

// One line that does not fit at any step whole.
DrawnText shortenedLine(const QString& line, int width, const Ladder& ladder) {
  const std::string text = ss(line);
  if (const auto n = wholeDecimal(text)) return shortenedNumber(*n, width, ladder);
  const int smallest = ladder.last();
  const NumbersIn numbers = numbersIn(text, kFewestDigitsInText);
  QString shortest = line;
  if (numbers.removable > 0) {
    // Rounding cannot take away more than the digits it drops.
    const int whole = ladder.width(line, smallest);
    const int saving = numbers.removable * ladder.width(QStringLiteral("0"), smallest);
    if (whole - saving <= width) {
      const int k = mostDigitsFitting(text, numbers, [&](const QString& c) { return ladder.width(c, smallest) <= width; });
      if (k > 0) {
        const QString r = qs(roundNumbersIn(text, k));
        const int i = firstFittingLine(ladder, r, width);
        if (i >= 0) return drawnAt(ladder, i, r, false, false);
      }
    }
    shortest = qs(roundNumbersIn(text, kFewestDigitsInText));
  }
  return drawnAt(ladder, smallest, ladder.metrics(smallest).elidedText(shortest, Qt::ElideRight, width), false, false);
}

// ---------------------------------------------------------------- boxes

// Where the lines of a text wrapped at a width start, line breaks kept.
std::vector<qsizetype> lineStarts(QString text, const QFont& font, const QPaintDevice* device, int width) {
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<qsizetype> starts;
  layout.beginLayout();
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
    l.setLineWidth(std::max(width, 1));
    starts.push_back(l.textStart());
  }
  layout.endLayout();
  if (starts.empty()) starts.push_back(0);
  return starts;
}

int linesHeight(const QFontMetrics& m, qsizetype lines) {
  return static_cast<int>(lines) * m.lineSpacing() - m.leading();
}

// Wrapped at word boundaries: no word wider than the box, the lines within
// its height.
Measure wrappedMeasure(const Ladder& ladder, const QString& all, const TextBox& box, int i) {
  const QFontMetrics& m = ladder.metrics(i);
  const QRect r = m.boundingRect(QRect(0, 0, std::max(box.width, 1), 1 << 20), Qt::TextWordWrap, all);
  const double need = std::max(static_cast<double>(r.width()) / std::max(box.width, 1),
                               static_cast<double>(r.height()) / std::max(box.height, 1));
  return {r.width() <= box.width && r.height() <= box.height, need};
}

// Each line on one line, within the width (and, for a fitting label, the
// lines within the height).
Measure linesMeasure(const Ladder& ladder, const QStringList& lines, const TextBox& box, bool height, int i) {
  int widest = 0;
  for (const QString& l : lines) widest = std::max(widest, ladder.width(l, i));
  double need = static_cast<double>(widest) / std::max(box.width, 1);
  bool fits = widest <= box.width;
  if (height) {
    const int h = linesHeight(ladder.metrics(i), lines.size());
    need = std::max(need, static_cast<double>(h) / std::max(box.height, 1));
    fits = fits && h <= box.height;
  }
  return {fits, need};
}

// A wrapping text that does not fit whole at the smallest step: its
// numbers rounded, then the lines that fit the height, the last ended in
// "…".
DrawnText shortenedWrapped(const QString& all, const TextBox& box, const Ladder& ladder) {
  const int smallest = ladder.last();
  const std::string text = ss(all);
  const NumbersIn numbers = numbersIn(text, kFewestDigitsInText);
  QString shortest = all;
  if (numbers.removable > 0) {
    const int k = mostDigitsFitting(text, numbers,
                                    [&](const QString& c) { return wrappedMeasure(ladder, c, box, smallest).fits; });
    if (k > 0) {
      // Measured again only where a number is kept longer than the others.
      const std::string r = roundNumbersIn(text, k);
      if (r == roundNumbersIn(text, k, false) || wrappedMeasure(ladder, qs(r), box, smallest).fits)
        return drawnAt(ladder, smallest, qs(r), false, true);
    }
    shortest = qs(roundNumbersIn(text, kFewestDigitsInText));
  }
  // The lines that fit the height; the last of them takes the rest of the
  // text, cut to the width with "…".
  const QFontMetrics& m = ladder.metrics(smallest);
  const std::vector<qsizetype> starts = lineStarts(shortest, ladder.font(smallest), ladder.device(), box.width);
  size_t keep = 1;
  while (keep < starts.size() && linesHeight(m, static_cast<qsizetype>(keep) + 1) <= box.height) ++keep;
  const qsizetype cut = starts[keep - 1];
  QString rest = shortest.mid(cut);
  rest.replace('\n', ' ');
  QString last = m.elidedText(rest + kEllipsis, Qt::ElideRight, box.width);
  if (!last.endsWith(kEllipsis)) last += kEllipsis;
  return drawnAt(ladder, smallest, shortest.left(cut) + last, false, true);
}

// ---------------------------------------------------------------- cache

// Every input that changes what is worked out for a text.
struct Key {
  bool inBox = false;  // drawnInBox's rule, else drawnLine's
  std::string text;
  TextBox box;  // for a line, its width alone
  TextStyle style;
  int face = 0;           // what the toolkit resolves the style's font to on the device (faceNumber)
  double pixelRatio = 1;  // the device's pixels to one of the control's
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const noexcept {
    size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.face));
    mix(std::hash<std::string>{}(k.style.font));
    mix(std::hash<double>{}(k.pixelRatio));
    mix(static_cast<size_t>(k.box.width));
    mix(static_cast<size_t>(k.box.height));
    mix(static_cast<size_t>(k.style.pixelSize));
    mix(static_cast<size_t>(k.inBox) | static_cast<size_t>(k.box.wraps) << 1 | static_cast<size_t>(k.box.fits) << 2 |
        static_cast<size_t>(k.style.bold) << 3 | static_cast<size_t>(k.style.italic) << 4);
    return h;
  }
};

// The bytes a string holds outside itself: none where its characters fit
// inside it.
size_t heldBytes(const std::string& s) {
  static const size_t inside = std::string().capacity();
  return s.capacity() > inside ? s.capacity() + 1 : 0;
}

// The memory an entry takes: the map's node (the key and the drawn text,
// and a link to the next node), the bucket's pointer to it, and the
// characters its strings hold outside themselves.
size_t entryBytes(const Key& k, const DrawnText& d) {
  return sizeof(std::pair<const Key, DrawnText>) + 2 * sizeof(void*) + heldBytes(k.text) + heldBytes(k.style.font) +
         heldBytes(d.text);
}

// What was worked out for a text, space, style and device, so that a text
// written again, or drawn by another control of the same size, is not
// measured again. At most kMostEntries entries of kMostBytes in all: when
// the next one would pass either, it is emptied first. An entry larger
// than all of that is not kept.
struct Cache {
  static constexpr size_t kMostEntries = 4096, kMostBytes = 1 << 20;
  std::unordered_map<Key, DrawnText, KeyHash> entries;
  size_t bytes = 0;
  // What is kept under the key, else what fit works out, kept.
  template <class Fit>
  DrawnText get(Key key, const Fit& fit) {
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    DrawnText d = fit();
    DrawnText kept = d;
    const size_t size = entryBytes(key, kept);
    if (size > kMostBytes) return d;
    if (entries.size() >= kMostEntries || bytes + size > kMostBytes) {
      entries.clear();
      bytes = 0;
    }
    bytes += size;
    entries.emplace(std::move(key), std::move(kept));
    return d;
  }
};

Cache& cache() {
  static Cache c;
  return c;
}

// A style's font as the device resolves it (its pixel size, for a style
// of the platform's default size, from the device's dots per inch).
QFont styleFont(const TextStyle& s, const QPaintDevice* device) {
  const QFont font = detail::uiFont(s.font, s.pixelSize, s.bold, s.italic, false);
  return device ? QFont(font, device) : font;
}

// What the toolkit makes of a font, numbered: the font as asked for (for
// the platform's font, the application's), and the family, face and pixel
// size it resolves to. Each is numbered when first met, so that an entry
// holds a number, not the description; a program meets a handful.
int faceNumber(const QFont& font) {
  static QHash<QString, int> faces;
  const QFontInfo info(font);
  const QString face = font.key() + QChar(0x1f) + info.family() + QChar(0x1f) + info.styleName() + QChar(0x1f) +
                       QString::number(info.pixelSize());
  if (const auto it = faces.constFind(face); it != faces.cend()) return *it;
  return *faces.insert(face, static_cast<int>(faces.size()));
}

DrawnText fittedLine(const std::string& text, int width, const Ladder& ladder) {
  const QString line = qs(text);
  const int i = firstFittingLine(ladder, line, width);
  if (i >= 0) return drawnAt(ladder, i, line, true, false);
  return shortenedLine(line, width, ladder);
}

DrawnText fittedInBox(const std::string& text, const TextBox& box, const Ladder& ladder) {
  const int smallest = ladder.last();
  const QString all = detail::displayText(text);
  const QStringList lines = all.split('\n');
  // A multi-line label wraps its lines as a matter of course; a fitting one
  // keeps each line on one line for as long as a step allows.
  const bool wraps = box.wraps && !box.fits;
  const int i = wraps ? firstFitting(ladder, [&](int j) { return wrappedMeasure(ladder, all, box, j); }, 2)
                      : firstFitting(ladder, [&](int j) { return linesMeasure(ladder, lines, box, box.fits, j); }, 1);
  if (i >= 0) return drawnAt(ladder, i, all, true, wraps);
  if (wraps || (box.fits && box.wraps)) {
    if (wrappedMeasure(ladder, all, box, smallest).fits) return drawnAt(ladder, smallest, all, true, true);
    return shortenedWrapped(all, box, ladder);
  }
  // Each line is drawn whole or shortened on its own, all at the step of
  // the line that needs the smallest (a fitting label's lines within its
  // height only at the smallest).
  QStringList shown;
  int step = box.fits ? smallest : 0;
  for (const QString& line : lines) {
    const int j = firstFittingLine(ladder, line, box.width);
    if (j >= 0) {
      shown << line;
      step = std::max(step, j);
      continue;
    }
    const DrawnText d = shortenedLine(line, box.width, ladder);
    shown << qs(d.text);
    step = std::max(step, ladder.stepOf(d));
  }
  const QString joined = shown.join('\n');
  return drawnAt(ladder, step, joined, joined == all, false);
}

}  // namespace

bool drawsFittedText(Kind kind) {
  return kind == Kind::Label || kind == Kind::TextField || kind == Kind::TextClass || kind == Kind::Listbox;
}

DrawnText drawnLine(const std::string& text, int width, const TextStyle& style) {
  return detail::drawnLineOn(text, width, style, nullptr);
}

DrawnText drawnInBox(const std::string& text, const TextBox& box, const TextStyle& style) {
  return detail::drawnInBoxOn(text, box, style, nullptr);
}

DrawnText drawnAsLaidOut(const std::string& text, const TextStyle& style) {
  return detail::drawnAsLaidOutOn(text, style, nullptr);
}

double detail::pixelRatio(const QPaintDevice* device) {
  if (device) return device->devicePixelRatio();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

DrawnText detail::drawnLineOn(const std::string& text, int width, const TextStyle& style, const QPaintDevice* device) {
  const QFont font = styleFont(style, device);
  Key key{false, text, TextBox{width, 0, false, false}, style, faceNumber(font), pixelRatio(device)};
  return cache().get(std::move(key), [&] { return fittedLine(text, width, Ladder(font, style, device)); });
}

DrawnText detail::drawnInBoxOn(const std::string& text, const TextBox& box, const TextStyle& style,
                               const QPaintDevice* device) {
  const QFont font = styleFont(style, device);
  Key key{true, text, box, style, faceNumber(font), pixelRatio(device)};
  return cache().get(std::move(key), [&] { return fittedInBox(text, box, Ladder(font, style, device)); });
}

DrawnText detail::drawnAsLaidOutOn(const std::string& text, const TextStyle& style, const QPaintDevice* device) {
  const Ladder ladder(styleFont(style, device), style, device);
  return drawnAt(ladder, 0, detail::displayText(text), true, false);
}

// For tests: the cache as it stands.
testing::FittingKept testing::fittingKept() { return {cache().entries.size(), cache().bytes}; }

void testing::forgetFittings() {
  cache().entries.clear();
  cache().bytes = 0;
}

}  // namespace kit
