/*
 * Lays out the Vectors page and wires its events. kControls lists every control with its kind,
 * geometry, tab, keyboard index, parent, size, text and an options string of "; "-separated
 * entries, some bare flags and some key=value pairs. kHandlers binds single controls to member
 * functions and kFamilies binds the numbered ones. The constructor passes the table to Page and
 * then binds both handler lists to the page. Options repeated across controls are named constants,
 * so controls that share a look or a help text share one string, and the tables are file-local
 * statics that every VectorsTab uses.
 */
#include "tabs/vectors/vectorstab.h"

#include <string_view>

namespace {

using kit::Kind;

// Every row of kControls takes this as its tab column, so all the controls sit on tab 6 of the
// window, and changing VectorsTab::kTab moves them together. Within the tab, every row names
// TabPanel1 as parent except the five headings, whose parent is Rectangle1 and whose idx numbers
// restart at 0. Rectangle1 itself comes earlier in the table than they do.
constexpr int kTab = VectorsTab::kTab;

// Options shared by several controls.
constexpr std::string_view kFrameLine = "line=#b3b3b3";
// Help of the eleven "Q" unit labels. One sits right of each row's magnitude field, at x 263 or
// 264, and three sit at x 877 beside the X-Net, Y-Net and Overall Magnitude fields. StaticText193
// explains the letter.
constexpr std::string_view kQuantityHelp = "help=Any quantity that can be used as a magnitude";
// Options of the five resultant-panel fields at x 789 (790 for verticalmagnitude). Each sits on
// the same y as a row's component fields: X-Net with row 2 (143), Y-Net with row 3 (179), Local
// Angle with row 5 (251), Overall Angle with row 6 (287) and Overall Magnitude with row 8 (359).
// They are the same kind of control as the row inputs, only shaded. Four of them have TextChange
// handlers in kHandlers; mainmagnitude has none.
constexpr std::string_view kResultField = "back=#e5e5e5; help=This is the formula's result field";
// Options of the four 7 by 7 quad rectangles, which form a 2 by 2 grid from (891, 257) to (904,
// 270) beside the Local Angle field. quad2 sits upper left, quad1 upper right, quad3 lower left
// and quad4 lower right, matching the NW, NE, SW and SE that quadrantText gives for 2, 1, 3 and 4.
// The squares are 7 wide but 6 apart, so neighbours share a one-pixel border line.
constexpr std::string_view kIndicator = "fill=#e6e6e6; border=1; topleft=#999999; bottomright=#999999";
// Only the Magnitude heading in the header band uses this; its "center" entry matches the other
// four headings.
constexpr std::string_view kMagnitudeHeading =
    "center; help=Magnitude stands for a quantity such as force, velocity, displacement, etc";
// Help of the header band's Angle heading. The X-Component, Y-Component and Calculations headings
// reuse it unchanged, so editing this text changes all four.
constexpr std::string_view kAngleHeading = "center; help=The angle counter clock wise from the x-axis";
// The degree labels beside the two angle fields list the local angles' names,
// each line ended by a carriage return, and one more at the end. The first
// also names the quadrant after its degree sign ("° N/E"), a text that runs
// on under the quadrant indicator beside it: it is drawn as laid out (clip).
constexpr std::string_view kDegreeLabel =
    "clip; font=system; help=Local Angles:\rN/E - North of East\rN/W - North of West\rS/W - South of West\r"
    "S/E - South of East\r\r";
// Options of PushButton72, "Calculate", at (748, 446) left of the "?" button. It is the only
// control in the table with the bare "default" entry, and kHandlers binds its Action to
// PushButton72_Action.
constexpr std::string_view kCalculateOptions =
    "default; help=Click here to calculate the overall magnitude, standard angle, local angle, and the x and y "
    "components";
// Help of PushButton73, "Clear all Entries", at (427, 446); kHandlers binds its Action to
// PushButton73_Action.
constexpr std::string_view kClearHelp = "help=Clear all magnitude and angle entries and associated calculations";
// Help of PushButton75, the 36-pixel "?" button that spans x 859 to 895 at the right end of the
// button row; kHandlers binds its Action to PushButton75_Action.
constexpr std::string_view kFormulasHelp = "help=Click here to see the formulas used and a numerical representation";
// Options of magcheck, the check box at (96, 463) below the entry-mode popup. The bare "checked"
// entry appears on no other control, and neither kHandlers nor kFamilies gives this box a handler.
constexpr std::string_view kPositiveHelp =
    "checked; help=Check if you want calculated missing vectors' magnitudes to be positive";
// Help of the eight "Vector n:" radio buttons. kControls gives vectorbutton n the entry
// kSolveHelp[n - 1], so vector one's text is at index 0. The count 8 must agree with the Family<…,
// 8> members in VectorsTab, the 1 to 8 ranges in kFamilies, vectors::kRows and the eight controls
// per row in kControls. Those rows step about 35 to 36 pixels down from y 111, each closed by a
// flat line below it. The line names do not follow the rows: row 5's line is Line6, row 8's is
// Line13, and Line5 is the frame's left edge.
constexpr std::string_view kSolveHelp[8] = {
    "help=Click to find the unknown magnitude and angle of vector one",
    "help=Click to find the unknown magnitude and angle of vector two",
    "help=Click to find the unknown magnitude and angle of vector three",
    "help=Click to find the unknown magnitude and angle of vector four",
    "help=Click to find the unknown magnitude and angle of vector five",
    "help=Click to find the unknown magnitude and angle of vector six",
    "help=Click to find the unknown magnitude and angle of vector seven",
    "help=Click to find the unknown magnitude and angle of vector eight",
};

// The tab's controls in creation order. Lines run from (left, top) to
// (left + width, top + height). The keyboard order (idx) is: "Calculate",
// "Clear all Entries", "Vector 1:" to "Vector 8:", "?", the check box, the
// magnitude and angle fields row by row, the five result fields, the x
// components, the y components, the popup; labels and lines follow.
// clang-format off
const kit::ControlRow kControls[] = {
  // name                  kind               left top    w    h    tab  idx parent             size text                      options
  // The resultant panel's hidden field and buttons.
  {"initialrefangle",      Kind::TextClass,   674, 205,   9,  22, kTab, 50, "TabPanel1",       12, "0",                      "hidden"},
  {"PushButton72",         Kind::PushButton,  748, 446, 100,  20, kTab,  0, "TabPanel1",       12, "Calculate",              kCalculateOptions},
  {"PushButton73",         Kind::PushButton,  427, 446, 195,  20, kTab,  1, "TabPanel1",       12, "Clear all Entries",      kClearHelp},
  {"StaticText193",        Kind::Label,       643, 395, 265,  18, kTab, 51, "TabPanel1",       10, "Q represents any unit of magnitude. ", "center; color=#999999"},
  {"PushButton75",         Kind::PushButton,  859, 446,  36,  20, kTab, 10, "TabPanel1",       12, "?",                      kFormulasHelp},
  // Row 1.
  {"vectorbutton1",        Kind::RadioButton,  86, 111,  80,  20, kTab,  2, "TabPanel1",       12, "Vector 1:",              kSolveHelp[0]},
  {"mmagnitude1",          Kind::TextClass,   175, 109,  80,  22, kTab, 12, "TabPanel1",       12, "",                       ""},
  {"StaticText394",        Kind::Label,       264, 110,  25,  20, kTab, 52, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle1",              Kind::TextClass,   304, 110,  80,  22, kTab, 13, "TabPanel1",       12, "",                       ""},
  {"StaticText393",        Kind::Label,       390, 111,  14,  20, kTab, 53, "TabPanel1",       14, "°",                      ""},
  {"xcomponent1",          Kind::TextClass,   427, 108,  80,  22, kTab, 33, "TabPanel1",       12, "",                       ""},
  {"ycomponent1",          Kind::TextClass,   542, 108,  80,  22, kTab, 41, "TabPanel1",       12, "",                       ""},
  {"Line1",                Kind::Line,         76, 139, 566,   0, kTab, 54, "TabPanel1",        0, "",                       kFrameLine},
  // Row 2.
  {"vectorbutton2",        Kind::RadioButton,  86, 146,  80,  20, kTab,  3, "TabPanel1",       12, "Vector 2:",              kSolveHelp[1]},
  {"mmagnitude2",          Kind::TextClass,   175, 144,  80,  22, kTab, 14, "TabPanel1",       12, "",                       ""},
  {"StaticText396",        Kind::Label,       264, 146,  25,  20, kTab, 55, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle2",              Kind::TextClass,   304, 145,  80,  22, kTab, 15, "TabPanel1",       12, "",                       ""},
  {"StaticText395",        Kind::Label,       390, 146,  14,  20, kTab, 56, "TabPanel1",       14, "°",                      ""},
  {"xcomponent2",          Kind::TextClass,   427, 143,  80,  22, kTab, 34, "TabPanel1",       12, "",                       ""},
  {"ycomponent2",          Kind::TextClass,   542, 143,  80,  22, kTab, 42, "TabPanel1",       12, "",                       ""},
  {"Line2",                Kind::Line,         76, 174, 566,   0, kTab, 57, "TabPanel1",        0, "",                       kFrameLine},
  // Row 3.
  {"vectorbutton3",        Kind::RadioButton,  86, 182,  80,  20, kTab,  4, "TabPanel1",       12, "Vector 3:",              kSolveHelp[2]},
  {"mmagnitude3",          Kind::TextClass,   175, 180,  80,  22, kTab, 16, "TabPanel1",       12, "",                       ""},
  {"StaticText398",        Kind::Label,       264, 182,  25,  20, kTab, 58, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle3",              Kind::TextClass,   304, 181,  80,  22, kTab, 17, "TabPanel1",       12, "",                       ""},
  {"StaticText397",        Kind::Label,       390, 181,  14,  20, kTab, 59, "TabPanel1",       14, "°",                      ""},
  {"xcomponent3",          Kind::TextClass,   427, 179,  80,  22, kTab, 35, "TabPanel1",       12, "",                       ""},
  {"ycomponent3",          Kind::TextClass,   542, 179,  80,  22, kTab, 43, "TabPanel1",       12, "",                       ""},
  {"Line3",                Kind::Line,         76, 210, 567,   0, kTab, 60, "TabPanel1",        0, "",                       kFrameLine},
  // Row 4.
  {"vectorbutton4",        Kind::RadioButton,  86, 217,  80,  20, kTab,  5, "TabPanel1",       12, "Vector 4:",              kSolveHelp[3]},
  {"mmagnitude4",          Kind::TextClass,   175, 216,  80,  22, kTab, 18, "TabPanel1",       12, "",                       ""},
  {"StaticText400",        Kind::Label,       264, 218,  25,  20, kTab, 61, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle4",              Kind::TextClass,   304, 217,  80,  22, kTab, 19, "TabPanel1",       12, "",                       ""},
  {"StaticText399",        Kind::Label,       390, 217,  14,  20, kTab, 62, "TabPanel1",       14, "°",                      ""},
  {"xcomponent4",          Kind::TextClass,   427, 215,  80,  22, kTab, 36, "TabPanel1",       12, "",                       ""},
  {"ycomponent4",          Kind::TextClass,   542, 215,  80,  22, kTab, 44, "TabPanel1",       12, "",                       ""},
  {"Line4",                Kind::Line,         77, 246, 566,   0, kTab, 63, "TabPanel1",        0, "",                       kFrameLine},
  // Row 5.
  {"vectorbutton5",        Kind::RadioButton,  86, 253,  80,  20, kTab,  6, "TabPanel1",       12, "Vector 5:",              kSolveHelp[4]},
  {"mmagnitude5",          Kind::TextClass,   175, 252,  80,  22, kTab, 20, "TabPanel1",       12, "",                       ""},
  {"StaticText810",        Kind::Label,       263, 254,  25,  20, kTab, 64, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle5",              Kind::TextClass,   304, 252,  80,  22, kTab, 21, "TabPanel1",       12, "",                       ""},
  {"StaticText386",        Kind::Label,       390, 253,  14,  20, kTab, 65, "TabPanel1",       14, "°",                      ""},
  {"xcomponent5",          Kind::TextClass,   427, 251,  80,  22, kTab, 37, "TabPanel1",       12, "",                       ""},
  {"ycomponent5",          Kind::TextClass,   542, 251,  80,  22, kTab, 45, "TabPanel1",       12, "",                       ""},
  {"Line6",                Kind::Line,         77, 282, 566,   0, kTab, 66, "TabPanel1",        0, "",                       kFrameLine},
  // Row 6.
  {"vectorbutton6",        Kind::RadioButton,  86, 289,  80,  20, kTab,  7, "TabPanel1",       12, "Vector 6:",              kSolveHelp[5]},
  {"mmagnitude6",          Kind::TextClass,   175, 288,  80,  22, kTab, 22, "TabPanel1",       12, "",                       ""},
  {"StaticText351",        Kind::Label,       263, 290,  25,  20, kTab, 67, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle6",              Kind::TextClass,   304, 288,  80,  22, kTab, 23, "TabPanel1",       12, "",                       ""},
  {"StaticText387",        Kind::Label,       390, 289,  14,  20, kTab, 68, "TabPanel1",       14, "°",                      ""},
  {"xcomponent6",          Kind::TextClass,   427, 287,  80,  22, kTab, 38, "TabPanel1",       12, "",                       ""},
  {"ycomponent6",          Kind::TextClass,   542, 287,  80,  22, kTab, 46, "TabPanel1",       12, "",                       ""},
  {"Line7",                Kind::Line,         77, 318, 566,   0, kTab, 69, "TabPanel1",        0, "",                       kFrameLine},
  // Row 7.
  {"vectorbutton7",        Kind::RadioButton,  86, 325,  80,  20, kTab,  8, "TabPanel1",       12, "Vector 7:",              kSolveHelp[6]},
  {"mmagnitude7",          Kind::TextClass,   175, 324,  80,  22, kTab, 24, "TabPanel1",       12, "",                       ""},
  {"StaticText611",        Kind::Label,       263, 326,  25,  20, kTab, 70, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle7",              Kind::TextClass,   304, 324,  80,  22, kTab, 25, "TabPanel1",       12, "",                       ""},
  {"StaticText389",        Kind::Label,       390, 325,  14,  20, kTab, 71, "TabPanel1",       14, "°",                      ""},
  {"xcomponent7",          Kind::TextClass,   427, 323,  80,  22, kTab, 39, "TabPanel1",       12, "",                       ""},
  {"ycomponent7",          Kind::TextClass,   542, 323,  80,  22, kTab, 47, "TabPanel1",       12, "",                       ""},
  {"Line8",                Kind::Line,         76, 354, 564,   0, kTab, 72, "TabPanel1",        0, "",                       kFrameLine},
  // Row 8.
  {"vectorbutton8",        Kind::RadioButton,  86, 361,  80,  20, kTab,  9, "TabPanel1",       12, "Vector 8:",              kSolveHelp[7]},
  {"mmagnitude8",          Kind::TextClass,   175, 360,  80,  22, kTab, 26, "TabPanel1",       12, "",                       ""},
  {"StaticText671",        Kind::Label,       263, 363,  25,  20, kTab, 73, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"aangle8",              Kind::TextClass,   304, 360,  80,  22, kTab, 27, "TabPanel1",       12, "",                       ""},
  {"StaticText391",        Kind::Label,       390, 361,  14,  20, kTab, 74, "TabPanel1",       14, "°",                      ""},
  {"xcomponent8",          Kind::TextClass,   427, 359,  80,  22, kTab, 40, "TabPanel1",       12, "",                       ""},
  {"ycomponent8",          Kind::TextClass,   542, 359,  80,  22, kTab, 48, "TabPanel1",       12, "",                       ""},
  {"Line13",               Kind::Line,         76, 390, 567,   0, kTab, 75, "TabPanel1",        0, "",                       kFrameLine},
  // The frame's left edge, the line under the "Overall:" row and the bottom edge.
  {"Line5",                Kind::Line,         76,  96,   0, 392, kTab, 76, "TabPanel1",        0, "",                       kFrameLine},
  {"Line10",               Kind::Line,         78, 425, 830,   0, kTab, 77, "TabPanel1",        0, "",                       kFrameLine},
  {"Line9",                Kind::Line,         76, 488, 832,   0, kTab, 78, "TabPanel1",        0, "",                       kFrameLine},
  // The "Overall:" row, the entry-mode popup and the solver's check box.
  {"StaticText831",        Kind::Label,        81, 399,  77,  18, kTab, 79, "TabPanel1",       12, "Overall:",               "right"},
  {"overallmagtext",       Kind::Label,       175, 399,  80,  18, kTab, 80, "TabPanel1",       11, "",                       "center"},
  {"angletext",            Kind::Label,       305, 399,  80,  18, kTab, 81, "TabPanel1",       11, "",                       "center"},
  {"xtext",                Kind::Label,       427, 399,  80,  18, kTab, 82, "TabPanel1",       11, "",                       "center"},
  {"ytext",                Kind::Label,       542, 399,  80,  18, kTab, 83, "TabPanel1",       11, "",                       "center"},
  {"vectorpop",            Kind::PopupMenu,    95, 436, 289,  20, kTab, 49, "TabPanel1",       11, "",                       ""},
  {"magcheck",             Kind::CheckBox,     96, 463, 271,  18, kTab, 11, "TabPanel1",       12, "Only sub-calculate positive magnitudes", kPositiveHelp},
  // The resultant panel: quadrant label and indicator, the five result fields, lines, captions.
  {"quadrant",             Kind::Label,       877, 250,  10,  23, kTab, 84, "TabPanel1",       12, "°",                      kDegreeLabel},
  {"StaticText721",        Kind::Label,       877, 361,  14,  20, kTab, 85, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"quad2",                Kind::Rectangle,   891, 257,   7,   7, kTab, 86, "TabPanel1",        0, "",                       kIndicator},
  {"quad3",                Kind::Rectangle,   891, 263,   7,   7, kTab, 87, "TabPanel1",        0, "",                       kIndicator},
  {"quad1",                Kind::Rectangle,   897, 257,   7,   7, kTab, 88, "TabPanel1",        0, "",                       kIndicator},
  {"quad4",                Kind::Rectangle,   897, 263,   7,   7, kTab, 89, "TabPanel1",        0, "",                       kIndicator},
  {"horizontalmagnitude",  Kind::TextClass,   789, 143,  80,  22, kTab, 28, "TabPanel1",       12, "",                       kResultField},
  {"verticalmagnitude",    Kind::TextClass,   790, 179,  80,  22, kTab, 29, "TabPanel1",       12, "",                       kResultField},
  {"angle",                Kind::TextClass,   789, 251,  80,  22, kTab, 30, "TabPanel1",       12, "",                       kResultField},
  {"bigangle",             Kind::TextClass,   789, 287,  80,  22, kTab, 31, "TabPanel1",       12, "",                       kResultField},
  {"mainmagnitude",        Kind::TextClass,   789, 359,  80,  22, kTab, 32, "TabPanel1",       12, "",                       kResultField},
  {"Line11",               Kind::Line,        643, 101,   0, 387, kTab, 90, "TabPanel1",        0, "",                       kFrameLine},
  {"Line12",               Kind::Line,        908,  77,   0, 411, kTab, 91, "TabPanel1",        0, "",                       kFrameLine},
  {"StaticText410",        Kind::Label,       877, 286,  10,  23, kTab, 92, "TabPanel1",       12, "°",                      kDegreeLabel},
  {"StaticText510",        Kind::Label,       877, 143,  14,  20, kTab, 93, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"StaticText731",        Kind::Label,       877, 179,  14,  20, kTab, 94, "TabPanel1",       11, "Q",                      kQuantityHelp},
  {"StaticText751",        Kind::Label,       723, 145,  50,  20, kTab, 95, "TabPanel1",       11, "X-Net:",                 "right"},
  {"StaticText771",        Kind::Label,       723, 178,  50,  20, kTab, 96, "TabPanel1",       11, "Y-Net:",                 "right"},
  {"StaticText791",        Kind::Label,       673, 254, 100,  20, kTab, 97, "TabPanel1",       11, "Local Angle:",           "right"},
  {"StaticText801",        Kind::Label,       673, 288, 100,  20, kTab, 98, "TabPanel1",       11, "Overall Angle:",         "right"},
  {"StaticText811",        Kind::Label,       655, 360, 118,  22, kTab, 99, "TabPanel1",       11, "Overall Magnitude:",     "right"},
  {"Line14",               Kind::Line,        643,  78,   0,  25, kTab, 100, "TabPanel1",        0, "",                       kFrameLine},
  // The header band and its five headings.
  {"Rectangle1",           Kind::Rectangle,    76,  73, 834,  27, kTab, 101, "TabPanel1",        0, "",                       "fill=#e6e6e6; border=1; topleft=#b3b3b3; bottomright=#b3b3b3; lockleft; locktop"},
  {"magdisplaytext",       Kind::Label,       175,  76,  80,  19, kTab,  0, "Rectangle1",      11, "Magnitude",              kMagnitudeHeading},
  {"angledisplaytext",     Kind::Label,       303,  75,  82,  21, kTab,  1, "Rectangle1",      11, "Angle",                  kAngleHeading},
  {"xdisplaytext",         Kind::Label,       425,  75,  82,  21, kTab,  2, "Rectangle1",      11, "X-Component",            kAngleHeading},
  {"ydisplaytext",         Kind::Label,       540,  75,  82,  21, kTab,  3, "Rectangle1",      11, "Y-Component",            kAngleHeading},
  {"ydisplaytext1",        Kind::Label,       734,  75,  82,  21, kTab,  4, "Rectangle1",      11, "Calculations",           kAngleHeading},
};

// Single-control bindings: a control name, which must match a name in kControls exactly, an event
// and the member function that handles it. aangle2 is here for KeyDown while the aangle# family
// also gives it TextChange, so row 2's angle field has handlers on two events. vectorpop is bound
// twice, once for Open and once for Change.
const kit::Handler<VectorsTab> kHandlers[] = {
    {"vectorpop",           kit::Event::Open,       &VectorsTab::vectorpop_Open},
    {"vectorpop",           kit::Event::Change,     &VectorsTab::vectorpop_Change},
    {"aangle2",             kit::Event::KeyDown,    &VectorsTab::aangle2_KeyDown},
    {"PushButton72",        kit::Event::Action,     &VectorsTab::PushButton72_Action},
    {"PushButton73",        kit::Event::Action,     &VectorsTab::PushButton73_Action},
    {"PushButton75",        kit::Event::Action,     &VectorsTab::PushButton75_Action},
    {"horizontalmagnitude", kit::Event::TextChange, &VectorsTab::horizontalmagnitude_TextChange},
    {"verticalmagnitude",   kit::Event::TextChange, &VectorsTab::verticalmagnitude_TextChange},
    {"angle",               kit::Event::TextChange, &VectorsTab::angle_TextChange},
    {"bigangle",            kit::Event::TextChange, &VectorsTab::bigangle_TextChange},
};

// Bindings for the numbered controls: each pattern with the range 1 to 8 covers mmagnitude1 …
// mmagnitude8 and the like in kControls. The handlers take the row number as the int parameter
// VectorsTab declares for them. The quad# rectangles, also a family in VectorsTab, have no entry
// here.
const kit::FamilyHandler<VectorsTab> kFamilies[] = {
    {"mmagnitude#",   1, 8, kit::Event::TextChange, &VectorsTab::mmagnitude_TextChange},
    {"aangle#",       1, 8, kit::Event::TextChange, &VectorsTab::aangle_TextChange},
    {"xcomponent#",   1, 8, kit::Event::TextChange, &VectorsTab::xcomponent_TextChange},
    {"ycomponent#",   1, 8, kit::Event::TextChange, &VectorsTab::ycomponent_TextChange},
    {"vectorbutton#", 1, 8, kit::Event::Action,     &VectorsTab::vectorbutton_Action},
};
// clang-format on

}  // namespace

// A base class is built first, so Page gets the control table before any member of VectorsTab is
// initialized. The member initializers that take control names, such as field("angle") and
// family("aangle#"), therefore run after Page has the table, and the bind calls in the body run
// after all of them.
VectorsTab::VectorsTab(kit::Window& window) : Page(window, kControls) {
  // bind gets *this because member function pointers need an object to be called on; each entry in
  // the tables then runs on this page.
  bind(*this, kHandlers);
  // After both calls, every public handler VectorsTab declares is bound except vector and
  // Mainvectormethod, which neither table names.
  bind(*this, kFamilies);
}
