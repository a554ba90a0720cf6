#include "kit/table.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace kit {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The options of a row: flags and key=value pairs.
class Options {
 public:
  Options(std::string_view text, const std::set<std::string_view>& flags, const std::set<std::string_view>& keys) {
    while (!text.empty()) {
      const size_t semi = text.find(';');
      const std::string_view item = trim(text.substr(0, semi));
      text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
      if (item.empty()) continue;
      const size_t eq = item.find('=');
      if (eq == std::string_view::npos) {
        if (!flags.count(item)) throw LayoutError("unknown option " + std::string(item));
        flags_.insert(item);
      } else {
        const std::string_view key = trim(item.substr(0, eq));
        if (!keys.count(key)) throw LayoutError("unknown option " + std::string(key));
        values_[key] = item.substr(eq + 1);
      }
    }
  }

  bool has(std::string_view flag) const { return flags_.count(flag) > 0; }

  std::string text(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return std::string(it == values_.end() ? fallback : it->second);
  }

  std::int32_t number(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::int32_t v = 0;
    auto r = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    if (r.ec != std::errc() || r.ptr != it->second.data() + it->second.size())
      throw LayoutError("option " + std::string(key) + " is not a number");
    return v;
  }

  Colour colour(std::string_view key, Colour fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto c = colourFromHex(it->second);
    if (!c) throw LayoutError("option " + std::string(key) + " is not a colour");
    return *c;
  }

  bool hasValue(std::string_view key) const { return values_.count(key) > 0; }

  // Every flag and key the row uses.
  std::vector<std::string_view> used() const {
    std::vector<std::string_view> out(flags_.begin(), flags_.end());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
  }

 private:
  std::set<std::string_view, std::less<>> flags_;
  std::map<std::string_view, std::string_view, std::less<>> values_;
};

const std::set<std::string_view> kControlFlags{
    "bold",    "italic",    "underline", "hidden", "disabled", "default", "cancel",   "left",     "center",
    "right",   "multiline", "checked",   "readonly", "password", "vscroll", "noheading", "small",  "lockleft",
    "locktop", "lockright", "lockbottom", "fit"};
const std::set<std::string_view> kControlKeys{"value",       "color",      "back", "fill", "border", "topleft",
                                              "bottomright", "line",       "x1",   "y1",   "x2",     "y2",
                                              "style",       "font",       "help"};
const std::set<std::string_view> kWindowFlags{"minimize", "maximize", "resizable", "composite", "liveresize",
                                              "hidden",   "noclose",  "fullscreen", "fixed"};
const std::set<std::string_view> kWindowKeys{"back", "backcolor"};

// The entries each option feeds; a kind whose list has none of them cannot
// use the option.
const std::map<std::string_view, std::vector<std::string_view>, std::less<>>& optionEntries() {
  static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> m{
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
      {"fit", {"Multiline"}},  // labels only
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
  return m;
}

bool kindUses(Kind kind, std::string_view option) {
  const auto& entries = entriesOf(kind);
  for (std::string_view e : optionEntries().at(option))
    if (std::find(entries.begin(), entries.end(), e) != entries.end()) {
      // A tab control's Value is its selected tab (value=), not a tick.
      if (e == "Value" && option == "checked" && kind == Kind::TabPanel) continue;
      if (e == "Value" && option == "value" && kind != Kind::TabPanel) continue;
      return true;
    }
  return false;
}

}  // namespace

bool hasFlag(const ControlRow& row, std::string_view flag) {
  return Options(row.options, kControlFlags, kControlKeys).has(flag);
}

std::string layoutList(const ControlRow& row) {
  const Options o(row.options, kControlFlags, kControlKeys);
  const std::string where = " (control " + std::string(row.name) + ", a " + std::string(kindName(row.kind)) + ")";
  for (std::string_view option : o.used())
    if (!kindUses(row.kind, option)) throw LayoutError("option " + std::string(option) + " does not apply" + where);
  const auto& kindEntries = entriesOf(row.kind);
  const bool hasTextEntry = std::any_of(kindEntries.begin(), kindEntries.end(), [](std::string_view e) {
    return e == "Caption" || e == "Text" || e == "TabDefinition" || e == "InitialValue";
  });
  if (!row.text.empty() && !hasTextEntry) throw LayoutError("a text does not apply" + where);
  if (row.textSize != 0 && !hasTextEntry) throw LayoutError("a text size does not apply" + where);
  if (row.backdrop && row.kind != Kind::Canvas) throw LayoutError("a backdrop does not apply" + where);
  const bool field = row.kind == Kind::TextField || row.kind == Kind::TextClass;
  std::vector<LayoutEntry> entries;
  for (std::string_view name : entriesOf(row.kind)) {
    LayoutValue v;
    const std::string n(name);
    if (n == "Name") v = std::string(row.name);
    else if (n == "Index") v = std::numeric_limits<std::int32_t>::min();
    else if (n == "Left") v = o.number("x1", row.left);
    else if (n == "Top") v = o.number("y1", row.top);
    else if (n == "Width") v = std::int32_t{row.width};
    else if (n == "Height") v = std::int32_t{row.height};
    else if (n == "X1") v = o.number("x1", row.left);
    else if (n == "Y1") v = o.number("y1", row.top);
    else if (n == "X2") v = o.number("x2", row.left + row.width);
    else if (n == "Y2") v = o.number("y2", row.top + row.height);
    else if (n == "LockLeft") v = o.has("lockleft");
    else if (n == "LockTop") v = o.has("locktop");
    else if (n == "LockRight") v = o.has("lockright");
    else if (n == "LockBottom") v = o.has("lockbottom");
    else if (n == "TabPanelIndex") v = std::int32_t{row.tab};
    else if (n == "TabIndex") v = std::int32_t{row.tabIndex};
    else if (n == "TabStop") v = true;
    else if (n == "InitialParent") v = std::string(row.parent);
    else if (n == "Visible") v = !o.has("hidden");
    else if (n == "Enabled") v = !o.has("disabled");
    else if (n == "HelpTag") v = o.text("help", "");
    else if (n == "AutoDeactivate") v = true;
    else if (n == "TextFont") v = o.text("font", "System");
    else if (n == "Bold") v = o.has("bold");
    else if (n == "Italic") v = o.has("italic");
    else if (n == "Underline") v = o.has("underline");
    else if (n == "DataSource" || n == "DataField" || n == "Format" || n == "Mask" || n == "CueText" ||
             n == "ColumnWidths")
      v = std::string();
    else if (n == "Caption" || n == "Text" || n == "TabDefinition" || n == "InitialValue") v = std::string(row.text);
    else if (n == "TextAlign") v = std::int32_t{o.has("center") ? 1 : o.has("right") ? 2 : 0};
    else if (n == "Alignment") v = std::int32_t{o.has("center") ? 2 : o.has("right") ? 3 : 0};
    else if (n == "TextColor") v = o.colour("color", kBlack);
    else if (n == "Multiline") v = o.has("multiline");
    else if (n == "Selectable" || n == "Transparent" || n == "AcceptTabs" || n == "AutomaticallyCheckSpelling" ||
             n == "AcceptFocus" || n == "DoubleBuffer" || n == "ScrollbarHorizontal" || n == "Hierarchical" ||
             n == "EnableDrag" || n == "EnableDragReorder" || n == "RequiresSelection" || n == "ColumnsResizable")
      v = false;
    else if (n == "Border") v = true;
    else if (n == "Password") v = o.has("password");
    else if (n == "UseFocusRing") v = row.kind != Kind::Listbox;
    else if (n == "BackColor") v = o.colour("back", field ? kWhite : kBlack);
    else if (n == "HasBackColor") v = o.hasValue("back");
    else if (n == "ReadOnly") v = o.has("readonly");
    else if (n == "LimitText") v = std::int32_t{0};
    else if (n == "Default") v = o.has("default");
    else if (n == "Cancel") v = o.has("cancel");
    else if (n == "ButtonStyle") v = o.number("style", 0);
    else if (n == "CaptionAlign") v = std::int32_t{3};
    else if (n == "CaptionPlacement") v = std::int32_t{1};
    else if (n == "CaptionDelta" || n == "IconAlign" || n == "IconDX" || n == "IconDY" || n == "Bevel" ||
             n == "HasMenu" || n == "MenuValue" || n == "ButtonType" || n == "_ScrollOffset" || n == "SelectionType" ||
             n == "GridLinesVertical")
      v = std::int32_t{0};
    else if (n == "Value") {
      if (row.kind == Kind::TabPanel) v = o.number("value", 0);
      else v = o.has("checked");
    } else if (n == "State") v = std::int32_t{o.has("checked") ? 1 : 0};
    else if (n == "ListIndex") v = o.number("value", 0);
    else if (n == "SmallTabs") v = o.has("small");
    else if (n == "ColumnCount" || n == "GridLinesHorizontal") v = std::int32_t{1};
    else if (n == "HasHeading") v = !o.has("noheading");
    else if (n == "HeadingIndex" || n == "DefaultRowHeight" || n == "_ScrollWidth") v = std::int32_t{-1};
    else if (n == "ScrollBarVertical") v = o.has("vscroll");
    else if (n == "AutoHideScrollbars") v = true;
    else if (n == "EraseBackground") v = true;
    else if (n == "FillColor") v = o.colour("fill", kWhite);
    else if (n == "BorderWidth") v = o.number("border", 1);
    else if (n == "TopLeftColor") v = o.colour("topleft", kBlack);
    else if (n == "BottomRightColor") v = o.colour("bottomright", kBlack);
    else if (n == "LineColor") v = o.colour("line", kBlack);
    else throw LayoutError("no table value for entry " + n);
    entries.push_back({n, std::move(v)});
  }
  return encodeLayout(entries);
}

std::string layoutList(const WindowRow& row) {
  const Options o(row.options, kWindowFlags, kWindowKeys);
  const bool fixed = o.has("fixed");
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
