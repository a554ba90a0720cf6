// Handler tables: which method of a window or tab handles which event of
// which control, written as a table beside the control table.
//
//   const kit::Handler<LawsTab> kHandlers[] = {
//     {"RadioButton33", kit::Event::Action, &LawsTab::RadioButton33_Action},
//     {"PopupMenu1",    kit::Event::Change, &LawsTab::PopupMenu1_Change},
//   };
//
// A family of controls named by a number ("mma1" … "mma25") shares one
// method, which receives the number first:
//
//   const kit::FamilyHandler<MatricesTab> kFamilies[] = {
//     {"xa#", 1, 25, kit::Event::TextChange, &MatricesTab::xa_TextChange},
//   };
//
// Binding goes through Window::bind, which throws at once for an unknown
// control or an event its kind does not raise.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "kit/family.h"
#include "kit/window.h"

namespace kit {

template <class Owner>
struct Handler {
  using Plain = void (Owner::*)();
  using Press = bool (Owner::*)(int x, int y);
  using Key = bool (Owner::*)(const std::string& key);
  using Paint = bool (Owner::*)(Graphics& g, int row, int column);

  std::string_view control;
  Event event;
  std::variant<Plain, Press, Key, Paint> method;
};

template <class Owner>
struct FamilyHandler {
  using Plain = void (Owner::*)(int n);
  using Press = bool (Owner::*)(int n, int x, int y);
  using Key = bool (Owner::*)(int n, const std::string& key);
  using Paint = bool (Owner::*)(int n, Graphics& g, int row, int column);

  std::string_view pattern;  // the control names, "#" standing for the number
  int first, last;           // the numbers, both included
  Event event;
  std::variant<Plain, Press, Key, Paint> method;
};

template <class Owner>
void bind(Window& window, Owner& owner, std::span<const Handler<std::type_identity_t<Owner>>> table) {
  using H = Handler<Owner>;
  for (const H& h : table) {
    Owner* o = &owner;
    std::visit(
        [&](auto m) {
          using M = decltype(m);
          if constexpr (std::is_same_v<M, typename H::Plain>)
            window.bind(h.control, h.event, std::function<void()>([o, m] { (o->*m)(); }));
          else if constexpr (std::is_same_v<M, typename H::Press>)
            window.bind(h.control, h.event, std::function<bool(int, int)>([o, m](int x, int y) { return (o->*m)(x, y); }));
          else if constexpr (std::is_same_v<M, typename H::Key>)
            window.bind(h.control, h.event,
                        std::function<bool(const std::string&)>([o, m](const std::string& k) { return (o->*m)(k); }));
          else
            window.bind(h.control, h.event, std::function<bool(Graphics&, int, int)>([o, m](Graphics& g, int r, int c) {
                          return (o->*m)(g, r, c);
                        }));
        },
        h.method);
  }
}

template <class Owner>
void bind(Window& window, Owner& owner, std::span<const FamilyHandler<std::type_identity_t<Owner>>> table) {
  using H = FamilyHandler<Owner>;
  for (const H& h : table) {
    for (int n = h.first; n <= h.last; ++n) {
      const std::string name = familyName(h.pattern, n);
      Owner* o = &owner;
      std::visit(
          [&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, typename H::Plain>)
              window.bind(name, h.event, std::function<void()>([o, m, n] { (o->*m)(n); }));
            else if constexpr (std::is_same_v<M, typename H::Press>)
              window.bind(name, h.event,
                          std::function<bool(int, int)>([o, m, n](int x, int y) { return (o->*m)(n, x, y); }));
            else if constexpr (std::is_same_v<M, typename H::Key>)
              window.bind(name, h.event, std::function<bool(const std::string&)>(
                                             [o, m, n](const std::string& k) { return (o->*m)(n, k); }));
            else
              window.bind(name, h.event, std::function<bool(Graphics&, int, int)>([o, m, n](Graphics& g, int r, int c) {
                            return (o->*m)(n, g, r, c);
                          }));
          },
          h.method);
    }
  }
}

}  // namespace kit
