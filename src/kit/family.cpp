/*
 * Builds a family member's name by putting n in place of the pattern's first "#", or after the
 * pattern when it has none.
 */
#include "kit/family.h"

namespace kit {

std::string familyName(std::string_view pattern, int n) {
  const std::size_t hash = pattern.find('#');
  // With no "#", n is appended: "zero" and 3 give "zero3".
  if (hash == std::string_view::npos) return std::string(pattern) + std::to_string(n);
  return std::string(pattern.substr(0, hash)) + std::to_string(n) + std::string(pattern.substr(hash + 1));
}

}  // namespace kit
