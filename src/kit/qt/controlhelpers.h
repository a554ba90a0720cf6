// Helpers the control kinds share: the typed values of layout entries,
// the lines of a several-line list text, a widget's palette colours.
// Only the files of the control kinds include this.
#pragma once

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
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

// Gives a widget its own colours for some roles of its palette; a role
// given none takes the colour its window and the desktop's theme give it
// again. A widget's palette holds only the roles set this way, so that the
// rest follow the theme, also when it changes.
inline void setOwnColours(QWidget* w,
                          std::initializer_list<std::pair<QPalette::ColorRole, std::optional<Colour>>> roles) {
  const QPalette& now = w->palette();
  const auto same = [&now](QPalette::ColorRole role, const std::optional<Colour>& c) {
    const bool own = now.isBrushSet(QPalette::Active, role);
    return c ? own && now.color(role) == qc(*c) : !own;
  };
  if (std::all_of(roles.begin(), roles.end(), [&](const auto& r) { return same(r.first, r.second); })) return;
  const auto given = [&roles](int role) {
    return std::any_of(roles.begin(), roles.end(), [role](const auto& r) { return r.first == role; });
  };
  QPalette own;  // sets no role: the rest come from the window and the theme
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (!given(r) && now.isBrushSet(group, role)) own.setBrush(group, role, now.brush(group, role));
    }
  for (const auto& [role, c] : roles)
    if (c) own.setColor(role, qc(*c));
  w->setPalette(own);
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
using detail::setOwnColours;
using detail::ss;
using detail::textOf;
}  // namespace kit
