// Start-up benchmark: the time from process start to the main window shown,
// the instructions the program runs until then, and the memory the started
// program holds, for the whole program and for the same program whose main
// window holds only its tab control (the reference), measured in the same
// run, runs interleaved.
//
// The parent starts itself as a child process again and again; each child
// starts the program as main() does, waits until the main window is on
// screen, reports through a pipe and exits. The time is taken in the parent
// from just before the child is started to the arrival of its report, so it
// includes loading the executable and its libraries.
//
// Time moves with the load of the machine; the instruction count does not.
// Where the processor's counters can be read (perf_event_open; `perf stat -e
// instructions true` tells), each child counts the instructions of its main
// thread in user space from its exec (the loading of its libraries
// included) to the window shown; elsewhere the line says n/a. With
// --callgrind, one child of each is also run under valgrind's callgrind,
// which counts them on any machine (all threads, up to the window shown);
// that takes a few seconds a child.
//
// Targets: time at most 1.05 x the reference, idle memory at most 1.10 x,
// on a real window system (an X server, Xvfb headless): that is where a
// user waits. On Qt's offscreen platform, which has no window system to
// connect to, the reference is a bare minimum, and the first drawing of
// the "Geometry" tab alone is about half of the reference; the figures are
// printed for it too, as a check that nothing else grows.
//
// Usage: quorvel-bench-startup [RUNS] [--callgrind]
//   the platform of QT_QPA_PLATFORM; else the X server of DISPLAY; else offscreen
//   headless, the figures of record: xvfb-run -a quorvel-bench-startup
#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUORVEL_CALLGRIND 1
#endif

#include "app/app.h"
#include "kit/application.h"
#include "kit/picture.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/window1.h"

namespace {

// The resident set now, in KiB.
long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The instruction counter of a child: opened in the forked process just
// before it becomes the child program and enabled by that exec, so that it
// counts the program from its first instruction. The child finds it here.
constexpr int kCounterFd = 100;

int openInstructionCounter(bool fromExec) {
  perf_event_attr attr{};
  attr.type = PERF_TYPE_HARDWARE;
  attr.size = sizeof attr;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.disabled = fromExec ? 1 : 0;
  attr.enable_on_exec = fromExec ? 1 : 0;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  return static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

// The count so far, or -1 where there is no counter.
long long readInstructionCounter(int fd) {
  std::uint64_t count = 0;
  if (fd < 0 || read(fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return -1;
  return static_cast<long long>(count);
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
  const long long instructions = readInstructionCounter(kCounterFd);
#ifdef QUORVEL_CALLGRIND
  // Under callgrind: the counts up to here go to a file of their own.
  CALLGRIND_DUMP_STATS_AT("shown");
#endif
  // Counted without making the pages that wait (listing every control would).
  const std::string report = std::to_string(main.controlsMade()) + " " + std::to_string(main.partsWaiting()) + " " +
                             std::to_string(kit::picturesRead().size()) + " " + std::to_string(instructions) + "\n";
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
  long controls, waiting, pictures;
  long long instructions;  // -1: not counted
};

// Starts a child: this program again, or, with callgrindOut, this program
// under callgrind writing its counts to callgrindOut.PID and .PID.1.
pid_t startChild(char* self, const char* mode, const std::string& fd, const std::string& callgrindOut) {
  const std::string outOption = "--callgrind-out-file=" + callgrindOut + ".%p";
  std::vector<const char*> args;
  if (!callgrindOut.empty()) args = {"valgrind", "--tool=callgrind", outOption.c_str()};
  args.insert(args.end(), {self, mode, fd.c_str(), nullptr});
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe between fork and exec.
  if (callgrindOut.empty()) {
    const int counter = openInstructionCounter(true);
    if (counter >= 0 && counter != kCounterFd) {
      dup2(counter, kCounterFd);
      close(counter);
    }
  } else {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2);
  }
  execvp(args[0], const_cast<char* const*>(args.data()));
  _exit(127);
}

bool runOnce(char* self, bool withPages, Run& out, const std::string& callgrindOut = "") {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const std::string fd = std::to_string(fds[1]);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = startChild(self, withPages ? "--child" : "--child-reference", fd, callgrindOut);
  if (pid < 0) return false;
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
  if (std::sscanf(text.c_str(), "%ld %ld %ld %lld %ld", &out.controls, &out.waiting, &out.pictures, &out.instructions,
                  &rss) != 5)
    return false;
  out.millis = std::chrono::duration<double, std::milli>(shown - start).count();
  out.mebibytes = rss / 1024.0;
  if (!callgrindOut.empty()) {
    // The counts dumped when the window showed.
    out.instructions = -1;
    std::ifstream dump(callgrindOut + "." + std::to_string(pid) + ".1");
    for (std::string line; std::getline(dump, line);)
      if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0) {
        out.instructions = std::atoll(line.c_str() + line.find(' ') + 1);
        break;
      }
  }
  return true;
}

std::string millions(double instructions) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f M", instructions / 1e6);
  return text;
}

// The callgrind line: one child of each under valgrind.
void countUnderCallgrind(char* self) {
#ifdef QUORVEL_CALLGRIND
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorvel-bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Run full{}, ref{};
  const bool ran = runOnce(self, true, full, (folder / "full").string()) &&
                   runOnce(self, false, ref, (folder / "reference").string());
  std::filesystem::remove_all(folder);
  if (!ran || full.instructions < 0 || ref.instructions < 0) {
    std::printf("  instructions (callgrind): n/a (is valgrind installed?)\n");
    return;
  }
  std::printf("  instructions (callgrind, one run each): %s, reference %s, ratio %.2f\n",
              millions(double(full.instructions)).c_str(), millions(double(ref.instructions)).c_str(),
              double(full.instructions) / double(ref.instructions));
#else
  (void)self;
  std::printf("  instructions (callgrind): n/a (built without valgrind/callgrind.h)\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(std::atoi(argv[2]), argv[0], true);
  if (argc == 3 && std::string(argv[1]) == "--child-reference") return child(std::atoi(argv[2]), argv[0], false);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
  int runs = 15;
  bool callgrind = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--callgrind") callgrind = true;
    else runs = std::max(1, std::atoi(argv[i]));
  }
  // Whether this machine lets a process count its instructions.
  std::string noCounter;
  if (const int probe = openInstructionCounter(false); probe >= 0) close(probe);
  else noCounter = std::strerror(errno);

  std::vector<double> fullTime, fullMemory, refTime, refMemory, fullCount, refCount;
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
    if (full.instructions >= 0 && ref.instructions >= 0) {
      fullCount.push_back(double(full.instructions));
      refCount.push_back(double(ref.instructions));
    }
  }
  const double t = median(fullTime), tr = median(refTime), m = median(fullMemory), mr = median(refMemory);
  std::printf("start-up to main window shown, median of %d runs each (%s platform)\n", runs,
              std::getenv("QT_QPA_PLATFORM"));
  std::printf("  controls made:   %ld, %ld pages waiting (reference: %ld, the tab control alone)\n", full.controls,
              full.waiting, ref.controls);
  std::printf("  time:            %.1f ms, reference %.1f ms, ratio %.2f (target at most 1.05)\n", t, tr, t / tr);
  if (fullCount.size() == static_cast<std::size_t>(runs)) {
    const double n = median(fullCount), nr = median(refCount);
    std::printf("  instructions:    %s, reference %s, ratio %.2f (main thread, user space, exec to shown)\n",
                millions(n).c_str(), millions(nr).c_str(), n / nr);
  } else {
    std::printf("  instructions:    n/a (no instruction counter here%s%s)\n", noCounter.empty() ? "" : ": ",
                noCounter.c_str());
  }
  if (callgrind) countUnderCallgrind(argv[0]);
  std::printf("  idle memory:     %.1f MiB, reference %.1f MiB, ratio %.2f (target at most 1.10)\n", m, mr, m / mr);
  std::printf("  pictures read at start-up: %ld\n", full.pictures);
  return 0;
}
