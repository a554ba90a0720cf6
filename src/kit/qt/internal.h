// Qt-side helpers of the framework layer. Only files of src/kit include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QMessageBox>
#include <memory>
#include <optional>
#include <string>

#include "kit/fitting.h"
#include "kit/types.h"

class QPaintDevice;

namespace kit {
class Window;
}

namespace kit::detail {

inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
inline std::string ss(const QString& q) { return q.toUtf8().toStdString(); }
inline QColor qc(Colour c) { return QColor(c.r, c.g, c.b); }
inline Colour colourOf(const QColor& c) {
  return Colour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
}

// A label text with its carriage returns turned into line breaks.
QString displayText(const std::string& text);

// The tooltip of a control that draws less than its whole text: the text,
// then its help tag.
std::string wholeTextTip(const std::string& text, const std::string& helpTag);

// Shows a tooltip at a point of the screen for a widget; an empty one hides
// any tooltip shown.
void showToolTip(const std::string& tip, const QPoint& at, QWidget* widget);

// The key of a key event as the KeyDown handlers receive it: the typed
// character, or a control character for Return (13), Enter (3), Tab (9),
// Backspace (8), Delete (127), Escape (27) and the arrows (28 to 31).
std::string keyText(const QKeyEvent& event);

// kit/fitting.h's rule for a text drawn on a paint device (a control's
// widget): measured with that device's font metrics, and kept apart from
// what was worked out for a device of another pixel ratio or font. nullptr
// measures on the screen's terms, as kit/fitting.h's own functions do.
DrawnText drawnLineOn(const std::string& text, int width, const TextStyle& style, const QPaintDevice* device);
DrawnText drawnInBoxOn(const std::string& text, const TextBox& box, const TextStyle& style, const QPaintDevice* device);
DrawnText drawnAsLaidOutOn(const std::string& text, const TextStyle& style, const QPaintDevice* device);

// How many of the device's pixels make one of a control's (2 on a screen
// scaled twice); for nullptr, the primary screen's.
double pixelRatio(const QPaintDevice* device);

struct PictureData {
  QImage image;
  QImage transparentImage;  // made when first needed
  bool whiteTransparent = false;
  std::string fileName;
  const QImage& drawn();
};

// Whether a key press is the shortcut of a menu item, enabled or not: such
// a key goes to the menu and never to a text field's own binding for it
// (Ctrl+U erases a line edit's text on Linux).
bool isMenuShortcut(const QKeyEvent& event);

// The program's message box for one sentence: titled with the program's
// name, the information icon and OK, over the front window.
std::unique_ptr<QMessageBox> messageBoxFor(const std::string& text);

// While one lives, nothing is printed on standard error: neither the
// platform's messages nor a library's own (an image decoder's complaints
// about a damaged file).
class Silence {
 public:
  Silence();
  ~Silence();
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  int savedStderr_ = -1;
};

// Marks keypad keys held or released as key events pass; clears them all
// when the application loses the keyboard.
void trackKey(const QKeyEvent& event);
void releaseAllKeys();

}  // namespace kit::detail
