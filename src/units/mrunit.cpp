#include "units/mrunit.h"

namespace {
const kit::WindowSpec kWindow{"Unit Converter / Data Table", 628, 374, 0, 0, "fixed; minimize; composite"};
}

mrunit::mrunit() : Window("mrunit") {}

void mrunit::layout() { apply(kWindow); }

void mrunit::createControls() {}
