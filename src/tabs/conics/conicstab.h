// The "Conics" tab (tab 7): ellipse, parabola and hyperbola in standard form,
// three calculators side by side that share nothing.
//
// Each group's popup picks one of four equation forms and keeps the chosen
// row's index as text in a hidden field (axisfield1 for the ellipse,
// axisfield2 for the parabola, axisfield3 for the hyperbola); "Calculate"
// writes the group's results as texts for that form, and "?" opens the help
// window of the form. With no form chosen both show the group's red alert.
// Typing computes nothing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "page/page.h"
#include "tabs/conics/conicsrules.h"

class ConicsTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 7;

  explicit ConicsTab(kit::Window& window);

  // Ellipse.
  void PopupMenu3_Open();
  void PopupMenu3_Change();
  void PushButton47_Action();
  void PushButton48_Action();

  // Parabola.
  void PopupMenu2_Open();
  void PopupMenu2_Change();
  void PushButton49_Action();
  void PushButton50_Action();

  // Hyperbola.
  void PopupMenu4_Open();
  void PopupMenu4_Change();
  void PushButton51_Action();
  void PushButton52_Action();

 private:
  // Shows, hides or keeps a group's alert as its type code asks.
  static void applyAlert(kit::Label& alert, const std::string& code);

  // The ellipse or the hyperbola group: the popup and the hidden field that
  // keeps its row, the equation's two bracket labels, the entries h, k, a²
  // and b², and the red alert.
  struct AxisGroup {
    kit::PopupMenu& popup;
    kit::TextField& code;
    kit::Label& first;
    kit::Label& second;
    kit::TextField& h;
    kit::TextField& k;
    kit::TextField& aSquared;
    kit::TextField& bSquared;
    kit::Label& alert;
  };
  // The popup's Change: the row into the hidden field, and for a form its brackets.
  static void chooseForm(const AxisGroup& group);
  // The alert as the hidden field's code asks, then the code's form, if any.
  static std::optional<conics::Form> alertedForm(const AxisGroup& group);
  // A result label of a group and the text of the group's rule it shows.
  template <class Texts>
  struct Result {
    kit::Label& label;
    std::string Texts::*text;
  };
  // "Calculate": with a form, the rule's texts of the four entries written
  // into the result labels in the order listed.
  template <class Texts, std::size_t N>
  static void calculate(const AxisGroup& group, Texts (*rule)(conics::Form, const conics::Entries&),
                        const std::array<Result<Texts>, N>& results);
  // "?": with a form, the help window of a form at the origin or off centre.
  template <class AtOrigin, class OffCentre>
  static void showHelp(const AxisGroup& group);

  // Ellipse.
  kit::PopupMenu& PopupMenu3 = popup("PopupMenu3");
  kit::TextField& axisfield1 = field("axisfield1");
  kit::Label& StaticText36 = label("StaticText36");
  kit::Label& StaticText110 = label("StaticText110");
  kit::TextField& hfield = field("hfield");
  kit::TextField& kfield = field("kfield");
  kit::TextField& asquaredfield = field("asquaredfield");
  kit::TextField& bsquaredfield = field("bsquaredfield");
  kit::Label& ellipsealerttext = label("ellipsealerttext");
  kit::Label& ellipseindentification = label("ellipseindentification");
  kit::Label& ellipsecenter = label("ellipsecenter");
  kit::Label& ellipsefoci = label("ellipsefoci");
  kit::Label& ellipsevertices = label("ellipsevertices");
  kit::Label& ellipsemajoraxis = label("ellipsemajoraxis");
  kit::Label& ellipseminoraxis = label("ellipseminoraxis");
  const AxisGroup ellipse{PopupMenu3, axisfield1,    StaticText36,  StaticText110,   hfield,
                          kfield,     asquaredfield, bsquaredfield, ellipsealerttext};
  const std::array<Result<conics::EllipseTexts>, 6> ellipseResults{{
      {ellipseindentification, &conics::EllipseTexts::identification},
      {ellipsecenter, &conics::EllipseTexts::center},
      {ellipsefoci, &conics::EllipseTexts::foci},
      {ellipsevertices, &conics::EllipseTexts::vertices},
      {ellipsemajoraxis, &conics::EllipseTexts::majorAxis},
      {ellipseminoraxis, &conics::EllipseTexts::minorAxis},
  }};

  // Parabola: the row centred at (h,k), the row at the origin, the results.
  kit::PopupMenu& PopupMenu2 = popup("PopupMenu2");
  kit::TextField& axisfield2 = field("axisfield2");
  kit::Label& StaticText127 = label("StaticText127");
  kit::TextField& EditField41 = field("EditField41");
  kit::Label& StaticText123 = label("StaticText123");
  kit::Label& StaticText113 = label("StaticText113");
  kit::Label& StaticText114 = label("StaticText114");
  kit::TextField& EditField42 = field("EditField42");
  kit::Label& StaticText128 = label("StaticText128");
  kit::Label& StaticText10 = label("StaticText10");
  kit::TextField& EditField5 = field("EditField5");
  const std::array<kit::Control*, 9> offCentreRow{&StaticText127, &EditField41, &StaticText123,
                                                  &StaticText113, &StaticText114, &EditField42,
                                                  &StaticText128, &StaticText10,  &EditField5};
  kit::Label& StaticText220 = label("StaticText220");
  kit::Label& StaticText121 = label("StaticText121");
  kit::Label& StaticText122 = label("StaticText122");
  kit::TextField& EditField4 = field("EditField4");
  const std::array<kit::Control*, 4> originRow{&StaticText220, &StaticText121, &StaticText122, &EditField4};
  kit::Label& StaticText221 = label("StaticText221");
  kit::Label& StaticText8 = label("StaticText8");
  kit::Label& StaticText9 = label("StaticText9");
  kit::Label& StaticText219 = label("StaticText219");

  // Hyperbola.
  kit::PopupMenu& PopupMenu4 = popup("PopupMenu4");
  kit::TextField& axisfield3 = field("axisfield3");
  kit::Label& StaticText129 = label("StaticText129");
  kit::Label& StaticText131 = label("StaticText131");
  kit::TextField& hyperbolahfield = field("hyperbolahfield");
  kit::TextField& hyperbolakfield = field("hyperbolakfield");
  kit::TextField& hyperbolaasquaredfield = field("hyperbolaasquaredfield");
  kit::TextField& hyperbolabsquaredfield = field("hyperbolabsquaredfield");
  kit::Label& hyperbolaalerttext = label("hyperbolaalerttext");
  kit::Label& hyperbolatext = label("hyperbolatext");
  kit::Label& hyperbolacentered = label("hyperbolacentered");
  kit::Label& hyperbolavertices = label("hyperbolavertices");
  kit::Label& hyperbolafoci = label("hyperbolafoci");
  kit::Label& hyperbolaasymptote = label("hyperbolaasymptote");
  const AxisGroup hyperbola{PopupMenu4,      axisfield3,      StaticText129,          StaticText131,
                            hyperbolahfield, hyperbolakfield, hyperbolaasquaredfield, hyperbolabsquaredfield,
                            hyperbolaalerttext};
  const std::array<Result<conics::HyperbolaTexts>, 5> hyperbolaResults{{
      {hyperbolatext, &conics::HyperbolaTexts::identification},
      {hyperbolacentered, &conics::HyperbolaTexts::center},
      {hyperbolavertices, &conics::HyperbolaTexts::vertices},
      {hyperbolafoci, &conics::HyperbolaTexts::foci},
      {hyperbolaasymptote, &conics::HyperbolaTexts::asymptotes},
  }};
};
