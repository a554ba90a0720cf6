/*
 * Loads each named picture from its file on first request and keeps it in a slot for later
 * requests. Every public accessor passes its Slot to request, which indexes both the slots array
 * and kResources with it. So the enum, the table rows and kCount must stay in the same order and
 * count. all hands out the table, each row carrying a pointer back to its accessor. clearCache
 * empties every slot, so the next request opens the file again.
 */
#include "page/pictures.h"

#include <array>

namespace pictures {

namespace {

// One slot per resource, in the order of the table below.
enum Slot {
  // Each name here pairs with the kResources row at the same position. Adding a picture means
  // adding its slot and its row at matching places.
  kChangeofbase, kCah1, kCenterellipse, kEllipseoff, kHyperbolacenter1, kHyperbolasoff, kParabolaoff,
  kParbolacenter, kSoh1, kToa1, kExponentialgrowth, kIcon1, kLawofcosines, kLawofsines, kLogtoexponent,
  kObliquee, kPolar, kQuadratic, kRighttriangle, kRotate1, kCircle, kCone, kCylinder, kRectangularsolid,
  kRrrectangle, kSphere, kSquare, kTriangle, kSolvingforexponent, kComponentssum, kZeroofpolynomial,
  // kCount stays last, so it equals the number of pictures, thirty-seven, and sizes both arrays.
  kClosegrey, kClosered, kArrowdown, kArrowacross, kNotriangleselected, kTriangleabc, kCount
};

// A function-local static is made on its first call, so the slots exist whenever request first
// runs.
std::array<kit::PictureRef, kCount>& slots() {
  static std::array<kit::PictureRef, kCount> s;
  return s;
}

kit::PictureRef request(Slot slot);

// A row gives the resource name, the file opened, whether white becomes transparent, and the
// accessor. The file can differ from the name, as cah1 reads cah.gif. More rows than kCount fails
// to compile.
const std::array<Resource, kCount> kResources{{
    // resource             file                       white transparent
    {"changeofbase", "changeofbase.gif", false, &changeofbase},
    {"cah1", "cah.gif", false, &cah1},
    {"centerellipse", "centerellipse.gif", false, &centerellipse},
    {"ellipseoff", "ellipseoff.gif", false, &ellipseoff},
    {"hyperbolacenter1", "hyperbolacenter.gif", false, &hyperbolacenter1},
    {"hyperbolasoff", "hyperbolasoff.gif", false, &hyperbolasoff},
    {"parabolaoff", "parabolaoff.gif", false, &parabolaoff},
    {"parbolacenter", "parbolacenter.gif", false, &parbolacenter},
    {"soh1", "soh.gif", false, &soh1},
    {"toa1", "toa.gif", false, &toa1},
    {"exponentialgrowth", "exponentialgrowth.gif", false, &exponentialgrowth},
    {"icon1", "quorvel2011icon.png", true, &icon1},
    {"lawofcosines", "lawofcosines.gif", false, &lawofcosines},
    {"lawofsines", "lawofsines.gif", false, &lawofsines},
    {"logtoexponent", "logtoexponent.gif", false, &logtoexponent},
    {"obliquee", "oblliquetriangle.png", true, &obliquee},
    {"polar", "polar.gif", false, &polar},
    {"quadratic", "quadratic.gif", false, &quadratic},
    {"righttriangle", "righttriangle.png", true, &righttriangle},
    {"rotate1", "rotate.gif", false, &rotate1},
    {"circle", "circle.gif", false, &circle},
    {"cone", "cone.gif", false, &cone},
    {"cylinder", "cylinder.gif", false, &cylinder},
    {"rectangularsolid", "rectangularsolid.gif", false, &rectangularsolid},
    {"rrrectangle", "rrrectangle.gif", false, &rrrectangle},
    {"sphere", "sphere.gif", false, &sphere},
    {"square", "square.gif", false, &square},
    {"triangle", "triangle.gif", false, &triangle},
    {"solvingforexponent", "solvingforexponent.gif", false, &solvingforexponent},
    {"componentssum", "componentssum.gif", false, &componentssum},
    {"zeroofpolynomial", "zeroofpolynomial.gif", false, &zeroofpolynomial},
    {"closegrey", "closegrey.jpg", false, &closegrey},
    {"closered", "closered.jpg", false, &closered},
    {"arrowdown", "arrowdown.png", false, &arrowdown},
    {"arrowacross", "arrowacross.png", false, &arrowacross},
    {"notriangleselected", "notriangleselected.png", false, &notriangleselected},
    {"triangleabc", "triangleabc.png", false, &triangleabc},
}};

kit::PictureRef request(Slot slot) {
  kit::PictureRef& held = slots()[slot];
  // A held picture is returned without reopening its file.
  if (held) return held;
  const Resource& r = kResources[slot];
  // held is a reference into the slot, so this stores the result there. An empty result leaves the
  // slot empty, and the next request opens the file again.
  held = kit::openPicture(std::string(r.file));
  // Transparency is set once, only on a picture that opened, when it is first loaded.
  if (held && r.whiteTransparent) held->setWhiteTransparent(true);
  return held;
}

}  // namespace

// Each accessor is one Slot lookup: the first call may open a file, and later calls return the
// same picture.
kit::PictureRef changeofbase() { return request(kChangeofbase); }
kit::PictureRef cah1() { return request(kCah1); }
kit::PictureRef centerellipse() { return request(kCenterellipse); }
kit::PictureRef ellipseoff() { return request(kEllipseoff); }
kit::PictureRef hyperbolacenter1() { return request(kHyperbolacenter1); }
kit::PictureRef hyperbolasoff() { return request(kHyperbolasoff); }
kit::PictureRef parabolaoff() { return request(kParabolaoff); }
kit::PictureRef parbolacenter() { return request(kParbolacenter); }
kit::PictureRef soh1() { return request(kSoh1); }
kit::PictureRef toa1() { return request(kToa1); }
kit::PictureRef exponentialgrowth() { return request(kExponentialgrowth); }
kit::PictureRef icon1() { return request(kIcon1); }
kit::PictureRef lawofcosines() { return request(kLawofcosines); }
kit::PictureRef lawofsines() { return request(kLawofsines); }
kit::PictureRef logtoexponent() { return request(kLogtoexponent); }
kit::PictureRef obliquee() { return request(kObliquee); }
kit::PictureRef polar() { return request(kPolar); }
kit::PictureRef quadratic() { return request(kQuadratic); }
kit::PictureRef righttriangle() { return request(kRighttriangle); }
kit::PictureRef rotate1() { return request(kRotate1); }
kit::PictureRef circle() { return request(kCircle); }
kit::PictureRef cone() { return request(kCone); }
kit::PictureRef cylinder() { return request(kCylinder); }
kit::PictureRef rectangularsolid() { return request(kRectangularsolid); }
kit::PictureRef rrrectangle() { return request(kRrrectangle); }
kit::PictureRef sphere() { return request(kSphere); }
kit::PictureRef square() { return request(kSquare); }
kit::PictureRef triangle() { return request(kTriangle); }
kit::PictureRef solvingforexponent() { return request(kSolvingforexponent); }
kit::PictureRef componentssum() { return request(kComponentssum); }
kit::PictureRef zeroofpolynomial() { return request(kZeroofpolynomial); }
kit::PictureRef closegrey() { return request(kClosegrey); }
kit::PictureRef closered() { return request(kClosered); }
kit::PictureRef arrowdown() { return request(kArrowdown); }
kit::PictureRef arrowacross() { return request(kArrowacross); }
kit::PictureRef notriangleselected() { return request(kNotriangleselected); }
kit::PictureRef triangleabc() { return request(kTriangleabc); }

// The same table request indexes, in Slot order.
std::span<const Resource> all() { return kResources; }

// After this, every accessor opens its file again on its next call.
void clearCache() {
  for (auto& s : slots()) s.reset();
}

}  // namespace pictures
