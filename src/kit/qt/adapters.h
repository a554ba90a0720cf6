// The Qt objects that connect widgets to the framework's windows and
// controls: a window's frame, and the event filter on a control's widget.
#pragma once

#include <QMainWindow>
#include <QObject>

#include "kit/control.h"

namespace kit {
class Window;
}

namespace kit::detail {

// The top-level widget of a window.
class Frame : public QMainWindow {
 public:
  Frame(Window& window, QWidget* parent, Qt::WindowFlags flags);
  Window& window;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
};

// Connects a control's widget to the control: its event filter raises the
// control's mouse, key and enter/exit events.
class Bridge : public QObject {
 public:
  Bridge(Control& control, QObject* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;
  Control& control;
};

}  // namespace kit::detail
