// The checks every tab's tests make of a help window that a button shows:
// one window of its class however often it is asked for, floating, with a
// close box and a fixed size, its picture on Canvas1 at the canvas's size;
// built afresh after its close box.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/picture.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace helpcheck {

// What the window must look like once shown.
struct Expected {
  const char* className;
  const char* title;
  int width, height;  // as shown
  int canvasLeft, canvasTop, canvasWidth, canvasHeight;
  kit::PictureRef (*picture)();
  const char* file;
};

// Presses a button of the main window several times, the main window
// brought back to the front each time as a user would click it.
inline void press(kit::Window& main, const std::string& button, int times = 3) {
  for (int i = 0; i < times; ++i) {
    main.setVisible(true);
    kit::testing::click(main.button(button));
  }
}

inline void expectOneWindow(const Expected& h) {
  SCOPED_TRACE(h.className);
  int live = 0;
  for (kit::Window* w : kit::windows()) live += w->className() == h.className;
  EXPECT_EQ(live, 1);
  kit::Window* w = kit::findWindow(h.className);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->visible());
  EXPECT_TRUE(w->floating());
  EXPECT_TRUE(w->hasCloseBox());
  EXPECT_FALSE(w->hasMinimizeBox());
  EXPECT_FALSE(w->resizable());
  EXPECT_EQ(w->title(), h.title);
  EXPECT_EQ(w->width(), h.width);
  EXPECT_EQ(w->height(), h.height);
  const kit::Canvas& canvas = w->canvas("Canvas1");
  EXPECT_EQ(canvas.left(), h.canvasLeft);
  EXPECT_EQ(canvas.top(), h.canvasTop);
  EXPECT_EQ(canvas.width(), h.canvasWidth);
  EXPECT_EQ(canvas.height(), h.canvasHeight);
  ASSERT_NE(canvas.backdrop(), nullptr);
  EXPECT_EQ(canvas.backdrop(), h.picture());
  EXPECT_EQ(canvas.backdrop()->fileName(), h.file);
  // The picture is drawn at the canvas's size, not scaled.
  EXPECT_EQ(canvas.backdrop()->width(), h.canvasWidth);
  EXPECT_EQ(canvas.backdrop()->height(), h.canvasHeight);
}

// Closing the window with its close box destroys it; the next press builds
// a new one with its picture.
template <class W>
void expectBuiltAfreshAfterCloseBox(kit::Window& main, const std::string& button) {
  press(main, button, 1);
  W* first = kit::liveInstance<W>();
  ASSERT_NE(first, nullptr);
  kit::testing::closeBox(*first);
  kit::testing::settle();
  EXPECT_EQ(kit::liveInstance<W>(), nullptr);
  press(main, button, 1);
  W* second = kit::liveInstance<W>();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->visible());
  EXPECT_NE(second->canvas("Canvas1").backdrop(), nullptr);
}

}  // namespace helpcheck
