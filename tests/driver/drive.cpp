// quorvel-drive: starts the real program (offscreen unless told otherwise)
// and runs a script against it, one command a line, from a file or from
// standard input. See the README for the commands.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "kit/application.h"
#include "kit/menu.h"
#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

namespace kt = kit::testing;

// The longest wait for the window system to give a window the keyboard.
constexpr int kActivationMs = 10000;

struct Failure {
  std::string message;
};

class Driver {
 public:
  explicit Driver(kit::RecordingServices& services) : services_(services) {}

  void run(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line[start] == '#') continue;
      const std::vector<std::string> before = shownWindows();
      attempt(number, [&] { execute(line.substr(start)); });
      // A command that showed, raised or closed a window, also one that
      // failed halfway, has the window system move the keyboard.
      if (shownWindows() != before) attempt(number, waitForKeyboard);
      std::cout.flush();
      if (kit::quitRequested()) break;
    }
  }

  bool failed() const { return failed_; }

  // Runs a step of a line; a failure is reported with the line's number.
  template <class Step>
  void attempt(int number, Step step) {
    try {
      step();
    } catch (const Failure& f) {
      std::cerr << "error: line " << number << ": " << f.message << "\n";
      failed_ = true;
    } catch (const std::exception& e) {
      std::cerr << "error: line " << number << ": " << e.what() << "\n";
      failed_ = true;
    }
  }

  // Waits until the window in front has the keyboard, as the window system
  // gives it some time after a window shows, comes forward or goes away (on
  // X11 the X server says so when it comes to it). Until then a key goes
  // where the window system still sends it, and a late activation of the
  // window that was in front before would bring that one forward again
  // after the command. The wait is bounded; a window that never gets the
  // keyboard is a failure that names it.
  static void waitForKeyboard() {
    kit::Window* front = kit::frontWindow();
    if (!front) return;
    const std::string name = front->className();
    if (!kt::waitUntilActive(*front, kActivationMs) || kit::frontWindow() != front)
      throw Failure{"window " + name + " never got the keyboard (waited " + std::to_string(kActivationMs) + " ms)"};
    kt::settle();
  }

 private:
  // The classes of the windows that show, the front one first: a command
  // that changes them has the window system give the keyboard to another
  // window, or to the one in front again.
  static std::vector<std::string> shownWindows() {
    std::vector<std::string> shown;
    for (kit::Window* w : kit::windows())
      if (w->visible()) shown.push_back(w->className());
    if (kit::Window* front = kit::frontWindow()) shown.insert(shown.begin(), front->className());
    return shown;
  }

  // Splits off the first word; the rest keeps its inner blanks.
  static std::string word(std::string& rest) {
    const size_t space = rest.find(' ');
    std::string w = rest.substr(0, space);
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return w;
  }

  static kit::Window& window(const std::string& name) {
    kit::Window* w = kit::findWindow(name);
    if (!w) throw Failure{"no window " + name};
    return *w;
  }

  static kit::Control& control(const std::string& path) {
    const size_t dot = path.find('.');
    if (dot == std::string::npos) throw Failure{"expected WINDOW.CONTROL, got " + path};
    kit::Window& w = window(path.substr(0, dot));
    kit::Control* c = w.find(path.substr(dot + 1));
    if (!c) throw Failure{"no control " + path};
    return *c;
  }

  static kit::TextField& field(const std::string& path) {
    kit::Control& c = control(path);
    if (c.kind() != kit::Kind::TextField && c.kind() != kit::Kind::TextClass)
      throw Failure{path + " is not a text field"};
    return static_cast<kit::TextField&>(c);
  }

  // A control keys can reach: one that does not show or is disabled never
  // has the focus, and keys sent its way would go to whatever field has it.
  template <class C>
  static C& withFocus(C& c, const std::string& path) {
    if (!c.shown()) throw Failure{path + " is not shown"};
    if (!c.enabled()) throw Failure{path + " is not enabled"};
    return c;
  }

  static kit::RowList& rows(const std::string& path) {
    kit::Control& c = control(path);
    if (c.kind() != kit::Kind::PopupMenu && c.kind() != kit::Kind::Listbox)
      throw Failure{path + " is not a popup menu or list box"};
    return static_cast<kit::RowList&>(c);
  }

  static kit::UpDownArrows& arrows(const std::string& path) {
    kit::Control& c = control(path);
    if (c.kind() != kit::Kind::UpDownArrows) throw Failure{path + " is not an up-down control"};
    return static_cast<kit::UpDownArrows&>(c);
  }

  static int number(const std::string& text) {
    try {
      size_t used = 0;
      const int n = std::stoi(text, &used);
      if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    throw Failure{"expected a number, got '" + text + "'"};
  }

  void execute(std::string rest) {
    const std::string command = word(rest);
    if (command == "menu") {
      if (!kit::applicationMenuBar() || !kit::applicationMenuBar()->item(rest)) throw Failure{"no menu item " + rest};
      kit::chooseMenuItem(rest);
      kt::settle();
    } else if (command == "shortcut") {
      kit::Window* front = kit::frontWindow();
      if (!front) throw Failure{"no window in front"};
      kt::pressShortcut(*front, rest);
    } else if (command == "activate") {
      // Waits for the keyboard even where the window was in front already.
      window(rest).setVisible(true);
      waitForKeyboard();
    } else if (command == "front") {
      kit::Window* front = kit::frontWindow();
      std::cout << (front ? front->className() : std::string("none")) << "\n";
    } else if (command == "focus") {
      std::string name = "none";
      for (kit::Window* w : kit::windows())
        for (const auto& c : w->controls())
          if (c->hasFocus()) name = w->className() + "." + c->name();
      std::cout << name << "\n";
    } else if (command == "menustate") {
      kit::updateMenus();
      for (const auto& menu : kit::applicationMenuBar()->menus())
        for (const auto& item : menu->items())
          if (!item->separator()) std::cout << item->name() << " " << (item->enabled() ? "enabled" : "disabled") << "\n";
    } else if (command == "tab") {
      kit::Window& w = window("Window1");
      const int n = number(rest);
      if (!w.tabPanel() || n < 1 || n > w.tabPanel()->tabCount()) throw Failure{"no tab " + rest};
      kt::selectTab(w, n);
    } else if (command == "set") {
      const std::string path = word(rest);
      kt::replaceText(field(path), rest);
    } else if (command == "type") {
      const std::string path = word(rest);
      kt::typeText(withFocus(field(path), path), rest);
    } else if (command == "key") {
      const std::string path = word(rest);
      if (!kt::pressKey(withFocus(control(path), path), rest)) throw Failure{"unknown key " + rest};
    } else if (command == "click") {
      kit::Control& c = control(rest);
      if (!c.shown()) throw Failure{rest + " is not shown"};
      kt::click(c);
    } else if (command == "up" || command == "down") {
      kit::UpDownArrows& a = arrows(rest);
      if (!a.shown()) throw Failure{rest + " is not shown"};
      command == "up" ? kt::clickUp(a) : kt::clickDown(a);
    } else if (command == "enter" || command == "leave") {
      kit::Control& c = control(rest);
      command == "enter" ? kt::mouseEnter(c) : kt::mouseExit(c);
    } else if (command == "choose") {
      const std::string path = word(rest);
      kit::RowList& list = rows(path);
      const int row = number(rest);
      if (row < 0 || row >= list.rowCount()) throw Failure{path + " has no row " + rest};
      kt::choose(list, row);
    } else if (command == "get") {
      std::cout << kt::escaped(control(rest).text()) << "\n";
    } else if (command == "state") {
      kit::Control& c = control(rest);
      std::cout << kt::stateLine(c);
      // The characters the control draws of its text, where it draws one.
      if (kit::drawsFittedText(c.kind())) {
        const kit::DrawnText d = c.drawing();
        std::cout << " shown=\"" << kt::escaped(d.text) << "\"";
        if (d.pixelSize != d.ownSize) std::cout << " drawnsize=" << d.pixelSize;
      }
      std::cout << "\n";
    } else if (command == "windows") {
      for (kit::Window* w : kit::windows())
        std::cout << w->className() << " \"" << kt::nativeTitle(*w) << "\" "
                  << (w->visible() ? "visible" : "hidden") << " " << w->width() << " " << w->height() << "\n";
    } else if (command == "controls") {
      for (const auto& c : window(rest).controls()) std::cout << c->name() << " " << kit::kindName(c->kind()) << "\n";
    } else if (command == "messages") {
      for (const auto& m : services_.messages) std::cout << kt::escaped(m) << "\n";
      services_.messages.clear();
    } else if (command == "clipboard") {
      std::cout << kt::escaped(services_.clipboard) << "\n";
    } else if (command == "urls") {
      for (const auto& u : services_.urls) std::cout << u << "\n";
      services_.urls.clear();
    } else if (command == "shot") {
      const std::string file = word(rest);
      kit::Window* w = rest.empty() ? kit::frontWindow() : &window(rest);
      if (!w) throw Failure{"no window to take a picture of"};
      if (file.empty() || !kt::saveShot(*w, file)) throw Failure{"cannot write " + file};
    } else if (command == "close") {
      kt::closeBox(window(rest));
    } else {
      throw Failure{"unknown command " + command};
    }
  }

  kit::RecordingServices& services_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  bool show = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show") show = true;
    else if (arg == "-h" || arg == "--help") {
      std::cout << "usage: quorvel-drive [--show] [SCRIPT]\n";
      return 0;
    } else scriptPath = arg;
  }
  if (!show) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const char* folder = std::getenv("QUORVEL_RESOURCES")) kit::setResourcesFolder(std::string(folder));
#ifdef QUORVEL_RESOURCES_DIR
  else kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
#endif

  int qtArgc = 1;
  kit::Platform platform(qtArgc, argv);
  auto recording = std::make_unique<kit::RecordingServices>();
  kit::RecordingServices& services = *recording;
  kit::setServices(std::move(recording));

  app::startup();
  kt::settle();

  Driver driver(services);
  try {
    Driver::waitForKeyboard();
  } catch (const Failure& f) {
    std::cerr << "error: at start: " << f.message << "\n";
    return 1;
  }
  if (scriptPath.empty()) {
    driver.run(std::cin);
  } else {
    std::ifstream script(scriptPath);
    if (!script) {
      std::cerr << "error: cannot read " << scriptPath << "\n";
      return 1;
    }
    driver.run(script);
  }
  kit::destroyAllWindows();
  return driver.failed() ? 1 : 0;
}
