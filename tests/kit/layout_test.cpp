/*
 * Tests the codec that turns named layout entries into a byte list and back, and the conversion of
 * control and window table rows into such lists. Each entry is its name, one space, then value
 * bytes chosen by type: four big-endian bytes for an integer, a four-byte length then the
 * characters for a string, three bytes for a colour and one byte for a boolean. Decoding takes the
 * control's kind, because one name can carry different types for different kinds. Input outside
 * the format makes it throw LayoutError.
 */
#include "kit/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "kit/table.h"

namespace {

using kit::LayoutEntry;

// Builds a string from byte values so expected encodings can be written as numbers. Values above
// 127 wrap into a negative char.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

TEST(LayoutCodec, EncodesEachTypeAsTheFormatSays) {
  // 421 is 0x01A5, so Left is written as 00 00 01 A5. The minimum int (80 00 00 00) and -1 (FF FF
  // FF FF) show that integers are two's complement, most significant byte first.
  EXPECT_EQ(kit::encodeLayout({{"Left", std::int32_t{421}}}), "Left " + bytes({0, 0, 0x01, 0xA5}));
  EXPECT_EQ(kit::encodeLayout({{"Name", std::string("TabPanel1")}}), "Name " + bytes({0, 0, 0, 9}) + "TabPanel1");
  EXPECT_EQ(kit::encodeLayout({{"BackColor", kit::kWhite}}), "BackColor " + bytes({0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(kit::encodeLayout({{"Visible", true}}), "Visible " + bytes({1}));
  EXPECT_EQ(kit::encodeLayout({{"Index", std::numeric_limits<std::int32_t>::min()}}),
            "Index " + bytes({0x80, 0, 0, 0}));
  EXPECT_EQ(kit::encodeLayout({{"TabIndex", std::int32_t{-1}}}), "TabIndex " + bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(LayoutCodec, EmptyStringIsFourZeroBytesThenTheNextEntry) {
  const std::string list = kit::encodeLayout({{"HelpTag", std::string()}, {"Bold", false}});
  EXPECT_EQ(list, "HelpTag " + bytes({0, 0, 0, 0}) + "Bold " + bytes({0}));
  // The zero length of an empty string must not swallow the next entry: Bold is decoded right
  // after the four zero bytes.
  const auto back = kit::decodeLayout(list, kit::Kind::Label);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], (LayoutEntry{"HelpTag", std::string()}));
  EXPECT_EQ(back[1], (LayoutEntry{"Bold", false}));
}

TEST(LayoutCodec, RoundTripsEveryEntryOfARow) {
  const kit::ControlRow row{"aside", kit::Kind::TextClass, 421, 80, 80, 22, 2, 3, "", 12, "3", "bold; right"};
  const std::string list = kit::layoutList(row);
  const auto entries = kit::decodeLayout(list, kit::Kind::TextClass);
  // There is one entry for each name the TextClass kind lists, starting with CueText and
  // AutomaticallyCheckSpelling. Encoding the decoded entries again must give back exactly the same
  // bytes.
  ASSERT_EQ(entries.size(), kit::entriesOf(kit::Kind::TextClass).size());
  EXPECT_EQ(entries[0].name, "CueText");
  EXPECT_EQ(entries[1].name, "AutomaticallyCheckSpelling");
  EXPECT_EQ(kit::encodeLayout(entries), list);
  auto find = [&](const char* n) {
    return std::find_if(entries.begin(), entries.end(), [n](const LayoutEntry& e) { return e.name == n; })->value;
  };
  EXPECT_EQ(find("Left"), kit::LayoutValue{std::int32_t{421}});
  EXPECT_EQ(find("Text"), kit::LayoutValue{std::string("3")});
  EXPECT_EQ(find("Alignment"), kit::LayoutValue{std::int32_t{3}});
  EXPECT_EQ(find("Bold"), kit::LayoutValue{true});
  EXPECT_EQ(find("Index"), kit::LayoutValue{std::numeric_limits<std::int32_t>::min()});
}

TEST(LayoutCodec, ValueIsAnIntegerOnlyForTheTabControl) {
  const std::string asInt = kit::encodeLayout({{"Value", std::int32_t{2}}});
  // The same Value entry decodes as an integer for a TabPanel and as a boolean for a CheckBox, so
  // the kind passed in chooses the type.
  EXPECT_EQ(kit::decodeLayout(asInt, kit::Kind::TabPanel)[0].value, kit::LayoutValue{std::int32_t{2}});
  const std::string asBool = kit::encodeLayout({{"Value", true}});
  EXPECT_EQ(kit::decodeLayout(asBool, kit::Kind::CheckBox)[0].value, kit::LayoutValue{true});
}

TEST(LayoutCodec, TabDefinitionKeepsItsCarriageReturns) {
  const std::string captions =
      "Geometry\rTriangulator\rLaws\rZeroes\rLogs / Exp.\rVectors\rConics\rAxes Rotation\rMatrices\rLin Eq.\r"
      "Seq.\rOther";
  // Twelve captions joined by eleven carriage returns pass through encoding and decoding
  // unchanged.
  const auto back = kit::decodeLayout(kit::encodeLayout({{"TabDefinition", captions}}), kit::Kind::TabPanel);
  EXPECT_EQ(std::get<std::string>(back[0].value), captions);
  EXPECT_EQ(std::count(captions.begin(), captions.end(), '\r'), 11);
}

TEST(LayoutCodec, RejectsListsOutsideTheFormat) {
  const std::string good = kit::encodeLayout({{"Left", std::int32_t{5}}});
  // In order, these lists are rejected: one cut a byte short, a name with no value, a name the
  // format does not know, a known name in the wrong case, and a string whose length of 9 exceeds
  // the 3 bytes left. An empty list decodes to no entries.
  EXPECT_THROW(kit::decodeLayout(good.substr(0, good.size() - 1), kit::Kind::Label), kit::LayoutError);
  EXPECT_THROW(kit::decodeLayout("Left", kit::Kind::Label), kit::LayoutError);
  EXPECT_THROW(kit::decodeLayout("Sparkle " + bytes({1}), kit::Kind::Label), kit::LayoutError);
  EXPECT_THROW(kit::decodeLayout("left " + bytes({0, 0, 0, 1}), kit::Kind::Label), kit::LayoutError);
  EXPECT_THROW(kit::decodeLayout("Text " + bytes({0, 0, 0, 9}) + "abc", kit::Kind::Label), kit::LayoutError);
  EXPECT_TRUE(kit::decodeLayout("", kit::Kind::Label).empty());
}

TEST(ControlTable, RejectsUnknownOptions) {
  const kit::ControlRow row{"x", kit::Kind::Label, 0, 0, 10, 10, 0, 0, "", 12, "", "sparkly"};
  // Options are checked when the row is turned into a list. An unknown word throws, and so does a
  // colour given by name instead of as hex digits.
  EXPECT_THROW(kit::layoutList(row), kit::LayoutError);
  const kit::ControlRow badColour{"x", kit::Kind::Label, 0, 0, 10, 10, 0, 0, "", 12, "", "color=red"};
  EXPECT_THROW(kit::layoutList(badColour), kit::LayoutError);
}

TEST(WindowTable, TwentyOneEntriesInOrder) {
  const kit::WindowRow row{"Quorvel", 987, 537, 0, 2, "fixed; minimize; composite; liveresize"};
  // A window row decodes with no kind. Its 21 entries follow windowEntries in order, and the
  // checks below read them by position, so reordering that list moves these indices.
  const auto entries = kit::decodeLayout(kit::layoutList(row), std::nullopt);
  ASSERT_EQ(entries.size(), 21u);
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].name, kit::windowEntries()[i]);
  EXPECT_EQ(entries[3].value, kit::LayoutValue{std::int32_t{987}});   // MinWidth
  EXPECT_EQ(entries[6].value, kit::LayoutValue{std::int32_t{537}});   // MaxHeight
  EXPECT_EQ(entries[11].value, kit::LayoutValue{std::string("Quorvel")});
  EXPECT_EQ(entries[19].value, kit::LayoutValue{true});  // MinimizeButton
}

}  // namespace
