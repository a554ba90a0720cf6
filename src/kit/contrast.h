// How readable a text colour is on a background: the contrast ratio of
// WCAG 2 (from 1 : 1, the same colour, to 21 : 1, black on white), and the
// colour a text takes to stay readable on a background other than the one
// its colour was chosen for.
#pragma once

#include "kit/types.h"

namespace kit {

// The contrast a text needs with what is behind it to be read with ease
// (WCAG 2, level AA, for text of the sizes the program uses).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour (sRGB), from 0 (black) to 1 (white).
double luminance(Colour c);

// The contrast ratio of two colours, from 1 to 21, whichever is lighter.
double contrast(Colour a, Colour b);

// The text colour itself where it has at least `wanted` contrast with the
// background; else the colour mixed just far enough towards white (on a
// background where white stands out more than black) or black (elsewhere)
// to have it, its hue kept: white or black where even that falls short.
Colour readableOn(Colour text, Colour background, double wanted);

}  // namespace kit
