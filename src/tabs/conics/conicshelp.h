// The seven help windows of the "Conics" and "Axes Rotation" tabs: each shows
// one picture over the main window, one window per class. The conic groups'
// "?" buttons open the window of the chosen form (at the origin, or at
// (h,k)); "Example Problem" opens the rotation example.
//
// Most canvases are larger than their windows, and some start a pixel or two
// left of the edge: the window shows the top-left part of the picture,
// unscaled, so each picture keeps what matters inside that part.
#pragma once

#include "page/helpwindow.h"
#include "page/pictures.h"

namespace conics {

// clang-format off
// class name, title, width, height, picture, Canvas1 left, top, width, height
inline constexpr page::HelpRow kEllipseAtOrigin{"centeredellipse", "Ellipse at Origin", 356, 339,
                                                &pictures::centerellipse, 0, 0, 386, 362};
inline constexpr page::HelpRow kEllipseOffCentre{"offcenteredellipse", "Ellipse with center at (h,k)", 393, 368,
                                                 &pictures::ellipseoff, -2, 0, 395, 375};
inline constexpr page::HelpRow kParabolaAtOrigin{"originparabola", "Parabola at Origin", 390, 374,
                                                 &pictures::parbolacenter, -2, 0, 394, 374};
inline constexpr page::HelpRow kParabolaOffCentre{"parabolaoffcentered", "Parabola centered at (h,k)", 389, 367,
                                                  &pictures::parabolaoff, -2, 0, 397, 377};
inline constexpr page::HelpRow kHyperbolaAtOrigin{"hyperbolacenter", "Hyperbola at Origin", 390, 373,
                                                  &pictures::hyperbolacenter1, -1, 0, 412, 398};
inline constexpr page::HelpRow kHyperbolaOffCentre{"hyperbolaoff", "Hyperbola off-centered at (h,k)", 394, 373,
                                                   &pictures::hyperbolasoff, 0, 0, 411, 373};
inline constexpr page::HelpRow kRotation{"rotatedconics", "Rotating a Conic to eliminate the Bxy term", 551, 441,
                                         &pictures::rotate1, 0, 0, 557, 451};
// clang-format on

}  // namespace conics

class centeredellipse : public page::Help<conics::kEllipseAtOrigin> {};
class offcenteredellipse : public page::Help<conics::kEllipseOffCentre> {};
class originparabola : public page::Help<conics::kParabolaAtOrigin> {};
class parabolaoffcentered : public page::Help<conics::kParabolaOffCentre> {};
class hyperbolacenter : public page::Help<conics::kHyperbolaAtOrigin> {};
class hyperbolaoff : public page::Help<conics::kHyperbolaOffCentre> {};
class rotatedconics : public page::Help<conics::kRotation> {};
