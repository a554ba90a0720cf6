// The kinds that draw a shape or picture: canvases, rectangles, lines,
// separators and up-down arrows. kit/controls.h has the rules every kind
// follows; include that.
#pragma once

#include <string>

#include "kit/control.h"
#include "kit/picture.h"

namespace kit {

class Canvas : public Control {
 public:
  // The picture it shows. One given as a request (the control tables give
  // their canvases' pictures so) is read when first needed: when the canvas
  // is first drawn or asked for it.
  PictureRef backdrop() const;
  void setBackdrop(PictureRef picture);
  void setBackdropRequest(PictureRef (*request)());
  std::string text() const override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void configureKind(const ControlRow& row) override;
  mutable PictureRef backdrop_;
  mutable PictureRef (*request_)() = nullptr;
  friend class Window;
};

class Rectangle : public Control {
 public:
  Colour fillColor() const { return fill_; }
  void setFillColor(Colour c);
  int borderWidth() const { return borderWidth_; }
  Colour topLeftColor() const { return topLeft_; }
  Colour bottomRightColor() const { return bottomRight_; }
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  Colour fill_ = kWhite, topLeft_ = kBlack, bottomRight_ = kBlack;
  int borderWidth_ = 1;
  friend class Window;
  friend class detail::Bridge;
};

class Line : public Control {
 public:
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  Colour lineColor() const { return colour_; }
  int borderWidth() const { return borderWidth_; }
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void placeLine();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
  Colour colour_ = kBlack;
  friend class Window;
  friend class detail::Bridge;
};

class Separator : public Control {
 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

class UpDownArrows : public Control {
 public:
  void pressUp();    // as a click on the up arrow
  void pressDown();  // as a click on the down arrow

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

}  // namespace kit
