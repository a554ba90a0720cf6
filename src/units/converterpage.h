// The unit converter's controls: the category list and the unit list on
// the left, the value field and the fifteen-row result panel on the right.
//
// Choosing a category fills the unit list; choosing a unit writes its unit
// code into the hidden field `decision` and converts the value into every
// unit of its category, the unit's own row in bold. Every edit of the value
// converts again with the code held. "Constants & Data" lists reference
// tables, which take no value, so the value field hides for them. A press
// on a result row copies its value to the clipboard.
#pragma once

#include "page/page.h"

class ConverterPage : public Page {
 public:
  explicit ConverterPage(kit::Window& window);

  // Empties the thirty result labels and shows the value field.
  void clear();
  // Fills the result panel for the unit code held in `decision` and the
  // value in `unitfield`; an empty or unknown code leaves the panel alone.
  void conversionmethod();
  // Writes the names of the "Length" rows.
  void distancedescription();

  // Category list.
  void formulalist_Open();
  void formulalist_Change();
  bool formulalist_CellBackgroundPaint(kit::Graphics& g, int row, int column);

  // Unit list and value field.
  void partlist_Open();
  void partlist_Change();
  bool partlist_CellBackgroundPaint(kit::Graphics& g, int row, int column);
  void unitfield_TextChange();

  // A press on result row n copies its value: on the value label of any
  // row, and on the name label of rows 10 to 15.
  bool convert_MouseDown(int n, int x, int y);
  bool description_MouseDown(int n, int x, int y);

 private:
  // The striping both lists paint behind their rows.
  static bool stripe(kit::Graphics& g, int row);
  bool copyRow(int n);

  kit::Listbox& formulalist = listbox("formulalist");
  kit::Listbox& partlist = listbox("partlist");
  kit::TextField& unitfield = field("unitfield");
  kit::TextField& decision = field("decision");
  kit::Family<kit::Label, 15> description = family<kit::Label, 15>("description#");
  kit::Family<kit::Label, 15> convert = family<kit::Label, 15>("convert#");
};
