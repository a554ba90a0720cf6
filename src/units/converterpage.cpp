#include "units/converterpage.h"

#include "kit/services.h"
#include "units/catalogue.h"
#include "units/conversions.h"

namespace {

using kit::Kind;

// The converter's controls in creation order, which is also their stacking
// order: the frame, the stripes on it, the name labels, the divider, then
// the value labels on top. Each value label lies inside its row's name
// label, one pixel lower; rows 4, 8 and 12 sit a pixel below an even step.
// clang-format off
const kit::ControlRow kRows[] = {
  // name           kind           left top  w    h    tab idx parent       size text      options
  {"Rectangle1",    Kind::Rectangle, 398, 58, 202, 272, 0,  0, "",            0, "",        "fill=#ffffff; border=1; topleft=#999999; bottomright=#999999"},
  {"Rectangle2",    Kind::Rectangle, 399, 59, 200, 18,  0,  1, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle4",    Kind::Rectangle, 399, 95, 200, 18,  0,  2, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle6",    Kind::Rectangle, 399, 131, 200, 18, 0,  3, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle8",    Kind::Rectangle, 399, 167, 200, 18, 0,  4, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle10",   Kind::Rectangle, 399, 203, 200, 18, 0,  5, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle12",   Kind::Rectangle, 399, 239, 200, 18, 0,  6, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle5",    Kind::Rectangle, 399, 275, 200, 18, 0,  7, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"Rectangle7",    Kind::Rectangle, 399, 311, 200, 18, 0,  8, "Rectangle1",  0, "",        "fill=#eef3ff; border=0"},
  {"description1",  Kind::Label,     406, 59, 210, 18,  0,  9, "",           11, "Label:",  ""},
  {"description2",  Kind::Label,     406, 77, 210, 18,  0, 10, "",           11, "Label:",  ""},
  {"description3",  Kind::Label,     406, 95, 210, 18,  0, 11, "",           11, "Label:",  ""},
  {"description4",  Kind::Label,     406, 114, 210, 18, 0, 12, "",           11, "Label:",  ""},
  {"description5",  Kind::Label,     406, 131, 210, 18, 0, 13, "",           11, "Label:",  ""},
  {"description6",  Kind::Label,     406, 149, 210, 18, 0, 14, "",           11, "Label:",  ""},
  {"description7",  Kind::Label,     406, 167, 210, 18, 0, 15, "",           11, "Label:",  ""},
  {"description8",  Kind::Label,     406, 186, 210, 18, 0, 16, "",           11, "Label:",  ""},
  {"description9",  Kind::Label,     406, 203, 210, 18, 0, 17, "",           11, "Label:",  ""},
  {"description10", Kind::Label,     406, 221, 210, 18, 0, 18, "",           11, "Label:",  ""},
  {"description11", Kind::Label,     406, 239, 210, 18, 0, 19, "",           11, "Label:",  ""},
  {"description12", Kind::Label,     406, 258, 210, 18, 0, 20, "",           11, "Label:",  ""},
  {"description13", Kind::Label,     406, 275, 210, 18, 0, 21, "",           11, "Label:",  ""},
  {"description14", Kind::Label,     406, 293, 210, 18, 0, 22, "",           11, "Label:",  ""},
  {"description15", Kind::Label,     406, 311, 210, 18, 0, 23, "",           11, "Label:",  ""},
  {"Line1",         Kind::Line,      498, 58, 0, 270,   0, 24, "",            0, "",        "x1=498; y1=328; x2=498; y2=58; line=#999999"},
  {"convert1",      Kind::Label,     507, 60, 100, 18,  0, 25, "",           11, "Label:",  ""},
  {"convert2",      Kind::Label,     507, 78, 100, 18,  0, 26, "",           11, "Label:",  ""},
  {"convert3",      Kind::Label,     507, 96, 100, 18,  0, 27, "",           11, "Label:",  ""},
  {"convert4",      Kind::Label,     507, 115, 100, 18, 0, 28, "",           11, "Label:",  ""},
  {"convert5",      Kind::Label,     507, 132, 100, 18, 0, 29, "",           11, "Label:",  ""},
  {"convert6",      Kind::Label,     507, 150, 100, 18, 0, 30, "",           11, "Label:",  ""},
  {"convert7",      Kind::Label,     507, 168, 100, 18, 0, 31, "",           11, "Label:",  ""},
  {"convert8",      Kind::Label,     507, 187, 100, 18, 0, 32, "",           11, "Label:",  ""},
  {"convert9",      Kind::Label,     507, 204, 100, 18, 0, 33, "",           11, "Label:",  ""},
  {"convert10",     Kind::Label,     507, 222, 100, 18, 0, 34, "",           11, "Label:",  ""},
  {"convert11",     Kind::Label,     507, 240, 100, 18, 0, 35, "",           11, "Label:",  ""},
  {"convert12",     Kind::Label,     507, 259, 100, 18, 0, 36, "",           11, "Label:",  ""},
  {"convert13",     Kind::Label,     507, 276, 100, 18, 0, 37, "",           11, "Label:",  ""},
  {"convert14",     Kind::Label,     507, 294, 100, 18, 0, 38, "",           11, "Label:",  ""},
  {"convert15",     Kind::Label,     507, 312, 100, 18, 0, 39, "",           11, "Label:",  ""},
  {"StaticText1",   Kind::Label,     390, 335, 219, 20, 0, 40, "",           10, "Click Converted Unit to Copy to Clipboard", "center"},
  // Focus runs from the value field to the category list, then the unit list.
  {"unitfield",     Kind::TextField, 398, 20, 202, 20,  0, 41, "",           12, "",        ""},
  {"decision",      Kind::TextField, 553, -61, 31, 22,  0, 42, "",           12, "",        "hidden"},
  // The two lists share one border line: the category list's last column
  // is the unit list's first.
  {"formulalist",   Kind::Listbox,    20, 20, 175, 333, 0, 43, "",           12, "",        ""},
  {"partlist",      Kind::Listbox,   194, 20, 175, 333, 0, 44, "",           12, "",        "vscroll"},
};

const kit::Handler<ConverterPage> kHandlers[] = {
    {"formulalist", kit::Event::CellBackgroundPaint, &ConverterPage::formulalist_CellBackgroundPaint},
    {"formulalist", kit::Event::Open,                &ConverterPage::formulalist_Open},
    {"formulalist", kit::Event::Change,              &ConverterPage::formulalist_Change},
    {"partlist",    kit::Event::Open,                &ConverterPage::partlist_Open},
    {"partlist",    kit::Event::CellBackgroundPaint, &ConverterPage::partlist_CellBackgroundPaint},
    {"partlist",    kit::Event::Change,              &ConverterPage::partlist_Change},
    {"unitfield",   kit::Event::TextChange,          &ConverterPage::unitfield_TextChange},
};

// Every value label takes a press, and so do the name labels of rows 10 to
// 15; the name labels of rows 1 to 9 do not.
const kit::FamilyHandler<ConverterPage> kFamilies[] = {
    {"convert#",     1, 15, kit::Event::MouseDown, &ConverterPage::convert_MouseDown},
    {"description#", 10, 15, kit::Event::MouseDown, &ConverterPage::description_MouseDown},
};
// clang-format on

// The lists' stripes: even rows light blue, odd rows white, a grey line
// down each row's right edge.
constexpr kit::Colour kEvenRow{238, 243, 254};
constexpr kit::Colour kOddRow{255, 255, 255};
constexpr kit::Colour kEdge{230, 230, 230};

}  // namespace

ConverterPage::ConverterPage(kit::Window& window) : Page(window, kRows) {
  bind<ConverterPage>(*this, kHandlers);
  bind<ConverterPage>(*this, kFamilies);
}

// ---------------------------------------------------------------- result panel

void ConverterPage::clear() {
  unitfield.setVisible(true);
  for (kit::Label* l : description) kit::write(*l, "");
  for (kit::Label* l : convert) kit::write(*l, "");
}

void ConverterPage::distancedescription() {
  for (int n = 1; n <= units::kRows; ++n) kit::write(description(n), std::string(units::lengthNames()[n - 1]));
}

void ConverterPage::conversionmethod() {
  const double x = kit::readDouble(unitfield);
  unitfield.setVisible(true);
  const std::optional<units::Panel> panel = units::panel(decision.text(), x);
  if (!panel) return;
  clear();
  if (panel->category == units::Category::Length) distancedescription();
  else
    for (int n = 1; n <= units::kRows; ++n) kit::write(description(n), panel->names[n - 1]);
  for (int n = 1; n <= units::kRows; ++n) kit::write(convert(n), panel->values[n - 1]);
}

// ---------------------------------------------------------------- category list

void ConverterPage::formulalist_Open() {
  formulalist.setHeading(0, "Choose Conversion");
  for (const units::CategoryRow& c : units::categories()) formulalist.addRow(std::string(c.text));
}

void ConverterPage::formulalist_Change() {
  // Removing the rows takes the unit list's selection with it, which runs
  // its Change: every label turns plain.
  partlist.deleteAllRows();
  clear();
  const int row = formulalist.listIndex();
  if (row < 0) return;
  const units::CategoryRow* category = units::findCategory(formulalist.cell(row, 0));
  if (!category) return;
  if (!category->takesValue) unitfield.setVisible(false);
  for (std::string_view item : category->items) partlist.addRow(std::string(item));
}

bool ConverterPage::formulalist_CellBackgroundPaint(kit::Graphics& g, int row, int /*column*/) {
  return stripe(g, row);
}

bool ConverterPage::stripe(kit::Graphics& g, int row) {
  g.setForeColor(row % 2 == 0 ? kEvenRow : kOddRow);
  g.fillRect(0, 0, g.width(), g.height());
  g.setForeColor(kEdge);
  g.drawLine(g.width() - 1, 0, g.width() - 1, g.height());
  return false;
}

// ---------------------------------------------------------------- unit list

void ConverterPage::partlist_Open() { partlist.setHeading(0, "Convert From"); }

bool ConverterPage::partlist_CellBackgroundPaint(kit::Graphics& g, int row, int /*column*/) {
  return stripe(g, row);
}

void ConverterPage::partlist_Change() {
  for (kit::Label* l : description) l->setBold(false);
  for (kit::Label* l : convert) l->setBold(false);
  bool dataTable = false;
  if (const int row = partlist.listIndex(); row >= 0) {
    const std::string text = partlist.cell(row, 0);
    if (text.empty()) {
      clear();
    } else if (const units::Item* item = units::findItem(text)) {
      kit::write(decision, std::string(item->code));
      if (item->ownRow > 0) {
        description(item->ownRow).setBold(true);
        convert(item->ownRow).setBold(true);
      }
      dataTable = item->kind == units::ItemKind::DataTable;
    }
  }
  conversionmethod();
  if (dataTable) {
    // A reference table takes no value: the field hides and the focus
    // stays in the unit list.
    unitfield.setVisible(false);
    partlist.setFocus();
  } else {
    unitfield.setFocus();
  }
}

void ConverterPage::unitfield_TextChange() { conversionmethod(); }

// ---------------------------------------------------------------- copying

bool ConverterPage::convert_MouseDown(int n, int /*x*/, int /*y*/) { return copyRow(n); }

bool ConverterPage::description_MouseDown(int n, int /*x*/, int /*y*/) { return copyRow(n); }

// An empty row copies nothing, so it never wipes what the user had copied.
bool ConverterPage::copyRow(int n) {
  const std::string text = convert(n).text();
  if (!text.empty()) kit::services().setClipboardText(text);
  return false;
}
