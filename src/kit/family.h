// Families: controls named by a number ("mma1" … "mma25", "zero1" …
// "zero8"), resolved once when their window or tab is built and addressed
// by the number in their names.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kit/window.h"

namespace kit {

// The name of member n of a family: the pattern with "#" replaced by n
// ("mma#", 13 gives "mma13").
std::string familyName(std::string_view pattern, int n);

template <class T, std::size_t N>
class Family {
 public:
  // Resolves the members numbered first … first + N - 1; throws
  // std::out_of_range for a missing one or one of another kind.
  Family(Window& window, std::string_view pattern, int first = 1) : first_(first) {
    for (std::size_t i = 0; i < N; ++i) members_[i] = &window.get<T>(familyName(pattern, first + static_cast<int>(i)));
  }

  // The member with number n in its name.
  T& operator()(int n) const {
    const int i = n - first_;
    if (i < 0 || i >= static_cast<int>(N)) throw std::out_of_range("no family member " + std::to_string(n));
    return *members_[static_cast<std::size_t>(i)];
  }
  static constexpr std::size_t size() { return N; }
  int first() const { return first_; }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::array<T*, N> members_{};
  int first_;
};

}  // namespace kit
