// Basic vocabulary of the framework layer: colours, kinds of control, events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// "#rrggbb" of a colour, and back (nullopt for anything else).
std::string toHex(Colour c);
std::optional<Colour> colourFromHex(std::string_view text);

// The kinds of control a window can hold.
enum class Kind {
  TabPanel,
  GroupBox,
  Label,
  TextField,
  TextClass,  // the entry field: a text field that adds nothing
  PushButton,
  BevelButton,
  RadioButton,
  CheckBox,
  PopupMenu,
  Listbox,
  Canvas,
  Rectangle,
  Line,
  Separator,
  UpDownArrows,
};

// The kind's name as the layout tables write it ("TabPanel", "textclass").
std::string_view kindName(Kind kind);

// Events a control can raise to a bound handler.
enum class Event {
  Action,
  MouseDown,
  MouseEnter,
  MouseExit,
  Open,
  Change,
  TextChange,
  KeyDown,
  Up,
  Down,
  CellBackgroundPaint,
};

std::string_view eventName(Event event);

// Whether a control of the kind raises the event.
bool raises(Kind kind, Event event);

}  // namespace kit
