#include "kit/controls.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdio>
#include <limits>

#include "kit/qt/internal.h"
#include "kit/qt/widgets.h"
#include "kit/window.h"

namespace kit {

using detail::qc;
using detail::qs;
using detail::ss;

namespace {

template <typename T>
T& as(const LayoutValue& v, const std::string& name) {
  if (auto* p = std::get_if<std::remove_const_t<T>>(&const_cast<LayoutValue&>(v))) return *p;
  throw LayoutError("entry " + name + " has the wrong type");
}

std::int32_t intOf(const LayoutEntry& e) { return as<std::int32_t>(e.value, e.name); }
bool boolOf(const LayoutEntry& e) { return as<bool>(e.value, e.name); }
Colour colourOf(const LayoutEntry& e) { return as<Colour>(e.value, e.name); }
const std::string& textOf(const LayoutEntry& e) { return as<std::string>(e.value, e.name); }

// Splits a several-line list text (carriage returns, or line feeds).
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.push_back(cur);
      cur.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  out.push_back(cur);
  return out;
}

// Sets a palette colour of a widget.
void setColour(QWidget* w, QPalette::ColorRole role, Colour c) {
  QPalette p = w->palette();
  p.setColor(role, qc(c));
  w->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Window& window, Kind kind, std::string name, QWidget* widget)
    : window_(window), kind_(kind), name_(std::move(name)), widget_(widget) {
  widget_->setObjectName(qs(name_));
  bridge_ = new detail::Bridge(*this, widget_);
  widget_->installEventFilter(bridge_);
}

Control::~Control() = default;

namespace {

// The events whose handlers are running, outermost first.
struct EventChain {
  std::vector<std::pair<const Control*, Event>> links;
  bool reported = false;
  std::function<void(const std::string&)> reporter;
};

EventChain& chain() {
  static EventChain c;
  return c;
}

std::string describeChain(const Control& last, Event event) {
  const auto& links = chain().links;
  std::string out = "a cycle of event handlers was stopped after " + std::to_string(links.size()) + " nested events: ";
  auto name = [](const Control& c, Event e) {
    return c.window().className() + "." + c.name() + " " + std::string(eventName(e));
  };
  // The first links show how the cycle began; the last ones, what repeats.
  const std::size_t shown = 12;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (i == shown && links.size() > 2 * shown) {
      out += " > ...";
      i = links.size() - shown;
    }
    out += (i ? " > " : "") + name(*links[i].first, links[i].second);
  }
  return out + " > " + name(last, event);
}

}  // namespace

std::function<void(const std::string&)> setEventCycleReporter(std::function<void(const std::string&)> reporter) {
  std::swap(chain().reporter, reporter);
  return reporter;
}

void Control::raise(Event event) {
  std::function<void()>* handler = nullptr;
  switch (event) {
    case Event::Action: handler = &onAction; break;
    case Event::Open: handler = &onOpen; break;
    case Event::Change: handler = &onChange; break;
    case Event::TextChange: handler = &onTextChange; break;
    case Event::Up: handler = &onUp; break;
    case Event::Down: handler = &onDown; break;
    case Event::MouseEnter: handler = &onMouseEnter; break;
    case Event::MouseExit: handler = &onMouseExit; break;
    default: return;
  }
  if (!*handler) return;
  EventChain& c = chain();
  if (c.links.size() >= static_cast<std::size_t>(kMaxEventDepth)) {
    // Handlers that keep setting each other off: the innermost event is
    // dropped, so the chain unwinds instead of overflowing the stack.
    if (!c.reported) {
      c.reported = true;
      const std::string report = describeChain(*this, event);
      if (c.reporter) c.reporter(report);
      else std::fprintf(stderr, "quorvel: %s\n", report.c_str());
    }
    return;
  }
  c.links.emplace_back(this, event);
  struct Pop {
    ~Pop() {
      chain().links.pop_back();
      if (chain().links.empty()) chain().reported = false;
    }
  } pop;
  // A copy: the handler may rebind or destroy the control's handler.
  const std::function<void()> run = *handler;
  run();
}

void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  window_.refreshShown();
}

bool Control::shown() const { return window_.shownInWindow(*this); }

bool Control::enabled() const { return widget_->isEnabled(); }
void Control::setEnabled(bool on) { widget_->setEnabled(on); }

void Control::place() { widget_->setGeometry(left_, top_, width_, height_); }
void Control::setLeft(int v) { left_ = v; place(); }
void Control::setTop(int v) { top_ = v; place(); }
void Control::setWidth(int v) { width_ = v; place(); }
void Control::setHeight(int v) { height_ = v; place(); }

void Control::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return widget_->hasFocus(); }

void Control::setBold(bool on) {
  bold_ = on;
  applyFont();
}

void Control::setTextColor(Colour c) {
  textColor_ = c;
  setColour(widget_, QPalette::WindowText, c);
  setColour(widget_, QPalette::Text, c);
  setColour(widget_, QPalette::ButtonText, c);
}

void Control::setTextSize(int pixels) {
  textSize_ = pixels;
  applyFont();
}

void Control::applyFont() { widget_->setFont(detail::uiFont(fontName_, textSize_, bold_, italic_, underline_)); }

std::string Control::text() const { return {}; }

void Control::apply(const LayoutEntry& e) {
  const std::string& n = e.name;
  if (n == "Left") left_ = intOf(e), place();
  else if (n == "Top") top_ = intOf(e), place();
  else if (n == "Width") width_ = intOf(e), place();
  else if (n == "Height") height_ = intOf(e), place();
  else if (n == "TabPanelIndex") tabPanelIndex_ = intOf(e);
  else if (n == "TabIndex") tabIndex_ = intOf(e);
  else if (n == "InitialParent") parentName_ = textOf(e);
  else if (n == "Visible") visible_ = boolOf(e);
  else if (n == "Enabled") widget_->setEnabled(boolOf(e));
  else if (n == "HelpTag") helpTag_ = textOf(e), widget_->setToolTip(detail::displayText(helpTag_));
  else if (n == "TextFont") fontName_ = textOf(e), applyFont();
  else if (n == "Bold") bold_ = boolOf(e), applyFont();
  else if (n == "Italic") italic_ = boolOf(e), applyFont();
  else if (n == "Underline") underline_ = boolOf(e), applyFont();
  else if (n == "TextColor") setTextColor(colourOf(e));
  else if (n == "Name") {
    if (textOf(e) != name_) throw LayoutError("layout list names " + textOf(e) + " for control " + name_);
  }
  // The remaining entries (anchoring, drawing options, data binding) change
  // nothing for windows that never resize.
}

// ---------------------------------------------------------------- TabPanel

int TabPanel::value() const { return static_cast<QTabWidget*>(widget_)->currentIndex(); }
void TabPanel::setValue(int index) { static_cast<QTabWidget*>(widget_)->setCurrentIndex(index); }
int TabPanel::tabCount() const { return static_cast<QTabWidget*>(widget_)->count(); }
std::string TabPanel::caption(int index) const { return ss(static_cast<QTabWidget*>(widget_)->tabText(index)); }
std::string TabPanel::text() const { return caption(value()); }

void TabPanel::apply(const LayoutEntry& e) {
  auto* tabs = static_cast<QTabWidget*>(widget_);
  if (e.name == "TabDefinition") {
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0) delete tabs->widget(0);
    for (const auto& caption : lines(textOf(e))) tabs->addTab(new QWidget, qs(caption));
  } else if (e.name == "Value") {
    setValue(intOf(e));
  } else if (e.name == "SmallTabs") {
    // one tab size on every platform
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- GroupBox

std::string GroupBox::caption() const { return ss(static_cast<QGroupBox*>(widget_)->title()); }
void GroupBox::setCaption(const std::string& text) { static_cast<QGroupBox*>(widget_)->setTitle(qs(text)); }
void GroupBox::apply(const LayoutEntry& e) {
  if (e.name == "Caption") setCaption(textOf(e));
  else Control::apply(e);
}

// ---------------------------------------------------------------- Label

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  static_cast<QLabel*>(widget_)->setText(detail::displayText(text_));
  align();
  if (fit_) applyFont();
}

void Label::setFitsText(bool on) {
  fit_ = on;
  applyFont();
}

namespace {

// Whether each line of a label's text fits its width, and all lines its
// height, in a font.
bool fitsBox(const std::string& text, const QFont& font, int width, int height) {
  const QStringList lines = detail::displayText(text).split('\n');
  const QFontMetrics m(font);
  if (lines.size() * m.lineSpacing() - m.leading() > height) return false;
  for (const QString& line : lines)
    if (m.horizontalAdvance(line) > width) return false;
  return true;
}

}  // namespace

bool Label::showsWhole() const { return fitsBox(text_, widget_->font(), width_, height_); }

void Label::applyFont() {
  shownSize_ = textSize_;
  QFont font = detail::uiFont(fontName_, textSize_, bold_, italic_, underline_);
  if (fit_ && textSize_ > 0)
    while (shownSize_ > kSmallestFittedSize && !fitsBox(text_, font, width_, height_)) font.setPixelSize(--shownSize_);
  widget_->setFont(font);
}

// One line of text sits in the middle of the label's height, level with
// the text of a field beside it; several lines start at the top.
void Label::align() {
  const bool oneLine = !multiline_ && text_.find_first_of("\r\n") == std::string::npos;
  const Qt::Alignment horizontal = textAlign_ == 1 ? Qt::AlignHCenter : textAlign_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(horizontal | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
}

void Label::apply(const LayoutEntry& e) {
  auto* label = static_cast<QLabel*>(widget_);
  if (e.name == "Text") setText(textOf(e));
  else if (e.name == "TextAlign") {
    textAlign_ = intOf(e);
    align();
  } else if (e.name == "Multiline") {
    multiline_ = boolOf(e);
    label->setWordWrap(multiline_);
    align();
  } else if (e.name == "Selectable") {
    label->setTextInteractionFlags(boolOf(e) ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- TextField

std::string TextField::text() const { return lastText_; }

namespace {

// A text cut to at most limit characters (code points, never half of one);
// a limit of 0 is none.
QString cutToLimit(const QString& text, int limit) {
  if (limit <= 0 || text.size() <= limit) return text;
  qsizetype units = 0;
  for (int n = 0; n < limit && units < text.size(); ++n)
    units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  return text.left(units);
}

}  // namespace

void TextField::setText(const std::string& text) {
  const QString shown = cutToLimit(qs(text), limit_);
  std::string now = ss(shown);
  if (now == lastText_) return;
  lastText_ = std::move(now);
  auto* edit = static_cast<QLineEdit*>(widget_);
  {
    const QSignalBlocker block(edit);
    edit->setText(shown);
    edit->setCursorPosition(0);
  }
  raise(Event::TextChange);
}

int TextField::selStart() const { return static_cast<QLineEdit*>(widget_)->cursorPosition(); }

void TextField::setSelStart(int position) {
  auto* edit = static_cast<QLineEdit*>(widget_);
  edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

void TextField::userEdited() {
  auto* edit = static_cast<QLineEdit*>(widget_);
  const QString typed = edit->text();
  const QString kept = cutToLimit(typed, limit_);
  if (kept.size() != typed.size()) {
    const QSignalBlocker block(edit);
    edit->setText(kept);
  }
  std::string now = ss(kept);
  if (now == lastText_) return;
  lastText_ = std::move(now);
  raise(Event::TextChange);
}

void TextField::setBackColor(Colour c) {
  backColor_ = c;
  setColour(widget_, QPalette::Base, c);
}

bool TextField::readOnly() const { return static_cast<QLineEdit*>(widget_)->isReadOnly(); }
void TextField::setReadOnly(bool on) { static_cast<QLineEdit*>(widget_)->setReadOnly(on); }

void TextField::apply(const LayoutEntry& e) {
  auto* edit = static_cast<QLineEdit*>(widget_);
  if (e.name == "Text") {
    // The initial text: no handler is bound yet, nothing to raise.
    const QString initial = cutToLimit(qs(textOf(e)), limit_);
    lastText_ = ss(initial);
    const QSignalBlocker block(edit);
    edit->setText(initial);
    edit->setCursorPosition(0);
  } else if (e.name == "BackColor") {
    setBackColor(colourOf(e));
  } else if (e.name == "Alignment") {
    const int a = intOf(e);
    edit->setAlignment(Qt::AlignVCenter | (a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft));
  } else if (e.name == "ReadOnly") {
    edit->setReadOnly(boolOf(e));
  } else if (e.name == "Password") {
    edit->setEchoMode(boolOf(e) ? QLineEdit::Password : QLineEdit::Normal);
  } else if (e.name == "Border") {
    edit->setFrame(boolOf(e));
  } else if (e.name == "LimitText") {
    // The field itself takes any length: a limit cuts whole characters,
    // where the widget would cut a character in two.
    limit_ = std::max(intOf(e), 0);
    edit->setMaxLength(std::numeric_limits<int>::max());
  } else if (e.name == "CueText") {
    edit->setPlaceholderText(qs(textOf(e)));
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- PushButton

std::string PushButton::caption() const { return ss(static_cast<QPushButton*>(widget_)->text()); }
void PushButton::setCaption(const std::string& text) { static_cast<QPushButton*>(widget_)->setText(qs(text)); }
void PushButton::push() { static_cast<QPushButton*>(widget_)->click(); }

void PushButton::apply(const LayoutEntry& e) {
  auto* button = static_cast<QPushButton*>(widget_);
  if (e.name == "Caption") setCaption(textOf(e));
  else if (e.name == "Default") isDefault_ = boolOf(e), button->setDefault(isDefault_);
  else if (e.name == "ButtonStyle") button->setProperty("kitStyle", intOf(e));
  else if (e.name == "HasBackColor") hasBackColor_ = boolOf(e);
  else if (e.name == "BackColor") {
    backColor_ = colourOf(e);
    if (hasBackColor_) setColour(widget_, QPalette::Button, backColor_);
  } else if (e.name == "AcceptFocus") {
    if (!boolOf(e)) button->setFocusPolicy(Qt::NoFocus);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- RadioButton

std::string RadioButton::caption() const { return ss(static_cast<QRadioButton*>(widget_)->text()); }
void RadioButton::setCaption(const std::string& text) { static_cast<QRadioButton*>(widget_)->setText(qs(text)); }
bool RadioButton::value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void RadioButton::setValue(bool on) {
  auto* radio = static_cast<QRadioButton*>(widget_);
  const QSignalBlocker block(radio);
  radio->setChecked(on);
}

void RadioButton::apply(const LayoutEntry& e) {
  if (e.name == "Caption") setCaption(textOf(e));
  else if (e.name == "Value") setValue(boolOf(e));
  else Control::apply(e);
}

// ---------------------------------------------------------------- CheckBox

std::string CheckBox::caption() const { return ss(static_cast<QCheckBox*>(widget_)->text()); }
void CheckBox::setCaption(const std::string& text) { static_cast<QCheckBox*>(widget_)->setText(qs(text)); }
bool CheckBox::value() const { return value_; }

void CheckBox::setValue(bool on) {
  if (on == value_) return;
  value_ = on;
  {
    auto* box = static_cast<QCheckBox*>(widget_);
    const QSignalBlocker block(box);
    box->setChecked(on);
  }
  raise(Event::Action);
}

void CheckBox::userToggled() {
  value_ = static_cast<QCheckBox*>(widget_)->isChecked();
  raise(Event::Action);
}

void CheckBox::apply(const LayoutEntry& e) {
  auto* box = static_cast<QCheckBox*>(widget_);
  if (e.name == "Caption") {
    setCaption(textOf(e));
  } else if (e.name == "Value" || e.name == "State") {
    value_ = e.name == "Value" ? boolOf(e) : intOf(e) != 0;
    const QSignalBlocker block(box);
    box->setChecked(value_);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- RowList

namespace {
QComboBox* comboOf(QWidget* w) { return qobject_cast<QComboBox*>(w); }
QTableWidget* tableOf(QWidget* w) { return qobject_cast<QTableWidget*>(w); }
}  // namespace

void RowList::addRow(const std::string& text) {
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->addItem(qs(text));
    if (listIndex_ < 0) combo->setCurrentIndex(-1);
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const int r = table->rowCount();
    table->insertRow(r);
    auto* item = new QTableWidgetItem(qs(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(r, 0, item);
  }
}

void RowList::deleteAllRows() {
  const bool hadSelection = listIndex_ >= 0;
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->clear();
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const QSignalBlocker blockSelection(table->selectionModel());
    table->setRowCount(0);
  }
  listIndex_ = -1;
  if (hadSelection) raise(Event::Change);
}

int RowList::rowCount() const {
  if (auto* combo = comboOf(widget_)) return combo->count();
  if (auto* table = tableOf(widget_)) return table->rowCount();
  return 0;
}

std::string RowList::row(int index) const {
  if (index < 0 || index >= rowCount()) return {};
  if (auto* combo = comboOf(widget_)) return ss(combo->itemText(index));
  if (auto* table = tableOf(widget_)) {
    auto* item = table->item(index, 0);
    return item ? ss(item->text()) : std::string();
  }
  return {};
}

std::string RowList::text() const { return row(listIndex_); }

void RowList::setListIndex(int index) {
  if (index < -1 || index >= rowCount()) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const QSignalBlocker blockSelection(table->selectionModel());
    if (index < 0) table->clearSelection();
    else table->selectRow(index);
    table->viewport()->update();
  }
  raise(Event::Change);
}

void RowList::userSelected(int index) {
  if (index == listIndex_) return;
  listIndex_ = index;
  raise(Event::Change);
}

void RowList::setHeading(int column, const std::string& text) {
  if (column != 0) return;
  heading_ = text;
  if (auto* table = tableOf(widget_)) table->setHorizontalHeaderItem(0, new QTableWidgetItem(qs(text)));
}

void RowList::applyFont() {
  Control::applyFont();
  if (auto* table = tableOf(widget_)) {
    const int rowHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
}

void RowList::apply(const LayoutEntry& e) {
  auto* table = tableOf(widget_);
  if (e.name == "InitialValue") {
    if (!textOf(e).empty())
      for (const auto& r : lines(textOf(e))) addRow(r);
    if (rowCount() > 0 && listIndex_ < 0 && initialIndex_ >= 0 && initialIndex_ < rowCount()) {
      listIndex_ = -1;
      setListIndex(initialIndex_);
    }
  } else if (e.name == "ListIndex") {
    initialIndex_ = intOf(e);
    if (rowCount() > 0) setListIndex(initialIndex_);
  } else if (table && e.name == "HasHeading") {
    table->horizontalHeader()->setVisible(boolOf(e));
  } else if (table && e.name == "ScrollBarVertical") {
    table->setVerticalScrollBarPolicy(boolOf(e) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (table && e.name == "ScrollbarHorizontal") {
    table->setHorizontalScrollBarPolicy(boolOf(e) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (table && e.name == "Border") {
    table->setFrameShape(boolOf(e) ? QFrame::StyledPanel : QFrame::NoFrame);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- Canvas

void Canvas::setBackdrop(PictureRef picture) {
  backdrop_ = std::move(picture);
  widget_->update();
}

std::string Canvas::text() const { return backdrop_ ? backdrop_->fileName() : std::string(); }

// ---------------------------------------------------------------- Rectangle

void Rectangle::setFillColor(Colour c) {
  fill_ = c;
  widget_->update();
}

void Rectangle::apply(const LayoutEntry& e) {
  if (e.name == "FillColor") fill_ = colourOf(e);
  else if (e.name == "BorderWidth") borderWidth_ = intOf(e);
  else if (e.name == "TopLeftColor") topLeft_ = colourOf(e);
  else if (e.name == "BottomRightColor") bottomRight_ = colourOf(e);
  else Control::apply(e);
  widget_->update();
}

// ---------------------------------------------------------------- Line

void Line::placeLine() {
  const int pad = std::max(borderWidth_, 1);
  left_ = std::min(x1_, x2_);
  top_ = std::min(y1_, y2_);
  width_ = std::abs(x2_ - x1_) + pad;
  height_ = std::abs(y2_ - y1_) + pad;
  place();
}

void Line::apply(const LayoutEntry& e) {
  const std::string& n = e.name;
  if (n == "X1") x1_ = intOf(e), placeLine();
  else if (n == "Y1") y1_ = intOf(e), placeLine();
  else if (n == "X2") x2_ = intOf(e), placeLine();
  else if (n == "Y2") y2_ = intOf(e), placeLine();
  else if (n == "BorderWidth") borderWidth_ = intOf(e), placeLine();
  else if (n == "LineColor") colour_ = colourOf(e), widget_->update();
  else if (n == "Left" || n == "Top" || n == "Width" || n == "Height") {
    // the end points place a line
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- UpDownArrows

void UpDownArrows::pressUp() {
  if (enabled()) raise(Event::Up);
}
void UpDownArrows::pressDown() {
  if (enabled()) raise(Event::Down);
}

}  // namespace kit
