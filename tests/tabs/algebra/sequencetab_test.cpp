// The "Seq." tab driven through its widgets: the row and the listing with
// their rounding, the message for three terms of no sequence, the hidden
// fields, Return and the layout.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "kit/numbertexts.h"
#include "tabs/algebra/algebrarules.h"
#include "tabs/algebra/sequencetab.h"
#include "tabs/algebra/typednumbers.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// Drives the "Seq." tab through its widgets: enter fills the three terms and the term number,
// solve presses "Solve Sequence", and the tab writes the row sseq2 .. sseq10, the labels termtext1
// .. termtext10 and the listed terms term1 .. term10. Expected texts are exact, including the
// rounding that comes from holding terms as singles. Inputs that are no sequence must raise
// kMessage and leave every control as it was; expectNoSequence checks this against a name=text
// snapshot taken before the press. Random sequences are judged by the rules' own classify, so the
// tab and the rules must agree on what a sequence is.
constexpr const char* kMessage = "Not a valid sequence.";

class SequenceTabTest : public TabTest<SequenceTab> {
 protected:
  void enter(const char* s1, const char* s2, const char* s3, const char* n) {
    kt::replaceText(main->field("sseq1"), s1);
    kt::replaceText(main->field("sseq2"), s2);
    kt::replaceText(main->field("sseq3"), s3);
    kt::replaceText(main->field("nnthterm"), n);
  }
  // PushButton10 is also the tab's default button, which the Return test relies on.
  void solve() { kt::click(main->button("PushButton10")); }
  // Solves terms that are no sequence: the message once for each step that
  // runs (the listing only for n not 0), and no field changes.
  void expectNoSequence(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& n) {
    enter(s1.c_str(), s2.c_str(), s3.c_str(), n.c_str());
    const std::vector<std::string> before = snapshot();
    // Messages from earlier solves are cleared, so only this press's messages are counted.
    services().messages.clear();
    solve();
    const std::string what = s1 + ", " + s2 + ", " + s3 + " n=" + n;
    // The expected count is one message per step that runs: with n 4 both the row and the listing
    // report, giving two; with n 0 only the row reports, giving one.
    EXPECT_EQ(services().messages, std::vector<std::string>(kit::Val(n) != 0 ? 2 : 1, kMessage)) << what;
    EXPECT_EQ(snapshot(), before) << what;
  }
  // The texts of a family: "sseq" 2 .. 10, "term" or "termtext" 1 .. 10.
  std::vector<std::string> texts(const std::string& prefix, int first) {
    std::vector<std::string> out;
    // Controls are looked up by prefix and number; e.g. "term" from 1 gives ten texts, term1 ..
    // term10, and "sseq" from 2 gives nine.
    for (int k = first; k <= 10; ++k) out.push_back(main->control(prefix + std::to_string(k)).text());
    return out;
  }
  std::vector<std::string> snapshot() {
    std::vector<std::string> out;
    // Same name=text form as on the Other tab, so equal snapshots mean no control's text changed.
    for (const auto& c : main->controls()) out.push_back(c->name() + "=" + c->text());
    return out;
  }
};

using Texts = std::vector<std::string>;

TEST_F(SequenceTabTest, RowAndListingTable) {
  struct Case {
    const char* s1;
    const char* s2;
    const char* s3;
    const char* n;
    Texts row;     // sseq2 .. sseq10
    Texts labels;  // termtext1 .. termtext10
    Texts terms;   // term1 .. term10
  };
  // Worked from 2, 5, 8 with n 4: the step is 3, so the row runs 5 .. 29 and the labels run 4 ..
  // 13. Term 4 is 2 + 3 * 3 = 11, up to term 13, 2 + 12 * 3 = 38. For 1, -2, 4 with n 3 the ratio
  // is -2, and term 12 is (-2) to the 11th, -2048. For 2, 5, 8 with n -2, term -2 is 2 + (-3) * 3
  // = -7.
  const Case cases[] = {
      {"2", "5", "8", "4",
       {"5", "8", "11", "14", "17", "20", "23", "26", "29"},
       {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
       {"11", "14", "17", "20", "23", "26", "29", "32", "35", "38"}},
      {"3", "6", "12", "1",
       {"6", "12", "24", "48", "96", "192", "384", "768", "1536"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       {"3", "6", "12", "24", "48", "96", "192", "384", "768", "1536"}},
      {"5", "5", "5", "2",
       {"5", "5", "5", "5", "5", "5", "5", "5", "5"},
       {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       {"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}},
      // Decimal terms: arithmetic as far as their rounding to singles
      // explains; the row and the listing round in their own ways.
      {"0.1", "0.2", "0.3", "1",
       {"0.2", "0.3", "0.4", "0.5", "0.6", "0.70000005", "0.8000001", "0.9000001", "1.0000001"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.90000004", "1"}},
      {"-3", "-1.6", "-0.2", "1",
       {"-1.6", "-0.20000005", "1.1999998", "2.6", "4", "5.3999996", "6.799999", "8.199999", "9.599998"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       {"-3", "-1.6", "-0.20000005", "1.1999999", "2.6", "4", "5.3999996", "6.7999997", "8.2", "9.599999"}},
      {"1", "-2", "4", "3",
       {"-2", "4", "-8", "16", "-32", "64", "-128", "256", "-512"},
       {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
       {"4", "-8", "16", "-32", "64", "-128", "256", "-512", "1024", "-2048"}},
      {"2", "5", "8", "-2",
       {"5", "8", "11", "14", "17", "20", "23", "26", "29"},
       {"-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7"},
       {"-7", "-4", "-1", "2", "5", "8", "11", "14", "17", "20"}},
      {"1", "-2", "4", "0.5",
       {"-2", "4", "-8", "16", "-32", "64", "-128", "256", "-512"},
       {"0.5", "1.5", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5"},
       {"NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN"}},
  };
  // With ratio -2 and term number 0.5, every listed term is NAN, since (-2) to the power -0.5 has
  // no real value.
  for (const Case& c : cases) {
    enter(c.s1, c.s2, c.s3, c.n);
    solve();
    const std::string what = std::string(c.s1) + ", " + c.s2 + ", " + c.s3 + " n=" + c.n;
    EXPECT_EQ(texts("sseq", 2), c.row) << what;
    EXPECT_EQ(texts("termtext", 1), c.labels) << what;
    EXPECT_EQ(texts("term", 1), c.terms) << what;
    // The first term and the term number must read back exactly as typed.
    EXPECT_EQ(main->field("sseq1").text(), c.s1) << what;
    EXPECT_EQ(main->field("nnthterm").text(), c.n) << what;
  }
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(SequenceTabTest, GeometricDecimalsAndAFractionalTermNumber) {
  enter("1", "1.1", "1.21", "");
  solve();
  const Texts row = texts("sseq", 2);
  // Ratio 1.1 kept in singles gives 1.3310001 and 1.4641001 rather than 1.331 and 1.4641.
  EXPECT_EQ((Texts{row[0], row[1], row[2], row[3]}), (Texts{"1.1", "1.21", "1.3310001", "1.4641001"}));
  enter("1", "3", "9", "0.1");
  solve();
  // The term number 0.1 is shown as its single value in full, and the next label adds 1 to it.
  // Term 0.1 of 1, 3, 9 is 3 to the power -0.9, which is 0.37204105.
  EXPECT_EQ(main->control("termtext1").text(), "0.10000000149011612");
  EXPECT_EQ(main->control("termtext2").text(), "1.1000000014901161");
  EXPECT_EQ(main->field("term1").text(), "0.37204105");
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(SequenceTabTest, NoSequenceSaysSoOncePerStepAndChangesNothing) {
  // Results of an earlier solve stay.
  enter("2", "5", "8", "4");
  // This solve leaves results that every failing case below must not disturb.
  solve();
  // e.g. 2, 5, 9 steps by 3 and then 4, with ratios 2.5 and then 1.8, so it is neither. 16777216,
  // 16777217, 16777218 is arithmetic on paper, but 16777217 lies above 2 to the 24th, where
  // singles are 2 apart, so the step of 1 cannot be kept.
  const char* invalid[][3] = {{"2", "5", "9"},
                              {"1", "2", "3.0001"},
                              {"1", "1.1", "1.2101"},
                              {"5", "0", "0"},
                              {"0", "3", "9"},
                              {"1", "0", "1"},
                              {"2000000", "2000001", "2000003"},
                              // No sequence on paper, though the singles would pass a row.
                              {"10000000", "10000003", "10000008"},
                              {"1", "8388609", "16777216"},
                              {"3", "3.0000001", "3.0000003"},
                              {"100000000", "100000008", "100000024"},
                              // Sequences whose step the singles cannot hold.
                              {"16777216", "16777217", "16777218"},
                              {"3", "3.0000001", "3.0000002"},
                              {"368588.247", "368588.257", "368588.267"},
                              {"1000000.1", "1000000.2", "1000000.3"},
                              {"1000.10", "1000.101", "1000.102"},
                              {"8898448.97", "8898448.984", "8898448.998"},
                              {"45965", "45964.9998", "45964.9996"},
                              {"0", "1e-50", "2e-50"}};
  // Each set is tried with a plain term number, an empty one, 0 and a non-number, so the message
  // count in expectNoSequence is checked for each kind of n.
  for (const auto& t : invalid)
    for (const char* n : {"4", "", "0", "abc"}) expectNoSequence(t[0], t[1], t[2], n);
}

// Pressing "Solve Sequence" again on what it wrote changes nothing and says
// nothing: the listed cases rewrite their second or third term, or would
// round later terms differently from the rewritten ones.
TEST_F(SequenceTabTest, SolvingAgainWritesTheSameTexts) {
  // The first solve must raise nothing; ASSERT here only ends this call of the lambda. A second
  // press on the written texts must then raise nothing and change nothing.
  auto solveTwice = [&](const std::string& s1, const std::string& s2, const std::string& s3, const std::string& n) {
    enter(s1.c_str(), s2.c_str(), s3.c_str(), n.c_str());
    services().messages.clear();
    solve();
    const std::string what = s1 + ", " + s2 + ", " + s3 + " n=" + n;
    ASSERT_TRUE(services().messages.empty()) << what;
    const std::vector<std::string> first = snapshot();
    solve();
    EXPECT_TRUE(services().messages.empty()) << what;
    EXPECT_EQ(snapshot(), first) << what;
  };
  const char* listed[][3] = {{"5", "6", "7.2"},
                             {"10", "9", "8.1"},
                             {"2.5", "3", "3.6"},
                             {"0.89", "2.89", "4.89"},
                             {"0.678", "8.678", "16.678"},
                             {"0.78", "4.78", "8.78"},
                             {"600000.25", "660000.275", "726000.3025"}};
  // n 3 makes the listing run as well as the row.
  for (const auto& t : listed) solveTwice(t[0], t[1], t[2], "3");
  // Sequences as students type them; those whose row the singles cannot
  // keep (the rules' own test) are no sequence, and say so.
  std::mt19937 random(2026);
  // The fixed seed keeps the 1500 generated cases the same on every run.
  for (int i = 0; i < 1500; ++i) {
    const algebratest::Terms t = algebratest::exactSequence(random, i);
    // Term numbers run from -5 to 24: random() % 30 gives 0 .. 29, minus 5.
    const std::string n = std::to_string(static_cast<int>(random() % 30) - 5);
    // The expected outcome follows the rules' classify of the three typed terms: Neither must say
    // so, and anything else must survive a second press unchanged.
    const algebra::Sequence kind = algebra::classify(algebra::entry(t.s1), algebra::entry(t.s2), algebra::entry(t.s3));
    if (kind == algebra::Sequence::Neither) {
      expectNoSequence(t.s1, t.s2, t.s3, n);
    } else {
      solveTwice(t.s1, t.s2, t.s3, n);
    }
  }
}

TEST_F(SequenceTabTest, ALaterTermTypedOverLeavesTheTypedTermsToSpeak) {
  // The row's 2.8899999 is the tab's own: pressing again, also after a term
  // past the third was typed over, solves 0.89, 2.89, 4.89 again.
  enter("0.89", "2.89", "4.89", "2");
  solve();
  // The tab writes its own 2.8899999 over the typed 2.89, while sseq4 shows 6.89.
  EXPECT_EQ(main->field("sseq2").text(), "2.8899999");
  EXPECT_EQ(main->field("sseq4").text(), "6.89");
  const std::vector<std::string> first = snapshot();
  // Emptying sseq10 and typing 7 into sseq4 are not read; the next press rewrites both, so the
  // whole snapshot equals the first one.
  kt::replaceText(main->field("sseq10"), "");
  kt::replaceText(main->field("sseq4"), "7");
  solve();
  EXPECT_EQ(snapshot(), first);
  // 5, 6, 7.2 leaves 7.2000003, which on its own is no sequence on paper.
  enter("5", "6", "7.2", "");
  solve();
  EXPECT_EQ(main->field("sseq3").text(), "7.2000003");
  // A non-number typed into sseq7 is likewise overwritten, here with 14.929923.
  kt::replaceText(main->field("sseq7"), "abc");
  solve();
  EXPECT_EQ(main->field("sseq7").text(), "14.929923");
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(SequenceTabTest, OneOfTheFirstThreeTypedOverIsReadAsItStands) {
  enter("0.89", "2.89", "4.89", "");
  solve();
  // The user's own text, even the same number as the tab's.
  kt::replaceText(main->field("sseq1"), "0.890");
  solve();
  EXPECT_EQ(main->field("sseq4").text(), "6.8899994");
  EXPECT_TRUE(services().messages.empty());
  enter("5", "6", "7.2", "");
  solve();
  // The typed 7.2000003 is read as it stands; from 4 and 6 it gives steps of 2 and about 1.2, so
  // this is no sequence.
  expectNoSequence("4", "6", "7.2000003", "");
}

// At the edge of a single: rows that keep the typed step, with the typed
// terms to a single's rounding.
TEST_F(SequenceTabTest, RowsAtTheEdgeOfASingle) {
  struct Case {
    const char* s1;
    const char* s2;
    const char* s3;
    Texts row;  // sseq2 .. sseq10
  };
  // For 1000, 1000.1, 1000.2: near 1000 singles are 2 to the -14th apart, so 1000.1 is held as
  // 1000.0999756. Each step is then 0.0999756, making the third term 1000.19995 and the tenth
  // 1000.8998.
  const Case cases[] = {
      {"1000",
       "1000.1",
       "1000.2",
       {"1000.1", "1000.19995", "1000.2999", "1000.3999", "1000.4999", "1000.59985", "1000.6998", "1000.7998",
        "1000.8998"}},
      {"2000000",
       "2000001",
       "2000002",
       {"2000001", "2000002", "2000003", "2000004", "2000005", "2000006", "2000007", "2000008", "2000009"}},
      {"600000.25",
       "660000.275",
       "726000.3025",
       {"660000.2", "726000.1", "798600.06", "878460", "966305.94", "1062936.5", "1169230", "1286152.9", "1414768"}},
      {"5", "10", "20", {"10", "20", "40", "80", "160", "320", "640", "1280", "2560"}},
      {"1", "2", "3.0000001", {"2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      // Filled with 0.0009765625, 2.3 % short of the typed step: each term
      // is still the single nearest its value on paper.
      {"9999",
       "9999.001",
       "9999.002",
       {"9999.001", "9999.002", "9999.003", "9999.004", "9999.005", "9999.006", "9999.007", "9999.008", "9999.009"}},
  };
  // The term number is left empty, so only the row is checked.
  for (const Case& c : cases) {
    enter(c.s1, c.s2, c.s3, "");
    solve();
    EXPECT_EQ(texts("sseq", 2), c.row) << c.s1 << ", " << c.s2 << ", " << c.s3;
  }
  EXPECT_TRUE(services().messages.empty());
}

// Terms that are arithmetic as typed are listed as arithmetic, also where
// the single step is a little off the typed one (here 0.14 %).
TEST_F(SequenceTabTest, AnArithmeticRowIsNeverListedAsGeometric) {
  // The typed step is 1.1, but -33398.9 as a single is -33398.8984375, a step of 1.1015625. Term
  // 1000 is -33400 + 999 * 1.1015625 ≈ -32299.54, and the tenth term is -33400 + 9 * 1.1015625 ≈
  // -33390.086, both from the arithmetic rule.
  enter("-33400", "-33398.9", "-33397.8", "1000");
  solve();
  EXPECT_TRUE(services().messages.empty());
  EXPECT_EQ(main->field("term1").text(), "-32299.54");
  EXPECT_EQ(main->field("sseq10").text(), "-33390.086");
}

// Large terms in the 46-pixel fields read as numbers, rounded where they
// must be: 2, 6, 18 from term 25 lists 564859072962 and on.
TEST_F(SequenceTabTest, LargeTermsReadAsNumbers) {
  // Ratio 3: term 25 is 2 * 3 to the 24th, 564859072962, and each later term is three times
  // larger.
  enter("2", "6", "18", "25");
  solve();
  for (int j = 1; j <= 10; ++j) {
    kit::TextField& t = main->field("term" + std::to_string(j));
    const std::string drawn = t.drawnText();
    // Each drawn text must read as a number, untrueDrawing must find nothing, and at least two
    // significant digits must survive the narrow field.
    EXPECT_TRUE(numbertexts::isNumberText(drawn)) << t.text() << " drawn as " << drawn;
    EXPECT_EQ(kt::untrueDrawing(t.text(), drawn), "");
    EXPECT_GE(numbertexts::significantDigits(drawn), 2) << t.text() << " drawn as " << drawn;
  }
}

TEST_F(SequenceTabTest, TermNumberZeroKeepsTheListing) {
  // An empty term number fills the labels with "nth" and the terms with nothing, while the row is
  // still written.
  enter("2", "5", "8", "");
  solve();
  EXPECT_EQ(texts("termtext", 1), Texts(10, "nth"));
  EXPECT_EQ(texts("term", 1), Texts(10, ""));
  EXPECT_EQ(texts("sseq", 2), (Texts{"5", "8", "11", "14", "17", "20", "23", "26", "29"}));
  enter("2", "5", "8", "1");
  solve();
  const Texts labels = texts("termtext", 1), terms = texts("term", 1);
  // A term number of 0, empty, a non-number or -0 leaves the listing from n 1 untouched, while the
  // row of 1, 2, 3 is still rewritten to end in 10.
  for (const char* n : {"0", "", "abc", "-0"}) {
    enter("1", "2", "3", n);
    solve();
    EXPECT_EQ(texts("termtext", 1), labels) << n;
    EXPECT_EQ(texts("term", 1), terms) << n;
    EXPECT_EQ(main->field("sseq10").text(), "10") << n;
  }
}

TEST_F(SequenceTabTest, AllEmptyIsASequenceOfZeros) {
  solve();
  // Empty terms read as 0: the row is nine zeros, and sseq1 itself stays empty.
  EXPECT_EQ(texts("sseq", 2), Texts(9, "0"));
  EXPECT_EQ(texts("termtext", 1), Texts(10, "nth"));
  EXPECT_EQ(main->field("sseq1").text(), "");
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(SequenceTabTest, WhatIsTypedIntoResultFieldsIsNeverRead) {
  // Texts typed into a row field and into a listed term are overwritten, not read: 1, 2, 3 with n
  // 1 still gives 4 and 1.
  kt::replaceText(main->field("sseq4"), "100");
  kt::replaceText(main->field("term1"), "100");
  enter("1", "2", "3", "1");
  solve();
  EXPECT_EQ(main->field("sseq4").text(), "4");
  EXPECT_EQ(main->field("term1").text(), "1");
  // Typing computes nothing.
  kt::typeText(main->field("sseq1"), "0");
  EXPECT_EQ(main->field("sseq2").text(), "2");
}

TEST_F(SequenceTabTest, HiddenFieldsAreEmptiedByEverySolve) {
  std::vector<std::string> hidden;
  for (int k = 1; k <= 8; ++k) hidden.push_back("salert" + std::to_string(k));
  hidden.push_back("powfield1");
  hidden.push_back("powfield2");
  // One arithmetic solve (2, 5, 8) and one that is no sequence (2, 5, 9): both must empty all ten
  // hidden fields that were set to x, and keep them hidden.
  for (const char* s3 : {"8", "9"}) {
    for (const std::string& name : hidden) main->field(name).setText("x");
    enter("2", "5", s3, "");
    solve();
    for (const std::string& name : hidden) {
      EXPECT_EQ(main->field(name).text(), "") << name;
      EXPECT_FALSE(main->control(name).visible()) << name;
      EXPECT_EQ(main->control(name).kind(), kit::Kind::TextField) << name;
    }
  }
  // After the last, failing solve, sequencedecision holds 0 and stays hidden.
  EXPECT_EQ(main->field("sequencedecision").text(), "0");
  EXPECT_FALSE(main->control("sequencedecision").visible());
}

TEST_F(SequenceTabTest, ReturnInAFieldSolves) {
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton10"));
  enter("2", "5", "8", "4");
  kt::pressKey(main->field("sseq3"), "Return");
  EXPECT_EQ(main->field("sseq10").text(), "29");
  // 1, 3, 9 with n 2: term 2 is 3, and sseq10 is 3 to the 9th, 19683.
  enter("1", "3", "9", "2");
  kt::pressKey(main->field("nnthterm"), "Return");
  EXPECT_EQ(main->field("term1").text(), "3");
  EXPECT_EQ(main->field("sseq10").text(), "19683");
}

// ---------------------------------------------------------------- layout

TEST_F(SequenceTabTest, CaptionsAndLook) {
  const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
  // The three typed term fields are white, while the written row fields sseq4 .. sseq10 and every
  // listed term use this grey.
  const kit::Colour grey{0xd4, 0xdb, 0xde};
  for (int k = 1; k <= 10; ++k) {
    // The ordinal captions are StaticText160 .. StaticText169, and each "nth" label sits one pixel
    // left of its term field.
    EXPECT_EQ(main->control("StaticText" + std::to_string(159 + k)).text(), ordinals[k - 1]);
    EXPECT_EQ(main->control("termtext" + std::to_string(k)).text(), "nth");
    EXPECT_EQ(main->field("sseq" + std::to_string(k)).backColor(), k <= 3 ? kit::kWhite : grey) << k;
    EXPECT_EQ(main->field("term" + std::to_string(k)).backColor(), grey) << k;
    EXPECT_EQ(main->control("termtext" + std::to_string(k)).left(), main->control("term" + std::to_string(k)).left() - 1);
  }
  EXPECT_EQ(main->control("PushButton10").text(), "Solve Sequence");
  EXPECT_EQ(main->control("StaticText170").text(), "Term:");
  EXPECT_EQ(main->control("StaticText190").text(),
            "For Geometric/Arithmetic Sequences: Enter desired term to be found:");
  EXPECT_EQ(main->control("StaticText191").text(), "The Nth term and the sequence that follows");
  for (const char* name : {"StaticText170", "StaticText190", "StaticText191"})
    EXPECT_EQ(main->control(name).textSize(), 11) << name;
  int shown = 0;
  for (const auto& c : main->controls()) {
    // Every control with panel index 11 is checked for bold, but only shown ones count toward the
    // 45.
    if (c->tabPanelIndex() != 11) continue;
    shown += c->shown();
    EXPECT_FALSE(c->bold()) << c->name();
  }
  EXPECT_EQ(shown, 45);
}

TEST_F(SequenceTabTest, NoControlIsCovered) {
  for (const auto& c : main->controls()) {
    // Every shown control, group boxes included, must be the one found 3 pixels in from its left
    // edge and halfway down its height.
    if (!c->shown()) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

TEST_F(SequenceTabTest, TabKeyRunsAlongTheRowsThenToTheButtonAndTheTermNumber) {
  std::vector<std::string> order;
  for (int k = 1; k <= 10; ++k) order.push_back("sseq" + std::to_string(k));
  for (int k = 1; k <= 10; ++k) order.push_back("term" + std::to_string(k));
  order.push_back("PushButton10");
  order.push_back("nnthterm");
  // Focus starts on sseq1, and each Tab must move it one step: along the ten row fields, then the
  // ten listed terms, the button and finally nnthterm.
  main->control(order[0]).setFocus();
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control("nnthterm").hasFocus());
}

}  // namespace
