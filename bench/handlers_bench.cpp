// Handler benchmark: the heaviest command of each tab and tool window, from
// the event to the last text written, measured through the kit on the real
// program (its tab shown, so every write reaches its widget too). Target:
// every one well under a frame, under 1 ms.
//
// Each command alternates between two inputs, so every run really computes
// and writes.
//
// Usage: quorvel-bench-handlers [benchmark options]   (offscreen platform)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "benchmain.h"
#include "kit/application.h"
#include "kit/menu.h"
#include "kit/picture.h"
#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "mainwindow/window1.h"

namespace {

// Looks the main window up by name on every call and dereferences it, so it must run after
// app::startup has made the window named Window1, which main's setup step does before any
// benchmark.
kit::Window& mainWindow() { return *kit::findWindow("Window1"); }

// Tabs are counted from 1 here and from 0 by the panel: showTab(2) sets the panel's value to 1.
void showTab(int tab) { mainWindow().tabPanel()->setValue(tab - 1); }

// Writes each named field in list order; it runs before the timed loop, so none of it is measured.
void fill(kit::Window& w, const std::vector<std::pair<const char*, const char*>>& texts) {
  for (const auto& [name, text] : texts) w.field(name).setText(text);
}

// Runs a command: a press of the button after one of two inputs.
void pressing(benchmark::State& state, kit::Window& w, const char* button, const char* input, const char* a,
              const char* b) {
  // The button and field are looked up once, outside the loop, so finding them by name is not
  // timed.
  kit::PushButton& go = w.button(button);
  kit::TextField& field = w.field(input);
  bool flip = false;
  for (auto _ : state) {
    // Writing the input is paused out of the timing, so whatever setText sets off is left out and
    // only the press is measured. flip alternates the inputs: the first run writes a, the second
    // b, so no two runs in a row see the same input.
    state.PauseTiming();
    field.setText((flip = !flip) ? a : b);
    state.ResumeTiming();
    go.push();
  }
}

void BM_TriangulatorCalculate(benchmark::State& state) {
  showTab(2);
  kit::Window& w = mainWindow();
  fill(w, {{"aside", "3"}, {"bside", "4"}, {"cside", "5"}});
  pressing(state, w, "PushButton5", "cside", "5", "6");
}

void BM_GeometrySolid(benchmark::State& state) {
  showTab(1);
  kit::Window& w = mainWindow();
  fill(w, {{"solidlength", "1.25"}, {"solidwidth", "2.25"}, {"solidheight", "3.75"}});
  pressing(state, w, "PushButton25", "solidheight", "3.75", "4.5");
}

void BM_ZeroesCalculate(benchmark::State& state) {
  showTab(4);
  kit::Window& w = mainWindow();
  fill(w, {{"zero1", "2"}, {"zero2", "-3"}, {"zero3", "5"}, {"zero4", "1"}, {"zero5", "1"}, {"zero6", "-6"},
           {"zero7", "11"}, {"zero8", "-6"}});
  // One press made before timing begins; the timed presses then alternate zero8 between -6 and -7.
  w.button("PushButton34").push();
  pressing(state, w, "PushButton34", "zero8", "-6", "-7");
}

void BM_VectorRowEditThroughTheResultant(benchmark::State& state) {
  showTab(6);
  kit::Window& w = mainWindow();
  // Eight rows of magnitude n + 2 and angle n * 40: row 1 is 3 at 40, row 8 is 10 at 320.
  for (int n = 1; n <= 8; ++n) {
    w.field("mmagnitude" + std::to_string(n)).setText(std::to_string(n + 2));
    w.field("aangle" + std::to_string(n)).setText(std::to_string(n * 40));
  }
  kit::TextField& magnitude = w.field("mmagnitude1");
  bool flip = false;
  // No button here: the setText call itself is the timed work, with everything that text change
  // sets off.
  for (auto _ : state) magnitude.setText((flip = !flip) ? "5" : "6");
}

void BM_HyperbolaEveryLabel(benchmark::State& state) {
  showTab(7);
  kit::Window& w = mainWindow();
  w.popup("PopupMenu4").setListIndex(4);
  pressing(state, w, "PushButton51", "hyperbolahfield", "-1", "3");
}

void BM_AxesRotationSolve(benchmark::State& state) {
  showTab(8);
  kit::Window& w = mainWindow();
  fill(w, {{"arotation", "2"}, {"brotation", "3"}, {"crotation", "-2"}, {"drotation", "4"}, {"erotation", "5"}});
  pressing(state, w, "PushButton1", "arotation", "2", "5");
}

void BM_MatrixProduct(benchmark::State& state) {
  showTab(9);
  kit::Window& w = mainWindow();
  for (int n = 1; n <= 25; ++n) {
    // std::to_string of a double writes six decimals: n = 1 gives "1.500000", while mmb runs from
    // "25" down to "1".
    w.field("mma" + std::to_string(n)).setText(std::to_string(n * 1.5));
    w.field("mmb" + std::to_string(n)).setText(std::to_string(26 - n));
  }
  pressing(state, w, "PushButton57", "mma1", "1.5", "2.5");
}

void BM_FiveUnknownSolve(benchmark::State& state) {
  showTab(10);
  kit::Window& w = mainWindow();
  w.popup("PopupMenu6").setListIndex(4);
  const char* values[] = {"1", "-1", "2", "-3", "-3", "2", "-3", "1", "3", "2", "1", "-2", "-2",
                          "2", "-3", "3", "1", "-1", "1", "2", "1", "1", "1", "1", "1"};
  // values[n - 1] fills xa1 to xa25 from the 25 entries; the constants get 3, 6, 9, 12 and 15.
  for (int n = 1; n <= 25; ++n) w.field("xa" + std::to_string(n)).setText(values[n - 1]);
  for (int n = 1; n <= 5; ++n) w.field("constant" + std::to_string(n)).setText(std::to_string(n * 3));
  pressing(state, w, "PushButton8", "constant1", "12", "13");
}

void BM_SequenceSolve(benchmark::State& state) {
  showTab(11);
  kit::Window& w = mainWindow();
  fill(w, {{"sseq1", "-3"}, {"sseq2", "-1.6"}, {"sseq3", "-0.2"}, {"nnthterm", "40"}});
  pressing(state, w, "PushButton10", "nnthterm", "40", "41");
}

void BM_LogsGrowth(benchmark::State& state) {
  showTab(5);
  kit::Window& w = mainWindow();
  fill(w, {{"growthinitial", "100"}, {"growthfinal", "250"}, {"growthrate", "0.05"}});
  pressing(state, w, "PushButton43", "growthfinal", "250", "300");
}

void BM_QuadraticFormula(benchmark::State& state) {
  showTab(12);
  kit::Window& w = mainWindow();
  fill(w, {{"quadratica", "1"}, {"quadraticb", "1"}, {"quadraticc", "1"}});
  pressing(state, w, "PushButton70", "quadraticc", "1", "-1");
}

void BM_QuickCalcEquals(benchmark::State& state) {
  // The tool windows are opened through the menu. findWindow is dereferenced, so choosing the item
  // must have made the window named here.
  mainWindow().setVisible(true);
  kit::chooseMenuItem("FeaturesQuickCalc");
  kit::Window& w = *kit::findWindow("quickcalc");
  kit::PushButton& plus = w.button("PushButton4");
  kit::PushButton& equals = w.button("PushButton1");
  kit::TextField& display = w.field("maindisplay");
  for (auto _ : state) {
    state.PauseTiming();
    // Each run clears, then enters 12, plus and 30 outside the timing, so only the equals press is
    // measured.
    w.button("PushButton8").push();  // CLR
    display.setText("12");
    plus.push();
    display.setText("30");
    state.ResumeTiming();
    equals.push();
  }
}

void BM_UnitConversionFifteenRows(benchmark::State& state) {
  mainWindow().setVisible(true);
  kit::chooseMenuItem("FeaturesUnitConverter");
  kit::Window& w = *kit::findWindow("mrunit");
  w.listbox("formulalist").setListIndex(0);
  w.listbox("partlist").setListIndex(0);
  w.field("unitfield").setText("12");
  kit::Listbox& units = w.listbox("partlist");
  bool flip = false;
  // Each run switches partlist between indexes 1 and 0, and the whole switch is timed.
  for (auto _ : state) units.setListIndex((flip = !flip) ? 1 : 0);
}

// Every command reports in microseconds, and only the aggregates of five repetitions are printed.
#define COMMAND(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
COMMAND(BM_GeometrySolid);
COMMAND(BM_TriangulatorCalculate);
COMMAND(BM_ZeroesCalculate);
COMMAND(BM_LogsGrowth);
COMMAND(BM_VectorRowEditThroughTheResultant);
COMMAND(BM_HyperbolaEveryLabel);
COMMAND(BM_AxesRotationSolve);
COMMAND(BM_MatrixProduct);
COMMAND(BM_FiveUnknownSolve);
COMMAND(BM_SequenceSolve);
COMMAND(BM_QuadraticFormula);
COMMAND(BM_QuickCalcEquals);
COMMAND(BM_UnitConversionFifteenRows);

}  // namespace

int main(int argc, char** argv) {
  return runBenchmarks(
      argc, argv,
      [] {
        // Recording services are set before app::startup, so the program starts with them in
        // place.
        kit::setServices(std::make_unique<kit::RecordingServices>());
#ifdef QUORVEL_RESOURCES_DIR
        kit::setResourcesFolder(std::string(QUORVEL_RESOURCES_DIR));
#endif
        app::startup();
        // The benchmarks begin only once the main window is shown or the wait of 5000 ends.
        kit::testing::waitUntilShown(mainWindow(), 5000);
      },
      kit::destroyAllWindows);
}
