// The control base: its properties and the event chain with its cycle guard.
#include <QApplication>
#include <QToolTip>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "kit/contrast.h"
#include "kit/control.h"
#include "kit/qt/adapters.h"
#include "kit/qt/controlhelpers.h"
#include "kit/qt/fonts.h"
#include "kit/qt/style.h"
#include "kit/window.h"

namespace kit {

bool kindHasText(Kind k) {
  switch (k) {
    case Kind::Canvas:
    case Kind::Rectangle:
    case Kind::Line:
    case Kind::Separator:
    case Kind::UpDownArrows:
      return false;
    default:
      return true;
  }
}

Control::Control(Window& window, Kind kind, std::string name)
    : window_(window), kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

QWidget* Control::widget() {
  if (!widget_) window_.realise(*this);
  return widget_;
}

void Control::realise(QWidget* parent) {
  if (widget_) return;
  widget_ = makeWidget(parent);
  widget_->setObjectName(qs(name_));
  widget_->hide();  // shown by the window's refresh, when its tab is
  widget_->installEventFilter(new detail::Bridge(*this, widget_));
  syncWidget();
}

void Control::configureFrom(const ControlRow& row) {
  if (kindHasText(kind_) && row.textSize > 0) setTextSize(row.textSize);
  // The window checked the row when it created the control.
  for (const auto& entry : decodeLayout(layoutListOfChecked(row), kind_)) apply(entry);
  configureKind(row);
}

void Control::syncWidget() {
  place();
  if (!enabled_) widget_->setEnabled(false);
  if (!helpTag_.empty()) widget_->setToolTip(detail::displayText(helpTag_));
  applyFont();
  applyColours();
}

namespace {

// The events whose handlers are running, outermost first.
struct EventChain {
  std::vector<std::pair<const Control*, Event>> links;
  bool reported = false;
  std::function<void(const std::string&)> reporter;
};

EventChain& chain() {
  static EventChain c;
  return c;
}

std::string describeChain(const Control& last, Event event) {
  const auto& links = chain().links;
  std::string out = "a cycle of event handlers was stopped after " + std::to_string(links.size()) + " nested events: ";
  auto name = [](const Control& c, Event e) {
    return c.window().className() + "." + c.name() + " " + std::string(eventName(e));
  };
  // The first links show how the cycle began; the last ones, what repeats.
  const std::size_t shown = 12;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (i == shown && links.size() > 2 * shown) {
      out += " > ...";
      i = links.size() - shown;
    }
    out += (i ? " > " : "") + name(*links[i].first, links[i].second);
  }
  return out + " > " + name(last, event);
}

}  // namespace

std::function<void(const std::string&)> setEventCycleReporter(std::function<void(const std::string&)> reporter) {
  std::swap(chain().reporter, reporter);
  return reporter;
}

void Control::raise(Event event) {
  std::function<void()>* handler = nullptr;
  switch (event) {
    case Event::Action: handler = &onAction; break;
    case Event::Open: handler = &onOpen; break;
    case Event::Change: handler = &onChange; break;
    case Event::TextChange: handler = &onTextChange; break;
    case Event::Up: handler = &onUp; break;
    case Event::Down: handler = &onDown; break;
    case Event::MouseEnter: handler = &onMouseEnter; break;
    case Event::MouseExit: handler = &onMouseExit; break;
    default: return;
  }
  if (!*handler) return;
  EventChain& c = chain();
  if (c.links.size() >= static_cast<std::size_t>(kMaxEventDepth)) {
    // Handlers that keep setting each other off: the innermost event is
    // dropped, so the chain unwinds instead of overflowing the stack.
    if (!c.reported) {
      c.reported = true;
      const std::string report = describeChain(*this, event);
      if (c.reporter) c.reporter(report);
      else std::fprintf(stderr, "quorvel: %s\n", report.c_str());
    }
    return;
  }
  c.links.emplace_back(this, event);
  struct Pop {
    ~Pop() {
      chain().links.pop_back();
      if (chain().links.empty()) chain().reported = false;
    }
  } pop;
  // A copy: the handler may rebind or destroy the control's handler.
  const std::function<void()> run = *handler;
  run();
}

void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  window_.refreshShown();
}

bool Control::shown() const { return window_.shownInWindow(*this); }

bool Control::enabled() const { return enabled_; }

void Control::setEnabled(bool on) {
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}

void Control::place() {
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}
void Control::setLeft(int v) { left_ = v, place(); }
void Control::setTop(int v) { top_ = v, place(); }
void Control::setWidth(int v) { width_ = v, place(), boxChanged(); }
void Control::setHeight(int v) { height_ = v, place(), boxChanged(); }

void Control::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::setBold(bool on) {
  bold_ = on;
  applyFont();
}

void Control::setTextColor(Colour c) {
  textColor_ = c;
  applyColours();
}

Surface Control::textSurface() const { return window_.surfaceBehind(*this); }

void Control::keepOnTheme(Surface on, std::initializer_list<Colour*> colours) const {
  // The theme's palette is read from the application, which has it first
  // when the theme changes, before the windows have taken it. On the light
  // look, where they were chosen, the colours stay as they are, and the
  // surfaces (a tab page is drawn to be read) need not be looked at.
  const QPalette theme = QApplication::palette(widget_), lightLook = detail::lightPalette();
  if (theme == lightLook) return;
  const Colour now = colourOf(detail::surfaceColour(on, theme));
  const Colour light = colourOf(detail::surfaceColour(on, lightLook));
  if (now == light) return;
  for (Colour* c : colours) *c = readableOn(*c, now, contrast(*c, light));
}

void Control::applyColours() {
  if (!widget_) return;
  std::optional<Colour> own;  // none: the theme's text colour
  const Surface on = textSurface();
  if (on == Surface::Own) {
    own = textColor_;  // chosen with the surface, black included
  } else if (textColor_ != kBlack) {
    Colour kept = textColor_;
    keepOnTheme(on, {&kept});
    own = kept;
  }
  setOwnColours(widget_, {{QPalette::WindowText, own}, {QPalette::Text, own}, {QPalette::ButtonText, own}});
  themeColoursOfParts(own.has_value());
}

void Control::setTextSize(int pixels) {
  textSize_ = pixels;
  applyFont();
}

void Control::applyFont() {
  if (widget_) widget_->setFont(detail::uiFont(fontName_, textSize_, bold_, italic_, underline_));
}

std::string Control::text() const { return {}; }

DrawnText Control::drawing() {
  const int own = textSize();
  return DrawnText{text(), own, own, true, false, false};
}

std::string Control::toolTip() const { return helpTag_; }

TextStyle Control::textStyle() const { return TextStyle{fontName_, textSize_, bold_, italic_}; }

void detail::showToolTip(const std::string& tip, const QPoint& at, QWidget* widget) {
  if (tip.empty()) QToolTip::hideText();
  else QToolTip::showText(at, displayText(tip), widget);
}

std::string detail::wholeTextTip(const std::string& text, const std::string& helpTag) {
  return helpTag.empty() ? text : text + "\n\n" + helpTag;
}

void Control::apply(const LayoutEntry& e) {
  switch (entryKey(e.name)) {
    case entryKey("Left"): left_ = intOf(e), place(); break;
    case entryKey("Top"): top_ = intOf(e), place(); break;
    case entryKey("Width"): width_ = intOf(e), place(), boxChanged(); break;
    case entryKey("Height"): height_ = intOf(e), place(), boxChanged(); break;
    case entryKey("TabPanelIndex"): tabPanelIndex_ = intOf(e); break;
    case entryKey("TabIndex"): tabIndex_ = intOf(e); break;
    case entryKey("InitialParent"): parentName_ = textOf(e); break;
    case entryKey("Visible"): visible_ = boolOf(e); break;
    case entryKey("Enabled"): setEnabled(boolOf(e)); break;
    case entryKey("HelpTag"):
      helpTag_ = textOf(e);
      if (widget_) widget_->setToolTip(detail::displayText(helpTag_));
      break;
    case entryKey("TextFont"): fontName_ = textOf(e), applyFont(); break;
    case entryKey("Bold"): bold_ = boolOf(e), applyFont(); break;
    case entryKey("Italic"): italic_ = boolOf(e), applyFont(); break;
    case entryKey("Underline"): underline_ = boolOf(e), applyFont(); break;
    case entryKey("TextColor"): setTextColor(colourOf(e)); break;
    case entryKey("Name"):
      if (textOf(e) != name_) throw LayoutError("layout list names " + textOf(e) + " for control " + name_);
      break;
    default:
      // The remaining entries (anchoring, drawing options, data binding)
      // change nothing for windows that never resize.
      break;
  }
}

}  // namespace kit
