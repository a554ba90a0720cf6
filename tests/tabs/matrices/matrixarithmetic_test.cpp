// The "Matrices" tab's arithmetic through its widgets: sums and
// differences, products in either order, scalar multiples and the copies
// of the result matrix.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kit/numbers.h"
#include "tabs/matrices/matricestest.h"

namespace {

using namespace matricestest;

// ---------------------------------------------------------------- sum and differences

TEST_F(MatricesTabTest, SumAndDifferencesCellByCell) {
  // Each case types one text into cell 7 of A and of B and gives C's cell 7 after each of the
  // three buttons; "abc" with "2" gives 2, 2 and -2, so an unreadable text counts as 0.
  struct Case {
    const char *a, *b;            // cell 7 of A and of B
    const char *sum, *bMinusA, *aMinusB;
  };
  // The sums are rounded to single: 16777216 + 1 stays 16777216, while 1 - 16777216 is exact at
  // -16777215, and 3e38 + 3e38 overflows to "INF".
  const Case cases[] = {
      {"5", "3", "8", "-2", "2"},
      {"abc", "2", "2", "2", "-2"},
      {"16777216", "1", "16777216", "-16777215", "16777215"},
      {"1.0000001", "1", "2", "-1.1920929e-7", "1.1920929e-7"},
      {"3e38", "3e38", "INF", "0", "0"},
      {"2.50", "", "2.5", "-2.5", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    blankAll();
    put('a', 7, c.a);
    put('b', 7, c.b);
    // A text typed into C shows that each press rewrites every cell of C, because the loop below
    // wants "0" in cell 1.
    put('c', 1, "typed");
    // The expectations are fixed per case, so each button's result depends only on A and B and
    // never on what C held.
    const std::pair<const char*, const char*> presses[] = {{kAdd, c.sum}, {kBMinusA, c.bMinusA}, {kAMinusB, c.aMinusB}};
    for (const auto& [button, expected] : presses) {
      press(button);
      EXPECT_EQ(text('c', 7), expected) << button;
      // Blank cells of A and B count as 0, so every other cell of C must read "0".
      for (int k = 1; k <= 25; ++k)
        if (k != 7) {
          EXPECT_EQ(text('c', k), "0") << button << " mmc" << k;
        }
      // The operands keep their texts as typed.
      EXPECT_EQ(text('a', 7), c.a);
      EXPECT_EQ(text('b', 7), c.b);
      // A blank operand cell stays blank: the result goes to C only, and A and B are not
      // rewritten.
      EXPECT_EQ(text('a', 1), "");
    }
  }
}

TEST_F(MatricesTabTest, BlankGridsGiveZeroEverywhereAndStayBlank) {
  // Blanking C before each button makes every "0" the work of that press.
  for (const char* button : {kAdd, kBMinusA, kAMinusB, kATimesB, kBTimesA, kScaleA, kScaleB}) {
    fill('c', Texts{});
    press(button);
    for (int k = 1; k <= 25; ++k) {
      EXPECT_EQ(text('c', k), "0") << button << " mmc" << k;
      EXPECT_EQ(text('a', k), "") << button;
      EXPECT_EQ(text('b', k), "") << button;
    }
  }
}

// ---------------------------------------------------------------- products

TEST_F(MatricesTabTest, ProductsInEitherOrder) {
  struct Entry {
    char grid;
    int k;
    const char* text;
  };
  // cells lists the cells of C that must show expected; every other cell must read "0", and an
  // empty list means C is all "0".
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* button;
    std::vector<int> cells;  // the cells of C that are not "0"
    const char* expected;    // their text
  };
  // Cells run row by row, so A2 is row 1, column 2 and B6 is row 2, column 1: A × B puts their
  // product in row 1, column 1 (cell 1), B × A in row 2, column 2 (cell 7).
  const Case cases[] = {
      {"A2 B6, A × B", {{'a', 2, "1"}, {'b', 6, "1"}}, kATimesB, {1}, "1"},
      {"A2 B6, B × A", {{'a', 2, "1"}, {'b', 6, "1"}}, kBTimesA, {7}, "1"},
      {"fifth column", {{'a', 2, "1"}, {'b', 10, "7"}}, kATimesB, {5}, "7"},
      {"fifth row", {{'a', 25, "2"}, {'b', 22, "3"}}, kATimesB, {22}, "6"},
      {"fifth column, B × A", {{'b', 2, "1"}, {'a', 10, "7"}}, kBTimesA, {5}, "7"},
      {"fifth row, B × A", {{'b', 25, "2"}, {'a', 22, "3"}}, kBTimesA, {22}, "6"},
      {"running sum in single",
       {{'a', 1, "16777216"}, {'a', 2, "1"}, {'a', 3, "-16777216"}, {'b', 1, "1"}, {'b', 6, "1"}, {'b', 11, "1"}},
       kATimesB, {}, ""},
      {"each product in single", {{'a', 1, "4097"}, {'a', 2, "1"}, {'b', 1, "4097"}, {'b', 6, "-16785408"}},
       kATimesB, {}, ""},
      // Negative zeros in row 1, written as "0".
      {"negative zeros", {{'a', 1, "-1"}, {'a', 2, "-1"}, {'a', 3, "-1"}, {'a', 4, "-1"}, {'a', 5, "-1"}},
       kATimesB, {}, ""},
      {"overflow", {{'a', 1, "1e20"}, {'b', 1, "1e20"}}, kATimesB, {1}, "INF"},
      // Infinity times the blank zeros of B: every cell of row 1 is undefined.
      {"infinity times zero", {{'a', 1, "1e39"}}, kATimesB, {1, 2, 3, 4, 5}, "NAN"},
  };
  // In "running sum in single", 16777216 + 1 rounds back to 16777216 before -16777216 is added,
  // and 4097 × 4097 rounds to 16785408 before -16785408, so both give 0 and not the exact 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blankAll();
    for (const Entry& e : c.entries) put(e.grid, e.k, e.text);
    press(c.button);
    for (int k = 1; k <= 25; ++k) {
      // set tells whether cell k is one of the cells listed for the case.
      const bool set = std::find(c.cells.begin(), c.cells.end(), k) != c.cells.end();
      EXPECT_EQ(text('c', k), set ? c.expected : "0") << "mmc" << k;
    }
    // The factors keep the texts typed into them.
    for (const Entry& e : c.entries) EXPECT_EQ(text(e.grid, e.k), e.text);
  }
}

TEST_F(MatricesTabTest, IdentityGivesTheOtherMatrixInBothOrders) {
  // The texts mix numbers, blanks and unreadable texts; each cell of C must be its B text read by
  // Val, rounded to single and written back by Str.
  const Texts b{"2.50", "-3", "abc", "", "0.1", "16777217", "7", "1e-7", "-0", "42",
                "1.5", "2x", "-.5", "1e3", "8", "9", "10", "11", "12", "13", "123456789", "", "", "", "-1"};
  // Ones on the diagonal cells 1, 7, 13, 19 and 25 make A the identity, so both products give B
  // back.
  for (int k : {1, 7, 13, 19, 25}) put('a', k, "1");
  fill('b', b);
  for (const char* button : {kATimesB, kBTimesA}) {
    put('c', 3, "old");
    press(button);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(text('c', k), kit::Str(kit::single(kit::Val(b[k - 1])))) << button << " mmc" << k;
  }
  // Spot checks of that form: "2.50" gives "2.5", 16777217 rounds to 16777216, "2x" reads as 2,
  // "-.5" shows as "-0.5" and 123456789 rounds to 123456790.
  EXPECT_EQ(text('c', 1), "2.5");
  EXPECT_EQ(text('c', 6), "16777216");
  EXPECT_EQ(text('c', 12), "2");
  EXPECT_EQ(text('c', 13), "-0.5");
  EXPECT_EQ(text('c', 21), "123456790");
  // B keeps its texts as typed.
  EXPECT_EQ(grid('b'), b);
}

// ---------------------------------------------------------------- scalar multiples

TEST_F(MatricesTabTest, ScalarMultiplesOfAAndB) {
  put('a', 7, "9");
  put('b', 7, "4");
  put('a', 1, "-3");
  put("multiplyaby", "2.5");
  put("multiplybby", "2.5");
  // 9 × 2.5 = 22.5 and -3 × 2.5 = -7.5, while blank cells give 0.
  press(kScaleA);
  EXPECT_EQ(text('c', 7), "22.5");
  EXPECT_EQ(text('c', 1), "-7.5");
  EXPECT_EQ(text('c', 2), "0");
  // Scaling B rewrites all of C: cell 1 falls back to "0" because B's cell 1 is blank.
  press(kScaleB);
  EXPECT_EQ(text('c', 7), "10");
  EXPECT_EQ(text('c', 1), "0");
  EXPECT_EQ(text("multiplyaby"), "2.5");
  EXPECT_EQ(text('a', 7), "9");

  // In single precision: 3.3 × 3.3.
  put('a', 7, "3.3");
  put("multiplyaby", "3.3");
  press(kScaleA);
  // The two singles are multiplied as singles and give 10.889999, not the rounded 10.89.
  EXPECT_EQ(text('c', 7), "10.889999");

  // An empty or wordy scalar multiplies by 0, a negative source included.
  for (const char* scalar : {"", "by"}) {
    put("multiplyaby", scalar);
    press(kScaleA);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(text('c', k), "0") << "mmc" << k;
    EXPECT_EQ(text("multiplyaby"), scalar);
  }
  // Scaling by 1 renders the source.
  put('b', 3, "2.50");
  put("multiplybby", "1");
  press(kScaleB);
  // The value is shown in Str's form while B keeps "2.50".
  EXPECT_EQ(text('c', 3), "2.5");
  EXPECT_EQ(text('b', 3), "2.50");
}

// ---------------------------------------------------------------- copies

TEST_F(MatricesTabTest, CopiesGoThroughTheValues) {
  struct Case {
    const char* typed;
    const char* copied;
  };
  const Case cases[] = {
      {"2.50", "2.5"},
      {"abc", "0"},
      {"", "0"},
      {"16777217", "16777216"},
      {"0.1", "0.1"},
      {"123456789", "123456790"},
      {"340282350000000000000000000000000000000", "3.4028235e+38"},
      {"1000000000000000000000000000000000000000", "INF"},
      {"-1000000000000000000000000000000000000000", "-INF"},
      {"1e-7", "1e-7"},
  };
  // Cells 1 to 10 of C take the cases' texts and the rest their own numbers, which copy unchanged;
  // A and B start with unreadable texts that the copy must replace.
  Texts c, a, b;
  for (int k = 1; k <= 25; ++k) {
    c[k - 1] = k <= static_cast<int>(std::size(cases)) ? cases[k - 1].typed : std::to_string(k);
    a[k - 1] = "a" + std::to_string(k);
    b[k - 1] = "b" + std::to_string(k);
  }
  fill('c', c);
  fill('a', a);
  fill('b', b);
  // The copy reads each text of C and writes it back through the values, so unreadable or blank
  // texts become "0" and large numbers round to single or overflow to "INF".
  press(kCopyToA);
  for (int k = 1; k <= 25; ++k) {
    const std::string expected = k <= static_cast<int>(std::size(cases)) ? cases[k - 1].copied : std::to_string(k);
    EXPECT_EQ(text('a', k), expected) << "mma" << k;
  }
  EXPECT_EQ(grid('c'), c);
  EXPECT_EQ(grid('b'), b);
  press(kCopyToB);
  // B gets the same rendered texts as A, since both are copied from the unchanged C.
  EXPECT_EQ(grid('b'), grid('a'));
  EXPECT_EQ(grid('c'), c);
}

TEST_F(MatricesTabTest, CopyingAResultGivesBackItsTexts) {
  // The texts include tiny numbers near single's lower range and unreadable ones; each result
  // shown in C must survive a copy unchanged, so Str's output reads back as the same value.
  const Texts a{"0.1", "0.2", "1e-30", "3.3", "7", "1.0000001", "-2.25", "1e30", "", "x",
                "5", "6", "7", "8", "9", "0.3", "-0.7", "1e-45", "1e-40", "33", "1", "2", "3", "4", "5"};
  fill('a', a);
  fill('b', a);
  put("multiplyaby", "0.7");
  for (const char* button : {kAdd, kAMinusB, kATimesB, kScaleA}) {
    press(button);
    const Texts result = grid('c');
    press(kCopyToB);
    EXPECT_EQ(grid('b'), result) << button;
    // B is refilled because the next button reads it.
    fill('b', a);
  }
}

}  // namespace
