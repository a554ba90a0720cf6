// The program's named pictures. Each is read from its file in the resources
// folder on first use and kept for the rest of the run; a request that
// finds no picture leaves the slot empty, so the next request tries again.
#pragma once

#include <span>
#include <string_view>

#include "kit/picture.h"

namespace pictures {

kit::PictureRef changeofbase();
kit::PictureRef cah1();
kit::PictureRef centerellipse();
kit::PictureRef ellipseoff();
kit::PictureRef hyperbolacenter1();
kit::PictureRef hyperbolasoff();
kit::PictureRef parabolaoff();
kit::PictureRef parbolacenter();
kit::PictureRef soh1();
kit::PictureRef toa1();
kit::PictureRef exponentialgrowth();
kit::PictureRef icon1();
kit::PictureRef lawofcosines();
kit::PictureRef lawofsines();
kit::PictureRef logtoexponent();
kit::PictureRef obliquee();
kit::PictureRef polar();
kit::PictureRef quadratic();
kit::PictureRef righttriangle();
kit::PictureRef rotate1();
kit::PictureRef circle();
kit::PictureRef cone();
kit::PictureRef cylinder();
kit::PictureRef rectangularsolid();
kit::PictureRef rrrectangle();
kit::PictureRef sphere();
kit::PictureRef square();
kit::PictureRef triangle();
kit::PictureRef solvingforexponent();
kit::PictureRef componentssum();
kit::PictureRef zeroofpolynomial();
kit::PictureRef closegrey();
kit::PictureRef closered();
kit::PictureRef arrowdown();
kit::PictureRef arrowacross();
kit::PictureRef notriangleselected();
kit::PictureRef triangleabc();

struct Resource {
  std::string_view name;
  std::string_view file;
  bool whiteTransparent;  // white pixels are not drawn
  kit::PictureRef (*request)();
};

// All thirty-seven, in the program's order.
std::span<const Resource> all();

// Empties every slot, as at start (tests only).
void clearCache();

}  // namespace pictures
