/*
 * Builds the "Axes Rotation" page from the kControls table and wires its three push buttons. The
 * constructor passes kControls to Page, which creates the controls, and then binds kHandlers so
 * that each button's Action event calls a member. Solve collects the six entry texts A to F
 * unparsed and hands them to conics::rotate, which does all the numeric work. It then writes back
 * the five turned coefficients, the angle and, when rotate gives one, the name of the conic. Reset
 * All puts "0" back in every field and blanks the two result labels, and Example Problem shows the
 * rotatedconics window.
 */
#include "tabs/conics/rotationtab.h"

#include <string>

#include "tabs/conics/conicshelp.h"
#include "tabs/conics/conicsrules.h"

namespace {

using kit::Kind;

// Every row below carries this tab number so that its control is placed on the rotation page.
// Taking it from the class keeps the table and RotationTab::kTab from drifting apart.
constexpr int kTab = RotationTab::kTab;

// The tab's controls in creation order. The entry fields and the letters
// under them lie inside the two frames but belong to the tab page; only the
// term labels between the fields are children of the frames. Every field
// and label is created after its frame and lies above it.
// The term labels between the fields are narrower than their 16-pixel
// texts: they draw them smaller so that "xy +" shows whole.
// The fields' TabIndex values give the focus order A to F, then the turned
// equation; labels take the places in between, which play no part.
// clang-format off
const kit::ControlRow kControls[] = {
  // name                 kind              left top  w    h    tab   idx parent       size text                                              options
  {"GroupBox28",          Kind::GroupBox,   152, 242, 688, 100, kTab,  55, "TabPanel1",  12, "",                                                ""},
  {"StaticText42112",     Kind::Label,      208, 283, 32,  20,  kTab,   0, "GroupBox28", 16, "x² +",                                            "center; fit"},
  {"StaticText421121",    Kind::Label,      289, 283, 32,  20,  kTab,   1, "GroupBox28", 16, "y² +",                                            "center; fit"},
  {"StaticText4211211",   Kind::Label,      449, 283, 32,  20,  kTab,   2, "GroupBox28", 16, "y +",                                             "center; fit"},
  {"StaticText4211212",   Kind::Label,      368, 283, 32,  20,  kTab,   3, "GroupBox28", 16, "x +",                                             "center; fit"},
  {"PushButton1",         Kind::PushButton, 426, 360, 111, 20,  kTab, 25, "TabPanel1",  12, "Solve",                                           "default"},
  {"conicfind",           Kind::Label,      147, 444, 401, 20,  kTab,  56, "TabPanel1",  10, "",                                                "center"},
  {"PushButton7",         Kind::PushButton, 300, 360, 103, 20,  kTab, 53, "TabPanel1",  12, "Reset All",                                       ""},
  {"PushButton53",        Kind::PushButton, 555, 360, 133, 20,  kTab, 59, "TabPanel1",  12, "Example Problem",                                 ""},
  {"GroupBox27",          Kind::GroupBox,   152, 117, 688, 96,  kTab,  54, "TabPanel1",  12, "",                                                ""},
  {"StaticText421",       Kind::Label,      217, 153, 32,  20,  kTab,   0, "GroupBox27", 16, "x² +",                                            "center; fit"},
  {"StaticText4211",      Kind::Label,      302, 152, 32,  20,  kTab,   1, "GroupBox27", 16, "xy +",                                            "center; fit"},
  {"StaticText42111",     Kind::Label,      394, 152, 32,  20,  kTab,   2, "GroupBox27", 16, "y² +",                                            "center; fit"},
  {"StaticText421111",    Kind::Label,      471, 153, 32,  20,  kTab,   3, "GroupBox27", 16, "x +",                                             "center; fit"},
  {"StaticText4211111",   Kind::Label,      557, 153, 32,  20,  kTab,   4, "GroupBox27", 16, "y +",                                             "center; fit"},
  {"StaticText186",       Kind::Label,      176, 124, 312, 16,  kTab,  52, "TabPanel1",  11, "Insert the conic equation in this form:",         "left"},
  {"StaticText42",        Kind::Label,      638, 155, 32,  20,  kTab,  24, "TabPanel1",  14, "= 0",                                             "center"},
  {"StaticText41",        Kind::Label,      595, 181, 33,  20,  kTab,  23, "TabPanel1",  13, "F",                                               "center"},
  {"frotation",           Kind::TextClass,  595, 154, 35,  22,  kTab, 22, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText37",        Kind::Label,      515, 181, 33,  20,  kTab,  19, "TabPanel1",  13, "E",                                               "center"},
  {"erotation",           Kind::TextClass,  515, 154, 35,  22,  kTab, 18, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText33",        Kind::Label,      431, 181, 35,  20,  kTab,  15, "TabPanel1",  13, "D",                                               "center"},
  {"drotation",           Kind::TextClass,  431, 154, 35,  22,  kTab, 14, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText29",        Kind::Label,      351, 181, 33,  20,  kTab,  10, "TabPanel1",  13, "C",                                               "center"},
  {"crotation",           Kind::TextClass,  351, 154, 35,  22,  kTab,  9, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText25",        Kind::Label,      260, 181, 35,  20,  kTab,   6, "TabPanel1",  13, "B",                                               "center"},
  {"brotation",           Kind::TextClass,  260, 154, 35,  22,  kTab,  5, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText16",        Kind::Label,      178, 179, 33,  20,  kTab,   1, "TabPanel1",  13, "A",                                               "center"},
  {"arotation",           Kind::TextClass,  176, 152, 35,  22,  kTab,  0, "TabPanel1",  12, "0",                                               "right"},
  {"StaticText40",        Kind::Label,      168, 309, 33,  20,  kTab,  27, "TabPanel1",  16, "A",                                               "center"},
  {"StaticText46",        Kind::Label,      250, 311, 35,  20,  kTab,  32, "TabPanel1",  16, "C",                                               "center"},
  {"StaticText50",        Kind::Label,      329, 311, 33,  20,  kTab,  37, "TabPanel1",  16, "D",                                               "center"},
  {"StaticText54",        Kind::Label,      409, 311, 35,  20,  kTab,  42, "TabPanel1",  16, "E",                                               "center"},
  {"StaticText58",        Kind::Label,      493, 311, 33,  20,  kTab,  47, "TabPanel1",  16, "F",                                               "center"},
  {"StaticText62",        Kind::Label,      531, 284, 32,  20,  kTab,  48, "TabPanel1",  14, "= 0",                                             "center"},
  {"angleofrotation",     Kind::Label,      654, 303, 133, 19,  kTab,  50, "TabPanel1",  16, "Aº",                                              "center"},
  {"StaticText188",       Kind::Label,      164, 249, 312, 16,  kTab,  51, "TabPanel1",  11, "The equation where the xy term is eliminated:",   "left"},
  {"StaticText59",        Kind::Label,      650, 265, 144, 16,  kTab,  49, "TabPanel1",  11, "Angle of Rotation needed:",                       "left"},
  {"ffprime",             Kind::TextClass,  493, 283, 35,  22,  kTab, 46, "TabPanel1",  12, "0",                                               "right"},
  {"eeprime",             Kind::TextClass,  409, 283, 35,  22,  kTab, 41, "TabPanel1",  12, "0",                                               "right"},
  {"ddprime",             Kind::TextClass,  329, 283, 35,  22,  kTab, 36, "TabPanel1",  12, "0",                                               "right"},
  {"ccprime",             Kind::TextClass,  250, 283, 35,  22,  kTab, 31, "TabPanel1",  12, "0",                                               "right"},
  {"aaprime",             Kind::TextClass,  166, 281, 35,  22,  kTab, 26, "TabPanel1",  12, "0",                                               "right"},
};

// Only the three push buttons get handlers, so editing a field triggers nothing. Solve is also the
// page's default button through its "default" option in kControls. Each name here must match a
// name in kControls exactly.
const kit::Handler<RotationTab> kHandlers[] = {
    {"PushButton1",  kit::Event::Action, &RotationTab::PushButton1_Action},
    {"PushButton7",  kit::Event::Action, &RotationTab::PushButton7_Action},
    {"PushButton53", kit::Event::Action, &RotationTab::PushButton53_Action},
};
// clang-format on

}  // namespace

// Page's constructor runs before the member initializers, so the controls of kControls already
// exist when the header's field() and label() calls look them up by name. bind then attaches
// kHandlers to those controls.
RotationTab::RotationTab(kit::Window& window) : Page(window, kControls) { bind(*this, kHandlers); }

void RotationTab::PushButton1_Action() {
  // This array has one slot per entry, six in all, and the loop fills each slot in A to F order.
  std::array<std::string, 6> texts;
  // The texts are read as typed; nothing is parsed or checked here, so turning text into numbers
  // is left to conics::rotate.
  for (std::size_t i = 0; i < entries.size(); ++i) texts[i] = entries[i]->text();
  // The six texts go to rotate in A, B, C, D, E, F order. The result gives the coefficients as
  // texts in the same order as turned (A′, C′, D′, E′, F′), the angle as text and an optional
  // kind.
  const conics::RotationTexts t =
      conics::rotate({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
  // The loop runs turned.size() times, which is five, so t.coefficients must hold at least five
  // entries; the fifth one lands in ffprime.
  for (std::size_t i = 0; i < turned.size(); ++i) kit::write(*turned[i], t.coefficients[i]);
  // This overwrites the angle label's starting text "Aº" with the angle computed by rotate.
  kit::write(angleofrotation, t.angle);
  // B² − 4AC that is not a number names nothing: the sentence stays.
  if (t.kind) kit::write(conicfind, *t.kind);
}

// Only the eleven fields and the two result labels are reset. The frames, the captions and the
// letters A to F under the fields are left as they are.
void RotationTab::PushButton7_Action() {
  // The entries go back to the "0" they were created with in kControls. A Solve straight after a
  // reset therefore works on an equation whose six coefficients are all "0".
  for (kit::TextField* f : entries) kit::write(*f, "0");
  for (kit::TextField* f : turned) kit::write(*f, "0");
  // The angle label is blanked rather than restored: it starts as "Aº" but reads empty after a
  // reset.
  kit::write(angleofrotation, "");
  kit::write(conicfind, "");
}

// The page's own fields and labels are left as they are; only the example window is shown.
void RotationTab::PushButton53_Action() { kit::show<rotatedconics>(); }
