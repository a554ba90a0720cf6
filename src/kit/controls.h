// Controls: the sixteen kinds a window can hold, with the properties the
// program changes at run time and the events it binds handlers to.
//
// Rules every kind follows:
// - Writing a field's text from code raises its TextChange at once, as
//   typing does; writing the text it already holds raises nothing.
// - Setting a check box's value from code raises its Action when the value
//   changes. A popup's or list's Change is raised whenever its selected row
//   changes, by the user or by code, never for the same row, and adding
//   rows selects nothing.
// - A radio button is never grouped with others: a click selects it and
//   raises Action, code can clear it, and setting it from code raises
//   nothing.
// - A control shows only while its own Visible is true, its tab is selected
//   and its container shows.
// - A push button takes the keyboard focus by Tab only: clicking it leaves
//   the focus where it was.
//
// A control holds all its state itself. Its platform widget is made when it
// is first needed: when its tab is first shown, or when anything asks for
// the widget; until then nothing of a tab that nobody looks at is drawn or
// laid out, and no picture it would show is read.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/control.h"
#include "kit/picture.h"

namespace kit {

class TabPanel : public Control {
 public:
  // The selected tab, counted from 0.
  int value() const;
  void setValue(int index);
  int tabCount() const;
  std::string caption(int index) const;
  std::string text() const override;
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

class GroupBox : public Control {
 public:
  std::string caption() const { ready(); return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string caption_;
  friend class Window;
};

class Label : public Control {
 public:
  // The text as set: carriage returns (character 13) show as line breaks.
  std::string text() const override { ready(); return text_; }
  void setText(const std::string& text);
  void apply(const LayoutEntry& entry) override;

  // Every label draws its text by the rule of kit/fitting.h. A fitting
  // label also keeps its lines within its height, and keeps each line on
  // one line down to the smallest size, where it wraps them if it must.
  static constexpr int kSmallestFittedSize = kReadableTextSize;
  bool fitsText() const { ready(); return fit_; }
  void setFitsText(bool on);
  // A label whose text runs on under other controls by design draws it as
  // it is, at its own size, cut at its edge.
  bool clipsText() const { ready(); return clip_; }
  void setClipsText(bool on);
  // How the text is drawn, and at what pixel size.
  const DrawnText& drawn() const;
  int shownTextSize() const { return drawn().pixelSize; }
  // Whether every character of the text is drawn.
  bool showsWhole() const { return drawn().whole; }
  std::string drawnText() const override { return drawn().text; }
  std::string toolTip() const override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void align();
  void applyFont() override;
  void boxChanged() override { applyFont(); }
  std::string text_;
  int textAlign_ = 0;
  bool multiline_ = false;
  bool selectable_ = false;
  bool fit_ = false;
  bool clip_ = false;
  mutable std::unique_ptr<DrawnText> drawn_;  // worked out when first needed
  friend class Window;
};

// The standard editing commands of a text field (the Edit menu's).
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

// TextField and the entry field textclass.
class TextField : public Control {
 public:
  std::string text() const override;
  // Raises TextChange when the text changes. The insertion point goes to
  // the start, so a long number shows its leading digits.
  void setText(const std::string& text);
  // The insertion point, in characters from the start of the text.
  int selStart() const;
  // Moves the insertion point (clamped to the text) and drops any selection.
  void setSelStart(int position);
  Colour backColor() const { ready(); return backColor_; }
  void setBackColor(Colour c);
  bool readOnly() const { ready(); return readOnly_; }
  void setReadOnly(bool on);
  void apply(const LayoutEntry& entry) override;

  // The editing commands, done as the field's own keys do them, with the
  // clipboard of the kit's services. One applies when there is something to
  // undo, a selection to cut, copy or clear, text on the clipboard to paste;
  // a read-only field only copies, and a password field never gives its
  // text away. Doing one raises TextChange as typing does; doing one that
  // does not apply does nothing.
  bool canEdit(EditCommand command) const;
  void edit(EditCommand command);

  // Framework use: the user changed the text.
  void userEdited();

  // How the text is drawn in the field's text area when it is not being
  // edited; a field being edited draws its real text.
  const DrawnText& drawn() const;
  bool editing() const;
  std::string drawnText() const override;
  std::string toolTip() const override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyFont() override;
  void boxChanged() override { drawn_.reset(); }
  std::string lastText_;
  int limit_ = 0;  // characters, 0 for none
  Colour backColor_ = kWhite;
  int alignment_ = 0;
  bool readOnly_ = false, password_ = false, border_ = true;
  bool cursorAtStart_ = false;
  std::string cueText_;
  mutable std::unique_ptr<DrawnText> drawn_;
  mutable int drawnWidth_ = -1;  // the text area's width drawn_ was worked out for
  friend class Window;
};

// PushButton and BevelButton.
class PushButton : public Control {
 public:
  std::string caption() const { ready(); return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool isDefault() const { ready(); return isDefault_; }
  void push();  // as a click
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string caption_;
  Colour backColor_ = kBlack;
  bool hasBackColor_ = false;
  bool acceptFocus_ = true;
  int style_ = 0;
  friend class Window;
};

// RadioButton and CheckBox: a caption beside a box that is on or off. A
// click sets the value from the box and raises Action; the layout list's
// Value sets it and raises nothing.
class CaptionedToggle : public Control {
 public:
  std::string caption() const { ready(); return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool value() const { ready(); return value_; }
  void apply(const LayoutEntry& entry) override;

  // Framework use: the user clicked it.
  void userToggled();

 protected:
  using Control::Control;
  void syncWidget() override;
  // Sets the value and shows it on the widget, raising nothing.
  void showValue(bool on);

 private:
  std::string caption_;
  bool value_ = false;
};

class RadioButton : public CaptionedToggle {
 public:
  // Raises nothing.
  void setValue(bool on);

 private:
  using CaptionedToggle::CaptionedToggle;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

class CheckBox : public CaptionedToggle {
 public:
  // Raises Action when the value changes.
  void setValue(bool on);
  // Also takes State (0 off, else on).
  void apply(const LayoutEntry& entry) override;

 private:
  using CaptionedToggle::CaptionedToggle;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

// PopupMenu and Listbox: rows of text, at most one selected. Each kind
// keeps its widget showing the rows and the selection.
class RowList : public Control {
 public:
  void addRow(const std::string& text);
  void deleteAllRows();
  int rowCount() const { ready(); return static_cast<int>(rows_.size()); }
  std::string row(int index) const;  // a popup's row, a list's cell of column 0
  std::string cell(int row, int column) const { return column == 0 ? this->row(row) : std::string(); }
  // The selected row, -1 for none.
  int listIndex() const { ready(); return listIndex_; }
  // Raises Change when the selection changes.
  void setListIndex(int index);
  std::string text() const override;
  void apply(const LayoutEntry& entry) override;

  // Framework use: the user selected a row.
  void userSelected(int index);

 protected:
  using Control::Control;
  // The widget's side of the rows and the selection: each shows the change
  // without telling anyone.
  virtual void widgetAddRow(const std::string& text) = 0;
  virtual void widgetDeleteAllRows() = 0;
  virtual void showSelection() = 0;

  std::vector<std::string> rows_;
  int listIndex_ = -1;

 private:
  int initialIndex_ = 0;
};

// A popup menu: its rows in a drop-down, the selected one shown.
class PopupMenu : public RowList {
 private:
  using RowList::RowList;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void widgetAddRow(const std::string& text) override;
  void widgetDeleteAllRows() override;
  void showSelection() override;
  friend class Window;
};

// A list box: one column of rows under a heading, whose cell backgrounds
// the program may paint.
class Listbox : public RowList {
 public:
  // Draws its selected row as kit/fitting.h says.
  std::string drawnText() const override;
  void apply(const LayoutEntry& entry) override;

  // The heading of column 0.
  void setHeading(int column, const std::string& text);
  std::string heading() const { ready(); return heading_; }

 private:
  using RowList::RowList;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyFont() override;
  void widgetAddRow(const std::string& text) override;
  void widgetDeleteAllRows() override;
  void showSelection() override;
  std::string heading_;
  bool hasHeading_ = true, verticalScroll_ = false, horizontalScroll_ = false, border_ = true;
  friend class Window;
};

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
  mutable PictureRef backdrop_;
  mutable PictureRef (*request_)() = nullptr;
  friend class Window;
};

class Rectangle : public Control {
 public:
  Colour fillColor() const { ready(); return fill_; }
  void setFillColor(Colour c);
  int borderWidth() const { ready(); return borderWidth_; }
  Colour topLeftColor() const { ready(); return topLeft_; }
  Colour bottomRightColor() const { ready(); return bottomRight_; }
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
  int x1() const { ready(); return x1_; }
  int y1() const { ready(); return y1_; }
  int x2() const { ready(); return x2_; }
  int y2() const { ready(); return y2_; }
  Colour lineColor() const { ready(); return colour_; }
  int borderWidth() const { ready(); return borderWidth_; }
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

// The graphics of one list cell, handed to a CellBackgroundPaint handler.
// Its origin is the cell's top-left corner.
class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual void setForeColor(Colour c) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void fillRect(int x, int y, int width, int height) = 0;
  virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
};

// Whether a control of the kind is an object of class T.
template <class T>
constexpr bool isA(Kind k) {
  if constexpr (std::is_same_v<T, Control>) return true;
  else if constexpr (std::is_same_v<T, TabPanel>) return k == Kind::TabPanel;
  else if constexpr (std::is_same_v<T, GroupBox>) return k == Kind::GroupBox;
  else if constexpr (std::is_same_v<T, Label>) return k == Kind::Label;
  else if constexpr (std::is_same_v<T, TextField>) return k == Kind::TextField || k == Kind::TextClass;
  else if constexpr (std::is_same_v<T, PushButton>) return k == Kind::PushButton || k == Kind::BevelButton;
  else if constexpr (std::is_same_v<T, CaptionedToggle>) return k == Kind::RadioButton || k == Kind::CheckBox;
  else if constexpr (std::is_same_v<T, RadioButton>) return k == Kind::RadioButton;
  else if constexpr (std::is_same_v<T, CheckBox>) return k == Kind::CheckBox;
  else if constexpr (std::is_same_v<T, RowList>) return k == Kind::PopupMenu || k == Kind::Listbox;
  else if constexpr (std::is_same_v<T, PopupMenu>) return k == Kind::PopupMenu;
  else if constexpr (std::is_same_v<T, Listbox>) return k == Kind::Listbox;
  else if constexpr (std::is_same_v<T, Canvas>) return k == Kind::Canvas;
  else if constexpr (std::is_same_v<T, Rectangle>) return k == Kind::Rectangle;
  else if constexpr (std::is_same_v<T, Line>) return k == Kind::Line;
  else if constexpr (std::is_same_v<T, Separator>) return k == Kind::Separator;
  else if constexpr (std::is_same_v<T, UpDownArrows>) return k == Kind::UpDownArrows;
  else static_assert(sizeof(T) == 0, "not a control class");
}

}  // namespace kit
