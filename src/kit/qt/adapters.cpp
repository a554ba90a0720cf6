#include "kit/qt/adapters.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>

#include "kit/qt/internal.h"
#include "kit/window.h"

namespace kit::detail {

// ---------------------------------------------------------------- Frame

Frame::Frame(Window& w, QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), window(w) {}

void Frame::closeEvent(QCloseEvent* event) {
  event->ignore();  // the window object decides and deletes the frame itself
  window.handleCloseBox();
}

void Frame::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (window.handleKey(keyText(*event), isReturn)) event->accept();
  else QMainWindow::keyPressEvent(event);
}

bool Frame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !window.closed()) broughtToFront(window);
  const bool result = QMainWindow::event(event);
  // The desktop's theme changed (the toolkit tells the windows, which hand
  // the new palette down): the text colours kept readable on it are worked
  // out again.
  if (event->type() == QEvent::ApplicationPaletteChange && !window.closed()) window.themeChanged();
  return result;
}

// ---------------------------------------------------------------- Bridge

Bridge::Bridge(Control& c, QObject* parent) : QObject(parent), control(c) {}

bool Bridge::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control.widget()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton && control.onMouseDown && control.enabled()) {
        const QPoint p = m->position().toPoint();
        if (control.onMouseDown(p.x(), p.y())) return true;
      }
      return false;
    }
    case QEvent::Enter:
      control.raise(Event::MouseEnter);
      return false;
    case QEvent::Leave:
      control.raise(Event::MouseExit);
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (control.onKeyDown && control.onKeyDown(keyText(*k))) return true;
      return false;
    }
    case QEvent::ToolTip: {
      // The control says what its tooltip shows: a shortened text whole.
      const std::string tip = control.toolTip();
      showToolTip(tip, static_cast<QHelpEvent*>(event)->globalPos(), control.widget());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace kit::detail
