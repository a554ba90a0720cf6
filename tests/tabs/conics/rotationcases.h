// The rotation of axes as both its rules' test and the "Axes Rotation" tab's
// test check it: the six entries A … F, the turned coefficients A′, C′, D′,
// E′, F′ as written, the angle and the sentence that names the conic.
#pragma once

#include <array>
#include <string_view>

namespace rotationcases {

inline constexpr const char* kEllipse = "This conic appears to be a Circle or an Ellipse since B²-4AC < 0";
inline constexpr const char* kParabola = "This appears to be a Parabola since B²-4AC =0";
inline constexpr const char* kHyperbola = "This appears to be a Hyberbola since B²-4AC > 0";

struct Case {
  std::array<std::string_view, 6> in;
  std::array<const char*, 5> out;
  const char* angle;
  const char* kind;
};

// clang-format off
inline constexpr Case kCases[] = {
    {{"5", "-6", "5", "0", "0", "-8"}, {"2", "8", "0", "0", "-8"}, "45.00º", kEllipse},
    // 2.5 and -2.5 as single precision reaches them.
    {{"2", "3", "-2", "4", "5", "6"}, {"2.4999998", "-2.4999998", "5.3758717", "3.4785051", "6"}, "18.43º", kHyperbola},
    // cot 2θ < 0: the angle lies above 45°.
    {{"1", "1", "2", "0", "0", "0"}, {"2.207107", "0.7928933", "0", "0", "0"}, "67.50º", kEllipse},
    {{"1", "2", "1", "0", "0", "0"}, {"1.9999999", "0", "0", "0", "0"}, "45.00º", kParabola},
    {{"0", "1", "0", "0", "0", "-1"}, {"0.49999997", "-0.49999997", "0", "0", "-1"}, "45.00º", kHyperbola},
    // No xy term: no turn.
    {{"1", "0", "4", "0", "0", "-4"}, {"1", "4", "0", "0", "-4"}, "0.00º", kEllipse},
    {{"4", "0", "1", "2", "3", "-4"}, {"4", "1", "2", "3", "-4"}, "0.00º", kEllipse},
    // No xy term and A = C: no turn is needed either.
    {{"1", "0", "1", "0", "0", "-4"}, {"1", "1", "0", "0", "-4"}, "0.00º", kEllipse},
    {{"0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, "0.00º", kParabola},
    // Text that is not a number reads as 0.
    {{"", "", "", "", "", ""}, {"0", "0", "0", "0", "0"}, "0.00º", kParabola},
    {{"2", "abc", "2", "1", "-1", "3"}, {"2", "2", "1", "-1", "3"}, "0.00º", kEllipse},
    {{"2", "x", "2", "", "-", "7"}, {"2", "2", "0", "0", "7"}, "0.00º", kEllipse},
    // Squares too small for single precision.
    {{"1e-30", "1e-30", "1e-30", "1", "2", "3"}, {"1e-30", "1e-30", "1", "2", "3"}, "0.00º", kEllipse},
    // B² = 4AC holds for the values held.
    {{"0.5", "1", "0.5", "0", "0", "0"}, {"0.99999994", "0", "0", "0", "0"}, "45.00º", kParabola},
    {{"0.1", "0.2", "0.1", "0", "0", "0"}, {"0.19999999", "0", "0", "0", "0"}, "45.00º", kParabola},
};
// clang-format on

}  // namespace rotationcases
