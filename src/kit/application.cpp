#include "kit/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "kit/menu.h"
#include "kit/qt/adapters.h"
#include "kit/qt/internal.h"
#include "kit/qt/style.h"
#include "kit/window.h"

namespace kit {

namespace {

bool gQuitRequested = false;

// Whether an object is a widget of one of the program's windows (not of a
// message box).
bool inProgramWindow(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && dynamic_cast<detail::Frame*>(widget->window());
}

// Sees every key event first: keeps the keypad's held keys, and hands the
// menu shortcuts to the menus, up to date, before any widget sees them.
class KeyTracker : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        detail::trackKey(*static_cast<QKeyEvent*>(event));
        // A shortcut that reaches the widget as a key press is one whose
        // item is disabled: it does nothing.
        return detail::isMenuShortcut(*static_cast<QKeyEvent*>(event)) && inProgramWindow(watched);
      case QEvent::KeyRelease:
        detail::trackKey(*static_cast<QKeyEvent*>(event));
        break;
      case QEvent::ShortcutOverride:
        // The widget never sees the request, so it cannot keep the key for
        // itself: the menu's shortcut fires when its item is enabled.
        if (detail::isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
          updateMenus();
          event->ignore();
          return true;
        }
        break;
      case QEvent::ApplicationDeactivate:
        detail::releaseAllKeys();
        break;
      default:
        break;
    }
    return false;
  }
};

// The offscreen platform reports the window operations it cannot do
// (raise, size hints); they mean nothing for the program.
int gSilence = 0;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (gSilence > 0 && type != QtFatalMsg) return;
  if (message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths: XDG_RUNTIME_DIR"))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

struct Platform::Impl {
  QApplication app;
  KeyTracker tracker;
  Impl(int& argc, char** argv) : app(argc, argv) {}
};

Platform::Platform(int& argc, char** argv) {
  gQuitRequested = false;
  qInstallMessageHandler(quietMessages);
  impl_ = std::make_unique<Impl>(argc, argv);
  // No display name is set: the platform would append it to every title
  // bar ("QuickCalc — Quorvel"), where each window shows its own title
  // exactly. The display name falls back to this name where it is asked
  // for (the message boxes' title).
  QApplication::setApplicationName("Quorvel");
  QApplication::setStyle(new detail::ProgramStyle);
  QApplication::setQuitOnLastWindowClosed(false);
  impl_->app.installEventFilter(&impl_->tracker);
  QObject::connect(&impl_->app, &QGuiApplication::focusWindowChanged, &impl_->app, [](QWindow*) {
    if (QWidget* w = QApplication::activeWindow())
      for (Window* kw : windows())
        if (kw->frameWidget() == w && !kw->closed()) broughtToFront(*kw);
  });
}

Platform::~Platform() = default;

int run(int argc, char** argv, const std::function<void()>& startup) {
  Platform platform(argc, argv);
  startup();
  const int status = gQuitRequested ? 0 : QApplication::exec();
  destroyAllWindows();
  return status;
}

void destroyAllWindows() {
  // Windows closed just before the end are still waiting to be deleted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // The others: the tool and help windows first, the main window last.
  for (std::vector<Window*> live = windows(); !live.empty(); live = windows()) {
    Window* w = live.front() == mainWindow() && live.size() > 1 ? live[1] : live.front();
    delete w;
  }
}

void processEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void quit() {
  gQuitRequested = true;
  QCoreApplication::quit();
}

bool quitRequested() { return gQuitRequested; }

bool onMacOS() {
#ifdef Q_OS_MACOS
  return true;
#else
  return false;
#endif
}

// ---------------------------------------------------------------- helpers

// Libraries that print straight to standard error (libpng's "libpng
// error: ...") are quietened by pointing it at the null device meanwhile.
detail::Silence::Silence() {
  if (gSilence++ > 0) return;
  std::fflush(stderr);
  savedStderr_ = ::dup(2);
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, 2);
    ::close(null);
  }
}

detail::Silence::~Silence() {
  if (--gSilence > 0) return;
  std::fflush(stderr);
  if (savedStderr_ >= 0) {
    ::dup2(savedStderr_, 2);
    ::close(savedStderr_);
  }
}

QString detail::displayText(const std::string& text) {
  QString s = qs(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

std::string detail::keyText(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    default: return ss(e.text());
  }
}

}  // namespace kit
