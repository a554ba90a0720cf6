#include "kit/wholepicture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kit {

namespace {

// Reads a file front to back; every read says whether the bytes were there.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  bool has(std::size_t n) const { return data_.size() - pos_ >= n; }
  bool skip(std::size_t n) {
    if (!has(n)) return false;
    pos_ += n;
    return true;
  }
  // The next byte, or -1 at the end.
  int byte() { return has(1) ? static_cast<unsigned char>(data_[pos_++]) : -1; }
  // A 16-bit number, big-endian (JPEG) or little-endian (GIF); -1 at the end.
  int big16() {
    if (!has(2)) return -1;
    const int high = byte();
    return high << 8 | byte();
  }
  int little16() {
    if (!has(2)) return -1;
    const int low = byte();
    return low | byte() << 8;
  }
  std::size_t pos() const { return pos_; }
  std::string_view data() const { return data_; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// ------------------------------------------------------------------- GIF

// The sub-blocks of an extension: walked over to the terminator.
bool skipSubBlocks(Reader& in) {
  for (int size = in.byte(); size != 0; size = in.byte())
    if (size < 0 || !in.skip(size)) return false;
  return true;
}

// Decodes one image's LZW data as the toolkit's reader does, far enough to
// know that every code is valid and how many pixels it makes: a table entry
// stands for its string by the string's length alone. A lone code of an
// index without a colour has length 0, so that it is refused; every index a
// longer string holds came in as a lone code, so its colours need no second
// look. The image's transparent index (-1: none) counts as a colour
// whatever the table's size: the reader draws its pixels transparent, and
// an encoder whose table is full writes it one past the table.
//
// The codes make exactly the image's pixels: a code that makes one more is
// refused, for no encoder writes one, and a flipped bit that turns a code
// into one for a longer string leaves the end code after pixels too many.
// After the last pixel come only clear codes (some encoders write one before
// the end code), then the end code, with what follows it up to the
// terminator not read, or the terminator, with left over bits that hold no
// whole code as padding.
//
// The widely copied single-header GIF writer ends with its last code, a
// clear code, then the end code. It makes no table entry for the last code,
// where a reader makes one; when that entry grows the reader's code size,
// the writer's clear code stands a bit narrower than the reader reads it.
// The reader takes the next code's lowest bit for the top bit of a wider
// code: the clear code plus the number of the next entry, a power of two
// past the table. Right after the last pixel, where the size grew on its
// code, that code is taken as the clear code and the bit given back to the
// code after it.
bool lzwIsWhole(Reader& in, int colours, int transparent, std::int64_t pixels) {
  // A minimum code size of 1 is read as the toolkit reads it: indexes 0
  // and 1, clear code 2, end code 3, and codes of 2 bits that grow to 3
  // with the first entry made, as the `>=` below has them.
  const int minCodeSize = in.byte();
  if (minCodeSize < 1 || minCodeSize > 8) return false;
  const int clear = 1 << minCodeSize, end = clear + 1;
  std::array<std::uint16_t, 4096> length;
  for (int root = 0; root < clear; ++root) length[root] = root < colours || root == transparent ? 1 : 0;
  int codeSize = minCodeSize + 1, next = end + 1, previous = -1;
  const auto restart = [&] {
    codeSize = minCodeSize + 1;
    next = end + 1;
    previous = -1;
  };
  const std::string_view data = in.data();
  std::size_t pos = in.pos(), blockEnd = pos;
  std::uint32_t bits = 0;
  int held = 0;
  for (;;) {
    while (held < codeSize) {
      if (pos == blockEnd) {
        // The next sub-block, or the terminator.
        const int size = pos < data.size() ? static_cast<unsigned char>(data[pos]) : 0;
        blockEnd = ++pos + size;
        if (blockEnd > data.size()) return false;
        if (size == 0) return pixels == 0 && in.skip(pos - in.pos());
      }
      bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos++])) << held;
      held += 8;
    }
    const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
    bits >>= codeSize;
    held -= codeSize;
    if (code == clear) {
      restart();
      continue;
    }
    if (code == end) break;
    int size;
    if (code < next) {
      size = length[code];
      if (size == 0) return false;
    } else if (code == next && previous >= 0) {
      // The entry about to be made: the previous string and its own first index.
      size = length[previous] + 1;
    } else if (pixels == 0 && next == 1 << (codeSize - 1) && code == (clear | next)) {
      // The size grew on the last pixel's code (its entry reached a power
      // of two): the clear code a bit narrower.
      bits = bits << 1 | 1;
      ++held;
      restart();
      continue;
    } else {
      return false;
    }
    if (pixels < size) return false;
    pixels -= size;
    if (previous >= 0 && next < 4096) {
      length[next] = static_cast<std::uint16_t>(length[previous] + 1);
      if (++next >= 1 << codeSize && codeSize < 12) ++codeSize;
    }
    previous = code;
  }
  // Every pixel made; the rest of the data blocks, up to the terminator, is
  // not read.
  return pixels == 0 && in.skip(blockEnd - in.pos()) && skipSubBlocks(in);
}

// The number of colours a colour table's flag and size field give, and
// the table walked over; -1 when the file ends inside it.
int colourTable(Reader& in, int flags) {
  if (!(flags & 0x80)) return 0;
  const int colours = 2 << (flags & 7);
  return in.skip(3 * static_cast<std::size_t>(colours)) ? colours : -1;
}

// ------------------------------------------------------------------ JPEG

// A Huffman table as a decoder reads it: for each code length the largest
// code of that length (-1: none) and where its symbols start; and, for the
// codes of up to kFastBits bits, the length and symbol of each prefix of
// that many bits (0: a longer code), so that most symbols take one look.
// Left unset until readHuffman fills all of it that is read.
constexpr int kFastBits = 9;

struct Huffman {
  std::array<int, 17> maxCode;
  std::array<int, 17> offset;
  std::array<std::uint8_t, 256> symbols;
  std::array<std::uint16_t, 1 << kFastBits> fast;
};

// One table of a DHT segment; false when it is cut or its code lengths ask
// for more codes than there are (the all-ones code of a length is never one).
bool readHuffman(Reader& in, Huffman& table) {
  if (!in.has(16)) return false;
  std::array<int, 17> counts{};
  int total = 0;
  for (int len = 1; len <= 16; ++len) total += counts[len] = in.byte();
  if (total > 256 || !in.has(static_cast<std::size_t>(total))) return false;
  for (int i = 0; i < total; ++i) table.symbols[i] = static_cast<std::uint8_t>(in.byte());
  table.fast.fill(0);
  int code = 0, index = 0;
  for (int len = 1; len <= 16; ++len) {
    if (code + counts[len] >= 1 << len) return false;
    table.offset[len] = index - code;
    table.maxCode[len] = counts[len] ? code + counts[len] - 1 : -1;
    for (int i = 0; i < counts[len]; ++i, ++code, ++index)
      if (len <= kFastBits)
        for (int tail = 0; tail < 1 << (kFastBits - len); ++tail)
          table.fast[code << (kFastBits - len) | tail] = static_cast<std::uint16_t>(len << 8 | table.symbols[index]);
    code <<= 1;
  }
  return true;
}

// The tables libjpeg gives a table number no DHT segment defines (its
// std_huff_tables; those of ITU-T T.81 K.3, which Motion JPEG files leave
// out): luminance for number 0, chrominance for number 1. As a DHT segment
// holds them: the count of codes of each length, then the symbols.
// clang-format off
constexpr std::array<std::uint8_t, 28> kLuminanceDc = {
    0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<std::uint8_t, 28> kChrominanceDc = {
    0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<std::uint8_t, 178> kLuminanceAc = {
    0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125,
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};
constexpr std::array<std::uint8_t, 178> kChrominanceAc = {
    0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 119,
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};
// clang-format on

// The DC and AC tables of each number as a scan finds them; null where
// none is defined.
struct HuffmanTables {
  std::array<const Huffman*, 4> dc{}, ac{};
};

// The tables a JPEG starts with: the standard ones for numbers 0 and 1,
// made once.
HuffmanTables standardTables() {
  static const std::array<Huffman, 4> made = [] {
    std::array<Huffman, 4> tables;
    const auto read = [](const auto& bytes, Huffman& table) {
      Reader in(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      readHuffman(in, table);
    };
    read(kLuminanceDc, tables[0]);
    read(kLuminanceAc, tables[1]);
    read(kChrominanceDc, tables[2]);
    read(kChrominanceAc, tables[3]);
    return tables;
  }();
  HuffmanTables standard;
  standard.dc = {&made[0], &made[2], nullptr, nullptr};
  standard.ac = {&made[1], &made[3], nullptr, nullptr};
  return standard;
}

// The bits of a stretch of entropy-coded data, up to the marker that ends
// it (a stuffed 0xFF 0x00 is a data byte 0xFF). Past the marker it gives
// zeros, as a decoder would make up; overrun() says whether any of them was
// taken, so the callers look once a block rather than at every code.
class Bits {
 public:
  explicit Bits(std::string_view data, std::size_t pos) : data_(data), pos_(pos) {}
  // The next symbol of the table with the `extra` bits its value takes
  // after it (the symbol's low four bits when extra is true), or -1.
  int symbol(const Huffman& table, bool extra) {
    if (held_ < 32) fill();
    int len = 0, symbol = -1;
    if (const int hit = table.fast[peek(kFastBits)]) {
      len = hit >> 8;
      symbol = hit & 0xFF;
    } else {
      for (len = kFastBits + 1; len <= 16; ++len) {
        const int code = peek(len);
        if (code <= table.maxCode[len]) {
          symbol = table.symbols[code + table.offset[len]];
          break;
        }
      }
      if (symbol < 0) return -1;
    }
    held_ -= len + (extra ? symbol & 15 : 0);
    return symbol;
  }
  bool overrun() const { return held_ < made_; }
  // The stretch ends here: nothing made up taken, only 1 bits to the end of
  // the byte, then a marker. Where the marker is, or 0 when it does not
  // end so.
  std::size_t end() {
    fill();
    const int left = held_ - made_;
    if (left < 0 || left >= 8 || !atMarker_) return 0;
    const std::uint64_t ones = (std::uint64_t{1} << left) - 1;
    return ((acc_ >> made_) & ones) == ones ? pos_ : 0;
  }

 private:
  void fill() {
    while (held_ <= 48) {
      int b = 0;
      if (atMarker_) {
        made_ += 8;
      } else if (pos_ >= data_.size()) {
        atMarker_ = true;  // the file ends: no marker, which the caller sees
        continue;
      } else if ((b = static_cast<unsigned char>(data_[pos_])) != 0xFF) {
        ++pos_;
      } else if (pos_ + 1 < data_.size() && data_[pos_ + 1] == 0) {
        pos_ += 2;
      } else {
        atMarker_ = true;
        continue;
      }
      acc_ = acc_ << 8 | static_cast<std::uint64_t>(b);
      held_ += 8;
    }
  }
  // The next n bits (n <= 16); fill keeps at least 32 held.
  int peek(int n) const { return static_cast<int>((acc_ >> (held_ - n)) & ((1u << n) - 1)); }

  std::string_view data_;
  std::size_t pos_;
  std::uint64_t acc_ = 0;
  int held_ = 0;  // bits in acc_ not yet taken, the made-up ones included
  int made_ = 0;  // of them, the zeros made up past the marker
  bool atMarker_ = false;
};

struct Component {
  int id = 0, h = 1, v = 1, quant = 0;
  bool scanned = false;
};

struct Frame {
  bool present = false, sequential = false;
  int precision = 8, width = 0, height = 0, hMax = 1, vMax = 1;
  std::array<Component, 4> components{};
  int count = 0;
};

// One block of a sequential scan: the DC difference, then AC coefficients
// (run and size) up to the end of block or the 63rd.
bool blockIsWhole(Bits& in, const Huffman& dc, const Huffman& ac, int precision) {
  // A DC symbol is the size of the difference that follows it.
  const int dcSize = in.symbol(dc, true);
  if (dcSize < 0 || dcSize > precision + 3) return false;
  for (int k = 1; k < 64;) {
    const int runSize = in.symbol(ac, true);
    if (runSize < 0) return false;
    const int run = runSize >> 4, size = runSize & 15;
    if (size == 0) {
      if (run == 0) break;          // end of block
      if (run != 15) return false;  // only 16 zeros has no size
      k += 16;
      if (k > 63) return false;
      continue;
    }
    k += run;
    if (k > 63 || size > precision + 2) return false;
    ++k;
  }
  return !in.overrun();
}

// Where the code of the marker that starts at `pos` (its first 0xFF) is:
// any number of 0xFF fill bytes may come before it (ITU-T T.81 B.1.1.2).
// The file's size when it ends first.
std::size_t markerCode(std::string_view file, std::size_t pos) {
  ++pos;
  while (pos < file.size() && static_cast<unsigned char>(file[pos]) == 0xFF) ++pos;
  return pos;
}

// The components of a scan (as indexes into the frame's) and the DC and AC
// tables each is coded with.
struct Scan {
  std::array<int, 4> component{}, dc{}, ac{};
  int count = 0;
};

// A scan of a sequential frame, decoded from `pos` (just after its header)
// to the marker after its data; where that marker is, or 0.
std::size_t sequentialScanEnd(std::string_view file, std::size_t pos, const Frame& frame, const Scan& scan,
                              const HuffmanTables& tables, int restartInterval) {
  // A lone component's blocks cover its own size; interleaved components
  // come in MCUs of h x v blocks each.
  std::int64_t mcus;
  int blocks = 0;
  if (scan.count == 1) {
    const Component& c = frame.components[scan.component[0]];
    const std::int64_t w = (static_cast<std::int64_t>(frame.width) * c.h + frame.hMax - 1) / frame.hMax;
    const std::int64_t h = (static_cast<std::int64_t>(frame.height) * c.v + frame.vMax - 1) / frame.vMax;
    mcus = ((w + 7) / 8) * ((h + 7) / 8);
  } else {
    mcus = static_cast<std::int64_t>((frame.width + 8 * frame.hMax - 1) / (8 * frame.hMax)) *
           ((frame.height + 8 * frame.vMax - 1) / (8 * frame.vMax));
    for (int i = 0; i < scan.count; ++i)
      blocks += frame.components[scan.component[i]].h * frame.components[scan.component[i]].v;
    if (blocks > 10) return 0;
  }
  Bits in(file, pos);
  for (std::int64_t m = 0; m < mcus; ++m) {
    if (restartInterval && m > 0 && m % restartInterval == 0) {
      // The interval ends exactly and the restart marker of its number follows.
      const std::size_t marker = in.end();
      if (!marker) return 0;
      const std::size_t code = markerCode(file, marker);
      const int expected = 0xD0 + static_cast<int>((m / restartInterval - 1) % 8);
      if (code >= file.size() || static_cast<unsigned char>(file[code]) != expected) return 0;
      in = Bits(file, code + 1);
    }
    for (int i = 0; i < scan.count; ++i) {
      const Component& c = frame.components[scan.component[i]];
      const int n = scan.count == 1 ? 1 : c.h * c.v;
      for (int b = 0; b < n; ++b)
        if (!blockIsWhole(in, *tables.dc[scan.dc[i]], *tables.ac[scan.ac[i]], frame.precision)) return 0;
    }
  }
  return in.end();
}

// The coded data of a scan that is not decoded here: walked over to the
// first marker that is not a restart marker; 0 when the file ends first.
std::size_t skippedScanEnd(std::string_view file, std::size_t pos) {
  for (; pos + 1 < file.size(); ++pos) {
    if (static_cast<unsigned char>(file[pos]) != 0xFF || file[pos + 1] == 0) continue;
    const std::size_t code = markerCode(file, pos);
    if (code >= file.size()) return 0;
    const int marker = static_cast<unsigned char>(file[code]);
    if (marker < 0xD0 || marker > 0xD7) return pos;
    pos = code;
  }
  return 0;
}

// A frame header (SOFn, `marker`) of `length` bytes; only one is allowed.
bool readFrame(Reader& in, std::size_t length, int marker, Frame& frame) {
  if (frame.present) return false;
  frame.present = true;
  frame.sequential = marker == 0xC0 || marker == 0xC1;
  frame.precision = in.byte();
  frame.height = in.big16();
  frame.width = in.big16();
  frame.count = in.byte();
  if (frame.count < 1 || frame.count > 4 || length != 6 + 3 * static_cast<std::size_t>(frame.count)) return false;
  for (int i = 0; i < frame.count; ++i) {
    Component& c = frame.components[i];
    c.id = in.byte();
    const int sampling = in.byte();
    c.h = sampling >> 4;
    c.v = sampling & 15;
    c.quant = in.byte();
    if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.quant > 3) return false;
    frame.hMax = std::max(frame.hMax, c.h);
    frame.vMax = std::max(frame.vMax, c.v);
  }
  // A height of 0 (given after the scan, in a DNL segment) is not read by
  // the toolkit either. A sequential frame's samples are of 8 bits, or 12
  // in the extended kind.
  const bool precisionFits = marker == 0xC0 ? frame.precision == 8 : (frame.precision == 8 || frame.precision == 12);
  return frame.width > 0 && frame.height > 0 && (!frame.sequential || precisionFits);
}

}  // namespace

bool gifIsWhole(std::string_view file) {
  Reader in(file);
  if (!in.has(13) || (file.substr(0, 6) != "GIF87a" && file.substr(0, 6) != "GIF89a")) return false;
  in.skip(10);  // signature, screen width and height
  const int screenFlags = in.byte();
  in.skip(2);  // background colour, aspect ratio
  const int globalColours = colourTable(in, screenFlags);
  if (globalColours < 0) return false;
  int images = 0;
  // The transparent index a graphic control extension gives the next image.
  int transparent = -1;
  for (;;) {
    switch (in.byte()) {
      case 0x3B:  // the trailer
        return images > 0;
      case 0x21: {  // an extension: its label, then sub-blocks
        const int label = in.byte();
        if (label < 0) return false;
        // A graphic control extension's first sub-block holds its flags
        // (bit 0: a transparent index), the delay, then the index. Each one
        // replaces what the one before gave: one whose block is too short
        // for an index leaves none.
        const std::string_view block = file.substr(in.pos());
        if (label == 0xF9)
          transparent = block.size() >= 5 && static_cast<unsigned char>(block[0]) >= 4 && block[1] & 1
                            ? static_cast<unsigned char>(block[4])
                            : -1;
        if (!skipSubBlocks(in)) return false;
        break;
      }
      case 0x2C: {  // an image: position, size, flags, colour table, data
        if (!in.skip(4)) return false;
        const int width = in.little16(), height = in.little16(), flags = in.byte();
        if (flags < 0) return false;
        const int localColours = colourTable(in, flags);
        if (localColours < 0) return false;
        // With no colour table at all, every index takes a colour of the
        // reader's own.
        const int colours = flags & 0x80 ? localColours : screenFlags & 0x80 ? globalColours : 256;
        if (!lzwIsWhole(in, colours, transparent, static_cast<std::int64_t>(width) * height)) return false;
        transparent = -1;
        ++images;
        break;
      }
      default:  // the end of the file, or a block no GIF has
        return false;
    }
  }
}

bool jpegIsWhole(std::string_view file) {
  Reader in(file);
  if (in.byte() != 0xFF || in.byte() != 0xD8) return false;
  Frame frame;
  // Numbers 0 and 1 hold the standard tables until a DHT segment gives
  // others, as libjpeg has them.
  HuffmanTables tables = standardTables();
  // The tables DHT segments define, DC then AC.
  std::array<Huffman, 8> defined;
  std::array<bool, 4> quantTables{};
  int restartInterval = 0, scans = 0;
  for (;;) {
    if (in.byte() != 0xFF) return false;
    int marker = in.byte();
    while (marker == 0xFF) marker = in.byte();  // fill bytes
    if (marker == 0xD9) {
      if (!frame.present || scans == 0) return false;
      if (frame.sequential)
        for (int i = 0; i < frame.count; ++i)
          if (!frame.components[i].scanned) return false;
      return true;
    }
    // Every other marker (a stray restart marker or start of image is not
    // one) opens a segment of the length it gives.
    if (marker < 0x02 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) return false;
    const int fullLength = in.big16();
    if (fullLength < 2 || !in.has(static_cast<std::size_t>(fullLength - 2))) return false;
    const std::size_t length = static_cast<std::size_t>(fullLength - 2);
    Reader segment(file.substr(in.pos(), length));
    in.skip(length);
    if (marker == 0xC4) {
      while (segment.has(1)) {
        const int which = segment.byte();
        if ((which >> 4) > 1 || (which & 15) > 3) return false;
        Huffman& table = defined[(which >> 4) * 4 + (which & 15)];
        if (!readHuffman(segment, table)) return false;
        (which >> 4 ? tables.ac : tables.dc)[which & 15] = &table;
      }
    } else if (marker == 0xDB) {
      while (segment.has(1)) {
        const int which = segment.byte();
        if ((which >> 4) > 1 || (which & 15) > 3 || !segment.skip((which >> 4 ? 128 : 64))) return false;
        quantTables[which & 15] = true;
      }
    } else if (marker == 0xDD) {
      if (length != 2) return false;
      restartInterval = segment.big16();
    } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (!readFrame(segment, length, marker, frame)) return false;
    } else if (marker == 0xDA) {
      if (!frame.present) return false;
      Scan scan;
      scan.count = segment.byte();
      if (scan.count < 1 || scan.count > 4 || length != 4 + 2 * static_cast<std::size_t>(scan.count)) return false;
      for (int i = 0; i < scan.count; ++i) {
        const int id = segment.byte(), selectors = segment.byte();
        int found = -1;
        for (int c = 0; c < frame.count; ++c)
          if (frame.components[c].id == id) found = c;
        if (found < 0) return false;
        scan.component[i] = found;
        scan.dc[i] = selectors >> 4;
        scan.ac[i] = selectors & 15;
      }
      const int spectralStart = segment.byte(), spectralEnd = segment.byte(), approximation = segment.byte();
      std::size_t dataEnd;
      if (frame.sequential) {
        if (spectralStart != 0 || spectralEnd != 63 || approximation != 0) return false;
        for (int i = 0; i < scan.count; ++i) {
          Component& c = frame.components[scan.component[i]];
          if (c.scanned || scan.dc[i] > 3 || scan.ac[i] > 3 || !tables.dc[scan.dc[i]] || !tables.ac[scan.ac[i]] ||
              !quantTables[c.quant])
            return false;
          c.scanned = true;
        }
        dataEnd = sequentialScanEnd(file, in.pos(), frame, scan, tables, restartInterval);
      } else {
        dataEnd = skippedScanEnd(file, in.pos());
      }
      if (!dataEnd) return false;
      in = Reader(file);
      in.skip(dataEnd);
      ++scans;
    }
    // Anything else (application data, comments) is passed over.
  }
}

bool pictureIsWhole(std::string_view file) {
  if (file.starts_with("GIF8")) return gifIsWhole(file);
  if (file.starts_with("\xFF\xD8")) return jpegIsWhole(file);
  return true;
}

}  // namespace kit
