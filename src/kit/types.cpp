/*
 * Converts colours to and from "#rrggbb" text, names control kinds and events through fixed lookup
 * tables, and tells which kinds of control raise which events. Each function stands alone, so none
 * needs another called first.
 */
#include "kit/types.h"

#include <array>
#include <cstdio>
#include <utility>

namespace kit {

namespace {

// Searched front to back by kindName; the TextClass entry is spelled in lower case, as the layout
// tables write it.
constexpr std::array<std::pair<Kind, std::string_view>, 16> kKindNames{{
    {Kind::TabPanel, "TabPanel"},
    {Kind::GroupBox, "GroupBox"},
    {Kind::Label, "Label"},
    {Kind::TextField, "TextField"},
    {Kind::TextClass, "textclass"},
    {Kind::PushButton, "PushButton"},
    {Kind::BevelButton, "BevelButton"},
    {Kind::RadioButton, "RadioButton"},
    {Kind::CheckBox, "CheckBox"},
    {Kind::PopupMenu, "PopupMenu"},
    {Kind::Listbox, "Listbox"},
    {Kind::Canvas, "Canvas"},
    {Kind::Rectangle, "Rectangle"},
    {Kind::Line, "Line"},
    {Kind::Separator, "Separator"},
    {Kind::UpDownArrows, "UpDownArrows"},
}};

constexpr std::array<std::pair<Event, std::string_view>, 11> kEventNames{{
    {Event::Action, "Action"},
    {Event::MouseDown, "MouseDown"},
    {Event::MouseEnter, "MouseEnter"},
    {Event::MouseExit, "MouseExit"},
    {Event::Open, "Open"},
    {Event::Change, "Change"},
    {Event::TextChange, "TextChange"},
    {Event::KeyDown, "KeyDown"},
    {Event::Up, "Up"},
    {Event::Down, "Down"},
    {Event::CellBackgroundPaint, "CellBackgroundPaint"},
}};

// Gives the value of one hex digit in either case, or -1 so that callers can refuse the whole
// text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Eight bytes hold '#', six digits and the terminator; for example {255, 0, 16} becomes "#ff0010",
// always in lower case.
std::string toHex(Colour c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::optional<Colour> colourFromHex(std::string_view text) {
  // Only the exact seven-character form is taken; "#fff" or a missing '#' gives nullopt.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint8_t parts[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Each pair makes one channel: in "#ff0010", blue takes hi 1 and lo 0, so 1 * 16 + 0 = 16.
    parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Colour{parts[0], parts[1], parts[2]};
}

std::string_view kindName(Kind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  // A kind with no table entry gives "?" rather than an empty name.
  return "?";
}

std::string_view eventName(Event event) {
  for (const auto& [e, name] : kEventNames)
    if (e == event) return name;
  return "?";
}

bool raises(Kind kind, Event event) {
  switch (event) {
    case Event::Action:
      return kind == Kind::PushButton || kind == Kind::BevelButton || kind == Kind::RadioButton ||
             kind == Kind::CheckBox;
    case Event::MouseDown:
      return kind == Kind::RadioButton || kind == Kind::Label || kind == Kind::Canvas ||
             kind == Kind::TextField || kind == Kind::TextClass;
    case Event::MouseEnter:
    case Event::MouseExit:
      return kind == Kind::Canvas;
    case Event::Open:
      return kind == Kind::PopupMenu || kind == Kind::Listbox || kind == Kind::Canvas || kind == Kind::Label;
    case Event::Change:
      return kind == Kind::PopupMenu || kind == Kind::Listbox;
    case Event::TextChange:
    case Event::KeyDown:
      return kind == Kind::TextField || kind == Kind::TextClass;
    case Event::Up:
    case Event::Down:
      return kind == Kind::UpDownArrows;
    case Event::CellBackgroundPaint:
      return kind == Kind::Listbox;
  }
  // Reached only for a value outside the listed events, since every event's case returns.
  return false;
}

}  // namespace kit
