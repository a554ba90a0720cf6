/*
 * Builds the converter window from its fixed frame row, wires File > Close Window to close it, and
 * empties the result panel at each opening.
 */
#include "units/mrunit.h"

namespace {
const kit::WindowRow kWindow{"Unit Converter / Data Table", 628, 374, 0, 0, "fixed; minimize; composite"};
}

mrunit::mrunit() : PageWindow("mrunit", kWindow) {}

void mrunit::bindMenuCommands() {
  addMenuHandler("FileCloseWindow", [this] { return FileCloseWindow_Action(); });
}

void mrunit::onOpen() { page().clear(); }

bool mrunit::FileCloseWindow_Action() {
  close();
  return false;
}
