// The shell: start-up, menus, the main window, pictures, help windows and
// the about box.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

#include "apptest.h"
#include "kit/application.h"
#include "kit/picture.h"
#include "mainwindow/aboutwindow.h"
#include "mainwindow/menu.h"
#include "page/helpwindow.h"
#include "page/pictures.h"
#include "quickcalc/quickcalc.h"
#include "units/mrunit.h"

namespace {

namespace kt = kit::testing;
namespace fs = std::filesystem;

using Shell = AppTest;

// Checks the main window's fixed frame and its twelve tab captions in order. The panel's value
// counts from 0, so value 0 is the first caption, while kt::selectTab in these tests takes tab
// numbers from 1 to 12.
TEST_F(Shell, MainWindowFrameAndTabs) {
  EXPECT_EQ(main->title(), "Quorvel");
  EXPECT_EQ(main->width(), 987);
  EXPECT_EQ(main->height(), 537);
  EXPECT_FALSE(main->resizable());
  EXPECT_TRUE(main->hasMinimizeBox());
  EXPECT_FALSE(main->floating());
  kit::TabPanel* tabs = main->tabPanel();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->name(), "TabPanel1");
  EXPECT_EQ(tabs->left(), 19);
  EXPECT_EQ(tabs->top(), 17);
  const std::vector<std::string> captions{"Geometry", "Triangulator", "Laws", "Zeroes", "Logs / Exp.", "Vectors",
                                          "Conics", "Axes Rotation", "Matrices", "Lin Eq.", "Seq.", "Other"};
  ASSERT_EQ(tabs->tabCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(tabs->caption(i), captions[i]);
  EXPECT_EQ(tabs->value(), 0);
  // The tab panel comes first in creation order, ahead of every control placed on its tabs.
  EXPECT_EQ(main->controls().front()->name(), "TabPanel1");
}

// Walks every item of every menu, in bar order, against one flat table. An added, removed or
// reordered item then fails either a per-row check or the final count.
TEST_F(Shell, MenuBarTable) {
  struct Row {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
    bool selfEnabling;
    kit::MenuItemKind kind;
  };
  // Rows follow the bar's order File, Edit, Features. The menus' names differ from their shown
  // texts, and the Edit separator is an item of its own whose text is "-".
  const Row rows[] = {
      {"UntitledMenu2", "FileCloseWindow", "Close Window", "Cmd+W", false, kit::MenuItemKind::Plain},
      {"UntitledMenu2", "FileQuit", "Quit", "Cmd+Q", true, kit::MenuItemKind::Quit},
      {"UntitledMenu0", "EditUndo", "Undo", "Cmd+Z", false, kit::MenuItemKind::Plain},
      {"UntitledMenu0", "UntitledMenu1", "-", "", false, kit::MenuItemKind::Plain},
      {"UntitledMenu0", "EditCut", "Cut", "Cmd+X", false, kit::MenuItemKind::Plain},
      {"UntitledMenu0", "EditCopy", "Copy", "Cmd+C", false, kit::MenuItemKind::Plain},
      {"UntitledMenu0", "EditPaste", "Paste", "Cmd+V", false, kit::MenuItemKind::Plain},
      {"UntitledMenu0", "EditClear", "Clear", "", false, kit::MenuItemKind::Plain},
      {"Features", "FeaturesQuickCalc", "Quick Calc", "Cmd+L", false, kit::MenuItemKind::Plain},
      {"Features", "FeaturesUnitConverter", "Unit Converter", "Cmd+U", false, kit::MenuItemKind::Plain},
      {"Features", "AppleAbout", "About", "", false, kit::MenuItemKind::ApplicationMenu},
  };
  Menu& bar = Menu::instance();
  ASSERT_EQ(bar.menus().size(), 3u);
  EXPECT_EQ(bar.menus()[0]->text(), "File");
  EXPECT_EQ(bar.menus()[1]->text(), "Edit");
  EXPECT_EQ(bar.menus()[2]->text(), "Features");
  size_t index = 0;
  for (const auto& menu : bar.menus()) {
    for (const auto& item : menu->items()) {
      // Checked before reading a row, so an extra item in the bar fails here instead of reading
      // past the table.
      ASSERT_LT(index, std::size(rows));
      const Row& r = rows[index++];
      EXPECT_EQ(menu->name(), r.menu);
      EXPECT_EQ(item->name(), r.name);
      EXPECT_EQ(item->text(), r.text);
      EXPECT_EQ(item->shortcut(), r.shortcut);
      EXPECT_EQ(item->selfEnabling(), r.selfEnabling);
      EXPECT_EQ(item->kind(), r.kind);
    }
  }
  // Catches items the bar lacks, which the loop alone would not notice.
  EXPECT_EQ(index, std::size(rows));
}

// Calls kit::updateMenus before reading, so the set reflects the window now in front. It then
// gathers the names of the enabled items of all menus.
std::set<std::string> enabledItems() {
  kit::updateMenus();
  std::set<std::string> on;
  for (const auto& menu : Menu::instance().menus())
    for (const auto& item : menu->items())
      if (item->enabled()) on.insert(item->name());
  return on;
}

// With the main window in front, four commands are on: Quit, About and the two Features commands.
// Close Window stays off.
TEST_F(Shell, EnablingWithTheMainWindowInFront) {
  EXPECT_EQ(enabledItems(),
            (std::set<std::string>{"FileQuit", "AppleAbout", "FeaturesQuickCalc", "FeaturesUnitConverter"}));
  // Close Window is not enabled and its application handler changes nothing.
  EXPECT_FALSE(kit::chooseMenuItem("FileCloseWindow"));
  // The refused command left the main window showing.
  EXPECT_TRUE(main->visible());
}

// With the about box in front, only the self-enabling Quit stays on. Choosing a Features command
// then builds no calculator window at all.
TEST_F(Shell, EnablingWithAnotherWindowInFront) {
  kit::chooseMenuItem("AppleAbout");
  ASSERT_EQ(kit::frontWindow()->className(), "aboutwindow");
  EXPECT_EQ(enabledItems(), std::set<std::string>{"FileQuit"});
  EXPECT_FALSE(kit::chooseMenuItem("FeaturesQuickCalc"));
  EXPECT_EQ(kit::liveInstance<quickcalc>(), nullptr);
}

// Each Features command builds its window once. A second request returns the same live instance,
// so the program never holds two of either window.
TEST_F(Shell, FeaturesCommandsBuildOneWindowEach) {
  kit::chooseMenuItem("FeaturesQuickCalc");
  quickcalc* calc = kit::liveInstance<quickcalc>();
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->visible());
  EXPECT_EQ(calc->title(), "QuickCalc");
  EXPECT_EQ(calc->width(), 192);
  EXPECT_EQ(calc->height(), 438);
  EXPECT_TRUE(calc->floating());
  // The main window goes back in front first, since the Features commands are off while another
  // window leads.
  main->setVisible(true);
  kit::chooseMenuItem("FeaturesQuickCalc");
  EXPECT_EQ(kit::liveInstance<quickcalc>(), calc);

  main->setVisible(true);
  kit::chooseMenuItem("FeaturesUnitConverter");
  mrunit* units = kit::liveInstance<mrunit>();
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->title(), "Unit Converter / Data Table");
  EXPECT_EQ(units->width(), 628);
  EXPECT_EQ(units->height(), 374);
  EXPECT_FALSE(units->floating());
  main->setVisible(true);
  kit::chooseMenuItem("FeaturesUnitConverter");
  EXPECT_EQ(kit::liveInstance<mrunit>(), units);
  // Counts by class name over every window, which confirms that each window was built only once.
  int count = 0;
  for (kit::Window* w : kit::windows()) count += w->className() == "mrunit" || w->className() == "quickcalc";
  EXPECT_EQ(count, 2);
}

// A second About request reuses the open box. Its web button hands the address to the URL service,
// which only records it in AppTest, and the box stays open after the press.
TEST_F(Shell, AboutBox) {
  kit::chooseMenuItem("AppleAbout");
  aboutwindow* about = kit::liveInstance<aboutwindow>();
  ASSERT_NE(about, nullptr);
  main->setVisible(true);
  kit::chooseMenuItem("AppleAbout");
  EXPECT_EQ(kit::liveInstance<aboutwindow>(), about);
  EXPECT_EQ(about->title(), "About");
  EXPECT_EQ(about->width(), 293);
  EXPECT_EQ(about->height(), 318);
  EXPECT_EQ(about->label("StaticText1").text(), "Quorvel");
  EXPECT_TRUE(about->label("StaticText1").bold());
  EXPECT_EQ(about->label("StaticText1").textSize(), 24);
  EXPECT_EQ(about->label("StaticText2").text(), "An Algebra and Trigonometry Tool");
  EXPECT_EQ(about->label("StaticText31").text(), "Version 1.5");
  ASSERT_NE(about->canvas("Canvas1").backdrop(), nullptr);
  EXPECT_TRUE(about->canvas("Canvas1").backdrop()->whiteTransparent());

  // The address comes from the class, not from this test, and the caption must show no scheme
  // separator.
  const std::string address = aboutwindow::webAddress();
  EXPECT_EQ(about->button("PushButton1").caption(), aboutwindow::webCaption());
  EXPECT_EQ(aboutwindow::webCaption().find("://"), std::string::npos);
  kt::click(about->button("PushButton1"));
  EXPECT_EQ(services().urls, std::vector<std::string>{address});
  EXPECT_TRUE(about->visible());
}

// Closing the main window requests a quit on every platform but macOS, where kit::quitRequested
// stays false.
TEST_F(Shell, ClosingTheMainWindowQuits) {
  main->close();
  kt::settle();
  EXPECT_EQ(kit::quitRequested(), !kit::onMacOS());
}

// Saves each control's text and own visibility, then steps through every tab, ending back on the
// first. Controls of other tabs must not show, yet no text and no visible flag may change along
// the way.
TEST_F(Shell, TabChangesKeepTextAndOwnVisibility) {
  std::vector<std::pair<std::string, bool>> before;
  for (const auto& c : main->controls()) before.emplace_back(c->text(), c->visible());
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
    kt::selectTab(*main, n);
    for (const auto& c : main->controls()) {
      // Tab index 0 marks a control on no tab, which shows whatever tab is selected.
      if (c->tabPanelIndex() != 0 && c->tabPanelIndex() != n) {
        EXPECT_FALSE(c->shown()) << c->name();
      }
    }
  }
  size_t i = 0;
  for (const auto& c : main->controls()) {
    EXPECT_EQ(c->text(), before[i].first) << c->name();
    EXPECT_EQ(c->visible(), before[i].second) << c->name();
    ++i;
  }
}

TEST_F(Shell, StartUpReadsOnlyThePicturesTheMainWindowShows) {
  // Every picture read so far was read by start-up or by a window shown in
  // an earlier test; a fresh cache and a fresh main window read only the
  // main window's own canvases.
  main->close();
  kt::settle();
  // A cleared cache makes every picture the fresh start-up needs be read again and logged.
  pictures::clearCache();
  // kit::picturesRead keeps every read made so far in the process, so only the entries after this
  // index count.
  const size_t readBefore = kit::picturesRead().size();
  app::startup();
  Window1& fresh = kit::instance<Window1>();
  ASSERT_TRUE(kt::waitUntilShown(fresh, 2000));
  kt::settle();
  const std::set<std::string> read(kit::picturesRead().begin() + readBefore, kit::picturesRead().end());
  // Asked for only now: the pictures of the canvases that show.
  std::set<std::string> shown;
  int canvases = 0;
  for (const auto& c : fresh.controls()) {
    if (c->kind() != kit::Kind::Canvas) continue;
    ++canvases;
    auto& canvas = static_cast<kit::Canvas&>(*c);
    if (canvas.shown() && canvas.backdrop()) shown.insert(canvas.backdrop()->fileName());
  }
  EXPECT_GT(canvases, 0);
  // The files read must equal the backdrops of shown canvases. A canvas on a hidden tab must not
  // be read at start-up, and a shown one must not be skipped.
  EXPECT_EQ(read, shown);
  // A canvas's picture is read when its tab is first shown.
  kt::selectTab(fresh, 2);
  EXPECT_EQ(kit::picturesRead().back(), "notriangleselected.png");
}

// ---------------------------------------------------------------- pictures

class PictureResources : public AppTest {
 protected:
  // Saves the resources folder, so tests that point it elsewhere can restore it. It also clears
  // the cache, so each test reads from disk.
  void SetUp() override {
    AppTest::SetUp();
    saved = kit::resourcesFolder();
    pictures::clearCache();
  }
  // Restores the folder and then clears the cache, so pictures cached from a temporary folder do
  // not carry into later tests.
  void TearDown() override {
    kit::setResourcesFolder(saved);
    pictures::clearCache();
    AppTest::TearDown();
  }
  // Held as kit::resourcesFolder returns it, an optional value.
  std::optional<std::string> saved;
};

// 37 resources = 28 GIF + 7 PNG + 2 JPG. Each file counts toward at most one format, by its
// ending.
TEST_F(PictureResources, ThirtySevenResourcesByFormat) {
  ASSERT_EQ(pictures::all().size(), 37u);
  int gif = 0, png = 0, jpg = 0;
  for (const auto& r : pictures::all()) {
    const std::string file(r.file);
    gif += file.ends_with(".gif");
    png += file.ends_with(".png");
    jpg += file.ends_with(".jpg");
  }
  EXPECT_EQ(gif, 28);
  EXPECT_EQ(png, 7);
  EXPECT_EQ(jpg, 2);
}

// Two requests give one shared object, and the read log grows by exactly one. The cache was
// cleared in SetUp, so the first request reads the file and the second is served from memory.
TEST_F(PictureResources, SameObjectTwiceFileReadOnce) {
  const size_t before = kit::picturesRead().size();
  auto first = pictures::triangleabc();
  auto second = pictures::triangleabc();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(kit::picturesRead().size(), before + 1);
}

// Requests every resource and collects those loaded with white made transparent. A failed load
// gives null and counts as not transparent; exactly three names are expected.
TEST_F(PictureResources, WhiteTransparentExactlyOnThree) {
  std::set<std::string> transparent;
  for (const auto& r : pictures::all()) {
    auto p = r.request();
    if (p && p->whiteTransparent()) transparent.insert(std::string(r.name));
  }
  EXPECT_EQ(transparent, (std::set<std::string>{"icon1", "obliquee", "righttriangle"}));
}

// A folder that does not exist yet gives null pictures and an about box with no backdrop, and the
// user sees no message. The failure is not remembered, since the picture loads once its file
// appears.
TEST_F(PictureResources, MissingFolderGivesEmptyCanvasesAndLaterFilesLoad) {
  // The process id in the folder name keeps separate test processes from sharing one folder.
  const fs::path dir = fs::temp_directory_path() / ("quorvel-res-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  kit::setResourcesFolder(dir.string());  // does not exist yet
  EXPECT_EQ(pictures::icon1(), nullptr);
  kit::chooseMenuItem("AppleAbout");
  aboutwindow* about = kit::liveInstance<aboutwindow>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->canvas("Canvas1").backdrop(), nullptr);
  // messages records what would have been shown to the user, so it must stay empty here.
  EXPECT_TRUE(services().messages.empty());

  // The folder appears, still without the file; then the file appears.
  fs::create_directories(dir);
  // The folder alone is not enough: still null, and this failure is not remembered either.
  EXPECT_EQ(pictures::icon1(), nullptr);
  fs::copy_file(fs::path(*saved) / "quorvel2011icon.png", dir / "quorvel2011icon.png");
  auto icon = pictures::icon1();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->whiteTransparent());
  // Once loaded, deleting the file changes nothing.
  fs::remove_all(dir);
  // Once loaded, the picture comes from the cache, so removing the folder still yields the same
  // object.
  EXPECT_EQ(pictures::icon1().get(), icon.get());
}

// A named pipe where a picture should be would block a reader forever; a
// damaged file must not be reported on the terminal. Neither gives a
// picture, and the next request tries again.
TEST_F(PictureResources, PipesAndDamagedFilesGiveNoPictureQuietly) {
  const fs::path dir = fs::temp_directory_path() / ("quorvel-bad-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // mkfifo puts a named pipe under the icon's file name. A plain open for reading would wait there
  // for a writer.
  ASSERT_EQ(::mkfifo((dir / "quorvel2011icon.png").c_str(), 0600), 0);
  {
    // Three bad files: a PNG-style header followed by text that is no image data, and the real
    // cone.gif cut to its first third, which starts well but ends early.
    std::ofstream((dir / "arrowdown.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n broken beyond repair";
    std::ofstream truncated(dir / "cone.gif", std::ios::binary);
    std::ifstream whole(fs::path(*saved) / "cone.gif", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    truncated << bytes.substr(0, bytes.size() / 3);
  }
  // The streams closed at the end of the block above, so both files are complete on disk before
  // the folder is pointed at them.
  kit::setResourcesFolder(dir.string());
  // Captures standard error around the three requests, so any printed diagnostic fails the check
  // below.
  testing::internal::CaptureStderr();
  EXPECT_EQ(pictures::icon1(), nullptr);
  EXPECT_EQ(pictures::arrowdown(), nullptr);
  EXPECT_EQ(pictures::cone(), nullptr);  // a cut GIF is not shown garbled either
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  fs::remove_all(dir);
}

// ---------------------------------------------------------------- help windows

const page::HelpRow kStripRow{"stripwindow", "Strip", 250, 200, &pictures::triangleabc, 0, 20, 250, 180, true};
// Used only by the fit test, which expects this window to end at 184 × 150 with Canvas1 at 0, 0.
const page::HelpRow kFitRow{"fitwindow", "Fit", 178, 150, &pictures::arrowdown, -2, -1, 184, 150, false, true};
using StripWindow = page::Help<kStripRow>;
using FitWindow = page::Help<kFitRow>;

using HelpWindows = AppTest;

// One window per help class. Showing it twice gives the same object, and the close strip (Canvas2)
// only hides it, keeping state such as a changed backdrop. The close box discards it, so the next
// show builds it afresh from its row.
TEST_F(HelpWindows, OneWindowHiddenKeepsClosedRebuilds) {
  StripWindow& w = kit::show<StripWindow>();
  EXPECT_TRUE(w.floating());
  EXPECT_TRUE(w.hasCloseBox());
  EXPECT_FALSE(w.hasMinimizeBox());
  EXPECT_FALSE(w.resizable());
  EXPECT_EQ(&kit::show<StripWindow>(), &w);
  w.canvas("Canvas1").setBackdrop(pictures::righttriangle());  // some state to keep
  kt::click(w.control("Canvas2"));
  EXPECT_FALSE(w.visible());
  StripWindow& again = kit::show<StripWindow>();
  EXPECT_EQ(&again, &w);
  EXPECT_TRUE(again.visible());
  EXPECT_EQ(again.canvas("Canvas1").backdrop(), pictures::righttriangle());
  // The close box discards the window, unlike the strip, which only hid it.
  kt::closeBox(again);
  StripWindow& fresh = kit::show<StripWindow>();
  EXPECT_EQ(fresh.canvas("Canvas1").backdrop(), pictures::triangleabc());
}

// The close strip swaps its grey and red pictures as the mouse enters and leaves. A click hides
// the window and puts the strip back to grey.
TEST_F(HelpWindows, CloseStripTurnsRedUnderTheMouse) {
  StripWindow& w = kit::show<StripWindow>();
  kit::Canvas& strip = w.canvas("Canvas2");
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());
  EXPECT_EQ(strip.width(), 292);
  kt::mouseEnter(strip);
  EXPECT_EQ(strip.backdrop(), pictures::closered());
  kt::mouseExit(strip);
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());
  kt::mouseEnter(strip);
  kt::click(strip);
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(strip.backdrop(), pictures::closegrey());  // grey again, whether or not an exit came
}

// A fitted help window takes its canvas's size, 184 × 150, and places the canvas at 0, 0.
TEST_F(HelpWindows, FitToCanvasTakesTheCanvasSize) {
  FitWindow& w = kit::show<FitWindow>();
  EXPECT_EQ(w.width(), 184);
  EXPECT_EQ(w.height(), 150);
  EXPECT_EQ(w.control("Canvas1").left(), 0);
  EXPECT_EQ(w.control("Canvas1").top(), 0);
}

}  // namespace

namespace {

// A menu shortcut reaches the menu from a field with the focus, even where
// the field has a key binding of its own for it; the field's editing keys
// keep working (copy, paste and undo are the Edit menu's shortcuts, which
// act on the field).
TEST_F(Shell, MenuShortcutsWinOverAFieldsOwnKeys) {
  // A field of the main window, used here only to hold text and the focus.
  kit::TextField& field = main->field("reclength");
  kt::replaceText(field, "abc");
  field.setFocus();
  kt::pressShortcut(*main, "Ctrl+U");  // a line edit's "erase to start of line"
  // The field kept its text, so Ctrl+U reached the Features menu and opened the converter instead
  // of erasing.
  EXPECT_EQ(field.text(), "abc");
  ASSERT_NE(kit::liveInstance<mrunit>(), nullptr);
  EXPECT_TRUE(kit::liveInstance<mrunit>()->visible());

  // The converter took the front, so the main window comes back and the field takes the focus
  // again before the editing keys.
  main->setVisible(true);
  field.setFocus();
  kt::pressShortcut(*main, "Ctrl+A");
  kt::pressShortcut(*main, "Ctrl+C");
  kt::pressShortcut(*main, "End");  // nothing selected, the cursor at the end
  kt::pressShortcut(*main, "Ctrl+V");
  // Select all, copy, then paste at the end doubles "abc". Undo then removes just the paste.
  EXPECT_EQ(field.text(), "abcabc");
  kt::pressShortcut(*main, "Ctrl+Z");
  EXPECT_EQ(field.text(), "abc");
  // Ctrl+L opens the calculator through the menu, and the field's text stays as it was.
  kt::pressShortcut(*main, "Ctrl+L");
  EXPECT_NE(kit::liveInstance<quickcalc>(), nullptr);
  EXPECT_EQ(field.text(), "abc");
}

}  // namespace

namespace {

// At the end of the program every window still alive goes, the tool and
// help windows before the main window, the closed ones that wait to be
// deleted too.
TEST_F(Shell, WindowsStillOpenAtTheEndAreDestroyed) {
  // Opens the about box, the converter and the calculator. Before each later command the main
  // window is brought back to the front, so the command is enabled.
  kit::chooseMenuItem("AppleAbout");
  main->setVisible(true);
  kit::chooseMenuItem("FeaturesUnitConverter");
  main->setVisible(true);
  kit::chooseMenuItem("FeaturesQuickCalc");
  kit::liveInstance<quickcalc>()->close();  // deleted later, by the event loop
  // At least three windows are still listed, the closed calculator among them until the event loop
  // deletes it.
  ASSERT_GE(kit::windows().size(), 3u);
  // Must also take the closed calculator that waits for deletion, leaving no window and no main
  // window.
  kit::destroyAllWindows();
  EXPECT_TRUE(kit::windows().empty());
  EXPECT_EQ(kit::mainWindow(), nullptr);
}

}  // namespace
