// A page of controls: one tab of the main window (one calculator, or two
// subsystems that share a tab), or the whole content of a tool window. Its
// constructor creates the page's controls from its control table, resolves
// the controls its handlers use into typed references, and binds its
// handler tables; an unknown name or a wrong kind fails there, when the
// window is built. A page never touches another page's controls.
// src/tabs/README.md describes the pattern.
#pragma once

#include <span>
#include <string_view>

#include "kit/binding.h"
#include "kit/family.h"
#include "kit/fields.h"
#include "kit/window.h"

class Page {
 public:
  virtual ~Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  kit::Window& window() const { return window_; }

 protected:
  // Creates the page's controls on the window, in the table's order.
  Page(kit::Window& window, std::span<const kit::ControlRow> controls) : window_(window) {
    window_.create(controls);
  }

  // The page's controls by name, for its references.
  template <class T>
  T& get(std::string_view name) const {
    return window_.get<T>(name);
  }
  kit::TextField& field(std::string_view name) const { return window_.field(name); }
  kit::Label& label(std::string_view name) const { return window_.label(name); }
  kit::PushButton& button(std::string_view name) const { return window_.button(name); }
  kit::RadioButton& radio(std::string_view name) const { return window_.radio(name); }
  kit::CheckBox& checkBox(std::string_view name) const { return window_.checkBox(name); }
  kit::PopupMenu& popup(std::string_view name) const { return window_.popup(name); }
  kit::Listbox& listbox(std::string_view name) const { return window_.listbox(name); }
  kit::Canvas& canvas(std::string_view name) const { return window_.canvas(name); }
  kit::Rectangle& rectangle(std::string_view name) const { return window_.rectangle(name); }
  kit::UpDownArrows& arrows(std::string_view name) const { return window_.get<kit::UpDownArrows>(name); }
  kit::Control& control(std::string_view name) const { return window_.control(name); }

  // A family of controls named by number: pattern "mma#" with first 1 and
  // N 25 is mma1 … mma25.
  template <class T, std::size_t N>
  kit::Family<T, N> family(std::string_view pattern, int first = 1) const {
    return kit::Family<T, N>(window_, pattern, first);
  }

  // Binds the page's handler tables (kit/binding.h).
  template <class P>
  void bind(P& page, std::span<const kit::Handler<std::type_identity_t<P>>> handlers) {
    kit::bind(window_, page, handlers);
  }
  template <class P>
  void bind(P& page, std::span<const kit::FamilyHandler<std::type_identity_t<P>>> handlers) {
    kit::bind(window_, page, handlers);
  }

 private:
  kit::Window& window_;
};
