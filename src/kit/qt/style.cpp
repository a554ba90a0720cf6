#include "kit/qt/style.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

namespace kit::detail {

namespace {

// The menu bar's overflow button: the arrow that lists the menus that do
// not fit, shown only when they do not fit. It is known by what it is, a
// tool button the menu bar holds that is none of its corner widgets (the
// program gives it none), and by no name.
bool isOverflowButton(const QObject* object) {
  const auto* button = qobject_cast<const QToolButton*>(object);
  const auto* bar = button ? qobject_cast<const QMenuBar*>(button->parent()) : nullptr;
  return bar && bar->cornerWidget(Qt::TopLeftCorner) != button && bar->cornerWidget(Qt::TopRightCorner) != button;
}

bool holdsOverflowButton(const QMenuBar& bar) {
  const QObjectList& children = bar.children();
  return std::any_of(children.begin(), children.end(), isOverflowButton);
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

// Group boxes: the frame, drawn from painter primitives, starts this far
// below the title (or below the top of a box without one).
constexpr int kTitleGap = 1;
constexpr qreal kFrameRadius = 2.5;

// Where a group box's frame goes: the whole box below its title and check
// box, which the base style places and draws.
QRect groupBoxFrameRect(const QStyle& style, const QStyleOptionGroupBox& box, const QWidget* widget) {
  int top = box.rect.top();
  if (!box.text.isEmpty())
    top = std::max(top, style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, widget).bottom() + 1);
  if (box.subControls & QStyle::SC_GroupBoxCheckBox)
    top = std::max(top,
                   style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxCheckBox, widget).bottom() + 1);
  return QRect(QPoint(box.rect.left(), top + kTitleGap), box.rect.bottomRight());
}

// A colour moved the given share of the way to white.
QColor towardWhite(const QColor& colour, int percent) {
  const auto channel = [percent](int value) { return value + (255 - value) * percent / 100; };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// The colours of a group box's frame, from the window's. On a light window
// the outline is a shade darker than the window and the inside a shade
// lighter, as the tab pages are: the box reads as a panel beside the fields
// and buttons. A shade darker than a dark window hardly shows (on 53,53,53:
// an outline at 50 round an inside at 55, on a page at 67), so there the
// outline is the lighter line, as the toolkit's own frame's is, and the
// inside again a shade lighter than the window, just under the page as on
// a light window; both moved towards white rather than scaled, so that a
// black window has a frame too.
struct FrameColours {
  QColor outline, inside;
};

FrameColours frameColours(const QColor& window) {
  if (window.lightness() >= 128) return {window.darker(107), window.lighter(104)};
  return {towardWhite(window, 16), towardWhite(window, 6)};
}

// The frame of a group box: a rounded rectangle one pixel wide round a
// filled inside.
void drawGroupBoxFrame(QPainter* painter, const QRect& frame, const QPalette& palette) {
  if (frame.width() < 2 || frame.height() < 2) return;
  const FrameColours colours = frameColours(palette.color(QPalette::Window));
  // The inside is a plain fill, the outline alone is smoothed: smoothing
  // the whole shape would cost a pass over every pixel of the box.
  drawInBands(painter, frame, [&](int, int) {
    painter->fillRect(frame.adjusted(1, 1, -1, -1), colours.inside);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colours.outline, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius, kFrameRadius);
    painter->restore();
  });
}

}  // namespace

QStyle* makeBaseStyle() { return QStyleFactory::create("Fusion"); }

QColor surfaceColour(Surface surface, const QPalette& palette) {
  switch (surface) {
    case Surface::GroupBox: return frameColours(palette.color(QPalette::Window)).inside;
    case Surface::TabPage: {
      // The base style fills a tab page with a shade of its own: read back
      // from a small page it draws.
      QImage page(16, 16, QImage::Format_RGB32);
      page.fill(palette.color(QPalette::Window));
      QPainter painter(&page);
      QStyleOptionTabWidgetFrame frame;
      frame.palette = palette;
      frame.rect = page.rect();
      frame.state = QStyle::State_Enabled;
      QApplication::style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
      painter.end();
      return page.pixelColor(page.width() / 2, page.height() / 2);
    }
    case Surface::Field: return palette.color(QPalette::Base);
    case Surface::Button: return palette.color(QPalette::Button);
    case Surface::Window:
    case Surface::Own: break;
  }
  return palette.color(QPalette::Window);
}

QPalette lightPalette() { return QApplication::style()->standardPalette(); }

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

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The frame is the program's; the title and check box the base style's.
  if (box->subControls & SC_GroupBoxFrame)
    drawGroupBoxFrame(painter, groupBoxFrameRect(*this, *box, widget), box->palette);
  QStyleOptionGroupBox rest(*box);
  rest.subControls &= ~SC_GroupBoxFrame;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  drawInBands(painter, option->rect, [&](int, int) { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // Asked for by the overflow button's menu bar; the button gets it when it
  // shows (eventFilter). Withheld only where the bar holds a button this
  // style knows to give it to: else the toolkit's icon, read now.
  const auto* bar = qobject_cast<const QMenuBar*>(widget);
  if (icon == SP_ToolBarHorizontalExtensionButton && bar && holdsOverflowButton(*bar)) return QIcon();
  return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (isOverflowButton(widget)) widget->installEventFilter(this);
}

bool ProgramStyle::eventFilter(QObject* watched, QEvent* event) {
  // Whenever the button shows or paints without an icon, whatever took it
  // away and whenever, it gets the icon the base style gives it, asked as
  // the menu bar asks.
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Paint) && isOverflowButton(watched)) {
    auto* button = static_cast<QToolButton*>(watched);
    if (button->icon().isNull())
      button->setIcon(baseStyle()->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, button->parentWidget()));
  }
  return QProxyStyle::eventFilter(watched, event);
}

}  // namespace kit::detail
