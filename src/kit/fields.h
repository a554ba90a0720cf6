// The words every tab and tool window uses on its fields: a field's text read
// as a number, a result written as text, a momentary radio button cleared.
// One name each, so that a handler moved between windows keeps its rounding.
#pragma once

#include <cstdint>
#include <string>

#include "kit/controls.h"
#include "kit/numbers.h"

namespace kit {

// A field's or label's whole text as a number (Val): empty or non-numeric
// text is 0. readSingle narrows it to single precision.
inline double readDouble(const Control& c) { return Val(c.text()); }
inline float readSingle(const Control& c) { return single(Val(c.text())); }

// Writes a result: a number as its default text in its own precision (Str),
// or a text as it is. A field raises TextChange when its text changes.
inline void write(TextField& f, const std::string& text) { f.setText(text); }
inline void write(TextField& f, float v) { f.setText(Str(v)); }
inline void write(TextField& f, double v) { f.setText(Str(v)); }
inline void write(TextField& f, std::int32_t v) { f.setText(Str(v)); }
inline void write(Label& l, const std::string& text) { l.setText(text); }
inline void write(Label& l, float v) { l.setText(Str(v)); }
inline void write(Label& l, double v) { l.setText(Str(v)); }
inline void write(Label& l, std::int32_t v) { l.setText(Str(v)); }
// A string literal is a text, never a number.
inline void write(TextField& f, const char* text) { f.setText(text); }
inline void write(Label& l, const char* text) { l.setText(text); }

// A momentary radio button: clears its selection (raises nothing), so it
// never stays selected.
inline void clearMomentary(RadioButton& r) { r.setValue(false); }

}  // namespace kit
