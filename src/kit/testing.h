// Driving windows as a user does, for tests and the test driver: real
// mouse and key events sent to the real widgets (kit/testing.cpp); and
// looking at what they draw (kit/drawingchecks.cpp).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/controls.h"
#include "kit/fitting.h"
#include "kit/picture.h"
#include "kit/window.h"

namespace kit::testing {

// Handles the waiting events, including deferred window deletion.
void settle();

// Thrown by the helpers that act as a user's mouse when the control does
// not show: no user can reach it, so the test is wrong.
class NotShown : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A left click in the middle of the control (on an up-down control: on its
// up arrow). A disabled control takes the click and does nothing, as for a
// user; one that does not show throws NotShown.
void click(Control& control);
void clickUp(UpDownArrows& control);
void clickDown(UpDownArrows& control);

// Types text key by key into a field: per key, key down, then text change.
void typeText(Control& control, std::string_view text);

// Replaces a field's whole text at once (select all, paste): one change.
void replaceText(TextField& field, std::string_view text);

// Presses one key with the focus in the control: "Return", "Enter", "Tab",
// "Up", "Down", "Escape", "Keypad+", "Keypad-", "Keypad*", "Keypad/",
// "KeypadClear", "Keypad=", or one character. False for an unknown name.
bool pressKey(Control& control, std::string_view key);

// The first and the second half of pressKey for a named key: the key goes
// down (and its key-down event runs) and stays held until it is released,
// as during key rollover. False for an unknown name.
bool holdKey(Control& control, std::string_view key);
bool releaseKey(Control& control, std::string_view key);

// The program loses the keyboard to another application.
void leaveApplication();

// Presses a key combination ("Ctrl+L") in a window, as a menu shortcut.
void pressShortcut(Window& window, std::string_view keys);

// Selects a row of a popup or list box as the user does (NotShown when it
// does not show).
void choose(RowList& list, int row);

// Selects tab n (counted from 1) of the window's tab control.
void selectTab(Window& window, int n);

// The mouse moves into, or out of, the control.
void mouseEnter(Control& control);
void mouseExit(Control& control);

// The topmost control at a point of the window, as a click there reaches
// it (nullptr for none).
Control* controlAt(Window& window, int x, int y);

// Clicks the window's close box.
void closeBox(Window& window);

// The title the window system holds for the window, as a title bar shows
// it: on X11 the window's _NET_WM_NAME as the X server has it, elsewhere
// (or before the window has been shown) the title of its frame.
std::string nativeTitle(Window& window);

// "visible= shown= enabled= value= bold= listindex= fill= color=", those
// that apply to the control's kind.
std::string stateLine(const Control& control);

// Whether a drawn text is true to the text: the text itself, or for a
// number the number rounded to the digits drawn (down to one), its sign
// and any exponent kept, no zeros ending its fraction, or "#" marks; a text
// with its numbers rounded so (each to no fewer than kFewestDigitsInText
// digits) or ended in "…"; never a number cut short. A rounding is checked
// against the standard library's rounding of the value. Empty when it is;
// else what is wrong.
std::string untrueDrawing(const std::string& text, const std::string& drawn);

// A control's text with carriage returns as \r and line feeds as \n.
std::string escaped(const std::string& text);

// Waits, handling events, until the window is on screen and drawn; false
// after timeoutMs.
bool waitUntilShown(Window& window, int timeoutMs);

// The same wait as the program's own event loop meets the window's first
// drawing: each event handled as it comes, with no pause between looks
// (waitUntilShown sleeps between them). For measuring start-up.
bool waitUntilDrawn(Window& window, int timeoutMs);

// The window's size on screen, its menu bar included.
struct ScreenSize {
  int width = 0, height = 0;
};
ScreenSize screenSize(Window& window);

// The toolkit alone, with nothing of the program: its application object
// and one window of the given size holding a tab control with the given
// tabs, empty, all in the toolkit's own style. The floor the start-up
// benchmark measures the program against.
class ToolkitTabWindow {
 public:
  ToolkitTabWindow(int& argc, char** argv, const std::vector<std::string>& tabs, ScreenSize size);
  ~ToolkitTabWindow();
  ToolkitTabWindow(const ToolkitTabWindow&) = delete;
  ToolkitTabWindow& operator=(const ToolkitTabWindow&) = delete;

  // As waitUntilDrawn.
  bool waitUntilDrawn(int timeoutMs);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Waits, handling events, until the window is the active one (the window
// system has given it the keyboard); false after timeoutMs. On X11 that
// comes from the X server some time after the window was brought forward.
bool waitUntilActive(Window& window, int timeoutMs);

// A picture of the control as it is drawn now, for reading its pixels.
PictureRef grab(Control& control);

// A picture file as the toolkit's own reader decodes it, with none of the
// checks openPicture makes first; nullptr when the reader gives nothing.
PictureRef decodedByToolkit(const std::string& path);

// The space a field draws its fitted text in (kit/fitting.h), in the
// field's pixels: the inside of its frame, less a pixel on each side.
struct Area {
  int left = 0, top = 0, width = 0, height = 0;
};
Area fieldTextArea(TextField& field);

// How many pixels of the screen make one of the control's (2 on a screen
// scaled twice): the pictures grab gives have that many times its size.
double pixelRatio(Control& control);

// kit/fitting.h's drawnLine and drawnInBox for a text drawn on a device of
// the given pixel ratio (a picture of that ratio).
DrawnText drawnLineAtRatio(const std::string& text, int width, const TextStyle& style, double pixelRatio);
DrawnText drawnInBoxAtRatio(const std::string& text, const TextBox& box, const TextStyle& style, double pixelRatio);

// While one lives, the platform's interface font (the font the style
// "System" names) is the given family at the given pixel size.
class InterfaceFont {
 public:
  InterfaceFont(const std::string& family, int pixelSize);
  ~InterfaceFont();
  InterfaceFont(const InterfaceFont&) = delete;
  InterfaceFont& operator=(const InterfaceFont&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// While one lives, the application's palette is the one the toolkit makes
// from a window colour (its text black on a light colour, white on a dark
// one), as under a desktop's light or dark theme.
class ApplicationPalette {
 public:
  explicit ApplicationPalette(Colour window);
  // A desktop theme's palette: the colour of each of the toolkit's palette
  // roles in its order (window text, button, light, midlight, dark, mid,
  // text, bright text, button text, base, window, shadow, highlight,
  // highlighted text, ...), as a qt6ct colour scheme lists them; the roles
  // not given keep the toolkit's own colours.
  explicit ApplicationPalette(const std::vector<Colour>& roles);
  ~ApplicationPalette();
  ApplicationPalette(const ApplicationPalette&) = delete;
  ApplicationPalette& operator=(const ApplicationPalette&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// How far a control paints anything but its background (each row's
// background taken from its last column): the rightmost column and the
// lowest row, -1 where it paints nothing.
struct Ink {
  int right = -1;
  int bottom = -1;
};
Ink inkExtent(Control& control);

// While one lives, the control (not its children) is drawn by the
// toolkit's own style, in a window otherwise drawn by the program's.
class InBaseStyle {
 public:
  explicit InBaseStyle(Control& control);
  ~InBaseStyle();
  InBaseStyle(const InBaseStyle&) = delete;
  InBaseStyle& operator=(const InBaseStyle&) = delete;

 private:
  struct Held;
  std::unique_ptr<Held> held_;
};

// The same picture drawn by the toolkit's own style, without what the
// program's style adds or draws its own way: where the two differ, the
// program's style draws something else than the toolkit would.
PictureRef grabInBaseStyle(Control& control);

// The menu bar's overflow button, shown when the menus do not fit the
// window: its icon as the button holds it, and the icon the toolkit's own
// style gives it, each drawn at the button's icon size. Both nullptr while
// the button does not show. The button is the toolkit's, found by what it
// is, the tool button the menu bar holds (the program gives a menu bar no
// other): `exists` is false where the menu bar holds none.
struct OverflowIcons {
  bool exists = false;
  PictureRef held, base;
};
OverflowIcons menuOverflowIcons(Window& window);

// The toolkit's image plugins loaded into the process so far (their files;
// empty where none is, or where the platform cannot tell).
std::vector<std::string> imagePluginsLoaded();

// The colour drawn at a point of the window's content area (window
// coordinates).
Colour pixel(Window& window, int x, int y);

// A picture of the window's content area as it is drawn now (window
// coordinates).
PictureRef grabContent(Window& window);

// How a control's text is drawn, read from a picture of its window's
// content (grabContent): the colour its widget draws its text in (a
// field's or list's text colour, a button's or popup's button text colour,
// else its window text colour), the colour most of its area shows behind
// the text (a list's rows; a group box's title strip), and whether the text
// colour shows there at all.
struct TextOnSurface {
  Colour text, surface;
  bool textShows = false;
};
TextOnSurface textOnSurface(Control& control, const Picture& content);
// The same for a list's heading (its button text colour), where it shows.
std::optional<TextOnSurface> headingOnSurface(Listbox& list, const Picture& content);

// How a stroke (kit/shapes.h) is drawn, read from a picture of its
// window's content: the colour most of its box shows (a rule, level or
// upright, fills it) and the colour most of the ring of two pixels round
// its box shows.
struct StrokeOnSurface {
  Colour stroke, beside;
};
StrokeOnSurface strokeOnSurface(Control& control, const Picture& content);

// What the desktop's message box for a text looks like, without waiting for
// anyone to dismiss it: its title, whether it shows the information icon,
// its text and its buttons' texts.
struct MessageBoxLook {
  std::string title;
  bool informationIcon;
  std::string text;
  std::vector<std::string> buttons;
};
MessageBoxLook messageBoxLook(const std::string& text);

// Saves a PNG of the window's contents.
bool saveShot(Window& window, const std::string& path);

}  // namespace kit::testing
