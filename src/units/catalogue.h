// The converter's two lists as data: the categories with the rows each
// writes into the unit list, and every item of the unit list with the unit
// code it chooses and the result row that shows the unit itself.
#pragma once

#include <span>
#include <string_view>

namespace units {

// A row of the category list and the rows choosing it writes into the unit
// list, blank separator rows included. A category of reference tables
// takes no value, so the value field hides while it is chosen.
struct CategoryRow {
  std::string_view text;
  std::span<const std::string_view> items;
  bool takesValue;
};

// The category list's rows, in order; the blank one between the units and
// "Constants & Data" writes nothing.
std::span<const CategoryRow> categories();

// The category row with this text; nullptr for a text the list does not
// hold.
const CategoryRow* findCategory(std::string_view text);

enum class ItemKind { Unit, DataTable, Notation };

// An item of the unit list: a unit, a reference table or "Notation".
struct Item {
  std::string_view text;
  std::string_view code;  // the unit code, decimal digits
  int ownRow;             // the result row of the unit itself, 1 to 15; 0 for the others
  ItemKind kind;
};

// Every item, grouped by category in list order.
std::span<const Item> items();

// The item with this text, compared whole; nullptr for the blank row and
// any text that is no item.
const Item* findItem(std::string_view text);

}  // namespace units
