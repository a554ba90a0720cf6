// Helpers the control kinds share: the typed values of layout entries,
// the lines of a several-line list text, a widget's palette colours.
// Only the files of the control kinds include this.
#pragma once

#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "kit/layout.h"
#include "kit/qt/internal.h"

namespace kit::detail {

// An entry's value, which the vocabulary gives the type T.
template <typename T>
const T& valueOf(const LayoutEntry& e) {
  if (const auto* p = std::get_if<T>(&e.value)) return *p;
  throw LayoutError("entry " + e.name + " has the wrong type");
}

inline std::int32_t intOf(const LayoutEntry& e) { return valueOf<std::int32_t>(e); }
inline bool boolOf(const LayoutEntry& e) { return valueOf<bool>(e); }
inline Colour colourOf(const LayoutEntry& e) { return valueOf<Colour>(e); }
inline const std::string& textOf(const LayoutEntry& e) { return valueOf<std::string>(e); }

// Splits a several-line list text (carriage returns, or line feeds).
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.push_back(cur);
      cur.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  out.push_back(cur);
  return out;
}

// Sets a palette colour of a widget.
inline void setColour(QWidget* w, QPalette::ColorRole role, Colour c) {
  QPalette p = w->palette();
  p.setColor(role, qc(c));
  w->setPalette(p);
}

}  // namespace kit::detail

namespace kit {
// The files of the control kinds use the helpers unqualified.
using detail::boolOf;
using detail::colourOf;
using detail::intOf;
using detail::lines;
using detail::qc;
using detail::qs;
using detail::setColour;
using detail::ss;
using detail::textOf;
}  // namespace kit
