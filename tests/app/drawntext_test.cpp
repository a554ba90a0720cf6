// What a person reads is what was computed: for every tab, long numbers go
// into every field and every button is pressed (after each popup row);
// then every field, label and list of the main window and of every window
// that opened shows its text whole, or rounded, or ended in "…", never a
// number cut short. New tabs and windows are covered without a change here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apptest.h"
#include "everywindow.h"

namespace {

namespace kt = kit::testing;

// Long results come from long inputs: many digits, small and large values.
const char* const kInputs[] = {"123.456789012345", "-0.000123456789012", "98765432.1234", "7.25", "-3.3333333"};

void expectTrueDrawings(const kit::Window& w) {
  for (const auto& c : w.controls()) {
    if (!kit::drawsFittedText(c->kind())) continue;
    EXPECT_EQ(kt::untrueDrawing(c->text(), c->drawnText()), "") << w.className() << "." << c->name();
  }
}

class DrawnTexts : public AppTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnTexts, NoNumberIsDrawnCut) {
  const int tab = GetParam();
  std::vector<kit::Window*> opened;
  everywindow::Watcher watcher([&](kit::Window& w) { opened.push_back(&w); });
  kt::selectTab(*main, tab);
  size_t n = 0;
  for (kit::Control* c : everywindow::controlsOn(*main, tab)) {
    const bool field = c->kind() == kit::Kind::TextField || c->kind() == kit::Kind::TextClass;
    if (!field || !c->shown() || !c->enabled()) continue;
    kt::replaceText(static_cast<kit::TextField&>(*c), kInputs[n++ % std::size(kInputs)]);
  }
  everywindow::pressEveryButtonOfTab(*main, tab, watcher);
  // Nothing keeps the focus, so every field draws as a result does.
  kt::selectTab(*main, tab);
  expectTrueDrawings(*main);
  for (kit::Window* w : opened)
    if (!w->closed()) expectTrueDrawings(*w);
}

INSTANTIATE_TEST_SUITE_P(EveryTab, DrawnTexts, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return "tab" + std::to_string(info.param); });

}  // namespace
