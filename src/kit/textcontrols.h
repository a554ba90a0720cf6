// The kinds that show a text of their own: group boxes, labels and text
// fields. kit/controls.h has the rules every kind follows; include that.
#pragma once

#include <memory>
#include <string>

#include "kit/control.h"

class QLabel;

namespace kit {

class GroupBox : public Control {
 public:
  std::string caption() const { return caption_; }
  void setCaption(const std::string& text);
  std::string text() const override { return caption(); }
  void apply(const LayoutEntry& entry) override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  std::string caption_;
  friend class Window;
};

class Label : public Control {
 public:
  // The text as set: carriage returns (character 13) show as line breaks.
  std::string text() const override { return text_; }
  void setText(const std::string& text);
  void apply(const LayoutEntry& entry) override;

  // Every label draws its text by the rule of kit/fitting.h. A fitting
  // label also keeps its lines within its height, and keeps each line on
  // one line down to the smallest size, where it wraps them if it must.
  static constexpr int kSmallestFittedSize = kReadableTextSize;
  bool fitsText() const { return fit_; }
  void setFitsText(bool on);
  // A label whose text runs on under other controls by design draws it as
  // it is, at its own size, cut at its edge.
  bool clipsText() const { return clip_; }
  void setClipsText(bool on);
  // How the text is drawn, and at what pixel size.
  const DrawnText& drawn() const;
  int shownTextSize() const { return drawn().pixelSize; }
  // Whether every character of the text is drawn.
  bool showsWhole() const { return drawn().whole; }
  DrawnText drawing() override { return drawn(); }
  std::string toolTip() const override;

  // Framework use: gives the label's widget, as it is painted, the text,
  // font, wrapping and space that drawn() says.
  void showOn(QLabel& widget) const;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  // The space the text is fitted in: the label's box, within the frame a
  // person sees around it where it is laid out past that frame.
  TextBox fittedBox() const;
  void align();
  void applyFont() override;
  void boxChanged() override { applyFont(); }
  void configureKind(const ControlRow& row) override;
  std::string text_;
  int textAlign_ = 0;
  bool multiline_ = false;
  bool selectable_ = false;
  bool fit_ = false;
  bool clip_ = false;
  mutable std::unique_ptr<DrawnText> drawn_;  // worked out when first needed
  mutable TextBox fitted_;                    // the space drawn_ was worked out in
  mutable double drawnRatio_ = 0;             // the pixel ratio of the device it was measured on
  friend class Window;
};

// The standard editing commands of a text field (the Edit menu's).
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

// TextField and the entry field textclass.
class TextField : public Control {
 public:
  std::string text() const override;
  // Raises TextChange when the text changes. The insertion point goes to
  // the start, so a long number shows its leading digits.
  void setText(const std::string& text);
  // The insertion point, in characters from the start of the text.
  int selStart() const;
  // Moves the insertion point (clamped to the text) and drops any selection.
  void setSelStart(int position);
  Colour backColor() const { return backColor_; }
  // White, the platform's default, is the theme's field colour.
  void setBackColor(Colour c);
  Surface textSurface() const override { return backColor_ == kWhite ? Surface::Field : Surface::Own; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on);
  void apply(const LayoutEntry& entry) override;

  // The editing commands, done as the field's own keys do them, with the
  // clipboard of the kit's services. One applies when there is something to
  // undo, a selection to cut, copy or clear, text on the clipboard to paste;
  // a read-only field only copies, and a password field never gives its
  // text away. Doing one raises TextChange as typing does; doing one that
  // does not apply does nothing.
  bool canEdit(EditCommand command) const;
  void edit(EditCommand command);

  // Framework use: the user changed the text.
  void userEdited();

  // How the text is drawn in the field's text area when it is not being
  // edited; a field being edited draws its real text.
  const DrawnText& drawn();
  bool editing() const;
  DrawnText drawing() override;
  std::string toolTip() const override;

 private:
  using Control::Control;
  QWidget* makeWidget(QWidget* parent) override;
  void syncWidget() override;
  void applyBackColour();
  void applyFont() override;
  void boxChanged() override { drawn_.reset(); }
  // drawn(), once the widget is made.
  const DrawnText& drawnOnWidget() const;
  std::string lastText_;
  int limit_ = 0;  // characters, 0 for none
  Colour backColor_ = kWhite;
  int alignment_ = 0;
  bool readOnly_ = false, password_ = false, border_ = true;
  bool cursorAtStart_ = false;
  std::string cueText_;
  mutable std::unique_ptr<DrawnText> drawn_;
  mutable int drawnWidth_ = -1;  // the text area's width drawn_ was worked out for
  mutable double drawnRatio_ = 0;  // the pixel ratio of the device it was measured on
  friend class Window;
};

}  // namespace kit
