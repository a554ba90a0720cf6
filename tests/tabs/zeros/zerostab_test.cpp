// The "Zeroes" tab driven through its widgets: the division grid after
// "Calculate", typing and the arrows, the crop, the insert button, "Shift
// and Store" with the found-zero list, the focus, the layout and the help
// window.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "page/pictures.h"
#include "tabs/helpwindowcheck.h"
#include "tabs/tabtest.h"
#include "tabs/zeros/zerostab.h"

namespace {

namespace kt = kit::testing;
using Texts = std::vector<std::string>;

// Eight empty texts, the shape of a whole top, bottom, entry or slot row; the tables write it
// first to wipe a row, because setRow touches only the cells it is given.
const Texts kEmpty8(8, "");

// Grid cells are named by a row prefix plus a column number, so "degree3" is the third top cell;
// the middle row's names start at "sum2", since no "sum1" exists.
class ZeroesTabTest : public TabTest<ZeroesTab> {
 protected:
  kit::TextField& field(const std::string& name) { return main->field(name); }
  kit::TextField& cell(const char* row, int column) { return field(row + std::to_string(column)); }

  // A row of fields by prefix and its numbers: "degree" 1 … 8, "sum" 2 … 8.
  Texts texts(const char* prefix, int first, int last) {
    // Columns first to last inclusive: texts("sum", 2, 8) yields seven texts, so the middle row
    // compares against seven-element vectors while the top, bottom and entry rows have eight.
    Texts out;
    for (int k = first; k <= last; ++k) out.push_back(cell(prefix, k).text());
    return out;
  }
  Texts top() { return texts("degree", 1, 8); }
  Texts middle() { return texts("sum", 2, 8); }
  Texts bottom() { return texts("result", 1, 8); }
  Texts entryRow() { return texts("zero", 1, 8); }

  // Only values.size() cells are replaced, starting at column first; later cells keep their texts.
  // For example, setTop({"5", "5"}) writes degree1 and degree2 and leaves degree3 to degree8 as
  // they were.
  void setRow(const char* prefix, int first, const Texts& values) {
    for (size_t i = 0; i < values.size(); ++i) kt::replaceText(cell(prefix, first + static_cast<int>(i)), values[i]);
  }
  void setTop(const Texts& values) { setRow("degree", 1, values); }
  void setEntryRow(const Texts& values) { setRow("zero", 1, values); }

  // "PushButton3" carries the caption "Calculate" and is the window's default button, which is why
  // Return in a field runs it.
  void calculate() { kt::click(main->button("PushButton3")); }

  // The control that has the keyboard focus, if any.
  kit::Control* focused() {
    // The first control in creation order that reports focus wins; nullptr when none does.
    for (const auto& c : main->controls())
      if (c->hasFocus()) return c.get();
    return nullptr;
  }
  // Presses one key wherever the focus is.
  void keyAtFocus(const char* key) {
    kit::Control* f = focused();
    // ASSERT_NE inside a void helper returns from this helper only; the calling test is marked
    // failed but goes on running.
    ASSERT_NE(f, nullptr) << "nothing has the focus";
    kt::pressKey(*f, key);
  }
};

// ---------------------------------------------------------------- layout and start

TEST_F(ZeroesTabTest, AtStart) {
  // c and d both start at "1", so a division before any typing uses the candidate 1/1.
  EXPECT_EQ(field("c").text(), "1");
  EXPECT_EQ(field("d").text(), "1");
  EXPECT_TRUE(main->checkBox("cropbox").value());
  int controls = 0, fields = 0;
  for (const auto& c : main->controls()) {
    // Only the controls on panel index 4, the panel this tab's controls carry, are counted and
    // checked.
    if (c->tabPanelIndex() != 4) continue;
    ++controls;
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
    if (c->kind() == kit::Kind::TextClass) {
      ++fields;
      // c and d are the only fields that start with text, so they are left out of the empty-text
      // check.
      if (c->name() != "c" && c->name() != "d") {
        EXPECT_EQ(c->text(), "") << c->name();
      }
    }
  }
  // Of these 86 controls, 49 are text fields: the 23 grid cells are 8 top, 7 middle and 8 bottom.
  EXPECT_EQ(controls, 86);
  // The entry row, the candidate, 8 + 7 + 8 grid cells, sixteen slot fields.
  EXPECT_EQ(fields, 8 + 2 + 23 + 16);
  EXPECT_EQ(main->find("sum1"), nullptr);
  EXPECT_EQ(main->canvas("Canvas2").backdrop(), pictures::arrowdown());
  EXPECT_EQ(main->control("Canvas2").left(), 313);
  EXPECT_EQ(main->control("Canvas2").top(), 243);
  for (const char* b : {"PushButton3", "PushButton4", "PushButton11", "PushButton34", "PushButton35"})
    EXPECT_TRUE(main->button(b).enabled()) << b;
  EXPECT_TRUE(main->button("PushButton3").isDefault());
}

TEST_F(ZeroesTabTest, CaptionsAndPowerLabels) {
  struct Caption {
    const char* name;
    const char* text;
    int size;
  };
  const Caption captions[] = {
      {"StaticText83", "Enter in Values for Polynomial. Leave missing terms as zero.", 11},
      {"StaticText4211213", "x\u2077 +", 16},
      {"StaticText42112131", "x\u2076 +", 16},
      {"StaticText421121311", "x\u2075 +", 16},
      {"StaticText4211213111", "x\u2074 +", 16},
      {"StaticText42112131111", "x\u00b3 +", 16},
      {"StaticText421121311111", "x\u00b2 +", 16},
      {"StaticText4211213111111", "x\u00b9 +", 16},
      {"StaticText76", "= 0", 14},
      {"PushButton34", "Insert Coefficients into Synthetic Division Fields", 12},
      {"PushButton11", "Clear Found Zeroes", 12},
      {"PushButton3", "Calculate", 12},
      {"PushButton4", "Shift and Store", 12},
      {"cropbox", "Crop Values from Polynomial", 12},
      {"StaticText93", "The Found Zeroes of the Polynomial:", 11},
      {"StaticText96", ", ", 18},
      {"StaticText211", ", ", 18},
      {"PushButton35", "What is a Zero of a Polynomial?", 12},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(main->control(c.name).text(), c.text) << c.name;
    EXPECT_EQ(main->control(c.name).textSize(), c.size) << c.name;
  }
  // Four characters each: x, a superscript digit, a blank, +.
  for (const Caption& c : captions) {
    const std::string t = c.text;
    // Only the power labels begin with 'x'; every other caption is skipped here.
    if (t.front() != 'x') continue;
    const auto characters = std::count_if(t.begin(), t.end(), [](char b) { return (b & 0xC0) != 0x80; });
    EXPECT_EQ(characters, 4) << c.name;
    EXPECT_EQ(t.substr(t.size() - 2), " +") << c.name;
  }
  EXPECT_EQ(main->control("StaticText76").top(), 112);
}

TEST_F(ZeroesTabTest, CreatedInAscendingTabIndexWithTheFractionBarLast) {
  std::vector<const kit::Control*> mine;
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 4) mine.push_back(c.get());
  ASSERT_EQ(mine.back()->name(), "Line15");
  const kit::Line& bar = main->get<kit::Line>("Line15");
  EXPECT_EQ(bar.x1(), 233);
  EXPECT_EQ(bar.y1(), 236);
  EXPECT_EQ(bar.x2(), 270);
  EXPECT_EQ(bar.y2(), 236);
  EXPECT_EQ(bar.borderWidth(), 2);
  // With a border width of 2 the horizontal bar at y 236 also darkens row 237, so both pixels
  // under its middle are black.
  EXPECT_EQ(kt::pixel(*main, 250, 236), kit::kBlack);
  EXPECT_EQ(kt::pixel(*main, 250, 237), kit::kBlack);
  // The loop stops one short of the end, so Line15, created last, stays out of the ascending
  // tab-index check; every adjacent pair among the other controls must rise.
  for (size_t i = 1; i + 1 < mine.size(); ++i)
    EXPECT_LT(mine[i - 1]->tabIndex(), mine[i]->tabIndex()) << mine[i]->name();
}

// The Tab order does not follow screen rows. It runs: entry row, Calculate, c, top, middle and
// bottom rows, Shift and Store, d, the crop box, the clear button, the slots alternating upper and
// lower, Insert, and help. That makes 55 stops and 54 Tab presses.
TEST_F(ZeroesTabTest, TabKeyRunsThroughTheFieldsInTheirOrder) {
  std::vector<std::string> order;
  for (int k = 1; k <= 8; ++k) order.push_back("zero" + std::to_string(k));
  order.push_back("PushButton3");
  order.push_back("c");
  for (int k = 1; k <= 8; ++k) order.push_back("degree" + std::to_string(k));
  for (int k = 2; k <= 8; ++k) order.push_back("sum" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) order.push_back("result" + std::to_string(k));
  order.push_back("PushButton4");
  order.push_back("d");
  order.push_back("cropbox");
  order.push_back("PushButton11");
  for (int n = 1; n <= 8; ++n) {
    order.push_back("foundupper" + std::to_string(n));
    order.push_back("foundlower" + std::to_string(n));
  }
  order.push_back("PushButton34");
  order.push_back("PushButton35");
  main->control(order[0]).setFocus();
  // Each Tab is sent to the control expected to hold the focus; the ASSERT stops at the first stop
  // out of place, so later names are not judged from a wrong start.
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order.back()).hasFocus());
}

TEST_F(ZeroesTabTest, NoControlIsCovered) {
  for (const auto& c : main->controls()) {
    // Separators, lines and rectangles are skipped; every other control must be the one hit at its
    // own centre.
    if (c->tabPanelIndex() != 4 || c->kind() == kit::Kind::Separator || c->kind() == kit::Kind::Line ||
        c->kind() == kit::Kind::Rectangle)
      continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + c->width() / 2, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

// ---------------------------------------------------------------- the division

TEST_F(ZeroesTabTest, GridTable) {
  struct Case {
    const char* what;
    Texts entries;  // typed into the entry row and inserted; empty: none
    Texts top;      // typed into the top row when nothing is inserted
    const char* c;
    const char* d;
    bool crop;
    Texts expectTop, expectMiddle, expectBottom;
  };
  const Texts upTo8{"1", "2", "3", "4", "5", "6", "7", "8"};
  const Texts inf7(7, "INF"), nan7(7, "NAN");
  // Worked case "1 to 8 by 2": bottom[1] is top[1]; after that, middle[k] is 2 × bottom[k−1] and
  // bottom[k] = top[k] + middle[k]. That gives 1, 2+2=4, 3+8=11, 4+22=26, and so on up to
  // 8+494=502. With cropping, the cubic's four leading "0" texts empty columns 5 to 8 in every
  // row; uncropped, those columns divide as zeros.
  const Case cases[] = {
      {"1 to 8 by 2", {}, upTo8, "2", "1", true, upTo8,
       {"2", "8", "22", "52", "114", "240", "494"},
       {"1", "4", "11", "26", "57", "120", "247", "502"}},
      {"empty", {}, {}, "1", "1", true, kEmpty8, Texts(7, "0"), {"", "0", "0", "0", "0", "0", "0", "0"}},
      {"cubic by 1", {"0", "0", "0", "0", "1", "-6", "11", "-6"}, {}, "1", "1", true,
       {"1", "-6", "11", "-6", "", "", "", ""},
       {"1", "-5", "6", "", "", "", ""},
       {"1", "-5", "6", "0", "", "", "", ""}},
      {"cubic by 1, not cropped", {"0", "0", "0", "0", "1", "-6", "11", "-6"}, {}, "1", "1", false,
       {"1", "-6", "11", "-6", "", "", "", ""},
       {"1", "-5", "6", "0", "0", "0", "0"},
       {"1", "-5", "6", "0", "0", "0", "0", "0"}},
      {"cubic by 1/2", {"0", "0", "0", "0", "2", "-3", "-11", "6"}, {}, "1", "2", true,
       {"2", "-3", "-11", "6", "", "", "", ""},
       {"1", "-1", "-6", "", "", "", ""},
       {"2", "-2", "-12", "0", "", "", "", ""}},
      {"by -1/2, entry row empty", {}, {"2", "-3", "-11", "6"}, "-1", "2", true,
       {"2", "-3", "-11", "6", "", "", "", ""},
       {"-1", "2", "4.5", "-5.25", "2.625", "-1.3125", "0.65625"},
       {"2", "-4", "-9", "10.5", "-5.25", "2.625", "-1.3125", "0.65625"}},
      {"eight 1 by 1/3", {}, Texts(8, "1"), "1", "3", true, Texts(8, "1"),
       {"0.33333334", "0.44444448", "0.4814815", "0.4938272", "0.49794242", "0.49931416", "0.49977142"},
       {"1", "1.3333334", "1.4444444", "1.4814816", "1.4938272", "1.4979424", "1.4993142", "1.4997714"}},
      {"by 2/0", {}, upTo8, "2", "0", true, upTo8, inf7, {"1", "INF", "INF", "INF", "INF", "INF", "INF", "INF"}},
      {"by 0/0", {}, upTo8, "0", "0", true, upTo8, nan7, {"1", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN"}},
      {"stored quotient by 1/0", {}, {"1", "-5", "6", "0"}, "1", "0", true,
       {"1", "-5", "6", "0", "", "", "", ""}, inf7, {"1", "INF", "INF", "INF", "INF", "INF", "INF", "INF"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    // Rows left from the previous case are wiped first, since setRow writes only the cells a case
    // supplies.
    setEntryRow(kEmpty8);
    setTop(kEmpty8);
    // Junk in the middle row before the run changes nothing.
    setRow("sum", 2, {"abc", "INF", "-", "1e999", "NAN", "7", "-INF"});
    // A click toggles the box, so it is clicked only when its state differs from the case's.
    if (main->checkBox("cropbox").value() != t.crop) kt::click(main->checkBox("cropbox"));
    kt::replaceText(field("c"), t.c);
    kt::replaceText(field("d"), t.d);
    // A non-empty entry row goes through Insert, which drops its leading "0" texts into the top
    // row; otherwise the top row is typed directly and the empty entry row crops nothing.
    if (!t.entries.empty()) {
      setEntryRow(t.entries);
      kt::click(main->button("PushButton34"));
    } else {
      setTop(t.top);
    }
    calculate();
    EXPECT_EQ(top(), t.expectTop);
    EXPECT_EQ(middle(), t.expectMiddle);
    EXPECT_EQ(bottom(), t.expectBottom);
    // Calculate, like Return and the arrows in other tests, leaves the focus in c.
    EXPECT_TRUE(field("c").hasFocus());
  }
}

TEST_F(ZeroesTabTest, FirstTopTextGoesDownUnchanged) {
  // sum2 is the candidate 1/1 times "2.50", shown as "2.5"; result2 = 1 + 2.5 = 3.5, while result1
  // keeps the typed spelling.
  setTop({"2.50", "1"});
  calculate();
  EXPECT_EQ(cell("result", 1).text(), "2.50");
  EXPECT_EQ(cell("sum", 2).text(), "2.5");
  EXPECT_EQ(cell("result", 2).text(), "3.5");
}

TEST_F(ZeroesTabTest, CropFollowsTheEntryRowAndEmptiesTypedTopCells) {
  // zero1 "0", zero2 not: column 8 goes, whatever was typed into it.
  setEntryRow({"0", "5"});
  setTop({"1", "2", "3", "4", "5", "6", "7", "8"});
  calculate();
  EXPECT_EQ(top(), (Texts{"1", "2", "3", "4", "5", "6", "7", ""}));
  EXPECT_EQ(cell("sum", 8).text(), "");
  EXPECT_EQ(cell("result", 8).text(), "");
  // Six leading "0": columns 3 to 8 go, columns 1 and 2 keep the division.
  setEntryRow({"0", "0", "0", "0", "0", "0", "0", "0"});
  setTop({"1", "2", "3", "4", "5", "6", "7", "8"});
  // With six leading zeros only columns 1 and 2 stay: sum2 = 1 × 1 = 1 and result2 = 2 + 1 = 3.
  calculate();
  EXPECT_EQ(top(), (Texts{"1", "2", "", "", "", "", "", ""}));
  EXPECT_EQ(middle(), (Texts{"1", "", "", "", "", "", ""}));
  EXPECT_EQ(bottom(), (Texts{"1", "3", "", "", "", "", "", ""}));
  // Unticked: the emptied columns are divided again with their empty top cells as 0.
  kt::click(main->checkBox("cropbox"));
  EXPECT_EQ(bottom(), (Texts{"1", "3", "", "", "", "", "", ""}));  // the box alone changes nothing
  // Uncropped, the empty top cells count as 0, so sum3 = 1 × 3 = 3 and result3 = 0 + 3 = 3; the
  // same repeats out to column 8.
  calculate();
  EXPECT_EQ(top(), (Texts{"1", "2", "", "", "", "", "", ""}));
  EXPECT_EQ(middle(), (Texts{"1", "3", "3", "3", "3", "3", "3"}));
  EXPECT_EQ(bottom(), (Texts{"1", "3", "3", "3", "3", "3", "3", "3"}));
  // Zeros written any other way do not count.
  kt::click(main->checkBox("cropbox"));
  // When the first cell is not exactly "0" the count of leading zeros stops at once, so nothing is
  // cropped; result8 = 1 + 2 + … + 8 = 36 at the candidate 1/1.
  for (const char* notZero : {"", "0.0", " 0", "00", "-0"}) {
    setEntryRow({notZero, "0", "0", "0", "0", "0", "0", "0"});
    setTop({"1", "2", "3", "4", "5", "6", "7", "8"});
    calculate();
    EXPECT_EQ(top(), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"})) << "[" << notZero << "]";
    EXPECT_EQ(cell("result", 8).text(), "36") << "[" << notZero << "]";
  }
}

TEST_F(ZeroesTabTest, TypingInCandidateFieldsDivides) {
  setEntryRow({"0", "0", "0", "0", "1", "-6", "11", "-6"});
  kt::click(main->button("PushButton34"));
  kt::replaceText(field("c"), "");
  // No Calculate is pressed; each keystroke in c divides again, and candidate 0 leaves the bottom
  // row equal to the top row.
  kt::typeText(field("c"), "-");  // a lone minus counts as 0
  EXPECT_EQ(bottom(), (Texts{"1", "-6", "11", "-6", "", "", "", ""}));
  // c "-2": the bottom row runs 1, then −6 + (−2) = −8, then 11 + 16 = 27, then −6 + (−54) = −60;
  // columns 5 to 8 stay empty, cropped by the four leading zeros.
  kt::typeText(field("c"), "2");
  EXPECT_EQ(bottom(), (Texts{"1", "-8", "27", "-60", "", "", "", ""}));
  // c "3": 1, −6 + 3 = −3, 11 − 9 = 2, −6 + 6 = 0. The zero remainder marks 3 as a zero of x³ −
  // 6x² + 11x − 6.
  kt::replaceText(field("c"), "3");
  EXPECT_EQ(bottom(), (Texts{"1", "-3", "2", "0", "", "", "", ""}));
  kt::typeText(field("d"), "0");  // d "10": c/d = 0.3
  EXPECT_EQ(cell("sum", 2).text(), "0.3");
}

// ---------------------------------------------------------------- focus

TEST_F(ZeroesTabTest, TypingInDKeepsTheFocusInD) {
  setTop({"1", "2", "3"});
  kt::replaceText(field("d"), "");
  kt::typeText(field("d"), "1");
  // The key goes wherever the focus is, so d reading "15" proves the division run by typing did
  // not move the focus to c.
  keyAtFocus("5");
  EXPECT_EQ(field("d").text(), "15");
  EXPECT_EQ(field("c").text(), "1");
  EXPECT_TRUE(field("d").hasFocus());
  // And the division followed every key: 1/15 of the way.
  EXPECT_EQ(cell("sum", 2).text(), "0.06666667");
}

TEST_F(ZeroesTabTest, AfterAnArrowAKeyLandsInC) {
  struct Case {
    const char* arrows;
    bool up;
    const char* c;  // c after the arrow and the key "5"
    const char* d;
  };
  const Case cases[] = {
      {"UpDownArrows1", true, "53", "2"},
      {"UpDownArrows1", false, "51", "2"},
      {"UpDownArrows2", true, "25", "3"},
      {"UpDownArrows2", false, "25", "1"},
  };
  for (const Case& t : cases) {
    kt::replaceText(field("c"), "2");
    kt::replaceText(field("d"), "2");
    // The focus starts in zero1, so any move into c comes from the arrow click itself.
    field("zero1").setFocus();
    auto& arrows = main->get<kit::UpDownArrows>(t.arrows);
    if (t.up) kt::clickUp(arrows);
    else kt::clickDown(arrows);
    // The text is not selected: the key goes in beside it, at the caret
    // where the last write left it (a code write puts it at the start).
    keyAtFocus("5");
    // Every case lands its key in c, the d arrows included. After the d arrows, c was last written
    // by replaceText, and the key lands after its text, giving "25".
    EXPECT_EQ(field("c").text(), t.c) << t.arrows << (t.up ? " up" : " down");
    EXPECT_EQ(field("d").text(), t.d) << t.arrows << (t.up ? " up" : " down");
  }
}

TEST_F(ZeroesTabTest, ReturnInAFieldPressesCalculate) {
  setTop({"1", "2", "3", "4", "5", "6", "7", "8"});
  // Return in an entry cell runs the division; 36 is 1 + … + 8 at the candidate 1/1, and the focus
  // then goes to c, as after the button.
  kt::pressKey(field("zero3"), "Return");
  EXPECT_EQ(cell("result", 8).text(), "36");
  EXPECT_TRUE(field("c").hasFocus());
}

// ---------------------------------------------------------------- arrows

TEST_F(ZeroesTabTest, ArrowsStepWholeNumbers) {
  struct Case {
    const char* text;
    const char* up;
    const char* down;
  };
  // Text that is no number counts as 0; fractions move toward zero before the step (2.7 to 2, then
  // 3 or 1; −2.7 to −2, then −1 or −3); values beyond the 32-bit range, infinities included, clamp
  // to its ends.
  const Case cases[] = {
      {"2", "3", "1"},
      {"abc", "1", "-1"},
      {"", "1", "-1"},
      {"2.7", "3", "1"},
      {"-2.7", "-1", "-3"},
      {"2147483647", "2147483647", "2147483646"},
      {"-2147483648", "-2147483647", "-2147483648"},
      {"5e9", "2147483647", "2147483646"},
      {"1e999", "2147483647", "2147483646"},
      {"-1e999", "-2147483647", "-2147483648"},
  };
  const std::pair<const char*, const char*> pairs[] = {{"UpDownArrows1", "c"}, {"UpDownArrows2", "d"}};
  for (const auto& [arrowsName, fieldName] : pairs) {
    auto& arrows = main->get<kit::UpDownArrows>(arrowsName);
    for (const Case& t : cases) {
      // Each direction starts again from the case's text, so the down result does not build on the
      // up result.
      kt::replaceText(field(fieldName), t.text);
      kt::clickUp(arrows);
      EXPECT_EQ(field(fieldName).text(), t.up) << fieldName << " [" << t.text << "] up";
      kt::replaceText(field(fieldName), t.text);
      kt::clickDown(arrows);
      EXPECT_EQ(field(fieldName).text(), t.down) << fieldName << " [" << t.text << "] down";
    }
  }
}

TEST_F(ZeroesTabTest, AnArrowLeavesTheGridAsOneDivision) {
  const Texts entries{"0", "0", "0", "0", "1", "-6", "11", "-6"};
  setEntryRow(entries);
  // The arrow's way: c "2" stepped up to "3".
  kt::click(main->button("PushButton34"));
  kt::replaceText(field("c"), "2");
  kt::clickUp(main->get<kit::UpDownArrows>("UpDownArrows1"));
  EXPECT_EQ(field("c").text(), "3");
  const Texts t = top(), m = middle(), b = bottom();
  // The plain way: c "3", one "Calculate".
  kt::click(main->button("PushButton34"));
  setRow("sum", 2, Texts(7, "junk"));
  calculate();
  EXPECT_EQ(top(), t);
  EXPECT_EQ(middle(), m);
  EXPECT_EQ(bottom(), b);
  EXPECT_EQ(b, (Texts{"1", "-3", "2", "0", "", "", "", ""}));
}

TEST_F(ZeroesTabTest, DStepsDownToZeroAndTheDivisionShowsInfinity) {
  setTop({"1", "2", "3", "4", "5", "6", "7", "8"});
  kt::replaceText(field("c"), "2");
  // Stepping d down from "1" gives 0, so the candidate 2/0 is infinite and every cell after the
  // first reads INF.
  kt::clickDown(main->get<kit::UpDownArrows>("UpDownArrows2"));
  EXPECT_EQ(field("d").text(), "0");
  EXPECT_EQ(middle(), Texts(7, "INF"));
  EXPECT_EQ(bottom(), (Texts{"1", "INF", "INF", "INF", "INF", "INF", "INF", "INF"}));
  EXPECT_TRUE(field("c").hasFocus());
  // Back up to 1: the division is whole again, the old INF texts gone.
  kt::clickUp(main->get<kit::UpDownArrows>("UpDownArrows2"));
  // With d back at 1 the grid equals the "1 to 8 by 2" row, so INF texts left in the middle row do
  // not carry into the new division.
  EXPECT_EQ(bottom(), (Texts{"1", "4", "11", "26", "57", "120", "247", "502"}));
}

// ---------------------------------------------------------------- insert

TEST_F(ZeroesTabTest, InsertTable) {
  struct Case {
    Texts entries, top;
  };
  const Case cases[] = {
      {kEmpty8, kEmpty8},
      {{"1", "0", "2", "0", "3", "0", "4", "0"}, {"1", "0", "2", "0", "3", "0", "4", "0"}},
      {{"0", "3", "0", "1", "2", "3", "4", "5"}, {"3", "0", "1", "2", "3", "4", "5", ""}},
      {{"0", "0", "2", "1", "2", "3", "4", "5"}, {"2", "1", "2", "3", "4", "5", "", ""}},
      {{"0", "0", "0", "1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5", "", "", ""}},
      {{"0", "0", "0", "0", "1", "-6", "11", "-6"}, {"1", "-6", "11", "-6", "", "", "", ""}},
      {{"0", "0", "0", "0", "0", "4", "4", "1"}, {"4", "4", "1", "", "", "", "", ""}},
      {{"0", "0", "0", "0", "0", "0", "0", "7"}, {"0", "7", "", "", "", "", "", ""}},
      {{"0", "0", "0", "0", "0", "0", "0", "0"}, {"0", "0", "", "", "", "", "", ""}},
      {{"0", "", "1", "", "", "", "", ""}, {"", "1", "", "", "", "", "", ""}},
      // Zeros written another way are not dropped; texts move unchanged.
      {{"0.0", "1", "", "", "", "", "", ""}, {"0.0", "1", "", "", "", "", "", ""}},
      {{" 0", "1", "", "", "", "", "", ""}, {" 0", "1", "", "", "", "", "", ""}},
      {{"00", "1", "", "", "", "", "", ""}, {"00", "1", "", "", "", "", "", ""}},
      {{"-0", "1", "", "", "", "", "", ""}, {"-0", "1", "", "", "", "", "", ""}},
      {{"0", "0", "abc", "1e3", "", "", "", "2.50"}, {"abc", "1e3", "", "", "", "2.50", "", ""}},
  };
  // The middle and bottom rows, c and d keep what they held.
  setTop({"9", "9", "9", "9", "9", "9", "9", "9"});
  kt::replaceText(field("c"), "5");
  kt::replaceText(field("d"), "7");
  const Texts m = middle(), b = bottom();
  for (const Case& t : cases) {
    setEntryRow(t.entries);
    kt::click(main->button("PushButton34"));
    EXPECT_EQ(top(), t.top) << "[" << t.entries[0] << "][" << t.entries[1] << "]";
    // A second press gives the same row.
    kt::click(main->button("PushButton34"));
    EXPECT_EQ(top(), t.top);
    EXPECT_EQ(middle(), m);
    EXPECT_EQ(bottom(), b);
    EXPECT_EQ(field("c").text(), "5");
    EXPECT_EQ(field("d").text(), "7");
    // Insert only reads the entry row; the row is left as typed.
    EXPECT_EQ(entryRow(), t.entries);
  }
}

// ---------------------------------------------------------------- found zeros

TEST_F(ZeroesTabTest, ShiftAndStoreMovesTheBottomRowUpAndFillsSlotsInOrder) {
  // Before any division: the empty bottom row goes up, "1" over "1" into slot 1.
  setTop({"5", "5"});
  // Before any division the bottom row is empty, so the top row becomes all empty, and slot 1 gets
  // c over d, which are still "1" and "1".
  kt::click(main->button("PushButton4"));
  EXPECT_EQ(top(), kEmpty8);
  EXPECT_EQ(field("foundupper1").text(), "1");
  EXPECT_EQ(field("foundlower1").text(), "1");

  setEntryRow({"0", "0", "0", "0", "1", "-6", "11", "-6"});
  kt::click(main->button("PushButton34"));
  calculate();
  const Texts m = middle();
  kt::click(main->button("PushButton4"));
  // The bottom row, remainder column included, now stands in the top row too.
  EXPECT_EQ(top(), (Texts{"1", "-5", "6", "0", "", "", "", ""}));
  // The store does not divide again: the bottom and middle rows keep their texts, so the bottom
  // row now equals the top row.
  EXPECT_EQ(bottom(), top());
  EXPECT_EQ(middle(), m);
  EXPECT_EQ(field("foundupper2").text(), "1");
  // Dividing the quotient times x by its zero 2 leaves 0 again.
  kt::replaceText(field("c"), "2");
  EXPECT_EQ(bottom(), (Texts{"1", "-3", "0", "0", "", "", "", ""}));

  // Texts are stored as typed; each press fills one slot, the ninth slot 1.
  const char* stored[][2] = {{"-3", "2"}, {"abc", "1"}, {"2.50", ""}, {"4", "-5"}, {"5", "1"},
                             {"6", "1"},  {"7", "1"},   {"8", "1"}};
  for (int i = 0; i < 8; ++i) {
    kt::replaceText(field("c"), stored[i][0]);
    kt::replaceText(field("d"), stored[i][1]);
    kt::click(main->button("PushButton4"));
    // Two slots are already used, so store i fills (i + 2) % 8 + 1: i 0 gives 3, i 5 gives 8, i 6
    // wraps to 1 and i 7 gives 2.
    const int slot = (i + 2) % 8 + 1;  // slots 3 … 8, then 1, 2
    EXPECT_EQ(field("foundupper" + std::to_string(slot)).text(), stored[i][0]) << "store " << i + 3;
    EXPECT_EQ(field("foundlower" + std::to_string(slot)).text(), stored[i][1]) << "store " << i + 3;
  }
  // The slots not stored into since keep their fractions.
  EXPECT_EQ(field("foundupper3").text(), "-3");
  EXPECT_EQ(field("foundupper8").text(), "6");
  EXPECT_EQ(field("foundupper1").text(), "7");
  EXPECT_EQ(field("foundupper2").text(), "8");
  // Clear: every slot empty, the next store fills slot 1.
  kt::click(main->button("PushButton11"));
  EXPECT_EQ(texts("foundupper", 1, 8), kEmpty8);
  EXPECT_EQ(texts("foundlower", 1, 8), kEmpty8);
  kt::replaceText(field("c"), "9");
  kt::click(main->button("PushButton4"));
  EXPECT_EQ(field("foundupper1").text(), "9");
  EXPECT_EQ(field("foundupper2").text(), "");
}

TEST_F(ZeroesTabTest, ShiftAndStoreMovesCroppedBlanksAndTextsUnchanged) {
  setEntryRow({"0", "0", "0", "0", "0", "1", "-1", "-2"});
  setTop({"1", "-1", "-2"});
  calculate();
  // The bottom cells are overwritten by hand; the five leading zeros crop columns 4 to 8, so those
  // go up empty beside the hand-typed texts.
  setRow("result", 1, {"1.50", " 2", "x"});
  kt::click(main->button("PushButton4"));
  EXPECT_EQ(top(), (Texts{"1.50", " 2", "x", "", "", "", "", ""}));
  // A clear before anything was stored fills slot 1 next.
  kt::click(main->button("PushButton11"));
  // Slot 1 takes c, still "1", even though no slot was used in this test before the clear.
  kt::click(main->button("PushButton4"));
  EXPECT_EQ(field("foundupper1").text(), "1");
  EXPECT_EQ(field("foundupper2").text(), "");
}

// ---------------------------------------------------------------- help

TEST_F(ZeroesTabTest, HelpWindowOnceHoweverOftenPressedAndAfreshAfterItsCloseBox) {
  // The canvas is larger than the window, which shows its top-left part.
  // clang-format off
  const helpcheck::Expected expected{"zeropolynomial", "Zeros of a Polynomial", 391, 245, 0, 0, 403, 307,
                                     &pictures::zeroofpolynomial, "zeroofpolynomial.gif"};
  // clang-format on
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first window" : "after its close box");
    // Each round presses the help button and expects exactly one window, holding a single control.
    helpcheck::press(*main, "PushButton35");
    helpcheck::expectOneWindow(expected);
    kit::Window* w = kit::findWindow("zeropolynomial");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->controls().size(), 1u);
    // The window reads nothing of the tab.
    EXPECT_EQ(field("c").text(), "1");
    kt::closeBox(*w);
    // The window closes only after settle runs; the second round then needs a fresh window to
    // open.
    kt::settle();
    EXPECT_EQ(kit::findWindow("zeropolynomial"), nullptr);
  }
}

}  // namespace
