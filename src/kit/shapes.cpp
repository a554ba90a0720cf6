// The kinds that draw a shape or picture: canvases, rectangles, lines,
// separators and up-down arrows.
#include <QFrame>
#include <algorithm>
#include <cstdlib>

#include "kit/shapes.h"
#include "kit/qt/controlhelpers.h"
#include "kit/qt/widgets.h"

namespace kit {

bool isStroke(const Control& c) {
  return c.kind() == Kind::Line ||
         (c.kind() == Kind::Rectangle && std::min(c.width(), c.height()) <= kMaxStrokeWidth);
}

// ---------------------------------------------------------------- Canvas

QWidget* Canvas::makeWidget(QWidget* parent) { return new detail::CanvasWidget(*this, parent); }

PictureRef Canvas::backdrop() const {
  // A picture given as a request is read once, when first needed.
  if (request_) {
    auto request = request_;
    request_ = nullptr;
    backdrop_ = request();
  }
  return backdrop_;
}

void Canvas::setBackdrop(PictureRef picture) {
  request_ = nullptr;
  backdrop_ = std::move(picture);
  if (widget_) widget_->update();
}

void Canvas::setBackdropRequest(PictureRef (*request)()) {
  request_ = request;
  backdrop_ = nullptr;
  if (widget_) widget_->update();
}

// The row's picture, as a request: read when the canvas is first drawn.
void Canvas::configureKind(const ControlRow& row) {
  if (row.backdrop) setBackdropRequest(row.backdrop);
}

std::string Canvas::text() const {
  const PictureRef picture = backdrop();
  return picture ? picture->fileName() : std::string();
}

// ---------------------------------------------------------------- Rectangle

QWidget* Rectangle::makeWidget(QWidget* parent) { return new detail::RectangleWidget(*this, parent); }

void Rectangle::setFillColor(Colour c) {
  fill_ = c;
  applyColours();
}

// A rectangle draws no text: an area keeps its colours; a stroke's follow
// what it is drawn on.
void Rectangle::applyColours() {
  drawn_ = {fill_, topLeft_, bottomRight_};
  if (!widget_) return;
  if (isStroke(*this))
    if (const Surface on = textSurface(); on != Surface::Own)
      keepOnTheme(on, {&drawn_.fill, &drawn_.topLeft, &drawn_.bottomRight});
  widget_->update();
}

void Rectangle::apply(const LayoutEntry& e) {
  switch (entryKey(e.name)) {
    case entryKey("FillColor"): fill_ = colourOf(e); break;
    case entryKey("BorderWidth"): borderWidth_ = intOf(e); break;
    case entryKey("TopLeftColor"): topLeft_ = colourOf(e); break;
    case entryKey("BottomRightColor"): bottomRight_ = colourOf(e); break;
    default: Control::apply(e);
  }
  applyColours();
}

// ---------------------------------------------------------------- Line

QWidget* Line::makeWidget(QWidget* parent) { return new detail::LineWidget(*this, parent); }

void Line::placeLine() {
  const int pad = std::max(borderWidth_, 1);
  left_ = std::min(x1_, x2_);
  top_ = std::min(y1_, y2_);
  width_ = std::abs(x2_ - x1_) + pad;
  height_ = std::abs(y2_ - y1_) + pad;
  place();
}

void Line::apply(const LayoutEntry& e) {
  switch (entryKey(e.name)) {
    case entryKey("X1"): x1_ = intOf(e), placeLine(); break;
    case entryKey("Y1"): y1_ = intOf(e), placeLine(); break;
    case entryKey("X2"): x2_ = intOf(e), placeLine(); break;
    case entryKey("Y2"): y2_ = intOf(e), placeLine(); break;
    case entryKey("BorderWidth"): borderWidth_ = intOf(e), placeLine(); break;
    case entryKey("LineColor"):
      colour_ = colourOf(e);
      applyColours();
      break;
    case entryKey("Left"):
    case entryKey("Top"):
    case entryKey("Width"):
    case entryKey("Height"):
      break;  // the end points place a line
    default: Control::apply(e);
  }
}

// A line draws no text: its colour follows what it is drawn on.
void Line::applyColours() {
  drawn_ = colour_;
  if (!widget_) return;
  if (const Surface on = textSurface(); on != Surface::Own) keepOnTheme(on, {&drawn_});
  widget_->update();
}

// ---------------------------------------------------------------- Separator

QWidget* Separator::makeWidget(QWidget* parent) {
  auto* w = new QFrame(parent);
  w->setFrameShadow(QFrame::Sunken);
  w->setFrameShape(width_ >= height_ ? QFrame::HLine : QFrame::VLine);
  return w;
}

// ---------------------------------------------------------------- UpDownArrows

QWidget* UpDownArrows::makeWidget(QWidget* parent) { return new detail::UpDownWidget(*this, parent); }

void UpDownArrows::pressUp() {
  if (enabled()) raise(Event::Up);
}
void UpDownArrows::pressDown() {
  if (enabled()) raise(Event::Down);
}

}  // namespace kit
