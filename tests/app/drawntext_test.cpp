// What a person reads is what was computed: for every tab, long numbers go
// into every field and every button is pressed (after each popup row);
// then every field, label and list of the main window and of every window
// that opened shows its text whole, or rounded, or ended in "…", never a
// number cut short. New tabs and windows are covered without a change here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/fitting.h"
#include "kit/numbertexts.h"

#include "apptest.h"
#include "everywindow.h"

namespace {

namespace kt = kit::testing;

// Long results come from long inputs: many digits, small and large values.
const char* const kInputs[] = {"123.456789012345", "-0.000123456789012", "98765432.1234", "7.25", "-3.3333333"};

void expectTrueDrawings(kit::Window& w) {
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

// A number of up to five characters, typed or written, reads as a number in
// every shown field and label of the main window, the narrowest included:
// whole, narrower or smaller where it can, else rounded, never "#" marks.
TEST_P(DrawnTexts, OrdinaryNumbersAreNeverHashMarks) {
  const int tab = GetParam();
  everywindow::Watcher watcher([](kit::Window&) {});
  for (const char* input : {"12.5", "1234", "-1.5", "169", "99999"}) {
    kt::selectTab(*main, tab);
    for (kit::Control* c : everywindow::controlsOn(*main, tab)) {
      const bool field = c->kind() == kit::Kind::TextField || c->kind() == kit::Kind::TextClass;
      if (field && c->shown() && c->enabled()) kt::replaceText(static_cast<kit::TextField&>(*c), input);
    }
    for (const bool pressed : {false, true}) {
      if (pressed) everywindow::pressEveryButtonOfTab(*main, tab, watcher);
      kt::selectTab(*main, tab);
      for (kit::Control* c : everywindow::controlsOn(*main, tab)) {
        const std::string text = c->text();
        if (!kit::drawsFittedText(c->kind()) || !c->shown() || text.size() > 5 || !numbertexts::isNumberText(text))
          continue;
        const std::string drawn = c->drawnText();
        EXPECT_NE(drawn.find_first_not_of('#'), std::string::npos) << c->name() << " draws " << text << " as " << drawn;
        EXPECT_EQ(kt::untrueDrawing(text, drawn), "") << c->name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTab, DrawnTexts, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return "tab" + std::to_string(info.param); });

}  // namespace
