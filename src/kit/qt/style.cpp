#include "kit/qt/style.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

// Fusion draws a group box's frame from a picture of its own, read with
// QPixmap(file name): the format detection behind it loads every image
// plugin. The frame is drawn here as Fusion 6.4 draws it, from the same
// picture read as the PNG it is; other versions draw it themselves.
// tests/kit/style_test.cpp compares the two, pixel for pixel.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define KIT_GROUP_BOX_FRAME 1
#endif

namespace kit::detail {

namespace {

// The menu bar's overflow button: the arrow that lists the menus that do
// not fit, made with the menu bar and shown only when they do not fit.
bool isOverflowButton(const QObject* object) {
  return object && qobject_cast<const QToolButton*>(object) && qobject_cast<const QMenuBar*>(object->parent()) &&
         object->objectName() == QLatin1String("qt_menubar_ext_button");
}

#ifdef KIT_GROUP_BOX_FRAME
QPixmap groupBoxFrame() {
  const QString key = QStringLiteral("kit_groupbox_frame");
  QPixmap frame;
  if (!QPixmapCache::find(key, &frame)) {
    // The format named and its detection off: no plugin is asked.
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    frame = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(key, frame);
  }
  return frame;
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
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
    return;
  }
#endif
  QProxyStyle::drawPrimitive(element, option, painter, widget);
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
