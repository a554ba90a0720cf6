// The program's widget style: the toolkit's own style (Fusion) with a few
// additions, and nothing it draws read through the image plugins before
// the program's own pictures need them.
#pragma once

#include <QProxyStyle>

class QStyle;

namespace kit::detail {

// The toolkit's own style, as it draws without the program's additions: the
// base of the program's style.
QStyle* makeBaseStyle();

// The base style with a focus frame on every push button that has the
// keyboard focus (the default button's own outline looks the same with and
// without the focus, so it needs a mark of its own). Drawing the window at
// start loads no image plugin: the base style reads two of its pictures
// through them, the menu bar's overflow button's icon (made with the menu
// bar) and a group box's frame (at its first paint); here the icon is made
// when the button first shows, and the frame is drawn from its pixels,
// taken at build time. Shapes taller than 64 rows are drawn in bands, so
// that drawing never waits on the toolkit's thread pool. All of it looks
// exactly as the base style draws it.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  using QProxyStyle::polish;
  void polish(QWidget* widget) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kit::detail
