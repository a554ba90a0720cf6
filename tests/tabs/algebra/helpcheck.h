// Checks shared by the algebra tabs' tests: a "?" button shows one help
// window of its class, however often it is pressed, built as its row says.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/testing.h"
#include "kit/window.h"
#include "page/helpwindow.h"
#include "tabs/helpwindowcheck.h"

namespace algebratest {

// Presses the button three times and checks the one window it shows,
// built as its row says.
inline void checkHelpButton(kit::Window& main, const std::string& button, const page::HelpRow& row, const char* file) {
  helpcheck::press(main, button);
  const std::string className(row.className), title(row.title);
  helpcheck::expectOneWindow({className.c_str(), title.c_str(), row.width, row.height, row.canvasLeft, row.canvasTop,
                              row.canvasWidth, row.canvasHeight, row.picture, file});
}

template <class W>
void checkClosedWindowIsBuiltAfresh(kit::Window& main, const std::string& button) {
  helpcheck::expectBuiltAfreshAfterCloseBox<W>(main, button);
}

}  // namespace algebratest
