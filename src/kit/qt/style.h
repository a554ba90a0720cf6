// The program's widget style: the toolkit's own style (Fusion) with a few
// additions, and nothing it draws at start read through the image plugins.
#pragma once

#include <QColor>
#include <QProxyStyle>

#include "kit/control.h"

class QStyle;

namespace kit::detail {

// The toolkit's own style, as it draws without the program's additions: the
// base of the program's style.
QStyle* makeBaseStyle();

// The base style with a focus frame on every push button that has the
// keyboard focus (the default button's own outline looks the same with and
// without the focus, so it needs a mark of its own), and a group box frame
// of the program's own, drawn from painter primitives in shades of the
// window colour, on light and dark palettes alike. Start-up measures
// (README, "Start-up measures"): the menu bar's overflow button (known by
// what it is, a tool button of the menu bar) gets its icon when it shows,
// not as the menu bar is made, since the base style reads it through the
// image plugins; shapes taller than 64 rows are drawn in bands, so that
// drawing never waits on the toolkit's thread pool. Both look exactly as
// the base style draws.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  using QProxyStyle::polish;
  void polish(QWidget* widget) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The colour of a surface a text is drawn on (kit/control.h) as the
// program's style draws it with a palette: for a group box its inside, for
// a tab page its fill. Surface::Own has none of the palette's: the window
// colour stands in.
QColor surfaceColour(Surface surface, const QPalette& palette);

// The palette of the light look: the toolkit's own, which the program has
// where the desktop gives it none. The colours of the lists were chosen on
// it.
QPalette lightPalette();

}  // namespace kit::detail
