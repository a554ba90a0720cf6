// A fixture that starts the program as main() does and closes every window
// afterwards, with the services recording instead of acting.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "kit/menu.h"
#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/window1.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services().messages.clear();
    services().urls.clear();
    app::startup();
    kit::testing::settle();
    main = &kit::instance<Window1>();
  }
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kit::testing::settle();
  }
  static kit::RecordingServices& services() { return static_cast<kit::RecordingServices&>(kit::services()); }
  Window1* main = nullptr;
};
