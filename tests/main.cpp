// Runs every test inside one platform object, on Qt's offscreen platform
// unless a display is asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/application.h"
#include "kit/controls.h"
#include "kit/picture.h"
#include "kit/services.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  kit::Platform platform(argc, argv);
  // No test may block on a dialog or touch the desktop's clipboard.
  kit::setServices(std::make_unique<kit::RecordingServices>());
  kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
  // A cycle of handlers that set each other off fails the test that ran it.
  kit::setEventCycleReporter([](const std::string& report) { ADD_FAILURE() << report; });
  return RUN_ALL_TESTS();
}
