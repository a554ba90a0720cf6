// The buttons: push buttons, radio buttons and check boxes.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "kit/buttons.h"
#include "kit/qt/controlhelpers.h"
#include "kit/qt/widgets.h"

namespace kit {

// ---------------------------------------------------------------- PushButton

QWidget* PushButton::makeWidget(QWidget* parent) {
  auto* w = new QPushButton(parent);
  // With auto-default off, a focused button does not become the default, so Enter only fires the
  // button whose Default entry is set.
  w->setAutoDefault(false);
  // As on macOS, a click does not take the focus from the field being
  // typed in; Tab still reaches the button.
  w->setFocusPolicy(Qt::TabFocus);
  // A click raises Action, which runs the control's bound handler through the event chain and its
  // depth guard.
  QObject::connect(w, &QPushButton::clicked, w, [this] { raise(Event::Action); });
  return w;
}

void PushButton::syncWidget() {
  Control::syncWidget();
  // The cast holds because makeWidget created a QPushButton, and syncWidget runs only once the
  // widget exists.
  auto* button = static_cast<QPushButton*>(widget_);
  button->setText(qs(caption_));
  button->setDefault(isDefault_);
  button->setProperty("kitStyle", style_);
  applyBackColour();
  // This can only take focus away. When AcceptFocus is true, the TabFocus policy set in makeWidget
  // stays.
  if (!acceptFocus_) button->setFocusPolicy(Qt::NoFocus);
}

void PushButton::applyBackColour() {
  // Before the widget exists there is nothing to colour; syncWidget calls this again once it does.
  if (!widget_) return;
  setOwnColours(widget_, {{QPalette::Button, hasBackColor_ ? std::optional(backColor_) : std::nullopt}});
  // With a back colour, textSurface becomes Own, so the base class uses the text colour exactly as
  // given for that surface.
  applyColours();  // its text goes with its background
}

void PushButton::setCaption(const std::string& text) {
  caption_ = text;
  // The caption is also kept in the field, so syncWidget can show it when the widget is created
  // later.
  if (widget_) static_cast<QPushButton*>(widget_)->setText(qs(text));
}

// widget() creates the widget if it is missing. The click emits clicked, so Action is raised just
// as for a user's click.
void PushButton::push() { static_cast<QPushButton*>(widget())->click(); }

void PushButton::apply(const LayoutEntry& e) {
  auto* button = static_cast<QPushButton*>(widget_);
  // Each entry stores its field and updates the widget only if it exists; before that, syncWidget
  // applies the stored fields. Any other entry falls through to Control::apply.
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
    case entryKey("HasBackColor"):
      hasBackColor_ = boolOf(e);
      applyBackColour();
      break;
    case entryKey("BackColor"):
      backColor_ = colourOf(e);
      applyBackColour();
      break;
    case entryKey("AcceptFocus"):
      acceptFocus_ = boolOf(e);
      if (button && !acceptFocus_) button->setFocusPolicy(Qt::NoFocus);
      break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- CaptionedToggle

void CaptionedToggle::syncWidget() {
  Control::syncWidget();
  auto* box = static_cast<QAbstractButton*>(widget_);
  box->setText(qs(caption_));
  // With the box's signals blocked, showing the stored value raises nothing.
  const QSignalBlocker block(box);
  box->setChecked(value_);
}

void CaptionedToggle::setCaption(const std::string& text) {
  caption_ = text;
  if (widget_) static_cast<QAbstractButton*>(widget_)->setText(qs(text));
}

void CaptionedToggle::showValue(bool on) {
  value_ = on;
  if (auto* box = static_cast<QAbstractButton*>(widget_)) {
    const QSignalBlocker block(box);
    box->setChecked(on);
  }
}

void CaptionedToggle::userToggled() {
  // The value is read back from the box after the toolkit has flipped it on the click.
  value_ = static_cast<QAbstractButton*>(widget_)->isChecked();
  raise(Event::Action);
}

void CaptionedToggle::apply(const LayoutEntry& e) {
  switch (entryKey(e.name)) {
    case entryKey("Caption"): setCaption(textOf(e)); break;
    case entryKey("Value"): showValue(boolOf(e)); break;
    default: Control::apply(e);
  }
}

// ---------------------------------------------------------------- RadioButton

QWidget* RadioButton::makeWidget(QWidget* parent) {
  auto* w = new detail::RadioWidget(parent);
  QObject::connect(w, &QRadioButton::clicked, w, [this] { userToggled(); });
  return w;
}

void RadioButton::setValue(bool on) { showValue(on); }

// ---------------------------------------------------------------- CheckBox

QWidget* CheckBox::makeWidget(QWidget* parent) {
  auto* w = new QCheckBox(parent);
  QObject::connect(w, &QCheckBox::clicked, w, [this] { userToggled(); });
  return w;
}

void CheckBox::setValue(bool on) {
  // Setting the current value again returns early, so it raises no Action; for example,
  // setValue(true) on a box that is already on does nothing.
  if (on == value()) return;
  showValue(on);
  raise(Event::Action);
}

void CheckBox::apply(const LayoutEntry& e) {
  // State is handled here, ahead of the shared entries; any other entry falls through to
  // CaptionedToggle::apply and then to Control::apply.
  if (entryKey(e.name) == entryKey("State")) showValue(intOf(e) != 0);
  else CaptionedToggle::apply(e);
}

}  // namespace kit
