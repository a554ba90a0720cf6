// The control base: what every kind of control holds (its name, place,
// visibility, text style and handlers) and the events it raises to its
// handlers. kit/controls.h has the kinds; include that.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "kit/fitting.h"
#include "kit/layout.h"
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

// What a control's text is drawn on: a surface the desktop's theme colours
// (a window, a group box's inside, a tab page, a field, a button), or one
// the program colours itself: the control's own background, or a rectangle,
// picture or window colour of its lists beneath it.
enum class Surface { Own, Window, GroupBox, TabPage, Field, Button };

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return window_; }

  // The control's own Visible flag.
  bool visible() const { return visible_; }
  void setVisible(bool on);
  // Whether it shows: its own flag, its tab and its containers allow it.
  bool shown() const;

  bool enabled() const;
  void setEnabled(bool on);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);

  int tabPanelIndex() const { return tabPanelIndex_; }
  int tabIndex() const { return tabIndex_; }
  const std::string& parentName() const { return parentName_; }
  const std::string& helpTag() const { return helpTag_; }

  void setFocus();
  bool hasFocus() const;

  // Text style of the kinds with text (nothing for the others).
  bool bold() const { return bold_; }
  void setBold(bool on);
  Colour textColor() const { return textColor_; }
  void setTextColor(Colour c);
  int textSize() const { return textSize_; }
  // What its text is drawn on (a stroke, kit/shapes.h: what it is drawn
  // on). Its lists' text colour goes with it: on a surface of its own, as
  // the lists give it; on the theme's, black (the platform's default) is
  // the theme's text colour and any other is kept at least as readable as
  // on the light look (kit/contrast.h). A stroke's colours are kept so too.
  virtual Surface textSurface() const;

  // A label's or field's text; a button's, check box's, radio button's or
  // group box's caption; a popup's or list's selected row; a tab control's
  // selected caption. Empty for the rest.
  virtual std::string text() const;

  // The characters the control draws of its text (kit/fitting.h): the text
  // itself where it fits, else the text rounded or shortened to fit. A
  // field being edited draws its real text. Kinds that draw no text of
  // their own give text().
  std::string drawnText() { return drawing().text; }
  // How it draws its text: the characters, the pixel size and the face.
  // Kinds that draw no text of their own give text() as it is.
  virtual DrawnText drawing();
  // What the control's tooltip shows: the whole text where the control
  // draws less of it, and its help tag.
  virtual std::string toolTip() const;
  // The font its text is drawn in at its own size.
  TextStyle textStyle() const;

  // Applies one layout entry (the names of the layout-list vocabulary).
  virtual void apply(const LayoutEntry& entry);

  // Handlers, bound by Window::bind.
  std::function<void()> onAction, onOpen, onChange, onTextChange, onUp, onDown, onMouseEnter, onMouseExit;
  std::function<bool(int x, int y)> onMouseDown;
  std::function<bool(const std::string& key)> onKeyDown;
  std::function<bool(Graphics& g, int row, int column)> onCellBackgroundPaint;

  // The widget (only the framework layer looks inside); made, with the
  // widgets of the rest of its tab, when first asked for.
  QWidget* widget();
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
  // Called after the control's size or place changed.
  virtual void boxChanged() {}
  // Gives the widget the colours its lists' colours and its surface make
  // (textSurface): a text's colour, a stroke's colours; again whenever
  // either, or the theme, changes.
  virtual void applyColours();
  // Gives each colour of the lists' own the colour it takes on the theme's
  // surface `on`: kept at least as readable as on the light look, where it
  // was chosen (on the light look, itself).
  void keepOnTheme(Surface on, std::initializer_list<Colour*> colours) const;
  // The parts of its widget drawn on the theme's colours whatever the
  // control's text is on (a list's heading), given whether the control
  // has a text colour of its own, which they would otherwise take.
  virtual void themeColoursOfParts(bool /*ownText*/) {}

  // The creation steps after the control is added: text size, backdrop,
  // the layout list applied.
  void configureFrom(const ControlRow& row);
  // The kind's own creation steps from its row, after its layout list is
  // applied (a canvas's picture request, a label's options). None by default.
  virtual void configureKind(const ControlRow& /*row*/) {}

  Window& window_;
  Kind kind_;
  std::string name_;
  QWidget* widget_ = nullptr;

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

// Whether a kind carries a text (and takes a text size).
bool kindHasText(Kind kind);

}  // namespace kit
