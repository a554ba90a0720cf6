#include "tabs/algebra/othertab.h"

#include "tabs/algebra/algebrahelp.h"
#include "tabs/algebra/algebrarules.h"

namespace {

using kit::Kind;

constexpr int kTab = OtherTab::kTab;

// The tab's controls in creation order; the degree mark beside the angle
// sits on the tab itself and comes last.
// clang-format off
const kit::ControlRow kRows[] = {
  // name            kind              left top  w    h    tab   idx parent       size text                             options
  // Coverting Polar to Rectangular: radius and angle above, x and y below.
  {"GroupBox30",     Kind::GroupBox,    195, 80, 211, 198, kTab,  0, "TabPanel1",  12, "Coverting Polar to Rectangular", ""},
  {"pradius",        Kind::TextClass,   277, 118, 80, 22,  kTab,  0, "GroupBox30", 12, "",                               ""},
  {"StaticText181",  Kind::Label,       213, 117, 50, 20,  kTab,  1, "GroupBox30", 12, "Radius:",                        "right"},
  {"pangle",         Kind::TextClass,   277, 147, 80, 22,  kTab,  2, "GroupBox30", 12, "",                               ""},
  {"StaticText182",  Kind::Label,       213, 146, 50, 20,  kTab,  3, "GroupBox30", 12, "Angle:",                         "right"},
  {"px",             Kind::TextClass,   276, 178, 80, 22,  kTab,  4, "GroupBox30", 12, "",                               ""},
  {"StaticText189",  Kind::Label,       213, 177, 50, 20,  kTab,  5, "GroupBox30", 12, "X:",                             "right"},
  {"py",             Kind::TextClass,   276, 207, 80, 22,  kTab,  6, "GroupBox30", 12, "",                               ""},
  {"StaticText222",  Kind::Label,       213, 206, 50, 20,  kTab,  7, "GroupBox30", 12, "Y:",                             "right"},
  {"PushButton68",   Kind::PushButton,  275, 243, 79, 20,  kTab,  8, "GroupBox30", 12, "Calculate",                      ""},
  {"PushButton69",   Kind::PushButton,  360, 243, 30, 20,  kTab,  9, "GroupBox30", 12, "?",                              ""},

  // Quadratic Formula: the row reads A X² + B X + C; the two roots below.
  {"GroupBox31",     Kind::GroupBox,    424, 79, 367, 200, kTab,  1, "TabPanel1",  12, "Quadratic Formula",              ""},
  {"quadratica",     Kind::TextClass,   449, 136, 56, 22,  kTab,  0, "GroupBox31", 12, "A",                              ""},
  {"quadraticb",     Kind::TextClass,   554, 136, 56, 22,  kTab,  1, "GroupBox31", 12, "B",                              ""},
  {"quadraticc",     Kind::TextClass,   661, 136, 56, 22,  kTab,  2, "GroupBox31", 12, "C",                              ""},
  {"StaticText223",  Kind::Label,       510, 137, 46, 20,  kTab,  3, "GroupBox31", 12, "X   +",                          ""},
  {"StaticText224",  Kind::Label,       615, 137, 46, 20,  kTab,  4, "GroupBox31", 12, "X   +",                          ""},
  {"StaticText226",  Kind::Label,       519, 128, 10, 17,  kTab,  5, "GroupBox31", 10, "2",                              ""},
  {"StaticText225",  Kind::Label,       449, 206, 46, 20,  kTab,  6, "GroupBox31", 12, "X =",                            ""},
  {"quadresult1",    Kind::TextClass,   479, 206, 129, 22, kTab,  7, "GroupBox31", 12, "",                               ""},
  {"StaticText227",  Kind::Label,       449, 241, 46, 20,  kTab,  8, "GroupBox31", 12, "X =",                            ""},
  {"quadresult2",    Kind::TextClass,   479, 241, 129, 22, kTab,  9, "GroupBox31", 12, "",                               ""},
  {"PushButton70",   Kind::PushButton,  652, 243, 79, 20,  kTab, 10, "GroupBox31", 12, "Calculate",                      ""},
  {"PushButton71",   Kind::PushButton,  737, 243, 30, 20,  kTab, 11, "GroupBox31", 12, "?",                              ""},

  // The degree mark is U+00BA, as the program has always shown it.
  {"StaticText228",  Kind::Label,       364, 146, 50, 20,  kTab,  2, "TabPanel1",  12, "\u00ba",                         ""},
};
// clang-format on

const kit::Handler<OtherTab> kHandlers[] = {
    {"PushButton68", kit::Event::Action, &OtherTab::PushButton68_Action},
    {"PushButton69", kit::Event::Action, &OtherTab::PushButton69_Action},
    {"PushButton70", kit::Event::Action, &OtherTab::PushButton70_Action},
    {"PushButton71", kit::Event::Action, &OtherTab::PushButton71_Action},
};

}  // namespace

OtherTab::OtherTab(kit::Window& window) : Page(window, kRows) { bind<OtherTab>(*this, kHandlers); }

// ---------------------------------------------------------------- Coverting Polar to Rectangular

void OtherTab::PushButton68_Action() {
  const float radius = kit::readSingle(pradius);
  const float angle = kit::readSingle(pangle);
  kit::write(px, algebra::polarX(radius, angle));
  kit::write(py, algebra::polarY(radius, angle));
}

void OtherTab::PushButton69_Action() { kit::show<polarr>(); }

// ---------------------------------------------------------------- Quadratic Formula
// The root with + sqrt goes to the lower field and is written first; both
// fields get numbers, or both get the complex text.

void OtherTab::PushButton70_Action() {
  const float A = kit::readSingle(quadratica);
  const float B = kit::readSingle(quadraticb);
  const float C = kit::readSingle(quadraticc);
  const double discriminant = algebra::discriminant(A, B, C);
  const bool real = algebra::realRoots(discriminant);
  for (const int sign : {+1, -1}) {
    kit::TextField& result = sign > 0 ? quadresult2 : quadresult1;
    if (real) kit::write(result, algebra::quadraticRoot(A, B, discriminant, sign));
    else kit::write(result, algebra::complexRoot(A, B, discriminant, sign));
  }
}

void OtherTab::PushButton71_Action() { kit::show<quad>(); }
