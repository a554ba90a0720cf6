// A user who types anything anywhere: for every tab and every window, with
// fixed seeds, hostile texts go into every field that shows, and every
// button, radio button, check box, popup row, list row, arrow, label and
// picture is pressed, in a shuffled order, several rounds. Nothing may
// crash or hang, and every text a control holds afterwards must still be
// valid text. Each tab and window is its own test, so a crash names it; new
// tabs and windows are covered without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "apptest.h"
#include "everywindow.h"
#include "kit/application.h"

namespace {

namespace kt = kit::testing;

// Texts no calculator expects: numbers at and past the edges of the
// ranges, words the number reader must not take for numbers, scripts,
// emoji, control characters and very long texts.
const std::vector<std::string>& hostileTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t{
        "", "0", "-0", "1", "-1", ".", "-", "+", "e", "1e", "1e+", "--1", "1..2", "1,5", "  12  ", "\t7",
        "1e308", "1e309", "-1e999", "1e-320", "4.9e-324", "1.7976931348623157e308", "3.4028236e38", "-3.5e38",
        "1e-46", "2147483647", "2147483648", "-2147483649", "9999999999999999999999", "0.1", "1/3", "7/0",
        "nan", "NAN", "NaN", "inf", "-INF", "Infinity", "0x1A", "1e5000000000", "+.5e-3", "e5", "√2", "π",
        "é", "漢字", "שלום", "😀", "👩‍👩‍👧", "a\u0301", "\u200b", "\r", "\n", "1\r2", "\x01\x02", "\x7f",
        "%s%n", "'; --", "<b>x</b>", "\\", "\"", "1 2 3", "-.", "0.0000001", "123456789.123456789",
    };
    t.push_back(std::string(10000, '9'));
    t.push_back("1" + std::string(400, '0'));
    t.push_back("0." + std::string(400, '0') + "1");
    std::string emoji;
    for (int i = 0; i < 2000; ++i) emoji += "😀";
    t.push_back(emoji);
    return t;
  }();
  return texts;
}

// Whether the bytes are UTF-8 text: whole sequences, no encoded surrogate.
bool validUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n == 3 && c == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return false;
    i += n;
  }
  return true;
}

// One user action on one control; it checks that the control still shows
// when its turn comes, since earlier actions may hide it.
struct Action {
  kit::Control* control;
  std::function<void(kit::Control&)> run;
};

std::vector<Action> actionsFor(const std::vector<kit::Control*>& controls, std::mt19937& random) {
  const auto& texts = hostileTexts();
  auto anyText = [&] { return texts[std::uniform_int_distribution<size_t>(0, texts.size() - 1)(random)]; };
  std::vector<Action> out;
  for (kit::Control* c : controls) {
    switch (c->kind()) {
      case kit::Kind::TextField:
      case kit::Kind::TextClass: {
        const std::string text = anyText();
        out.push_back({c, [text](kit::Control& f) { kt::replaceText(static_cast<kit::TextField&>(f), text); }});
        const std::string typed = anyText().substr(0, 6);
        out.push_back({c, [typed](kit::Control& f) { kt::typeText(f, typed); }});
        out.push_back({c, [](kit::Control& f) { kt::pressKey(f, "Return"); }});
        for (const char* key : {"Up", "Down", "Tab", "Escape", "Keypad+", "Keypad=", "KeypadClear"})
          if (std::uniform_int_distribution<int>(0, 6)(random) == 0)
            out.push_back({c, [key](kit::Control& f) { kt::pressKey(f, key); }});
        break;
      }
      case kit::Kind::PopupMenu:
      case kit::Kind::Listbox:
        out.push_back({c, [&random](kit::Control& l) {
                         auto& list = static_cast<kit::RowList&>(l);
                         for (int row = 0; row < list.rowCount() && list.shown(); ++row) kt::choose(list, row);
                         if (list.rowCount() > 0 && list.shown())
                           kt::choose(list, std::uniform_int_distribution<int>(0, list.rowCount() - 1)(random));
                       }});
        break;
      case kit::Kind::UpDownArrows:
        for (int i = 0; i < 3; ++i) {
          out.push_back({c, [](kit::Control& a) { kt::clickUp(static_cast<kit::UpDownArrows&>(a)); }});
          out.push_back({c, [](kit::Control& a) { kt::clickDown(static_cast<kit::UpDownArrows&>(a)); }});
        }
        break;
      case kit::Kind::TabPanel:
      case kit::Kind::GroupBox:
      case kit::Kind::Line:
      case kit::Kind::Separator:
      case kit::Kind::Rectangle:
        break;
      default:  // buttons, radio buttons, check boxes, labels, pictures
        out.push_back({c, [](kit::Control& b) { kt::click(b); }});
        break;
    }
  }
  std::shuffle(out.begin(), out.end(), random);
  return out;
}

void checkTexts(kit::Window& w) {
  for (const auto& c : w.controls())
    EXPECT_TRUE(validUtf8(c->text())) << w.className() << "." << c->name() << " holds broken text";
}

// Runs rounds of actions on some controls of a window.
void shake(kit::Window& w, const std::function<std::vector<kit::Control*>()>& controls, unsigned seed,
           const std::function<void()>& before = {}) {
  std::mt19937 random(seed);
  for (int round = 0; round < 6; ++round) {
    for (Action& a : actionsFor(controls(), random)) {
      if (w.closed()) return;
      if (before) before();
      if (!a.control->shown() || !w.visible()) continue;
      a.run(*a.control);
    }
    checkTexts(w);
  }
}

class Robustness : public AppTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Robustness, HostileInputNeverBreaksAnything) {
  const std::string target = GetParam();
  std::vector<kit::Window*> opened;
  everywindow::Watcher watcher([&](kit::Window& w) { opened.push_back(&w); });
  const unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(target));
  if (target.rfind("tab", 0) == 0) {
    const int tab = std::stoi(target.substr(3));
    shake(
        *main, [&] { return everywindow::controlsOn(*main, tab); }, seed,
        [&] {
          // A help window may have come to the front: the user goes back.
          watcher.look();
          if (main->tabPanel()->value() != tab - 1) kt::selectTab(*main, tab);
        });
  } else {
    main->setVisible(true);
    kit::chooseMenuItem(target);
    kt::settle();
  }
  watcher.look();
  // Every window that opened on the way: its own controls, shaken too.
  for (size_t i = 0; i < opened.size(); ++i) {
    kit::Window* w = opened[i];
    if (w->closed()) continue;
    w->setVisible(true);
    shake(*w, [w] { return everywindow::controlsOn(*w, 0); }, seed + static_cast<unsigned>(i) + 1,
          [&] { watcher.look(); });
  }
  checkTexts(*main);
  EXPECT_FALSE(main->closed());
}

std::vector<std::string> targets() {
  std::vector<std::string> t;
  for (int tab = 1; tab <= 12; ++tab) t.push_back("tab" + std::to_string(tab));
  for (const std::string& item : everywindow::windowCommands()) t.push_back(item);
  return t;
}

INSTANTIATE_TEST_SUITE_P(EveryTabAndWindow, Robustness, ::testing::ValuesIn(targets()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
