// The kinds that draw a shape or picture: canvases, rectangles, lines,
// separators and up-down arrows. kit/controls.h has the rules every kind
// follows; include that.
#pragma once

#include <string>

#include "kit/control.h"
#include "kit/picture.h"

namespace kit {

// A stroke: a line, or a rectangle whose narrower side is at most
// kMaxStrokeWidth pixels (a rule drawn as a rectangle, in its fill and its
// border colours). A formula's fraction bar or a division's bracket is one.
// Drawn on a surface of the theme, a stroke's colours keep the contrast
// they have with it on the light look, as a text's colour of the lists' own
// does; on a colour of the program's own they stay as the lists give them.
// A rectangle wider than that both ways is an area: a surface of the
// program's own, in its own colours; a stroke is none.
inline constexpr int kMaxStrokeWidth = 3;
bool isStroke(const Control& control);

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

  // The colours it is drawn in: fill, top and left border, bottom and
  // right border (see isStroke).
  struct Colours {
    Colour fill, topLeft, bottomRight;
  };
  Colours drawnColours() const { return drawn_; }

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void applyColours() override;
  void boxChanged() override { applyColours(); }
  Colour fill_ = kWhite, topLeft_ = kBlack, bottomRight_ = kBlack;
  Colours drawn_{fill_, topLeft_, bottomRight_};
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
  // The colour it is drawn in (see isStroke).
  Colour drawnColour() const { return drawn_; }

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void applyColours() override;
  void placeLine();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
  Colour colour_ = kBlack, drawn_ = kBlack;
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
