// Windows: single instance, hiding and closing, menus, pictures, services.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kit/application.h"
#include "kit/menu.h"
#include "kit/picture.h"
#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Event;
using kit::Kind;
namespace kt = kit::testing;
namespace fs = std::filesystem;

// Every menu handler in these tests appends its name here, so a test can check which handlers ran
// and in what order. SetUp clears it before each test.
std::vector<std::string> calls;

// A floating window with one text field that starts as "start". Its Shared handler returns
// windowResult, which decides whether the application's Shared handler runs after it.
class Palette : public kit::Window {
 public:
  Palette() : Window("palette") {}
  // Left false, the window's handler does not claim the command, so the routing test expects the
  // application handler to run as well.
  bool windowResult = false;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Palette", 150, 120, 3, 1, ""}); }
  void buildControls() override {
    static const ControlRow rows[] = {
        {"Entry", Kind::TextClass, 10, 10, 100, 22, 0, 0, "", 12, "start", ""},
    };
    create(rows);
  }
  void bindMenuCommands() override {
    addMenuHandler("Shared", [this] {
      calls.push_back("palette:Shared");
      return windowResult;
    });
  }
  // Enabling "Enabled" here is why the menu test finds that item enabled only while the palette is
  // in front.
  void onEnableMenuItems() override { kit::applicationMenuBar()->item("Enabled")->enable(); }
};

// Binds no menu handlers, so while it is in front Shared stays disabled. Its frame asks for
// "minimize", which the list test checks through hasMinimizeBox.
class Document : public kit::Window {
 public:
  Document() : Window("document") {}
  explicit Document(std::string title) : Window("document"), title_(std::move(title)) {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{title_, 300, 200, 0, 0, "minimize"}); }
  void buildControls() override {}

 private:
  std::string title_ = "Document";
};

class Windows : public ::testing::Test {
 protected:
  // Each test gets a fresh bar with Shared, Enabled and Quit. Quit is the only item built with the
  // true flag and the Quit kind, and the menu test expects it enabled without any handler. The
  // application's Shared handler returns true.
  void SetUp() override {
    calls.clear();
    bar = std::make_unique<kit::MenuBar>();
    auto& menu = bar->append(std::make_unique<kit::MenuItem>("M", "Menu", "", false, kit::MenuItemKind::Plain));
    menu.append(std::make_unique<kit::MenuItem>("Shared", "Shared", "Cmd+L", false, kit::MenuItemKind::Plain));
    menu.append(std::make_unique<kit::MenuItem>("Enabled", "Enabled", "", false, kit::MenuItemKind::Plain));
    menu.append(std::make_unique<kit::MenuItem>("Quit", "Quit", "Cmd+Q", true, kit::MenuItemKind::Quit));
    kit::setApplicationMenuBar(bar.get());
    kit::addApplicationMenuHandler("Shared", [] {
      calls.push_back("app:Shared");
      return true;
    });
  }
  // Closing every window and settling means the next test's instance calls build new windows. The
  // bar is unset before the fixture frees it, so the application is not left holding bar.get().
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
    kit::clearApplicationMenuHandlers();
    kit::setApplicationMenuBar(nullptr);
  }
  std::unique_ptr<kit::MenuBar> bar;
};

TEST_F(Windows, OneInstanceHideKeepsCloseDestroys) {
  Palette& p = kit::instance<Palette>();
  EXPECT_EQ(&kit::instance<Palette>(), &p);
  EXPECT_TRUE(p.visible());
  EXPECT_EQ(p.width(), 150);
  EXPECT_TRUE(p.floating());
  p.field("Entry").setText("kept");
  p.setVisible(false);
  EXPECT_FALSE(p.visible());
  Palette& again = kit::instance<Palette>();
  EXPECT_EQ(&again, &p);
  again.setVisible(true);
  EXPECT_EQ(again.field("Entry").text(), "kept");
  // Unlike setVisible(false), the close box destroys the window, so the next instance starts again
  // from its rows with "start".
  kt::closeBox(again);
  EXPECT_EQ(kit::liveInstance<Palette>(), nullptr);
  Palette& fresh = kit::instance<Palette>();
  EXPECT_EQ(fresh.field("Entry").text(), "start");
}

// A window is made from arguments only when none of its class is live:
// while one is, arguments it could not honour are an error, not ignored.
TEST_F(Windows, ArgumentsForAWindowAlreadyOpenAreAnError) {
  Document& d = kit::instance<Document>(std::string("Letter"));
  EXPECT_EQ(d.title(), "Letter");
  EXPECT_EQ(&kit::instance<Document>(), &d);
  EXPECT_THROW(kit::instance<Document>(std::string("Memo")), std::logic_error);
  EXPECT_EQ(d.title(), "Letter");
  kt::closeBox(d);
  EXPECT_EQ(kit::instance<Document>(std::string("Memo")).title(), "Memo");
}

TEST_F(Windows, FrontWindowAndList) {
  Document& d = kit::instance<Document>();
  Palette& p = kit::instance<Palette>();
  // The instance made most recently is in front. Showing the document again brings it back in
  // front.
  EXPECT_EQ(kit::frontWindow(), &p);
  d.setVisible(true);
  EXPECT_EQ(kit::frontWindow(), &d);
  EXPECT_EQ(kit::findWindow("palette"), &p);
  EXPECT_TRUE(d.hasMinimizeBox());
  EXPECT_FALSE(p.hasMinimizeBox());
}

// The title bar reads the window's title exactly, nothing added to it.
TEST_F(Windows, TitleBarShowsTheTitleExactly) {
  Palette& p = kit::instance<Palette>();
  // Settling lets pending window work finish before the native title is read.
  kt::settle();
  EXPECT_EQ(kt::nativeTitle(p), "Palette");
  p.setTitle("Unit Converter / Data Table");
  kt::settle();
  EXPECT_EQ(kt::nativeTitle(p), "Unit Converter / Data Table");
}

TEST_F(Windows, MenuEnablingFollowsTheFrontWindow) {
  kit::instance<Document>();
  kit::updateMenus();
  EXPECT_FALSE(bar->item("Shared")->enabled());
  EXPECT_FALSE(bar->item("Enabled")->enabled());
  EXPECT_TRUE(bar->item("Quit")->enabled());  // self-enabling
  // A disabled item returns false and runs no handler, not even the application's.
  EXPECT_FALSE(kit::chooseMenuItem("Shared"));
  EXPECT_TRUE(calls.empty());

  kit::instance<Palette>();  // comes to the front
  kit::updateMenus();
  EXPECT_TRUE(bar->item("Shared")->enabled());   // it binds a handler
  EXPECT_TRUE(bar->item("Enabled")->enabled());  // its EnableMenuItems
}

// The front window's handler runs first. The application handler runs only when the window's
// handler returns false.
TEST_F(Windows, RoutingWindowFirstThenApplicationUnlessTrue) {
  Palette& p = kit::instance<Palette>();
  EXPECT_TRUE(kit::chooseMenuItem("Shared"));
  EXPECT_EQ(calls, (std::vector<std::string>{"palette:Shared", "app:Shared"}));
  calls.clear();
  p.windowResult = true;
  kit::chooseMenuItem("Shared");
  EXPECT_EQ(calls, std::vector<std::string>{"palette:Shared"});
}

// The menus belong to the document window, yet the shortcut pressed in the floating palette still
// reaches both handlers. The item's shortcut is written Cmd+L and is pressed here as Ctrl+L.
TEST_F(Windows, ShortcutsWorkWhileAFloatingWindowIsInFront) {
  Document& d = kit::instance<Document>();
  d.setMenuBar(*bar);  // the menus live in the document window
  kt::settle();
  Palette& p = kit::instance<Palette>();
  kt::settle();
  ASSERT_EQ(kit::frontWindow(), &p);
  kt::pressShortcut(p, "Ctrl+L");
  EXPECT_EQ(calls, (std::vector<std::string>{"palette:Shared", "app:Shared"}));
}

// With no handler bound to Quit, choosing it reports success and sets quitRequested.
TEST_F(Windows, QuitItemWithoutHandlersQuits) {
  kit::instance<Document>();
  EXPECT_TRUE(kit::chooseMenuItem("Quit"));
  EXPECT_TRUE(kit::quitRequested());
}

class Pictures : public ::testing::Test {
 protected:
  // Saves the current folder and points it at a per-process temporary directory so parallel runs
  // do not collide. TearDown restores the saved folder and deletes the directory.
  void SetUp() override {
    saved = kit::resourcesFolder();
    dir = fs::temp_directory_path() / ("quorvel-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    kit::setResourcesFolder(dir.string());
  }
  void TearDown() override {
    kit::setResourcesFolder(saved);
    fs::remove_all(dir);
  }
  std::optional<std::string> saved;
  // A two-pixel picture: white, then black.
  void write(const std::string& name) {
    // Plain-text PPM: 2 by 1 pixels, maximum 255, then one RGB triple per pixel.
    std::ofstream(dir / name) << "P3\n2 1\n255\n255 255 255 0 0 0\n";
  }
  fs::path dir;
};

// Setting a folder that does not exist leaves resourcesFolder empty. After that, even a valid file
// written into the real directory is not found.
TEST_F(Pictures, MissingFolderOrFileGivesNothing) {
  EXPECT_EQ(kit::openPicture("absent.ppm"), nullptr);
  std::ofstream(dir / "broken.ppm") << "not a picture";
  EXPECT_EQ(kit::openPicture("broken.ppm"), nullptr);
  kit::setResourcesFolder((dir / "nowhere").string());
  EXPECT_FALSE(kit::resourcesFolder());
  write("one.ppm");
  EXPECT_EQ(kit::openPicture("one.ppm"), nullptr);
}

TEST_F(Pictures, ReadsAndMakesWhiteTransparent) {
  write("one.ppm");
  auto picture = kit::openPicture("one.ppm");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 2);
  // Pixels read as alpha in the top byte, then RGB. Opaque white is 0xFFFFFFFF. Turning on white
  // transparency clears the alpha of the white pixel only, and black stays 0xFF000000.
  EXPECT_EQ(picture->pixel(0, 0), 0xFFFFFFFFu);
  picture->setWhiteTransparent(true);
  EXPECT_EQ(picture->pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(picture->pixel(1, 0), 0xFF000000u);
}

// Names with directory parts are refused even when they would resolve to a file in the folder:
// "sub/../one.ppm" points at one.ppm.
TEST_F(Pictures, OnlyPlainFileNamesAreRead) {
  write("one.ppm");
  fs::create_directories(dir / "sub");
  EXPECT_EQ(kit::openPicture("sub/../one.ppm"), nullptr);
  EXPECT_EQ(kit::openPicture("../one.ppm"), nullptr);
}

// The raw pointer is kept before ownership moves into setServices, so the recorded lists can be
// read afterwards. A fresh RecordingServices is installed at the end so later code does not see
// these records.
TEST(Services, RecordingServicesCaptureEverything) {
  auto recording = std::make_unique<kit::RecordingServices>();
  kit::RecordingServices* r = recording.get();
  kit::setServices(std::move(recording));
  kit::MsgBox("The first two angles cannot be the same");
  kit::ShowURL("https://example.org");
  kit::services().setClipboardText("12");
  EXPECT_EQ(r->messages, std::vector<std::string>{"The first two angles cannot be the same"});
  EXPECT_EQ(r->urls, std::vector<std::string>{"https://example.org"});
  EXPECT_EQ(kit::services().clipboardText(), "12");
  EXPECT_FALSE(kit::AsyncKeyDown(kit::keycode::KeypadPlus));
  kit::setServices(std::make_unique<kit::RecordingServices>());
}

}  // namespace
