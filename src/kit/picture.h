// Pictures read from the program's resources folder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

namespace detail {
struct PictureData;
}

// A decoded image. Its white-transparency setting belongs to the picture
// itself, so it holds wherever the picture is shown.
class Picture {
 public:
  explicit Picture(std::unique_ptr<detail::PictureData> data);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int width() const;
  int height() const;
  // The file name it was read from.
  const std::string& fileName() const;

  // True: pure white pixels are not drawn, so what lies behind shows through.
  bool whiteTransparent() const;
  void setWhiteTransparent(bool on);

  // A pixel as drawn, 0xAARRGGBB (white is 0 while white is transparent).
  std::uint32_t pixel(int x, int y) const;

  detail::PictureData& data() const { return *data_; }

 private:
  std::unique_ptr<detail::PictureData> data_;
};

using PictureRef = std::shared_ptr<Picture>;

// The resources folder: set explicitly (tests), else the folder "resources"
// beside the executable, else "../share/quorvel/resources" from it. nullopt
// when none of them exists.
std::optional<std::string> resourcesFolder();
void setResourcesFolder(std::optional<std::string> folder);

// Reads and decodes a file of the resources folder. No folder, a missing
// file or one that does not decode whole (kit/wholepicture.h: a cut or
// corrupt file) gives nullptr; nothing is reported.
PictureRef openPicture(const std::string& fileName);

// Every file name that openPicture has read successfully, in order.
const std::vector<std::string>& picturesRead();

}  // namespace kit
