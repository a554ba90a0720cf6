#include "units/mrunit.h"

namespace {
const kit::WindowRow kWindow{"Unit Converter / Data Table", 628, 374, 0, 0, "fixed; minimize; composite"};
}

mrunit::mrunit() : Window("mrunit") {}

void mrunit::buildFrame() { apply(kWindow); }

void mrunit::buildControls() {}
