// Drawing benchmark: painting a field and a label whose text changed, from
// the new text to the finished picture, for a short number, a text of 300
// characters in many writing systems and one of 10,000 characters. Fitting
// a text measures it a bounded number of times, so the long ones take
// milliseconds, not seconds. Each run writes a text not drawn before, so
// nothing comes from what earlier runs worked out.
//
// Usage: quorvel-bench-drawing [benchmark options]   (offscreen platform)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "benchmain.h"
#include "kit/application.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::Kind;

class Drawing : public kit::Window {
 public:
  Drawing() : Window("drawing") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Drawing", 300, 120, 0, 0, "fixed"}); }
  void buildControls() override {
    static const kit::ControlRow rows[] = {
        // name     kind             left top  w    h    tab idx parent size text options
        {"Field",   Kind::TextClass,  10, 10,  80, 22,  0,  0, "",    12, "",  ""},
        {"Narrow",  Kind::TextClass,  10, 40,  22, 22,  0,  1, "",    12, "",  ""},
        {"Caption", Kind::Label,      10, 70, 200, 20,  0,  2, "",    12, "",  ""},
    };
    create(rows);
  }
};

// A line of many writing systems, repeated to the length asked for.
std::string manyScripts(size_t characters) {
  const char* const pieces[] = {"Quorvel ",     "\u03b1\u03b2\u03b3 ", "\u0436\u0437\u0438 ", "\u05d0\u05d1\u05d2 ",
                                "\u0627\u0628\u062a ", "\u0915\u0916\u0917 ", "\u4e2d\u6587\u5b57 ", "\u0e01\u0e02\u0e03 ",
                                "\uac00\ub098\ub2e4 ", "12.5 ",        "\u3042\u3044\u3046 ", "\u10d0\u10d1\u10d2 "};
  std::string out;
  size_t count = 0;
  for (size_t i = 0; count < characters; ++i) {
    const std::string piece = pieces[i % std::size(pieces)];
    for (size_t j = 0; j < piece.size() && count < characters; ++j) {
      out += piece[j];
      // Count characters, not bytes: continuation bytes start with 10.
      if (j + 1 == piece.size() || (static_cast<unsigned char>(piece[j + 1]) & 0xC0) != 0x80) ++count;
    }
  }
  return out;
}

void paint(benchmark::State& state, const char* control, const std::string& text) {
  kit::Window& w = kit::instance<Drawing>();
  kit::Control& c = w.control(control);
  long run = 0;
  for (auto _ : state) {
    // A text never drawn before: what was worked out for another is no help.
    const std::string fresh = text + std::to_string(run++);
    if (c.kind() == Kind::Label) static_cast<kit::Label&>(c).setText(fresh);
    else static_cast<kit::TextField&>(c).setText(fresh);
    benchmark::DoNotOptimize(kit::testing::grab(c));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_PaintFieldShortNumber(benchmark::State& state) { paint(state, "Field", "12.5"); }
void BM_PaintNarrowFieldNumber(benchmark::State& state) { paint(state, "Narrow", "564859040000"); }
void BM_PaintField300ManyScripts(benchmark::State& state) { paint(state, "Field", manyScripts(300)); }
void BM_PaintField10000ManyScripts(benchmark::State& state) { paint(state, "Field", manyScripts(10000)); }
void BM_PaintLabel300ManyScripts(benchmark::State& state) { paint(state, "Caption", manyScripts(300)); }

BENCHMARK(BM_PaintFieldShortNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintNarrowFieldNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintField300ManyScripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintField10000ManyScripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLabel300ManyScripts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
