// Help windows: small floating windows, one per class, that show a picture
// (a formula or a worked explanation) over the main window.
#pragma once

#include <string_view>

#include "kit/window.h"

namespace page {

struct HelpRow {
  std::string_view className;
  std::string_view title;
  int width, height;
  kit::PictureRef (*picture)();
  // The picture canvas Canvas1, in window coordinates.
  int canvasLeft, canvasTop, canvasWidth, canvasHeight;
  // A close strip along the top: grey, red under the mouse; a press hides
  // the window.
  bool closeStrip = false;
  // The window takes its canvas's size, and the canvas moves to 0, 0.
  bool fitToCanvas = false;
  bool composite = false;
};

class HelpWindow : public kit::Window {
 public:
  explicit HelpWindow(const HelpRow& row);

 protected:
  void buildFrame() override;
  void buildControls() override;
  // Further controls of a window (formula labels), after the canvases.
  virtual void buildFormulaControls() {}
  void onOpen() override;

  const HelpRow& row_;
};

// One help-window class per row.
template <const HelpRow& Row>
class Help : public HelpWindow {
 public:
  Help() : HelpWindow(Row) {}
};

}  // namespace page
