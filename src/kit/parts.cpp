// The parts of a window made when first needed: a part (a tab's page) is
// made when its tab is first shown or a control of it is first asked for,
// and a tab's widgets when the tab first shows. Each takes its place in
// creation order as if made at once.
#include <algorithm>
#include <stdexcept>

#include "kit/qt/adapters.h"
#include "kit/qt/internal.h"
#include "kit/window.h"

namespace kit {

Control* Window::find(std::string_view name) {
  if (Control* c = findMade(name)) return c;
  // Not made yet: the parts waiting are made in order until it is. A part
  // being made names only its own controls, so it makes none.
  while (!makingPart() && !waiting_.empty()) {
    makePart(0);
    if (Control* c = findMade(name)) return c;
  }
  return nullptr;
}

void Window::createEveryPart() {
  while (!makingPart() && !waiting_.empty()) makePart(0);
}

bool Window::tabShown(int tab) const {
  if (tab == 0 || !tabPanel_) return true;
  return built_ ? realisedTabs_.count(tab) > 0 : tab == tabPanel_->value() + 1;
}

void Window::createWhenNeeded(int tab, std::function<void()> create) {
  const int key = 2 * ++partsAsked_;
  if (tabShown(tab)) runPart(key, tab, create);
  else waiting_.push_back({tab, key, std::move(create)});
}

void Window::makeWaitingPartsOf(int tab) {
  for (std::size_t i = 0; i < waiting_.size();) {
    if (waiting_[i].tab == tab) makePart(i);
    else ++i;
  }
}

void Window::makePart(std::size_t index) {
  const Part part = std::move(waiting_[index]);
  waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(index));
  runPart(part.key, part.tab, part.create);
}

void Window::runPart(int key, int tab, const std::function<void()>& create) {
  partKey_ = key;
  partTab_ = tab;
  try {
    create();
  } catch (...) {
    partKey_ = -1;
    throw;
  }
  partKey_ = -1;
  // While the window is built, building finishes the part with the rest.
  if (!built_) return;
  computeFocusOrder();
  // Its Open events, in creation order, as at build.
  const auto [first, last] = std::equal_range(orderKeys_.begin(), orderKeys_.end(), key);
  std::vector<Control*> made;
  for (auto i = first - orderKeys_.begin(); i < last - orderKeys_.begin(); ++i) made.push_back(controls_[i].get());
  for (Control* c : made)
    if (raises(c->kind(), Event::Open)) c->raise(Event::Open);
}

Control& Window::add(std::unique_ptr<Control> control) {
  if (findMade(control->name())) throw std::invalid_argument("two controls named " + control->name());
  // After the controls made before it in creation order.
  const int key = partKey_ >= 0 ? partKey_ : 2 * partsAsked_ + 1;
  const auto at = std::upper_bound(orderKeys_.begin(), orderKeys_.end(), key) - orderKeys_.begin();
  orderKeys_.insert(orderKeys_.begin() + at, key);
  Control& made = **controls_.insert(controls_.begin() + at, std::move(control));
  byName_.emplace(std::string_view(made.name()), &made);
  return made;
}

void Window::realise(Control& control) {
  if (control.widget_) return;
  realiseTab(control.tabPanelIndex());
  refreshShown();
}

void Window::realiseTab(int tab) {
  std::vector<Control*> made;
  for (const auto& c : controls_)
    if (c->tabPanelIndex() == tab && !c->widget_) {
      c->realise(content_);
      made.push_back(c.get());
    }
  if (built_) realisedTabs_.insert(tab);
  if (made.empty()) return;
  // Creation order is stacking order; group boxes and rectangles never
  // cover a control, so they go below the rest, and the tab control lowest.
  for (Control* c : made) c->widget_->raise();
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    if ((*it)->kind() == Kind::GroupBox || (*it)->kind() == Kind::Rectangle) (*it)->widget_->lower();
  if (tabPanel_) tabPanel_->widget_->lower();
  applyTabOrder();
}

}  // namespace kit
