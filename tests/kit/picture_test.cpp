// Pictures read from the resources folder: every shipped picture opens with
// the pixels it has always had, and a damaged file gives no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "kit/picture.h"
#include "scratchresources.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a over every pixel as drawn, row by row.
std::uint64_t pixelHash(const kit::Picture& picture) {
  std::uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t pixel = picture.pixel(x, y);
      for (int byte = 0; byte < 4; ++byte) hash = (hash ^ ((pixel >> (8 * byte)) & 0xFF)) * 1099511628211ull;
    }
  return hash;
}

bool isPictureFile(const fs::path& path) {
  const auto ext = path.extension();
  return ext == ".gif" || ext == ".png" || ext == ".jpg";
}

struct Shipped {
  const char* file;
  int width, height;
  std::uint64_t pixels;
};

TEST(ShippedPictures, EachOpensWithTheSamePixelsAsBefore) {
  // As the toolkit decoded each file before the files were checked whole.
  // clang-format off
  static const Shipped kShipped[] = {
    {"arrowacross.png", 32, 15, 0x7cbe81db98ef0fc4ull},
    {"arrowdown.png", 10, 20, 0xe6fa6665fbfad2d7ull},
    {"cah.gif", 188, 158, 0xd90fcbadf1fc10b8ull},
    {"centerellipse.gif", 386, 362, 0x47e44badbed8c2d7ull},
    {"changeofbase.gif", 219, 130, 0x2df68e4ad7107b01ull},
    {"circle.gif", 180, 150, 0x774c98c3074c82d7ull},
    {"closegrey.jpg", 292, 20, 0x0ec318a0f39d6c58ull},
    {"closered.jpg", 292, 20, 0x5f5db00a7c320545ull},
    {"componentssum.gif", 303, 266, 0x69844bc6d917c846ull},
    {"cone.gif", 180, 150, 0x7f0e38ef4e1ec2b8ull},
    {"cylinder.gif", 187, 150, 0x33a67833822dd883ull},
    {"ellipseoff.gif", 395, 375, 0xb6b75563d30e4f1bull},
    {"exponentialgrowth.gif", 212, 220, 0x96ee43fbf04af6adull},
    {"hyperbolacenter.gif", 412, 398, 0x99e401f08ae70b1cull},
    {"hyperbolasoff.gif", 411, 373, 0x52973b3afb7e936cull},
    {"lawofcosines.gif", 312, 402, 0x77e8c942747eff3dull},
    {"lawofsines.gif", 581, 508, 0xb40d44b6a0940794ull},
    {"logtoexponent.gif", 171, 157, 0xb93ecfbcc86da02cull},
    {"notriangleselected.png", 324, 371, 0xc1b472fc0a6e7378ull},
    {"oblliquetriangle.png", 324, 371, 0xb132d28cd7f06184ull},
    {"parabolaoff.gif", 397, 377, 0x56b434fe251f95e2ull},
    {"parbolacenter.gif", 394, 374, 0xfb59e6ed1ab55c6aull},
    {"polar.gif", 161, 127, 0x8876bde9061cb92eull},
    {"quadratic.gif", 218, 134, 0x6cdbda27163b8d51ull},
    {"quorvel2011icon.png", 133, 121, 0x19bec5504ccb4d01ull},
    {"rectangularsolid.gif", 180, 150, 0xf29424ae68861c98ull},
    {"righttriangle.png", 324, 371, 0xf3fa2d853ff5e97cull},
    {"rotate.gif", 557, 451, 0xc147f4d81d98ffbfull},
    {"rrrectangle.gif", 180, 150, 0x6768dcec602a1864ull},
    {"soh.gif", 184, 150, 0xd6ccdb482cea944dull},
    {"solvingforexponent.gif", 165, 166, 0x1a1b51ec9e5fa4faull},
    {"sphere.gif", 202, 150, 0x6946a1ede804288dull},
    {"square.gif", 180, 150, 0xb6c7f9dba02492e0ull},
    {"toa.gif", 188, 158, 0x8a7876bf5a7cb9e0ull},
    {"triangle.gif", 180, 150, 0x5e24cf5b9810ae46ull},
    {"triangleabc.png", 324, 371, 0xb7e4e7a0c7650c67ull},
    {"zeroofpolynomial.gif", 403, 307, 0xc428fa49e263507full},
  };
  // clang-format on
  int opened = 0;
  for (const auto& entry : fs::directory_iterator(*kit::resourcesFolder())) {
    if (!isPictureFile(entry.path())) continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const auto picture = kit::openPicture(name);
    ASSERT_NE(picture, nullptr);
    ++opened;
    const auto* known =
        std::find_if(std::begin(kShipped), std::end(kShipped), [&](const Shipped& s) { return name == s.file; });
    if (known == std::end(kShipped)) continue;  // a picture added since: it opens
    EXPECT_EQ(picture->width(), known->width);
    EXPECT_EQ(picture->height(), known->height);
    EXPECT_EQ(pixelHash(*picture), known->pixels);
  }
  EXPECT_GE(opened, static_cast<int>(std::size(kShipped)));
}

// A shipped picture damaged as a copy or a download goes wrong: cut short,
// or a few bytes of its image data flipped. None gives a picture, though
// the toolkit's GIF and JPEG readers would show what they could make of it.
struct Damage {
  const char* file;
  bool cut;  // else three bytes flipped from the middle on
};

class DamagedPictures : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPictures, GiveNoPicture) {
  const Damage& damage = GetParam();
  ScratchResources folder("quorvel-damaged");
  std::string bytes = fileBytes(fs::path(*folder.shipped()) / damage.file);
  ASSERT_GT(bytes.size(), 100u);
  // Whole, the copy opens: the folder and file are right.
  folder.write(damage.file, bytes);
  ASSERT_NE(kit::openPicture(damage.file), nullptr);
  const std::size_t middle = bytes.size() / 2;
  if (damage.cut) {
    bytes.resize(middle);
  } else {
    for (std::size_t i = middle; i < middle + 3; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0xFF);
  }
  folder.write(damage.file, bytes);
  EXPECT_EQ(kit::openPicture(damage.file), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedPictures,
                         ::testing::Values(Damage{"lawofsines.gif", true}, Damage{"cylinder.gif", false},
                                           Damage{"triangleabc.png", true}, Damage{"triangleabc.png", false},
                                           Damage{"closered.jpg", true}, Damage{"closered.jpg", false}),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + (info.param.cut ? "_cut" : "_flipped");
                         });

}  // namespace
