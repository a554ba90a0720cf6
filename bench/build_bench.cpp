// Window build benchmark: the time to build a window of 1,500 controls of
// the kinds and proportions the program's tables use, in total and per
// control, beside the time of an empty window of the same frame. The
// window is built through the same path as every real one: its table, the
// layout lists, the handler bindings, Open, and closing it again.
//
// Usage: quorvel-bench-build [benchmark options]   (offscreen platform)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "benchmain.h"
#include "kit/application.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::Kind;

constexpr int kControls = 1500;

// The kinds in the proportions of the main window's tables: mostly entry
// fields and labels, then buttons, radio buttons, lines and the rest.
struct Share {
  Kind kind;
  int per100;
  const char* text;
  const char* options;
};
const Share kShares[] = {
    {Kind::TextClass, 40, "", ""},          {Kind::Label, 25, "Label:", ""},
    {Kind::PushButton, 8, "Calculate", ""}, {Kind::RadioButton, 8, "Side a:", ""},
    {Kind::Line, 5, "", ""},                {Kind::CheckBox, 3, "Box", ""},
    {Kind::TextField, 3, "0", "hidden"},    {Kind::Separator, 2, "", ""},
    {Kind::PopupMenu, 2, "", ""},           {Kind::UpDownArrows, 2, "", ""},
    {Kind::Rectangle, 1, "", "fill=#eef3ff"}, {Kind::Canvas, 1, "", ""},
};

// Names and rows live as long as the benchmark: rows refer to them.
std::vector<std::string> gNames;
std::vector<kit::ControlRow> gRows;

void makeRows() {
  gNames.reserve(kControls + 1);
  gNames.push_back("Tabs");
  gRows.push_back({gNames.back(), Kind::TabPanel, 0, 0, 980, 530, 0, 0, "", 0, "One\rTwo\rThree\rFour", ""});
  int n = 0;
  while (static_cast<int>(gRows.size()) < kControls) {
    for (const Share& s : kShares) {
      for (int i = 0; i < s.per100 && static_cast<int>(gRows.size()) < kControls; ++i, ++n) {
        gNames.push_back("control" + std::to_string(n));
        const int tab = 1 + n % 4, slot = n / 4;
        const int left = 20 + (slot % 10) * 95, top = 40 + (slot / 10) % 18 * 26;
        const int size = s.kind == Kind::Line || s.kind == Kind::Separator || s.kind == Kind::Rectangle ||
                                 s.kind == Kind::Canvas || s.kind == Kind::UpDownArrows
                             ? 0
                             : 12;
        gRows.push_back({gNames.back(), s.kind, left, top, 80, 22, tab, slot, "Tabs", size, s.text, s.options});
      }
    }
  }
}

class Synthetic : public kit::Window {
 public:
  Synthetic() : Window("synthetic") {}
  static bool withControls;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Synthetic", 987, 537, 0, 2, "fixed; composite"}); }
  void buildControls() override {
    if (!withControls) return;
    create(gRows);
    // Every field bound, as the tabs bind theirs.
    for (const kit::ControlRow& row : gRows)
      if (row.kind == Kind::TextClass) bind(row.name, kit::Event::TextChange, std::function<void()>([] {}));
  }
};
bool Synthetic::withControls = true;

void build(benchmark::State& state, bool withControls) {
  Synthetic::withControls = withControls;
  for (auto _ : state) {
    kit::Window& w = kit::instance<Synthetic>();
    benchmark::DoNotOptimize(&w);
    state.PauseTiming();
    w.close();
    kit::testing::settle();
    state.ResumeTiming();
  }
  if (withControls) {
    state.counters["controls"] = kControls;
    state.counters["per_control"] =
        benchmark::Counter(kControls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

void BM_BuildEmptyWindow(benchmark::State& state) { build(state, false); }
void BM_Build1500Controls(benchmark::State& state) { build(state, true); }

BENCHMARK(BM_BuildEmptyWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Build1500Controls)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, makeRows); }
