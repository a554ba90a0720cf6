/*
 * Builds a help window from one HelpRow. The frame comes from the row's title, size and composite
 * flag. The controls are a picture canvas, then optionally a close strip and a window sized to the
 * canvas, then any formula controls a subclass adds. onOpen moves a fitted canvas to the window's
 * corner.
 */
#include "page/helpwindow.h"

#include "page/pictures.h"

namespace page {

// Only a reference to the row is kept, so the row must outlive the window; Help<Row> can only take
// a row with static storage.
HelpWindow::HelpWindow(const HelpRow& row) : Window(std::string(row.className)), row_(row) {}

void HelpWindow::buildFrame() {
  apply(kit::WindowRow{row_.title, row_.width, row_.height, 3, 1, row_.composite ? "composite" : ""});
}

void HelpWindow::buildControls() {
  const kit::ControlRow picture{"Canvas1",         kit::Kind::Canvas, row_.canvasLeft, row_.canvasTop,
                                row_.canvasWidth, row_.canvasHeight, 0, 0, "", 0, "", "", row_.picture};
  create(picture);
  if (row_.fitToCanvas) {
    bind("Canvas1", kit::Event::Open, std::function<void()>([this] {
           setWidth(control("Canvas1").width());
           setHeight(control("Canvas1").height());
         }));
  }
  if (row_.closeStrip) {
    const kit::ControlRow strip{"Canvas2", kit::Kind::Canvas, 0, 0, 292, 20, 0, 1, "", 0, "", "", &pictures::closegrey};
    create(strip);
    bind("Canvas2", kit::Event::MouseEnter,
         std::function<void()>([this] { canvas("Canvas2").setBackdrop(pictures::closered()); }));
    bind("Canvas2", kit::Event::MouseExit,
         std::function<void()>([this] { canvas("Canvas2").setBackdrop(pictures::closegrey()); }));
    // Grey is restored before hiding, so the strip is grey when the window shows again.
    bind("Canvas2", kit::Event::MouseDown, std::function<bool(int, int)>([this](int, int) {
           canvas("Canvas2").setBackdrop(pictures::closegrey());
           canvas("Canvas2").window().setVisible(false);
           return false;
         }));
  }
  buildFormulaControls();
}

void HelpWindow::onOpen() {
  if (row_.fitToCanvas) {
    control("Canvas1").setLeft(0);
    control("Canvas1").setTop(0);
  }
}

}  // namespace page
