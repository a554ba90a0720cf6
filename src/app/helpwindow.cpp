/*
 * Builds a help window from a HelpSpec. layout takes the title, size and composite option from the
 * spec. createControls adds the picture canvas, then the optional close strip, then the formula
 * controls. onOpen moves the picture to the corner when the window is sized to fit it.
 */
#include "app/helpwindow.h"

#include "app/pictures.h"

namespace app {

HelpWindow::HelpWindow(const HelpSpec& spec) : Window(std::string(spec.className)), spec_(spec) {}

void HelpWindow::layout() {
  apply(kit::WindowSpec{spec_.title, spec_.width, spec_.height, 3, 1, spec_.composite ? "composite" : ""});
}

void HelpWindow::createControls() {
  const kit::ControlRow picture{"Canvas1",         kit::Kind::Canvas, spec_.canvasLeft, spec_.canvasTop,
                                spec_.canvasWidth, spec_.canvasHeight, 0, 0, "", 0, "", "", spec_.picture};
  create(picture);
  if (spec_.fitToCanvas) {
    // On the canvas's Open event the window takes the canvas's size, so a fitted window matches
    // its picture exactly.
    bind("Canvas1", kit::Event::Open, std::function<void()>([this] {
           setWidth(control("Canvas1").width());
           setHeight(control("Canvas1").height());
         }));
  }
  if (spec_.closeStrip) {
    // The strip is 292 by 20 at the window's top-left corner and starts out showing the grey close
    // image.
    const kit::ControlRow strip{"Canvas2", kit::Kind::Canvas, 0, 0, 292, 20, 0, 1, "", 0, "", "", &pictures::closegrey};
    create(strip);
    bind("Canvas2", kit::Event::MouseEnter,
         std::function<void()>([this] { canvas("Canvas2").setBackdrop(pictures::closered()); }));
    bind("Canvas2", kit::Event::MouseExit,
         std::function<void()>([this] { canvas("Canvas2").setBackdrop(pictures::closegrey()); }));
    bind("Canvas2", kit::Event::MouseDown, std::function<bool(int, int)>([this](int, int) {
           // The grey image is restored before the window is hidden, so the strip shows grey, not
           // red, when the window is next shown.
           canvas("Canvas2").setBackdrop(pictures::closegrey());
           canvas("Canvas2").window().setVisible(false);
           return false;
         }));
  }
  createFormulaControls();
}

void HelpWindow::onOpen() {
  if (spec_.fitToCanvas) {
    control("Canvas1").setLeft(0);
    control("Canvas1").setTop(0);
  }
}

}  // namespace app
