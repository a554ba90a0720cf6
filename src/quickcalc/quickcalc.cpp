#include "quickcalc/quickcalc.h"

namespace {
const kit::WindowSpec kWindow{"QuickCalc", 192, 438, 3, 0, "fixed; minimize; composite; backcolor=#e6e6e6"};
}

quickcalc::quickcalc() : Window("quickcalc") {}

void quickcalc::layout() { apply(kWindow); }

void quickcalc::createControls() {}
