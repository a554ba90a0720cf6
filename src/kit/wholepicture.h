// Whether a picture file is whole: the checks openPicture makes before it
// decodes a file. The toolkit's GIF and JPEG readers fill in what a cut or
// corrupt file lacks and give a garbled picture; these checks walk the file
// as a strict decoder does, without making pixels, so that such a file gives
// no picture at all. What real encoders write loosely, and the readers
// decode to the right picture, passes; what no encoder writes is refused
// even where the readers would draw around it, for that is how damage
// shows.
#pragma once

#include <string_view>

namespace kit {

// A GIF (87a or 89a) is whole when its header, colour tables and blocks are
// complete, it holds at least one image, it ends with the trailer, and the
// LZW data of every image decodes with valid codes to exactly the image's
// width x height pixels, each of a colour of its colour table or of the
// transparent index given by the last graphic control extension since the
// image before (past the table too, as an encoder whose table is full writes
// it; an extension whose block is too short for an index gives none). After
// the last pixel come only clear codes, then the end code (what follows it,
// up to the terminator of the data blocks, is not read) or the terminator,
// any bits left over holding no whole code; where the last code's table
// entry grew the code size, the first clear code may stand at the size
// before, as the widely copied single-header GIF writer, which makes no
// entry for its last code, writes it. A code that makes a pixel past the
// last is refused: no encoder writes one, and a flipped bit that turns a
// code into one for a longer string makes such pixels. A file with no colour
// table takes the toolkit's own colours for every index; a minimum code size
// of 1 is read as the toolkit reads it (codes of 2 bits at first).
bool gifIsWhole(std::string_view file);

// A JPEG is whole when its segments are complete and it ends with the end
// marker; any marker may follow 0xFF fill bytes. In a sequential
// Huffman-coded frame (the common kind) every scan is also decoded: each
// block's codes are valid, every component's blocks are all there, restart
// markers come in order, and each stretch of coded data ends exactly,
// padded with 1 bits. Table numbers 0 and 1 that no DHT segment defines
// hold the standard tables (luminance, chrominance), as libjpeg gives them
// to a file without any (Motion JPEG). The coded data of other kinds
// (progressive, arithmetic) is only walked over.
bool jpegIsWhole(std::string_view file);

// By the file's signature: a GIF or a JPEG as above; any other format is
// left to its decoder (the toolkit's PNG reader refuses a cut file or a bad
// checksum itself).
bool pictureIsWhole(std::string_view file);

}  // namespace kit
