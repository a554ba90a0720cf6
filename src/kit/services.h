// Desktop services behind one replaceable interface, so that tests capture
// them instead of blocking on a dialog or touching the desktop.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kit {

// Keypad keys by the hardware key codes the quick calculator asks for.
namespace keycode {
inline constexpr int KeypadPlus = 0x45;
inline constexpr int KeypadMinus = 0x4E;
inline constexpr int KeypadDivide = 0x4B;
inline constexpr int KeypadMultiply = 0x43;
inline constexpr int KeypadClear = 0x47;
inline constexpr int KeypadEquals = 0x51;
}  // namespace keycode

class Services {
 public:
  virtual ~Services() = default;
  // A modal message box with one sentence and OK; returns once dismissed.
  virtual void messageBox(const std::string& text) = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  virtual std::string clipboardText() = 0;
  // Asks the system to open a web page in the browser.
  virtual void showUrl(const std::string& url) = 0;
  // Whether the key with the given code is held down now.
  virtual bool keyDown(int keyCode) = 0;
};

// The services in use: the desktop's, unless replaced.
Services& services();
void setServices(std::unique_ptr<Services> replacement);

// Services that record instead of acting: message boxes return at once,
// the clipboard is a string, web pages are only listed. Key state is the
// keys the program has seen pressed and not yet released.
class RecordingServices : public Services {
 public:
  void messageBox(const std::string& text) override { messages.push_back(text); }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  std::string clipboardText() override { return clipboard; }
  void showUrl(const std::string& url) override { urls.push_back(url); }
  bool keyDown(int keyCode) override;

  std::vector<std::string> messages;
  std::string clipboard;
  std::vector<std::string> urls;
};

// Shorthands the program's handlers use.
inline void MsgBox(const std::string& text) { services().messageBox(text); }
inline void ShowURL(const std::string& url) { services().showUrl(url); }
inline bool AsyncKeyDown(int keyCode) { return services().keyDown(keyCode); }

// The keypad keys held down now, as seen in the program's key events.
bool keypadKeyHeld(int keyCode);

}  // namespace kit
