// What a control draws of a text too wide for it: the whole text where it
// fits, else narrower or smaller, else a number rounded to the digits that
// fit (sign and exponent kept, down to one digit, "#" below that), and
// other texts ended in "…". The text itself stays whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "kit/fitting.h"
#include "kit/numbers.h"
#include "kit/numbertexts.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::Kind;
namespace kt = kit::testing;

// ---------------------------------------------------------------- number texts

// The check the window tests rely on takes no cut number for a rounding:
// neither one cut at either end nor one cut after zeros a rounding drops.
TEST(NumberTexts, ACutNumberIsNeverTakenForARounding) {
  const struct {
    const char* text;
    const char* drawn;
  } cut[] = {
      {"7.000000000000001e-9", "7.0000000000000"},  {"-2.6119421607356155e+15", "1607356155e+15"},
      {"-2.6119421607356155e+15", "-2.61194216073"}, {"4.201562", "4.201"},
      {"-2.201562", "-2.2015"},                      {"1.4142135623730951", "42135623730951"},
      {"0.1 + 0.30000000000000004", "0.1 + 0.3000000000000"},
  };
  for (const auto& c : cut) EXPECT_NE(kt::untrueDrawing(c.text, c.drawn), "") << c.text << " as " << c.drawn;
  for (const char* fair : {"4.202", "4.20156", "###"}) EXPECT_EQ(kt::untrueDrawing("4.201562", fair), "") << fair;
  EXPECT_EQ(kt::untrueDrawing("Select a number of unknowns", "Select a num\u2026"), "");
}

// The check holds a drawn number against the standard library's rounding
// of the value to the digits drawn; where the value lies halfway, either
// neighbour is a rounding.
TEST(NumberTexts, ARoundingIsCheckedAgainstTheValueRounded) {
  const struct {
    const char* text;
    const char* drawn;
    bool rounding;
  } cases[] = {
      {"0.125", "0.13", true},  // halfway: away from zero
      {"0.125", "0.12", true},  // or to even
      {"2.675", "2.68", true},  // halfway as written, just under as a double
      {"2.675", "2.6", false},
      {"-9.99", "-10", true},
      {"564859040000", "6e11", true},
      {"564859040000", "5e11", false},
      {"1.5e+20", "2e20", true},
      {"1.5e+20", "2e+19", false},
      {"4.201562", "4.20", false},  // a rounding drops the zeros ending its fraction
      {"1000000", "1e+6", true},
      {"12345678901e999999999", "1.23e1000000000", false},  // beyond the doubles: nothing to check against
      {"a = 0.125, b = 3.14159", "a = 0.125, b = 3.14", true},
      {"a = 0.125, b = 3.14159", "a = 0.125, b = 3.1", false},  // fewer than kFewestDigitsInText
      {"a = 0.125, b = 3.14159", "a = 0.125, b = 3.15", false},
      {"a = 0.125, b = 3.14159", "a = 0.12, b = 3.14", false},  // a short number stays as it is
      {"The count is 123456789. Next", "The count is 1.23e+8. Next", true},
      {"The count is 123456789. Next", "The count is 1.23e+8 Next", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kt::untrueDrawing(c.text, c.drawn).empty(), c.rounding) << c.text << " as " << c.drawn;
}

// ---------------------------------------------------------------- drawn lines

const kit::TextStyle kSans{"DejaVu Sans", 12, false, false};

// A drawn number is the text rounded, with its sign and exponent.
void expectRounding(const std::string& text, const std::string& drawn) {
  EXPECT_TRUE(numbertexts::isNumberText(drawn)) << drawn;
  EXPECT_EQ(kt::untrueDrawing(text, drawn), "");
}

// Of the texts that fit: the whole text first, then the most significant
// digits, then the largest size; at each size the family's narrower face
// comes before the next smaller size. 18 pixels is the inside of the
// narrowest fields (22 wide).
TEST(DrawnLine, WholeFirstThenTheMostDigitsThenTheLargestSize) {
  struct Case {
    const char* text;
    int width;
    const char* drawn;  // nullptr: the text itself
    int size;
    bool narrow;
  } cases[] = {
      {"12", 50, nullptr, 12, false},
      {"4.201562", 60, nullptr, 12, false},
      {"4.201562", 40, nullptr, 9, true},
      {"-0.030000005", 70, nullptr, 11, true},
      // Short entries in the narrowest fields read whole.
      {"169", 18, nullptr, 10, true},
      {"144", 18, nullptr, 10, true},
      {"12.5", 18, nullptr, 9, true},
      {"-1.5", 18, nullptr, 10, true},
      // A rounding that fits at the own size is drawn at that size.
      {"7.000000000000001e-9", 60, "7e-9", 12, false},
      {"8.5055499999999", 60, "8.50555", 12, false},
      {"-9.99", 18, "-10", 12, true},
      {"1e+20", 40, nullptr, 12, false},
      {"-1e+20", 40, nullptr, 12, true},
      // Else the most digits, at the largest size they fit at.
      {"4.201562", 27, "4.202", 10, true},
      {"-2.201562", 27, "-2.202", 9, true},
      {"10.889999", 29, "10.89", 11, true},
      {"4.3301267e-5", 36, "4.33e-5", 10, true},
      {"1.4142135623730951", 60, "1.4142135624", 9, true},
      {"123.45", 18, "123", 10, true},
      // Down to one digit, with a compact exponent where only that fits.
      {"-2.6119421607356155e+15", 60, "-2.611942e15", 9, true},
      {"123456789012345", 45, "1.2346e14", 9, true},
      {"564859040000", 24, "6e11", 10, true},
      {"1234", 18, "1e3", 10, true},
      {"12345", 18, "1e4", 10, true},
      {"-1234", 18, "-1e3", 9, true},
      {"0.001", 18, "1e-3", 9, true},
      {"-123456789", 18, "-1e8", 9, true},
      // "#" only where not even one digit fits.
      {"-123456789", 10, "#", 9, true},
      // Large powers of ten that kit/decimal.h holds round as any other;
      // texts that are not numbers are drawn whole where they fit.
      {"1e38", 24, nullptr, 10, true},
      {"1.5e-300", 30, "2e-300", 9, true},
      {"12345678901e99", 60, "1.234568e109", 9, true},
      {"-1.7976931348623157e+308", 60, "-1.79769e308", 9, true},
      {"INF", 18, nullptr, 12, true},
      {"NAN", 18, nullptr, 9, true},
      {"-1.#IND", 40, nullptr, 11, true},
      // A power of ten beyond what it holds: never rounded to another
      // number, drawn whole where it fits, else as "#" marks.
      {"12345678901e999999999", 160, nullptr, 12, false},
      {"12345678901e999999999", 76, "##########", 9, true},
      {"5453580388E+5800827504419", 76, "##########", 9, true},
      {"1234567890123456e-999999999999", 76, "##########", 9, true},
      {"1e999999999999999999999999999999999999999999999999999999999999", 76, "##########", 9, true},
      // A number rounded inside a text never reads on into what follows it
      // ("2.e3" would read as 2000): it keeps the fewest more digits that
      // keep it apart, else it stays whole and the text ends in "…".
      {"2.000000000000001.e3", 60, "2.00000000\u2026", 9, true},
      {"369.000000000000006119474586.e3", 60, "369.000000\u2026", 9, true},
      {"-7.0000000000000001.5", 60, "-7.00000000\u2026", 9, true},
      {"2.00010000001.5 + 1.23456789", 70, "2.0001.5 + 1.23", 9, true},
      // Roundings that keep apart from what follows are drawn as before:
      // before a space, an operator, a comma, a letter, or a point where
      // the rounding keeps its own point or exponent.
      {"7.1000000000000001.5", 40, "7.1.5", 12, false},
      {"4.0000001e3.5", 40, "4e+3.5", 12, true},
      {"1.000000001 cm", 40, "1 cm", 12, false},
      {"x = 1.23456789 + 2.3456789", 80, "x = 1.235 + 2.346", 9, true},
      {"1.23456789, 2.3456789, 3.456789", 80, "1.235, 2.346, 3.457", 9, true},
      {"0.333333333333", 40, "0.333333", 9, true},
      // Digits after a point that follows a number start none of their own:
      // never rounded as if they did.
      {"1.2.345678901234", 60, "1.2.3456789\u2026", 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    const kit::DrawnText d = kit::drawnLine(c.text, c.width, kSans);
    EXPECT_EQ(d.text, c.drawn ? c.drawn : c.text);
    EXPECT_EQ(d.whole, c.drawn == nullptr);
    EXPECT_EQ(d.ownSize, 12);
    EXPECT_EQ(d.pixelSize, c.size);
    EXPECT_EQ(d.narrow, c.narrow);
    if (c.drawn && c.drawn[0] != '#') {
      if (numbertexts::isNumberText(c.text)) expectRounding(c.text, d.text);
      else EXPECT_EQ(kt::untrueDrawing(c.text, d.text), "");
    }
  }
}

// Texts of number characters put together at random (from a fixed seed)
// in narrow fields and wrapping labels: every number read in what is drawn
// is one the text holds, rounded, and ends where it ends in the text. The
// fragments often end a number with a second point or with a point before an
// exponent, after digits a rounding drops ("2.0000000001" as "2").
TEST(DrawnLine, NoRoundedNumberReadsOnIntoTheTextAround) {
  static const char* const fragments[] = {
      "2.", "369.", "7", "0000000001", "99999999", "123456", ".5", ".e3", ".e-2",
      "e3", ".",    "e", "E",          "-",        "+",      " ",  ",",   "x",
  };
  // Powers of ten of three digits or more may lie beyond the doubles the
  // roundings are checked against.
  static const std::regex beyondDoubles("[eE][-+]?[0-9]{3}");
  std::mt19937 random(20);
  std::uniform_int_distribution<size_t> fragment(0, std::size(fragments) - 1);
  std::uniform_int_distribution<int> count(1, 7), width(18, 90);
  int checked = 0;
  while (checked < 2000) {
    std::string text;
    for (int k = count(random); k > 0; --k) text += fragments[fragment(random)];
    if (std::regex_search(text, beyondDoubles)) continue;
    ++checked;
    const int w = width(random);
    SCOPED_TRACE(text + " in " + std::to_string(w));
    EXPECT_EQ(kt::untrueDrawing(text, kit::drawnLine(text, w, kSans).text), "");
    // (A wrapping label breaks a long number it cannot round across its
    // lines and ends it in "…", which is no rounding.)
    if (!numbertexts::isNumberText(text)) {
      EXPECT_EQ(kt::untrueDrawing(text, kit::drawnInBox(text, kit::TextBox{w, 30, true, false}, kSans).text), "");
    }
    // And the text as rounded before "…" cuts it.
    for (int digits : {kit::kFewestDigitsInText, 5, 8})
      EXPECT_EQ(kt::untrueDrawing(text, kit::roundNumbersIn(text, digits)), "") << digits << " digits";
  }
}

// A face of its own narrow, or one the platform has no narrower face of,
// only gets smaller.
TEST(DrawnLine, ANarrowFaceOnlyGetsSmaller) {
  const kit::TextStyle condensed{"DejaVu Sans Condensed", 12, false, false};
  const kit::DrawnText d = kit::drawnLine("4.201562", 40, condensed);
  EXPECT_FALSE(d.narrow);
  EXPECT_LT(d.pixelSize, 12);
  EXPECT_TRUE(d.whole);
}

TEST(DrawnLine, OtherTextsShrinkThenEndInAnEllipsis) {
  const kit::DrawnText sentence = kit::drawnLine("Select a number of unknowns to solve for", 100, kSans);
  EXPECT_FALSE(sentence.whole);
  EXPECT_EQ(sentence.pixelSize, kit::kReadableTextSize);
  EXPECT_EQ(sentence.text.rfind("Select a", 0), 0u);
  EXPECT_EQ(sentence.text.substr(sentence.text.size() - 3), "\u2026");
  // The numbers in a text are rounded before anything is cut off; one
  // whose power of ten is beyond what kit/decimal.h holds is kept as it is.
  const kit::DrawnText sum = kit::drawnLine("0.1 + 0.30000000000000004", 60, kSans);
  EXPECT_EQ(sum.text, "0.1 + 0.3");
  const kit::DrawnText beyond = kit::drawnLine("x = 12345678901e999999999 + 1.23456", 160, kSans);
  EXPECT_EQ(beyond.text, "x = 12345678901e999999999 + 1.235");
  // A control's own size smaller than the readable floor is kept.
  const kit::DrawnText tiny = kit::drawnLine("12345", 4, kit::TextStyle{"DejaVu Sans", 7, false, false});
  EXPECT_EQ(tiny.pixelSize, 7);
  EXPECT_EQ(tiny.text, "#");
}

TEST(DrawnBox, AFittingLabelWrapsOnlyAtTheSmallestSize) {
  const kit::TextBox box{178, 25, true, true};
  const kit::TextStyle condensed{"DejaVu Sans Condensed", 10, false, false};
  const kit::DrawnText shortOne = kit::drawnInBox("V = hwl", box, condensed);
  EXPECT_TRUE(shortOne.whole);
  EXPECT_EQ(shortOne.pixelSize, 10);
  EXPECT_FALSE(shortOne.wrapped);
  const kit::DrawnText longOne = kit::drawnInBox("Volume = (345.67)(123.45)(234.56) = 10009370.00", box, condensed);
  EXPECT_TRUE(longOne.whole);
  EXPECT_TRUE(longOne.wrapped);
  EXPECT_EQ(longOne.pixelSize, kit::kReadableTextSize);
  // Too long even for two lines: the numbers are rounded.
  const kit::DrawnText longer = kit::drawnInBox(
      "S = 2((234.5678*345.6789) + (123.4567*234.5678) + (345.6789*123.4567)) = 305419.501234", box, condensed);
  EXPECT_FALSE(longer.whole);
  EXPECT_NE(longer.text.find("(234.57*345.68)"), std::string::npos) << longer.text;
}

// ---------------------------------------------------------------- controls

class Narrow : public kit::Window {
 public:
  Narrow() : Window("narrow") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Narrow", 300, 200, 0, 0, "fixed"}); }
  void buildControls() override {
    static const kit::ControlRow rows[] = {
        // name     kind             left top  w    h    tab idx parent size text  options
        {"Result",  Kind::TextClass,  10, 10,  60, 22,  0,  0, "",    12, "",   "help=The result"},
        {"Other",   Kind::TextClass,  10, 40, 120, 22,  0,  1, "",    12, "",   ""},
        {"Answer",  Kind::Label,      10, 70,  60, 20,  0,  2, "",    12, "",   ""},
        {"Rows",    Kind::Listbox,   150, 10,  70, 120, 0,  3, "",    12, "",   ""},
        {"Bracket", Kind::Label,      10, 100, 33,  26,  0,  4, "",    15, "(x +       )", "left; clip"},
    };
    create(rows);
  }
};

// Closes the windows a test opened.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
};

class FittingTest : public WindowTest {
 protected:
  void SetUp() override {
    w = &kit::instance<Narrow>();
    ASSERT_TRUE(kt::waitUntilShown(*w, 2000));
  }
  Narrow* w = nullptr;
};

constexpr const char* kLong = "7.000000000000001e-9";

TEST_F(FittingTest, AFieldDrawsAResultRoundedAndKeepsItWhole) {
  kit::TextField& result = w->field("Result");
  result.setText(kLong);
  EXPECT_EQ(result.text(), kLong);
  EXPECT_EQ(result.drawnText(), "7e-9");
  EXPECT_EQ(result.toolTip(), std::string(kLong) + "\n\nThe result");
  result.setText("2");
  EXPECT_EQ(result.drawnText(), "2");
  EXPECT_EQ(result.toolTip(), "The result");
}

TEST_F(FittingTest, AFieldBeingEditedDrawsItsRealText) {
  kit::TextField& result = w->field("Result");
  result.setText(kLong);
  kt::typeText(result, "5");
  EXPECT_EQ(result.text(), "5" + std::string(kLong));
  EXPECT_EQ(result.drawnText(), result.text());
  // Written by code while it has the focus: drawn as a result again, until
  // the person types or clicks in it.
  result.setText(kLong);
  EXPECT_TRUE(result.hasFocus());
  EXPECT_EQ(result.drawnText(), "7e-9");
  // Another field takes the focus; coming back, the person edits again.
  kt::typeText(w->field("Other"), "1");
  EXPECT_EQ(result.drawnText(), "7e-9");
  kt::typeText(result, "");
  EXPECT_EQ(result.drawnText(), kLong);
}

TEST_F(FittingTest, ALabelAndAListCellDrawRoundedNumbers) {
  kit::Label& answer = w->label("Answer");
  answer.setText("-2.6119421607356155e+15");
  EXPECT_EQ(answer.text(), "-2.6119421607356155e+15");
  expectRounding(answer.text(), answer.drawnText());
  EXPECT_FALSE(answer.showsWhole());
  EXPECT_EQ(answer.toolTip(), answer.text());
  kit::Listbox& rows = w->listbox("Rows");
  rows.addRow("8.5055499999999");
  rows.setListIndex(0);
  EXPECT_EQ(rows.text(), "8.5055499999999");
  expectRounding(rows.text(), rows.drawnText());
}

// A text laid out to run on under the controls beside it is drawn as it is.
TEST_F(FittingTest, ALabelThatClipsDrawsItsTextAsLaidOut) {
  kit::Label& bracket = w->label("Bracket");
  EXPECT_TRUE(bracket.clipsText());
  EXPECT_EQ(bracket.drawnText(), "(x +       )");
  EXPECT_EQ(bracket.shownTextSize(), 15);
  EXPECT_TRUE(bracket.showsWhole());
}

// Nothing is drawn into the last columns of a field's or a label's box: the
// text ends inside, it is not cut at the edge.
TEST_F(FittingTest, NothingIsPaintedAtTheEdge) {
  kit::TextField& result = w->field("Result");
  kit::Label& answer = w->label("Answer");
  result.setText("-1234567.8912345678");
  answer.setText("-1234567.8912345678");
  kt::settle();
  const kit::Colour base = kt::pixel(*w, result.left() + result.width() - 4, result.top() + 2);
  const kit::Colour back = kt::pixel(*w, answer.left() + answer.width() - 1, answer.top() + 1);
  for (int y = 3; y < result.height() - 3; ++y)
    for (int x : {result.width() - 5, result.width() - 4}) {
      SCOPED_TRACE("field row " + std::to_string(y) + " column " + std::to_string(x));
      EXPECT_EQ(kt::pixel(*w, result.left() + x, result.top() + y), base);
    }
  for (int y = 0; y < answer.height(); ++y)
    for (int x : {answer.width() - 1, answer.width()}) {
      SCOPED_TRACE("label row " + std::to_string(y) + " column " + std::to_string(x));
      EXPECT_EQ(kt::pixel(*w, answer.left() + x, answer.top() + y), back);
    }
  // And the number drawn is a rounding of the text.
  expectRounding(result.text(), result.drawnText());
  expectRounding(answer.text(), answer.drawnText());
}

// ---------------------------------------------------------------- what is kept

// One fit with every input that changes what is worked out.
struct Fit {
  bool inBox = true;
  std::string text = "4.201562";
  kit::TextBox box{40, 20, false, false};
  kit::TextStyle style{"System", 12, false, false};
  double pixelRatio = 1;
  const char* interfaceFont = nullptr;  // the platform font "System" names; nullptr: as it is
};

void fit(const Fit& f) {
  std::optional<kt::InterfaceFont> font;
  if (f.interfaceFont) font.emplace(f.interfaceFont, 12);
  if (f.inBox) kt::drawnInBoxAtRatio(f.text, f.box, f.style, f.pixelRatio);
  else kt::drawnLineAtRatio(f.text, f.box.width, f.style, f.pixelRatio);
}

// Changing any one input alone works the text out afresh, as an entry of
// its own, instead of taking what was kept for the others.
TEST(FittingCache, EachInputHasAnEntryOfItsOwn) {
  kt::forgetFittings();
  const Fit base;
  fit(base);
  ASSERT_EQ(kt::fittingKept().entries, 1u);
  const struct {
    const char* input;
    void (*change)(Fit&);
  } changes[] = {
      {"text", [](Fit& f) { f.text = "4.201563"; }},
      {"one line, not a box", [](Fit& f) { f.inBox = false; }},
      {"box width", [](Fit& f) { f.box.width = 41; }},
      {"box height", [](Fit& f) { f.box.height = 21; }},
      {"wrapping", [](Fit& f) { f.box.wraps = true; }},
      {"fitting", [](Fit& f) { f.box.fits = true; }},
      {"font", [](Fit& f) { f.style.font = "DejaVu Serif"; }},
      {"pixel size", [](Fit& f) { f.style.pixelSize = 13; }},
      {"bold", [](Fit& f) { f.style.bold = true; }},
      {"italic", [](Fit& f) { f.style.italic = true; }},
      {"the font resolved", [](Fit& f) { f.interfaceFont = "DejaVu Serif"; }},
      {"device pixel ratio", [](Fit& f) { f.pixelRatio = 2; }},
  };
  size_t entries = 1;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.input);
    Fit changed;
    c.change(changed);
    fit(changed);
    EXPECT_EQ(kt::fittingKept().entries, ++entries) << "worked out afresh";
    fit(changed);
    EXPECT_EQ(kt::fittingKept().entries, entries) << "kept";
  }
  fit(base);
  EXPECT_EQ(kt::fittingKept().entries, entries);
}

// What is kept is counted in the bytes its entries take, the characters of
// their strings included; an entry larger than all that may be kept is
// not kept, and costs the others nothing.
TEST(FittingCache, AnEntryLargerThanTheBoundIsNotKept) {
  constexpr size_t kMostBytes = 1 << 20;
  kt::forgetFittings();
  kit::drawnLine("4.201562", 40, kSans);
  const kt::FittingKept one = kt::fittingKept();
  ASSERT_EQ(one.entries, 1u);
  std::string words;
  while (words.size() < 20000) words += "words ";
  kit::drawnLine(words, 40, kSans);
  const kt::FittingKept two = kt::fittingKept();
  ASSERT_EQ(two.entries, 2u);
  EXPECT_GE(two.bytes - one.bytes, words.size());  // the key holds the text
  const std::string huge(kMostBytes, 'w');
  kit::drawnLine(huge, 40, kSans);
  EXPECT_EQ(kt::fittingKept().entries, 2u);
  EXPECT_EQ(kt::fittingKept().bytes, two.bytes);
  EXPECT_LE(kt::fittingKept().bytes, kMostBytes);
}

// At most 4,096 entries are kept: the next one empties what was kept, and
// is kept itself.
TEST(FittingCache, AtMost4096EntriesAreKept) {
  kt::forgetFittings();
  for (int i = 0; i < 4096; ++i) kit::drawnLine(std::to_string(i), 60, kSans);
  EXPECT_EQ(kt::fittingKept().entries, 4096u);
  kit::drawnLine("4096", 60, kSans);
  const size_t entries = kt::fittingKept().entries;
  EXPECT_LE(entries, 4096u);
  kit::drawnLine("4096", 60, kSans);
  EXPECT_EQ(kt::fittingKept().entries, entries);
}

// ---------------------------------------------------------------- ink on the screen

class Inky : public kit::Window {
 public:
  Inky() : Window("inky") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Inky", 420, 260, 0, 0, "fixed"}); }
  void buildControls() override {
    // clang-format off
    static const kit::ControlRow rows[] = {
        // name     kind             left top  w    h   tab idx parent size text options
        {"Field1",  Kind::TextClass,  10, 10,  40, 22,  0,  0, "",    12, "",  ""},
        {"Field2",  Kind::TextClass,  10, 40,  61, 22,  0,  1, "",    12, "",  ""},
        {"Field3",  Kind::TextClass,  10, 70,  83, 22,  0,  2, "",    12, "",  ""},
        {"Field4",  Kind::TextClass,  10, 100, 107, 22, 0,  3, "",    12, "",  ""},
        {"Label1",  Kind::Label,     150, 10,  37, 20,  0,  4, "",    12, "",  ""},
        {"Label2",  Kind::Label,     150, 40,  59, 20,  0,  5, "",    12, "",  ""},
        {"Label3",  Kind::Label,     150, 70,  81, 20,  0,  6, "",    12, "",  ""},
        {"Label4",  Kind::Label,     150, 100, 113, 20, 0,  7, "",    12, "",  ""},
        {"Frame",   Kind::GroupBox,   10, 140, 100, 60, 0,  8, "",    12, "",  ""},
        {"Framed",  Kind::Label,      20, 165, 200, 20, 0,  9, "",    12, "",  ""},
        {"Whole",   Kind::Label,      10, 220, 400, 30, 0, 10, "",    12, "",  ""},
    };
    // clang-format on
    create(rows);
  }
};

// The box a control fits its text in, in its own pixels: a field's text
// area; a label's box, which for the label laid out past the frame around
// it ends one pixel inside the frame's border.
kt::Area boxOf(Inky& w, kit::Control& c) {
  if (c.kind() != Kind::Label) return kt::fieldTextArea(static_cast<kit::TextField&>(c));
  if (c.name() != "Framed") return {0, 0, c.width(), c.height()};
  const kit::Control& frame = w.control("Frame");
  return {0, 0, frame.left() + frame.width() - 1 - 1 - c.left(), c.height()};
}

void setText(kit::Control& c, const std::string& text) {
  if (c.kind() == Kind::Label) static_cast<kit::Label&>(c).setText(text);
  else static_cast<kit::TextField&>(c).setText(text);
}

int luminance(int red, int green, int blue) { return (red * 30 + green * 59 + blue * 11) / 100; }

int luminance(std::uint32_t argb) {
  return luminance(static_cast<int>(argb >> 16 & 0xff), static_cast<int>(argb >> 8 & 0xff),
                   static_cast<int>(argb & 0xff));
}

// Where a control's text leaves ink, in the pixels of its picture: the
// pixels at least halfway from the control drawn without a text to the
// text's colour.
struct InkArea {
  int left = -1, right = -1, top = -1, bottom = -1;  // -1: none
};
InkArea inkOf(kit::Control& c, const std::string& text) {
  setText(c, "");
  const kit::PictureRef blank = kt::grab(c);
  setText(c, text);
  const kit::PictureRef drawn = kt::grab(c);
  const kit::Colour colour = c.textColor();
  const int ink = luminance(colour.r, colour.g, colour.b);
  InkArea area;
  for (int y = 0; y < drawn->height(); ++y)
    for (int x = 0; x < drawn->width(); ++x) {
      const int back = luminance(blank->pixel(x, y));
      if (2 * std::abs(luminance(drawn->pixel(x, y)) - back) < std::abs(ink - back)) continue;
      if (area.left < 0 || x < area.left) area.left = x;
      if (area.top < 0) area.top = y;
      area.right = std::max(area.right, x);
      area.bottom = y;
    }
  return area;
}

class FittedInk : public WindowTest {};

// Long numbers in narrow fields and labels, at the screen's scale factor
// (ctest runs this again at the scale factors 1.25, 1.5 and 2 of HiDPI
// screens): the ink of every fitted number lies inside its box, and none of
// it is cut off at the box's edge: the number shows as much ink as the same
// characters in the same face and size drawn whole in a wide label.
TEST_F(FittedInk, NoFittedNumberCrossesItsBox) {
  Inky& w = kit::instance<Inky>();
  ASSERT_TRUE(kt::waitUntilShown(w, 2000));
  for (const auto& c : w.controls()) c->apply(kit::LayoutEntry{"TextFont", std::string("DejaVu Sans")});
  kit::Label& whole = w.label("Whole");
  const char* const scale = std::getenv("QT_SCALE_FACTOR");
  for (const char* name : {"Field1", "Field2", "Field3", "Field4", "Label1", "Label2", "Label3", "Label4", "Framed"}) {
    kit::Control& c = w.control(name);
    const double ratio = kt::pixelRatio(c);
    if (scale) {
      EXPECT_DOUBLE_EQ(ratio, std::atof(scale)) << "the scale factor is in effect";
    }
    const kt::Area box = boxOf(w, c);
    const double left = box.left * ratio, right = (box.left + box.width) * ratio;
    const double top = box.top * ratio, bottom = (box.top + box.height) * ratio;
    for (const char* number : {"3.14159265358979", "-2.61803398874989e+15", "123456789.123", "-0.000123456789012",
                               "98765432.1234", "-1234567.8912345678", "7.000000000000001e-9"}) {
      const InkArea ink = inkOf(c, number);
      const kit::DrawnText d = c.drawing();
      SCOPED_TRACE(std::string(name) + " showing " + number + " as " + d.text + " at " + std::to_string(d.pixelSize) +
                   (d.narrow ? " pixels, narrow" : " pixels") + ", at a pixel ratio of " + std::to_string(ratio));
      EXPECT_EQ(kt::untrueDrawing(number, d.text), "");
      ASSERT_GE(ink.left, 0) << "nothing drawn";
      EXPECT_GE(ink.left, std::floor(left));
      EXPECT_LE(ink.right, std::ceil(right) - 1);
      EXPECT_GE(ink.top, std::floor(top));
      EXPECT_LE(ink.bottom, std::ceil(bottom) - 1);
      // The same characters drawn whole are as wide: exactly on a screen of
      // whole pixels per pixel, else within one of its pixels (the text
      // may start at another fraction of one).
      whole.apply(kit::LayoutEntry{"TextFont", std::string(d.narrow ? "DejaVu Sans Condensed" : "DejaVu Sans")});
      whole.setTextSize(d.pixelSize);
      const InkArea all = inkOf(whole, d.text);
      ASSERT_TRUE(whole.showsWhole() && whole.shownTextSize() == d.pixelSize && !whole.drawing().narrow);
      const int slack = ratio == std::floor(ratio) ? 0 : 1;
      EXPECT_GE(ink.right - ink.left, all.right - all.left - slack) << "cut off at the box's edge";
      EXPECT_LE(ink.left + (all.right - all.left) - slack, std::ceil(right) - 1) << "crossing the box's edge";
    }
  }
}

}  // namespace
