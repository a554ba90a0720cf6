// How a text is drawn in a control too small for it: one rule for every
// field, label and list cell.
//
// The control's text itself never changes: handlers, copying and the
// clipboard see every character. Only what is drawn does. Of the texts that
// fit, the whole text comes first, then the one that keeps the most
// significant digits, then the one drawn largest:
// - the whole text, at the control's own size, when it fits;
// - else the whole text in the family's narrower face where the platform
//   has one, or smaller, down to kReadableTextSize (at each size the
//   narrower face before the next smaller size);
// - else a number rounded to the significant digits that fit, down to one,
//   keeping its sign and its exponent (a plain number may take one, written
//   compactly as "5.6e11" where only that fits), as a spreadsheet cell shows
//   a number in a narrow column, at the largest size it fits at; "#" marks
//   where not even one digit fits. A text with numbers in it has its
//   numbers rounded the same way (to no fewer than kFewestDigitsInText),
//   and what still does not fit ends in "…".
// A number is never drawn cut, nor as another number: one whose power of
// ten is beyond what kit/decimal.h holds is not rounded (drawn whole where
// it fits, else as "#" marks; inside a text, kept as it is), and a number
// inside a text is never rounded to a form that reads on into the
// characters after it ("2.e3" for "2.000000000000001.e3"): it keeps more
// digits, and a text that then does not fit ends in "…". A text is
// measured with the metrics of the device it is drawn on. What was worked
// out for a text, a space, a style and a device is kept, and a text is
// measured a bounded number of times whatever its length and scripts. The numbers of a text are read and
// rounded by kit/decimal.h.
#pragma once

#include <cstddef>
#include <string>

#include "kit/decimal.h"
#include "kit/types.h"

namespace kit {

// The smallest pixel size a text is shrunk to: smaller is not readable.
inline constexpr int kReadableTextSize = 9;

// The numbers inside a text keep at least this many significant digits
// before the text is shortened: an equation with its numbers at one digit
// says nothing.
inline constexpr int kFewestDigitsInText = 3;

// ---------------------------------------------------------------- drawn texts

// A font as the controls name it ("System" is the platform's interface
// font; a pixel size of 0 its default size).
struct TextStyle {
  std::string font = "System";
  int pixelSize = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct DrawnText {
  std::string text;     // the characters drawn (line breaks as line feeds)
  int pixelSize = 0;    // the size they are drawn at
  int ownSize = 0;      // the style's own size (its default, for a size of 0)
  bool whole = true;    // every character of the text, unchanged
  bool wrapped = false; // its lines wrap at the width
  bool narrow = false;  // in the family's narrower face
};

// Whether a control of the kind draws its text by this rule: fields,
// labels and list boxes.
bool drawsFittedText(Kind kind);

// These measure on the screen's terms; a control measures on the device it
// is drawn on (kit/qt/internal.h).

// One line of text in a space `width` pixels wide: a field, a list cell.
DrawnText drawnLine(const std::string& text, int width, const TextStyle& style);

// A label's box. Lines break at carriage returns or line feeds.
struct TextBox {
  int width = 0;
  int height = 0;
  bool wraps = false;  // its lines wrap at the width (a multi-line label)
  bool fits = false;   // a fitting label: each line on one line, all within the height;
                       // it wraps only where it must, at the smallest size
  friend bool operator==(const TextBox&, const TextBox&) = default;
};
DrawnText drawnInBox(const std::string& text, const TextBox& box, const TextStyle& style);

// The text as it is, at the style's own size, whatever its box: for a text
// laid out to run on under other controls.
DrawnText drawnAsLaidOut(const std::string& text, const TextStyle& style);

namespace testing {

// For tests (beside the helpers of kit/testing.h): what the fitting keeps
// of the texts it worked out, how many and the bytes they take; and a way
// to empty it.
struct FittingKept {
  size_t entries = 0;
  size_t bytes = 0;
};
FittingKept fittingKept();
void forgetFittings();

}  // namespace testing

}  // namespace kit
