/*
 * Implements the control base and each control kind on top of Qt widgets. A control keeps all of
 * its state in its own fields. Layout entries reach it through apply, which each kind overrides
 * and which falls back to Control::apply. The widget is made lazily by realise: makeWidget builds
 * it, then syncWidget copies the held state into it. Every setter updates the widget only if one
 * exists. User actions arrive through connected signals in methods such as userEdited and
 * userSelected, which update the held value and raise an event. Changes made from code are done
 * under QSignalBlocker so they do not come back as user events. raise keeps one process-wide chain
 * of nested events, which it uses to stop handler cycles.
 */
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
#include "kit/services.h"
#include "kit/window.h"

namespace kit {

using detail::qc;
using detail::qs;
using detail::ss;

namespace {

// Returns the variant's alternative of type T if the entry holds it, and throws LayoutError naming
// the entry otherwise. The const_cast only lets get_if hand back a non-const pointer; the callers
// here only read through it.
template <typename T>
T& as(const LayoutValue& v, const std::string& name) {
  if (auto* p = std::get_if<std::remove_const_t<T>>(&const_cast<LayoutValue&>(v))) return *p;
  throw LayoutError("entry " + name + " has the wrong type");
}

// Typed readers of a layout entry. An entry whose value has another type stops the whole apply
// with LayoutError.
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
      // A CR LF pair counts as one break, and a lone CR or LF each end a line. For example,
      // "a\r\nb\n" gives "a", then "b", then a final "".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  // The last piece is always pushed, so an empty text gives one empty line and a trailing break
  // gives a trailing empty line.
  out.push_back(cur);
  return out;
}

// Sets a palette colour of a widget.
void setColour(QWidget* w, QPalette::ColorRole role, Colour c) {
  // palette() returns a copy, so the copy is changed and set back; the other roles keep their
  // values.
  QPalette p = w->palette();
  p.setColor(role, qc(c));
  w->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Window& window, Kind kind, std::string name)
    : window_(window), kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

// A control with no widget yet asks its window to realise it. The pointer returned is whatever
// that realisation stored in widget_.
QWidget* Control::widget() const {
  if (!widget_) window_.realise(const_cast<Control&>(*this));
  return widget_;
}

void Control::realise(QWidget* parent) {
  // Idempotent: a realised control keeps its widget.
  if (widget_) return;
  ready();
  widget_ = makeWidget(parent);
  widget_->setObjectName(qs(name_));
  // The widget is hidden at first, so an unrealised tab's controls never flash before the window
  // decides what shows.
  widget_->hide();  // shown by the window's refresh, when its tab is
  // The event filter is installed before syncWidget, so it is in place for everything the widget
  // does from then on.
  widget_->installEventFilter(new detail::Bridge(*this, widget_));
  // syncWidget runs last, so the kinds' overrides can rely on widget_ being set.
  syncWidget();
}

// The row's string views are repointed by defer to this struct's own strings and to the control's
// name_. Keeping the struct behind a unique_ptr keeps those addresses fixed.
struct Control::PendingRow {
  ControlRow row;  // its views point into the strings below and the name
  std::string parent, text, options;
};

void Control::configure() const {
  // Taken first: while the list is applied, the control is ready.
  const std::unique_ptr<PendingRow> pending = std::move(pending_);
  // As when it was created: no handler hears its own configuration.
  auto* self = const_cast<Control*>(this);
  // configuring_ makes raise return at once for this control. It is cleared on both the normal and
  // the throwing path, and the exception is passed on.
  self->configuring_ = true;
  try {
    self->configureFrom(pending->row);
  } catch (...) {
    self->configuring_ = false;
    throw;
  }
  self->configuring_ = false;
}

void Control::configureFrom(const ControlRow& row) {
  // The text size is set before the layout list, so the fonts applied by the entries already use
  // it. A size of zero or less leaves textSize_ unchanged.
  if (kindHasText(kind_) && row.textSize > 0) setTextSize(row.textSize);
  // The cast is sound only because kind_ says Canvas.
  if (kind_ == Kind::Canvas && row.backdrop) static_cast<Canvas*>(this)->setBackdropRequest(row.backdrop);
  // The window checked the row when it created the control.
  for (const auto& entry : decodeLayout(layoutListOfChecked(row), kind_)) apply(entry);
  // Fitting is turned on after the list is applied, so the label is measured with its final text
  // and box.
  if (kind_ == Kind::Label && hasFlag(row, "fit")) static_cast<Label*>(this)->setFitsText(true);
}

void Control::defer(const ControlRow& row) {
  // The strings are copied first. The row is copied whole, and its views, which still point into
  // the caller's strings, are then repointed to the copies and to name_.
  auto p = std::make_unique<PendingRow>();
  p->parent = row.parent;
  p->text = row.text;
  p->options = row.options;
  p->row = row;
  p->row.name = name_;
  p->row.parent = p->parent;
  p->row.text = p->text;
  p->row.options = p->options;
  pending_ = std::move(p);
}

// Only valid while a row is deferred; pending_ is not checked.
int Control::pendingTab() const { return pending_->row.tab; }

// Before configure, this is the deferred row's parent; afterwards it is the InitialParent entry's
// value.
const std::string& Control::parentOf() const { return pending_ ? pending_->parent : parentName_; }

int Control::tabIndexOf() const { return pending_ ? pending_->row.tabIndex : tabIndex_; }

void Control::syncWidget() {
  place();
  // A new widget starts enabled, so only a disabled control needs the call.
  if (!enabled_) widget_->setEnabled(false);
  if (!helpTag_.empty()) widget_->setToolTip(detail::displayText(helpTag_));
  applyFont();
  applyTextColour();
}

namespace {

// The events whose handlers are running, outermost first.
struct EventChain {
  // The stack of events whose handlers are running. reported makes sure a runaway chain is
  // reported once, until it unwinds fully.
  std::vector<std::pair<const Control*, Event>> links;
  bool reported = false;
  std::function<void(const std::string&)> reporter;
};

EventChain& chain() {
  // One chain for the whole process, shared by all windows and controls.
  static EventChain c;
  return c;
}

std::string describeChain(const Control& last, Event event) {
  const auto& links = chain().links;
  // Lists at most 24 links plus the dropped event. For example, with 200 links it prints links 0
  // to 11, then " > ...", then links 188 to 199. A chain of 24 or fewer links is printed whole.
  std::string out = "a cycle of event handlers was stopped after " + std::to_string(links.size()) + " nested events: ";
  auto name = [](const Control& c, Event e) {
    return c.window().className() + "." + c.name() + " " + std::string(eventName(e));
  };
  // The first links show how the cycle began; the last ones, what repeats.
  const std::size_t shown = 12;
  for (std::size_t i = 0; i < links.size(); ++i) {
    // At i == 12 the index jumps to size - 12. The following lines then print those last twelve
    // links.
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
  // Swapping leaves the previous receiver in the argument, which is what gets returned.
  std::swap(chain().reporter, reporter);
  return reporter;
}

void Control::raise(Event event) {
  std::function<void()>* handler = nullptr;
  // Only the eight handlers that take no arguments are raised here. Any other event returns with
  // nothing done.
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
  // Nothing happens while the handler is unbound or the control is still being configured.
  if (!*handler || configuring_) return;
  EventChain& c = chain();
  // At 200 running links the new event is dropped, not run.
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
  // Pop runs even if the handler throws. When the chain empties, reported is reset so a later
  // cycle is reported again.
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
  ready();
  // refreshShown runs only on a real change.
  if (visible_ == on) return;
  visible_ = on;
  window_.refreshShown();
}

bool Control::shown() const { return window_.shownInWindow(*this); }

bool Control::enabled() const {
  // Reads the held flag, not the widget's state.
  ready(); return enabled_; }

void Control::setEnabled(bool on) {
  ready();
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}

void Control::place() {
  // Does nothing before realisation; syncWidget places the widget when it is made.
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}
void Control::setLeft(int v) { left_ = v; place(); }
void Control::setTop(int v) { top_ = v; place(); }
void Control::setWidth(int v) { width_ = v; place(); }
void Control::setHeight(int v) { height_ = v; place(); }

// Realises the control if needed.
void Control::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }
// Answers false for an unrealised control, without realising it.
bool Control::hasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::setBold(bool on) {
  ready();
  bold_ = on;
  applyFont();
}

void Control::setTextColor(Colour c) {
  ready();
  textColor_ = c;
  applyTextColour();
}

void Control::applyTextColour() {
  if (!widget_) return;
  // Black is what the platform's palette draws text in already.
  const QColor wanted = qc(textColor_);
  // If all three roles already have the colour, the widget is given no palette of its own. This is
  // the case for a black control on a palette that already draws black.
  if (widget_->palette().color(QPalette::WindowText) == wanted && widget_->palette().color(QPalette::Text) == wanted &&
      widget_->palette().color(QPalette::ButtonText) == wanted)
    return;
  // WindowText colours labels and group boxes, Text colours edit and list contents, and ButtonText
  // colours button captions. All three are set so every kind takes the colour.
  setColour(widget_, QPalette::WindowText, textColor_);
  setColour(widget_, QPalette::Text, textColor_);
  setColour(widget_, QPalette::ButtonText, textColor_);
}

void Control::setTextSize(int pixels) {
  ready();
  textSize_ = pixels;
  applyFont();
}

void Control::applyFont() {
  // Unrealised controls only keep the values; syncWidget applies the font later.
  if (widget_) widget_->setFont(detail::uiFont(fontName_, textSize_, bold_, italic_, underline_));
}

// The default for kinds that hold no text.
std::string Control::text() const { return {}; }

void Control::apply(const LayoutEntry& e) {
  ready();
  // entryKey appears in case labels, so it is evaluated at compile time. Two entry names with the
  // same key would not compile.
  switch (entryKey(e.name)) {
    case entryKey("Left"): left_ = intOf(e), place(); break;
    case entryKey("Top"): top_ = intOf(e), place(); break;
    case entryKey("Width"): width_ = intOf(e), place(); break;
    case entryKey("Height"): height_ = intOf(e), place(); break;
    case entryKey("TabPanelIndex"): tabPanelIndex_ = intOf(e); break;
    case entryKey("TabIndex"): tabIndex_ = intOf(e); break;
    case entryKey("InitialParent"): parentName_ = textOf(e); break;
    // Sets only the flag, without the refreshShown that setVisible calls.
    case entryKey("Visible"): visible_ = boolOf(e); break;
    case entryKey("Enabled"): setEnabled(boolOf(e)); break;
    case entryKey("HelpTag"):
      helpTag_ = textOf(e);
      if (widget_) widget_->setToolTip(detail::displayText(helpTag_));
      break;
    case entryKey("TextFont"): fontName_ = textOf(e), applyFont(); break;
    case entryKey("Bold"): bold_ = boolOf(e), applyFont(); break;
    case entryKey("Italic"): italic_ = boolOf(e), applyFont(); break;
    case entryKey("Underline"): underline_ = boolOf(e), applyFont(); break;
    case entryKey("TextColor"): setTextColor(colourOf(e)); break;
    // The entry must repeat the control's own name. Any other name throws LayoutError.
    case entryKey("Name"):
      if (textOf(e) != name_) throw LayoutError("layout list names " + textOf(e) + " for control " + name_);
      break;
    default:
      // The remaining entries (anchoring, drawing options, data binding)
      // change nothing for windows that never resize.
      break;
  }
}

// ---------------------------------------------------------------- TabPanel
// The tab control is made at once: the window's pages hang on it.

QWidget* TabPanel::makeWidget(QWidget* parent) { return new QTabWidget(parent); }

// Each accessor goes through widget(), so it realises the tab control if needed.
int TabPanel::value() const { return static_cast<QTabWidget*>(widget())->currentIndex(); }
void TabPanel::setValue(int index) { static_cast<QTabWidget*>(widget())->setCurrentIndex(index); }
int TabPanel::tabCount() const { return static_cast<QTabWidget*>(widget())->count(); }
std::string TabPanel::caption(int index) const { return ss(static_cast<QTabWidget*>(widget())->tabText(index)); }
std::string TabPanel::text() const { return caption(value()); }

void TabPanel::apply(const LayoutEntry& e) {
  // Calling widget() here realises the tab control while its layout list is applied.
  auto* tabs = static_cast<QTabWidget*>(widget());
  if (entryKey(e.name) == entryKey("TabDefinition")) {
    // Signals are blocked, so removing and adding pages raises no tab change.
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0) delete tabs->widget(0);
    // Each page widget is deleted, which also removes it from the tab control, and one blank page
    // is added per line. A definition "A\rB" gives two tabs; an empty one gives a single tab with
    // an empty caption.
    for (const auto& caption : lines(textOf(e))) tabs->addTab(new QWidget, qs(caption));
  } else if (entryKey(e.name) == entryKey("Value")) {
    setValue(intOf(e));
  } else if (entryKey(e.name) == entryKey("SmallTabs")) {
    // one tab size on every platform
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- GroupBox

QWidget* GroupBox::makeWidget(QWidget* parent) { return new QGroupBox(parent); }

void GroupBox::syncWidget() {
  Control::syncWidget();
  // The caption set before realisation reaches the new widget here.
  static_cast<QGroupBox*>(widget_)->setTitle(qs(caption_));
}

void GroupBox::setCaption(const std::string& text) {
  ready();
  caption_ = text;
  if (widget_) static_cast<QGroupBox*>(widget_)->setTitle(qs(text));
}

void GroupBox::apply(const LayoutEntry& e) {
  ready();
  if (entryKey(e.name) == entryKey("Caption")) setCaption(textOf(e));
  else Control::apply(e);
}

// ---------------------------------------------------------------- Label

QWidget* Label::makeWidget(QWidget* parent) {
  auto* w = new QLabel(parent);
  // The label's text is always shown literally, never read as rich text.
  w->setTextFormat(Qt::PlainText);
  return w;
}

void Label::syncWidget() {
  Control::syncWidget();
  auto* label = static_cast<QLabel*>(widget_);
  label->setText(detail::displayText(text_));
  label->setWordWrap(multiline_);
  // A new label allows no text interaction, so only a selectable one needs the flags.
  if (selectable_) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  align();
}

void Label::setText(const std::string& text) {
  ready();
  // The same text changes nothing: no alignment or refitting work.
  if (text == text_) return;
  text_ = text;
  if (widget_) static_cast<QLabel*>(widget_)->setText(detail::displayText(text_));
  // The new text may add or remove line breaks, which changes the vertical alignment.
  align();
  // A fitted label's size depends on its text, so the fit is redone.
  if (fit_) applyFont();
}

void Label::setFitsText(bool on) {
  ready();
  fit_ = on;
  applyFont();
}

namespace {

// Whether each line of a label's text fits its width, and all lines its
// height, in a font.
bool fitsBox(const std::string& text, const QFont& font, int width, int height) {
  // n lines take n times the line spacing, less one leading. For example, 2 lines with a spacing
  // of 16 and a leading of 1 need a height of at least 31. Each line must also fit the width on
  // its own.
  const QStringList lines = detail::displayText(text).split('\n');
  const QFontMetrics m(font);
  if (lines.size() * m.lineSpacing() - m.leading() > height) return false;
  for (const QString& line : lines)
    if (m.horizontalAdvance(line) > width) return false;
  return true;
}

}  // namespace

bool Label::showsWhole() const {
  ready();
  // Measured at the size actually shown, which fitting may have shrunk.
  QFont font = detail::uiFont(fontName_, shownTextSize(), bold_, italic_, underline_);
  return fitsBox(text_, font, width_, height_);
}

int Label::shownTextSize() const {
  ready();
  // shownSize_ caches the result; -1 means it must be worked out again.
  if (shownSize_ < 0) {
    shownSize_ = textSize_;
    // A text size of zero is not fitted. A fitting label shrinks one pixel at a time and stops at
    // kSmallestFittedSize even if the text still does not fit. For example, with a size of 14 that
    // first fits at 11, it tries 14, 13, 12 and keeps 11.
    if (fit_ && textSize_ > 0) {
      QFont font = detail::uiFont(fontName_, textSize_, bold_, italic_, underline_);
      while (shownSize_ > kSmallestFittedSize && !fitsBox(text_, font, width_, height_))
        font.setPixelSize(--shownSize_);
    }
  }
  return shownSize_;
}

void Label::applyFont() {
  // Fitted when asked for or drawn: a label nobody sees measures nothing.
  shownSize_ = -1;
  if (widget_) widget_->setFont(detail::uiFont(fontName_, shownTextSize(), bold_, italic_, underline_));
}

// One line of text sits in the middle of the label's height, level with
// the text of a field beside it; several lines start at the top.
void Label::align() {
  if (!widget_) return;
  // One line means the label is not multiline and the text holds no CR or LF.
  const bool oneLine = !multiline_ && text_.find_first_of("\r\n") == std::string::npos;
  // TextAlign 1 is centred and 2 is right; any other value is left.
  const Qt::Alignment horizontal = textAlign_ == 1 ? Qt::AlignHCenter : textAlign_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(horizontal | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
}

void Label::apply(const LayoutEntry& e) {
  ready();
  switch (entryKey(e.name)) {
    case entryKey("Text"): setText(textOf(e)); break;
    case entryKey("TextAlign"):
      textAlign_ = intOf(e);
      align();
      break;
    case entryKey("Multiline"):
      multiline_ = boolOf(e);
      if (widget_) static_cast<QLabel*>(widget_)->setWordWrap(multiline_);
      align();
      break;
    case entryKey("Selectable"):
      selectable_ = boolOf(e);
      if (widget_)
        static_cast<QLabel*>(widget_)->setTextInteractionFlags(selectable_ ? Qt::TextSelectableByMouse
                                                                            : Qt::NoTextInteraction);
      break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- TextField

namespace {

// A text cut to at most limit characters (code points, never half of one);
// a limit of 0 is none.
QString cutToLimit(const QString& text, int limit) {
  // Each code point takes at least one UTF-16 unit, so a text of at most limit units is already
  // within the limit.
  if (limit <= 0 || text.size() <= limit) return text;
  qsizetype units = 0;
  // Counts code points, stepping two units over a surrogate pair. With limit 2 and the text "a", a
  // surrogate pair, "b" (4 units), the loop stops at unit 3 and keeps "a" and the pair.
  for (int n = 0; n < limit && units < text.size(); ++n)
    units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  return text.left(units);
}

Qt::Alignment fieldAlignment(int a) {
  // Field alignment codes differ from a label's: here 2 is centred, 3 is right, and any other
  // value is left.
  return Qt::AlignVCenter | (a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

QWidget* TextField::makeWidget(QWidget* parent) {
  auto* w = new QLineEdit(parent);
  // The field itself takes any length: a limit cuts whole characters,
  // where the widget would cut a character in two.
  w->setMaxLength(std::numeric_limits<int>::max());
  // textEdited comes only from user editing, never from setText, so text set from code does not
  // pass through userEdited.
  QObject::connect(w, &QLineEdit::textEdited, w, [this] { userEdited(); });
  return w;
}

void TextField::syncWidget() {
  Control::syncWidget();
  auto* edit = static_cast<QLineEdit*>(widget_);
  // Blocked so that copying the held state into the widget raises nothing.
  const QSignalBlocker block(edit);
  // The initial text leaves the insertion point at its end, a text written
  // by code at its start, as on a field that was made at once.
  edit->setText(qs(lastText_));
  if (cursorAtStart_) edit->setCursorPosition(0);
  // Only colours that differ from the defaults are applied. A white background, alignment 0, a
  // frame, no read-only and no password need no call.
  if (backColor_ != kWhite) setColour(widget_, QPalette::Base, backColor_);
  if (alignment_ != 0) edit->setAlignment(fieldAlignment(alignment_));
  if (readOnly_) edit->setReadOnly(true);
  if (password_) edit->setEchoMode(QLineEdit::Password);
  if (!border_) edit->setFrame(false);
  if (!cueText_.empty()) edit->setPlaceholderText(qs(cueText_));
}

std::string TextField::text() const {
  ready();
  // The held copy, which userEdited keeps equal to what the user typed.
  return lastText_;
}

void TextField::setText(const std::string& text) {
  ready();
  // The text is cut to the limit before it is compared, so writing a longer text that cuts to the
  // current one raises nothing.
  const QString shown = cutToLimit(qs(text), limit_);
  std::string now = ss(shown);
  if (now == lastText_) return;
  lastText_ = std::move(now);
  // Remembered so that a later realisation also puts the insertion point at the start.
  cursorAtStart_ = true;
  if (auto* edit = static_cast<QLineEdit*>(widget_)) {
    const QSignalBlocker block(edit);
    edit->setText(shown);
    edit->setCursorPosition(0);
  }
  // Raised for every real change made from code, while the control is not being configured.
  raise(Event::TextChange);
}

// Zero before realisation. The position is counted in the widget's UTF-16 units.
int TextField::selStart() const { return widget_ ? static_cast<QLineEdit*>(widget_)->cursorPosition() : 0; }

void TextField::setSelStart(int position) {
  ready();
  auto* edit = static_cast<QLineEdit*>(widget());
  // Realises the field and keeps the position between 0 and the text length.
  edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

void TextField::userEdited() {
  ready();
  auto* edit = static_cast<QLineEdit*>(widget_);
  const QString typed = edit->text();
  const QString kept = cutToLimit(typed, limit_);
  // The widget's text is reset only when the limit cut something. For example, with a limit of 5,
  // pasting to a length of 7 leaves the first 5 characters.
  if (kept.size() != typed.size()) {
    const QSignalBlocker block(edit);
    edit->setText(kept);
  }
  std::string now = ss(kept);
  // An edit that leaves the text as it was, such as a cut that removed everything typed past the
  // limit, raises nothing.
  if (now == lastText_) return;
  lastText_ = std::move(now);
  raise(Event::TextChange);
}

void TextField::setBackColor(Colour c) {
  ready();
  backColor_ = c;
  // Base is the role the line edit paints its background in.
  if (widget_) setColour(widget_, QPalette::Base, c);
}

void TextField::setReadOnly(bool on) {
  ready();
  readOnly_ = on;
  if (widget_) static_cast<QLineEdit*>(widget_)->setReadOnly(on);
}

bool TextField::canEdit(EditCommand command) const {
  const auto* edit = static_cast<const QLineEdit*>(widget_);
  // An unrealised field offers no command.
  if (!edit) return false;
  const bool editable = !edit->isReadOnly();
  // Cut and Copy need the text to be shown normally, so a password field gives nothing to the
  // clipboard. Clear does not need it.
  const bool shownText = edit->echoMode() == QLineEdit::Normal;
  switch (command) {
    case EditCommand::Undo: return editable && edit->isUndoAvailable();
    case EditCommand::Cut: return editable && shownText && edit->hasSelectedText();
    case EditCommand::Copy: return shownText && edit->hasSelectedText();
    case EditCommand::Clear: return editable && edit->hasSelectedText();
    case EditCommand::Paste: return editable && !services().clipboardText().empty();
  }
  return false;
}

namespace {

// Ends the undo step being typed: the field starts a new step when its
// insertion point moves, so it is moved away and back.
void endUndoStep(QLineEdit& edit) {
  // Nothing is done with a selection or an empty text.
  if (edit.hasSelectedText() || edit.text().isEmpty()) return;
  const int at = edit.cursorPosition();
  // Moves one place left, or right at position 0, which exists because the text is not empty; then
  // back.
  edit.setCursorPosition(at > 0 ? at - 1 : 1);
  edit.setCursorPosition(at);
}

}  // namespace

void TextField::edit(EditCommand command) {
  // A command the field cannot do now is ignored, so callers need not check first.
  if (!canEdit(command)) return;
  // The field's own methods raise TextChange through userEdited.
  auto* edit = static_cast<QLineEdit*>(widget_);
  switch (command) {
    case EditCommand::Undo: edit->undo(); break;
    case EditCommand::Copy: services().setClipboardText(ss(edit->selectedText())); break;
    case EditCommand::Cut:
      services().setClipboardText(ss(edit->selectedText()));
      edit->del();
      break;
    case EditCommand::Clear: edit->del(); break;
    case EditCommand::Paste:
      // A paste is an undo step of its own, as the field's own paste is:
      // undone alone, neither with what was typed before it nor after it.
      // Replacing a selection ends the step before it by itself.
      endUndoStep(*edit);
      edit->insert(qs(services().clipboardText()));
      endUndoStep(*edit);
      break;
  }
}

void TextField::apply(const LayoutEntry& e) {
  ready();
  // Null before realisation. The cases below then only keep the values, which syncWidget applies
  // later.
  auto* edit = static_cast<QLineEdit*>(widget_);
  switch (entryKey(e.name)) {
    case entryKey("Text"):
      // The initial text: no handler is bound yet, nothing to raise.
      lastText_ = limit_ > 0 ? ss(cutToLimit(qs(textOf(e)), limit_)) : textOf(e);
      // An initial text leaves the insertion point at its end when the widget is made.
      cursorAtStart_ = false;
      if (edit) {
        const QSignalBlocker block(edit);
        edit->setText(qs(lastText_));
      }
      break;
    case entryKey("BackColor"): setBackColor(colourOf(e)); break;
    case entryKey("Alignment"):
      alignment_ = intOf(e);
      if (edit) edit->setAlignment(fieldAlignment(alignment_));
      break;
    case entryKey("ReadOnly"): setReadOnly(boolOf(e)); break;
    case entryKey("Password"):
      password_ = boolOf(e);
      if (edit) edit->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
      break;
    case entryKey("Border"):
      border_ = boolOf(e);
      if (edit) edit->setFrame(border_);
      break;
    // A negative limit becomes 0, which means no limit.
    case entryKey("LimitText"): limit_ = std::max(intOf(e), 0); break;
    case entryKey("CueText"):
      cueText_ = textOf(e);
      if (edit) edit->setPlaceholderText(qs(cueText_));
      break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- PushButton

QWidget* PushButton::makeWidget(QWidget* parent) {
  auto* w = new QPushButton(parent);
  // Without auto-default, a button becomes the default only through the Default entry.
  w->setAutoDefault(false);
  // As on macOS, a click does not take the focus from the field being
  // typed in; Tab still reaches the button.
  w->setFocusPolicy(Qt::TabFocus);
  QObject::connect(w, &QPushButton::clicked, w, [this] { raise(Event::Action); });
  return w;
}

void PushButton::syncWidget() {
  Control::syncWidget();
  auto* button = static_cast<QPushButton*>(widget_);
  button->setText(qs(caption_));
  button->setDefault(isDefault_);
  button->setProperty("kitStyle", style_);
  if (hasBackColor_) setColour(widget_, QPalette::Button, backColor_);
  // With AcceptFocus off, the button cannot take focus by Tab either.
  if (!acceptFocus_) button->setFocusPolicy(Qt::NoFocus);
}

void PushButton::setCaption(const std::string& text) {
  ready();
  caption_ = text;
  if (widget_) static_cast<QPushButton*>(widget_)->setText(qs(text));
}

// Realises the button and goes through click(), so the same clicked signal raises Action.
void PushButton::push() { static_cast<QPushButton*>(widget())->click(); }

void PushButton::apply(const LayoutEntry& e) {
  ready();
  auto* button = static_cast<QPushButton*>(widget_);
  switch (entryKey(e.name)) {
    case entryKey("Caption"): setCaption(textOf(e)); break;
    case entryKey("Default"):
      isDefault_ = boolOf(e);
      if (button) button->setDefault(isDefault_);
      break;
    case entryKey("ButtonStyle"):
      style_ = intOf(e);
      if (button) button->setProperty("kitStyle", style_);
      break;
    // Only sets the flag. A BackColor entry after it, or syncWidget, applies the colour.
    case entryKey("HasBackColor"): hasBackColor_ = boolOf(e); break;
    case entryKey("BackColor"):
      backColor_ = colourOf(e);
      // Applied at once only if HasBackColor came before this entry.
      if (hasBackColor_ && button) setColour(widget_, QPalette::Button, backColor_);
      break;
    case entryKey("AcceptFocus"):
      acceptFocus_ = boolOf(e);
      if (button && !acceptFocus_) button->setFocusPolicy(Qt::NoFocus);
      break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- RadioButton

QWidget* RadioButton::makeWidget(QWidget* parent) {
  auto* w = new detail::RadioWidget(parent);
  QObject::connect(w, &QRadioButton::clicked, w, [this, w] {
    // The value is read from the widget when it is clicked, and then Action is raised.
    value_ = w->isChecked();
    raise(Event::Action);
  });
  return w;
}

void RadioButton::syncWidget() {
  Control::syncWidget();
  auto* radio = static_cast<QRadioButton*>(widget_);
  radio->setText(qs(caption_));
  const QSignalBlocker block(radio);
  radio->setChecked(value_);
}

void RadioButton::setCaption(const std::string& text) {
  ready();
  caption_ = text;
  if (widget_) static_cast<QRadioButton*>(widget_)->setText(qs(text));
}

// Unlike a check box, setting the value from code raises no event.
void RadioButton::setValue(bool on) {
  ready();
  value_ = on;
  if (auto* radio = static_cast<QRadioButton*>(widget_)) {
    const QSignalBlocker block(radio);
    radio->setChecked(on);
  }
}

void RadioButton::apply(const LayoutEntry& e) {
  ready();
  switch (entryKey(e.name)) {
    case entryKey("Caption"): setCaption(textOf(e)); break;
    case entryKey("Value"): setValue(boolOf(e)); break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- CheckBox

QWidget* CheckBox::makeWidget(QWidget* parent) {
  auto* w = new QCheckBox(parent);
  // clicked comes only from the user or click(), not from setChecked, so userToggled sees user
  // changes.
  QObject::connect(w, &QCheckBox::clicked, w, [this] { userToggled(); });
  return w;
}

void CheckBox::syncWidget() {
  Control::syncWidget();
  auto* box = static_cast<QCheckBox*>(widget_);
  box->setText(qs(caption_));
  const QSignalBlocker block(box);
  box->setChecked(value_);
}

void CheckBox::setCaption(const std::string& text) {
  ready();
  caption_ = text;
  if (widget_) static_cast<QCheckBox*>(widget_)->setText(qs(text));
}

bool CheckBox::value() const {
  ready();
  return value_;
}

void CheckBox::setValue(bool on) {
  ready();
  // Raises Action only on a real change.
  if (on == value_) return;
  value_ = on;
  if (auto* box = static_cast<QCheckBox*>(widget_)) {
    const QSignalBlocker block(box);
    box->setChecked(on);
  }
  raise(Event::Action);
}

void CheckBox::userToggled() {
  ready();
  value_ = static_cast<QCheckBox*>(widget_)->isChecked();
  raise(Event::Action);
}

void CheckBox::apply(const LayoutEntry& e) {
  ready();
  const std::uint32_t key = entryKey(e.name);
  if (key == entryKey("Caption")) {
    setCaption(textOf(e));
  } else if (key == entryKey("Value") || key == entryKey("State")) {
    // Value takes a boolean, and State takes an integer in which any nonzero value counts as
    // checked. Neither raises an event.
    value_ = key == entryKey("Value") ? boolOf(e) : intOf(e) != 0;
    if (auto* box = static_cast<QCheckBox*>(widget_)) {
      const QSignalBlocker block(box);
      box->setChecked(value_);
    }
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- RowList

namespace {
// qobject_cast gives null for the other widget class and before realisation, so each method below
// branches on which widget a list has.
QComboBox* comboOf(QWidget* w) { return qobject_cast<QComboBox*>(w); }
QTableWidget* tableOf(QWidget* w) { return qobject_cast<QTableWidget*>(w); }

QTableWidgetItem* listItem(const std::string& text) {
  auto* item = new QTableWidgetItem(qs(text));
  // Rows can be selected but not edited in place.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}
}  // namespace

QWidget* RowList::makeWidget(QWidget* parent) {
  // A popup menu is a combo box. Every other list kind is a one-column table whose selection
  // reports its first selected row, or -1 for none.
  if (kind_ == Kind::PopupMenu) {
    auto* w = new QComboBox(parent);
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [this](int i) { userSelected(i); });
    return w;
  }
  auto* w = new detail::ListWidget(parent);
  w->owner = this;
  QObject::connect(w, &QTableWidget::itemSelectionChanged, w, [this, w] {
    const auto rows = w->selectionModel()->selectedRows();
    userSelected(rows.isEmpty() ? -1 : rows.first().row());
  });
  return w;
}

void RowList::syncWidget() {
  Control::syncWidget();
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    // The held rows are copied with signals blocked. showSelection then sets the held index, -1
    // included.
    for (const auto& r : rows_) combo->addItem(qs(r));
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    table->setRowCount(static_cast<int>(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) table->setItem(static_cast<int>(i), 0, listItem(rows_[i]));
    if (!heading_.empty()) table->setHorizontalHeaderItem(0, new QTableWidgetItem(qs(heading_)));
    table->horizontalHeader()->setVisible(hasHeading_);
    table->setVerticalScrollBarPolicy(verticalScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(horizontalScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    table->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
  }
  showSelection();
}

// The widget shows the selected row, without telling anyone.
void RowList::showSelection() {
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(listIndex_);
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const QSignalBlocker blockSelection(table->selectionModel());
    // -1 clears the selection. Both the table and its selection model are blocked, so this change
    // never reaches userSelected.
    if (listIndex_ < 0) table->clearSelection();
    else table->selectRow(listIndex_);
    table->viewport()->update();
  }
}

void RowList::addRow(const std::string& text) {
  ready();
  rows_.push_back(text);
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->addItem(qs(text));
    // A combo box makes the first item added current, so an unselected popup is put back to no
    // selection.
    if (listIndex_ < 0) combo->setCurrentIndex(-1);
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const int r = table->rowCount();
    table->insertRow(r);
    table->setItem(r, 0, listItem(text));
  }
}

void RowList::deleteAllRows() {
  ready();
  const bool hadSelection = listIndex_ >= 0;
  rows_.clear();
  if (auto* combo = comboOf(widget_)) {
    const QSignalBlocker block(combo);
    combo->clear();
  } else if (auto* table = tableOf(widget_)) {
    const QSignalBlocker block(table);
    const QSignalBlocker blockSelection(table->selectionModel());
    table->setRowCount(0);
  }
  listIndex_ = -1;
  // Change is raised only if a row was selected before, since the index becomes -1 either way.
  if (hadSelection) raise(Event::Change);
}

std::string RowList::row(int index) const {
  ready();
  // An out-of-range index, -1 included, gives an empty string. text() therefore gives "" when
  // nothing is selected.
  if (index < 0 || index >= rowCount()) return {};
  return rows_[static_cast<size_t>(index)];
}

std::string RowList::text() const { return row(listIndex_); }

void RowList::setListIndex(int index) {
  ready();
  // Only -1 to rowCount()-1 are accepted; anything else is ignored without an event. For example,
  // with 3 rows, 3 is ignored and -1 clears the selection.
  if (index < -1 || index >= rowCount()) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  showSelection();
  raise(Event::Change);
}

void RowList::userSelected(int index) {
  ready();
  // The widget reports indexes it already shows; only a real change raises Change.
  if (index == listIndex_) return;
  listIndex_ = index;
  raise(Event::Change);
}

void RowList::setHeading(int column, const std::string& text) {
  ready();
  // Lists have one column, so a heading for any other column is dropped.
  if (column != 0) return;
  heading_ = text;
  if (auto* table = tableOf(widget_)) table->setHorizontalHeaderItem(0, new QTableWidgetItem(qs(text)));
}

void RowList::applyFont() {
  Control::applyFont();
  if (auto* table = tableOf(widget_)) {
    // Each row is 4 pixels taller than the font's height and follows every font change.
    const int rowHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
}

void RowList::apply(const LayoutEntry& e) {
  ready();
  auto* table = tableOf(widget_);
  const std::uint32_t key = entryKey(e.name);
  const bool list = kind_ == Kind::Listbox;
  if (key == entryKey("InitialValue")) {
    // An empty InitialValue adds no row, where lines() would give one empty row.
    if (!textOf(e).empty())
      for (const auto& r : lines(textOf(e))) addRow(r);
    // ListIndex may come before the rows. Once rows exist, the remembered initial index is
    // selected if it is in range.
    if (rowCount() > 0 && listIndex_ < 0 && initialIndex_ >= 0 && initialIndex_ < rowCount()) {
      listIndex_ = -1;
      setListIndex(initialIndex_);
    }
  } else if (key == entryKey("ListIndex")) {
    // Kept in initialIndex_ for a later InitialValue, and applied at once if there are already
    // rows.
    initialIndex_ = intOf(e);
    if (rowCount() > 0) setListIndex(initialIndex_);
  } else if (list && key == entryKey("HasHeading")) {
    hasHeading_ = boolOf(e);
    if (table) table->horizontalHeader()->setVisible(hasHeading_);
  } else if (list && key == entryKey("ScrollBarVertical")) {
    verticalScroll_ = boolOf(e);
    if (table) table->setVerticalScrollBarPolicy(verticalScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (list && key == entryKey("ScrollbarHorizontal")) {
    horizontalScroll_ = boolOf(e);
    if (table)
      table->setHorizontalScrollBarPolicy(horizontalScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (list && key == entryKey("Border")) {
    border_ = boolOf(e);
    if (table) table->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
  } else {
    Control::apply(e);
  }
}

// ---------------------------------------------------------------- Canvas

QWidget* Canvas::makeWidget(QWidget* parent) {
  auto* w = new detail::CanvasWidget(parent);
  w->owner = this;
  return w;
}

PictureRef Canvas::backdrop() const {
  ready();
  // A picture given as a request is read once, when first needed.
  if (request_) {
    auto request = request_;
    request_ = nullptr;
    backdrop_ = request();
  }
  return backdrop_;
}

void Canvas::setBackdrop(PictureRef picture) {
  ready();
  // A picture set from code replaces any request that has not been read yet.
  request_ = nullptr;
  backdrop_ = std::move(picture);
  if (widget_) widget_->update();
}

void Canvas::setBackdropRequest(PictureRef (*request)()) {
  ready();
  request_ = request;
  // Drops the current picture; backdrop() reads the request when it is next needed.
  backdrop_ = nullptr;
  if (widget_) widget_->update();
}

std::string Canvas::text() const {
  // Reading the text also reads a pending backdrop request.
  const PictureRef picture = backdrop();
  return picture ? picture->fileName() : std::string();
}

// ---------------------------------------------------------------- Rectangle

QWidget* Rectangle::makeWidget(QWidget* parent) {
  auto* w = new detail::RectangleWidget(parent);
  w->owner = this;
  return w;
}

void Rectangle::setFillColor(Colour c) {
  ready();
  fill_ = c;
  if (widget_) widget_->update();
}

void Rectangle::apply(const LayoutEntry& e) {
  ready();
  switch (entryKey(e.name)) {
    case entryKey("FillColor"): fill_ = colourOf(e); break;
    case entryKey("BorderWidth"): borderWidth_ = intOf(e); break;
    case entryKey("TopLeftColor"): topLeft_ = colourOf(e); break;
    case entryKey("BottomRightColor"): bottomRight_ = colourOf(e); break;
    default: Control::apply(e);
  }
  // Every entry, even one passed to Control::apply, ends with a repaint of a realised widget.
  if (widget_) widget_->update();
}

// ---------------------------------------------------------------- Line

QWidget* Line::makeWidget(QWidget* parent) {
  auto* w = new detail::LineWidget(parent);
  w->owner = this;
  return w;
}

void Line::placeLine() {
  // The box spans both end points, plus the border width, and at least one pixel. For example, x1
  // 10, x2 4 and a border of 3 give a left of 4 and a width of 9.
  const int pad = std::max(borderWidth_, 1);
  left_ = std::min(x1_, x2_);
  top_ = std::min(y1_, y2_);
  width_ = std::abs(x2_ - x1_) + pad;
  height_ = std::abs(y2_ - y1_) + pad;
  place();
}

void Line::apply(const LayoutEntry& e) {
  ready();
  switch (entryKey(e.name)) {
    case entryKey("X1"): x1_ = intOf(e), placeLine(); break;
    case entryKey("Y1"): y1_ = intOf(e), placeLine(); break;
    case entryKey("X2"): x2_ = intOf(e), placeLine(); break;
    case entryKey("Y2"): y2_ = intOf(e), placeLine(); break;
    case entryKey("BorderWidth"): borderWidth_ = intOf(e), placeLine(); break;
    case entryKey("LineColor"):
      colour_ = colourOf(e);
      if (widget_) widget_->update();
      break;
    case entryKey("Left"):
    case entryKey("Top"):
    case entryKey("Width"):
    case entryKey("Height"):
      // Only the end points and the border width place a line, so these entries are ignored.
      break;  // the end points place a line
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- Separator

QWidget* Separator::makeWidget(QWidget* parent) {
  auto* w = new QFrame(parent);
  w->setFrameShadow(QFrame::Sunken);
  // The orientation is fixed at creation from the box. A box at least as wide as it is high gives
  // a horizontal line.
  w->setFrameShape(width_ >= height_ ? QFrame::HLine : QFrame::VLine);
  return w;
}

// ---------------------------------------------------------------- UpDownArrows

QWidget* UpDownArrows::makeWidget(QWidget* parent) {
  auto* w = new detail::UpDownWidget(parent);
  w->owner = this;
  return w;
}

void UpDownArrows::pressUp() {
  ready();
  // A disabled control raises neither Up nor Down.
  if (enabled()) raise(Event::Up);
}
void UpDownArrows::pressDown() {
  ready();
  if (enabled()) raise(Event::Down);
}

}  // namespace kit
