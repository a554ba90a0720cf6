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

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/layout.h"
#include "kit/picture.h"
#include "kit/table.h"
#include "kit/types.h"

class QWidget;

namespace kit {

class Window;
class Graphics;

namespace detail {
class Bridge;
}

// Events raised while other events' handlers run nest (a handler's code
// write raises the written field's TextChange at once). A chain deeper
// than this is a cycle of handlers: its innermost event is dropped and the
// chain is reported once.
inline constexpr int kMaxEventDepth = 200;

// Receives the report of a stopped cycle (the chain of "window.control
// Event" names). Without one, the report goes to standard error. Returns
// the receiver it replaces.
std::function<void(const std::string&)> setEventCycleReporter(std::function<void(const std::string&)> reporter);

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return window_; }

  // The control's own Visible flag.
  bool visible() const { ready(); return visible_; }
  void setVisible(bool on);
  // Whether it shows: its own flag, its tab and its containers allow it.
  bool shown() const;

  bool enabled() const;
  void setEnabled(bool on);

  int left() const { ready(); return left_; }
  int top() const { ready(); return top_; }
  int width() const { ready(); return width_; }
  int height() const { ready(); return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);

  int tabPanelIndex() const { return pending_ ? pendingTab() : tabPanelIndex_; }
  int tabIndex() const { ready(); return tabIndex_; }
  const std::string& parentName() const { ready(); return parentName_; }
  const std::string& helpTag() const { ready(); return helpTag_; }

  void setFocus();
  bool hasFocus() const;

  // Text style of the kinds with text (nothing for the others).
  bool bold() const { ready(); return bold_; }
  void setBold(bool on);
  Colour textColor() const { ready(); return textColor_; }
  void setTextColor(Colour c);
  int textSize() const { ready(); return textSize_; }

  // A label's or field's text; a button's, check box's, radio button's or
  // group box's caption; a popup's or list's selected row; a tab control's
  // selected caption. Empty for the rest.
  virtual std::string text() const;

  // Applies one layout entry (the names of the layout-list vocabulary).
  virtual void apply(const LayoutEntry& entry);

  // Handlers, bound by Window::bind.
  std::function<void()> onAction, onOpen, onChange, onTextChange, onUp, onDown, onMouseEnter, onMouseExit;
  std::function<bool(int x, int y)> onMouseDown;
  std::function<bool(const std::string& key)> onKeyDown;
  std::function<bool(Graphics& g, int row, int column)> onCellBackgroundPaint;

  // The widget (only the framework layer looks inside); made, with the
  // widgets of the rest of its tab, when first asked for.
  QWidget* widget() const;
  bool realised() const { return widget_ != nullptr; }
  // Framework use: set the text size before the layout list is applied.
  void setTextSize(int pixels);

  // Framework use: raises an event to its handler, if one is bound.
  void raise(Event event);

 protected:
  Control(Window& window, Kind kind, std::string name);
  // Makes the widget under the parent and gives it the control's state.
  void realise(QWidget* parent);
  // The kind's widget, with its signals connected to the control.
  virtual QWidget* makeWidget(QWidget* parent) = 0;
  // Gives a new widget everything the control holds.
  virtual void syncWidget();
  virtual void applyFont();
  void place();
  void applyTextColour();

  // A control on a tab that is not shown at start waits with its table row
  // until it is first used: then its layout list is made and applied, as it
  // would have been when it was created. Its name and kind are known from
  // the start.
  struct PendingRow;
  void ready() const {
    if (pending_) configure();
  }
  void configure() const;
  // The creation steps after the control is added: text size, backdrop,
  // the layout list applied. defer keeps the row for the first use instead.
  void configureFrom(const ControlRow& row);
  void defer(const ControlRow& row);
  int pendingTab() const;
  const std::string& parentOf() const;
  int tabIndexOf() const;

  Window& window_;
  Kind kind_;
  std::string name_;
  mutable QWidget* widget_ = nullptr;
  mutable std::unique_ptr<PendingRow> pending_;
  bool configuring_ = false;

  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabPanelIndex_ = 0, tabIndex_ = 0;
  std::string parentName_;
  std::string helpTag_;
  std::string fontName_ = "System";
  int textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  Colour textColor_ = kBlack;
  bool isDefault_ = false;

  friend class Window;
  friend class detail::Bridge;
};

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

  // Fitting: the text always shows whole. With its own text size, each of
  // its lines must fit the label's width and all of them its height; a
  // text that does not is drawn smaller, one pixel at a time, down to
  // kSmallestFittedSize, for as long as it is shown.
  static constexpr int kSmallestFittedSize = 6;
  bool fitsText() const { ready(); return fit_; }
  void setFitsText(bool on);
  // The pixel size the text is drawn at (the text size unless fitted
  // smaller; 0 for the platform's default).
  int shownTextSize() const;
  // Whether every line of the text fits the label's width on one line, and
  // all of them its height, in the font it is drawn with.
  bool showsWhole() const;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void align();
  void applyFont() override;
  std::string text_;
  int textAlign_ = 0;
  bool multiline_ = false;
  bool selectable_ = false;
  bool fit_ = false;
  mutable int shownSize_ = -1;  // -1: not worked out yet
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

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string lastText_;
  int limit_ = 0;  // characters, 0 for none
  Colour backColor_ = kWhite;
  int alignment_ = 0;
  bool readOnly_ = false, password_ = false, border_ = true;
  bool cursorAtStart_ = false;
  std::string cueText_;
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

class RadioButton : public Control {
 public:
  std::string caption() const { ready(); return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool value() const { ready(); return value_; }
  // Raises nothing.
  void setValue(bool on);
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string caption_;
  bool value_ = false;
  friend class Window;
};

class CheckBox : public Control {
 public:
  std::string caption() const { ready(); return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool value() const;
  // Raises Action when the value changes.
  void setValue(bool on);
  void apply(const LayoutEntry& entry) override;

  // Framework use: the user clicked it.
  void userToggled();

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string caption_;
  bool value_ = false;
  friend class Window;
};

// PopupMenu and Listbox: rows of text, at most one selected.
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

  // Listbox only: the heading of column 0.
  void setHeading(int column, const std::string& text);
  std::string heading() const { ready(); return heading_; }

  // Framework use: the user selected a row.
  void userSelected(int index);

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyFont() override;
  void showSelection();
  std::vector<std::string> rows_;
  int listIndex_ = -1;
  int initialIndex_ = 0;
  std::string heading_;
  bool hasHeading_ = true, verticalScroll_ = false, horizontalScroll_ = false, border_ = true;
  friend class Window;
};
using PopupMenu = RowList;
using Listbox = RowList;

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

// Whether a kind carries a text (and takes a text size).
bool kindHasText(Kind kind);

// Whether a control of the kind is an object of class T.
template <class T>
constexpr bool isA(Kind k) {
  if constexpr (std::is_same_v<T, Control>) return true;
  else if constexpr (std::is_same_v<T, TabPanel>) return k == Kind::TabPanel;
  else if constexpr (std::is_same_v<T, GroupBox>) return k == Kind::GroupBox;
  else if constexpr (std::is_same_v<T, Label>) return k == Kind::Label;
  else if constexpr (std::is_same_v<T, TextField>) return k == Kind::TextField || k == Kind::TextClass;
  else if constexpr (std::is_same_v<T, PushButton>) return k == Kind::PushButton || k == Kind::BevelButton;
  else if constexpr (std::is_same_v<T, RadioButton>) return k == Kind::RadioButton;
  else if constexpr (std::is_same_v<T, CheckBox>) return k == Kind::CheckBox;
  else if constexpr (std::is_same_v<T, RowList>) return k == Kind::PopupMenu || k == Kind::Listbox;
  else if constexpr (std::is_same_v<T, Canvas>) return k == Kind::Canvas;
  else if constexpr (std::is_same_v<T, Rectangle>) return k == Kind::Rectangle;
  else if constexpr (std::is_same_v<T, Line>) return k == Kind::Line;
  else if constexpr (std::is_same_v<T, Separator>) return k == Kind::Separator;
  else if constexpr (std::is_same_v<T, UpDownArrows>) return k == Kind::UpDownArrows;
  else static_assert(sizeof(T) == 0, "not a control class");
}

}  // namespace kit
