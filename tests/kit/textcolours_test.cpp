// A control's text colour goes with what its text is drawn on: on the
// theme's surfaces the lists' black is the theme's text colour and a colour
// of the lists' own is kept at least as readable as on the light look; on
// a surface of the program's own (a field's background, a rectangle, a
// picture, a window colour) the lists' colours stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/contrast.h"
#include "kit/darktheme.h"
#include "kit/shapes.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Kind;
using kit::Surface;
namespace kt = kit::testing;

// clang-format off
const ControlRow kSurfaces[] = {
    // name      kind              left top  w    h   tab idx parent  size text         options
    {"Tabs",     Kind::TabPanel,     10, 10, 380, 250, 0, 0, "",     0,  "One\rTwo",   ""},
    {"Box",      Kind::GroupBox,     20, 50, 170, 90,  1, 0, "Tabs", 12, "Box",        ""},
    {"InBox",    Kind::Label,        30, 80, 120, 20,  1, 0, "Box",  12, "In a box",   ""},
    {"Warning",  Kind::Label,        30, 110, 150, 20, 1, 1, "Box",  12, "Not valid",  "color=#ff0000"},
    {"OnPage",   Kind::Label,        210, 50, 150, 20, 1, 1, "Tabs", 12, "On the page", ""},
    {"Hint",     Kind::Label,        210, 80, 150, 20, 1, 2, "Tabs", 12, "A hint",     "color=#8a8a8a"},
    {"Panel",    Kind::Rectangle,    200, 110, 180, 40, 1, 3, "Tabs", 0,  "",          "fill=#ffffff; border=1"},
    {"OnPanel",  Kind::Label,        210, 120, 150, 20, 1, 4, "Tabs", 12, "On a panel", ""},
    {"Picture",  Kind::Canvas,       20, 150, 100, 40, 1, 5, "Tabs", 0,  "",           ""},
    {"OnPicture", Kind::Label,       30, 160, 80,  20, 1, 6, "Tabs", 12, "Named",      ""},
    {"Entry",    Kind::TextField,    200, 160, 80,  22, 1, 7, "Tabs", 12, "169",       ""},
    {"Result",   Kind::TextClass,    290, 160, 80,  22, 1, 8, "Tabs", 12, "12.5",      "back=#d4dbde"},
    {"Go",       Kind::PushButton,   200, 200, 80,  22, 1, 9, "Tabs", 12, "Go",        ""},
    {"Choice",   Kind::PopupMenu,    290, 200, 80,  22, 1, 10, "Tabs", 12, "One\rTwo", ""},
    {"Rows",     Kind::Listbox,      20, 200, 100, 50, 1, 11, "Tabs", 12, "a\rb",      ""},
    {"Plain",    Kind::Label,        10, 270, 150, 20, 0, 1, "",     12, "Below",      ""},
    // Strokes: a fraction bar in the box, a rule and an upright drawn by its
    // border on the page, a red rule on the panel and one on the window.
    {"Bar",      Kind::Rectangle,    30, 104, 60,  2,  1, 12, "Box", 0,  "",           "fill=#141313; border=0"},
    {"Rule",     Kind::Line,         210, 75, 140, 0,  1, 13, "Tabs", 0, "",           "x1=210; y1=75; x2=350; y2=75; border=2"},
    {"Upright",  Kind::Rectangle,    370, 50, 2,   25, 1, 14, "Tabs", 0, "",           ""},
    {"OwnRule",  Kind::Line,         210, 145, 150, 0, 1, 15, "Tabs", 0, "",           "x1=210; y1=145; x2=360; y2=145; line=#c00000"},
    {"RedRule",  Kind::Line,         170, 280, 100, 0, 0, 2, "",     0,  "",           "x1=170; y1=280; x2=270; y2=280; line=#c00000"},
};
// clang-format on

class Surfaces : public kit::Window {
 public:
  Surfaces() : Window("surfaces") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Surfaces", 400, 300, 0, 0, "fixed"}); }
  void buildControls() override { create(kSurfaces); }
};

// A window of a colour of its own.
class Coloured : public kit::Window {
 public:
  Coloured() : Window("coloured") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Coloured", 200, 60, 0, 0, "fixed; back=#e6e6e6"}); }
  void buildControls() override {
    create(ControlRow{"Caption", Kind::Label, 10, 10, 150, 20, 0, 0, "", 12, "On the window", ""});
    create(ControlRow{"Go", Kind::PushButton, 10, 32, 80, 22, 0, 1, "", 12, "Go", ""});
  }
};

class TextColours : public ::testing::Test {
 protected:
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }
  // How the control's text reads now.
  static kt::TextOnSurface look(kit::Control& c) { return kt::textOnSurface(c, *kt::grabContent(c.window())); }
};

TEST_F(TextColours, EachTextIsOnTheSurfaceBeneathIt) {
  Surfaces& w = kit::instance<Surfaces>();
  struct Case {
    const char* name;
    Surface on;
  };
  const Case cases[] = {
      {"InBox", Surface::GroupBox}, {"Warning", Surface::GroupBox}, {"Box", Surface::TabPage},
      {"OnPage", Surface::TabPage}, {"OnPanel", Surface::Own},      {"OnPicture", Surface::Own},
      {"Entry", Surface::Field},    {"Result", Surface::Own},       {"Go", Surface::Button},
      {"Choice", Surface::Button},  {"Rows", Surface::Field},       {"Plain", Surface::Window},
  };
  for (const Case& c : cases) EXPECT_EQ(w.control(c.name).textSurface(), c.on) << c.name;
  EXPECT_EQ(kit::instance<Coloured>().control("Caption").textSurface(), Surface::Own);
  EXPECT_EQ(kit::instance<Coloured>().control("Go").textSurface(), Surface::Button);
  // A list whose rows the program paints has them on its own colours.
  w.bind("Rows", kit::Event::CellBackgroundPaint, [](kit::Graphics&, int, int) { return false; });
  EXPECT_EQ(w.control("Rows").textSurface(), Surface::Own);
}

TEST_F(TextColours, OnADarkThemeTheListsBlackIsTheThemesTextAndOwnColoursStay) {
  const kt::ApplicationPalette theme(darktheme::kDarker);
  Surfaces& w = kit::instance<Surfaces>();
  kt::settle();
  for (const char* name : {"InBox", "OnPage", "Box", "Entry", "Go", "Choice", "Plain"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(look(w.control(name)).text, kit::kWhite);
    EXPECT_GE(kit::contrast(look(w.control(name)).text, look(w.control(name)).surface), kit::kReadableContrast);
  }
  // Black where the program's own light colours are beneath.
  for (const char* name : {"OnPanel", "Result"}) EXPECT_EQ(look(w.control(name)).text, kit::kBlack) << name;
  EXPECT_EQ(look(kit::instance<Coloured>().control("Caption")).text, kit::kBlack);
}

TEST_F(TextColours, AColourOfItsOwnReadsAsWellAsOnTheLightLook) {
  Surfaces& light = kit::instance<Surfaces>();
  const kt::TextOnSurface warning = look(light.control("Warning")), hint = look(light.control("Hint"));
  // The light look is the lists' colour, as it is.
  EXPECT_EQ(warning.text, (kit::Colour{255, 0, 0}));
  EXPECT_EQ(hint.text, (kit::Colour{138, 138, 138}));
  light.close();
  kt::settle();
  const kt::ApplicationPalette theme(darktheme::kDarker);
  Surfaces& dark = kit::instance<Surfaces>();
  for (const auto& [name, before] : {std::pair{"Warning", warning}, std::pair{"Hint", hint}}) {
    SCOPED_TRACE(name);
    const kt::TextOnSurface now = look(dark.control(name));
    EXPECT_GE(kit::contrast(now.text, now.surface), kit::contrast(before.text, before.surface));
    EXPECT_NE(now.text, before.text);  // lightened: as it was, it reads less well here
  }
  // Still red.
  const kit::Colour red = look(dark.control("Warning")).text;
  EXPECT_TRUE(red.r == 255 && red.g == red.b && red.g < 255);
}

TEST_F(TextColours, AColourSetByCodeGoesWithTheBackgroundItIsOn) {
  const kt::ApplicationPalette theme(darktheme::kDarker);
  Surfaces& w = kit::instance<Surfaces>();
  auto& result = w.field("Result");
  result.setBackColor(kit::kWhite);  // the platform's default: the theme's field
  EXPECT_EQ(result.textSurface(), Surface::Field);
  EXPECT_EQ(look(result).text, kit::kWhite);
  EXPECT_EQ(look(result).surface, (kit::Colour{61, 61, 61}));
  result.setBackColor({212, 219, 222});
  EXPECT_EQ(look(result).text, kit::kBlack);
  EXPECT_EQ(look(result).surface, (kit::Colour{212, 219, 222}));
  // A label turned red by code and back to black: the theme's text again.
  kit::Control& label = w.control("OnPage");
  label.setTextColor({255, 0, 0});
  EXPECT_NE(look(label).text, kit::kWhite);
  label.setTextColor(kit::kBlack);
  EXPECT_EQ(look(label).text, kit::kWhite);
  EXPECT_EQ(label.textColor(), kit::kBlack);  // what the program reads is what it set
}

// A stroke drawn on the theme's surfaces stands out from them as on the
// light look, its hue kept; on the program's own colours it stays as the
// lists give it; an area keeps its colours everywhere.
TEST_F(TextColours, AStrokeStandsOutOnTheThemesSurfacesAsOnTheLightLook) {
  const char* strokes[] = {"Bar", "Rule", "Upright", "OwnRule", "RedRule"};
  std::map<std::string, kt::StrokeOnSurface> light;
  {
    Surfaces& w = kit::instance<Surfaces>();
    for (const char* name : strokes) light[name] = kt::strokeOnSurface(w.control(name), *kt::grabContent(w));
    w.close();
    kt::settle();
  }
  // On the light look, as the lists give them.
  EXPECT_EQ(light["Bar"].stroke, (kit::Colour{20, 19, 19}));
  EXPECT_EQ(light["Upright"].stroke, kit::kBlack);
  EXPECT_EQ(light["RedRule"].stroke, (kit::Colour{192, 0, 0}));
  const kt::ApplicationPalette theme(darktheme::kDarker);
  Surfaces& w = kit::instance<Surfaces>();
  const kit::PictureRef content = kt::grabContent(w);
  for (const char* name : strokes) {
    SCOPED_TRACE(name);
    const kt::StrokeOnSurface before = light[name], now = kt::strokeOnSurface(w.control(name), *content);
    EXPECT_GE(kit::contrast(now.stroke, now.beside),
              std::min(kit::contrast(before.stroke, before.beside), kit::contrast(kit::kWhite, now.beside)));
  }
  // Black strokes on the dark box and page are as white as the theme's text.
  for (const char* name : {"Rule", "Upright"})
    EXPECT_EQ(kt::strokeOnSurface(w.control(name), *content).stroke, kit::kWhite) << name;
  // The red rule on the window is lighter and still red; the one on the
  // panel of the program's own is as it was.
  const kit::Colour red = kt::strokeOnSurface(w.control("RedRule"), *content).stroke;
  EXPECT_TRUE(red.r > 192 && red.g == red.b && red.g < red.r) << kit::toHex(red);
  EXPECT_EQ(kt::strokeOnSurface(w.control("OwnRule"), *content).stroke, (kit::Colour{192, 0, 0}));
  // The panel is an area: its colours stay.
  EXPECT_EQ(static_cast<kit::Rectangle&>(w.control("Panel")).drawnColours().fill, kit::kWhite);
}

}  // namespace
