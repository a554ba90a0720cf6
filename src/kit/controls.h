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

#include <type_traits>

#include "kit/buttons.h"
#include "kit/control.h"
#include "kit/lists.h"
#include "kit/shapes.h"
#include "kit/textcontrols.h"

namespace kit {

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
