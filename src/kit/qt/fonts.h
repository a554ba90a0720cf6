// Where the fonts of the controls are chosen: a control's own font, the
// narrower face of its family, and the font a fitted text is drawn in.
// Only files of src/kit include this.
#pragma once

#include <QFont>
#include <optional>
#include <string>

namespace kit::detail {

// "System", "system" or "" is the platform's default interface font.
QFont uiFont(const std::string& name, int pixelSize, bool bold, bool italic, bool underline);

// The same font in its family's narrower face ("Condensed"), of the same
// weight and slant, where the platform has one; nothing where it has none
// or the font is narrow already.
std::optional<QFont> narrowerFace(const QFont& font);

// The font a control draws a fitted text in (kit/fitting.h): its own font
// at the drawn size, in the narrower face where the fitting chose it.
QFont drawnFont(QFont font, int pixelSize, bool narrow);

}  // namespace kit::detail
