// The contrast of two colours, and the colour a text takes to stay as
// readable on another background: just far enough towards white or black,
// its hue kept.
#include <gtest/gtest.h>

#include "kit/contrast.h"

namespace {

using kit::Colour;

TEST(Contrast, RatiosAsWcagGivesThem) {
  struct Case {
    Colour a, b;
    double ratio;
  };
  // clang-format off
  const Case cases[] = {
      {kit::kBlack,     kit::kWhite,  21.0},
      {kit::kWhite,     kit::kBlack,  21.0},  // whichever is lighter
      {{119, 119, 119}, kit::kWhite,  4.48},
      {{255, 0, 0},     kit::kWhite,  4.0},   // 3.998
      {{61, 61, 61},    {61, 61, 61}, 1.0},
      {kit::kBlack,     {61, 61, 61}, 1.93},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_NEAR(kit::contrast(c.a, c.b), c.ratio, 0.01);
}

TEST(Contrast, ATextIsMovedJustFarEnoughToReadAsWellAsItDid) {
  struct Case {
    const char* name;
    Colour text, background;
    double wanted;
  };
  const Case cases[] = {
      // Colours of the lists on a dark theme's tab page, wanting what they
      // have on the light look's.
      {"red warning", {255, 0, 0}, {82, 82, 85}, 3.80},
      {"grey hint", {138, 138, 138}, {82, 82, 85}, 3.34},
      {"grey note", {153, 153, 153}, {82, 82, 85}, 2.75},
      // Darker than a middle grey: the way to white passes through it.
      {"black on dark", kit::kBlack, {61, 61, 61}, 4.5},
      // A light background: towards black.
      {"yellow on white", {255, 255, 0}, kit::kWhite, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Colour moved = kit::readableOn(c.text, c.background, c.wanted);
    EXPECT_GE(kit::contrast(moved, c.background), c.wanted);
    // Its hue kept: the channels keep their order.
    EXPECT_EQ(moved.r >= moved.g, c.text.r >= c.text.g);
    EXPECT_EQ(moved.g >= moved.b, c.text.g >= c.text.b);
    // No further than it must: a step back falls short.
    const Colour goal = kit::luminance(c.background) < 0.18 ? kit::kWhite : kit::kBlack;
    const auto back = [&](std::uint8_t m, std::uint8_t t, std::uint8_t g) {
      return static_cast<std::uint8_t>(m == t ? m : (g > t ? m - 1 : m + 1));
    };
    const Colour nearer{back(moved.r, c.text.r, goal.r), back(moved.g, c.text.g, goal.g),
                        back(moved.b, c.text.b, goal.b)};
    EXPECT_LT(kit::contrast(nearer, c.background), c.wanted);
  }
}

TEST(Contrast, ATextThatReadsAsWellIsKeptAndOneThatCannotGoesAllTheWay) {
  const Colour red{255, 0, 0};
  // Already as readable, or more: unchanged, to the last bit.
  EXPECT_EQ(kit::readableOn(red, kit::kWhite, 3.99), red);
  EXPECT_EQ(kit::readableOn(red, kit::kWhite, kit::contrast(red, kit::kWhite)), red);
  EXPECT_EQ(kit::readableOn({138, 138, 138}, {34, 32, 32}, 2.0), (Colour{138, 138, 138}));
  // More than white can have on it: white.
  EXPECT_EQ(kit::readableOn(red, {100, 100, 100}, 21.0), kit::kWhite);
  EXPECT_EQ(kit::readableOn(red, {240, 240, 240}, 21.0), kit::kBlack);
}

}  // namespace
