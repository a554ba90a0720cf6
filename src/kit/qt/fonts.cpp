/*
 * Builds the fonts controls draw with: a control's font starts from the application font, and a
 * narrower face of the same family is found by its style name. The result of each style search is
 * cached per family, weight and slant. drawnFont swaps in that face when asked, then sets the
 * drawn size.
 */
#include "kit/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <map>
#include <tuple>

#include "kit/qt/internal.h"

namespace kit {

QFont detail::uiFont(const std::string& name, int pixelSize, bool bold, bool italic, bool underline) {
  QFont f = QApplication::font();
  if (!(name.empty() || name == "System" || name == "system")) f.setFamily(qs(name));
  // A pixelSize of zero or less keeps the application font's size.
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

std::optional<QFont> detail::narrowerFace(const QFont& font) {
  const QFontInfo info(font);
  const QString family = info.family();
  auto isNarrow = [](const QString& style) { return style.contains(QStringLiteral("condensed"), Qt::CaseInsensitive); };
  if (isNarrow(info.styleName()) || isNarrow(family)) return std::nullopt;
  // The face's style name, looked up once per family, weight and slant.
  static std::map<std::tuple<QString, bool, bool>, std::optional<QString>> faces;
  const bool bold = info.bold(), slanted = info.italic();
  // The first lookup adds an empty entry, so a family with no matching style stays nullopt and is
  // never searched again.
  auto [it, added] = faces.try_emplace({family, bold, slanted});
  if (added) {
    for (const QString& style : QFontDatabase::styles(family)) {
      const QString lower = style.toLower();
      // Only the plain narrow width: no semi-, extra- or ultra-condensed.
      if (!isNarrow(lower) || lower.contains(QStringLiteral("semi")) || lower.contains(QStringLiteral("extra")) ||
          lower.contains(QStringLiteral("ultra")))
        continue;
      // A style counts as bold from DemiBold up, and as slanted when its name says italic or
      // oblique; the first style matching both is kept.
      const bool styleBold = QFontDatabase::weight(family, style) >= QFont::DemiBold;
      const bool styleSlanted = lower.contains(QStringLiteral("italic")) || lower.contains(QStringLiteral("oblique"));
      if (styleBold == bold && styleSlanted == slanted) {
        it->second = style;
        break;
      }
    }
  }
  if (!it->second) return std::nullopt;
  QFont narrow = font;
  // The family comes from QFontInfo, the face actually resolved, so the style name applies to that
  // family.
  narrow.setFamily(family);
  narrow.setStyleName(*it->second);
  return narrow;
}

QFont detail::drawnFont(QFont font, int pixelSize, bool narrow) {
  if (narrow) {
    if (const std::optional<QFont> n = narrowerFace(font)) font = *n;
  }
  // The size is set after the face swap, so the narrow face is drawn at the fitted size.
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace kit
