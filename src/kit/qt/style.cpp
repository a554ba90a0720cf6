#include "kit/qt/style.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

// Qt 6.4's Fusion draws a group box's frame from a picture of its own, read
// with QPixmap(file name): the format detection behind it loads every image
// plugin, and even a PNG reader named outright reads every plugin's
// description first. Built against 6.4, the build takes the picture's
// pixels (KIT_GROUP_BOX_FRAME, groupboxframe.inc) and the frame is drawn
// here as Fusion draws it; other versions draw it themselves.
// tests/kit/style_test.cpp compares the two, pixel for pixel.
#ifdef KIT_GROUP_BOX_FRAME
#include "kit/groupboxframe.inc"
#endif

namespace kit::detail {

namespace {

// The menu bar's overflow button: the arrow that lists the menus that do
// not fit, made with the menu bar and shown only when they do not fit.
bool isOverflowButton(const QObject* object) {
  return object && qobject_cast<const QToolButton*>(object) && qobject_cast<const QMenuBar*>(object->parent()) &&
         object->objectName() == QLatin1String("qt_menubar_ext_button");
}

// Tall shapes are drawn in bands of this many rows. The raster engine hands
// any fill of 96 rows or more to the thread pool in parts and waits for
// them: the first such fill starts the pool's threads, each later one
// wakes them, and for a frame a few pixels wide the hand-over costs many
// times the fill (the tab panel's frame: 5 ms at start; a group box's:
// 0.4 ms, against 0.1 ms in bands). A clip changes which pixels are drawn,
// not their values: the bands draw each pixel as a single pass would.
constexpr int kBandRows = 64;

// Calls draw(from, to) for each band, from and to its first and last row.
template <typename Draw>
void drawInBands(QPainter* painter, const QRect& rect, Draw draw) {
  if (rect.height() <= kBandRows) {
    draw(rect.top(), rect.bottom());
    return;
  }
  // Whatever is drawn beside the rectangle, or above or below it, falls in
  // the first or last band.
  constexpr int kFar = 1 << 20;
  for (int y = rect.top(); y <= rect.bottom(); y += kBandRows) {
    const int from = y == rect.top() ? -kFar : y;
    const int to = y + kBandRows > rect.bottom() ? kFar : y + kBandRows;
    painter->save();
    painter->setClipRect(QRect(QPoint(-kFar, from), QPoint(kFar, to - 1)), Qt::IntersectClip);
    draw(from, to - 1);
    painter->restore();
  }
}

#ifdef KIT_GROUP_BOX_FRAME
// The base style stretches the picture over the box: its corners (6 px
// square) as they are, its edges along the box, its middle over the inside.
constexpr int kFrameMargin = 6;

// The frame's picture, and the colour of its middle where the middle is of
// one colour: the base style stretches the middle over the inside of the
// box, which, away from the edges, draws that colour there.
struct GroupBoxFrame {
  QPixmap picture;
  QColor middle;  // invalid where the middle is not of one colour
};

GroupBoxFrame groupBoxFrame() {
  constexpr int w = kGroupBoxFrameWidth, h = kGroupBoxFrameHeight, m = kFrameMargin;
  static_assert(w > 2 * m && h > 2 * m);
  const QImage image(reinterpret_cast<const uchar*>(kGroupBoxFramePixels), w, h, w * 4, QImage::Format_ARGB32);
  static const QColor middle = [&] {
    for (int y = m; y < h - m; ++y)
      for (int x = m; x < w - m; ++x)
        if (image.pixel(x, y) != image.pixel(m, m)) return QColor();
    return QColor::fromRgba(image.pixel(m, m));
  }();
  // The pixmap kept with the toolkit's, which go with the application.
  const QString key = QStringLiteral("kit_groupbox_frame");
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap::fromImage(image);
    QPixmapCache::insert(key, picture);
  }
  return {picture, middle};
}

// Draws the frame over rect as the base style does: the picture cut in
// nine, its corners at the box's corners, its edges stretched along the
// box's edges, its middle stretched over the inside, each part placed as
// the toolkit's qDrawBorderPixmap places it (a fragment about its centre).
// Stretching the middle samples the picture at every pixel inside the box;
// where the middle is of one colour that draws the colour there, so it is
// filled instead, the same pixels at a fraction of the cost. Drawn in bands
// (drawInBands), in one pass over the parts for each band.
void drawGroupBoxFrame(QPainter* painter, const QRect& rect) {
  const GroupBoxFrame f = groupBoxFrame();
  constexpr int m = kFrameMargin;
  const QMargins margins(m, m, m, m);
  const QRect inside = rect.marginsRemoved(margins);
  if (!f.middle.isValid() || inside.isEmpty()) {
    drawInBands(painter, rect, [&](int, int) { qDrawBorderPixmap(painter, rect, margins, f.picture); });
    return;
  }
  // Cut lines of the target (left, middle start, middle end, right edge)
  // and of the picture.
  const int xt[] = {rect.left(), inside.left(), inside.right() + 1, rect.right() + 1};
  const int yt[] = {rect.top(), inside.top(), inside.bottom() + 1, rect.bottom() + 1};
  const int w = kGroupBoxFrameWidth, h = kGroupBoxFrameHeight;
  const int xs[] = {0, m, w - m, w};
  const int ys[] = {0, m, h - m, h};
  QPainter::PixmapFragment parts[3][3];  // by row and column
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const qreal width = xs[column + 1] - xs[column], height = ys[row + 1] - ys[row];
      parts[row][column] =
          QPainter::PixmapFragment::create(QPointF(0.5 * (xt[column] + xt[column + 1]), 0.5 * (yt[row] + yt[row + 1])),
                                           QRectF(xs[column], ys[row], width, height),
                                           (xt[column + 1] - xt[column]) / width, (yt[row + 1] - yt[row]) / height);
    }
  drawInBands(painter, rect, [&](int from, int to) {
    for (int row = 0; row < 3; ++row) {
      if (yt[row + 1] <= from || yt[row] > to) continue;  // no row of this band
      if (row == 1) {
        painter->drawPixmapFragments(&parts[1][0], 1, f.picture);
        painter->fillRect(inside, f.middle);
        painter->drawPixmapFragments(&parts[1][2], 1, f.picture);
      } else {
        painter->drawPixmapFragments(parts[row], 3, f.picture);
      }
    }
  });
}
#endif

}  // namespace

QStyle* makeBaseStyle() { return QStyleFactory::create("Fusion"); }

ProgramStyle::ProgramStyle() : QProxyStyle(makeBaseStyle()) {}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  const QRect inner = option->rect.adjusted(3, 3, -4, -4);
  if (inner.width() < 4 || inner.height() < 4) return;
  painter->save();
  QPen pen(option->palette.color(QPalette::Highlight));
  pen.setStyle(Qt::DotLine);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(inner);
  painter->restore();
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
#ifdef KIT_GROUP_BOX_FRAME
  if (element == PE_FrameGroupBox) {
    // Below the title line; 3 px down for a box with neither title nor
    // check box.
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? kTopMargin
                        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin;
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    if (frame.isValid()) drawGroupBoxFrame(painter, frame);
    else  // too small for its title
      qDrawBorderPixmap(painter, frame, QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin),
                        groupBoxFrame().picture);
    return;
  }
#endif
  drawInBands(painter, option->rect, [&](int, int) { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // Asked for by the overflow button as the menu bar is made; the button
  // gets it when it first shows (eventFilter).
  if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget)) return QIcon();
  return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (isOverflowButton(widget)) widget->installEventFilter(this);
}

bool ProgramStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && isOverflowButton(watched)) {
    auto* button = static_cast<QToolButton*>(watched);
    // The icon the base style gives it, asked as the menu bar asks.
    if (button->icon().isNull())
      button->setIcon(baseStyle()->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, button->parentWidget()));
  }
  return QProxyStyle::eventFilter(watched, event);
}

}  // namespace kit::detail
