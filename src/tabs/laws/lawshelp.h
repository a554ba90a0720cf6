// The five help windows of the "Laws" tab: each shows one picture of its law
// or ratio over the main window, one window per class.
#pragma once

#include "page/helpwindow.h"
#include "page/pictures.h"

namespace laws {

// class name, title, width, height, picture, Canvas1 left, top, width, height
// The canvases of the two laws are larger than their windows, which show
// their top-left part. "soh" takes its canvas's size when it opens (184 by
// 150, not the 178 by 150 it is built with); "cah" and "toa" keep their own
// size and cut their canvases off at the right and bottom.
// clang-format off
inline constexpr page::HelpRow kLawOfCosines{"lawofcosiness", "Law of Cosines", 304, 363, &pictures::lawofcosines,
                                              -1, 0, 312, 402};
inline constexpr page::HelpRow kLawOfSines{"lawofsiness", "Law of Sines", 305, 366, &pictures::lawofsines,
                                            -2, -1, 581, 508};
inline constexpr page::HelpRow kSine{"soh", "Sine", 178, 150, &pictures::soh1, 0, 0, 184, 150,
                                      /*closeStrip=*/false, /*fitToCanvas=*/true};
inline constexpr page::HelpRow kCosine{"cah", "Cosine", 179, 148, &pictures::cah1, 0, 0, 188, 158,
                                        /*closeStrip=*/false, /*fitToCanvas=*/false, /*composite=*/true};
// clang-format on
inline constexpr page::HelpRow kTangent{"toa", "Tangent", 177, 144, &pictures::toa1, 0, 0, 188, 158};

}  // namespace laws

class lawofcosiness : public page::Help<laws::kLawOfCosines> {};
class lawofsiness : public page::Help<laws::kLawOfSines> {};
class soh : public page::Help<laws::kSine> {};
class cah : public page::Help<laws::kCosine> {};
class toa : public page::Help<laws::kTangent> {};
