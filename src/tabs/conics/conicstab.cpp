/*
 * Builds the "Conics" tab page from a control table and binds each popup and button event to a
 * member handler. The ellipse and hyperbola groups run on shared helpers that take an AxisGroup,
 * while the parabola has its own handlers. Calls must come in order: a popup's Change writes the
 * chosen row's index as text into the group's hidden field, and "Calculate" or "?" later read that
 * text back to choose the form. The texts themselves come from the widget-free rules in
 * conicsrules.h, and the handlers only write them into labels.
 */
#include "tabs/conics/conicstab.h"

#include <optional>
#include <string>

#include "kit/numbers.h"
#include "tabs/conics/conicshelp.h"
#include "tabs/conics/conicsrules.h"

namespace {

using conics::Form;
using kit::Kind;

// Every row of the control table names this tab in its tab column; the short alias keeps those
// rows readable.
constexpr int kTab = ConicsTab::kTab;

// The fraction bars of the ellipse's and the hyperbola's equation.
constexpr const char* kBar = "fill=#141313; border=0; topleft=#000000; bottomright=#000000; lockleft; locktop";

// The tab's controls in creation order. The parabola's three entry fields
// and most result labels lie inside a group box's frame but belong to the
// tab page; axisfield2 (the parabola's type code) sits in the Hyperbola box
// and axisfield3 (the hyperbola's) in the Parabola box, both always hidden.
// In each column the foci label reaches into the label below it, which is
// created later and lies above it.
// The result labels draw a text smaller when it would not show whole (long
// numbers); each holds one line, or two split by a carriage return.
// Labels and bars take no focus; their TabIndex values only fill the places
// between those of the fields and buttons of their container.
// The brackets "(x +       )" and "(y +      )" leave blanks for the centre's
// field laid over them and run on past their labels: they are drawn as laid
// out, at their own size (clip).
// clang-format off
const kit::ControlRow kControls[] = {
  // name                      kind              left top  w    h    tab   idx parent       size text                                       options
  {"EditField41",              Kind::TextClass,  421, 201, 24,  22,  kTab,  0, "TabPanel1",  12, "h",                                        ""},
  {"EditField5",               Kind::TextClass,  502, 199, 24,  22,  kTab,  1, "TabPanel1",  12, "p",                                        ""},
  {"EditField42",              Kind::TextClass,  556, 198, 24,  22,  kTab,  2, "TabPanel1",  12, "k",                                        ""},

  // Ellipse: (x + h)²/a² + (y + k)²/b² = 1 under its popup.
  {"GroupBox11",               Kind::GroupBox,   108, 64,  245, 439, kTab,  5, "TabPanel1",  12, "Ellipse",                                  ""},
  {"StaticText36",             Kind::Label,      133, 225, 33,  26,  kTab,   0, "GroupBox11", 15, "(x +       )",                             "left; clip"},
  {"StaticText111",            Kind::Label,      195, 222, 14,  16,  kTab,   1, "GroupBox11", 11, "2",                                        "center"},
  {"StaticText110",            Kind::Label,      227, 226, 31,  23,  kTab,   2, "GroupBox11", 15, "(y +      )",                              "left; clip"},
  {"StaticText115",            Kind::Label,      207, 242, 16,  20,  kTab,   3, "GroupBox11", 14, "+",                                        "left"},
  {"StaticText116",            Kind::Label,      298, 241, 39,  19,  kTab,   4, "GroupBox11", 14, " = 1",                                     "left"},
  {"hfield",                   Kind::TextClass,  165, 227, 22,  22,  kTab,  5, "GroupBox11", 12, "-1",                                       ""},
  {"kfield",                   Kind::TextClass,  257, 226, 22,  22,  kTab,  6, "GroupBox11", 12, "2",                                        ""},
  {"asquaredfield",            Kind::TextClass,  152, 260, 22,  22,  kTab,  7, "GroupBox11", 12, "25",                                       ""},
  {"bsquaredfield",            Kind::TextClass,  241, 260, 22,  22,  kTab,  8, "GroupBox11", 12, "16",                                       ""},
  {"PopupMenu3",               Kind::PopupMenu,  129, 123, 202, 20,  kTab,  9, "GroupBox11", 12, "",                                         ""},
  {"StaticText124",            Kind::Label,      131, 92,  200, 20,  kTab,  10, "GroupBox11", 11, "Major Axis Along:",                        "center"},
  {"axisfield1",               Kind::TextField,  327, 91,  23,  19,  kTab, 11, "GroupBox11", 12, "",                                         "hidden"},
  {"StaticText119",            Kind::Label,      192, 225, 7,   27,  kTab,  12, "GroupBox11", 15, ")",                                        "left"},
  {"StaticText112",            Kind::Label,      287, 220, 14,  16,  kTab,  13, "GroupBox11", 11, "2",                                        "center"},
  {"StaticText120",            Kind::Label,      284, 223, 7,   27,  kTab,  14, "GroupBox11", 15, ")",                                        "left"},
  {"ellipseindentification",   Kind::Label,      118, 303, 224, 26,  kTab,  15, "GroupBox11", 11, "",                                         "center; multiline"},
  {"PushButton47",             Kind::PushButton, 173, 472, 79,  20,  kTab, 17, "GroupBox11", 12, "Calculate",                                ""},
  {"PushButton48",             Kind::PushButton, 258, 472, 30,  20,  kTab, 18, "GroupBox11", 12, "?",                                        ""},
  {"Rectangle2",               Kind::Rectangle,  137, 252, 60,  2,   kTab,  16, "GroupBox11",  0, "",                                         kBar},
  {"Rectangle3",               Kind::Rectangle,  229, 252, 60,  2,   kTab,  19, "GroupBox11",  0, "",                                         kBar},
  {"ellipsealerttext",         Kind::Label,      108, 155, 243, 15,  kTab,  20, "GroupBox11", 11, "Select an Ellipse type from the menu.",     "center; hidden; color=#ff0000"},

  // Parabola: (x - h)² = 4*p(y - k), or x² = 4(p)y in the hidden row below it.
  {"GroupBox12",               Kind::GroupBox,   366, 64,  245, 439, kTab,  6, "TabPanel1",  12, "Parabola",                                 ""},
  {"PopupMenu2",               Kind::PopupMenu,  386, 123, 202, 20,  kTab,  0, "GroupBox12", 12, "",                                         ""},
  {"StaticText28",             Kind::Label,      386, 92,  202, 20,  kTab,   1, "GroupBox12", 11, "Major Axis Along:",                        "center"},
  {"StaticText113",            Kind::Label,      454, 189, 14,  16,  kTab,   2, "GroupBox12", 12, "2",                                        "left"},
  {"StaticText114",            Kind::Label,      465, 200, 35,  19,  kTab,   3, "GroupBox12", 14, "= 4*",                                     "left"},
  {"StaticText121",            Kind::Label,      389, 249, 96,  24,  kTab,   4, "GroupBox12", 14, "x   = 4(",                                 "right; hidden"},
  {"StaticText122",            Kind::Label,      443, 244, 14,  16,  kTab,   5, "GroupBox12", 12, "2",                                        "left; hidden"},
  {"StaticText123",            Kind::Label,      449, 200, 6,   21,  kTab,   6, "GroupBox12", 14, ")",                                        "left"},
  {"StaticText127",            Kind::Label,      388, 202, 29,  20,  kTab,   7, "GroupBox12", 14, "(x -",                                     "left"},
  {"StaticText128",            Kind::Label,      585, 199, 8,   20,  kTab,   8, "GroupBox12", 14, ")",                                        "left"},
  {"axisfield3",               Kind::TextField,  582, 91,  23,  22,  kTab,  9, "GroupBox12", 12, "",                                         "hidden"},
  {"StaticText9",              Kind::Label,      384, 353, 226, 55,  kTab,  10, "GroupBox12", 11, "Foci:",                                    "left; multiline; fit"},
  {"EditField4",               Kind::TextClass,  490, 250, 24,  22,  kTab, 11, "GroupBox12", 12, "p",                                        "hidden"},
  {"StaticText220",            Kind::Label,      518, 250, 12,  20,  kTab,  12, "GroupBox12", 14, ")y",                                       "left; hidden"},
  {"StaticText10",             Kind::Label,      528, 199, 24,  20,  kTab,  13, "GroupBox12", 14, "(y -",                                     "left"},
  {"PushButton49",             Kind::PushButton, 435, 472, 79,  20,  kTab, 15, "GroupBox12", 12, "Calculate",                                ""},
  {"PushButton50",             Kind::PushButton, 520, 472, 30,  20,  kTab, 16, "GroupBox12", 12, "?",                                        ""},
  {"StaticText221",            Kind::Label,      366, 155, 243, 15,  kTab,  14, "GroupBox12", 11, "Select a Parabola type from the menu.",     "center; hidden; color=#ff0000"},

  // The ellipse's results.
  {"ellipsecenter",            Kind::Label,      120, 330, 243, 16,  kTab,   3, "TabPanel1",  11, "Center:",                                  "left; multiline; fit"},
  {"ellipsefoci",              Kind::Label,      120, 353, 242, 45,  kTab,   4, "TabPanel1",  11, "Foci:",                                    "left; multiline; fit"},
  {"ellipsevertices",          Kind::Label,      120, 378, 243, 30,  kTab,   7, "TabPanel1",  11, "Vertices:",                                "left; multiline; fit"},
  {"ellipseminoraxis",         Kind::Label,      119, 423, 243, 20,  kTab,   8, "TabPanel1",  11, "Minor Axis:",                              "left; multiline; fit"},
  {"ellipsemajoraxis",         Kind::Label,      119, 444, 243, 19,  kTab,   9, "TabPanel1",  11, "Major Axis:",                              "left; multiline; fit"},
  {"StaticText118",            Kind::Label,      110, 193, 244, 20,  kTab,  10, "TabPanel1",  12, "When a > b",                               "center"},

  // Hyperbola: (x + h)²/a² - (y + k)²/b² = 1, laid out as the ellipse.
  {"GroupBox13",               Kind::GroupBox,   621, 64,  245, 439, kTab, 14, "TabPanel1",  12, "Hyperbola",                                ""},
  {"StaticText129",            Kind::Label,      646, 225, 33,  26,  kTab,   0, "GroupBox13", 15, "(x +       )",                             "left; clip"},
  {"StaticText130",            Kind::Label,      708, 222, 14,  16,  kTab,   1, "GroupBox13", 11, "2",                                        "center"},
  {"StaticText131",            Kind::Label,      740, 226, 31,  23,  kTab,   2, "GroupBox13", 15, "(y +      )",                              "left; clip"},
  {"StaticText132",            Kind::Label,      720, 242, 16,  20,  kTab,   3, "GroupBox13", 14, "-",                                        "left"},
  {"StaticText135",            Kind::Label,      811, 241, 39,  19,  kTab,   4, "GroupBox13", 14, " = 1",                                     "left"},
  {"hyperbolahfield",          Kind::TextClass,  680, 227, 22,  22,  kTab,  5, "GroupBox13", 12, "-1",                                       ""},
  {"hyperbolakfield",          Kind::TextClass,  770, 226, 22,  22,  kTab,  6, "GroupBox13", 12, "2",                                        ""},
  {"hyperbolaasquaredfield",   Kind::TextClass,  665, 260, 22,  22,  kTab,  7, "GroupBox13", 12, "25",                                       ""},
  {"hyperbolabsquaredfield",   Kind::TextClass,  754, 260, 22,  22,  kTab,  8, "GroupBox13", 12, "16",                                       ""},
  {"StaticText136",            Kind::Label,      644, 92,  201, 20,  kTab,  10, "GroupBox13", 11, "Major Axis Along:",                        "center"},
  {"StaticText137",            Kind::Label,      622, 193, 241, 20,  kTab,  11, "GroupBox13", 12, "When a > b",                               "center"},
  {"StaticText138",            Kind::Label,      705, 225, 7,   27,  kTab,  12, "GroupBox13", 15, ")",                                        "left"},
  {"StaticText140",            Kind::Label,      800, 220, 14,  16,  kTab,  13, "GroupBox13", 11, "2",                                        "center"},
  {"StaticText141",            Kind::Label,      797, 223, 7,   27,  kTab,  14, "GroupBox13", 15, ")",                                        "left"},
  {"axisfield2",               Kind::TextField,  838, 91,  23,  19,  kTab, 18, "GroupBox13", 12, "",                                         "hidden"},
  {"PushButton51",             Kind::PushButton, 686, 472, 79,  20,  kTab, 19, "GroupBox13", 12, "Calculate",                                ""},
  {"PushButton52",             Kind::PushButton, 771, 472, 30,  20,  kTab, 20, "GroupBox13", 12, "?",                                        ""},
  {"hyperbolatext",            Kind::Label,      634, 294, 224, 26,  kTab,  15, "GroupBox13", 11, "",                                         "center; multiline"},
  {"Rectangle4",               Kind::Rectangle,  651, 252, 60,  2,   kTab,  16, "GroupBox13",  0, "",                                         kBar},
  {"Rectangle5",               Kind::Rectangle,  740, 251, 60,  2,   kTab,  17, "GroupBox13",  0, "",                                         kBar},
  {"hyperbolaalerttext",       Kind::Label,      623, 155, 243, 15,  kTab,  21, "GroupBox13", 11, "Select a Hyperbola type from the menu.",   "center; hidden; color=#ff0000"},
  {"PopupMenu4",               Kind::PopupMenu,  643, 123, 202, 20,  kTab,  9, "GroupBox13", 12, "",                                         ""},

  // The hyperbola's and the parabola's results.
  {"hyperbolafoci",            Kind::Label,      635, 353, 241, 62,  kTab,  11, "TabPanel1",  11, "Foci:",                                    "left; multiline; fit"},
  {"hyperbolavertices",        Kind::Label,      635, 378, 243, 30,  kTab,  12, "TabPanel1",  11, "Vertices:",                                "left; multiline; fit"},
  {"hyperbolaasymptote",       Kind::Label,      634, 419, 243, 44,  kTab,  13, "TabPanel1",  11, "Asymptote:",                               "left; multiline; fit"},
  {"hyperbolacentered",        Kind::Label,      634, 330, 243, 17,  kTab,  15, "TabPanel1",  11, "Center:",                                  "left; multiline; fit"},
  {"StaticText8",              Kind::Label,      384, 330, 243, 16,  kTab,  16, "TabPanel1",  11, "Vertex:",                                  "left; multiline; fit"},
  {"StaticText219",            Kind::Label,      383, 378, 243, 20,  kTab,  17, "TabPanel1",  11, "Directix:",                                "left; multiline; fit"},
};

// Each row pairs a control name and an event with the member that handles it, and the constructor
// binds them. Every popup gets Open, which fills its rows, and Change, which records the chosen
// row. Every button gets Action.
const kit::Handler<ConicsTab> kHandlers[] = {
    {"PopupMenu3",   kit::Event::Open,   &ConicsTab::PopupMenu3_Open},
    {"PopupMenu3",   kit::Event::Change, &ConicsTab::PopupMenu3_Change},
    {"PushButton47", kit::Event::Action, &ConicsTab::PushButton47_Action},
    {"PushButton48", kit::Event::Action, &ConicsTab::PushButton48_Action},
    {"PopupMenu2",   kit::Event::Open,   &ConicsTab::PopupMenu2_Open},
    {"PopupMenu2",   kit::Event::Change, &ConicsTab::PopupMenu2_Change},
    {"PushButton49", kit::Event::Action, &ConicsTab::PushButton49_Action},
    {"PushButton50", kit::Event::Action, &ConicsTab::PushButton50_Action},
    {"PopupMenu4",   kit::Event::Open,   &ConicsTab::PopupMenu4_Open},
    {"PopupMenu4",   kit::Event::Change, &ConicsTab::PopupMenu4_Change},
    {"PushButton51", kit::Event::Action, &ConicsTab::PushButton51_Action},
    {"PushButton52", kit::Event::Action, &ConicsTab::PushButton52_Action},
};

// The rows of the ellipse's and the hyperbola's popup; the fourth is an
// ordinary row with no text, which names no form.
const char* const kAxisRows[] = {
    "Select:",
    "Centered at (0,0); Major Axis along X-Axis",
    "Centered at (0,0); Major Axis along Y-Axis",
    "",
    "Centered at (h,k); Major Axis along X-Axis",
    "Centered at (h,k); Major Axis along Y-Axis",
};

// Keeps the same six-row layout as kAxisRows, so that the row indices 1, 2, 4 and 5 reach formOf
// as the same form codes and row 3, the empty one, names no form.
const char* const kParabolaRows[] = {
    "Select:",
    "Origin Parabola; axis along x-axis",
    "Origin Parabola; axis along y-axis",
    "",
    "Non-Origin Parabola; axis along x-axis",
    "Non-Origin Parabola; axis along y-axis",
};
// clang-format on

// Adds a popup's rows and shows the first, "Select:", which names no form.
void fill(kit::PopupMenu& popup, const char* const (&rows)[6]) {
  // Rows are appended in array order, so a row's list index is its position in the array. For
  // example, "Non-Origin Parabola; axis along y-axis" is index 5, which formOf reads as
  // Form::CentredY.
  for (const char* row : rows) popup.addRow(row);
  // Index 0 is "Select:", so the popup opens showing a row that names no form.
  popup.setListIndex(0);
}

// True for codes "1" and "2". It decides which help window "?" opens, and which of the parabola's
// two equation rows is shown.
bool atOrigin(Form form) { return form == Form::OriginX || form == Form::OriginY; }

}  // namespace

// The base Page is built from kControls before any member is initialised, as the language
// requires. So the name lookups in the header's member initialisers run after the base has its
// table, and the binding comes last.
ConicsTab::ConicsTab(kit::Window& window) : Page(window, kControls) { bind(*this, kHandlers); }

// Turns the rule's verdict on a type code into visibility. For example, "" or "3" shows the alert,
// "4" hides it, and a text such as "9" leaves it as it was.
void ConicsTab::applyAlert(kit::Label& alert, const std::string& code) {
  switch (conics::alertFor(code)) {
    case conics::Alert::Show: alert.setVisible(true); break;
    case conics::Alert::Hide: alert.setVisible(false); break;
    case conics::Alert::Keep: break;
  }
}

// ---------------------------------------------------------------- ellipse and hyperbola
// The two groups work alike: the popup keeps its row in the hidden field and
// turns the brackets round for the forms along y; "Calculate" and "?" first
// show, hide or keep the alert as the field's code asks, then do nothing
// without a form.

void ConicsTab::chooseForm(const AxisGroup& group) {
  // Writes the popup's row index as text, so row 4 becomes "4". This is the only place the ellipse
  // and hyperbola fields get their code; "Calculate" and "?" read it back later.
  kit::write(group.code, std::int32_t{group.popup.listIndex()});
  // No form ("Select:", the empty row) leaves the equation as it stands.
  if (const auto form = conics::formOf(group.code.text())) {
    // For the forms along y the two brackets come back swapped, so the first one reads "(y +" and
    // the entries keep their places.
    const conics::Brackets b = conics::bracketsOf(*form);
    kit::write(group.first, b.first);
    kit::write(group.second, b.second);
  }
}

// Reads the code once, so the alert's visibility and the returned form come from the same text.
std::optional<conics::Form> ConicsTab::alertedForm(const AxisGroup& group) {
  const std::string code = group.code.text();
  applyAlert(group.alert, code);
  return conics::formOf(code);
}

// Here rule is conics::ellipse or conics::hyperbola, and results pairs each label with the rule's
// text that goes into it. With no form, only the alert changes and every result label keeps its
// old text.
template <class Texts, std::size_t N>
void ConicsTab::calculate(const AxisGroup& group, Texts (*rule)(Form, const conics::Entries&),
                          const std::array<Result<Texts>, N>& results) {
  const auto form = alertedForm(group);
  if (!form) return;
  // The four entries are read fresh on each press, since typing computes nothing. The Entries
  // object is built inside the call, so any temporary texts behind its views last while the rule
  // runs; the rule must not keep those views.
  const Texts t = rule(*form, {group.h.text(), group.k.text(), group.aSquared.text(), group.bSquared.text()});
  // The member pointer picks each label's text out of the rule's result. For example, the
  // ellipse's second row writes t.center into ellipsecenter. Labels are written in the order the
  // array lists them.
  for (const Result<Texts>& r : results) kit::write(r.label, t.*r.text);
}

// AtOrigin and OffCentre are the help window types for codes "1"/"2" and "4"/"5". When there is no
// form, only the alert is updated and no window opens.
template <class AtOrigin, class OffCentre>
void ConicsTab::showHelp(const AxisGroup& group) {
  if (const auto form = alertedForm(group)) {
    if (atOrigin(*form)) kit::show<AtOrigin>();
    else kit::show<OffCentre>();
  }
}

// ---------------------------------------------------------------- ellipse

void ConicsTab::PopupMenu3_Open() { fill(PopupMenu3, kAxisRows); }

// Only records the row and turns the brackets round; it computes nothing and leaves the alert
// alone.
void ConicsTab::PopupMenu3_Change() { chooseForm(ellipse); }

// Writes all six result labels from the ellipse rule, including the identification line and both
// axes.
void ConicsTab::PushButton47_Action() { calculate(ellipse, conics::ellipse, ellipseResults); }

// Opens centeredellipse for the forms at the origin and offcenteredellipse for those at (h,k).
void ConicsTab::PushButton48_Action() { showHelp<centeredellipse, offcenteredellipse>(ellipse); }

// ---------------------------------------------------------------- parabola

void ConicsTab::PopupMenu2_Open() { fill(PopupMenu2, kParabolaRows); }

// Records the row in axisfield2, the parabola's hidden code field, even though that field is laid
// inside the Hyperbola box. Unlike "Calculate" and "?", choosing a row here never touches the red
// alert.
void ConicsTab::PopupMenu2_Change() {
  kit::write(axisfield2, std::int32_t{PopupMenu2.listIndex()});
  const auto form = conics::formOf(axisfield2.text());
  if (!form) return;  // the equation and its fields stay as the last form left them
  // One of the two equation rows shows.
  const bool origin = atOrigin(*form);
  for (kit::Control* c : offCentreRow) c->setVisible(!origin);
  for (kit::Control* c : originRow) c->setVisible(origin);
  // The letters of the form, and its placeholders in the fields.
  switch (*form) {
    case Form::OriginX:  // x² = 4(p)y
      // The spaces after the letter leave room for the superscript "2" label laid over this text.
      kit::write(StaticText121, "x   = 4(");
      kit::write(StaticText220, ")y");
      // Resets the field to its placeholder letter, which the rule reads as 0 until the user types
      // a value.
      kit::write(EditField4, "p");
      break;
    case Form::OriginY:  // y² = 4(p)x
      kit::write(StaticText121, "y   = 4(");
      kit::write(StaticText220, ")x");
      kit::write(EditField4, "p");
      break;
    case Form::CentredX:  // (x - h)² = 4*p(y - k)
      kit::write(StaticText127, "(x -");
      kit::write(StaticText114, "= 4*");
      kit::write(StaticText10, "(y -");
      kit::write(EditField5, "p");
      // EditField41 is the left field and EditField42 the right one, so for x the left bracket
      // takes h and the right takes k.
      kit::write(EditField41, "h");
      kit::write(EditField42, "k");
      break;
    case Form::CentredY:  // (y - k)² = 4*p(x - h)
      kit::write(StaticText127, "(y -");
      kit::write(StaticText114, "= 4*");
      kit::write(StaticText10, "(x -");
      // Along y the equation opens with (y - k), so the placeholders swap: the left field shows k
      // and the right shows h. The rule reads the fields from left to right in the same way.
      kit::write(EditField41, "k");
      kit::write(EditField42, "h");
      kit::write(EditField5, "p");
      break;
  }
}

// All four fields are read whatever the form, including the hidden row's; conics::parabola chooses
// which of them it uses. The order in which they are read has no effect.
void ConicsTab::PushButton49_Action() {
  const std::string originP = EditField4.text(), second = EditField42.text(), first = EditField41.text(),
                    p = EditField5.text();
  const auto form = conics::formOf(axisfield2.text());
  // The alert's visibility comes straight from the form, with no "keep" case. So a code such as
  // "9", which the ellipse and hyperbola groups would leave alone, shows the parabola's alert.
  StaticText221.setVisible(!form);
  if (!form) return;
  // The braces follow ParabolaEntries' order: originP, then the row's fields from left to right,
  // then p.
  const conics::ParabolaTexts t = conics::parabola(*form, {originP, first, second, p});
  // The three result labels are written as whole texts, and the rule leaves every sum in them
  // unevaluated.
  kit::write(StaticText8, t.vertex);
  kit::write(StaticText9, t.focus);
  kit::write(StaticText219, t.directrix);
}

void ConicsTab::PushButton50_Action() {
  // Reads the same hidden field as "Calculate", so the help window always matches the form that
  // "Calculate" would use.
  const auto form = conics::formOf(axisfield2.text());
  if (form) {
    // Codes "1" and "2" open originparabola; codes "4" and "5" open parabolaoffcentered.
    if (atOrigin(*form)) kit::show<originparabola>();
    else kit::show<parabolaoffcentered>();
  }
  // As with "Calculate", the alert shows for any code that names no form and hides once one is
  // chosen.
  StaticText221.setVisible(!form);
}

// ---------------------------------------------------------------- hyperbola

void ConicsTab::PopupMenu4_Open() { fill(PopupMenu4, kAxisRows); }

// Same steps as the ellipse's Change, but with the hyperbola's field and brackets.
void ConicsTab::PopupMenu4_Change() { chooseForm(hyperbola); }

// Writes the hyperbola's five result labels. A vertex or focus distance that is not a number
// leaves its label's bare caption.
void ConicsTab::PushButton51_Action() { calculate(hyperbola, conics::hyperbola, hyperbolaResults); }

// Opens hyperbolacenter for the forms at the origin and hyperbolaoff for those at (h,k).
void ConicsTab::PushButton52_Action() { showHelp<hyperbolacenter, hyperbolaoff>(hyperbola); }
