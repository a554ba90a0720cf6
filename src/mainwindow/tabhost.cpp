#include "mainwindow/tabhost.h"

namespace {

using kit::Kind;

const kit::WindowRow kFrame{"Quorvel", 987, 537, 0, 2, "fixed; minimize; composite; liveresize"};

// clang-format off
const kit::ControlRow kTabPanel{
    "TabPanel1", Kind::TabPanel, 19, 17, 948, 503, 0, 0, "", 0,
    "Geometry\rTriangulator\rLaws\rZeroes\rLogs / Exp.\rVectors\rConics\rAxes Rotation\rMatrices\rLin Eq.\r"
    "Seq.\rOther",
    ""};
// clang-format on

}  // namespace

TabHost::TabHost(std::string className, std::vector<PageSlot> pages)
    : Window(std::move(className)), slots_(std::move(pages)) {
  // Help windows open over this window.
  kit::setMainWindow(this);
}

TabHost::~TabHost() = default;

void TabHost::buildFrame() { apply(kFrame); }

void TabHost::buildControls() {
  create(kTabPanel);
  // Each page creates its own controls and binds its handlers, the page of
  // a tab not shown yet when first needed. Only the selected tab's controls
  // show, so the order of the pages has no visible effect.
  pages_.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i)
    createWhenNeeded(slots_[i].tab, [this, i] { pages_[i] = slots_[i].make(*this); });
}
