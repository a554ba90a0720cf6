/*
 * Gives the program's desktop services through one replaceable Services object and tracks which
 * keypad keys are held. A function-local static holds the current services, created as
 * DesktopServices on first use; setServices swaps it, and a null replacement brings the desktop
 * services back. Key events passed to trackKey fill a static set of held keypad codes, which both
 * the desktop and the recording services read, so tests see key state as the program does.
 */
#include "kit/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <set>

#include "kit/qt/internal.h"
#include "kit/window.h"

namespace kit {

using detail::qs;
using detail::ss;

namespace {

std::set<int>& heldKeys() {
  static std::set<int> keys;
  return keys;
}

// The hardware code of a keypad key event, or 0 for any other key.
int keypadCode(const QKeyEvent& e) {
  // Clear counts with or without the keypad flag; the others need it, so the main keyboard's plus
  // gives 0.
  if (e.key() == Qt::Key_Clear) return keycode::KeypadClear;
  if (!(e.modifiers() & Qt::KeypadModifier)) return 0;
  switch (e.key()) {
    case Qt::Key_Plus: return keycode::KeypadPlus;
    case Qt::Key_Minus: return keycode::KeypadMinus;
    case Qt::Key_Slash: return keycode::KeypadDivide;
    case Qt::Key_Asterisk: return keycode::KeypadMultiply;
    case Qt::Key_Equal: return keycode::KeypadEquals;
    default: return 0;
  }
}

class DesktopServices : public Services {
 public:
  // exec blocks until the application-modal box is dismissed.
  void messageBox(const std::string& text) override { detail::messageBoxFor(text)->exec(); }
  void setClipboardText(const std::string& text) override { QGuiApplication::clipboard()->setText(qs(text)); }
  std::string clipboardText() override { return ss(QGuiApplication::clipboard()->text()); }
  void showUrl(const std::string& url) override {
    // Strict parsing rejects malformed text, and only http and https addresses are opened.
    const QUrl u(qs(url), QUrl::StrictMode);
    // Only web pages: the address is never handed over as a command.
    if (u.isValid() && (u.scheme() == "https" || u.scheme() == "http")) QDesktopServices::openUrl(u);
  }
  bool keyDown(int keyCode) override { return keypadKeyHeld(keyCode); }
};

std::unique_ptr<Services>& current() {
  static std::unique_ptr<Services> s = std::make_unique<DesktopServices>();
  return s;
}

}  // namespace

std::unique_ptr<QMessageBox> detail::messageBoxFor(const std::string& text) {
  Window* front = frontWindow();
  auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QApplication::applicationDisplayName(), qs(text),
                                           QMessageBox::Ok, front ? front->frameWidget() : nullptr);
  box->setWindowModality(Qt::ApplicationModal);
  return box;
}

Services& services() { return *current(); }

void setServices(std::unique_ptr<Services> replacement) {
  // The previous object is destroyed, so a reference from an earlier services() call does not
  // outlive the swap.
  current() = replacement ? std::move(replacement) : std::make_unique<DesktopServices>();
}

bool RecordingServices::keyDown(int keyCode) { return keypadKeyHeld(keyCode); }

bool keypadKeyHeld(int keyCode) { return heldKeys().count(keyCode) > 0; }

void detail::trackKey(const QKeyEvent& e) {
  const int code = keypadCode(e);
  // Auto-repeats are skipped, so a held key is inserted once and erased on its real release.
  if (code == 0 || e.isAutoRepeat()) return;
  if (e.type() == QEvent::KeyPress) heldKeys().insert(code);
  else if (e.type() == QEvent::KeyRelease) heldKeys().erase(code);
}

// Afterwards every keyDown reports no key held until a new press arrives.
void detail::releaseAllKeys() { heldKeys().clear(); }

}  // namespace kit
