// Start-up benchmark: the time from process start to the main window drawn,
// the instructions run until then, and the memory the started process
// holds, for the program and for the toolkit alone (the reference: the
// toolkit's application object and a window of the main window's size
// holding a tab control with the same tabs, empty, in the toolkit's own
// style), measured in the same run, runs interleaved. A third line measures
// the program whose main window holds only its tab control: what the
// program's own frame (its style, menu bar and window) costs.
//
// The parent starts itself as a child process again and again; each child
// starts the program as main() does (or the toolkit window), waits until
// the window is drawn, handling events as they come as the program's event
// loop does, reports through a pipe and exits. The time is taken in the
// parent from just before the child is started to the arrival of its
// report, so it includes loading the executable and its libraries. A first
// child of the program, not counted, tells the window's size and tabs.
//
// Time moves with the load of the machine; the instruction count does not.
// Where the processor's counters can be read (perf_event_open; `perf stat -e
// instructions true` tells), each child counts the instructions of its main
// thread in user space from its exec (the loading of its libraries
// included) to the window drawn; elsewhere the line says n/a. With
// --callgrind, children are also run under valgrind's callgrind, which
// counts on any machine up to the window drawn: one of each counting all
// threads, one of each counting the main thread alone (the program starts
// no thread of its own, and the raster engine's thread pool never starts in
// it, as it draws tall shapes in bands; the toolkit's own threads, on X11
// the reader of the X server's events and the D-Bus connection, work beside
// it, and in the toolkit alone the pool's too); that takes a few seconds a
// child.
//
// Targets: time at most 1.10 x the toolkit alone, idle memory at most
// 1.10 x, on a real window system (an X server, Xvfb headless): that is
// where a user waits. On Qt's offscreen platform, which has no window
// system to connect to, the reference is a bare minimum, and the first
// drawing of the "Geometry" tab alone is about half of it; the figures are
// printed for it too, as a check that nothing else grows.
//
// The parent waits 150 ms before each child, so that each start meets an
// idle machine, as a user's start does. Run back to back (--pause=0), a
// child starts while the machine and the X server still clear up after the
// one before: under Xvfb that adds some 50 ms to every child, most of it
// waiting inside the toolkit's connection to the display, and the ratio
// moves by several hundredths from one series to the next.
//
// Usage: quorvel-bench-startup [RUNS] [--callgrind] [--pause=MS]   (RUNS: 30 of each; MS: 150)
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
#include "kit/lists.h"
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

// What a child starts.
enum class Mode { Program, TabsOnly, Toolkit };

// The window a child shows, as the first program child reports it.
struct Shown {
  kit::testing::ScreenSize size;
  std::vector<std::string> tabs;
};

// The tabs' captions, separated by tabs, as a child reports them.
std::vector<std::string> splitTabs(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\t', from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  if (!text.empty()) parts.push_back(text.substr(from));
  return parts;
}

std::string joinTabs(const std::vector<std::string>& tabs) {
  std::string text;
  for (std::size_t i = 0; i < tabs.size(); ++i) text += (i ? "\t" : "") + tabs[i];
  return text;
}

// Reports through fd, once the window is drawn: "controls waiting pictures
// instructions width height", the tabs (separated by tabs), and once idle,
// the memory.
int report(int fd, const std::string& firstLines) {
  if (write(fd, firstLines.data(), firstLines.size()) < 0) return 3;
  kit::testing::settle();
  const std::string memory = std::to_string(residentKiB()) + "\n";
  if (write(fd, memory.data(), memory.size()) < 0) return 3;
  close(fd);
  std::fflush(nullptr);
  _exit(0);  // the measurement is over; no need to tear the program down
}

int programChild(int fd, char* argv0, Mode mode) {
  int argc = 1;
  char* argv[] = {argv0, nullptr};
  kit::Platform platform(argc, argv);
#ifdef QUORVEL_RESOURCES_DIR
  kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
#endif
  app::startup(mode == Mode::Program ? Window1::Pages::WhenNeeded : Window1::Pages::None);
  Window1& main = kit::instance<Window1>();
  if (!kit::testing::waitUntilDrawn(main, 10000)) return 2;
  const long long instructions = readInstructionCounter(kCounterFd);
#ifdef QUORVEL_CALLGRIND
  // Under callgrind: the counts up to here go to a file of their own.
  CALLGRIND_DUMP_STATS_AT("shown");
#endif
  const kit::testing::ScreenSize size = kit::testing::screenSize(main);
  std::vector<std::string> tabs;
  if (auto* panel = dynamic_cast<kit::TabPanel*>(main.find("TabPanel1")))
    for (int i = 0; i < panel->tabCount(); ++i) tabs.push_back(panel->caption(i));
  // Counted without making the pages that wait (listing every control would).
  return report(fd, std::to_string(main.madeControls().size()) + " " + std::to_string(main.partsWaiting()) + " " +
                        std::to_string(kit::picturesRead().size()) + " " + std::to_string(instructions) + " " +
                        std::to_string(size.width) + " " + std::to_string(size.height) + "\n" + joinTabs(tabs) + "\n");
}

int toolkitChild(int fd, char* argv0, const Shown& shown) {
  int argc = 1;
  char* argv[] = {argv0, nullptr};
  kit::testing::ToolkitTabWindow window(argc, argv, shown.tabs, shown.size);
  if (!window.waitUntilDrawn(10000)) return 2;
  const long long instructions = readInstructionCounter(kCounterFd);
#ifdef QUORVEL_CALLGRIND
  CALLGRIND_DUMP_STATS_AT("shown");
#endif
  return report(fd, "1 0 0 " + std::to_string(instructions) + " " + std::to_string(shown.size.width) + " " +
                        std::to_string(shown.size.height) + "\n\n");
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
  Shown shown;
};

// How a child runs under callgrind: where its counts go (none: not under
// callgrind), and whether the threads are counted apart (the main thread's
// counts up to the window drawn then go to OUT.PID.1-01).
struct Callgrind {
  std::string out;
  bool threadsApart = false;
};

// Starts a child: this program again, or, with callgrind.out, this program
// under callgrind writing its counts to callgrind.out.PID and .PID.1.
pid_t startChild(char* self, const std::vector<std::string>& childArgs, const Callgrind& callgrind) {
  const std::string outOption = "--callgrind-out-file=" + callgrind.out + ".%p";
  std::vector<const char*> args;
  if (!callgrind.out.empty()) args = {"valgrind", "--tool=callgrind", outOption.c_str()};
  if (!callgrind.out.empty() && callgrind.threadsApart) args.push_back("--separate-threads=yes");
  args.push_back(self);
  for (const std::string& a : childArgs) args.push_back(a.c_str());
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe between fork and exec.
  if (callgrind.out.empty()) {
    const int counter = openInstructionCounter(true);
    if (counter >= 0 && counter != kCounterFd) {
      dup2(counter, kCounterFd);
      close(counter);
    }
  }
  // The toolkit's warnings (a missing runtime folder, and under callgrind
  // valgrind's own lines) would run into the figures.
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, 2);
  execvp(args[0], const_cast<char* const*>(args.data()));
  _exit(127);
}

const char* modeOption(Mode mode) {
  switch (mode) {
    case Mode::Program: return "--child";
    case Mode::TabsOnly: return "--child-tabs-only";
    case Mode::Toolkit: break;
  }
  return "--child-toolkit";
}

// One child of the mode; shown is what the toolkit window copies.
bool runOnce(char* self, Mode mode, const Shown& shown, Run& out, const Callgrind& callgrind = {}) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::vector<std::string> args = {modeOption(mode), std::to_string(fds[1])};
  if (mode == Mode::Toolkit)
    args.insert(args.end(),
                {std::to_string(shown.size.width), std::to_string(shown.size.height), joinTabs(shown.tabs)});
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = startChild(self, args, callgrind);
  if (pid < 0) return false;
  close(fds[1]);
  std::string text;
  char buf[256];
  // The first two lines mark the window drawn.
  while (std::count(text.begin(), text.end(), '\n') < 2) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  const auto shownAt = std::chrono::steady_clock::now();
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const std::size_t firstEnd = text.find('\n');
  const std::size_t secondEnd = firstEnd == std::string::npos ? firstEnd : text.find('\n', firstEnd + 1);
  if (secondEnd == std::string::npos) return false;
  long rss = 0;
  if (std::sscanf(text.c_str(), "%ld %ld %ld %lld %d %d", &out.controls, &out.waiting, &out.pictures, &out.instructions,
                  &out.shown.size.width, &out.shown.size.height) != 6 ||
      std::sscanf(text.c_str() + secondEnd + 1, "%ld", &rss) != 1)
    return false;
  out.shown.tabs = splitTabs(text.substr(firstEnd + 1, secondEnd - firstEnd - 1));
  out.millis = std::chrono::duration<double, std::milli>(shownAt - start).count();
  out.mebibytes = rss / 1024.0;
  if (!callgrind.out.empty()) {
    // The counts dumped when the window was drawn.
    out.instructions = -1;
    std::ifstream dump(callgrind.out + "." + std::to_string(pid) + (callgrind.threadsApart ? ".1-01" : ".1"));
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

// The figures of one kind of child over the runs.
struct Series {
  std::vector<double> time, memory, count;
  Run last{};
  void add(const Run& run) {
    time.push_back(run.millis);
    memory.push_back(run.mebibytes);
    if (run.instructions >= 0) count.push_back(double(run.instructions));
    last = run;
  }
};

// The callgrind lines: one child of each under valgrind, counting all
// threads, then the main thread alone (what the user waits for: work done
// on another thread meanwhile costs no time).
void countUnderCallgrind(char* self, const Shown& shown) {
#ifdef QUORVEL_CALLGRIND
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorvel-bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const bool mainThread : {false, true}) {
    const auto callgrind = [&](const char* name) { return Callgrind{(folder / name).string(), mainThread}; };
    Run program{}, toolkit{}, tabsOnly{};
    const bool ran = runOnce(self, Mode::Program, shown, program, callgrind("program")) &&
                     runOnce(self, Mode::Toolkit, shown, toolkit, callgrind("toolkit")) &&
                     runOnce(self, Mode::TabsOnly, shown, tabsOnly, callgrind("tabs"));
    if (!ran || program.instructions < 0 || toolkit.instructions < 0 || tabsOnly.instructions < 0) {
      std::printf("  instructions (callgrind): n/a (is valgrind installed?)\n");
      break;
    }
    std::printf("  instructions (callgrind, one run each, %s): %s, toolkit alone %s, ratio %.2f\n",
                mainThread ? "main thread" : "all threads", millions(double(program.instructions)).c_str(),
                millions(double(toolkit.instructions)).c_str(),
                double(program.instructions) / double(toolkit.instructions));
    std::printf("    (the program's tab control alone: %s, ratio %.2f)\n",
                millions(double(tabsOnly.instructions)).c_str(),
                double(program.instructions) / double(tabsOnly.instructions));
  }
  std::filesystem::remove_all(folder);
#else
  (void)self;
  (void)shown;
  std::printf("  instructions (callgrind): n/a (built without valgrind/callgrind.h)\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return programChild(std::atoi(argv[2]), argv[0], Mode::Program);
  if (argc == 3 && std::string(argv[1]) == "--child-tabs-only")
    return programChild(std::atoi(argv[2]), argv[0], Mode::TabsOnly);
  if (argc == 6 && std::string(argv[1]) == "--child-toolkit")
    return toolkitChild(std::atoi(argv[2]), argv[0],
                        Shown{{std::atoi(argv[3]), std::atoi(argv[4])}, splitTabs(argv[5])});
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
  int runs = 30;
  bool callgrind = false;
  int pauseMs = 150;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--callgrind") callgrind = true;
    else if (arg.rfind("--pause=", 0) == 0) pauseMs = std::max(0, std::atoi(arg.c_str() + 8));
    else runs = std::max(1, std::atoi(argv[i]));
  }
  // Whether this machine lets a process count its instructions.
  std::string noCounter;
  if (const int probe = openInstructionCounter(false); probe >= 0) close(probe);
  else noCounter = std::strerror(errno);

  // The window to copy, from a first child not counted.
  Run first{};
  if (!runOnce(argv[0], Mode::Program, Shown{}, first)) {
    std::fprintf(stderr, "the program reported nothing\n");
    return 1;
  }
  const Shown shown = first.shown;
  // A child runs measurably slower or faster after some kinds of child than
  // after others (the X server, the caches): the runs take the six orders
  // of the three kinds in turn, so that each kind follows each other kind
  // equally often.
  Series program, toolkit, tabsOnly;
  Mode order[] = {Mode::Program, Mode::Toolkit, Mode::TabsOnly};
  for (int i = 0; i < runs; ++i) {
    for (Mode mode : order) {
      if (pauseMs > 0) usleep(static_cast<useconds_t>(pauseMs) * 1000);
      Run run{};
      if (!runOnce(argv[0], mode, shown, run)) {
        std::fprintf(stderr, "run %d: a child reported nothing\n", i + 1);
        return 1;
      }
      (mode == Mode::Program ? program : mode == Mode::Toolkit ? toolkit : tabsOnly).add(run);
    }
    std::next_permutation(std::begin(order), std::end(order));
  }
  const double t = median(program.time), tt = median(toolkit.time), to = median(tabsOnly.time);
  const double m = median(program.memory), mt = median(toolkit.memory), mo = median(tabsOnly.memory);
  std::printf("start-up to the main window drawn, median of %d runs each (%s platform; %s)\n", runs,
              std::getenv("QT_QPA_PLATFORM"),
              pauseMs > 0 ? ("a pause of " + std::to_string(pauseMs) + " ms before each").c_str() : "back to back");
  std::printf("  window:          %d x %d, %zu tabs; %ld controls made, %ld pages waiting\n", shown.size.width,
              shown.size.height, shown.tabs.size(), program.last.controls, program.last.waiting);
  std::printf("  time:            %.1f ms, toolkit alone %.1f ms, ratio %.2f (target at most 1.10)\n", t, tt, t / tt);
  std::printf("                   (the program's tab control alone: %.1f ms, ratio %.2f)\n", to, t / to);
  if (program.count.size() == static_cast<std::size_t>(runs) && toolkit.count.size() == program.count.size()) {
    const double n = median(program.count), nt = median(toolkit.count);
    std::printf("  instructions:    %s, toolkit alone %s, ratio %.2f (main thread, user space, exec to drawn)\n",
                millions(n).c_str(), millions(nt).c_str(), n / nt);
  } else {
    std::printf("  instructions:    n/a (no instruction counter here%s%s)\n", noCounter.empty() ? "" : ": ",
                noCounter.c_str());
  }
  if (callgrind) countUnderCallgrind(argv[0], shown);
  std::printf("  idle memory:     %.1f MiB, toolkit alone %.1f MiB, ratio %.2f (target at most 1.10)\n", m, mt, m / mt);
  std::printf("                   (the program's tab control alone: %.1f MiB, ratio %.2f)\n", mo, m / mo);
  std::printf("  pictures read at start-up: %ld\n", program.last.pictures);
  return 0;
}
