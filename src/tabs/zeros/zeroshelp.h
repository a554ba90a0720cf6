// The "Zeroes" tab's help window: a picture that explains what a zero of a
// polynomial is and how synthetic division tests a candidate.
#pragma once

#include "page/helpwindow.h"
#include "page/pictures.h"

namespace zeros {

// The canvas is larger than the window, which shows its top-left 391 by 245.
// clang-format off
inline constexpr page::HelpRow kZeroPolynomial{"zeropolynomial", "Zeros of a Polynomial", 391, 245,
                                               &pictures::zeroofpolynomial, 0, 0, 403, 307};
// clang-format on

}  // namespace zeros

class zeropolynomial : public page::Help<zeros::kZeroPolynomial> {};
