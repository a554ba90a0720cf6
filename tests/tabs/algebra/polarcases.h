// The polar conversion's cases, shared by the test of the rule and the test
// of the "Other" tab: the radius and the angle in degrees as typed, and the
// texts of x and y they give.
#pragma once

namespace algebratest {

struct PolarCase {
  const char* radius;
  const char* angle;
  const char* x;
  const char* y;
};

inline constexpr PolarCase kPolarCases[] = {
    {"", "", "0", "0"},
    {"1", "90", "-3.8285688e-16", "1"},
    {"1", "180", "-1", "-7.6571376e-16"},
    {"2", "30", "1.7320508", "1"},
    {"10", "45", "7.071068", "7.071068"},
    {"3", "-90", "-1.1485706e-15", "-3"},
    {"-2", "0", "-2", "0"},
    {"-2", "90", "7.6571376e-16", "-2"},
    {"1", "720", "1", "3.062855e-15"},
    {"2", "420", "1", "1.7320508"},
    // A text that is not a number reads as 0.
    {"abc", "45", "0", "0"},
    // Beyond single precision the radius is infinite.
    {"1e39", "0", "INF", "NAN"},
};

}  // namespace algebratest
