// The "Matrices" tab's row operations on Matrix A through its widgets:
// swapping, multiplying and adding rows, and row fields that name no row.
#include <string>
#include <utility>

#include "tabs/matrices/matricestest.h"

namespace {

using namespace matricestest;

// ---------------------------------------------------------------- row operations

TEST_F(MatricesTabTest, SwapRowsRendersTheTwoRowsAndLeavesTheRest) {
  const Texts start{"r1", "", "2.50", "-0", "1e3",  "1", "2", "3", "", "x",
                    "0.10", "", "abc", "7", "8",   "9", "10", "", "12", "13",
                    "7.5", "-2", "0", "10", "4"};
  for (const auto& [i, j] : {std::pair{"2", "5"}, std::pair{"5", "2"}}) {
    fill('a', start);
    put("rowindentity", i);
    put("torow", j);
    press(kSwap);
    EXPECT_EQ(row('a', 2), (Row{"7.5", "-2", "0", "10", "4"})) << i << " " << j;
    EXPECT_EQ(row('a', 5), (Row{"1", "2", "3", "0", "0"})) << i << " " << j;
    for (int r : {1, 3, 4})
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(text('a', 5 * (r - 1) + c), start[5 * (r - 1) + c - 1]);
    EXPECT_EQ(text("rowindentity"), i);
    EXPECT_EQ(text("torow"), j);
  }
  // A second press swaps back, in Str's form.
  press(kSwap);
  EXPECT_EQ(row('a', 2), (Row{"1", "2", "3", "0", "0"}));
  EXPECT_EQ(row('a', 5), (Row{"7.5", "-2", "0", "10", "4"}));

  // A row swapped with itself is rendered in place; blanks of other rows stay.
  fill('a', start);
  put("rowindentity", "3");
  put("torow", "3");
  press(kSwap);
  EXPECT_EQ(row('a', 3), (Row{"0.1", "0", "0", "7", "8"}));
  EXPECT_EQ(text('a', 3), "2.50");
  EXPECT_EQ(text('a', 2), "");
  EXPECT_EQ(text('a', 18), "");
}

TEST_F(MatricesTabTest, MultiplyRowScalesOneRow) {
  struct Case {
    const char* factor;
    Row expected;
  };
  const Case cases[] = {
      {"3", {"3", "7.5", "0", "-12", "0"}},
      {"-1", {"-1", "-2.5", "0", "4", "0"}},
      {"", {"0", "0", "0", "0", "0"}},
      {"1", {"1", "2.5", "0", "-4", "0"}},
      {"2e38", {"2e+38", "INF", "0", "-INF", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("by \"") + c.factor + "\"");
    fill('a', Texts{});
    putRow('a', 2, {"1", "2.5", "", "-4", "word"});
    putRow('a', 3, {"", "x", "2.50", "", ""});
    put("multiplyrow", "2");
    put("bythis", c.factor);
    press(kMultiply);
    EXPECT_EQ(row('a', 2), c.expected);
    EXPECT_EQ(row('a', 3), (Row{"", "x", "2.50", "", ""}));
    EXPECT_EQ(text('a', 1), "");
    EXPECT_EQ(text("bythis"), c.factor);
    EXPECT_EQ(text("multiplyrow"), "2");
  }
  // Twice by 2: four times, through single precision each time.
  fill('a', Texts{});
  putRow('a', 5, {"1.5", "0.1", "", "3", "-1"});
  put("multiplyrow", "5");
  put("bythis", "2");
  press(kMultiply);
  press(kMultiply);
  EXPECT_EQ(row('a', 5), (Row{"6", "0.4", "0", "12", "-4"}));
}

TEST_F(MatricesTabTest, AddRowAddsIntoTheTargetOnly) {
  putRow('a', 1, {"1", "2", "3", "4", "5"});
  putRow('a', 4, {"10", "20", "30", "40", "50"});
  putRow('a', 2, {"1.50", "", "", "", ""});
  put("addrow1", "1");
  put("addrow2", "4");
  press(kAddRow);
  EXPECT_EQ(row('a', 4), (Row{"11", "22", "33", "44", "55"}));
  press(kAddRow);
  EXPECT_EQ(row('a', 4), (Row{"12", "24", "36", "48", "60"}));
  EXPECT_EQ(row('a', 1), (Row{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(row('a', 2), (Row{"1.50", "", "", "", ""}));
  EXPECT_EQ(row('a', 3), (Row{"", "", "", "", ""}));

  // A row into itself doubles it; blanks there become "0".
  put("addrow1", "2");
  put("addrow2", "2");
  press(kAddRow);
  EXPECT_EQ(row('a', 2), (Row{"3", "0", "0", "0", "0"}));

  // The other way round writes the other row.
  put("addrow1", "4");
  put("addrow2", "1");
  press(kAddRow);
  EXPECT_EQ(row('a', 1), (Row{"13", "26", "39", "52", "65"}));
  EXPECT_EQ(row('a', 4), (Row{"12", "24", "36", "48", "60"}));

  // In single precision: 1 into 2^24 stays 2^24.
  putRow('a', 3, {"16777216", "", "", "", ""});
  putRow('a', 5, {"1", "", "", "", ""});
  put("addrow1", "5");
  put("addrow2", "3");
  press(kAddRow);
  EXPECT_EQ(text('a', 11), "16777216");
}

TEST_F(MatricesTabTest, RowFieldsThatNameNoRowChangeNothing) {
  const Texts start{"1", "", "2.50", "x", "-0", "6", "7", "8", "9", "10", "11", "12", "", "14", "15",
                    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};
  fill('a', start);
  put("bythis", "3");
  // At start every strip field is empty: nothing happens.
  for (const char* button : {kSwap, kMultiply, kAddRow}) {
    press(button);
    EXPECT_EQ(grid('a'), start) << button;
  }
  for (const char* bad : {"1.0", "01", " 2", "2 ", "6", "0", "", "one"}) {
    for (const auto& [first, second] : {std::pair{"1", bad}, std::pair{bad, "1"}}) {
      put("rowindentity", first);
      put("torow", second);
      put("addrow1", first);
      put("addrow2", second);
      put("multiplyrow", bad);
      for (const char* button : {kSwap, kMultiply, kAddRow}) {
        press(button);
        EXPECT_EQ(grid('a'), start) << button << " with \"" << bad << '"';
      }
    }
  }
  // Matrix B and C are never touched by a row operation.
  EXPECT_EQ(grid('b'), Texts{});
  EXPECT_EQ(grid('c'), Texts{});
}

}  // namespace
