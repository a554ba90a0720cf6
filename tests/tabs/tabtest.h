// A fixture that builds one tab page on a bare window (the main window's
// frame and tab control, no other page), selects the page's tab and closes
// every window afterwards, with the services recording instead of acting.
#pragma once

#include <gtest/gtest.h>

#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/tabhost.h"

template <class P>
class TabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services().messages.clear();
    services().urls.clear();
    services().clipboard.clear();
    main = &kit::instance<OneTabHost<P>>();
    page = main->template page<P>();
    kit::testing::selectTab(*main, P::kTab);
    kit::testing::settle();
  }
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kit::testing::settle();
  }
  static kit::RecordingServices& services() { return static_cast<kit::RecordingServices&>(kit::services()); }

  OneTabHost<P>* main = nullptr;
  P* page = nullptr;
};
