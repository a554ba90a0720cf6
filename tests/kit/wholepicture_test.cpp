// The checks that a GIF or a JPEG is whole, on files built here byte by
// byte, each with one thing wrong; the toolkit reads the whole ones.
#include "kit/wholepicture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kit/picture.h"
#include "scratchresources.h"

namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string little16(int v) { return bytes({v & 0xFF, v >> 8}); }

// ------------------------------------------------------------------- GIF

// Clear and end codes of the minimum code size 2 most cases use.
constexpr int C = 4, E = 5;

// LZW data from its codes, each written at the size a decoder reads it at
// (one bit more after the table reaches a power of two, up to 12), split
// into sub-blocks and terminated.
std::string lzwData(int minCodeSize, const std::vector<int>& codes) {
  const int clear = 1 << minCodeSize;
  int size = minCodeSize + 1, next = clear + 2;
  bool previous = false;
  std::string packed;
  std::uint32_t bits = 0;
  int held = 0;
  for (int code : codes) {
    bits |= static_cast<std::uint32_t>(code) << held;
    for (held += size; held >= 8; held -= 8, bits >>= 8) packed += static_cast<char>(bits & 0xFF);
    if (code == clear) {
      size = minCodeSize + 1;
      next = clear + 2;
      previous = false;
    } else if (code != clear + 1) {
      if (previous && next < 4096 && ++next == 1 << size && size < 12) ++size;
      previous = true;
    }
  }
  if (held) packed += static_cast<char>(bits & 0xFF);
  std::string out = bytes({minCodeSize});
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    out += static_cast<char>(block.size()) + block;
  }
  return out + bytes({0});
}

// Colours black, red, green, blue, then grey.
std::string colourTable(int colours) {
  std::string out = bytes({0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  out.resize(3 * static_cast<std::size_t>(colours), '\x80');
  return out;
}

// The flags' size field of a table of 2 << field colours.
int sizeField(int colours) {
  int field = 0;
  while ((2 << field) < colours) ++field;
  return field;
}

std::string gifImage(int width, int height, const std::vector<int>& codes, int minCodeSize = 2, int localColours = 0) {
  const int flags = localColours ? 0x80 | sizeField(localColours) : 0;
  return bytes({0x2C}) + little16(0) + little16(0) + little16(width) + little16(height) + bytes({flags}) +
         (localColours ? colourTable(localColours) : "") + lzwData(minCodeSize, codes);
}

// A GIF with a global colour table of `colours` (none: 0) and the blocks given.
std::string gif(int width, int height, const std::string& blocks, int colours = 4) {
  const int flags = colours ? 0x80 | sizeField(colours) : 0;
  return "GIF89a" + little16(width) + little16(height) + bytes({flags, 0, 0}) + colourTable(colours) + blocks +
         bytes({0x3B});
}

// A 3 x 2 picture of six lone codes.
const std::string kWholeGif = gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}));

// Clear, then count pixels of the four colours in turn as lone codes: the
// table grows to 12-bit codes and, past 4,093 codes, fills up.
std::vector<int> loneCodes(int count) {
  std::vector<int> codes{C};
  for (int i = 0; i < count; ++i) codes.push_back(i % 4);
  codes.push_back(E);
  return codes;
}

struct Case {
  const char* what;
  std::string file;
  bool whole;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// "a code not in the table" -> "ACodeNotInTheTable".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  bool capital = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      capital = true;
    } else {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      capital = false;
    }
  }
  return name;
}

class GifCheck : public ::testing::TestWithParam<Case> {};

TEST_P(GifCheck, SaysWhetherWhole) { EXPECT_EQ(kit::gifIsWhole(GetParam().file), GetParam().whole); }

const std::string kExtensions = bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x21, 0xFE, 3, 'a', 'b', 'c', 0});

INSTANTIATE_TEST_SUITE_P(
    Cases, GifCheck,
    ::testing::Values(
        Case{"whole", kWholeGif, true},
        Case{"extensions before the image", gif(3, 2, kExtensions + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E})), true},
        // A code for the entry about to be made: the previous string and its first index.
        Case{"the entry being made", gif(3, 2, gifImage(3, 2, {C, 1, 6, 6, 0, E})), true},
        Case{"12-bit codes, table full", gif(100, 50, gifImage(100, 50, loneCodes(5000))), true},
        Case{"a local colour table only", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}, 2, 4), 0), true},
        Case{"cut in the header", kWholeGif.substr(0, 10), false},
        Case{"cut in the colour table", kWholeGif.substr(0, 18), false},
        Case{"cut in the image data", kWholeGif.substr(0, kWholeGif.size() - 4), false},
        Case{"no trailer", kWholeGif.substr(0, kWholeGif.size() - 1), false}, Case{"no image", gif(3, 2, ""), false},
        Case{"an unknown block", gif(3, 2, bytes({0x99}) + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E})), false},
        Case{"a code not in the table", gif(3, 2, gifImage(3, 2, {C, 0, 1, 9, E})), false},
        Case{"the entry being made, just after a clear", gif(3, 2, gifImage(3, 2, {C, 6, 0, 1, 2, 3, E})), false},
        Case{"too few pixels", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, E})), false},
        Case{"too many pixels", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, 2, E})), false},
        Case{"no end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1})), false},
        Case{"data after the end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E, 0, 0, 0})), false},
        Case{"an index without a colour", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 1, 0, 1, E}), 2), false},
        Case{"no colour table", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}), 0), false},
        Case{"a minimum code size over 8", gif(3, 2, gifImage(3, 2, {1 << 12, 0, 1, 2, 3, 0, 1}, 12)), false},
        Case{"a second image short of pixels",
             gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}) + gifImage(3, 2, {C, 0, 1, E})), false}),
    caseName);

// ------------------------------------------------------------------ JPEG

std::string segment(int marker, const std::string& body) {
  const int length = static_cast<int>(body.size()) + 2;
  return bytes({0xFF, marker, length >> 8, length & 0xFF}) + body;
}

// A DHT table (class and number in `which`) of the symbols given, each with
// a code of 2 bits.
std::string twoBitTable(int which, std::initializer_list<int> symbols) {
  std::string counts(16, '\0');
  counts[1] = static_cast<char>(symbols.size());
  return bytes({which}) + counts + bytes(symbols);
}

// DC: 00 size 0, 01 size 1, 10 size 12 (too large for 8 bits).
// AC: 00 end of block, 01 run 0 size 1, 10 sixteen zeros.
const std::string kTables = segment(0xDB, bytes({0}) + std::string(64, '\x01')) +
                            segment(0xC4, twoBitTable(0x00, {0x00, 0x01, 0x0C})) +
                            segment(0xC4, twoBitTable(0x10, {0x00, 0x01, 0xF0}));

std::string frame(int width, int marker = 0xC0) {
  return segment(marker, bytes({8, 0, 8, width >> 8, width & 0xFF, 1, 1, 0x11, 0}));
}

const std::string kScanHeader = segment(0xDA, bytes({1, 1, 0x00, 0, 63, 0}));

// Bits ("0" and "1") packed into bytes, padded with `pad` bits to a byte.
std::string packBits(std::string bits, char pad = '1') {
  while (bits.size() % 8) bits += pad;
  std::string out;
  for (std::size_t at = 0; at < bits.size(); at += 8) {
    const int b = std::stoi(bits.substr(at, 8), nullptr, 2);
    out += static_cast<char>(b);
    if (b == 0xFF) out += '\0';
  }
  return out;
}

// Coded blocks: a plain one, one with values, and the faulty ones.
const std::string kPlain = "0000";
const std::string kValues =
    "011"
    "010"
    "00";
const std::string kInvalidCode = "11";
const std::string kPastTheBlock =
    "00"
    "10"
    "10"
    "10"
    "10";
const std::string kLargeDc =
    "10"
    "000000000000"
    "00";
std::string fullBlock() {
  std::string block = "00";
  for (int k = 1; k < 64; ++k) block += "011";
  return block;
}

// A grey picture of 8 x 8 blocks, one row, from its coded data.
std::string jpeg(int blocks, const std::string& data, const std::string& before = "") {
  return bytes({0xFF, 0xD8}) + kTables + frame(8 * blocks) + before + kScanHeader + data + bytes({0xFF, 0xD9});
}

std::string restart(int n) { return bytes({0xFF, 0xD0 + n}); }
const std::string kEveryBlock = segment(0xDD, bytes({0, 1}));
const std::string kWholeJpeg = jpeg(2, packBits(kPlain + kValues));

class JpegCheck : public ::testing::TestWithParam<Case> {};

TEST_P(JpegCheck, SaysWhetherWhole) { EXPECT_EQ(kit::jpegIsWhole(GetParam().file), GetParam().whole); }

INSTANTIATE_TEST_SUITE_P(
    Cases, JpegCheck,
    ::testing::Values(
        Case{"whole", kWholeJpeg, true}, Case{"63 values, no end of block", jpeg(1, packBits(fullBlock())), true},
        Case{"restart markers in order",
             jpeg(3, packBits(kPlain) + restart(0) + packBits(kValues) + restart(1) + packBits(kPlain), kEveryBlock),
             true},
        Case{"a progressive frame, walked over",
             bytes({0xFF, 0xD8}) + kTables + frame(16, 0xC2) + kScanHeader + "\x12\x34" + bytes({0xFF, 0xD9}), true},
        Case{"cut in the tables", kWholeJpeg.substr(0, 30), false},
        Case{"cut in the coded data", kWholeJpeg.substr(0, kWholeJpeg.size() - 3), false},
        Case{"no end marker", kWholeJpeg.substr(0, kWholeJpeg.size() - 2), false},
        Case{"a progressive frame, cut", bytes({0xFF, 0xD8}) + kTables + frame(16, 0xC2) + kScanHeader + "\x12\x34",
             false},
        Case{"an invalid code", jpeg(2, packBits(kPlain + kInvalidCode + kPlain)), false},
        Case{"a block short", jpeg(2, packBits(kPlain)), false},
        Case{"a block more", jpeg(2, packBits(kPlain + kValues + kPlain + kPlain)), false},
        // Past the last block's byte, a whole byte more (0xFF, stuffed) of 1 bits.
        Case{"a byte of 1 bits more", jpeg(2, packBits(kPlain + kValues + "1111" + "11111111")), false},
        Case{"padded with 0 bits", jpeg(2, packBits(kPlain + kValues, '0')), false},
        Case{"values past the 63rd", jpeg(2, packBits(kPlain + kPastTheBlock)), false},
        Case{"a DC difference too large for 8 bits", jpeg(2, packBits(kPlain + kLargeDc)), false},
        Case{"a restart marker missing", jpeg(2, packBits(kPlain + kValues), kEveryBlock), false},
        Case{"restart markers out of order",
             jpeg(3, packBits(kPlain) + restart(0) + packBits(kValues) + restart(0) + packBits(kPlain), kEveryBlock),
             false},
        Case{"a Huffman table with more codes than fit",
             jpeg(2, packBits(kPlain + kValues),
                  segment(0xC4, bytes({0x00, 2}) + std::string(15, '\0') + bytes({0, 1}))),
             false},
        Case{"a scan of a component not in the frame",
             bytes({0xFF, 0xD8}) + kTables + frame(16) + segment(0xDA, bytes({1, 2, 0x00, 0, 63, 0})) +
                 packBits(kPlain + kValues) + bytes({0xFF, 0xD9}),
             false},
        Case{"a scan of an undefined table",
             bytes({0xFF, 0xD8}) + kTables + frame(16) + segment(0xDA, bytes({1, 1, 0x11, 0, 63, 0})) +
                 packBits(kPlain + kValues) + bytes({0xFF, 0xD9}),
             false},
        Case{"a scan before the frame",
             bytes({0xFF, 0xD8}) + kTables + kScanHeader + packBits(kPlain + kValues) + bytes({0xFF, 0xD9}), false}),
    caseName);

// ---------------------------------------------------- by the signature

TEST(PictureCheck, GoesByTheSignature) {
  EXPECT_TRUE(kit::pictureIsWhole(kWholeGif));
  EXPECT_FALSE(kit::pictureIsWhole(kWholeGif.substr(0, 30)));
  EXPECT_TRUE(kit::pictureIsWhole(kWholeJpeg));
  EXPECT_FALSE(kit::pictureIsWhole(kWholeJpeg.substr(0, 40)));
  // Any other format is its decoder's to judge.
  EXPECT_TRUE(kit::pictureIsWhole("\x89PNG\r\n\x1a\n cut"));
  EXPECT_TRUE(kit::pictureIsWhole(""));
}

// The toolkit reads the files built above as whole pictures of the pixels
// their codes say: the checks and the builders agree with a real decoder.
TEST(PictureCheck, TheToolkitReadsTheWholeFilesBuiltHere) {
  ScratchResources folder("quorvel-built");
  folder.write("entry.gif", gif(3, 2, gifImage(3, 2, {C, 1, 6, 6, 0, E})));
  folder.write("full.gif", gif(100, 50, gifImage(100, 50, loneCodes(5000))));
  folder.write("local.gif", gif(3, 2, kExtensions + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}, 2, 4), 0));
  folder.write("plain.jpg", kWholeJpeg);
  folder.write("restart.jpg",
               jpeg(3, packBits(kPlain) + restart(0) + packBits(kValues) + restart(1) + packBits(kPlain), kEveryBlock));
  const auto entry = kit::openPicture("entry.gif");
  ASSERT_NE(entry, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(entry->pixel(i % 3, i / 3), i < 5 ? 0xFFFF0000u : 0xFF000000u) << i;
  const auto full = kit::openPicture("full.gif");
  ASSERT_NE(full, nullptr);
  const std::uint32_t colours[] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  for (int i : {0, 1, 2, 3, 4093, 4094, 4999}) EXPECT_EQ(full->pixel(i % 100, i / 100), colours[i % 4]) << i;
  const auto local = kit::openPicture("local.gif");
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->pixel(2, 0), 0xFF00FF00u);
  for (const char* name : {"plain.jpg", "restart.jpg"}) {
    const auto picture = kit::openPicture(name);
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->height(), 8);
  }
}

}  // namespace
