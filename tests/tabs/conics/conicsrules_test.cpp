// The conic texts and the rotation of axes, from entry texts to result texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kit/numbers.h"
#include "tabs/conics/conicsrules.h"
#include "tabs/conics/rotationcases.h"

namespace {

using conics::Form;

// The second line of a pair: a carriage return, then n spaces.
std::string nl(int n) { return "\r" + std::string(static_cast<std::size_t>(n), ' '); }

// ---------------------------------------------------------------- codes

TEST(ConicsRules, TypeCodesCompareWholeTexts) {
  // Each row pairs an entry text with the form it should select and what it should do to the
  // alert: only the exact texts 1, 2, 4 and 5 name a form, the empty text, 0 and 3 show the alert,
  // and near misses such as " 1", "01" or "1.0" keep it as it is.
  struct Case {
    const char* code;
    // Empty when the text names no form, as for every row whose alert is Show or Keep.
    std::optional<Form> form;
    conics::Alert alert;
  };
  using A = conics::Alert;
  // The rows show whole-text comparison: a leading space, a sign, a leading zero or a decimal
  // point each turn a valid code into one that names nothing.
  const Case cases[] = {
      {"", std::nullopt, A::Show},           {"0", std::nullopt, A::Show},
      {"1", Form::OriginX, A::Hide},         {"2", Form::OriginY, A::Hide},
      {"3", std::nullopt, A::Show},          {"4", Form::CentredX, A::Hide},
      {"5", Form::CentredY, A::Hide},        {"6", std::nullopt, A::Keep},
      {"-1", std::nullopt, A::Keep},         {" 1", std::nullopt, A::Keep},
      {"1.0", std::nullopt, A::Keep},        {"01", std::nullopt, A::Keep},
  };
  // Each code is checked against both functions; the quotes around the streamed code make a
  // leading space visible in a failure message.
  for (const Case& c : cases) {
    EXPECT_EQ(conics::formOf(c.code), c.form) << '"' << c.code << '"';
    EXPECT_EQ(conics::alertFor(c.code), c.alert) << '"' << c.code << '"';
  }
}

// The two bracket openings swap places between the forms along x and those along y, so each
// centred form shares its openings with the origin form on the same axis.
TEST(ConicsRules, BracketsTurnForTheFormsAlongY) {
  for (Form f : {Form::OriginX, Form::CentredX}) {
    EXPECT_STREQ(conics::bracketsOf(f).first, "(x +");
    EXPECT_STREQ(conics::bracketsOf(f).second, "(y +");
  }
  for (Form f : {Form::OriginY, Form::CentredY}) {
    EXPECT_STREQ(conics::bracketsOf(f).first, "(y +");
    EXPECT_STREQ(conics::bracketsOf(f).second, "(x +");
  }
}

// The expected values fit the ceiling minus the value: 2.5 gives 3 − 2.5 = 0.5, a whole number
// gives 0, and 1 + ε gives 2 − (1 + ε) = 1 − ε.
TEST(ConicsRules, WholeNumberTest) {
  EXPECT_EQ(conics::wholeTest(5.0f), 0.0f);
  EXPECT_EQ(conics::wholeTest(0.0f), 0.0f);
  EXPECT_EQ(conics::wholeTest(2.5f), 0.5f);
  // Just below a whole number: not whole.
  EXPECT_GT(conics::wholeTest(std::nextafter(1.0f, 0.0f)), 0.0f);
  // Just above one: almost a whole unit up to the next.
  EXPECT_EQ(conics::wholeTest(std::nextafter(1.0f, 2.0f)), 1.0f - std::numeric_limits<float>::epsilon());
  // NaN passes through as NaN rather than reading as whole or not whole.
  EXPECT_TRUE(std::isnan(conics::wholeTest(std::numeric_limits<float>::quiet_NaN())));
  // Infinity gives NaN as well, as infinity minus infinity would, so an overflowing value never
  // counts as whole.
  EXPECT_TRUE(std::isnan(conics::wholeTest(std::numeric_limits<float>::infinity())));
}

// ---------------------------------------------------------------- ellipse

struct EllipseCase {
  // One of the four entry forms, which decides the axis and whether h and k are used.
  Form form;
  // Entries hold h, k, a² and b² as texts, in that order, which the where message below relies on.
  conics::Entries in;
  const char* center;
  // These two are strings because their expected values are built by joining two lines with nl().
  std::string foci, vertices;
  // Holds only the caption "Major Axis:" when a² reads as a negative number.
  const char* major;
  const char* minor;
};

// The foci come from c² = a² − b²: 25 and 16 give c² = 9, so foci at ±3.0, vertices at ±5.0 and
// axes 10.0 and 8.0. A whole root prints as a number, any other as √ of its square. When a² is
// below b² the foci fall back to the bare caption, and a stays with the major axis whatever its
// size.
TEST(ConicsRules, EllipseTexts) {
  // The second-line indents differ by form and by whether the first line holds a radical, so each
  // row pins its own count of spaces in nl().
  const EllipseCase cases[] = {
      // At the origin; h and k play no part.
      {Form::OriginX, {"-1", "2", "25", "16"}, "Center: (0, 0)",
       "Foci: (3.0, 0)" + nl(7) + "(-3.0, 0)", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)",
       "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::OriginX, {"7", "-9", "25", "16"}, "Center: (0, 0)",
       "Foci: (3.0, 0)" + nl(7) + "(-3.0, 0)", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)",
       "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::OriginY, {"-1", "2", "25", "16"}, "Center: (0, 0)",
       "Foci: (0, 3.0)" + nl(8) + "(0, -3.0)", "Vertices: (0, 5.0)" + nl(14) + "(0, -5.0)",
       "Major Axis: 10.0", "Minor Axis: 8.0"},
      // A semi-axis that is not whole shows as the root of its square.
      {Form::OriginX, {"-1", "2", "20", "16"}, "Center: (0, 0)",
       "Foci: (2.0, 0)" + nl(7) + "(-2.0, 0)", "Vertices: (√20.0, 0)" + nl(14) + "(-√20.0, 0)",
       "Major Axis: 2√20.0", "Minor Axis: 8.0"},
      {Form::OriginX, {"-1", "2", "25", "20"}, "Center: (0, 0)",
       "Foci: (√5.0, 0)" + nl(8) + "(-√5.0, 0)", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)",
       "Major Axis: 10.0", "Minor Axis: 2√20.0"},
      // The single square of √2 lies just below 2, so c lies just below 1.
      {Form::OriginX, {"-1", "2", "2", "1"}, "Center: (0, 0)",
       "Foci: (√1.0, 0)" + nl(8) + "(-√1.0, 0)", "Vertices: (√2.0, 0)" + nl(14) + "(-√2.0, 0)",
       "Major Axis: 2√2.0", "Minor Axis: 2.0"},
      {Form::OriginX, {"-1", "2", "6.25", "4"}, "Center: (0, 0)",
       "Foci: (√2.25, 0)" + nl(8) + "(-√2.25, 0)", "Vertices: (√6.25, 0)" + nl(14) + "(-√6.25, 0)",
       "Major Axis: 2√6.25", "Minor Axis: 4.0"},
      {Form::OriginY, {"-1", "2", "6.25", "4"}, "Center: (0, 0)",
       "Foci: (0, √2.25)" + nl(8) + "(0, -√2.25)", "Vertices: (0, √6.25)" + nl(14) + "(0, -√6.25)",
       "Major Axis: 2√6.25", "Minor Axis: 4.0"},
      // Zero is whole; a literal minus stays before it.
      {Form::OriginX, {"-1", "2", "16", "16"}, "Center: (0, 0)",
       "Foci: (0.0, 0)" + nl(7) + "(-0.0, 0)", "Vertices: (4.0, 0)" + nl(14) + "(-4.0, 0)",
       "Major Axis: 8.0", "Minor Axis: 8.0"},
      {Form::OriginX, {"", "", "", ""}, "Center: (0, 0)",
       "Foci: (0.0, 0)" + nl(7) + "(-0.0, 0)", "Vertices: (0.0, 0)" + nl(14) + "(-0.0, 0)",
       "Major Axis: 0.0", "Minor Axis: 0.0"},
      {Form::OriginX, {"x", "y", "abc", "-"}, "Center: (0, 0)",
       "Foci: (0.0, 0)" + nl(7) + "(-0.0, 0)", "Vertices: (0.0, 0)" + nl(14) + "(-0.0, 0)",
       "Major Axis: 0.0", "Minor Axis: 0.0"},
      // A distance that is not a number gives its label's bare caption.
      {Form::OriginY, {"-1", "2", "16", "25"}, "Center: (0, 0)",
       "Foci:", "Vertices: (0, 4.0)" + nl(14) + "(0, -4.0)", "Major Axis: 8.0", "Minor Axis: 10.0"},
      {Form::OriginX, {"-1", "2", "-4", "16"}, "Center: (0, 0)",
       "Foci:", "Vertices:", "Major Axis:", "Minor Axis: 8.0"},
      {Form::OriginX, {"-1", "2", "25", "-4"}, "Center: (0, 0)",
       "Foci:", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)", "Major Axis: 10.0", "Minor Axis:"},
      // Centred at (h,k): the centre is (−h, −k), offsets left unevaluated.
      {Form::CentredX, {"-1", "2", "25", "16"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + 3.0, -2.0)" + nl(8) + "(1.0 - 3.0, -2.0)",
       "Vertices: (1.0 + 5.0, -2.0)" + nl(14) + "(1.0 - 5.0, -2.0)", "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::CentredY, {"-1", "2", "25", "16"}, "Center: (-2.0, 1.0)",
       "Foci: (-2.0,  1.0 + 3.0) " + nl(8) + "(-2.0, 1.0 - 3.0)",
       "Vertices: (-2.0,  1.0 + 5.0) " + nl(14) + "(-2.0, 1.0 - 5.0)", "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "26", "16"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + √10.0, -2.0)" + nl(8) + "(1.0 - √10.0, -2.0)",
       "Vertices: (1.0 + √26.0, -2.0)" + nl(14) + "(1.0 - √26.0, -2.0)", "Major Axis: 2√26.0", "Minor Axis: 8.0"},
      // The radical vertices alone end their first line without a space.
      {Form::CentredY, {"-1", "2", "26", "16"}, "Center: (-2.0, 1.0)",
       "Foci: (-2.0,  1.0 + √10.0) " + nl(8) + "(-2.0, 1.0 - √10.0)",
       "Vertices: (-2.0,  1.0 + √26.0)" + nl(14) + "(-2.0, 1.0 - √26.0)", "Major Axis: 2√26.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "16", "16"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + 0.0, -2.0)" + nl(8) + "(1.0 - 0.0, -2.0)",
       "Vertices: (1.0 + 4.0, -2.0)" + nl(14) + "(1.0 - 4.0, -2.0)", "Major Axis: 8.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "9", "16"}, "Center: (1.0, -2.0)",
       "Foci:", "Vertices: (1.0 + 3.0, -2.0)" + nl(14) + "(1.0 - 3.0, -2.0)", "Major Axis: 6.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "20", "16"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + 2.0, -2.0)" + nl(8) + "(1.0 - 2.0, -2.0)",
       "Vertices: (1.0 + √20.0, -2.0)" + nl(14) + "(1.0 - √20.0, -2.0)", "Major Axis: 2√20.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "2", "1"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + √1.0, -2.0)" + nl(8) + "(1.0 - √1.0, -2.0)",
       "Vertices: (1.0 + √2.0, -2.0)" + nl(14) + "(1.0 - √2.0, -2.0)", "Major Axis: 2√2.0", "Minor Axis: 2.0"},
      // The square behind "2√" keeps its second decimal.
      {Form::CentredX, {"-1", "2", "6.25", "4"}, "Center: (1.0, -2.0)",
       "Foci: (1.0 + √2.25, -2.0)" + nl(8) + "(1.0 - √2.25, -2.0)",
       "Vertices: (1.0 + √6.25, -2.0)" + nl(14) + "(1.0 - √6.25, -2.0)", "Major Axis: 2√6.25", "Minor Axis: 4.0"},
      {Form::CentredY, {"-1", "2", "25", "6.25"}, "Center: (-2.0, 1.0)",
       "Foci: (-2.0,  1.0 + √18.75) " + nl(8) + "(-2.0, 1.0 - √18.75)",
       "Vertices: (-2.0,  1.0 + 5.0) " + nl(14) + "(-2.0, 1.0 - 5.0)", "Major Axis: 10.0", "Minor Axis: 2√6.25"},
      // A zero centre has no sign; other values keep two decimals at most.
      {Form::CentredX, {"0", "-0", "25", "16"}, "Center: (0.0, 0.0)",
       "Foci: (0.0 + 3.0, 0.0)" + nl(8) + "(0.0 - 3.0, 0.0)",
       "Vertices: (0.0 + 5.0, 0.0)" + nl(14) + "(0.0 - 5.0, 0.0)", "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::CentredY, {"1.5", "-2.125", "25", "16"}, "Center: (2.13, -1.5)",
       "Foci: (2.13,  -1.5 + 3.0) " + nl(8) + "(2.13, -1.5 - 3.0)",
       "Vertices: (2.13,  -1.5 + 5.0) " + nl(14) + "(2.13, -1.5 - 5.0)", "Major Axis: 10.0", "Minor Axis: 8.0"},
      {Form::CentredX, {"-1", "2", "-4", "-4"}, "Center: (1.0, -2.0)", "Foci:", "Vertices:", "Major Axis:",
       "Minor Axis:"},
  };
  // Every row is checked field by field so a failure names the exact text that differs.
  for (const EllipseCase& c : cases) {
    const conics::EllipseTexts t = conics::ellipse(c.form, c.in);
    // The where message names the form by number and all four entries, enough to find the failing
    // row.
    const std::string where = "form " + std::to_string(static_cast<int>(c.form)) + " h=" + std::string(c.in.h) +
                              " k=" + std::string(c.in.k) + " a2=" + std::string(c.in.aSquared) +
                              " b2=" + std::string(c.in.bSquared);
    EXPECT_EQ(t.center, c.center) << where;
    EXPECT_EQ(t.foci, c.foci) << where;
    EXPECT_EQ(t.vertices, c.vertices) << where;
    EXPECT_EQ(t.majorAxis, c.major) << where;
    EXPECT_EQ(t.minorAxis, c.minor) << where;
  }
}

// Only the form changes these sentences; the entries are fixed, and the ellipse writes "(h,k)"
// with no space where the hyperbola writes "(h, k)".
TEST(ConicsRules, EllipseSentences) {
  const conics::Entries in{"-1", "2", "25", "16"};
  EXPECT_EQ(conics::ellipse(Form::OriginX, in).identification,
            "The Ellipse is centered at the origin and the major axis is the x-axis");
  EXPECT_EQ(conics::ellipse(Form::OriginY, in).identification,
            "The Ellipse is centered at the origin and the major axis is the y-axis");
  EXPECT_EQ(conics::ellipse(Form::CentredX, in).identification,
            "The Ellipse is centered at (h,k) and the major axis is the x-axis");
  EXPECT_EQ(conics::ellipse(Form::CentredY, in).identification,
            "The Ellipse is centered at (h,k) and the major axis is the y-axis");
}

// ---------------------------------------------------------------- hyperbola

struct HyperbolaCase {
  // The hyperbola rows check four texts; there are no axis lengths to compare.
  Form form;
  conics::Entries in;
  const char* center;
  // Kept as strings because the expected values join two lines with nl().
  std::string vertices, foci, asymptotes;
};

// Here c² = a² + b²: 25 and 16 give √41.0, 9 and 16 give 5.0, and 20 and 16 give 36, so 6.0. The
// slope is b over a along x and a over b along y, each rounded to two decimals, so √20 shows as
// 4.47. An empty a² reads as 0 and gives a slope over 0.0, while a negative one leaves captions
// and prints NAN in the slope.
TEST(ConicsRules, HyperbolaTexts) {
  // The centred-along-x rows open their asymptote with two spaces and indent their second vertex
  // line by 15, one more than the y form; k is written after a literal minus, so −2 shows as
  // "--2.0".
  const HyperbolaCase cases[] = {
      {Form::OriginX, {"-1", "2", "25", "16"}, "Center: (0, 0)",
       "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)", "Foci: (√41.0, 0)" + nl(8) + "(-√41.0, 0)",
       "Asymptote: y = (4.0/5.0)x" + nl(19) + "y = -(4.0/5.0)x"},
      {Form::OriginY, {"-1", "2", "25", "16"}, "Center: (0, 0)",
       "Vertices: (0, 5.0)" + nl(14) + "(0, -5.0)", "Foci: (0, √41.0)" + nl(8) + "(0, -√41.0)",
       "Asymptote: y = (5.0/4.0)x" + nl(19) + "y = -(5.0/4.0)x"},
      {Form::OriginX, {"-1", "2", "9", "16"}, "Center: (0, 0)",
       "Vertices: (3.0, 0)" + nl(14) + "(-3.0, 0)", "Foci: (5.0, 0)" + nl(8) + "(-5.0, 0)",
       "Asymptote: y = (4.0/3.0)x" + nl(19) + "y = -(4.0/3.0)x"},
      {Form::OriginY, {"-1", "2", "9", "16"}, "Center: (0, 0)",
       "Vertices: (0, 3.0)" + nl(14) + "(0, -3.0)", "Foci: (0, 5.0)" + nl(8) + "(0, -5.0)",
       "Asymptote: y = (3.0/4.0)x" + nl(19) + "y = -(3.0/4.0)x"},
      {Form::OriginX, {"-1", "2", "20", "16"}, "Center: (0, 0)",
       "Vertices: (√20.0, 0)" + nl(14) + "(-√20.0, 0)", "Foci: (6.0, 0)" + nl(8) + "(-6.0, 0)",
       "Asymptote: y = (4.0/4.47)x" + nl(19) + "y = -(4.0/4.47)x"},
      {Form::OriginX, {"-1", "2", "6.25", "16"}, "Center: (0, 0)",
       "Vertices: (√6.25, 0)" + nl(14) + "(-√6.25, 0)", "Foci: (√22.25, 0)" + nl(8) + "(-√22.25, 0)",
       "Asymptote: y = (4.0/2.5)x" + nl(19) + "y = -(4.0/2.5)x"},
      {Form::OriginX, {"-1", "2", "2", "2"}, "Center: (0, 0)",
       "Vertices: (√2.0, 0)" + nl(14) + "(-√2.0, 0)", "Foci: (√4.0, 0)" + nl(8) + "(-√4.0, 0)",
       "Asymptote: y = (1.41/1.41)x" + nl(19) + "y = -(1.41/1.41)x"},
      {Form::OriginX, {"-1", "2", "", "16"}, "Center: (0, 0)",
       "Vertices: (0.0, 0)" + nl(14) + "(-0.0, 0)", "Foci: (4.0, 0)" + nl(8) + "(-4.0, 0)",
       "Asymptote: y = (4.0/0.0)x" + nl(19) + "y = -(4.0/0.0)x"},
      // A semi-axis that is not a number: captions, and "NAN" in the slope.
      {Form::OriginX, {"-1", "2", "-4", "16"}, "Center: (0, 0)", "Vertices:", "Foci:",
       "Asymptote: y = (4.0/NAN)x" + nl(19) + "y = -(4.0/NAN)x"},
      {Form::OriginY, {"-1", "2", "25", "-16"}, "Center: (0, 0)",
       "Vertices: (0, 5.0)" + nl(14) + "(0, -5.0)", "Foci:",
       "Asymptote: y = (5.0/NAN)x" + nl(19) + "y = -(5.0/NAN)x"},
      // Centred at (h, k).
      {Form::CentredX, {"-1", "2", "25", "16"}, "Center: (1.0, -2.0)",
       "Vertices: (1.0 + 5.0, -2.0)" + nl(15) + "(1.0 - 5.0, -2.0)",
       "Foci: (1.0 + √41.0, -2.0)" + nl(8) + "(1.0 - √41.0, -2.0)",
       "Asymptote:  y --2.0 = (4.0/5.0)(x - 1.0)" + nl(20) + "y --2.0 = -(4.0/5.0)(x - 1.0)"},
      {Form::CentredY, {"-1", "2", "25", "16"}, "Center: (-2.0, 1.0)",
       "Vertices: (-2.0, 1.0 + 5.0)" + nl(14) + "(-2.0, 1.0 - 5.0)",
       "Foci: (-2.0, 1.0 + √41.0)" + nl(8) + "(-2.0, 1.0 - √41.0)",
       "Asymptote: y -1.0 = (5.0/4.0)(x - -2.0)" + nl(19) + "y -1.0 = -(5.0/4.0)(x - -2.0)"},
      {Form::CentredX, {"3", "-4", "9", "16"}, "Center: (-3.0, 4.0)",
       "Vertices: (-3.0 + 3.0, 4.0)" + nl(15) + "(-3.0 - 3.0, 4.0)",
       "Foci: (-3.0 + 5.0, 4.0)" + nl(8) + "(-3.0 - 5.0, 4.0)",
       "Asymptote:  y -4.0 = (4.0/3.0)(x - -3.0)" + nl(20) + "y -4.0 = -(4.0/3.0)(x - -3.0)"},
      {Form::CentredX, {"-1", "2", "20", "16"}, "Center: (1.0, -2.0)",
       "Vertices: (1.0 + √20.0, -2.0)" + nl(15) + "(1.0 - √20.0, -2.0)",
       "Foci: (1.0 + 6.0, -2.0)" + nl(8) + "(1.0 - 6.0, -2.0)",
       "Asymptote:  y --2.0 = (4.0/4.47)(x - 1.0)" + nl(20) + "y --2.0 = -(4.0/4.47)(x - 1.0)"},
      {Form::CentredY, {"-1", "2", "2", "2"}, "Center: (-2.0, 1.0)",
       "Vertices: (-2.0, 1.0 + √2.0)" + nl(14) + "(-2.0, 1.0 - √2.0)",
       "Foci: (-2.0, 1.0 + √4.0)" + nl(8) + "(-2.0, 1.0 - √4.0)",
       "Asymptote: y -1.0 = (1.41/1.41)(x - -2.0)" + nl(19) + "y -1.0 = -(1.41/1.41)(x - -2.0)"},
      {Form::CentredX, {"-1", "2", "", "16"}, "Center: (1.0, -2.0)",
       "Vertices: (1.0 + 0.0, -2.0)" + nl(15) + "(1.0 - 0.0, -2.0)",
       "Foci: (1.0 + 4.0, -2.0)" + nl(8) + "(1.0 - 4.0, -2.0)",
       "Asymptote:  y --2.0 = (4.0/0.0)(x - 1.0)" + nl(20) + "y --2.0 = -(4.0/0.0)(x - 1.0)"},
      {Form::CentredX, {"0", "0", "25", "-16"}, "Center: (0.0, 0.0)",
       "Vertices: (0.0 + 5.0, 0.0)" + nl(15) + "(0.0 - 5.0, 0.0)", "Foci:",
       "Asymptote:  y -0.0 = (NAN/5.0)(x - 0.0)" + nl(20) + "y -0.0 = -(NAN/5.0)(x - 0.0)"},
  };
  // Every row is checked text by text, with the where message naming the form and entries.
  for (const HyperbolaCase& c : cases) {
    const conics::HyperbolaTexts t = conics::hyperbola(c.form, c.in);
    const std::string where = "form " + std::to_string(static_cast<int>(c.form)) + " h=" + std::string(c.in.h) +
                              " k=" + std::string(c.in.k) + " a2=" + std::string(c.in.aSquared) +
                              " b2=" + std::string(c.in.bSquared);
    EXPECT_EQ(t.center, c.center) << where;
    EXPECT_EQ(t.vertices, c.vertices) << where;
    EXPECT_EQ(t.foci, c.foci) << where;
    EXPECT_EQ(t.asymptotes, c.asymptotes) << where;
  }
}

// As with the ellipse, only the form picks the sentence, here with a space inside "(h, k)".
TEST(ConicsRules, HyperbolaSentences) {
  const conics::Entries in{"-1", "2", "25", "16"};
  EXPECT_EQ(conics::hyperbola(Form::OriginX, in).identification,
            "The Hyperbola is centered at the origin and the major axis is the x-axis");
  EXPECT_EQ(conics::hyperbola(Form::OriginY, in).identification,
            "The Hyperbola is centered at the origin and the major axis is the y-axis");
  EXPECT_EQ(conics::hyperbola(Form::CentredX, in).identification,
            "The Hyperbola is centered at (h, k) and the major axis is the x-axis");
  EXPECT_EQ(conics::hyperbola(Form::CentredY, in).identification,
            "The Hyperbola is centered at (h, k) and the major axis is the y-axis");
}

// ---------------------------------------------------------------- parabola

TEST(ConicsRules, ParabolaTexts) {
  // A parabola row: the form, its four entry texts, and the three result lines expected.
  struct Case {
    Form form;
    conics::ParabolaEntries in;  // origin p, first, second, p
    // The origin forms always print the fixed text "(0 ,0)" here, whatever the entries hold.
    const char* vertex;
    const char* focus;
    const char* directrix;
  };
  // The origin forms read only the first field: along x the focus is (0, p) and the directrix y =
  // −p, along y the focus is (p, 0) and the directrix x = −p. The centred forms read the last
  // three: focus (h, k + p) and directrix y = k − p along x, the same turned along y. The float
  // nearest 1.115 lies just above it, so it rounds to 1.12, and 1e39 exceeds the largest float, so
  // it shows as INF.
  const Case cases[] = {
      // The placeholder letters read as 0.
      {Form::CentredX, {"p", "h", "k", "p"}, "Vertex: ( 0.0, 0.0)", "Foci: ( 0.0, 0.0 + 0.0)", "Directix: y = 0.0 - 0.0 "},
      {Form::OriginX, {"p", "h", "k", "p"}, "Vertex: (0 ,0)", "Foci: (0, 0.0)", "Directix: y = -0.0"},
      {Form::OriginX, {"2", "h", "k", "p"}, "Vertex: (0 ,0)", "Foci: (0, 2.0)", "Directix: y = -2.0"},
      {Form::OriginX, {"-2", "h", "k", "p"}, "Vertex: (0 ,0)", "Foci: (0, -2.0)", "Directix: y = --2.0"},
      {Form::OriginY, {"2", "h", "k", "p"}, "Vertex: (0 ,0)", "Foci: ( 2.0, 0)", "Directix: x = -2.0"},
      // The fields of the hidden row count for nothing.
      {Form::OriginY, {"2", "7", "8", "9"}, "Vertex: (0 ,0)", "Foci: ( 2.0, 0)", "Directix: x = -2.0"},
      {Form::CentredX, {"9", "1", "2", "3"}, "Vertex: ( 1.0, 2.0)", "Foci: ( 1.0, 2.0 + 3.0)", "Directix: y = 2.0 - 3.0 "},
      // Form 5 holds k in its first field and h in its second.
      {Form::CentredY, {"9", "2", "1", "3"}, "Vertex: ( 1.0, 2.0)", "Foci: ( 1.0 + 3.0, 2.0)", "Directix: x = 1.0 - 3.0 "},
      {Form::CentredX, {"", "1", "2", "-3"}, "Vertex: ( 1.0, 2.0)", "Foci: ( 1.0, 2.0 + -3.0)", "Directix: y = 2.0 - -3.0 "},
      // Single precision, then two decimals at most.
      {Form::OriginX, {"1.115", "", "", ""}, "Vertex: (0 ,0)", "Foci: (0, 1.12)", "Directix: y = -1.12"},
      {Form::OriginX, {"2.5", "", "", ""}, "Vertex: (0 ,0)", "Foci: (0, 2.5)", "Directix: y = -2.5"},
      {Form::OriginX, {"7", "", "", ""}, "Vertex: (0 ,0)", "Foci: (0, 7.0)", "Directix: y = -7.0"},
      {Form::OriginX, {"1e39", "", "", ""}, "Vertex: (0 ,0)", "Foci: (0, INF)", "Directix: y = -INF"},
  };
  // Each row is checked field by field; the where message joins the four entries with slashes,
  // empty ones included.
  for (const Case& c : cases) {
    const conics::ParabolaTexts t = conics::parabola(c.form, c.in);
    const std::string where = "form " + std::to_string(static_cast<int>(c.form)) + " " + std::string(c.in.originP) +
                              "/" + std::string(c.in.first) + "/" + std::string(c.in.second) + "/" + std::string(c.in.p);
    EXPECT_EQ(t.vertex, c.vertex) << where;
    EXPECT_EQ(t.focus, c.focus) << where;
    EXPECT_EQ(t.directrix, c.directrix) << where;
  }
}

// ---------------------------------------------------------------- rotation

using rotationcases::kEllipse;
using rotationcases::kHyperbola;
using rotationcases::kParabola;

// Every row of the shared table carries six entry texts, the five coefficient texts, the angle
// text and the kind expected.
TEST(ConicsRules, RotationTable) {
  for (const rotationcases::Case& c : rotationcases::kCases) {
    const conics::RotationTexts t = conics::rotate(c.in);
    std::string where;
    // Joins the six entries with spaces so a failure shows which row it came from.
    for (auto v : c.in) where += std::string(v) + " ";
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.coefficients[i], c.out[i]) << where << "coefficient " << i;
    EXPECT_EQ(t.angle, c.angle) << where;
    // ASSERT_TRUE ends the test here when no kind was named, so the dereference below only runs on
    // a held value.
    ASSERT_TRUE(t.kind) << where;
    EXPECT_EQ(*t.kind, c.kind) << where;
  }
}

// Each row has B twice A and C equal to A, so B² − 4AC is zero on paper; doubling a binary float
// is exact, so the held values keep that relation and the test requires a parabola for each.
TEST(ConicsRules, RotationParabolaTestIsExactForTheValuesHeld) {
  const std::array<std::string_view, 6> cases[] = {
      {"0.1", "0.2", "0.1", "0", "0", "0"}, {"0.3", "0.6", "0.3", "0", "0", "0"},
      {"0.5", "1", "0.5", "0", "0", "0"},   {"3", "-6", "3", "1", "1", "1"},
      {"1e-20", "2e-20", "1e-20", "0", "0", "0"},
  };
  // Streams A and B so a failing row can be told apart.
  for (const auto& in : cases) EXPECT_EQ(conics::rotate(in).kind, kParabola) << in[0] << " " << in[1];
  // Just off: the sign of the difference decides.
  EXPECT_EQ(conics::rotate({"0.1", "0.2", "0.10001", "0", "0", "0"}).kind, kEllipse);
  // A B just above twice A makes B² exceed 4AC, so the difference turns positive and names a
  // hyperbola, where the row before, with C just above A, turned it negative and named an ellipse.
  EXPECT_EQ(conics::rotate({"0.1", "0.20001", "0.1", "0", "0", "0"}).kind, kHyperbola);
}

// Checks the rotation by what it must keep rather than by fixed texts, over rows with zero,
// negative, fractional and widely differing coefficients.
TEST(ConicsRules, RotationKeepsTheInvariants) {
  // A′ + C′ = A + C and −4A′C′ = B² − 4AC, up to single-precision error.
  const std::array<std::string_view, 6> cases[] = {
      {"2", "3", "-2", "4", "5", "6"},   {"1", "1", "2", "0", "0", "0"},     {"-3", "7", "1.5", "0", "0", "0"},
      {"10", "-4", "1", "2", "2", "2"},  {"0", "5", "0", "1", "1", "1"},     {"0.25", "-0.5", "3", "0", "0", "0"},
      {"-1", "-1", "-1", "0", "0", "0"}, {"100", "1", "-100", "0", "0", "0"},
  };
  // Each row is rotated once, then its output texts are read back as numbers.
  for (const auto& in : cases) {
    const conics::RotationTexts t = conics::rotate(in);
    const double A = kit::Val(in[0]), B = kit::Val(in[1]), C = kit::Val(in[2]);
    const double a1 = kit::Val(t.coefficients[0]), c1 = kit::Val(t.coefficients[1]);
    // The tolerance grows with the coefficients: for 100, 1 and −100 the scale is 201, so the sum
    // may miss by 2.01e-3 and the discriminant, scaled by its square 40401, by about 0.404.
    const double scale = std::abs(A) + std::abs(B) + std::abs(C);
    EXPECT_NEAR(a1 + c1, A + C, 1e-5 * scale) << in[0] << " " << in[1] << " " << in[2];
    // The rotated form has no B′ term, so its discriminant is −4A′C′, which must equal the
    // original B² − 4AC.
    EXPECT_NEAR(-4 * a1 * c1, B * B - 4 * A * C, 1e-5 * scale * scale) << in[0] << " " << in[1] << " " << in[2];
    // The turned axes: θ between 0° and 90°, and D′, E′ turn (D, E) by −θ.
    const double theta = kit::Val(t.angle) * M_PI / 180;
    EXPECT_GE(theta, 0);
    // The small slack lets an angle of exactly 90° pass after the rounding of its text and
    // conversion.
    EXPECT_LE(theta, M_PI / 2 + 1e-6);
    const double D = kit::Val(in[3]), E = kit::Val(in[4]);
    // D′ and E′ are D and E turned by −θ, so D′ = D cos θ + E sin θ; an absolute 1e-3 allows for
    // rounding in the printed texts.
    EXPECT_NEAR(kit::Val(t.coefficients[2]), D * std::cos(theta) + E * std::sin(theta), 1e-3);
    EXPECT_NEAR(kit::Val(t.coefficients[3]), -D * std::sin(theta) + E * std::cos(theta), 1e-3);
  }
}

// Values past the largest float become infinite once read, which this test uses to reach NaN
// results.
TEST(ConicsRules, RotationOfValuesBeyondSinglePrecision) {
  // Infinite coefficients give undefined texts; B² − 4AC that is not a
  // number names nothing.
  const conics::RotationTexts t = conics::rotate({"1e39", "1e39", "1e39", "0", "0", "0"});
  // With A, B and C all infinite, B² − 4AC is infinity minus infinity, which is NaN, so no kind is
  // named.
  EXPECT_FALSE(t.kind);
  EXPECT_EQ(t.angle, "NANº");
  // Infinite inputs leave every rotated coefficient and the angle as NAN texts rather than
  // numbers.
  EXPECT_EQ(t.coefficients[0], "NAN");
  // An infinite B alone: a hyperbola.
  EXPECT_EQ(conics::rotate({"1", "1e39", "1", "0", "0", "0"}).kind, kHyperbola);
}

}  // namespace
