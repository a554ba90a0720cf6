#include "kit/contrast.h"

#include <cmath>
#include <cstdint>

namespace kit {

namespace {

double linear(std::uint8_t channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The colour `step` 256ths of the way from `from` to `to`.
Colour mixed(Colour from, Colour to, int step) {
  const auto channel = [step](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a + ((b - a) * step + (b > a ? 255 : -255) / 2) / 256);
  };
  return step >= 256 ? to : Colour{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

double luminance(Colour c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Colour readableOn(Colour text, Colour background, double wanted) {
  if (contrast(text, background) >= wanted) return text;
  const Colour goal = contrast(kWhite, background) >= contrast(kBlack, background) ? kWhite : kBlack;
  // Along the mix the contrast may first fall (a text on the wrong side of
  // the background's lightness) but, once it has risen to `wanted`, stays
  // there: the first step that has it is found by halving.
  int low = 0, high = 256;  // low falls short; high has it, or is the goal
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (contrast(mixed(text, goal, middle), background) >= wanted ? high : low) = middle;
  }
  return mixed(text, goal, high);
}

}  // namespace kit
