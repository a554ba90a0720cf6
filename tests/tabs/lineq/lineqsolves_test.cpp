// The "Lin Eq." tab's solves driven through its widgets: systems of every
// size with exact result texts, the rounding points of the scheme, and
// random systems against an exact computation and the scheme itself.
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/numbers.h"
#include "tabs/lineq/lineqrules.h"
#include "tabs/lineq/lineqtest.h"

namespace {

using namespace lineqtest;

// ---------------------------------------------------------------- solves

struct SolveCase {
  // The size (number of unknowns) and one row of entry texts per equation, with the coefficients
  // first and the constant last.
  System system;
  Results expected;  // D, D1 … D5, a … e
};

// Worked example, first case: D = 2·3 − 1·1 = 5, D1 = 5·3 − 1·10 = 5, D2 = 2·10 − 5·1 = 15, so a =
// 5/5 = 1 and b = 15/5 = 3. In the third case D = 0, D1 = 3·4 − 2·7 = −2 and D2 = 1·7 − 3·2 = 1,
// so the unknowns are −INF and INF.
TEST_F(LinEqTabTest, SolvesOfEverySize) {
  // The unread texts "x" and "" count as 0, while "1e0" and "1." read as 1. The seventh case is
  // therefore the identity matrix with constants 2, 3 and 4.
  const SolveCase cases[] = {
      {{2, {{"2", "1", "5"}, {"1", "3", "10"}}}, {"5", "5", "15", "n/a", "n/a", "n/a", "1", "3", "n/a", "n/a", "n/a"}},
      {{2, {{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}}},
       {"-0.030000005", "0.030000001", "-0.060000002", "n/a", "n/a", "n/a", "-0.9999999", "1.9999998", "n/a", "n/a",
        "n/a"}},
      {{2, {{"1", "2", "3"}, {"2", "4", "7"}}}, {"0", "-2", "1", "n/a", "n/a", "n/a", "-INF", "INF", "n/a", "n/a", "n/a"}},
      {{2, {{"1", "2", "3"}, {"2", "4", "6"}}}, {"0", "0", "0", "n/a", "n/a", "n/a", "NAN", "NAN", "n/a", "n/a", "n/a"}},
      // Columns b and c equal: exactly singular, but single-precision sums give 2.
      {{3, {{"512", "2", "2", ""}, {"7", "511", "511", ""}, {"3", "257", "257", ""}}},
       {"2", "0", "0", "0", "n/a", "n/a", "0", "0", "0", "n/a", "n/a"}},
      {{3, {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}},
       {"0", "0", "0", "0", "n/a", "n/a", "NAN", "NAN", "NAN", "n/a", "n/a"}},
      // Not a number reads as 0.
      {{3, {{"1", "x", "", "2"}, {"", "1e0", "", "3"}, {"", "", "1.", "4"}}},
       {"1", "2", "3", "4", "n/a", "n/a", "2", "3", "4", "n/a", "n/a"}},
      {{4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}},
       {"-2", "-2", "-4", "-6", "-8", "n/a", "1", "2", "3", "4", "n/a"}},
      {{4, {{"1", "1", "1", "1", "10"}, {"1", "1", "1", "1", "20"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}},
       {"0", "0", "10", "0", "-10", "n/a", "NAN", "INF", "NAN", "-INF", "n/a"}},
      {{4, {{"4097", "", "", "", ""}, {"", "4097", "", "", ""}, {"", "", "1", "", ""}, {"", "", "", "1", ""}}},
       {"16785408", "0", "0", "0", "0", "n/a", "0", "0", "0", "0", "n/a"}},
      {{5,
        {{"1", "-1", "2", "-3", "-3", "12"},
         {"2", "-3", "1", "3", "2", "6"},
         {"1", "-2", "-2", "2", "-3", "-9"},
         {"-2", "2", "2", "-2", "-1", "3"},
         {"-2", "1", "2", "-1", "-2", "1"}}},
       {"-44", "-88", "44", "-132", "88", "-44", "2", "-1", "3", "-2", "1"}},
      {{5,
        {{"1", "", "", "", "", "1"},
         {"", "1", "", "", "", "2"},
         {"", "", "1", "", "", "3"},
         {"", "", "", "1", "", "4"},
         {"", "", "", "", "1", "5"}}},
       {"1", "1", "2", "3", "4", "5", "1", "2", "3", "4", "5"}},
  };
  for (const SolveCase& c : cases) {
    // The size and the first entry text are enough to tell which case failed.
    EXPECT_EQ(solveSystem(c.system), c.expected) << c.system.size << " unknowns, first row " << c.system.rows[0][0];
  }
}

// The rounding points of the five-unknown scheme, each on a sparse system:
// the fields typed, and the result texts that tell it from exact or
// double-precision arithmetic.
TEST_F(LinEqTabTest, FiveUnknownRoundingPoints) {
  // Field names follow the tab's own: xa1 to xa25 run row by row (xa7 is row 2, column 2),
  // constant1 to constant5 hold the right-hand sides, matrixcoefficientvalue holds D and sswapk
  // holds Dk. Only the result fields named in expected are compared.
  struct Case {
    const char* what;
    std::map<std::string, std::string> entries;
    std::map<std::string, std::string> expected;
  };
  // First case: 4097 · 4097 = 16785409 narrows to 16785408, and 16785408 · 3 = 50356224, where the
  // exact determinant would be 50356227.
  const Case cases[] = {
      {"4097 · 4097 narrowed before · 3",
       {{"xa1", "4097"}, {"xa7", "4097"}, {"xa13", "3"}, {"xa19", "1"}, {"xa25", "1"}, {"constant1", "4097"},
        {"constant2", "4097"}},
       {{"matrixcoefficientvalue", "50356224"}, {"sswap1", "50356224"}, {"sswap2", "50356224"}}},
      {"3 × 3 minor summed in single (D)",
       {{"xa1", "4096"}, {"xa2", "1"}, {"xa3", "4096"}, {"xa7", "4096"}, {"xa8", "1"}, {"xa11", "1"}, {"xa13", "1"},
        {"xa19", "1"}, {"xa25", "1"}},
       {{"matrixcoefficientvalue", "0"}}},
      {"3 × 3 minor summed in single (D1)",
       {{"constant1", "4096"}, {"xa3", "4096"}, {"xa7", "4096"}, {"constant3", "1"}, {"xa2", "1"}, {"xa8", "1"},
        {"xa13", "1"}, {"xa19", "1"}, {"xa25", "1"}},
       {{"sswap1", "0"}}},
      {"3 × 3 minor summed in single (D3)",
       {{"xa1", "4096"}, {"xa7", "4096"}, {"constant1", "4096"}, {"xa2", "1"}, {"xa11", "1"}, {"constant2", "1"},
        {"constant3", "1"}, {"xa19", "1"}, {"xa25", "1"}},
       {{"sswap3", "0"}}},
      {"4 × 4 minor summed in double (D)",
       {{"xa1", "1"}, {"xa4", "-16777216"}, {"xa7", "1"}, {"xa9", "-1"}, {"xa13", "1"}, {"xa14", "16777216"},
        {"xa16", "1"}, {"xa17", "1"}, {"xa18", "1"}, {"xa25", "1"}},
       {{"matrixcoefficientvalue", "1"}}},
      {"outer expansion summed in double (D)",
       {{"xa1", "1"}, {"xa5", "-16777216"}, {"xa7", "1"}, {"xa10", "-1"}, {"xa13", "1"}, {"xa15", "16777216"},
        {"xa19", "1"}, {"xa21", "1"}, {"xa22", "1"}, {"xa23", "1"}},
       {{"matrixcoefficientvalue", "1"}}},
      {"4 × 4 minor summed in double (D4)",
       {{"xa1", "1"}, {"xa7", "1"}, {"xa13", "1"}, {"xa18", "1"}, {"xa19", "1"}, {"xa25", "1"}, {"xa16", "-1"},
        {"xa17", "-1"}, {"constant1", "16777216"}, {"constant3", "16777216"}, {"constant2", "1"}},
       {{"sswap4", "1"}}},
      {"4 × 4 minor narrowed before the outer product (D4)",
       {{"xa1", "4097"}, {"constant4", "4097"}, {"xa7", "1"}, {"xa13", "1"}, {"xa25", "3"}},
       {{"sswap4", "50356224"}}},
  };
  for (const Case& c : cases) {
    solveSparse(5, c.entries);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(text(name), value) << c.what << ": " << name;
  }
}

TEST_F(LinEqTabTest, ASmallerSolveWritesNaOverALargerOne) {
  solveSystem({5,
               {{"1", "-1", "2", "-3", "-3", "12"},
                {"2", "-3", "1", "3", "2", "6"},
                {"1", "-2", "-2", "2", "-3", "-9"},
                {"-2", "2", "2", "-2", "-1", "3"},
                {"-2", "1", "2", "-1", "-2", "1"}}});
  // This snapshot holds all eleven result texts of the five-unknown solve.
  const Results five = results();
  // Choosing a size leaves the panel as the solve left it.
  chooseSize(2);
  EXPECT_EQ(results(), five);
  // The two-unknown solve must overwrite every slot beyond its size with n/a, including the ones
  // the five-unknown solve had filled.
  solveSystem({2, {{"2", "1", "5"}, {"1", "3", "10"}}});
  EXPECT_EQ(results(), (Results{"5", "5", "15", "n/a", "n/a", "n/a", "1", "3", "n/a", "n/a", "n/a"}));
  solveSystem({4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}});
  // The fifth slots, already n/a from the two-unknown solve, stay n/a after a four-unknown solve.
  EXPECT_EQ(text("sswap5"), "n/a");
  EXPECT_EQ(text("systeme"), "n/a");
}

// Text in fields outside the block (which a user cannot reach: they are
// hidden) takes no part in a solve.
TEST_F(LinEqTabTest, EntriesOutsideTheBlockChangeNothing) {
  const System two{2, {{"2", "1", "5"}, {"1", "3", "10"}}};
  const System four{4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}};
  for (const System& s : {two, four}) {
    // The baseline comes from a solve with nothing outside the block.
    const Results clean = solveSystem(s);
    for (int r = 1; r <= 5; ++r) {
      // A cell is outside the block when either its row or its column exceeds the size; it gets 7,
      // and each constant of a row beyond the size gets 9.
      for (int c = 1; c <= 5; ++c)
        if (r > s.size || c > s.size) kit::write(field(cellName(r, c)), "7");
      if (r > s.size) kit::write(field(constantName(r)), "9");
    }
    // The system is solved again without retyping the block, so only the new outside texts differ
    // from the baseline.
    solve();
    EXPECT_EQ(results(), clean) << s.size;
  }
}

TEST_F(LinEqTabTest, EditedResultsStayUntilTheNextSolveAndCountForNothing) {
  const System five{5,
                    {{"1", "-1", "2", "-3", "-3", "12"},
                     {"2", "-3", "1", "3", "2", "6"},
                     {"1", "-2", "-2", "2", "-3", "-9"},
                     {"-2", "2", "2", "-2", "-1", "3"},
                     {"-2", "1", "2", "-1", "-2", "1"}}};
  const Results solved = solveSystem(five);
  // Every result field now holds text that is no number.
  for (const char* name : kResults) kt::replaceText(field(name), "typed");
  chooseSize(5);
  // Neither choosing a size nor clearing the matrix touches the result fields, as the check on
  // sswap3 shows.
  clearMatrix();
  EXPECT_EQ(text("sswap3"), "typed");
  // The same texts as before show that the edited results were never read as input.
  EXPECT_EQ(solveSystem(five), solved);
}

// Entries beyond the single range and texts that are no numbers: every
// slot of the block still gets a number's text, an infinity or NAN.
TEST_F(LinEqTabTest, HugeAndHostileEntriesGiveTexts) {
  // The entries cover values beyond the single range (1e39, 1e400), values near its edge
  // (±3.4e38), a value near its smallest magnitude (1e-45), non-numbers ("abc", "-") and an empty
  // text.
  const char* entries[] = {"1e39", "-3.4e38", "3.4e38", "abc", "-", "1e-45", "1e400", ""};
  for (int n = 2; n <= 5; ++n) {
    chooseSize(n);
    // Starting the cycle at n gives each size a different arrangement. For n = 2 the entries are
    // cell(1,1) "3.4e38", cell(1,2) "abc", constant1 "-", cell(2,1) "1e-45", cell(2,2) "1e400" and
    // constant2 "".
    int i = n;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) enter(cellName(r, c), entries[i++ % std::size(entries)]);
      enter(constantName(r), entries[i++ % std::size(entries)]);
    }
    solve();
    for (int k = 0; k < 11; ++k) {
      const std::string t = text(kResults[k]);
      // Slot 0 is D, slots 1–5 are D1–D5 and slots 6–10 are a–e, so (k − 1) % 5 is the unknown's
      // index. For n = 3, k = 9 gives 3, which is outside the block.
      const bool inBlock = k == 0 || (k - 1) % 5 < n;
      if (!inBlock) {
        EXPECT_EQ(t, "n/a") << kResults[k];
      } else if (t != "INF" && t != "-INF" && t != "NAN") {
        // Reading the text back, narrowing it and printing it again must give the same text, so
        // the text is exactly a printed single.
        EXPECT_EQ(kit::Str(kit::single(kit::Val(t))), t) << n << " " << kResults[k];
      }
    }
  }
}

// The exact determinant of a small integer matrix, by cofactors.
std::int64_t exactDet(const std::vector<std::vector<std::int64_t>>& m) {
  const std::size_t n = m.size();
  // Cofactor expansion along the first row ends at 1 × 1.
  if (n == 1) return m[0][0];
  std::int64_t sum = 0;
  for (std::size_t c = 0; c < n; ++c) {
    std::vector<std::vector<std::int64_t>> minor;
    for (std::size_t r = 1; r < n; ++r) {
      std::vector<std::int64_t> row;
      for (std::size_t k = 0; k < n; ++k)
        if (k != c) row.push_back(m[r][k]);
      minor.push_back(row);
    }
    // The sign alternates by column. Entries of at most 9 in size keep a 5 × 5 result within
    // 5!·9^5 = 7085880, well inside 64 bits and below 2^24, so it is exact as a single.
    sum += (c % 2 == 0 ? 1 : -1) * m[0][c] * exactDet(minor);
  }
  return sum;
}

// Random small-integer systems typed through the fields, per size, a third
// of them with a repeated equation: every determinant is exact and each
// unknown is the quotient of their doubles narrowed to single.
TEST_F(LinEqTabTest, RandomIntegerSystemsAreSolvedExactly) {
  // A fixed seed makes the systems the same on every run.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> small(-9, 9);
  for (int n = 2; n <= 5; ++n) {
    for (int trial = 0; trial < 6; ++trial) {
      System s{n, {}};
      std::vector<std::vector<std::int64_t>> a(n, std::vector<std::int64_t>(n));
      std::vector<std::int64_t> b(n);
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= n; ++c) {
          // On every third trial the last equation copies the first, constant included, so the
          // exact determinant is 0, as checked below.
          const int v = (trial % 3 == 2 && r == n - 1) ? (c < n ? int(a[0][c]) : int(b[0])) : small(random);
          (c < n ? a[r][c] : b[r]) = v;
        }
        std::vector<std::string> row;
        for (int c = 0; c < n; ++c) row.push_back(std::to_string(a[r][c]));
        row.push_back(std::to_string(b[r]));
        s.rows.push_back(row);
      }
      const std::int64_t d = exactDet(a);
      if (trial % 3 == 2) {
        EXPECT_EQ(d, 0);
      }
      Results expected;
      // The determinant fits in 32 bits (at most 7085880 in size), so this text matches the
      // integer the tab prints.
      expected[0] = kit::Str(std::int32_t(d));
      for (int k = 0; k < 5; ++k) {
        if (k >= n) {
          // Slots beyond the size are expected to read n/a.
          expected[1 + k] = expected[6 + k] = "n/a";
          continue;
        }
        auto swapped = a;
        for (int r = 0; r < n; ++r) swapped[r][k] = b[r];
        const std::int64_t dk = exactDet(swapped);
        expected[1 + k] = kit::Str(std::int32_t(dk));
        // When d is 0 the double quotient is an infinity or NaN, matching the singular cases
        // above.
        expected[6 + k] = kit::Str(kit::single(double(dk) / double(d)));
      }
      EXPECT_EQ(solveSystem(s), expected) << n << " unknowns, trial " << trial;
    }
  }
}

// Random decimal systems typed through the fields, per size: every value
// is the scheme's on the entries narrowed to single, each entry read from
// its own field of its own equation.
TEST_F(LinEqTabTest, RandomDecimalSystemsFollowTheScheme) {
  std::mt19937 random(99);
  // Each entry has two decimals and is at most 999.99 in size.
  std::uniform_int_distribution<int> hundredths(-99999, 99999);
  for (int n = 2; n <= 5; ++n) {
    for (int trial = 0; trial < 3; ++trial) {
      System s{n, {}};
      lineq::Matrix<5> a{};
      lineq::Column<5> b{};
      for (int r = 0; r < n; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= n; ++c) {
          const std::string t = kit::Str(hundredths(random) / 100.0);
          row.push_back(t);
          (c < n ? a[r][c] : b[r]) = kit::single(kit::Val(t));
        }
        s.rows.push_back(row);
      }
      float d = 0;
      std::array<float, 5> swaps{};
      // A generic lambda over an integral_constant lets the runtime size select the Matrix<N> and
      // Column<N> templates at compile time. Only the first N rows and columns of the five-wide
      // holders are copied.
      auto scheme = [&](auto size) {
        constexpr std::size_t N = decltype(size)::value;
        lineq::Matrix<N> m{};
        lineq::Column<N> k{};
        for (std::size_t r = 0; r < N; ++r) {
          for (std::size_t c = 0; c < N; ++c) m[r][c] = a[r][c];
          k[r] = b[r];
        }
        d = lineq::det(m);
        // Each Dk is the determinant with column c replaced by the constants.
        for (std::size_t c = 0; c < N; ++c) swaps[c] = lineq::det(lineq::withColumn(m, c, k));
      };
      switch (n) {
        case 2: scheme(std::integral_constant<std::size_t, 2>{}); break;
        case 3: scheme(std::integral_constant<std::size_t, 3>{}); break;
        case 4: scheme(std::integral_constant<std::size_t, 4>{}); break;
        default: scheme(std::integral_constant<std::size_t, 5>{}); break;
      }
      Results expected;
      expected[0] = kit::Str(d);
      for (int k = 0; k < 5; ++k) {
        expected[1 + k] = k < n ? kit::Str(swaps[k]) : "n/a";
        // Each expected unknown is the scheme's own quotient of its single determinants, not an
        // exact value.
        expected[6 + k] = k < n ? kit::Str(lineq::unknown(swaps[k], d)) : "n/a";
      }
      EXPECT_EQ(solveSystem(s), expected) << n << " unknowns, trial " << trial;
    }
  }
}

}  // namespace
