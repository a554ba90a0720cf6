// The six help windows of the "Logs / Exp." and "Other" tabs: each shows the
// picture of one formula over the main window, one window per class.
#pragma once

#include "page/helpwindow.h"
#include "page/pictures.h"

namespace algebra {

// class name, title, width, height, picture, Canvas1 left, top, width, height
// Every canvas is larger than its window, which shows its top-left part
// (the growth canvas also starts one pixel left of the window, the
// quadratic one one pixel above it). The polar window carries a close
// strip along its top and shows its picture below it.
// clang-format off
inline constexpr page::HelpRow kSolveExponent{"solveexponent", "Solving for Exponent", 157, 150,
                                              &pictures::solvingforexponent, 0, 0, 165, 166};
inline constexpr page::HelpRow kBaseChange{"basechange", "Change of Base", 211, 111, &pictures::changeofbase,
                                           0, 0, 219, 130};
inline constexpr page::HelpRow kLogToRegular{"logtoregular", "Logaritm to Standard", 165, 132,
                                             &pictures::logtoexponent, 0, 0, 171, 157};
inline constexpr page::HelpRow kGrowth{"exponentialgrowthwindow", "Exponential Growth: Solved for T", 204, 220,
                                       &pictures::exponentialgrowth, -1, 0, 212, 220};
inline constexpr page::HelpRow kPolar{"polarr", "Polar to XY", 177, 167, &pictures::polar, 13, 30, 161, 127,
                                      /*closeStrip=*/true};
inline constexpr page::HelpRow kQuadratic{"quad", "Quadratic Formula", 212, 114, &pictures::quadratic,
                                          0, -1, 218, 134};
// clang-format on

}  // namespace algebra

class solveexponent : public page::Help<algebra::kSolveExponent> {};
class basechange : public page::Help<algebra::kBaseChange> {};
class logtoregular : public page::Help<algebra::kLogToRegular> {};
class exponentialgrowthwindow : public page::Help<algebra::kGrowth> {};
class polarr : public page::Help<algebra::kPolar> {};
class quad : public page::Help<algebra::kQuadratic> {};
