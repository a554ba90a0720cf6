// The platform: set-up, the event loop and quitting.
#pragma once

#include <functional>
#include <memory>

namespace kit {

// Sets up the platform for the life of the object: the application object,
// the widget style, and the key tracking that menus and keypad queries use.
// Exactly one exists at a time.
class Platform {
 public:
  Platform(int& argc, char** argv);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the program: the platform, the start-up routine, then the event loop
// until the user quits. Returns the process exit status.
int run(int argc, char** argv, const std::function<void()>& startup);

// Destroys every window still alive, tool and help windows before the main
// window; run at the end of the program.
void destroyAllWindows();

// Handles the events that are waiting (tests and the driver).
void processEvents();

// Ends the event loop.
void quit();
// Whether quit was asked for since the platform was set up.
bool quitRequested();

// Whether the program runs on macOS (menu bar and About item placement).
bool onMacOS();

}  // namespace kit
