// The "Vectors" tab (tab 6): two subsystems on one page. The entry rows
// (vectorentry.cpp) keep each of the eight vectors consistent as magnitude
// and angle and as x and y components; the resultant (vectorresultant.cpp)
// sums the rows, recalculates from edited resultant fields and solves for a
// missing vector. Their handlers set each other off through code writes; the
// three markers below, members of the page, are what stops them.
//
// The markers, each only ever 0 or 1:
// - marker: 0 while Mainvectormethod writes the resultant panel (and before
//   it first ran); the angle handlers act only when it is 1.
// - componentmarker: 0 while an X-Net or Y-Net handler runs (and before the
//   first one ran); the angle handlers act only when it is 1.
// - anglemarker: 0 while an angle handler writes X-Net and Y-Net (and before
//   the first one acted); the X-Net and Y-Net handlers recompute only when
//   it is 1.
#pragma once

#include <cstdint>
#include <string>

#include "page/page.h"

class VectorsTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 6;

  explicit VectorsTab(kit::Window& window);

  // ---- Vector entry (vectorentry.cpp)
  // The entry-mode popup: fills itself and selects magnitude-and-angle
  // entry; a change bolds the headers of the input pair and recomputes.
  void vectorpop_Open();
  void vectorpop_Change();
  // mmagnitude1_TextChange … ycomponent8_TextChange: a change of a row's
  // input pair converts the row, unless the row is being solved.
  void mmagnitude_TextChange(int n);
  void aangle_TextChange(int n);
  void xcomponent_TextChange(int n);
  void ycomponent_TextChange(int n);
  // Every key typed into row 2's angle converts row 2 as its text stands;
  // the key still reaches the field.
  bool aangle2_KeyDown(const std::string& key);
  // vector1 … vector8: row n's conversion in the entry mode's direction,
  // then the resultant.
  void vector(int n);

  // ---- Vector resultant (vectorresultant.cpp)
  // Sums the rows into the resultant panel and the "Overall:" row.
  void Mainvectormethod();
  void PushButton72_Action();  // "Calculate"
  void PushButton73_Action();  // "Clear all Entries"
  void PushButton75_Action();  // "?"
  // vectorbutton1_Action … vectorbutton8_Action: solves row n as the
  // missing vector.
  void vectorbutton_Action(int n);
  void horizontalmagnitude_TextChange();
  void verticalmagnitude_TextChange();
  void angle_TextChange();
  void bigangle_TextChange();

  struct Markers {
    std::int32_t marker, componentmarker, anglemarker;
    friend bool operator==(const Markers&, const Markers&) = default;
  };
  Markers markers() const { return {marker, componentmarker, anglemarker}; }

 private:
  // The entry mode: the popup's row, 0 magnitude and angle, 1 components.
  int entryMode() const { return vectorpop.listIndex(); }
  // The X-Net and Y-Net handlers' work; the Local and Overall Angle
  // handlers' work from the given angle field.
  void netComponentsChanged();
  void angleChanged(const kit::TextField& own);

  // The rows.
  kit::Family<kit::RadioButton, 8> vectorbutton = family<kit::RadioButton, 8>("vectorbutton#");
  kit::Family<kit::TextField, 8> mmagnitude = family<kit::TextField, 8>("mmagnitude#");
  kit::Family<kit::TextField, 8> aangle = family<kit::TextField, 8>("aangle#");
  kit::Family<kit::TextField, 8> xcomponent = family<kit::TextField, 8>("xcomponent#");
  kit::Family<kit::TextField, 8> ycomponent = family<kit::TextField, 8>("ycomponent#");
  kit::PopupMenu& vectorpop = popup("vectorpop");
  kit::CheckBox& magcheck = checkBox("magcheck");
  kit::Label& magdisplaytext = label("magdisplaytext");
  kit::Label& angledisplaytext = label("angledisplaytext");
  kit::Label& xdisplaytext = label("xdisplaytext");
  kit::Label& ydisplaytext = label("ydisplaytext");
  kit::Label& overallmagtext = label("overallmagtext");
  kit::Label& angletext = label("angletext");
  kit::Label& xtext = label("xtext");
  kit::Label& ytext = label("ytext");

  // The resultant panel.
  kit::TextField& horizontalmagnitude = field("horizontalmagnitude");
  kit::TextField& verticalmagnitude = field("verticalmagnitude");
  kit::TextField& angle = field("angle");
  kit::TextField& bigangle = field("bigangle");
  kit::TextField& mainmagnitude = field("mainmagnitude");
  kit::TextField& initialrefangle = field("initialrefangle");
  kit::Label& quadrant = label("quadrant");
  kit::Family<kit::Rectangle, 4> quad = family<kit::Rectangle, 4>("quad#");

  std::int32_t marker = 0, componentmarker = 0, anglemarker = 0;
};
