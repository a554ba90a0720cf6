// The widgets behind the kinds of control that Qt has no ready widget for,
// or whose Qt behaviour differs from the framework's rules.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>

#include "kit/controls.h"

namespace kit::detail {

// A radio button that a click always selects (never clears), and that is
// never grouped with its siblings.
class RadioWidget : public QRadioButton {
 public:
  explicit RadioWidget(QWidget* parent);

 protected:
  void nextCheckState() override { setChecked(true); }
};

// A label that draws its text as kit/fitting.h says, working it out when it
// is first painted after a change.
class LabelWidget : public QLabel {
 public:
  LabelWidget(Label& owner, QWidget* parent) : QLabel(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Label& owner_;
};

// A text field that, when it is not being edited, draws its text as
// kit/fitting.h says: smaller, or a number rounded, where it does not fit.
// It counts as being edited while it has the keyboard focus, unless its
// text was written by code since the person last typed or clicked in it.
class FieldWidget : public QLineEdit {
 public:
  explicit FieldWidget(QWidget* parent);
  TextField* owner = nullptr;
  bool editing() const { return hasFocus() && touched_; }
  void setTouched(bool on) { touched_ = on; }
  // The space a text that must be shrunk or rounded is drawn in: the whole
  // inside of the frame, with a pixel to spare on each side.
  QRect textArea() const;
  // The space the line edit draws its text in itself.
  QRect ownTextArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool touched_ = false;
};

// A widget that draws a control of the kind Owner, and lives as long as
// the control's widget does.
template <class Owner>
class OwnedWidget : public QWidget {
 public:
  OwnedWidget(Owner& owner, QWidget* parent) : QWidget(parent), owner(owner) {}
  Owner& owner;
};

// Shows the canvas's backdrop picture at its top-left corner, unscaled.
class CanvasWidget : public OwnedWidget<Canvas> {
 public:
  using OwnedWidget::OwnedWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A filled rectangle with top-left and bottom-right border colours.
class RectangleWidget : public OwnedWidget<Rectangle> {
 public:
  using OwnedWidget::OwnedWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A straight line; mouse presses pass through it.
class LineWidget : public OwnedWidget<Line> {
 public:
  LineWidget(Line& owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Two small arrow buttons, up above down.
class UpDownWidget : public OwnedWidget<UpDownArrows> {
 public:
  using OwnedWidget::OwnedWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int pressed_ = 0;  // 1 up, -1 down
};

// A one-column list with a heading whose cell backgrounds the program may
// paint; rows below the last item are offered to the painter too.
class ListWidget : public QTableWidget {
 public:
  explicit ListWidget(QWidget* parent);
  Listbox* owner = nullptr;

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(ListWidget* list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // How a cell's text is drawn (kit/fitting.h) in a cell of the width.
  DrawnText drawnCell(const QString& text, int cellWidth) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  ListWidget* list_;
};

// Calls a control's CellBackgroundPaint handler for one cell; returns
// whether a handler painted.
bool paintCellBackground(Listbox& list, QPainter& painter, const QRect& cell, int row, int column);

}  // namespace kit::detail
