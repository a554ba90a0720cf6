// Pictures read from the resources folder: every shipped picture opens with
// the pixels the toolkit reads in it, and a damaged file gives no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "kit/picture.h"
#include "kit/testing.h"
#include "picturediff.h"
#include "scratchresources.h"

namespace {

namespace fs = std::filesystem;

bool isPictureFile(const fs::path& path) {
  const auto ext = path.extension();
  return ext == ".gif" || ext == ".png" || ext == ".jpg";
}

// Checking a file whole changes nothing of a sound one: every shipped
// picture opens, with the pixels the toolkit's own reader gives it.
TEST(ShippedPictures, EachOpensWithTheToolkitsOwnPixels) {
  std::set<std::string> formats;
  for (const auto& entry : fs::directory_iterator(*kit::resourcesFolder())) {
    if (!isPictureFile(entry.path())) continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const auto picture = kit::openPicture(name);
    ASSERT_NE(picture, nullptr);
    const auto toolkit = kit::testing::decodedByToolkit(entry.path().string());
    ASSERT_NE(toolkit, nullptr);
    EXPECT_EQ(firstDifference(*picture, *toolkit), "");
    formats.insert(entry.path().extension().string());
  }
  EXPECT_EQ(formats, (std::set<std::string>{".gif", ".jpg", ".png"}));
}

// A shipped picture damaged as a copy or a download goes wrong: cut short,
// or a few bytes of its image data flipped. None gives a picture, though
// the toolkit's GIF and JPEG readers would show what they could make of it.
struct Damage {
  std::string file;
  bool cut;  // else three bytes flipped from the middle on
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file << (damage.cut ? " cut" : " flipped"); }

// A GIF, a PNG and a JPEG cut, the PNG flipped, and every shipped GIF and
// JPEG flipped.
std::vector<Damage> damages() {
  std::vector<Damage> all = {
      {"lawofsines.gif", true}, {"triangleabc.png", true}, {"triangleabc.png", false}, {"closered.jpg", true}};
  for (const std::string& name : shippedGifsAndJpegs()) all.push_back({name, false});
  return all;
}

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

INSTANTIATE_TEST_SUITE_P(Table, DamagedPictures, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + (info.param.cut ? "_cut" : "_flipped");
                         });

}  // namespace
