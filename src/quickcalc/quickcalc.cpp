#include "quickcalc/quickcalc.h"

namespace {
const kit::WindowRow kWindow{"QuickCalc", 192, 438, 3, 0, "fixed; minimize; composite; backcolor=#e6e6e6"};
}

quickcalc::quickcalc() : Window("quickcalc") {}

void quickcalc::buildFrame() { apply(kWindow); }

void quickcalc::buildControls() {}
