// The kinds that show a text of their own: group boxes, labels and text
// fields.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "kit/shapes.h"
#include "kit/textcontrols.h"
#include "kit/qt/controlhelpers.h"
#include "kit/qt/fonts.h"
#include "kit/qt/widgets.h"
#include "kit/services.h"
#include "kit/window.h"

namespace kit {

// ---------------------------------------------------------------- GroupBox

QWidget* GroupBox::makeWidget(QWidget* parent) { return new QGroupBox(parent); }

void GroupBox::syncWidget() {
  Control::syncWidget();
  static_cast<QGroupBox*>(widget_)->setTitle(qs(caption_));
}

void GroupBox::setCaption(const std::string& text) {
  caption_ = text;
  if (widget_) static_cast<QGroupBox*>(widget_)->setTitle(qs(text));
}

void GroupBox::apply(const LayoutEntry& e) {
  if (entryKey(e.name) == entryKey("Caption")) setCaption(textOf(e));
  else Control::apply(e);
}

// ---------------------------------------------------------------- Label

QWidget* Label::makeWidget(QWidget* parent) {
  auto* w = new detail::LabelWidget(*this, parent);
  w->setTextFormat(Qt::PlainText);
  return w;
}

void Label::syncWidget() {
  Control::syncWidget();
  auto* label = static_cast<QLabel*>(widget_);
  if (selectable_) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  align();
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  align();
  applyFont();
}

void Label::setFitsText(bool on) {
  fit_ = on;
  applyFont();
}

void Label::setClipsText(bool on) {
  clip_ = on;
  applyFont();
}

// The row's options "fit" and "clip".
void Label::configureKind(const ControlRow& row) {
  if (hasFlag(row, "fit")) setFitsText(true);
  if (hasFlag(row, "clip")) setClipsText(true);
}

namespace {

// The frames a person sees around a place of a window: group boxes and
// rectangles with a border, on the tab of the place or on none.
bool framesPlace(const Control& box, int tab) {
  if (box.tabPanelIndex() != 0 && box.tabPanelIndex() != tab) return false;
  if (box.kind() == Kind::GroupBox) return true;
  return box.kind() == Kind::Rectangle && static_cast<const Rectangle&>(box).borderWidth() > 0;
}

}  // namespace

TextBox Label::fittedBox() const {
  TextBox box{width_, height_, multiline_, fit_};
  // A label laid out past the frame around it draws its text within the
  // frame, one pixel inside its border.
  for (const auto& c : window_.madeControls()) {
    if (c.get() == this || !framesPlace(*c, tabPanelIndex_)) continue;
    const int border = c->kind() == Kind::Rectangle ? static_cast<const Rectangle&>(*c).borderWidth() : 1;
    const int right = c->left() + c->width() - border - 1, bottom = c->top() + c->height() - border - 1;
    const bool inside = c->left() <= left_ && left_ < right && c->top() <= top_ && top_ < bottom;
    if (!inside) continue;
    box.width = std::min(box.width, right - left_);
    box.height = std::min(box.height, bottom - top_);
  }
  return box;
}

const DrawnText& Label::drawn() const {
  // Measured on the widget where it is made, else on the screen's terms.
  const double ratio = detail::pixelRatio(widget_);
  if (!drawn_ || drawnRatio_ != ratio) {
    fitted_ = clip_ ? TextBox{width_, height_, multiline_, fit_} : fittedBox();
    drawn_ = std::make_unique<DrawnText>(clip_ ? detail::drawnAsLaidOutOn(text_, textStyle(), widget_)
                                               : detail::drawnInBoxOn(text_, fitted_, textStyle(), widget_));
    drawnRatio_ = ratio;
  }
  return *drawn_;
}

std::string Label::toolTip() const {
  return showsWhole() ? Control::toolTip() : detail::wholeTextTip(text_, Control::toolTip());
}

void Label::applyFont() {
  // Worked out when asked for or drawn: a label nobody sees measures
  // nothing, and a handler that writes it measures nothing either.
  drawn_.reset();
  Control::applyFont();
  if (widget_) widget_->update();
}

void Label::showOn(QLabel& label) const {
  const DrawnText& d = drawn();
  const QFont own = detail::uiFont(fontName_, textSize_, bold_, italic_, underline_);
  // At its own size the label keeps its own font, as the platform gives it.
  const QFont font = d.pixelSize != d.ownSize || d.narrow ? detail::drawnFont(own, d.pixelSize, d.narrow) : own;
  const QString shown = detail::displayText(d.text);
  const bool wraps = multiline_ || d.wrapped;
  // Where it is laid out past the frame around it, a text that would cross
  // the frame where the label places it (centred, say) is placed within the
  // frame instead: the label's contents end at the frame.
  QMargins margins;
  if (!clip_) {
    const TextBox& box = fitted_;
    if (box.width < width_ || box.height < height_) {
      const QRect all(0, 0, width_, height_), within(0, 0, box.width, box.height);
      const int flags = static_cast<int>(label.alignment()) | (wraps ? Qt::TextWordWrap : 0);
      if (!within.contains(QFontMetrics(font, &label).boundingRect(all, flags, shown)))
        margins = QMargins(0, 0, width_ - box.width, height_ - box.height);
    }
  }
  // Each is set only when it changes, and none asks for another paint: this
  // runs as the label is painted.
  const bool blocked = label.testAttribute(Qt::WA_UpdatesDisabled);
  label.setAttribute(Qt::WA_UpdatesDisabled, true);
  if (label.font() != font) label.setFont(font);
  if (label.wordWrap() != wraps) label.setWordWrap(wraps);
  if (label.contentsMargins() != margins) label.setContentsMargins(margins);
  if (label.text() != shown) label.setText(shown);
  label.setAttribute(Qt::WA_UpdatesDisabled, blocked);
}

// One line of text sits in the middle of the label's height, level with
// the text of a field beside it; several lines start at the top.
void Label::align() {
  if (!widget_) return;
  const bool oneLine = !multiline_ && text_.find_first_of("\r\n") == std::string::npos;
  const Qt::Alignment horizontal = textAlign_ == 1 ? Qt::AlignHCenter : textAlign_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(horizontal | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
}

void Label::apply(const LayoutEntry& e) {
  switch (entryKey(e.name)) {
    case entryKey("Text"): setText(textOf(e)); break;
    case entryKey("TextAlign"):
      textAlign_ = intOf(e);
      align();
      break;
    case entryKey("Multiline"):
      multiline_ = boolOf(e);
      align();
      applyFont();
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
  if (limit <= 0 || text.size() <= limit) return text;
  qsizetype units = 0;
  for (int n = 0; n < limit && units < text.size(); ++n)
    units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  return text.left(units);
}

Qt::Alignment fieldAlignment(int a) {
  return Qt::AlignVCenter | (a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

QWidget* TextField::makeWidget(QWidget* parent) {
  auto* w = new detail::FieldWidget(parent);
  w->owner = this;
  // The field itself takes any length: a limit cuts whole characters,
  // where the widget would cut a character in two.
  w->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(w, &QLineEdit::textEdited, w, [this] { userEdited(); });
  return w;
}

void TextField::syncWidget() {
  Control::syncWidget();
  auto* edit = static_cast<QLineEdit*>(widget_);
  const QSignalBlocker block(edit);
  // The initial text leaves the insertion point at its end, a text written
  // by code at its start, as on a field that was made at once.
  edit->setText(qs(lastText_));
  if (cursorAtStart_) edit->setCursorPosition(0);
  applyBackColour();
  if (alignment_ != 0) edit->setAlignment(fieldAlignment(alignment_));
  if (readOnly_) edit->setReadOnly(true);
  if (password_) edit->setEchoMode(QLineEdit::Password);
  if (!border_) edit->setFrame(false);
  if (!cueText_.empty()) edit->setPlaceholderText(qs(cueText_));
}

std::string TextField::text() const { return lastText_; }

void TextField::setText(const std::string& text) {
  const QString shown = cutToLimit(qs(text), limit_);
  std::string now = ss(shown);
  if (now == lastText_) return;
  lastText_ = std::move(now);
  drawn_.reset();
  cursorAtStart_ = true;
  if (auto* edit = static_cast<detail::FieldWidget*>(widget_)) {
    const QSignalBlocker block(edit);
    edit->setText(shown);
    edit->setCursorPosition(0);
    // A text written by code is drawn as a result, from its first
    // character, until the person types or clicks in the field again.
    edit->setTouched(false);
  }
  raise(Event::TextChange);
}

const DrawnText& TextField::drawn() {
  widget();
  return drawnOnWidget();
}

const DrawnText& TextField::drawnOnWidget() const {
  const auto* field = static_cast<const detail::FieldWidget*>(widget_);
  const int width = field->textArea().width();
  const double ratio = detail::pixelRatio(field);
  if (!drawn_ || drawnWidth_ != width || drawnRatio_ != ratio) {
    drawn_ = std::make_unique<DrawnText>(detail::drawnLineOn(lastText_, width, textStyle(), field));
    drawnWidth_ = width;
    drawnRatio_ = ratio;
  }
  return *drawn_;
}

bool TextField::editing() const { return widget_ && static_cast<detail::FieldWidget*>(widget_)->editing(); }

DrawnText TextField::drawing() { return editing() || password_ ? Control::drawing() : drawn(); }

std::string TextField::toolTip() const {
  if (!widget_ || password_ || drawnOnWidget().whole) return Control::toolTip();
  return detail::wholeTextTip(lastText_, Control::toolTip());
}

void TextField::applyFont() {
  Control::applyFont();
  drawn_.reset();
}

int TextField::selStart() const { return widget_ ? static_cast<QLineEdit*>(widget_)->cursorPosition() : 0; }

void TextField::setSelStart(int position) {
  auto* edit = static_cast<QLineEdit*>(widget());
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
  drawn_.reset();
  raise(Event::TextChange);
}

void TextField::setBackColor(Colour c) {
  backColor_ = c;
  applyBackColour();
  applyColours();  // its text goes with its background
}

void TextField::applyBackColour() {
  if (widget_)
    setOwnColours(widget_,
                  {{QPalette::Base, textSurface() == Surface::Own ? std::optional(backColor_) : std::nullopt}});
}

void TextField::setReadOnly(bool on) {
  readOnly_ = on;
  if (widget_) static_cast<QLineEdit*>(widget_)->setReadOnly(on);
}

bool TextField::canEdit(EditCommand command) const {
  const auto* edit = static_cast<const QLineEdit*>(widget_);
  if (!edit) return false;
  const bool editable = !edit->isReadOnly();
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
  if (edit.hasSelectedText() || edit.text().isEmpty()) return;
  const int at = edit.cursorPosition();
  edit.setCursorPosition(at > 0 ? at - 1 : 1);
  edit.setCursorPosition(at);
}

}  // namespace

void TextField::edit(EditCommand command) {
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
  auto* edit = static_cast<QLineEdit*>(widget_);
  switch (entryKey(e.name)) {
    case entryKey("Text"):
      // The initial text: no handler is bound yet, nothing to raise.
      lastText_ = limit_ > 0 ? ss(cutToLimit(qs(textOf(e)), limit_)) : textOf(e);
      drawn_.reset();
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
    case entryKey("LimitText"): limit_ = std::max(intOf(e), 0); break;
    case entryKey("CueText"):
      cueText_ = textOf(e);
      if (edit) edit->setPlaceholderText(qs(cueText_));
      break;
    default: Control::apply(e);
  }
}

}  // namespace kit
