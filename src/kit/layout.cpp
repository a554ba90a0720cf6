/*
 * Encodes and decodes layout lists and says which entries each kind of control and each window
 * carries. The vocabulary table gives each entry name its type. At first use, vocabulary() copies
 * that table into a map keyed by entryKey, and a compile-time check rejects two names that share a
 * key. propertyType reads that map, and decodeLayout asks propertyType for each name's type so it
 * knows how many value bytes to read; encodeLayout picks the encoding from the value it holds.
 * entriesOf and windowEntries return fixed ordered name lists, built once and shared by every
 * caller.
 */
#include "kit/layout.h"

#include <algorithm>
#include <unordered_map>

namespace kit {

namespace {

using Names = std::vector<std::string_view>;

// The vocabulary: every entry name with its type.
struct Word {
  // Each name points at a string literal, so the view stays valid for the whole program, including
  // inside the map that vocabulary() builds.
  std::string_view name;
  ValueType type;
};
// clang-format off
constexpr Word kVocabulary[] = {
#define INT(n) {n, ValueType::Int32},
#define BOOL(n) {n, ValueType::Boolean},
#define COLOUR(n) {n, ValueType::Colour},
#define STRING(n) {n, ValueType::String},
    INT("Index") INT("Left") INT("Top") INT("Width") INT("Height") INT("TabPanelIndex") INT("TabIndex")
    INT("TextAlign") INT("Alignment") INT("LimitText") INT("ButtonStyle") INT("CaptionAlign")
    INT("CaptionPlacement") INT("CaptionDelta") INT("IconAlign") INT("IconDX") INT("IconDY") INT("Bevel")
    INT("HasMenu") INT("MenuValue") INT("ButtonType") INT("ListIndex") INT("ColumnCount") INT("HeadingIndex")
    INT("GridLinesHorizontal") INT("GridLinesVertical") INT("DefaultRowHeight") INT("_ScrollWidth")
    INT("_ScrollOffset") INT("SelectionType") INT("BorderWidth") INT("X1") INT("X2") INT("Y1") INT("Y2")
    INT("State") INT("Placement") INT("MinWidth") INT("MinHeight") INT("MaxWidth") INT("MaxHeight") INT("Frame")
    INT("MacProcID")
    BOOL("LockLeft") BOOL("LockTop") BOOL("LockRight") BOOL("LockBottom") BOOL("TabStop") BOOL("Visible")
    BOOL("Enabled") BOOL("AutoDeactivate") BOOL("Bold") BOOL("Italic") BOOL("Underline") BOOL("Multiline")
    BOOL("Selectable") BOOL("Transparent") BOOL("Border") BOOL("ReadOnly") BOOL("Password") BOOL("AcceptTabs")
    BOOL("AutomaticallyCheckSpelling") BOOL("UseFocusRing") BOOL("Default") BOOL("Cancel") BOOL("Value")
    BOOL("HasBackColor") BOOL("AcceptFocus") BOOL("SmallTabs") BOOL("HasHeading") BOOL("ScrollbarHorizontal")
    BOOL("ScrollBarVertical") BOOL("Hierarchical") BOOL("EnableDrag") BOOL("EnableDragReorder")
    BOOL("RequiresSelection") BOOL("ColumnsResizable") BOOL("AutoHideScrollbars") BOOL("DoubleBuffer")
    BOOL("EraseBackground") BOOL("Composite") BOOL("FullScreen") BOOL("MenuBarVisible") BOOL("CloseButton")
    BOOL("Resizeable") BOOL("LiveResize") BOOL("MaximizeButton") BOOL("MinimizeButton")
    COLOUR("TextColor") COLOUR("BackColor") COLOUR("FillColor") COLOUR("TopLeftColor") COLOUR("BottomRightColor")
    COLOUR("LineColor")
    STRING("Name") STRING("InitialParent") STRING("HelpTag") STRING("TextFont") STRING("Caption")
    STRING("DataSource") STRING("DataField") STRING("Text") STRING("Format") STRING("Mask") STRING("CueText")
    STRING("InitialValue") STRING("ColumnWidths") STRING("TabDefinition") STRING("Title")
#undef INT
#undef BOOL
#undef COLOUR
#undef STRING
};
// clang-format on

constexpr bool keysDiffer() {
  // Compares every pair i < j once, at compile time, so a list of n names costs n(n-1)/2 key
  // comparisons during the build and none at run time.
  for (size_t i = 0; i < std::size(kVocabulary); ++i)
    for (size_t j = i + 1; j < std::size(kVocabulary); ++j)
      if (entryKey(kVocabulary[i].name) == entryKey(kVocabulary[j].name)) return false;
  return true;
}
// Without this check, two names with the same key would meet at the same map slot: emplace keeps
// the first and drops the second, so the second name would be rejected as unknown.
static_assert(keysDiffer(), "two entry names share a key: entryKey cannot tell them apart");

// The vocabulary by key, for a look-up without strings compared in turn.
const std::unordered_map<std::uint32_t, Word>& vocabulary() {
  // A function-local static is built once, on the first call, and the language makes that first
  // build safe when threads race to it; every later call returns the same map.
  static const std::unordered_map<std::uint32_t, Word> byKey = [] {
    std::unordered_map<std::uint32_t, Word> m;
    for (const Word& w : kVocabulary) m.emplace(entryKey(w.name), w);
    return m;
  }();
  return byKey;
}

// Writes the most significant byte first: 0x01020304 becomes 01 02 03 04. A negative int32 cast to
// uint32 keeps its two's-complement bits, so -1 becomes FF FF FF FF.
void putInt32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Reads four bytes from `at` without checking the length, so the caller must first make sure four
// bytes remain; decodeLayout calls need(4) before every call. It reverses putInt32: bytes FF FF FF
// FE read as 0xFFFFFFFE, which is -2 after the cast to int32.
std::uint32_t getInt32(std::string_view bytes, size_t at) {
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Accepts an uppercase letter or underscore first, then letters, digits and underscores.
// "_ScrollWidth" and "X1" pass; "width", "1Left" and the empty name fail, and so does any name
// holding a space, which would break the split at the separator.
bool validName(std::string_view name) {
  if (name.empty()) return false;
  if (!(name[0] == '_' || (name[0] >= 'A' && name[0] <= 'Z'))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

}  // namespace

// Any name in the vocabulary is given its type whatever the kind; only "Value" depends on the
// kind. An empty kind never equals TabPanel, so a window-level "Value" reads as Boolean.
std::optional<ValueType> propertyType(std::string_view name, std::optional<Kind> kind) {
  // This must come before the look-up, because the vocabulary lists "Value" once, as Boolean.
  if (name == "Value" && kind == Kind::TabPanel) return ValueType::Int32;
  auto it = vocabulary().find(entryKey(name));
  // Checking the name as well as the key makes sure an unknown name whose key happens to equal a
  // known key is still reported as unknown instead of taking that entry's type.
  if (it == vocabulary().end() || it->second.name != name) return std::nullopt;
  return it->second.type;
}

// The encoding follows the type the variant holds, not the vocabulary. decodeLayout reads by the
// vocabulary's type, so an entry decodes back to itself only when both agree; an int32 "Visible"
// would be written as four bytes but read back as one.
std::string encodeLayout(const std::vector<LayoutEntry>& entries) {
  std::string out;
  for (const auto& e : entries) {
    out += e.name;
    // The decoder ends a name at its first space, so the name itself must hold no space.
    out += ' ';
    std::visit(
        [&out](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            putInt32(out, static_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, bool>) {
            // A true is always written as 1, but the decoder reads any nonzero byte as true.
            out.push_back(v ? '\x01' : '\x00');
          } else if constexpr (std::is_same_v<T, Colour>) {
            out.push_back(static_cast<char>(v.r));
            out.push_back(static_cast<char>(v.g));
            out.push_back(static_cast<char>(v.b));
          } else {
            // The count is of bytes, not characters: "Hi" is written as 00 00 00 02 'H' 'i', and a
            // two-byte UTF-8 character counts as 2.
            putInt32(out, static_cast<std::uint32_t>(v.size()));
            out += v;
          }
        },
        e.value);
  }
  return out;
}

// Reads entries one after another until the bytes run out. Empty input gives an empty list. A
// repeated name is kept each time, in order. Any name outside the vocabulary, even one valid
// elsewhere, stops decoding with a LayoutError.
std::vector<LayoutEntry> decodeLayout(std::string_view bytes, std::optional<Kind> kind) {
  std::vector<LayoutEntry> entries;
  // Only a starting capacity: a list with more entries still decodes, with the vector growing as
  // needed.
  entries.reserve(48);
  size_t at = 0;
  while (at < bytes.size()) {
    // Only the name is split at a space; values are read by length, so spaces inside a String
    // value or value bytes equal to a space are skipped over and never taken as a separator.
    const size_t space = bytes.find(' ', at);
    if (space == std::string_view::npos) throw LayoutError("layout list ends inside an entry name");
    const std::string_view name = bytes.substr(at, space - at);
    if (!validName(name)) throw LayoutError("bad entry name in layout list");
    const auto type = propertyType(name, kind);
    if (!type) throw LayoutError("unknown layout entry " + std::string(name));
    at = space + 1;
    // Compares the bytes left against n instead of adding n to `at`, so a huge length from a
    // String count cannot wrap around. Here `at` is at most the size, because it sits just past a
    // space that was found. Example: an Int32 with 3 bytes left throws.
    auto need = [&](size_t n) {
      if (bytes.size() - at < n) throw LayoutError("layout list ends inside the value of " + std::string(name));
    };
    LayoutValue value;
    switch (*type) {
      case ValueType::Int32:
        need(4);
        // The four bytes are turned back into a signed value, so FF FF FF FF decodes to -1,
        // matching what putInt32 wrote.
        value = static_cast<std::int32_t>(getInt32(bytes, at));
        at += 4;
        break;
      case ValueType::Boolean:
        need(1);
        value = bytes[at] != 0;
        at += 1;
        break;
      case ValueType::Colour:
        need(3);
        value = Colour{static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                       static_cast<std::uint8_t>(bytes[at + 2])};
        at += 3;
        break;
      case ValueType::String: {
        need(4);
        // A String is checked twice: four bytes for the count, then the count itself. A count of
        // 10 with only 6 bytes after it throws.
        const std::uint32_t n = getInt32(bytes, at);
        at += 4;
        need(n);
        value = std::string(bytes.substr(at, n));
        at += n;
        break;
      }
    }
    // The name is copied into an owned string because the entry may outlive the bytes that `name`
    // points into.
    entries.push_back({std::string(name), std::move(value)});
  }
  return entries;
}

// Every list is a function-local static, built on the first call and kept for the rest of the run,
// so the returned reference stays valid. The order of names in a list is the order its entries
// appear in.
const std::vector<std::string_view>& entriesOf(Kind kind) {
  static const Names tabPanel{"Name",      "Index",     "Left",       "Top",           "Width",    "Height",
                              "LockLeft",  "LockTop",   "LockRight",  "LockBottom",    "TabPanelIndex",
                              "TabIndex",  "TabStop",   "TabDefinition", "SmallTabs",  "Value",    "Visible",
                              "HelpTag",   "AutoDeactivate", "Enabled", "TextFont",    "Bold",     "Italic",
                              "Underline", "InitialParent"};
  static const Names groupBox{"Name",     "Index",     "Left",          "Top",      "Width",          "Height",
                              "LockLeft", "LockTop",   "LockRight",     "LockBottom", "TabPanelIndex", "TabIndex",
                              "Caption",  "Enabled",   "Visible",       "HelpTag",  "AutoDeactivate", "TextFont",
                              "Bold",     "Italic",    "Underline",     "InitialParent"};
  static const Names label{"Name",       "Index",     "Left",      "Top",        "Width",          "Height",
                           "LockLeft",   "LockTop",   "LockRight", "LockBottom", "TabPanelIndex",  "TabIndex",
                           "Text",       "TextAlign", "TextColor", "Multiline",  "Enabled",        "Visible",
                           "Selectable", "Transparent", "HelpTag", "AutoDeactivate", "TextFont",   "Bold",
                           "Italic",     "Underline", "DataSource", "DataField", "InitialParent"};
  static const Names textField{"Name",       "Index",      "Left",          "Top",        "Width",
                               "Height",     "LockLeft",   "LockTop",       "LockRight",  "LockBottom",
                               "TabPanelIndex", "TabIndex", "TabStop",      "Border",     "Password",
                               "UseFocusRing", "TextColor", "BackColor",    "Enabled",    "Format",
                               "Visible",    "HelpTag",    "AutoDeactivate", "TextFont",  "Bold",
                               "Italic",     "Underline",  "CueText",       "Text",       "Mask",
                               "ReadOnly",   "LimitText",  "AcceptTabs",    "Alignment",  "AutomaticallyCheckSpelling",
                               "DataSource", "DataField",  "InitialParent"};
  // Holds the same entries as the text field list, except that CueText and
  // AutomaticallyCheckSpelling move to the front; the rest keep the text field order.
  static const Names textClass = [] {
    Names n{"CueText", "AutomaticallyCheckSpelling"};
    for (auto e : textField)
      if (e != "CueText" && e != "AutomaticallyCheckSpelling") n.push_back(e);
    return n;
  }();
  static const Names pushButton{"Name",      "Index",   "Left",       "Top",        "Width",          "Height",
                                "LockLeft",  "LockTop", "LockRight",  "LockBottom", "TabPanelIndex",  "TabIndex",
                                "TabStop",   "Caption", "Default",    "Cancel",     "Enabled",        "Visible",
                                "HelpTag",   "AutoDeactivate", "ButtonStyle", "TextFont", "Bold",     "Italic",
                                "Underline", "InitialParent"};
  static const Names bevelButton{"Name",        "Index",       "Left",         "Top",        "Width",
                                 "Height",      "LockLeft",    "LockTop",      "LockRight",  "LockBottom",
                                 "TabPanelIndex", "TabIndex",  "TabStop",      "InitialParent", "Visible",
                                 "HelpTag",     "AutoDeactivate", "Enabled",   "Caption",    "CaptionAlign",
                                 "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX",  "IconDY",
                                 "Bevel",       "HasMenu",     "HasBackColor", "BackColor",  "TextColor",
                                 "Value",       "MenuValue",   "ButtonType",   "AcceptFocus", "TextFont",
                                 "Bold",        "Italic",      "Underline"};
  static const Names radioButton{"Name",      "Index",    "Left",      "Top",        "Width",   "Height",
                                 "LockLeft",  "LockTop",  "LockRight", "LockBottom", "TabPanelIndex",
                                 "TabIndex",  "TabStop",  "Caption",   "Enabled",    "Visible", "HelpTag",
                                 "AutoDeactivate", "TextFont", "Bold", "Italic",     "Underline", "Value",
                                 "InitialParent"};
  static const Names checkBox{"Name",      "Index",    "Left",      "Top",        "Width",    "Height",
                              "LockLeft",  "LockTop",  "LockRight", "LockBottom", "TabPanelIndex", "TabIndex",
                              "TabStop",   "Caption",  "Enabled",   "Visible",    "HelpTag",  "AutoDeactivate",
                              "TextFont",  "Bold",     "Italic",    "Underline",  "State",    "Value",
                              "DataSource", "DataField", "InitialParent"};
  static const Names popupMenu{"Name",      "Index",     "Left",       "Top",        "Width",     "Height",
                               "LockLeft",  "LockTop",   "LockRight",  "LockBottom", "TabPanelIndex",
                               "TabIndex",  "TabStop",   "Enabled",    "InitialValue", "ListIndex", "Visible",
                               "HelpTag",   "AutoDeactivate", "TextFont", "Bold",    "Italic",    "Underline",
                               "DataSource", "DataField", "InitialParent"};
  static const Names listbox{"Name",           "Index",         "Left",          "Top",
                             "Width",          "Height",        "LockLeft",      "LockTop",
                             "LockRight",      "LockBottom",    "TabPanelIndex", "TabIndex",
                             "TabStop",        "Visible",       "HelpTag",       "AutoDeactivate",
                             "Enabled",        "Border",        "ColumnCount",   "ColumnWidths",
                             "HasHeading",     "UseFocusRing",  "InitialValue",  "HeadingIndex",
                             "ScrollbarHorizontal", "ScrollBarVertical", "GridLinesHorizontal", "GridLinesVertical",
                             "DefaultRowHeight", "_ScrollWidth", "_ScrollOffset", "TextFont",
                             "Bold",           "Italic",        "Underline",     "Hierarchical",
                             "EnableDrag",     "EnableDragReorder", "RequiresSelection", "SelectionType",
                             "ColumnsResizable", "AutoHideScrollbars", "DataSource", "DataField",
                             "InitialParent"};
  static const Names canvas{"Name",          "Index",    "Left",       "Top",        "Width",
                            "Height",        "LockLeft", "LockTop",    "LockRight",  "LockBottom",
                            "TabPanelIndex", "TabIndex", "TabStop",    "Visible",    "HelpTag",
                            "AutoDeactivate", "Enabled", "UseFocusRing", "AcceptFocus", "AcceptTabs",
                            "DoubleBuffer",  "EraseBackground", "InitialParent"};
  static const Names rectangle{"Name",     "Index",    "Left",      "Top",           "Width",    "Height",
                               "LockLeft", "LockTop",  "LockRight", "LockBottom",    "TabIndex", "TabPanelIndex",
                               "Visible",  "HelpTag",  "AutoDeactivate", "Enabled",  "FillColor", "BorderWidth",
                               "TopLeftColor", "BottomRightColor", "InitialParent"};
  // Unlike the other kinds, the list for lines puts Top before Left and has no Lock or TabIndex
  // entries; its endpoints come as X1, X2, Y1 and Y2.
  static const Names line{"Name", "Index", "Top", "Left",          "Width",   "Height",      "X1",       "X2",
                          "Y1",   "Y2",    "TabPanelIndex", "Visible", "BorderWidth", "LineColor", "InitialParent"};
  static const Names separator{"Name",     "Index",   "Left",      "Top",        "Width",         "Height",
                               "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex",
                               "TabStop",  "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled"};
  static const Names upDown{"Name",          "Index",         "Left",    "Top",        "Width",
                            "Height",        "LockLeft",      "LockTop", "LockRight",  "LockBottom",
                            "TabPanelIndex", "TabIndex",      "TabStop", "InitialParent", "Visible",
                            "HelpTag",       "AutoDeactivate", "Enabled", "AcceptFocus"};
  // Each Kind listed here returns its own list. A value outside these enumerators skips the switch
  // and falls through to the line below.
  switch (kind) {
    case Kind::TabPanel: return tabPanel;
    case Kind::GroupBox: return groupBox;
    case Kind::Label: return label;
    case Kind::TextField: return textField;
    case Kind::TextClass: return textClass;
    case Kind::PushButton: return pushButton;
    case Kind::BevelButton: return bevelButton;
    case Kind::RadioButton: return radioButton;
    case Kind::CheckBox: return checkBox;
    case Kind::PopupMenu: return popupMenu;
    case Kind::Listbox: return listbox;
    case Kind::Canvas: return canvas;
    case Kind::Rectangle: return rectangle;
    case Kind::Line: return line;
    case Kind::Separator: return separator;
    case Kind::UpDownArrows: return upDown;
  }
  // Reached only for a Kind value that no case handles; the tab panel list is returned then.
  return tabPanel;
}

// Window lists have no Name or Index and share only a few names with control lists, among them
// Width, Height, Visible, HasBackColor and BackColor.
const std::vector<std::string_view>& windowEntries() {
  static const Names names{"Placement",   "Width",       "Height",    "MinWidth",       "MinHeight",
                           "MaxWidth",    "MaxHeight",   "Frame",     "Composite",      "HasBackColor",
                           "BackColor",   "Title",       "Visible",   "FullScreen",     "MenuBarVisible",
                           "CloseButton", "Resizeable",  "LiveResize", "MaximizeButton", "MinimizeButton",
                           "MacProcID"};
  return names;
}

}  // namespace kit
