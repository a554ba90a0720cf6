// A dark desktop theme for the tests: the "darker" colour scheme of qt6ct,
// its active colours in the toolkit's order of palette roles, for
// kit::testing::ApplicationPalette.
#pragma once

#include <vector>

#include "kit/types.h"

namespace darktheme {

inline const std::vector<kit::Colour> kDarker = {
    {255, 255, 255},  // window text
    {66, 66, 69},     // button
    {151, 151, 151},  // light
    {94, 92, 91},     // midlight
    {48, 47, 46},     // dark
    {74, 73, 71},     // mid
    {255, 255, 255},  // text
    {255, 255, 255},  // bright text
    {255, 255, 255},  // button text
    {61, 61, 61},     // base
    {34, 32, 32},     // window
    {231, 228, 224},  // shadow
    {18, 96, 138},    // highlight
    {249, 249, 249},  // highlighted text
    {9, 134, 211},    // link
    {167, 11, 6},     // visited link
    {92, 91, 90},     // alternate base
    {255, 255, 255},  // (no role)
    {63, 63, 54},     // tooltip base
    {255, 255, 255},  // tooltip text
};

}  // namespace darktheme
