// Every text of every window reads on the light look and under a dark
// desktop theme: a text in the platform's default colours has at least the
// contrast WCAG 2 asks of text (4.5 : 1) with what is drawn behind it, and
// a text in a colour of the lists' own has, under the dark theme, at least
// the contrast it has on the light look. Every stroke (a fraction bar, a
// division's bracket, a rule) stands out from what is beside it under the
// dark theme as on the light look, or by the contrast WCAG 2 asks of what
// is not text (3 : 1) where that is less. Measured on what each window
// draws, as a user sees it; disabled controls are left out, as WCAG leaves
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "apptest.h"
#include "everywindow.h"
#include "kit/contrast.h"
#include "kit/darktheme.h"

namespace {

namespace kt = kit::testing;

// The contrast WCAG 2 asks of what is not text, against what is beside it.
constexpr double kNonTextContrast = 3.0;

struct Reading {
  kit::Colour listed;  // the lists' text colour
  double contrast = 0;
  bool textShows = true;
  bool stroke = false;  // a stroke against what is beside it, not a text
};

// Each text and stroke read, by "window.control" ("window.control heading"
// for a list's heading).
using Readings = std::map<std::string, Reading>;

bool drawsText(const kit::Control& c) { return kit::kindHasText(c.kind()) && c.kind() != kit::Kind::TabPanel; }

void readStroke(kit::Control& c, const kit::Picture& content, Readings& out) {
  const kt::StrokeOnSurface look = kt::strokeOnSurface(c, content);
  out[c.window().className() + "." + c.name()] = {kit::kBlack, kit::contrast(look.stroke, look.beside), true, true};
}

void readText(kit::Control& c, const kit::Picture& content, Readings& out) {
  const std::string name = c.window().className() + "." + c.name();
  const kt::TextOnSurface look = kt::textOnSurface(c, content);
  out[name] = {c.textColor(), kit::contrast(look.text, look.surface), c.drawnText().empty() || look.textShows};
  if (c.kind() != kit::Kind::Listbox) return;
  if (const auto heading = kt::headingOnSurface(static_cast<kit::Listbox&>(c), content))
    out[name + " heading"] = {kit::kBlack, kit::contrast(heading->text, heading->surface), true};
}

// Reads every enabled text that shows among the controls; a text in a
// colour of its own is shown for the reading where it is hidden (the
// warnings show only after a wrong entry).
void readControls(kit::Window& w, const std::vector<kit::Control*>& controls, Readings& out) {
  std::vector<kit::Control*> hidden;
  for (kit::Control* c : controls)
    if (drawsText(*c) && !c->visible() && c->textColor() != kit::kBlack) {
      c->setVisible(true);
      hidden.push_back(c);
    }
  const kit::PictureRef content = kt::grabContent(w);
  for (kit::Control* c : controls) {
    if (drawsText(*c) && c->shown() && c->enabled()) readText(*c, *content, out);
    if (kit::isStroke(*c) && c->shown()) readStroke(*c, *content, out);
  }
  for (kit::Control* c : hidden) c->setVisible(false);
}

void readWindow(kit::Window& w, Readings& out) {
  std::vector<kit::Control*> all;
  for (const auto& c : w.controls()) all.push_back(c.get());
  readControls(w, all, out);
}

// Every window a user can reach, each tab of the main window, the tool
// windows and every help window, each as it first opens.
Readings readEveryWindow(kit::Window& main) {
  Readings out;
  for (int tab = 1; tab <= main.tabPanel()->tabCount(); ++tab) {
    kt::selectTab(main, tab);
    std::vector<kit::Control*> on = everywindow::controlsOn(main, tab);
    const std::vector<kit::Control*> off = everywindow::controlsOn(main, 0);
    on.insert(on.end(), off.begin(), off.end());
    readControls(main, on, out);
  }
  everywindow::Watcher watcher([&](kit::Window& w) { readWindow(w, out); });
  for (const std::string& item : everywindow::windowCommands()) {
    main.setVisible(true);  // the main window in front enables the commands
    kit::chooseMenuItem(item);
    kt::settle();
    watcher.look();
  }
  for (int tab = 1; tab <= main.tabPanel()->tabCount(); ++tab) everywindow::pressEveryButtonOfTab(main, tab, watcher);
  return out;
}

void closeAllBut(kit::Window& main) {
  for (kit::Window* w : kit::windows())
    if (w != &main) w->close();
  kt::settle();
  main.setVisible(true);
}

class Readability : public AppTest {};

TEST_F(Readability, EveryTextAndStrokeShowsOnTheLightLookAndUnderADarkTheme) {
  const Readings light = readEveryWindow(*main);
  closeAllBut(*main);
  Readings dark;
  {
    const kt::ApplicationPalette theme(darktheme::kDarker);
    dark = readEveryWindow(*main);
  }
  ASSERT_FALSE(light.empty());
  // Both looks reach the same texts.
  EXPECT_EQ(light.size(), dark.size());
  for (const auto& [name, onDark] : dark) {
    SCOPED_TRACE(name);
    const auto onLight = light.find(name);
    ASSERT_NE(onLight, light.end()) << "read under the dark theme only";
    if (onDark.stroke) {
      EXPECT_GE(onDark.contrast, std::min(onLight->second.contrast, kNonTextContrast))
          << "the stroke stands out less under the dark theme (" << onLight->second.contrast
          << " : 1 on the light look)";
      continue;
    }
    EXPECT_TRUE(onLight->second.textShows) << "its text colour shows nowhere on the light look";
    EXPECT_TRUE(onDark.textShows) << "its text colour shows nowhere under the dark theme";
    if (onDark.listed == kit::kBlack) {
      EXPECT_GE(onLight->second.contrast, kit::kReadableContrast) << "on the light look";
      EXPECT_GE(onDark.contrast, kit::kReadableContrast) << "under the dark theme";
    } else {
      EXPECT_GE(onDark.contrast, onLight->second.contrast) << "its own colour reads less well under the dark theme";
    }
  }
}

// A theme changed while the program runs: the windows already open take it
// at once, their own colours and their strokes kept as readable as before.
TEST_F(Readability, AThemeChangedWhileTheProgramRunsIsTakenAtOnce) {
  constexpr int kConics = 7;  // with fraction bars
  constexpr int kLinEq = 10;  // with a hint in grey of its own
  kt::selectTab(*main, kConics);
  kt::selectTab(*main, kLinEq);
  const auto readTabs = [&] {
    Readings out;
    for (int tab : {kConics, kLinEq}) {
      kt::selectTab(*main, tab);
      readControls(*main, everywindow::controlsOn(*main, tab), out);
    }
    return out;
  };
  const Readings light = readTabs();
  ASSERT_TRUE(std::any_of(light.begin(), light.end(), [](const auto& r) { return r.second.listed != kit::kBlack; }));
  ASSERT_TRUE(std::any_of(light.begin(), light.end(), [](const auto& r) { return r.second.stroke; }));
  Readings dark;
  {
    const kt::ApplicationPalette theme(darktheme::kDarker);
    dark = readTabs();
  }
  const Readings lightAgain = readTabs();
  for (const auto& [name, onDark] : dark) {
    SCOPED_TRACE(name);
    if (onDark.stroke) EXPECT_GE(onDark.contrast, std::min(light.at(name).contrast, kNonTextContrast));
    else if (onDark.listed == kit::kBlack) EXPECT_GE(onDark.contrast, kit::kReadableContrast);
    else EXPECT_GE(onDark.contrast, light.at(name).contrast);
    EXPECT_EQ(lightAgain.at(name).contrast, light.at(name).contrast) << "the light look comes back as it was";
  }
}

}  // namespace
