// A tool window whose controls are one page: the window keeps its frame row
// and its window events; the page holds the controls, their references,
// handlers and state. The page is built with the window's controls, so its
// references are resolved, and a wrong name fails, whenever the window is
// built.
#pragma once

#include <memory>
#include <string>

#include "kit/window.h"
#include "page/page.h"

namespace page {

template <class P>
class PageWindow : public kit::Window {
 public:
  P& page() const { return *page_; }

 protected:
  PageWindow(std::string className, const kit::WindowRow& frame) : Window(std::move(className)), frame_(frame) {}
  void buildFrame() override { apply(frame_); }
  void buildControls() override { page_ = std::make_unique<P>(*this); }

 private:
  const kit::WindowRow& frame_;
  std::unique_ptr<P> page_;
};

}  // namespace page
