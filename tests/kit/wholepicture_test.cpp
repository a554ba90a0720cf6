// The checks that a GIF or a JPEG is whole, on files built here byte by
// byte, each with one thing wrong or written loosely in a way the toolkit
// still reads right; the toolkit reads the ones that pass, and so it does
// the files real encoders write loosely, and random pictures written as a
// widely copied GIF writer writes them. Every shipped picture cut short
// anywhere is refused, and so are most of its single flipped bits.
#include "kit/wholepicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kit/picture.h"
#include "kit/testing.h"
#include "picturediff.h"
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

// Codes and bits packed as a GIF's LZW data holds them: the first bit
// written is a byte's lowest; then split into sub-blocks of up to 255 bytes
// after the minimum code size, and terminated.
class LzwPacker {
 public:
  void code(int value, int size) {
    for (int i = 0; i < size; ++i) bit(value >> i & 1);
  }
  void bit(bool one) {
    byte_ |= static_cast<unsigned>(one) << held_;
    if (++held_ == 8) flush();
  }
  // The data, padded with 0 bits to a byte.
  std::string data(int minCodeSize) {
    if (held_) flush();
    std::string out = bytes({minCodeSize});
    for (std::size_t at = 0; at < packed_.size(); at += 255) {
      const std::string block = packed_.substr(at, 255);
      out += static_cast<char>(block.size()) + block;
    }
    return out + bytes({0});
  }

 private:
  void flush() {
    packed_ += static_cast<char>(byte_);
    byte_ = 0;
    held_ = 0;
  }
  std::string packed_;
  unsigned byte_ = 0;
  int held_ = 0;
};

// LZW data from its codes, each written at the size a decoder reads it at
// (one bit more once the table reaches a power of two, up to 12: with a
// minimum code size of 1 at the first entry made), then the `tail` bits
// ("0" and "1", the first written first), padded with 0 bits to a byte,
// split into sub-blocks and terminated.
std::string lzwData(int minCodeSize, const std::vector<int>& codes, const std::string& tail = "") {
  const int clear = 1 << minCodeSize;
  int size = minCodeSize + 1, next = clear + 2;
  bool previous = false;
  LzwPacker out;
  for (int code : codes) {
    out.code(code, size);
    if (code == clear) {
      size = minCodeSize + 1;
      next = clear + 2;
      previous = false;
    } else if (code != clear + 1) {
      if (previous && next < 4096 && ++next >= 1 << size && size < 12) ++size;
      previous = true;
    }
  }
  for (char bit : tail) out.bit(bit == '1');
  return out.data(minCodeSize);
}

// A code of `size` bits as lzwData's tail: its lowest bit first.
std::string bitsOf(int code, int size) {
  std::string bits;
  for (int i = 0; i < size; ++i) bits += code >> i & 1 ? '1' : '0';
  return bits;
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

// An image at the screen's corner from its LZW data.
std::string imageOf(int width, int height, const std::string& data, int localColours = 0) {
  const int flags = localColours ? 0x80 | sizeField(localColours) : 0;
  return bytes({0x2C}) + little16(0) + little16(0) + little16(width) + little16(height) + bytes({flags}) +
         (localColours ? colourTable(localColours) : "") + data;
}

std::string gifImage(int width, int height, const std::vector<int>& codes, int minCodeSize = 2, int localColours = 0) {
  return imageOf(width, height, lzwData(minCodeSize, codes), localColours);
}

// A graphic control extension with the flags (bit 0: a transparent index)
// and transparent index given.
std::string control(int flags, int transparent) { return bytes({0x21, 0xF9, 4, flags, 0, 0, transparent, 0}); }

// The image moved down to row `top` of the screen.
std::string atTop(std::string image, int top) { return image.replace(3, 2, little16(top)); }

// A GIF with the global colour table given (none: "") and the blocks given.
std::string gifOfTable(int width, int height, const std::string& table, const std::string& blocks) {
  const int flags = table.empty() ? 0 : 0x80 | sizeField(static_cast<int>(table.size() / 3));
  return "GIF89a" + little16(width) + little16(height) + bytes({flags, 0, 0}) + table + blocks + bytes({0x3B});
}

// A GIF with a global colour table of `colours` (none: 0) and the blocks given.
std::string gif(int width, int height, const std::string& blocks, int colours = 4) {
  return gifOfTable(width, height, colourTable(colours), blocks);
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

// Pixels past the last one, wherever the toolkit would draw them: no
// encoder writes them, and a flipped bit makes them.
const std::vector<int> kOneMore = {C, 0, 1, 2, 3, 0, 1, 2, E};

// 64 pixels of index 0 in growing strings, as gifsicle writes them; the
// codes grow to 5 bits with the last one.
const std::vector<int> kRuns = {C, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13};

// kRuns, then the bits given. gifsicle's file in tests/kit/data ends with
// "1010": its end code written a bit short of the 5 bits the reader reads,
// so that they hold no whole code.
std::string runsThen(const std::string& tail) { return gif(8, 8, imageOf(8, 8, lzwData(2, kRuns, tail)), 2); }

// The six pixels of kWholeGif with index 2 among them, in a table of two
// colours, and the graphic control extension given before the image.
std::string twoColoursThen(const std::string& extension) {
  return gif(3, 2, extension + gifImage(3, 2, {C, 0, 1, 2, 2, 0, 1, E}), 2);
}

// The single-header GIF writer's ending after three pixels of lone codes:
// the last code, then the bits given. The reader makes an entry on the last
// code (7) that grows its codes to 4 bits; the writer makes none and writes
// its clear code at 3 bits.
std::string threeThen(const std::string& tail) { return gif(3, 1, imageOf(3, 1, lzwData(2, {C, 0, 1, 2}, tail))); }

// The same after four pixels: the reader's codes and the writer's grew
// together on the third code's entry.
std::string fourThen(const std::string& tail) { return gif(4, 1, imageOf(4, 1, lzwData(2, {C, 0, 1, 2, 3}, tail))); }

// A graphic control extension whose block is too short for an index.
const std::string kShortControl = bytes({0x21, 0xF9, 1, 0, 0});

const std::vector<Case> kGifCases = {
    Case{"whole", kWholeGif, true},
    Case{"extensions before the image", gif(3, 2, kExtensions + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E})), true},
    // A code for the entry about to be made: the previous string and its first index.
    Case{"the entry being made", gif(3, 2, gifImage(3, 2, {C, 1, 6, 6, 0, E})), true},
    Case{"12-bit codes, table full", gif(100, 50, gifImage(100, 50, loneCodes(5000))), true},
    Case{"a local colour table only", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}, 2, 4), 0), true},
    Case{"no end code, every pixel made", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1})), true},
    Case{"no end code, left over bits short of a code", runsThen("1010"), true},
    Case{"data after the end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E, 0, 0, 0})), true},
    // gif.h ends every image so.
    Case{"a clear code after the last pixel, then the end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, C, E})),
         true},
    Case{"the single-header writer ending where the reader grows", threeThen(bitsOf(C, 3) + bitsOf(E, 3)), true},
    Case{"the single-header writer ending where the reader does not grow", fourThen(bitsOf(C, 4) + bitsOf(E, 3)), true},
    Case{"a clear code at the size the reader grew to, then the end code", threeThen(bitsOf(C, 4) + bitsOf(E, 3)),
         true},
    Case{"the transparent index one past the table", twoColoursThen(control(1, 2)), true},
    Case{"two transparency blocks, the second giving the index", twoColoursThen(control(0, 0) + control(1, 2)), true},
    Case{"the transparent index well past the table",
         gif(3, 2, control(1, 5) + gifImage(3, 2, {8, 0, 1, 5, 5, 0, 1, 9}, 3), 2), true},
    Case{"no colour table", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}), 0), true},
    // Indexes 0 and 1, clear code 2, end code 3; codes grow to 3 bits with
    // entry 4 and to 4 bits with entry 7.
    Case{"a minimum code size of 1", gif(11, 1, gifImage(11, 1, {2, 0, 1, 4, 5, 6, 1, 0, 3}, 1), 2), true},
    Case{"every pixel of an image above the screen's bottom", gif(3, 3, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E})),
         true},
    Case{"cut in the header", kWholeGif.substr(0, 10), false},
    Case{"cut in the colour table", kWholeGif.substr(0, 18), false},
    Case{"cut in the image data", kWholeGif.substr(0, kWholeGif.size() - 4), false},
    Case{"no trailer", kWholeGif.substr(0, kWholeGif.size() - 1), false}, Case{"no image", gif(3, 2, ""), false},
    Case{"an unknown block", gif(3, 2, bytes({0x99}) + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E})), false},
    Case{"a code not in the table", gif(3, 2, gifImage(3, 2, {C, 0, 1, 9, E})), false},
    Case{"a code not in the table past the last pixel", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, 2, 15, E})),
         false},
    Case{"the entry being made, just after a clear", gif(3, 2, gifImage(3, 2, {C, 6, 0, 1, 2, 3, E})), false},
    Case{"too few pixels", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, E})), false},
    // Five codes of 3, 3, 3, 3 and 4 bits fill two bytes: nothing left over.
    Case{"too few pixels, no end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3})), false},
    Case{"pixels past the last one", gif(3, 2, gifImage(3, 2, kOneMore)), false},
    Case{"pixels past the last one, no end code", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, 2, 3})), false},
    Case{"pixels past the last one, the image at the screen's bottom", gif(3, 3, atTop(gifImage(3, 2, kOneMore), 1)),
         false},
    Case{"pixels past the last one, a screen of no height", gif(3, 0, gifImage(3, 2, kOneMore)), false},
    Case{"pixels past the last one of an image above the screen's bottom", gif(3, 3, gifImage(3, 2, kOneMore)), false},
    // 6 (the entry being made, two pixels) flipped to 7: a code for three
    // pixels, and the end code after seven.
    Case{"a code for a longer string, the end code after pixels too many",
         gif(3, 2, gifImage(3, 2, {C, 1, 6, 7, 0, E})), false},
    Case{"no end code, a whole code of 0 bits past the last pixel", runsThen("00000"), false},
    Case{"a clear code after the last pixel, then a pixel", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, C, 0, E})),
         false},
    Case{"a clear code a bit narrower where the reader did not grow", fourThen(bitsOf(C, 3) + bitsOf(E, 3)), false},
    // 13: the clear code plus the next entry's number, 9; were it taken for
    // a narrower clear code, its top bit and "01" would make the end code.
    Case{"a code past the table after the last pixel, where the reader did not grow", fourThen(bitsOf(13, 4) + "01"),
         false},
    Case{"a pixel after the narrower clear code", threeThen(bitsOf(C, 3) + bitsOf(1, 3) + bitsOf(E, 3)), false},
    Case{"an index without a colour", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 1, 0, 1, E}), 2), false},
    Case{"an index without a colour past the last pixel", gif(3, 2, gifImage(3, 2, {C, 0, 1, 1, 0, 1, 0, 3, E}), 2),
         false},
    Case{"an index without a colour past the last pixel of an image above the screen's bottom",
         gif(3, 3, gifImage(3, 2, {C, 0, 1, 1, 0, 1, 0, 3, E}), 2), false},
    Case{"an index without a colour beside the transparent index",
         gif(3, 2, control(1, 2) + gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}), 2), false},
    Case{"a transparent index its flag leaves unset", twoColoursThen(control(0, 2)), false},
    Case{"two transparency blocks, the second too short for an index", twoColoursThen(control(1, 2) + kShortControl),
         false},
    Case{"the transparent index of the image before",
         gif(3, 2, control(1, 2) + gifImage(3, 2, {C, 0, 1, 2, 2, 0, 1, E}) + gifImage(3, 2, {C, 0, 1, 2, 2, 0, 1, E}),
             2),
         false},
    Case{"no colour table, a code not in the table", gif(3, 2, gifImage(3, 2, {C, 0, 1, 9, E}), 0), false},
    Case{"a minimum code size of 1, a code not in the table",
         gif(11, 1, gifImage(11, 1, {2, 0, 1, 4, 7, 6, 1, 0, 3}, 1), 2), false},
    Case{"a minimum code size of 0", gif(3, 2, gifImage(3, 2, {1, 0, 0, 0, 0, 0, 0, 2}, 0), 2), false},
    Case{"a minimum code size over 8", gif(3, 2, gifImage(3, 2, {1 << 12, 0, 1, 2, 3, 0, 1}, 12)), false},
    Case{"a second image short of pixels",
         gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}) + gifImage(3, 2, {C, 0, 1, E})), false}};

INSTANTIATE_TEST_SUITE_P(Cases, GifCheck, ::testing::ValuesIn(kGifCases), caseName);

// Valid GIFs that encoders write loosely (their README says how each was
// made): the toolkit draws each as another decoder does.
const std::filesystem::path kEncodersFolder =
    std::filesystem::path(QUORVEL_RESOURCES_DIR).parent_path() / "tests" / "kit" / "data";
const std::vector<const char*> kEncodersFiles = {"ffmpeg-byte-after-end-code.gif", "gifsicle-no-end-code.gif",
                                                 "gifsicle-transparent-index-2-of-2.gif",
                                                 "transparent-index-5-of-2.gif", "gifh-final-clear-before-growth.gif"};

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
// Every coefficient quantised by 64, so that a value of 1 shows in the pixels.
const std::string kTables = segment(0xDB, bytes({0}) + std::string(64, '\x40')) +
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

// Restart markers, each after fill bytes.
std::string restartAfterFill(int n, int fill) { return std::string(fill, '\xFF') + restart(n); }

// A progressive picture of 2 blocks, a restart marker between them in
// each of its two scans (DC, then AC) after `fill` fill bytes.
std::string progressive(int fill, const std::string& afterRestart = restart(0)) {
  const std::string dcScan = segment(0xDA, bytes({1, 1, 0x00, 0, 0, 0}));
  const std::string acScan = segment(0xDA, bytes({1, 1, 0x00, 1, 63, 0}));
  const std::string between = std::string(fill, '\xFF') + afterRestart;
  return bytes({0xFF, 0xD8}) + kTables + frame(16, 0xC2) + kEveryBlock + dcScan + packBits("00") + between +
         packBits("011") + acScan + packBits("00") + between + packBits("01100") + bytes({0xFF, 0xD9});
}

// Coded with the standard luminance tables: DC 00 size 0, 010 size 1; AC
// 1010 end of block. Nine 1 bits are no DC code of them.
const std::string kStandardPlain = "001010";
const std::string kStandardValue = "01011010";
const std::string kNoStandardCode = "111111111";

// A grey picture of 8 x 8 blocks, one row, from its coded data and no DHT
// segment; the scan's tables are number `tables` (DC) and `tables` (AC).
std::string jpegWithoutTables(int blocks, const std::string& data, int tables = 0) {
  return bytes({0xFF, 0xD8}) + segment(0xDB, bytes({0}) + std::string(64, '\x01')) + frame(8 * blocks) +
         segment(0xDA, bytes({1, 1, tables << 4 | tables, 0, 63, 0})) + data + bytes({0xFF, 0xD9});
}

const std::vector<Case> kJpegCases = {
    Case{"whole", kWholeJpeg, true}, Case{"63 values, no end of block", jpeg(1, packBits(fullBlock())), true},
    Case{"restart markers in order",
         jpeg(3, packBits(kPlain) + restart(0) + packBits(kValues) + restart(1) + packBits(kPlain), kEveryBlock), true},
    Case{"fill bytes before the restart markers",
         jpeg(3,
              packBits(kPlain) + restartAfterFill(0, 3) + packBits(kValues) + restartAfterFill(1, 1) + packBits(kPlain),
              kEveryBlock),
         true},
    Case{"fill bytes before the end marker", jpeg(2, packBits(kPlain + kValues) + "\xFF\xFF"), true},
    Case{"a progressive frame, walked over",
         bytes({0xFF, 0xD8}) + kTables + frame(16, 0xC2) + kScanHeader + "\x12\x34" + bytes({0xFF, 0xD9}), true},
    Case{"a progressive frame with restart markers", progressive(0), true},
    Case{"a progressive frame, fill bytes before the restart markers", progressive(2), true},
    Case{"no DHT segment: the standard tables", jpegWithoutTables(2, packBits(kStandardPlain + kStandardValue)), true},
    // Chrominance DC 00 size 0, 01 size 1; AC 00 end of block, 01 run 0 size 1.
    Case{"a scan of table 1, given no DHT segment: the standard chrominance tables",
         bytes({0xFF, 0xD8}) + kTables + frame(16) + segment(0xDA, bytes({1, 1, 0x11, 0, 63, 0})) +
             packBits(kPlain + kValues) + bytes({0xFF, 0xD9}),
         true},
    Case{"cut in the tables", kWholeJpeg.substr(0, 30), false},
    Case{"cut in the coded data", kWholeJpeg.substr(0, kWholeJpeg.size() - 3), false},
    Case{"no end marker", kWholeJpeg.substr(0, kWholeJpeg.size() - 2), false},
    Case{"a progressive frame, cut", bytes({0xFF, 0xD8}) + kTables + frame(16, 0xC2) + kScanHeader + "\x12\x34", false},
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
    Case{"fill bytes before restart markers out of order",
         jpeg(3,
              packBits(kPlain) + restartAfterFill(0, 2) + packBits(kValues) + restartAfterFill(0, 2) + packBits(kPlain),
              kEveryBlock),
         false},
    Case{"fill bytes before the end marker where a restart marker belongs",
         jpeg(2, packBits(kPlain) + "\xFF\xFF", kEveryBlock), false},
    Case{"a progressive frame, fill bytes before a byte that is no marker", progressive(2, bytes({0xFF, 0x00})), false},
    Case{"no DHT segment, a code the standard tables lack",
         jpegWithoutTables(2, packBits(kStandardPlain + kNoStandardCode)), false},
    Case{"no DHT segment, a scan of table 2", jpegWithoutTables(2, packBits(kStandardPlain + kStandardValue), 2),
         false},
    // The file's own tables, not the standard ones, decode its scans.
    Case{"a DHT segment's tables in place of the standard ones",
         bytes({0xFF, 0xD8}) + kTables + frame(16) + kScanHeader + packBits(kStandardPlain + kStandardValue) +
             bytes({0xFF, 0xD9}),
         false},
    Case{"a Huffman table with more codes than fit",
         jpeg(2, packBits(kPlain + kValues), segment(0xC4, bytes({0x00, 2}) + std::string(15, '\0') + bytes({0, 1}))),
         false},
    Case{"a scan of a component not in the frame",
         bytes({0xFF, 0xD8}) + kTables + frame(16) + segment(0xDA, bytes({1, 2, 0x00, 0, 63, 0})) +
             packBits(kPlain + kValues) + bytes({0xFF, 0xD9}),
         false},
    Case{"a scan of an undefined table",
         bytes({0xFF, 0xD8}) + kTables + frame(16) + segment(0xDA, bytes({1, 1, 0x22, 0, 63, 0})) +
             packBits(kPlain + kValues) + bytes({0xFF, 0xD9}),
         false},
    Case{"a scan before the frame",
         bytes({0xFF, 0xD8}) + kTables + kScanHeader + packBits(kPlain + kValues) + bytes({0xFF, 0xD9}), false}};

INSTANTIATE_TEST_SUITE_P(Cases, JpegCheck, ::testing::ValuesIn(kJpegCases), caseName);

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

// A JPEG without its segments of one kind (those before its first scan).
std::string withoutSegments(const std::string& file, int marker) {
  std::string out = file.substr(0, 2);
  std::size_t pos = 2;
  while (pos + 4 <= file.size() && static_cast<unsigned char>(file[pos + 1]) != 0xDA) {
    const std::size_t length =
        static_cast<unsigned char>(file[pos + 2]) << 8 | static_cast<unsigned char>(file[pos + 3]);
    if (static_cast<unsigned char>(file[pos + 1]) != marker) out += file.substr(pos, 2 + length);
    pos += 2 + length;
  }
  return out + file.substr(pos);
}

// A GIF built above with colour `index` of its global table white. The
// toolkit gives a transparent pixel its index's colour with no alpha, and
// white past the table.
std::string withWhite(std::string file, int index) { return file.replace(13 + 3 * index, 3, "\xFF\xFF\xFF"); }

// A file the check passes though it is not written strictly, and the same
// picture written strictly ("": none can be).
struct Twins {
  const char* name;
  std::string file, strict;
};

// Each opens through openPicture with the pixels the toolkit's own reader
// gives it, and those are the pixels of its strict twin.
TEST(PictureCheck, LooselyWrittenFilesOpenAsTheirStrictTwins) {
  ScratchResources folder("quorvel-loose");
  const std::string shippedJpeg = fileBytes(std::filesystem::path(*folder.shipped()) / "closered.jpg");
  const std::string strictRestarts =
      jpeg(3, packBits(kPlain) + restart(0) + packBits(kValues) + restart(1) + packBits(kPlain), kEveryBlock);
  std::vector<int> runsEnded = kRuns;
  runsEnded.push_back(E);
  std::vector<Twins> files = {
      {"noend.gif", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1})), kWholeGif},
      {"afterend.gif", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E, 0, 0, 0})), kWholeGif},
      {"shortend.gif", runsThen("1010"), gif(8, 8, gifImage(8, 8, runsEnded), 2)},
      {"clearend.gif", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, C, E})), kWholeGif},
      {"narrowclear.gif", threeThen(bitsOf(C, 3) + bitsOf(E, 3)), gif(3, 1, gifImage(3, 1, {C, 0, 1, 2, E}))},
      // The transparent index past the table, and within a larger one.
      {"transparent2.gif", twoColoursThen(control(1, 2)),
       withWhite(gif(3, 2, control(1, 2) + gifImage(3, 2, {C, 0, 1, 2, 2, 0, 1, E}), 4), 2)},
      {"transparent5.gif", gif(3, 2, control(1, 5) + gifImage(3, 2, {8, 0, 1, 5, 5, 0, 1, 9}, 3), 2),
       withWhite(gif(3, 2, control(1, 5) + gifImage(3, 2, {8, 0, 1, 5, 5, 0, 1, 9}, 3), 8), 5)},
      // The same eleven pixels as lone codes of the minimum code size 2.
      {"minimum1.gif", gif(11, 1, gifImage(11, 1, {2, 0, 1, 4, 5, 6, 1, 0, 3}, 1), 2),
       gif(11, 1, gifImage(11, 1, {C, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, E}), 2)},
      {"notable.gif", gif(3, 2, gifImage(3, 2, {C, 0, 1, 2, 3, 0, 1, E}), 0), ""},
      {"fill.jpg",
       jpeg(3,
            packBits(kPlain) + restartAfterFill(0, 3) + packBits(kValues) + restartAfterFill(1, 1) + packBits(kPlain),
            kEveryBlock),
       strictRestarts},
      {"progressive.jpg", progressive(2), progressive(0)},
      {"standard.jpg", withoutSegments(shippedJpeg, 0xC4), shippedJpeg}};
  for (const char* name : kEncodersFiles) files.push_back({name, fileBytes(kEncodersFolder / name), ""});
  const std::filesystem::path dir(*kit::resourcesFolder());
  for (const Twins& twins : files) {
    SCOPED_TRACE(twins.name);
    folder.write(twins.name, twins.file);
    ASSERT_TRUE(kit::pictureIsWhole(twins.file));
    const auto picture = kit::openPicture(twins.name);
    ASSERT_NE(picture, nullptr);
    const auto own = kit::testing::decodedByToolkit((dir / twins.name).string());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(firstDifference(*picture, *own), "");
    if (twins.strict.empty()) continue;
    ASSERT_TRUE(kit::pictureIsWhole(twins.strict));
    folder.write(std::string("strict-") + twins.name, twins.strict);
    const auto strict = kit::testing::decodedByToolkit((dir / ("strict-" + std::string(twins.name))).string());
    ASSERT_NE(strict, nullptr);
    EXPECT_EQ(firstDifference(*picture, *strict), "");
  }
  // The stripped JPEG held Huffman tables; its blocks differ, so that the
  // pixels compared say something: the second block of the restarts has a
  // value, the third none (its DC prediction starts again).
  EXPECT_LT(withoutSegments(shippedJpeg, 0xC4).size() + 400, shippedJpeg.size());
  const auto restarts = kit::openPicture("fill.jpg");
  ASSERT_NE(restarts, nullptr);
  EXPECT_NE(restarts->pixel(4, 4), restarts->pixel(12, 4));
  EXPECT_EQ(restarts->pixel(4, 4), restarts->pixel(20, 4));
}

// The first length from `from` up to `to` (the whole file's by default) at
// which a cut of a file passes the check, or -1.
long firstCutPassing(std::string_view file, bool (*isWhole)(std::string_view), std::size_t from = 0,
                     std::size_t to = std::string_view::npos) {
  for (std::size_t n = from; n < std::min(to, file.size()); ++n)
    if (isWhole(file.substr(0, n))) return static_cast<long>(n);
  return -1;
}

// Every file built above that passes is refused cut short anywhere.
TEST(PictureCheck, EveryCutOfAWholeBuiltFileIsRefused) {
  for (const Case& c : kGifCases)
    if (c.whole) {
      EXPECT_EQ(firstCutPassing(c.file, kit::gifIsWhole), -1) << c.what;
    }
  for (const Case& c : kJpegCases)
    if (c.whole) {
      EXPECT_EQ(firstCutPassing(c.file, kit::jpegIsWhole), -1) << c.what;
    }
}

// ------------------------------------------- the single-header writer

// A picture's LZW data as the widely copied single-header GIF writer
// writes it, and what came of it.
struct WritersData {
  std::string data;
  // The reader's code size grew on the last code's entry, one the writer
  // never makes: its clear code after the last code stands a bit narrower
  // than the reader reads it.
  bool narrower = false;
  // Times the writer's table filled (4095 entries) and it began a new one.
  int tablesFilled = 0;
};

// As that writer does: a clear code; for each pixel, the code of the
// longest string in the table so far, the string and the pixel after it
// its next entry, the code size grown once that entry reaches the next
// power of two; a clear code at entry 4095 and a new table. At the end the
// last code, a clear code at the writer's code size, then the end code at
// the minimum code size plus one.
WritersData singleHeaderWriters(const std::vector<std::uint8_t>& pixels, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  // A string's code and the index after it -> the code of the longer string.
  std::unordered_map<int, int> table;
  int size = minCodeSize + 1, last = clear + 1;
  WritersData written;
  LzwPacker out;
  out.code(clear, size);
  int current = -1;
  for (const std::uint8_t index : pixels) {
    if (current < 0) {
      current = index;
      continue;
    }
    if (const auto longer = table.find(current << 8 | index); longer != table.end()) {
      current = longer->second;
      continue;
    }
    out.code(current, size);
    table[current << 8 | index] = ++last;
    if (last >= 1 << size) ++size;
    if (last == 4095) {
      out.code(clear, size);
      table.clear();
      size = minCodeSize + 1;
      last = clear + 1;
      ++written.tablesFilled;
    }
    current = index;
  }
  out.code(current, size);
  // On the last code the reader makes the writer's last entry; its codes
  // grow when that fills their size. After a clear it makes none.
  written.narrower = last > clear + 1 && last + 1 == 1 << size;
  out.code(clear, size);
  out.code(clear + 1, minCodeSize + 1);
  written.data = out.data(minCodeSize);
  return written;
}

// `count` pixels of `colours` colours at random: runs of one index, so that
// long strings come, and stretches of noise, so that lone codes do.
std::vector<std::uint8_t> randomPixels(std::mt19937& random, std::size_t count, int colours) {
  std::vector<std::uint8_t> pixels;
  while (pixels.size() < count) {
    const std::size_t stretch = std::min<std::size_t>(count - pixels.size(), 1 + random() % 40);
    const bool run = random() % 2;
    const auto first = static_cast<std::uint8_t>(random() % colours);
    for (std::size_t i = 0; i < stretch; ++i)
      pixels.push_back(run ? first : static_cast<std::uint8_t>(random() % colours));
  }
  return pixels;
}

// A colour table of `colours` colours, each of its own.
std::string distinctColours(int colours) {
  std::string table;
  for (int i = 0; i < colours; ++i) table += bytes({i, 255 - i, i * 37 % 256});
  return table;
}

// Seeded random pictures of every minimum code size from 2 to 8, small and
// a few large enough to fill the table, each written as the single-header
// writer writes it: the check passes every one, the many whose clear code
// stands a bit narrower among them, and the toolkit draws those with the
// picture's own colours.
TEST(PictureCheck, PassesEveryFileOfTheSingleHeaderWriter) {
  ScratchResources folder("quorvel-writer");
  const std::string path = (std::filesystem::path(*kit::resourcesFolder()) / "writer.gif").string();
  std::mt19937 random(20261215);
  int narrower = 0, tablesFilled = 0, drawn = 0;
  for (int picture = 0; picture < 3000; ++picture) {
    const int minCodeSize = 2 + static_cast<int>(random() % 7);
    const int colours = 1 + static_cast<int>(random() % (1u << minCodeSize));
    const bool large = picture % 100 == 0;
    const int width = 1 + static_cast<int>(random() % (large ? 200 : 40));
    const int height = 1 + static_cast<int>(random() % (large ? 200 : 40));
    const std::vector<std::uint8_t> pixels = randomPixels(random, static_cast<std::size_t>(width) * height, colours);
    const WritersData written = singleHeaderWriters(pixels, minCodeSize);
    const std::string table = distinctColours(1 << minCodeSize);
    const std::string file = gifOfTable(width, height, table, imageOf(width, height, written.data));
    ASSERT_TRUE(kit::gifIsWhole(file)) << "picture " << picture << ", " << width << " x " << height << ", " << colours
                                       << " colours, minimum code size " << minCodeSize;
    narrower += written.narrower;
    tablesFilled += written.tablesFilled;
    if (!written.narrower || drawn == 20) continue;
    ++drawn;
    folder.write("writer.gif", file);
    const auto decoded = kit::testing::decodedByToolkit(path);
    ASSERT_NE(decoded, nullptr) << "picture " << picture;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width, index = pixels[i];
      const auto colour = [&](int c) { return static_cast<unsigned char>(table[3 * index + c]); };
      ASSERT_EQ(decoded->pixel(x, y), 0xFF000000u | colour(0) << 16 | colour(1) << 8 | colour(2))
          << "picture " << picture << ", pixel " << x << ", " << y;
    }
  }
  EXPECT_GE(narrower, 30);
  EXPECT_EQ(drawn, 20);
  EXPECT_GT(tablesFilled, 0);
}

// A real file, with one bit flipped or none, and whether the check passes
// it; for a file that passes, whether every cut of it is refused here.
struct RealFile {
  std::filesystem::path path;
  std::size_t flippedByte = 0;
  int flippedBit = -1;  // none
  bool whole = true, cutsHere = false;
};

void PrintTo(const RealFile& real, std::ostream* out) { *out << real.path.filename().string(); }

std::vector<RealFile> realFiles() {
  std::vector<RealFile> files;
  for (const char* name : kEncodersFiles) files.push_back({kEncodersFolder / name, 0, -1, true, true});
  // Their cuts are refused in ShippedPictureCuts.
  for (const std::string& name : shippedGifsAndJpegs())
    files.push_back({std::filesystem::path(QUORVEL_RESOURCES_DIR) / name, 0, -1, true, false});
  // A code turned into one for a longer string: the pixels after it move on
  // and too many come before the end code.
  files.push_back({std::filesystem::path(QUORVEL_RESOURCES_DIR) / "quadratic.gif", 1052, 4, false, false});
  files.push_back({std::filesystem::path(QUORVEL_RESOURCES_DIR) / "rotate.gif", 1606, 0, false, false});
  return files;
}

class RealFiles : public ::testing::TestWithParam<RealFile> {};

// A flipped file is drawn by the toolkit other than the file itself: the
// damage shows.
TEST_P(RealFiles, AreJudgedRight) {
  const RealFile& real = GetParam();
  std::string file = fileBytes(real.path);
  ASSERT_FALSE(file.empty());
  if (real.flippedBit >= 0) {
    ASSERT_TRUE(kit::pictureIsWhole(file));
    ASSERT_LT(real.flippedByte, file.size());
    file[real.flippedByte] = static_cast<char>(file[real.flippedByte] ^ (1 << real.flippedBit));
    ScratchResources folder("quorvel-flipped");
    folder.write("flipped.gif", file);
    const auto own = kit::testing::decodedByToolkit(real.path.string());
    const auto flipped =
        kit::testing::decodedByToolkit((std::filesystem::path(*kit::resourcesFolder()) / "flipped.gif").string());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(flipped, nullptr);
    EXPECT_NE(firstDifference(*own, *flipped), "");
  }
  EXPECT_EQ(kit::pictureIsWhole(file), real.whole);
  if (real.cutsHere) {
    EXPECT_EQ(firstCutPassing(file, kit::gifIsWhole), -1);
  }
}

// "quadratic.gif", byte 1052, bit 4 -> "quadratic_gif_byte_1052_bit_4_flipped".
INSTANTIATE_TEST_SUITE_P(Table, RealFiles, ::testing::ValuesIn(realFiles()),
                         [](const ::testing::TestParamInfo<RealFile>& info) {
                           std::string name = info.param.path.filename().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           if (info.param.flippedBit < 0) return name;
                           return name + "_byte_" + std::to_string(info.param.flippedByte) + "_bit_" +
                                  std::to_string(info.param.flippedBit) + "_flipped";
                         });

// Where the bytes of a whole GIF's LZW data are: every image's data
// sub-blocks, without their sizes.
std::vector<std::size_t> lzwBytes(const std::string& file) {
  std::vector<std::size_t> at;
  const auto byteAt = [&](std::size_t pos) { return static_cast<unsigned char>(file[pos]); };
  const auto colours = [](int flags) { return flags & 0x80 ? 3 * (std::size_t{2} << (flags & 7)) : 0; };
  std::size_t pos = 13 + colours(byteAt(10));
  const auto subBlocks = [&](bool data) {
    for (std::size_t size = byteAt(pos++); size != 0; size = byteAt(pos++)) {
      for (std::size_t i = 0; data && i < size; ++i) at.push_back(pos + i);
      pos += size;
    }
  };
  for (int block = byteAt(pos++); block != 0x3B; block = byteAt(pos++)) {
    if (block == 0x21) {
      ++pos;  // the label
      subBlocks(false);
    } else {
      // Position and size, the flags, a colour table, the minimum code size.
      pos += 8;
      pos += 1 + colours(byteAt(pos)) + 1;
      subBlocks(true);
    }
  }
  return at;
}

// Whether two pictures differ, looked at from the last pixel back: a bit
// flipped in a GIF's data changes most pixels after its own, to the end.
bool differ(const kit::Picture& a, const kit::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return true;
  for (int y = a.height() - 1; y >= 0; --y)
    for (int x = a.width() - 1; x >= 0; --x)
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
  return false;
}

// A fixed seed's sample of single bits flipped in the LZW data of the
// shipped GIFs, of those that change what the toolkit draws: the check
// refuses most. Every such flip counted, it refuses 56 %; a check that let
// pixels past the last one through refused 31 %. Of this sample it refuses
// 239 of 400, that check 117.
TEST(PictureCheck, RefusesMostBitFlipsThatGarbleAShippedGif) {
  constexpr int kSample = 400;
  struct Gif {
    std::string file;
    std::vector<std::size_t> lzw;
    kit::PictureRef drawn;
  };
  std::vector<Gif> gifs;
  std::uint64_t bits = 0;
  for (const std::string& name : shippedGifsAndJpegs()) {
    if (!name.ends_with(".gif")) continue;
    const std::filesystem::path path = std::filesystem::path(QUORVEL_RESOURCES_DIR) / name;
    gifs.push_back({fileBytes(path), {}, kit::testing::decodedByToolkit(path.string())});
    gifs.back().lzw = lzwBytes(gifs.back().file);
    ASSERT_NE(gifs.back().drawn, nullptr) << name;
    bits += 8 * gifs.back().lzw.size();
  }
  ScratchResources folder("quorvel-bitflips");
  const std::string flippedPath = (std::filesystem::path(*kit::resourcesFolder()) / "flipped.gif").string();
  std::mt19937 random(20261215);
  int garbled = 0, refused = 0;
  for (int tries = 0; garbled < kSample && tries < 4 * kSample; ++tries) {
    std::uint64_t bit = random() % bits;
    const Gif* gif = gifs.data();
    for (; bit >= 8 * gif->lzw.size(); ++gif) bit -= 8 * gif->lzw.size();
    std::string flipped = gif->file;
    const std::size_t at = gif->lzw[bit / 8];
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (bit % 8)));
    folder.write("flipped.gif", flipped);
    const auto drawn = kit::testing::decodedByToolkit(flippedPath);
    if (drawn && !differ(*drawn, *gif->drawn)) continue;
    ++garbled;
    refused += !kit::gifIsWhole(flipped);
  }
  ASSERT_EQ(garbled, kSample);
  EXPECT_GE(100 * refused, 54 * garbled) << refused << " of " << garbled << " refused";
}

// Every shipped GIF and JPEG is refused cut short anywhere. A check reads
// the cut file to its end, so a big file's cuts are split into runs of
// lengths of about the same bytes read, each a test of its own, so that
// they run side by side.
struct Cuts {
  std::string file;
  std::size_t from, to;
};

void PrintTo(const Cuts& cuts, std::ostream* out) {
  *out << cuts.file << " cut to " << cuts.from << " to " << cuts.to - 1 << " bytes";
}

std::vector<Cuts> shippedCuts() {
  constexpr std::size_t kBytesARun = std::size_t{200} << 20;
  std::vector<Cuts> runs;
  for (const std::string& name : shippedGifsAndJpegs()) {
    const std::size_t size = std::filesystem::file_size(std::filesystem::path(QUORVEL_RESOURCES_DIR) / name);
    std::size_t from = 0, bytes = 0;
    for (std::size_t n = 0; n < size; ++n) {
      bytes += n;
      if (bytes < kBytesARun) continue;
      runs.push_back({name, from, n + 1});
      from = n + 1;
      bytes = 0;
    }
    if (from < size) runs.push_back({name, from, size});
  }
  return runs;
}

class ShippedPictureCuts : public ::testing::TestWithParam<Cuts> {};

TEST_P(ShippedPictureCuts, AreAllRefused) {
  const Cuts& cuts = GetParam();
  const std::string file = fileBytes(std::filesystem::path(QUORVEL_RESOURCES_DIR) / cuts.file);
  const auto isWhole = cuts.file.ends_with(".gif") ? kit::gifIsWhole : kit::jpegIsWhole;
  ASSERT_TRUE(isWhole(file));
  ASSERT_LE(cuts.to, file.size());
  EXPECT_EQ(firstCutPassing(file, isWhole, cuts.from, cuts.to), -1);
}

// "rotate.gif", from 0 -> "rotate_gif_from_0".
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPictureCuts, ::testing::ValuesIn(shippedCuts()),
                         [](const ::testing::TestParamInfo<Cuts>& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + "_from_" + std::to_string(info.param.from);
                         });

}  // namespace
