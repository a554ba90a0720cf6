// The "Laws" tab driven through its widgets: the four calculators with exact
// result texts, the momentary radio buttons, the layout and the help windows.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "page/pictures.h"
#include "tabs/helpwindowcheck.h"
#include "tabs/laws/lawshelp.h"
#include "tabs/laws/lawstab.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// A triangle group: its fields in the order a, b, c, A, B, C and the
// solve-for button beside each.
struct TriangleGroup {
  const char* fields[6];
  const char* radios[6];
};
const TriangleGroup kCosines{
    {"cosinesidea", "cosinesideb", "cosinesidec", "cosineanglea", "cosineangleb", "cosineanglec"},
    {"RadioButton33", "RadioButton34", "RadioButton35", "RadioButton36", "RadioButton37", "RadioButton38"}};
const TriangleGroup kSines{
    {"sinesidea", "sinesideb", "sinesidec", "sineanglea", "sineangleb", "sineanglec"},
    {"RadioButton39", "RadioButton40", "RadioButton41", "RadioButton42", "RadioButton43", "RadioButton44"}};

enum Quantity { a, b, c, A, B, C };

// A case of a triangle group: the six fields, the quantity solved for, the
// text it gets.
struct Case {
  const char* values[6];
  Quantity solveFor;
  const char* expected;
};

class LawsTabTest : public TabTest<LawsTab> {
 protected:
  // Fills a group's fields (every field named, "" to empty one), clicks the
  // solve-for radio button and returns the text of the field it writes.
  std::string solve(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& radio,
                    const std::string& target) {
    for (const auto& [name, text] : fields) kt::replaceText(main->field(name), text);
    kt::click(main->radio(radio));
    EXPECT_FALSE(main->radio(radio).value()) << radio << " stayed selected";
    return main->field(target).text();
  }

  void checkTriangle(const TriangleGroup& group, std::span<const Case> cases) {
    for (const Case& t : cases) {
      std::vector<std::pair<std::string, std::string>> fields;
      std::string entered;
      for (int i = 0; i < 6; ++i) {
        fields.emplace_back(group.fields[i], t.values[i]);
        entered += std::string(" ") + group.fields[i] + "=" + t.values[i];
      }
      EXPECT_EQ(solve(fields, group.radios[t.solveFor], group.fields[t.solveFor]), t.expected)
          << group.radios[t.solveFor] << entered;
    }
  }
};

// ---------------------------------------------------------------- Law of Cosines, Law of Sines

// Both groups find an angle from the three sides by the law of cosines.
const Case kAngleCases[] = {
    //  a      b    c     A    B    C     solve for  text
    {{"5",   "3", "4",  "", "", ""},  A, "90"},
    {{"5",   "3", "4",  "", "", ""},  B, "36.86989764584401"},
    {{"5",   "3", "4",  "", "", ""},  C, "53.13010235415599"},
    {{"7",   "8", "5",  "", "", ""},  B, "81.78678929826181"},
    {{"7",   "8", "5",  "", "", ""},  C, "38.21321070173819"},
    {{"1",   "1", "1",  "", "", ""},  A, "60.00000000000001"},
    // The old content of the field written plays no part.
    {{"5",   "3", "4",  "7", "", ""}, A, "90"},
    // Empty fields read as 0; no triangle, or a zero side, is not a number.
    {{"",    "",  "",   "", "", ""},  A, "NAN"},
    {{"10",  "1", "1",  "", "", ""},  A, "NAN"},
    {{"5",   "0", "4",  "", "", ""},  A, "NAN"},
    {{"abc", "3", "4",  "", "", ""},  B, "NAN"},
};

TEST_F(LawsTabTest, LawOfCosinesTable) {
  checkTriangle(kCosines, kAngleCases);
  const Case sides[] = {
      //  a     b     c     A      B      C      solve for  text
      // 90 degrees times the typed factor lies just above pi/2.
      {{"",   "3",  "4",  "90",  "",    ""},   a, "5.000000000000001"},
      {{"",   "3",  "4",  "60",  "",    ""},   a, "3.6055512754639896"},
      {{"7",  "",   "5",  "",    "120", ""},   b, "10.44030650891055"},
      {{"2",  "2",  "",   "",    "",    "45"}, c, "1.5307337294603596"},
      // Angles and sides are used as entered.
      {{"",   "3",  "4",  "450", "",    ""},   a, "5.0000000000000036"},
      {{"",   "-3", "4",  "90",  "",    ""},   a, "4.999999999999999"},
      {{"99", "3",  "4",  "90",  "",    ""},   a, "5.000000000000001"},
      {{"",   "",   "",   "",    "",    ""},   a, "0"},
  };
  checkTriangle(kCosines, sides);
}

TEST_F(LawsTabTest, LawOfSinesTable) {
  checkTriangle(kSines, kAngleCases);
  const Case sides[] = {
      //  a     b                     c    A     B     C      solve for  text
      // A side from its angle and the first usable pair of another side and its angle.
      {{"",   "3",                  "",  "90", "30", ""},    a, "6"},
      {{"",   "",                   "4", "30", "",   "90"},  a, "2"},
      // Both pairs usable and disagreeing (b/sin B gives 6, c/sin C 4): the
      // first usable pair decides.
      {{"",   "3",                  "4", "90", "30", "90"},  a, "6"},
      {{"12", "",                   "5", "90", "30", "30"},  b, "6"},
      {{"",   "-3",                 "4", "30", "30", "90"},  a, "2"},
      {{"10", "",                   "",  "30", "45", ""},    b, "14.142135623730955"},
      {{"-1", "",                   "2", "30", "60", "90"},  b, "1.7320508075688774"},
      {{"10", "",                   "",  "30", "",   "105"}, c, "19.318516525781362"},
      {{"",   "14.142135623730951", "",  "30", "45", "105"}, c, "19.31851652578136"},
      // With no usable pair the first pair's formula is written as it comes.
      {{"",   "2",                  "",  "30", "",   ""},    a, "INF"},
      {{"",   "",                   "",  "",   "",   ""},    a, "NAN"},
  };
  checkTriangle(kSines, sides);
}

// ---------------------------------------------------------------- SOHCAHTOA

TEST_F(LawsTabTest, RatiosTable) {
  struct Row {
    const char* angleField;
    const char* numeratorField;
    const char* denominatorField;
  };
  const Row sine{"sinangle", "sopposite", "shypotenus"};
  const Row cosine{"cosangle", "cadjacent", "chypotenus"};
  const Row tangent{"tanangle", "topposite", "tadjacent"};
  struct RatioCase {
    const Row& row;
    const char* angle;
    const char* numerator;
    const char* denominator;
    const char* radio;
    const char* target;
    const char* expected;
  };
  const RatioCase cases[] = {
      // row    angle  num   den   button           writes        text
      {sine,    "",    "1",  "2",  "RadioButton7",  "sinangle",   "30.000000000000004"},
      {sine,    "",    "3",  "2",  "RadioButton7",  "sinangle",   "NAN"},
      {sine,    "",    "",   "",   "RadioButton7",  "sinangle",   "NAN"},
      {sine,    "30",  "",   "2",  "RadioButton9",  "sopposite",  "1"},
      {sine,    "30",  "1",  "",   "RadioButton12", "shypotenus", "2"},
      {sine,    "0",   "3",  "",   "RadioButton12", "shypotenus", "INF"},
      {sine,    "",    "-3", "",   "RadioButton12", "shypotenus", "-INF"},
      {sine,    "",    "",   "",   "RadioButton12", "shypotenus", "NAN"},
      {cosine,  "",    "1",  "2",  "RadioButton18", "cosangle",   "60.00000000000001"},
      {cosine,  "",    "3",  "2",  "RadioButton18", "cosangle",   "NAN"},
      {cosine,  "",    "",   "",   "RadioButton18", "cosangle",   "NAN"},
      {cosine,  "60",  "",   "2",  "RadioButton20", "cadjacent",  "0.9999999999999998"},
      {cosine,  "90",  "",   "2",  "RadioButton20", "cadjacent",  "-7.657137397853899e-16"},
      {cosine,  "60",  "1",  "",   "RadioButton21", "chypotenus", "2.0000000000000004"},
      {cosine,  "90",  "1",  "",   "RadioButton21", "chypotenus", "-2.6119421607356155e+15"},
      {tangent, "",    "1",  "1",  "RadioButton22", "tanangle",   "45"},
      {tangent, "",    "5",  "0",  "RadioButton22", "tanangle",   "90"},
      {tangent, "",    "-5", "",   "RadioButton22", "tanangle",   "-90"},
      {tangent, "",    "",   "",   "RadioButton22", "tanangle",   "NAN"},
      {tangent, "45",  "",   "1",  "RadioButton25", "topposite",  "1.0000000000000004"},
      {tangent, "90",  "",   "1",  "RadioButton25", "topposite",  "-2.6119421607356155e+15"},
      {tangent, "30",  "3",  "",   "RadioButton26", "tadjacent",  "5.196152422706631"},
      {tangent, "",    "2",  "",   "RadioButton26", "tadjacent",  "INF"},
  };
  for (const RatioCase& t : cases) {
    EXPECT_EQ(solve({{t.row.angleField, t.angle}, {t.row.numeratorField, t.numerator},
                     {t.row.denominatorField, t.denominator}},
                    t.radio, t.target),
              t.expected)
        << t.radio << " angle=" << t.angle << " numerator=" << t.numerator << " denominator=" << t.denominator;
  }
}

TEST_F(LawsTabTest, RatioRowsShareNoFields) {
  // Each row reads only its own fields: a hypotenuse typed in the sine row
  // is not the cosine row's.
  kt::replaceText(main->field("shypotenus"), "2");
  kt::replaceText(main->field("sopposite"), "1");
  kt::replaceText(main->field("cadjacent"), "1");
  kt::click(main->radio("RadioButton18"));
  EXPECT_EQ(main->field("cosangle").text(), "NAN");  // 1 / 0: no hypotenuse in its own row
  EXPECT_EQ(main->field("sinangle").text(), "");
  EXPECT_EQ(main->field("shypotenus").text(), "2");
}

// ---------------------------------------------------------------- Pythagoren's Theorem

TEST_F(LawsTabTest, PythagoreanTable) {
  struct PythagoreanCase {
    const char* A;
    const char* B;
    const char* C;
    const char* radio;
    const char* target;
    const char* expected;
  };
  const PythagoreanCase cases[] = {
      // A        B      C      button           writes         text
      {"3",     "4",   "",    "RadioButton29", "pythagorenc", "5"},
      {"",      "4",   "5",   "RadioButton27", "pythagorena", "3"},
      {"3",     "",    "5",   "RadioButton28", "pythagorenb", "4"},
      {"",      "5",   "13",  "RadioButton27", "pythagorena", "12"},
      {"1",     "1",   "",    "RadioButton29", "pythagorenc", "1.4142135"},
      // Entries and squares are narrowed to single before the root: not
      // 0.2236068, the single nearest the root of 0.05.
      {"0.1",   "0.2", "",    "RadioButton29", "pythagorenc", "0.22360681"},
      {"1.5",   "2.5", "",    "RadioButton29", "pythagorenc", "2.9154758"},
      // Every field is read, whatever the button: the old C plays no part.
      {"3",     "4",   "99",  "RadioButton29", "pythagorenc", "5"},
      {"",      "",    "",    "RadioButton27", "pythagorena", "0"},
      {"",      "",    "",    "RadioButton28", "pythagorenb", "0"},
      {"",      "",    "",    "RadioButton29", "pythagorenc", "0"},
      {"",      "5",   "4",   "RadioButton27", "pythagorena", "NAN"},
      // A square beyond the single range is infinite; one below it is 0.
      {"2e19",  "0",   "",    "RadioButton29", "pythagorenc", "INF"},
      {"1e-23", "0",   "",    "RadioButton29", "pythagorenc", "0"},
  };
  for (const PythagoreanCase& t : cases) {
    EXPECT_EQ(solve({{"pythagorena", t.A}, {"pythagorenb", t.B}, {"pythagorenc", t.C}}, t.radio, t.target),
              t.expected)
        << t.radio << " A=" << t.A << " B=" << t.B << " C=" << t.C;
  }
}

// ---------------------------------------------------------------- momentary radio buttons

TEST_F(LawsTabTest, RadioButtonsClearBeforeOrAfterWritingAsTheirGroupDoes) {
  // The triangle groups clear their button after writing; the ratio and
  // Pythagorean groups clear it first. A watcher on the written field sees
  // which.
  struct Button {
    const char* radio;
    const char* target;
    bool selectedWhileWriting;
  };
  const Button buttons[] = {
      {"RadioButton33", "cosinesidea", true},  {"RadioButton34", "cosinesideb", true},
      {"RadioButton35", "cosinesidec", true},  {"RadioButton36", "cosineanglea", true},
      {"RadioButton37", "cosineangleb", true}, {"RadioButton38", "cosineanglec", true},
      {"RadioButton39", "sinesidea", true},    {"RadioButton40", "sinesideb", true},
      {"RadioButton41", "sinesidec", true},    {"RadioButton42", "sineanglea", true},
      {"RadioButton43", "sineangleb", true},   {"RadioButton44", "sineanglec", true},
      {"RadioButton7", "sinangle", false},     {"RadioButton9", "sopposite", false},
      {"RadioButton12", "shypotenus", false},  {"RadioButton18", "cosangle", false},
      {"RadioButton20", "cadjacent", false},   {"RadioButton21", "chypotenus", false},
      {"RadioButton22", "tanangle", false},    {"RadioButton25", "topposite", false},
      {"RadioButton26", "tadjacent", false},   {"RadioButton27", "pythagorena", false},
      {"RadioButton28", "pythagorenb", false}, {"RadioButton29", "pythagorenc", false},
  };
  for (const Button& b : buttons) {
    std::vector<bool> seen;
    kit::RadioButton& radio = main->radio(b.radio);
    main->field(b.target).onTextChange = [&] { seen.push_back(radio.value()); };
    kt::replaceText(main->field(b.target), "x");  // so that any result is a change
    seen.clear();
    kt::click(radio);
    EXPECT_EQ(seen, std::vector<bool>{b.selectedWhileWriting}) << b.radio;
    EXPECT_FALSE(radio.value()) << b.radio;
    // Clicking again repeats the computation with the fields as they stand.
    const std::string first = main->field(b.target).text();
    kt::click(radio);
    EXPECT_EQ(main->field(b.target).text(), first) << b.radio;
    EXPECT_FALSE(radio.value()) << b.radio;
    main->field(b.target).onTextChange = nullptr;
  }
}

TEST_F(LawsTabTest, ASolveForButtonWritesOnlyItsOwnField) {
  std::vector<std::pair<std::string, std::string>> before;
  const std::pair<const char*, const char*> typed[] = {
      {"cosinesidea", "3"}, {"cosinesideb", "4"},  {"cosinesidec", "7"},  {"cosineanglea", "1"},
      {"cosineangleb", "2"}, {"cosineanglec", "90"}, {"sinesidea", "3"},    {"sinesideb", "4"},
      {"sopposite", "1"},   {"pythagorena", "3"},  {"pythagorenb", "4"},
  };
  for (const auto& [name, text] : typed) kt::replaceText(main->field(name), text);
  for (const auto& c : main->controls()) before.emplace_back(c->name(), c->text());
  kt::click(main->radio("RadioButton35"));
  for (size_t i = 0; i < before.size(); ++i) {
    const kit::Control& c = *main->controls()[i];
    if (c.name() == "cosinesidec") {
      EXPECT_EQ(c.text(), "5.000000000000001");
    } else {
      EXPECT_EQ(c.text(), before[i].second) << c.name();
    }
  }
  // Typing computes nothing.
  kt::typeText(main->field("pythagorena"), "4");
  EXPECT_EQ(main->field("pythagorenc").text(), "");
}

// ---------------------------------------------------------------- layout

TEST_F(LawsTabTest, GroupsCaptionsAndTextSizes) {
  struct Caption {
    const char* name;
    const char* text;
    int textSize;
  };
  // Captions as the program shows them, misspellings included.
  const Caption captions[] = {
      {"GroupBox24", "Law of Cosines", 12},       {"GroupBox25", "Law of Sines", 12},
      {"GroupBox29", "SOHCAHTOA", 12},            {"GroupBox33", "Pythagoren's Theorem", 12},
      {"PushButton28", "Show Law of Cosines", 12}, {"PushButton30", "Show Law of Sines", 12},
      {"PushButton31", "Sine Relat.", 12},        {"PushButton32", "Cosine Relat.", 12},
      {"PushButton33", "Tan Relat.", 12},         {"RadioButton12", "Hypotenus", 12},
      {"RadioButton21", "Hypotenus", 12},         {"RadioButton26", "Adjacent", 12},
      {"StaticText229", "A  +  B  = C", 14},       {"StaticText230", "2", 10},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(main->control(c.name).text(), c.text) << c.name;
    EXPECT_EQ(main->control(c.name).textSize(), c.textSize) << c.name;
  }
  // Seventy-three controls, all on the tab, shown only while it is selected.
  int count = 0;
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 3) continue;
    ++count;
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
  EXPECT_EQ(count, 73);
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("GroupBox24").shown());
  EXPECT_FALSE(main->control("pythagorenc").shown());
}

TEST_F(LawsTabTest, NoControlIsCoveredAndEveryButtonTakesAClick) {
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 3 || c->kind() == kit::Kind::GroupBox || c->kind() == kit::Kind::Separator) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

TEST_F(LawsTabTest, TabKeyFollowsTheFocusOrderOfTheLawOfCosines) {
  const char* order[] = {"cosinesidea",  "cosinesideb",  "cosinesidec", "cosineanglea",
                         "cosineangleb", "cosineanglec", "PushButton28"};
  main->control(order[0]).setFocus();
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control("PushButton28").hasFocus());
}

// ---------------------------------------------------------------- help windows

TEST_F(LawsTabTest, HelpWindowsOneEachHoweverOftenPressed) {
  const std::pair<const char*, helpcheck::Expected> helps[] = {
      {"PushButton28", {"lawofcosiness", "Law of Cosines", 304, 363, -1, 0, 312, 402, &pictures::lawofcosines,
                        "lawofcosines.gif"}},
      {"PushButton30", {"lawofsiness", "Law of Sines", 305, 366, -2, -1, 581, 508, &pictures::lawofsines,
                        "lawofsines.gif"}},
      // The sine window takes its canvas's size when it opens.
      {"PushButton31", {"soh", "Sine", 184, 150, 0, 0, 184, 150, &pictures::soh1, "soh.gif"}},
      {"PushButton32", {"cah", "Cosine", 179, 148, 0, 0, 188, 158, &pictures::cah1, "cah.gif"}},
      {"PushButton33", {"toa", "Tangent", 177, 144, 0, 0, 188, 158, &pictures::toa1, "toa.gif"}},
  };
  for (const auto& [button, expected] : helps) {
    helpcheck::press(*main, button);
    helpcheck::expectOneWindow(expected);
    EXPECT_EQ(kit::findWindow(expected.className)->controls().size(), 1u) << expected.className;
  }
}

TEST_F(LawsTabTest, ClosedHelpWindowIsBuiltAfreshSineAgainAtItsCanvasSize) {
  kt::click(main->button("PushButton31"));
  soh* first = kit::liveInstance<soh>();
  ASSERT_NE(first, nullptr);
  kt::closeBox(*first);
  kt::settle();
  EXPECT_EQ(kit::liveInstance<soh>(), nullptr);
  main->setVisible(true);
  kt::click(main->button("PushButton31"));
  soh* second = kit::liveInstance<soh>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->width(), 184);
  EXPECT_EQ(second->height(), 150);
  EXPECT_EQ(second->control("Canvas1").left(), 0);
  EXPECT_EQ(second->control("Canvas1").top(), 0);
  // Nothing on the main window changed.
  EXPECT_TRUE(services().messages.empty());
}

}  // namespace
