/*
 * Builds the about box from a frame row and a five-control table, and opens the maker's web page
 * from its one button. buildFrame applies the frame row. buildControls creates the controls and
 * binds the button, which shows a short form of the address while a press opens the full one.
 */
#include "mainwindow/aboutwindow.h"

#include "kit/services.h"
#include "page/pictures.h"

#ifndef QUORVEL_WEB_ADDRESS
// A build may define QUORVEL_WEB_ADDRESS to replace this default.
#define QUORVEL_WEB_ADDRESS "https://quorvel.example.org"
#endif

namespace {

using kit::Kind;

const kit::WindowRow kWindow{"About", 293, 318, 0, 1, ""};

}  // namespace

aboutwindow::aboutwindow() : Window("aboutwindow") {}

std::string aboutwindow::webAddress() { return QUORVEL_WEB_ADDRESS; }

std::string aboutwindow::webCaption() {
  std::string caption = webAddress();
  for (const char* scheme : {"https://", "http://"})
    if (caption.rfind(scheme, 0) == 0) caption.erase(0, std::string(scheme).size());
  while (!caption.empty() && caption.back() == '/') caption.pop_back();
  return caption;
}

void aboutwindow::buildFrame() { apply(kWindow); }

void aboutwindow::buildControls() {
  // Static, so the caption is worked out once, on the first about window built, and reused by
  // later ones.
  static const std::string caption = webCaption();
  // clang-format off
  const kit::ControlRow rows[] = {
      // name          kind              left top  w    h    tab idx parent size text        options
      {"StaticText1",  Kind::Label,       0,  147, 289, 33,  0,  0,  "",    24, "Quorvel", "bold; center"},
      {"Canvas1",      Kind::Canvas,      80, 14,  133, 121, 0,  1,  "",    0,  "", "", &pictures::icon1},
      {"PushButton1",  Kind::PushButton,  39, 278, 218, 20,  0,  2,  "",    0,  caption, "lockleft; locktop"},
      {"StaticText31", Kind::Label,       0,  201, 293, 33,  0,  3,  "",    12, "Version 1.5", "center"},
      {"StaticText2",  Kind::Label,       4,  176, 289, 33,  0,  4,  "",    12, "An Algebra and Trigonometry Tool", "center"},
  };
  // clang-format on
  create(rows);
  bind("PushButton1", kit::Event::Action, std::function<void()>([this] { PushButton1_Action(); }));
}

void aboutwindow::PushButton1_Action() { kit::ShowURL(webAddress()); }
