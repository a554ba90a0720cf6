// Build step: writes the picture Fusion draws a group box's frame from as
// C++ data (its width, height and ARGB pixels), for kit/qt/style.cpp.
//
// Read at run time, the picture would be read through QImageReader, which
// looks through every image plugin's description before it reads a PNG;
// read here once, the program draws the frame from memory.
//
// Usage: quorvel-groupbox-frame OUTPUT-FILE (on the offscreen platform)
#include <QApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", argv[0]);
    return 2;
  }
  const QApplication app(argc, argv);  // registers the style's pictures
  QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
  const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: the group box frame could not be read: %s\n", argv[0], qPrintable(reader.errorString()));
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Written by quorvel-groupbox-frame from the toolkit's own picture.\n");
  std::fprintf(out, "constexpr int kGroupBoxFrameWidth = %d;\n", picture.width());
  std::fprintf(out, "constexpr int kGroupBoxFrameHeight = %d;\n", picture.height());
  std::fprintf(out, "alignas(4) constexpr unsigned int kGroupBoxFramePixels[] = {");
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", static_cast<unsigned>(line[x]));
  }
  std::fprintf(out, "\n};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
