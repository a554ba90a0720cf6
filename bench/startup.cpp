// Start-up benchmark: the time from process start to the main window shown,
// and the peak memory at that moment.
//
// The parent starts itself as a child process again and again; each child
// starts the program as main() does, waits until the main window is on
// screen, reports its peak resident memory through a pipe and exits. The
// time is taken in the parent from just before the child is spawned to the
// arrival of its report, so it includes loading the executable and its
// libraries.
//
// Usage: quorvel-bench-startup [RUNS]   (offscreen unless QT_QPA_PLATFORM is set)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/pictures.h"
#include "kit/application.h"
#include "kit/picture.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/window1.h"

extern char** environ;

namespace {

int child(int fd, char* argv0) {
  int argc = 1;
  char* argv[] = {argv0, nullptr};
  kit::Platform platform(argc, argv);
#ifdef QUORVEL_RESOURCES_DIR
  kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
#endif
  app::startup();
  if (!kit::testing::waitUntilShown(kit::instance<Window1>(), 10000)) return 2;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const std::string report = std::to_string(usage.ru_maxrss) + " " + std::to_string(kit::picturesRead().size()) + "\n";
  if (write(fd, report.data(), report.size()) < 0) return 3;
  close(fd);
  std::fflush(nullptr);
  _exit(0);  // the measurement is over; no need to tear the program down
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(std::atoi(argv[2]), argv[0]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  std::vector<double> millis, mebibytes;
  long pictures = 0;
  for (int i = 0; i < runs; ++i) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    std::string fd = std::to_string(fds[1]);
    char* childArgv[] = {argv[0], const_cast<char*>("--child"), fd.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, childArgv, environ) != 0) return 1;
    close(fds[1]);
    char buf[128] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    const auto shown = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0) {
      std::fprintf(stderr, "run %d: the child reported nothing (status %d)\n", i + 1, status);
      return 1;
    }
    long rssKiB = 0;
    std::sscanf(buf, "%ld %ld", &rssKiB, &pictures);
    millis.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
    mebibytes.push_back(rssKiB / 1024.0);
  }
  std::printf("start-up to main window shown, %d runs (%s platform)\n", runs, std::getenv("QT_QPA_PLATFORM"));
  std::printf("  time:        median %.1f ms, min %.1f ms, max %.1f ms\n", median(millis),
              *std::min_element(millis.begin(), millis.end()), *std::max_element(millis.begin(), millis.end()));
  std::printf("  peak memory: median %.1f MiB, max %.1f MiB\n", median(mebibytes),
              *std::max_element(mebibytes.begin(), mebibytes.end()));
  std::printf("  pictures read at start-up: %ld\n", pictures);
  return 0;
}
