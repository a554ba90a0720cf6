// Checks shared by the algebra tabs' tests: a "?" button shows one help
// window of its class, however often it is pressed, built as its row says.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/helpwindow.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace algebratest {

// Presses the button three times (the main window brought back to the front
// each time, as a user would click it) and checks the one window it shows.
inline void checkHelpButton(kit::Window& main, const std::string& button, const app::HelpRow& row,
                            const char* file) {
  for (int press = 0; press < 3; ++press) {
    main.setVisible(true);
    kit::testing::click(main.button(button));
  }
  int live = 0;
  for (kit::Window* w : kit::windows()) live += w->className() == row.className;
  EXPECT_EQ(live, 1) << row.className;
  kit::Window* w = kit::findWindow(row.className);
  ASSERT_NE(w, nullptr) << row.className;
  EXPECT_TRUE(w->visible()) << row.className;
  EXPECT_TRUE(w->floating()) << row.className;
  EXPECT_TRUE(w->hasCloseBox()) << row.className;
  EXPECT_FALSE(w->hasMinimizeBox()) << row.className;
  EXPECT_FALSE(w->resizable()) << row.className;
  EXPECT_EQ(w->title(), row.title);
  EXPECT_EQ(w->width(), row.width) << row.className;
  EXPECT_EQ(w->height(), row.height) << row.className;
  const kit::Canvas& canvas = w->canvas("Canvas1");
  EXPECT_EQ(canvas.left(), row.canvasLeft) << row.className;
  EXPECT_EQ(canvas.top(), row.canvasTop) << row.className;
  EXPECT_EQ(canvas.width(), row.canvasWidth) << row.className;
  EXPECT_EQ(canvas.height(), row.canvasHeight) << row.className;
  // The picture is drawn at the canvas's size.
  ASSERT_NE(canvas.backdrop(), nullptr) << row.className;
  EXPECT_EQ(canvas.backdrop(), row.picture());
  EXPECT_EQ(canvas.backdrop()->fileName(), file);
  EXPECT_EQ(canvas.backdrop()->width(), row.canvasWidth) << file;
  EXPECT_EQ(canvas.backdrop()->height(), row.canvasHeight) << file;
}

// Closing the window with its close box destroys it; the next press
// builds a new one with its picture.
template <class W>
void checkClosedWindowIsBuiltAfresh(kit::Window& main, const std::string& button) {
  main.setVisible(true);
  kit::testing::click(main.button(button));
  W* first = kit::liveInstance<W>();
  ASSERT_NE(first, nullptr);
  kit::testing::closeBox(*first);
  kit::testing::settle();
  EXPECT_EQ(kit::liveInstance<W>(), nullptr);
  main.setVisible(true);
  kit::testing::click(main.button(button));
  W* second = kit::liveInstance<W>();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->visible());
  EXPECT_NE(second->canvas("Canvas1").backdrop(), nullptr);
}

}  // namespace algebratest
