// Layout lists: the byte strings of named, typed entries from which every
// window and control is configured in one call.
//
// An entry is the property name (ASCII), one space, then the value encoded by
// the property's type: Int32 as four bytes, most significant first; Boolean
// as one byte 0 or 1; Colour as red, green, blue bytes; String as a 32-bit
// big-endian byte count followed by that many bytes of UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/types.h"

namespace kit {

enum class ValueType { Int32, Boolean, Colour, String };

using LayoutValue = std::variant<std::int32_t, bool, Colour, std::string>;

struct LayoutEntry {
  std::string name;
  LayoutValue value;
  friend bool operator==(const LayoutEntry&, const LayoutEntry&) = default;
};

// A list that does not follow the format: an unknown name, a truncated
// value, a missing separator.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The type of a property in a list of the given kind of control, or in a
// window-level list when kind is empty; nullopt outside the vocabulary.
// "Value" is an Int32 in a tab control's list and a Boolean elsewhere.
std::optional<ValueType> propertyType(std::string_view name, std::optional<Kind> kind);

// A number for an entry name, the same at compile time and at run time, so
// that an entry is dispatched by a switch on it. The vocabulary's names all
// have different numbers (checked when the kit is compiled).
constexpr std::uint32_t entryKey(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

std::string encodeLayout(const std::vector<LayoutEntry>& entries);

// Throws LayoutError on a list that does not follow the format.
std::vector<LayoutEntry> decodeLayout(std::string_view bytes, std::optional<Kind> kind);

// The entries that a list of the kind carries, in the order of the lists.
const std::vector<std::string_view>& entriesOf(Kind kind);
// The 21 entries of a window-level list, in order.
const std::vector<std::string_view>& windowEntries();

}  // namespace kit
