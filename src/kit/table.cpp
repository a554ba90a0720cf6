/*
 * Turns the control and window rows of a table into encoded layout lists. A control row's option
 * text is split by Options and checked against fixed vocabularies. checkRow then refuses any
 * option, text or backdrop that the row's kind cannot use, by matching kOptionEntries against the
 * kind's entries. layoutListOfChecked walks the kind's entries, each paired once with the Entry
 * that decides it, and writes each name, a space and its value, taken from the row, an option or a
 * fixed default. A window row instead becomes a LayoutEntry list that encodeLayout encodes.
 */
#include "kit/table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace kit {

namespace {

// Only spaces are stripped, not tabs or line breaks: "  a b " becomes "a b".
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The options of a row: flags and key=value pairs, as views into the row's
// text (rows are constant data), checked against the known names.
class Options {
 public:
  // Splits at ';' and trims each item, so empty items are skipped and "bold;;italic;" is fine. An
  // item without '=' must be a known flag. With '=', the trimmed name must be a known key, and the
  // value is everything after the first '='. For example, "bold; x1=4" gives the flag bold and the
  // key x1 with value "4". Repeats are all kept; find picks the last. Throws LayoutError on an
  // unknown name or past capacity.
  Options(std::string_view text, std::span<const std::string_view> flags, std::span<const std::string_view> keys) {
    while (!text.empty()) {
      const size_t semi = text.find(';');
      const std::string_view item = trim(text.substr(0, semi));
      // With no ';' left, the whole rest was this item, so text is emptied and the loop ends.
      text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
      if (item.empty()) continue;
      const size_t eq = item.find('=');
      Item parsed;
      if (eq == std::string_view::npos) {
        if (std::find(flags.begin(), flags.end(), item) == flags.end())
          throw LayoutError("unknown option " + std::string(item));
        parsed.name = item;
      } else {
        parsed.name = trim(item.substr(0, eq));
        if (std::find(keys.begin(), keys.end(), parsed.name) == keys.end())
          throw LayoutError("unknown option " + std::string(parsed.name));
        // The item was already trimmed, so the value has no trailing spaces, but spaces after '='
        // stay in it.
        parsed.value = item.substr(eq + 1);
        parsed.isKey = true;
      }
      // Capacity is the 32 slots of items_, so a 33rd non-empty item throws.
      if (count_ == items_.size()) throw LayoutError("too many options");
      items_[count_++] = parsed;
    }
  }

  // has sees only flags and hasValue only key=value items, so a flag and a key of the same name
  // never stand in for each other.
  bool has(std::string_view flag) const { return find(flag, false) != nullptr; }
  bool hasValue(std::string_view key) const { return find(key, true) != nullptr; }

  std::string_view text(std::string_view key, std::string_view fallback) const {
    const Item* i = find(key, true);
    return i ? i->value : fallback;
  }

  // The whole value must be a base-10 int32. "12" gives 12, while "12px", " 5", "+5", an empty
  // value or one beyond the int32 range throw. A missing key gives the fallback without any check.
  std::int32_t number(std::string_view key, std::int32_t fallback) const {
    const Item* i = find(key, true);
    if (!i) return fallback;
    std::int32_t v = 0;
    auto r = std::from_chars(i->value.data(), i->value.data() + i->value.size(), v);
    if (r.ec != std::errc() || r.ptr != i->value.data() + i->value.size())
      throw LayoutError("option " + std::string(key) + " is not a number");
    return v;
  }

  // A present value that colourFromHex rejects throws, and the fallback is used only when the key
  // is absent.
  Colour colour(std::string_view key, Colour fallback) const {
    const Item* i = find(key, true);
    if (!i) return fallback;
    auto c = colourFromHex(i->value);
    if (!c) throw LayoutError("option " + std::string(key) + " is not a colour");
    return *c;
  }

  // Views into the parsed text; for a flag, value stays empty and isKey false.
  struct Item {
    std::string_view name, value;
    bool isKey = false;
  };
  // Every flag and key the row uses.
  std::span<const Item> used() const { return {items_.data(), count_}; }

 private:
  // Searches from the end, so "value=1;value=2" yields 2.
  const Item* find(std::string_view name, bool isKey) const {
    // The last one given counts.
    for (size_t i = count_; i-- > 0;)
      if (items_[i].isKey == isKey && items_[i].name == name) return &items_[i];
    return nullptr;
  }
  // Fixed storage, so parsing allocates nothing; only the first count_ items are valid.
  std::array<Item, 32> items_{};
  size_t count_ = 0;
};

// clang-format off
constexpr std::string_view kControlFlags[] = {
    "bold",    "italic",    "underline", "hidden", "disabled", "default", "cancel",   "left",     "center",
    "right",   "multiline", "checked",   "readonly", "password", "vscroll", "noheading", "small",  "lockleft",
    "locktop", "lockright", "lockbottom", "fit", "clip"};
// Every key a control row may name; whether a given kind may use it is decided by kindUses.
constexpr std::string_view kControlKeys[] = {"value",       "color", "back", "fill", "border", "topleft",
                                             "bottomright", "line",  "x1",   "y1",   "x2",     "y2",
                                             "style",       "font",  "help"};
// Window rows are checked only against these names, with no per-kind check.
constexpr std::string_view kWindowFlags[] = {"minimize", "maximize", "resizable", "composite", "liveresize",
                                             "hidden",   "noclose",  "fullscreen", "fixed"};
// clang-format on
constexpr std::string_view kWindowKeys[] = {"back", "backcolor"};

// The entries each option feeds; a kind whose list has none of them cannot
// use the option.
struct OptionFeeds {
  // Must match the option's spelling in kControlFlags or kControlKeys; an option found in no row
  // here is refused for every kind.
  std::string_view option;
  // One or two entry names; an unused slot is an empty view, which kindUses skips.
  std::string_view entries[2];
};
// Each control flag and key appears here. fit and clip feed Multiline, so any kind with a
// Multiline entry accepts them.
constexpr OptionFeeds kOptionEntries[] = {
    {"bold", {"Bold"}},
    {"italic", {"Italic"}},
    {"underline", {"Underline"}},
    {"hidden", {"Visible"}},
    {"disabled", {"Enabled"}},
    {"default", {"Default"}},
    {"cancel", {"Cancel"}},
    {"left", {"TextAlign", "Alignment"}},
    {"center", {"TextAlign", "Alignment"}},
    {"right", {"TextAlign", "Alignment"}},
    {"multiline", {"Multiline"}},
    {"fit", {"Multiline"}},   // labels only
    {"clip", {"Multiline"}},  // labels only
    {"checked", {"State", "Value"}},
    {"readonly", {"ReadOnly"}},
    {"password", {"Password"}},
    {"vscroll", {"ScrollBarVertical"}},
    {"noheading", {"HasHeading"}},
    {"small", {"SmallTabs"}},
    {"lockleft", {"LockLeft"}},
    {"locktop", {"LockTop"}},
    {"lockright", {"LockRight"}},
    {"lockbottom", {"LockBottom"}},
    {"value", {"ListIndex", "Value"}},
    {"color", {"TextColor"}},
    {"back", {"BackColor"}},
    {"fill", {"FillColor"}},
    {"border", {"BorderWidth"}},
    {"topleft", {"TopLeftColor"}},
    {"bottomright", {"BottomRightColor"}},
    {"line", {"LineColor"}},
    {"x1", {"X1"}},
    {"y1", {"Y1"}},
    {"x2", {"X2"}},
    {"y2", {"Y2"}},
    {"style", {"ButtonStyle"}},
    {"font", {"TextFont"}},
    {"help", {"HelpTag"}},
};

// An option applies when one of the entries it feeds is among the kind's entries. For example,
// "value" on a popup matches its ListIndex entry. The Value entry is shared, so the two exceptions
// below keep it in line with how layoutListOfChecked writes Value.
bool kindUses(Kind kind, std::string_view option) {
  const auto& entries = entriesOf(kind);
  for (const OptionFeeds& feeds : kOptionEntries) {
    if (feeds.option != option) continue;
    for (std::string_view e : feeds.entries) {
      if (e.empty() || std::find(entries.begin(), entries.end(), e) == entries.end()) continue;
      // A tab control's Value is its selected tab (value=), not a tick.
      if (e == "Value" && option == "checked" && kind == Kind::TabPanel) continue;
      // Outside a tab control, Value is a tick, so value= can only apply through ListIndex.
      if (e == "Value" && option == "value" && kind != Kind::TabPanel) continue;
      return true;
    }
  }
  return false;
}

// The entries of the control lists, by what decides their values.
enum class Entry : std::uint8_t {
  // Many entry names share one rule (EmptyText, False, Zero, One, MinusOne, True); entryFor holds
  // the mapping.
  Name, Index, Left, Top, Width, Height, X1, Y1, X2, Y2, LockLeft, LockTop, LockRight, LockBottom,
  TabPanelIndex, TabIndex, TabStop, InitialParent, Visible, Enabled, HelpTag, AutoDeactivate, TextFont, Bold,
  Italic, Underline, EmptyText, RowText, TextAlign, Alignment, TextColor, Multiline, False, Border, Password,
  UseFocusRing, BackColor, HasBackColor, ReadOnly, LimitText, Default, Cancel, ButtonStyle, CaptionAlign,
  CaptionPlacement, Zero, Value, State, ListIndex, SmallTabs, One, HasHeading, MinusOne, ScrollBarVertical,
  True, FillColor, BorderWidth, TopLeftColor, BottomRightColor, LineColor,
};

// The map is built on the first call; std::less<> lets a string_view look up keys without making a
// string.
Entry entryFor(std::string_view n) {
  // clang-format off
  static const std::map<std::string_view, Entry, std::less<>> ids{
      {"Name", Entry::Name}, {"Index", Entry::Index}, {"Left", Entry::Left}, {"Top", Entry::Top},
      {"Width", Entry::Width}, {"Height", Entry::Height}, {"X1", Entry::X1}, {"Y1", Entry::Y1},
      {"X2", Entry::X2}, {"Y2", Entry::Y2}, {"LockLeft", Entry::LockLeft}, {"LockTop", Entry::LockTop},
      {"LockRight", Entry::LockRight}, {"LockBottom", Entry::LockBottom}, {"TabPanelIndex", Entry::TabPanelIndex},
      {"TabIndex", Entry::TabIndex}, {"TabStop", Entry::TabStop}, {"InitialParent", Entry::InitialParent},
      {"Visible", Entry::Visible}, {"Enabled", Entry::Enabled}, {"HelpTag", Entry::HelpTag},
      {"AutoDeactivate", Entry::AutoDeactivate}, {"TextFont", Entry::TextFont}, {"Bold", Entry::Bold},
      {"Italic", Entry::Italic}, {"Underline", Entry::Underline}, {"DataSource", Entry::EmptyText},
      {"DataField", Entry::EmptyText}, {"Format", Entry::EmptyText}, {"Mask", Entry::EmptyText},
      {"CueText", Entry::EmptyText}, {"ColumnWidths", Entry::EmptyText}, {"Caption", Entry::RowText},
      {"Text", Entry::RowText}, {"TabDefinition", Entry::RowText}, {"InitialValue", Entry::RowText},
      {"TextAlign", Entry::TextAlign}, {"Alignment", Entry::Alignment}, {"TextColor", Entry::TextColor},
      {"Multiline", Entry::Multiline}, {"Selectable", Entry::False}, {"Transparent", Entry::False},
      {"AcceptTabs", Entry::False}, {"AutomaticallyCheckSpelling", Entry::False}, {"AcceptFocus", Entry::False},
      {"DoubleBuffer", Entry::False}, {"ScrollbarHorizontal", Entry::False}, {"Hierarchical", Entry::False},
      {"EnableDrag", Entry::False}, {"EnableDragReorder", Entry::False}, {"RequiresSelection", Entry::False},
      {"ColumnsResizable", Entry::False}, {"Border", Entry::Border}, {"Password", Entry::Password},
      {"UseFocusRing", Entry::UseFocusRing}, {"BackColor", Entry::BackColor}, {"HasBackColor", Entry::HasBackColor},
      {"ReadOnly", Entry::ReadOnly}, {"LimitText", Entry::LimitText}, {"Default", Entry::Default},
      {"Cancel", Entry::Cancel}, {"ButtonStyle", Entry::ButtonStyle}, {"CaptionAlign", Entry::CaptionAlign},
      {"CaptionPlacement", Entry::CaptionPlacement}, {"CaptionDelta", Entry::Zero}, {"IconAlign", Entry::Zero},
      {"IconDX", Entry::Zero}, {"IconDY", Entry::Zero}, {"Bevel", Entry::Zero}, {"HasMenu", Entry::Zero},
      {"MenuValue", Entry::Zero}, {"ButtonType", Entry::Zero}, {"_ScrollOffset", Entry::Zero},
      {"SelectionType", Entry::Zero}, {"GridLinesVertical", Entry::Zero}, {"Value", Entry::Value},
      {"State", Entry::State}, {"ListIndex", Entry::ListIndex}, {"SmallTabs", Entry::SmallTabs},
      {"ColumnCount", Entry::One}, {"GridLinesHorizontal", Entry::One}, {"HasHeading", Entry::HasHeading},
      {"HeadingIndex", Entry::MinusOne}, {"DefaultRowHeight", Entry::MinusOne}, {"_ScrollWidth", Entry::MinusOne},
      {"ScrollBarVertical", Entry::ScrollBarVertical}, {"AutoHideScrollbars", Entry::True},
      {"EraseBackground", Entry::True}, {"FillColor", Entry::FillColor}, {"BorderWidth", Entry::BorderWidth},
      {"TopLeftColor", Entry::TopLeftColor}, {"BottomRightColor", Entry::BottomRightColor},
      {"LineColor", Entry::LineColor},
  };
  // clang-format on
  auto it = ids.find(n);
  // Every name that entriesOf can return must be in the map above, or building that kind's list
  // throws.
  if (it == ids.end()) throw LayoutError("no table value for entry " + std::string(n));
  return it->second;
}

// A kind's entries with what decides each, worked out once per kind.
const std::vector<std::pair<std::string_view, Entry>>& entriesWithIds(Kind kind) {
  // One lazily filled list per kind, indexed by the Kind value, so every Kind value must be below
  // 16. An empty list means it is not yet built.
  static std::vector<std::pair<std::string_view, Entry>> cache[16];
  auto& list = cache[static_cast<size_t>(kind)];
  if (list.empty())
    for (std::string_view n : entriesOf(kind)) list.emplace_back(n, entryFor(n));
  return list;
}

// Four bytes, most significant first, in two's complement. For example, 258 gives 00 00 01 02, -1
// gives FF FF FF FF, and the int32 minimum gives 80 00 00 00.
void putInt(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}
// One byte, 1 or 0.
void putBool(std::string& out, bool v) { out.push_back(v ? '\x01' : '\x00'); }
// Three bytes in r, g, b order, with no alpha.
void putColour(std::string& out, Colour c) {
  out.push_back(static_cast<char>(c.r));
  out.push_back(static_cast<char>(c.g));
  out.push_back(static_cast<char>(c.b));
}
// A 4-byte length and then the raw bytes, with no terminator: "ab" gives 00 00 00 02 'a' 'b'.
void putText(std::string& out, std::string_view text) {
  putInt(out, static_cast<std::int32_t>(text.size()));
  out += text;
}

}  // namespace

// Parses the options anew on each call, so an unknown option throws here too.
bool hasFlag(const ControlRow& row, std::string_view flag) {
  return Options(row.options, kControlFlags, kControlKeys).has(flag);
}

// Constructing o already rejects names outside the vocabulary. Values are not checked here, so a
// bad number or colour only throws when the list is built.
void checkRow(const ControlRow& row) {
  const Options o(row.options, kControlFlags, kControlKeys);
  // The suffix naming the control is built only when a throw needs it.
  const auto where = [&] { return " (control " + std::string(row.name) + ", a " + std::string(kindName(row.kind)) + ")"; };
  for (const Options::Item& option : o.used())
    if (!kindUses(row.kind, option.name))
      throw LayoutError("option " + std::string(option.name) + " does not apply" + where());
  const auto& kindEntries = entriesOf(row.kind);
  // These are exactly the names that entryFor maps to RowText.
  const bool hasTextEntry = std::any_of(kindEntries.begin(), kindEntries.end(), [](std::string_view e) {
    return e == "Caption" || e == "Text" || e == "TabDefinition" || e == "InitialValue";
  });
  if (!row.text.empty() && !hasTextEntry) throw LayoutError("a text does not apply" + where());
  if (row.textSize != 0 && !hasTextEntry) throw LayoutError("a text size does not apply" + where());
  // backdrop is a function pointer, so any non-null value counts as given.
  if (row.backdrop && row.kind != Kind::Canvas) throw LayoutError("a backdrop does not apply" + where());
}

std::string layoutList(const ControlRow& row) {
  checkRow(row);
  return layoutListOfChecked(row);
}

// Writes each entry of the kind in the kind's order: the name, one space, then the value in the
// put* encoding, with nothing between entries. Options are parsed again here, and a number or
// colour value that does not parse throws.
std::string layoutListOfChecked(const ControlRow& row) {
  const Options o(row.options, kControlFlags, kControlKeys);
  // Text fields default to a white background; every other kind defaults to black.
  const bool field = row.kind == Kind::TextField || row.kind == Kind::TextClass;
  std::string out;
  // Only a capacity hint, not a limit.
  out.reserve(600 + row.text.size());
  for (const auto& [name, id] : entriesWithIds(row.kind)) {
    out += name;
    out += ' ';
    switch (id) {
      case Entry::Name: putText(out, row.name); break;
      // Always the int32 minimum, whatever the row holds.
      case Entry::Index: putInt(out, std::numeric_limits<std::int32_t>::min()); break;
      // Left and Top follow x1= and y1= just as X1 and Y1 do, so a line's start point also sets
      // its position.
      case Entry::Left: putInt(out, o.number("x1", row.left)); break;
      case Entry::Top: putInt(out, o.number("y1", row.top)); break;
      case Entry::Width: putInt(out, row.width); break;
      case Entry::Height: putInt(out, row.height); break;
      case Entry::X1: putInt(out, o.number("x1", row.left)); break;
      case Entry::Y1: putInt(out, o.number("y1", row.top)); break;
      // Defaults to the right edge: a left of 10 and a width of 30 give 40 unless x2= is given.
      case Entry::X2: putInt(out, o.number("x2", row.left + row.width)); break;
      case Entry::Y2: putInt(out, o.number("y2", row.top + row.height)); break;
      case Entry::LockLeft: putBool(out, o.has("lockleft")); break;
      case Entry::LockTop: putBool(out, o.has("locktop")); break;
      case Entry::LockRight: putBool(out, o.has("lockright")); break;
      case Entry::LockBottom: putBool(out, o.has("lockbottom")); break;
      case Entry::TabPanelIndex: putInt(out, row.tab); break;
      case Entry::TabIndex: putInt(out, row.tabIndex); break;
      case Entry::TabStop: putBool(out, true); break;
      case Entry::InitialParent: putText(out, row.parent); break;
      case Entry::Visible: putBool(out, !o.has("hidden")); break;
      case Entry::Enabled: putBool(out, !o.has("disabled")); break;
      case Entry::HelpTag: putText(out, o.text("help", "")); break;
      case Entry::AutoDeactivate: putBool(out, true); break;
      case Entry::TextFont: putText(out, o.text("font", "System")); break;
      case Entry::Bold: putBool(out, o.has("bold")); break;
      case Entry::Italic: putBool(out, o.has("italic")); break;
      case Entry::Underline: putBool(out, o.has("underline")); break;
      case Entry::EmptyText: putText(out, ""); break;
      case Entry::RowText: putText(out, row.text); break;
      // Values are 0 left, 1 center, 2 right; center wins when both are given, and the left flag
      // gives the same 0 as no flag.
      case Entry::TextAlign: putInt(out, o.has("center") ? 1 : o.has("right") ? 2 : 0); break;
      // The same choice as TextAlign with other numbers: "right" writes 3 here but 2 for
      // TextAlign.
      case Entry::Alignment: putInt(out, o.has("center") ? 2 : o.has("right") ? 3 : 0); break;
      case Entry::TextColor: putColour(out, o.colour("color", kBlack)); break;
      case Entry::Multiline: putBool(out, o.has("multiline")); break;
      case Entry::False: putBool(out, false); break;
      case Entry::Border: putBool(out, true); break;
      case Entry::Password: putBool(out, o.has("password")); break;
      // Only list boxes turn the focus ring off.
      case Entry::UseFocusRing: putBool(out, row.kind != Kind::Listbox); break;
      // BackColor is written even without back=; HasBackColor tells whether it was given.
      case Entry::BackColor: putColour(out, o.colour("back", field ? kWhite : kBlack)); break;
      case Entry::HasBackColor: putBool(out, o.hasValue("back")); break;
      case Entry::ReadOnly: putBool(out, o.has("readonly")); break;
      case Entry::LimitText: putInt(out, 0); break;
      case Entry::Default: putBool(out, o.has("default")); break;
      case Entry::Cancel: putBool(out, o.has("cancel")); break;
      case Entry::ButtonStyle: putInt(out, o.number("style", 0)); break;
      case Entry::CaptionAlign: putInt(out, 3); break;
      case Entry::CaptionPlacement: putInt(out, 1); break;
      case Entry::Zero: putInt(out, 0); break;
      // The same split that kindUses enforces: a tab control's Value is its selected tab, and any
      // other kind's is the checked tick.
      case Entry::Value:
        if (row.kind == Kind::TabPanel) putInt(out, o.number("value", 0));
        else putBool(out, o.has("checked"));
        break;
      case Entry::State: putInt(out, o.has("checked") ? 1 : 0); break;
      case Entry::ListIndex: putInt(out, o.number("value", 0)); break;
      case Entry::SmallTabs: putBool(out, o.has("small")); break;
      case Entry::One: putInt(out, 1); break;
      // Inverted: the flag noheading turns the heading off.
      case Entry::HasHeading: putBool(out, !o.has("noheading")); break;
      case Entry::MinusOne: putInt(out, -1); break;
      case Entry::ScrollBarVertical: putBool(out, o.has("vscroll")); break;
      case Entry::True: putBool(out, true); break;
      case Entry::FillColor: putColour(out, o.colour("fill", kWhite)); break;
      case Entry::BorderWidth: putInt(out, o.number("border", 1)); break;
      case Entry::TopLeftColor: putColour(out, o.colour("topleft", kBlack)); break;
      case Entry::BottomRightColor: putColour(out, o.colour("bottomright", kBlack)); break;
      case Entry::LineColor: putColour(out, o.colour("line", kBlack)); break;
    }
  }
  return out;
}

std::string layoutList(const WindowRow& row) {
  const Options o(row.options, kWindowFlags, kWindowKeys);
  // With fixed, the smallest and largest size both equal the size: 400x300 gives MinWidth =
  // MaxWidth = 400. Without it, the range is 64 to 32000.
  const bool fixed = o.has("fixed");
  // For BackColor, back= wins over backcolor=, which wins over white, but HasBackColor follows
  // back= only. The backcolor lookup runs first as an argument, so a backcolor value that is not a
  // colour throws even when back= is given.
  std::vector<LayoutEntry> entries{
      {"Placement", std::int32_t{row.placement}},
      {"Width", std::int32_t{row.width}},
      {"Height", std::int32_t{row.height}},
      {"MinWidth", std::int32_t{fixed ? row.width : 64}},
      {"MinHeight", std::int32_t{fixed ? row.height : 64}},
      {"MaxWidth", std::int32_t{fixed ? row.width : 32000}},
      {"MaxHeight", std::int32_t{fixed ? row.height : 32000}},
      {"Frame", std::int32_t{row.frame}},
      {"Composite", o.has("composite")},
      {"HasBackColor", o.hasValue("back")},
      {"BackColor", o.colour("back", o.colour("backcolor", kWhite))},
      {"Title", std::string(row.title)},
      {"Visible", !o.has("hidden")},
      {"FullScreen", o.has("fullscreen")},
      {"MenuBarVisible", true},
      {"CloseButton", !o.has("noclose")},
      {"Resizeable", o.has("resizable")},
      {"LiveResize", o.has("liveresize")},
      {"MaximizeButton", o.has("maximize")},
      {"MinimizeButton", o.has("minimize")},
      {"MacProcID", std::int32_t{0}},
  };
  return encodeLayout(entries);
}

}  // namespace kit
