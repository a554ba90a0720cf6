// Control tables: the readable form in which each window and tab writes its
// controls. Each row turns into a full layout list of its kind (defaults
// included), which is what configures the control.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/layout.h"
#include "kit/types.h"

namespace kit {

class Picture;
using PictureRef = std::shared_ptr<Picture>;

// One control. Positions are window coordinates, also inside group boxes and
// on tab pages. Text sizes are pixel sizes; 0 leaves the platform default.
//
// text: a label's or field's text, a button's, check box's, radio button's
// or group box's caption, a tab control's captions (one per line, separated
// by "\r"), a popup's or list box's initial rows (likewise).
//
// options, separated by ";": bold, italic, underline, hidden, disabled,
// default, cancel, left, center, right, multiline, checked, readonly,
// password, vscroll, noheading, small, lockleft, locktop, lockright,
// lockbottom, and key=value pairs: value=N (a tab control's selected tab, a
// popup's row), color=#rrggbb (text), back=#rrggbb (background),
// fill=#rrggbb, border=N, topleft=#rrggbb, bottomright=#rrggbb,
// line=#rrggbb, x1=, y1=, x2=, y2= (a line's end points), style=N (button
// style), font=Name, help=text (tooltip). One more, fit (labels), is no
// entry of the list: the label draws its text smaller when it would not
// show whole (Label::setFitsText); nor is clip (labels): the label's text is
// laid out to run on under the controls beside it (blanks left for a field
// laid over it), and is drawn as it is, at its own size, cut at the label's
// edge (Label::setClipsText).
struct ControlRow {
  std::string_view name;
  Kind kind;
  int left, top, width, height;
  int tab;       // TabPanelIndex: the tab the control sits on, 0 for none
  int tabIndex;  // place in the keyboard order within its container
  std::string_view parent;
  int textSize;
  std::string_view text;
  std::string_view options;
  PictureRef (*backdrop)() = nullptr;  // a canvas's picture
};

// Throws LayoutError for a row that cannot mean anything: an option outside
// the vocabulary or one its kind cannot use, a text or text size on a kind
// without text, a backdrop on anything but a canvas.
void checkRow(const ControlRow& row);

// Whether a row's options hold a flag.
bool hasFlag(const ControlRow& row, std::string_view flag);

// The layout list of a row that checkRow has passed already (a window
// checks each row before it makes the control, then applies its list).
std::string layoutListOfChecked(const ControlRow& row);

// The layout list of a row: every entry of its kind, in the kind's order.
// Throws LayoutError on an option outside the vocabulary above.
std::string layoutList(const ControlRow& row);

// One window. options, separated by ";": minimize, maximize, resizable,
// composite, liveresize, hidden, noclose, fullscreen, fixed (smallest and
// largest size equal the size), back=#rrggbb (with its use switched on),
// backcolor=#rrggbb (kept, but unused).
struct WindowRow {
  std::string_view title;
  int width, height;
  int frame;      // 0 document window, 3 floating window
  int placement;  // 0 platform default, 1 over the parent window, 2 main screen
  std::string_view options;
};

std::string layoutList(const WindowRow& row);

}  // namespace kit
