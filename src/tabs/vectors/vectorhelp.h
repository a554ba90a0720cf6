// The "Vectors" tab's help window: vector addition by components, its
// formulas and a worked example, in one picture whose canvas is 14 pixels
// wider than the window.
#pragma once

#include "page/helpwindow.h"
#include "page/pictures.h"

namespace vectors {

// clang-format off
inline constexpr page::HelpRow kVectorAddition{"vectorwindow", "Vector Addition", 289, 266, &pictures::componentssum,
                                               0, 0, 303, 266};
// clang-format on

}  // namespace vectors

class vectorwindow : public page::Help<vectors::kVectorAddition> {};
