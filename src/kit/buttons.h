// The buttons: push buttons, radio buttons and check boxes.
// kit/controls.h has the rules every kind follows; include that.
#pragma once

#include <string>

#include "kit/control.h"

namespace kit {

// PushButton and BevelButton.
class PushButton : public Control {
 public:
  std::string caption() const { return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool isDefault() const { return isDefault_; }
  void push();  // as a click
  void apply(const LayoutEntry& entry) override;
  Surface textSurface() const override { return hasBackColor_ ? Surface::Own : Surface::Button; }

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyBackColour();
  std::string caption_;
  Colour backColor_ = kBlack;
  bool hasBackColor_ = false;
  bool acceptFocus_ = true;
  int style_ = 0;
  friend class Window;
};

// RadioButton and CheckBox: a caption beside a box that is on or off. A
// click sets the value from the box and raises Action; the layout list's
// Value sets it and raises nothing.
class CaptionedToggle : public Control {
 public:
  std::string caption() const { return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  bool value() const { return value_; }
  void apply(const LayoutEntry& entry) override;

  // Framework use: the user clicked it.
  void userToggled();

 protected:
  using Control::Control;
  void syncWidget() override;
  // Sets the value and shows it on the widget, raising nothing.
  void showValue(bool on);

 private:
  std::string caption_;
  bool value_ = false;
};

class RadioButton : public CaptionedToggle {
 public:
  // Raises nothing.
  void setValue(bool on);

 private:
  using CaptionedToggle::CaptionedToggle;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

class CheckBox : public CaptionedToggle {
 public:
  // Raises Action when the value changes.
  void setValue(bool on);
  // Also takes State (0 off, else on).
  void apply(const LayoutEntry& entry) override;

 private:
  using CaptionedToggle::CaptionedToggle;
  QWidget* makeWidget(QWidget* parent) override;
  friend class Window;
};

}  // namespace kit
