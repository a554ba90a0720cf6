// Vector resultant: the sum of the rows into the resultant panel, the
// panel's own edits, "Calculate", "Clear all Entries", "?" and the
// missing-vector solver.
//
// Every write raises the written field's TextChange before it returns, so
// the order of the writes and of the marker changes is what keeps the four
// panel handlers from setting each other off:
// - Mainvectormethod holds marker at 0 until its last write, so its angle
//   writes (and the X-Net/Y-Net handlers' angle writes inside it) do not
//   make the angle handlers rewrite X-Net and Y-Net.
// - The X-Net and Y-Net handlers hold componentmarker at 0 while they run,
//   so their angle writes start nothing.
// - The angle handlers hold anglemarker at 0 while they write X-Net and
//   Y-Net, so those writes recompute nothing.
#include <array>
#include <string>

#include "kit/services.h"
#include "tabs/vectors/vectorhelp.h"
#include "tabs/vectors/vectorrules.h"
#include "tabs/vectors/vectorstab.h"

namespace {

constexpr kit::Colour kQuadrantOn{180, 180, 180};
constexpr kit::Colour kQuadrantOff{230, 230, 230};
constexpr const char* kNeedOverall =
    "You must know the overall magnitude and standard angle to calculate a missing vector";

}  // namespace

void VectorsTab::Mainvectormethod() {
  marker = 0;
  vectors::RowValues m{}, a{};
  for (int n = 1; n <= vectors::kRows; ++n) m[n - 1] = kit::readDouble(mmagnitude(n));
  for (int n = 1; n <= vectors::kRows; ++n) a[n - 1] = kit::readDouble(aangle(n));
  const vectors::Components net = vectors::sum(m, a);
  const vectors::Resultant r = vectors::resultant(net.x, net.y);

  kit::write(verticalmagnitude, r.y);
  kit::write(horizontalmagnitude, r.x);
  kit::write(mainmagnitude, r.magnitude);
  kit::write(angle, r.local);
  kit::write(quadrant, std::string(vectors::quadrantSlashedText(r.quadrant)));
  for (int q = 1; q <= 4; ++q) quad(q).setFillColor(q == r.quadrant ? kQuadrantOn : kQuadrantOff);
  kit::write(bigangle, r.overall);

  const vectors::OverallRow row = vectors::overallRow(r);
  kit::write(overallmagtext, row.magnitude);
  kit::write(angletext, row.angle);
  kit::write(xtext, row.x);
  kit::write(ytext, row.y);
  marker = 1;
}

void VectorsTab::PushButton72_Action() { Mainvectormethod(); }

void VectorsTab::PushButton73_Action() {
  // Each emptied field runs its handler as typing would: an emptied
  // magnitude or angle converts its row and recomputes, the emptied angles
  // of the panel rewrite X-Net and Y-Net as the markers allow.
  vectorpop.setListIndex(0);
  for (kit::TextField* f : mmagnitude) kit::write(*f, "");
  for (kit::TextField* f : aangle) kit::write(*f, "");
  for (kit::TextField* f : xcomponent) kit::write(*f, "");
  for (kit::TextField* f : ycomponent) kit::write(*f, "");
  kit::write(initialrefangle, "");
  kit::write(verticalmagnitude, "");
  kit::write(horizontalmagnitude, "");
  kit::write(angle, "");
  kit::write(mainmagnitude, "");
  kit::write(bigangle, "");
}

void VectorsTab::PushButton75_Action() { kit::show<vectorwindow>(); }

void VectorsTab::vectorbutton_Action(int n) {
  // The overall vector as typed: in components mode, selecting mode 0
  // recomputes the panel from the rows, which would replace it.
  const std::string overallAngle = bigangle.text();
  const std::string overallMagnitude = mainmagnitude.text();
  vectorpop.setListIndex(0);

  vectors::RowValues m{}, a{};
  for (int i = 1; i <= vectors::kRows; ++i) m[i - 1] = kit::readDouble(mmagnitude(i));
  for (int i = 1; i <= vectors::kRows; ++i) a[i - 1] = kit::readDouble(aangle(i));
  const vectors::Components rest =
      vectors::remainder(kit::Val(overallMagnitude), kit::Val(overallAngle), m, a, n);
  const vectors::Missing v = vectors::missingVector(rest, magcheck.value(), kit::readDouble(initialrefangle));

  // Written while the button is still selected, so the row's own handlers
  // leave these writes alone.
  kit::write(mmagnitude(n), v.magnitude);
  kit::write(aangle(n), v.angle);
  kit::clearMomentary(vectorbutton(n));
  if (overallAngle.empty() || overallMagnitude.empty()) kit::MsgBox(kNeedOverall);
  vector(n);
  if (n == 1) {
    // Row 1 also gets the components of the signed vector; in mode 0 these
    // writes start nothing.
    const vectors::Components c = vectors::components(v.signedMagnitude, v.arcAngle);
    kit::write(xcomponent(1), c.x);
    kit::write(ycomponent(1), c.y);
  }
}

void VectorsTab::netComponentsChanged() {
  componentmarker = 0;
  if (anglemarker == 1) {
    const vectors::Resultant r =
        vectors::resultant(kit::readDouble(horizontalmagnitude), kit::readDouble(verticalmagnitude));
    kit::write(quadrant, std::string(vectors::quadrantText(r.quadrant)));
    kit::write(mainmagnitude, r.magnitude);
    kit::write(angle, r.local);
    kit::write(bigangle, r.overall);
  }
  componentmarker = 1;
}

void VectorsTab::horizontalmagnitude_TextChange() { netComponentsChanged(); }

void VectorsTab::verticalmagnitude_TextChange() { netComponentsChanged(); }

void VectorsTab::angleChanged(const kit::TextField& own) {
  const double M = kit::readDouble(mainmagnitude);
  const double A = kit::readDouble(own);
  if (componentmarker != 1 || marker != 1) return;
  anglemarker = 0;
  const vectors::Components c = vectors::components(M, A);
  kit::write(horizontalmagnitude, c.x);
  kit::write(verticalmagnitude, c.y);
  anglemarker = 1;
}

void VectorsTab::angle_TextChange() { angleChanged(angle); }

void VectorsTab::bigangle_TextChange() { angleChanged(bigangle); }
