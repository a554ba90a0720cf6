// Start-up benchmark: the time from process start to the main window shown,
// and the memory the started program holds, for the whole program and for
// the same program whose main window holds only its tab control (the
// reference), measured in the same run, runs interleaved.
//
// The parent starts itself as a child process again and again; each child
// starts the program as main() does, waits until the main window is on
// screen, reports through a pipe and exits. The time is taken in the parent
// from just before the child is spawned to the arrival of its report, so it
// includes loading the executable and its libraries.
//
// Targets: time at most 1.3 x the reference, idle memory at most 1.2 x, on
// a real window system (an X server, Xvfb headless): that is where a user
// waits. On Qt's offscreen platform, which has no window system to connect
// to, the reference is a bare minimum, and the first drawing of the
// "Geometry" tab alone is about half of the reference; the figures are
// printed for it too, as a check that nothing else grows.
//
// Usage: quorvel-bench-startup [RUNS]
//   the platform of QT_QPA_PLATFORM; else the X server of DISPLAY; else offscreen
//   headless, the figures of record: xvfb-run -a quorvel-bench-startup
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "kit/application.h"
#include "kit/picture.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/window1.h"

extern char** environ;

namespace {

// The resident set now, in KiB.
long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int child(int fd, char* argv0, bool withPages) {
  int argc = 1;
  char* argv[] = {argv0, nullptr};
  kit::Platform platform(argc, argv);
#ifdef QUORVEL_RESOURCES_DIR
  kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
#endif
  Window1::withPages = withPages;
  app::startup();
  Window1& main = kit::instance<Window1>();
  if (!kit::testing::waitUntilShown(main, 10000)) return 2;
  const std::string report = std::to_string(main.controlsMade()) + " " +
                             std::to_string(kit::picturesRead().size()) + "\n";
  // The time is taken now; the memory once the program is idle.
  if (write(fd, report.data(), report.size()) < 0) return 3;
  kit::testing::settle();
  const std::string memory = std::to_string(residentKiB()) + "\n";
  if (write(fd, memory.data(), memory.size()) < 0) return 3;
  close(fd);
  std::fflush(nullptr);
  _exit(0);  // the measurement is over; no need to tear the program down
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Run {
  double millis;
  double mebibytes;
  long controls, pictures;
};

bool runOnce(char* self, bool withPages, Run& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::string fd = std::to_string(fds[1]);
  char* childArgv[] = {self, const_cast<char*>(withPages ? "--child" : "--child-reference"), fd.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, childArgv, environ) != 0) return false;
  close(fds[1]);
  std::string text;
  char buf[128];
  // The first line marks the window shown.
  while (text.find('\n') == std::string::npos) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  const auto shown = std::chrono::steady_clock::now();
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long rss = 0;
  if (std::sscanf(text.c_str(), "%ld %ld %ld", &out.controls, &out.pictures, &rss) != 3) return false;
  out.millis = std::chrono::duration<double, std::milli>(shown - start).count();
  out.mebibytes = rss / 1024.0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(std::atoi(argv[2]), argv[0], true);
  if (argc == 3 && std::string(argv[1]) == "--child-reference") return child(std::atoi(argv[2]), argv[0], false);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  std::vector<double> fullTime, fullMemory, refTime, refMemory;
  Run full{}, ref{};
  for (int i = 0; i < runs; ++i) {
    if (!runOnce(argv[0], true, full) || !runOnce(argv[0], false, ref)) {
      std::fprintf(stderr, "run %d: a child reported nothing\n", i + 1);
      return 1;
    }
    fullTime.push_back(full.millis);
    fullMemory.push_back(full.mebibytes);
    refTime.push_back(ref.millis);
    refMemory.push_back(ref.mebibytes);
  }
  const double t = median(fullTime), tr = median(refTime), m = median(fullMemory), mr = median(refMemory);
  std::printf("start-up to main window shown, median of %d runs each (%s platform)\n", runs,
              std::getenv("QT_QPA_PLATFORM"));
  std::printf("  controls built:  %ld (reference: %ld, the tab control alone)\n", full.controls, ref.controls);
  std::printf("  time:            %.1f ms, reference %.1f ms, ratio %.2f (target at most 1.30)\n", t, tr, t / tr);
  std::printf("  idle memory:     %.1f MiB, reference %.1f MiB, ratio %.2f (target at most 1.20)\n", m, mr, m / mr);
  std::printf("  pictures read at start-up: %ld\n", full.pictures);
  return 0;
}
