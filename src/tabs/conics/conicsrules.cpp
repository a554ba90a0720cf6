#include "tabs/conics/conicsrules.h"

#include <cmath>

#include "kit/numbers.h"

namespace conics {

namespace {

using kit::single;

const std::string kBreak = kit::Chr(13);

// Every coordinate, distance and square of the conic texts.
std::string P(double v) { return kit::Format(v, "-0.0#"); }
// The plain axis lengths of the ellipse centred at (h,k).
std::string Q(double v) { return kit::Format(v, "0.0"); }

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// How the whole-number test shows a distance.
enum class Shape { Plain, Radical, Undefined };
Shape shapeOf(float v) {
  const float t = wholeTest(v);
  if (t == 0) return Shape::Plain;
  if (t > 0) return Shape::Radical;
  return Shape::Undefined;
}

float squareOf(float v) { return single(static_cast<double>(v) * v); }

// A distance as the points show it: the number itself when it is whole,
// otherwise "√" and its single-precision square.
std::string shown(Shape shape, float v) { return shape == Shape::Radical ? "√" + P(squareOf(v)) : P(v); }

// The values every ellipse and hyperbola press starts from, each in single
// precision: the two entries of the brackets, and the semi-axes as the roots
// (taken in double) of the two denominators.
struct Values {
  float h, k, a, b;
};
Values read(const Entries& e) {
  Values v{};
  v.h = single(kit::Val(e.h));
  v.k = single(kit::Val(e.k));
  v.a = single(std::sqrt(kit::Val(e.aSquared)));
  v.b = single(std::sqrt(kit::Val(e.bSquared)));
  return v;
}

// The centre's coordinates of the forms at (h,k): the brackets hold x + h
// and y + k, so the centre is (−h, −k), with h belonging to y in the forms
// along y.
struct Centre {
  float x, y;
};
Centre centreOf(Form form, const Values& v) {
  if (form == Form::CentredY) return {single(v.k * -1.0), single(v.h * -1.0)};
  return {single(v.h * -1.0), single(v.k * -1.0)};
}

// A pair of points: the first line, then the second under it.
std::string twoLines(const std::string& first, int indent, const std::string& second) {
  return first + kBreak + spaces(indent) + second;
}

}  // namespace

std::optional<Form> formOf(std::string_view code) {
  if (code == "1") return Form::OriginX;
  if (code == "2") return Form::OriginY;
  if (code == "4") return Form::CentredX;
  if (code == "5") return Form::CentredY;
  return std::nullopt;
}

Alert alertFor(std::string_view code) {
  if (code.empty() || code == "0" || code == "3") return Alert::Show;
  if (formOf(code)) return Alert::Hide;
  return Alert::Keep;
}

Brackets bracketsOf(Form form) {
  if (form == Form::OriginY || form == Form::CentredY) return {"(y +", "(x +"};
  return {"(x +", "(y +"};
}

float wholeTest(float v) { return single(std::ceil(static_cast<double>(v)) - static_cast<double>(v)); }

// ---------------------------------------------------------------- ellipse

EllipseTexts ellipse(Form form, const Entries& entries) {
  const Values v = read(entries);
  // The focal distance: c² = a² − b², each square and the difference narrowed.
  const float difference = single(static_cast<double>(squareOf(v.a)) - squareOf(v.b));
  const float c = single(std::sqrt(static_cast<double>(difference)));
  const Shape foci = shapeOf(c);
  const Shape major = shapeOf(v.a);
  const Shape minor = shapeOf(v.b);
  // The focal distance and the major semi-axis as the points show them.
  const std::string cs = shown(foci, c);
  const std::string as = shown(major, v.a);
  EllipseTexts t;

  switch (form) {
    case Form::OriginX:
      t.identification = "The Ellipse is centered at the origin and the major axis is the x-axis";
      t.center = "Center: (0, 0)";
      t.foci = twoLines("Foci: (" + cs + ", 0)", foci == Shape::Radical ? 8 : 7, "(-" + cs + ", 0)");
      t.vertices = twoLines("Vertices: (" + as + ", 0)", 14, "(-" + as + ", 0)");
      break;
    case Form::OriginY:
      t.identification = "The Ellipse is centered at the origin and the major axis is the y-axis";
      t.center = "Center: (0, 0)";
      t.foci = twoLines("Foci: (0, " + cs + ")", 8, "(0, -" + cs + ")");
      t.vertices = twoLines("Vertices: (0, " + as + ")", 14, "(0, -" + as + ")");
      break;
    case Form::CentredX:
    case Form::CentredY: {
      const bool alongX = form == Form::CentredX;
      t.identification = std::string("The Ellipse is centered at (h,k) and the major axis is the ") +
                         (alongX ? "x-axis" : "y-axis");
      const Centre o = centreOf(form, v);
      const std::string X = P(o.x), Y = P(o.y);
      t.center = "Center: (" + X + ", " + Y + ")";
      // The offset is added to the coordinate along the major axis.
      if (alongX) {
        t.foci = twoLines("Foci: (" + X + " + " + cs + ", " + Y + ")", 8, "(" + X + " - " + cs + ", " + Y + ")");
        t.vertices = twoLines("Vertices: (" + X + " + " + as + ", " + Y + ")",
                              14, "(" + X + " - " + as + ", " + Y + ")");
      } else {
        t.foci = twoLines("Foci: (" + X + ",  " + Y + " + " + cs + ") ", 8, "(" + X + ", " + Y + " - " + cs + ")");
        // The radical vertices alone end their first line without a space.
        t.vertices = twoLines("Vertices: (" + X + ",  " + Y + " + " + as + (major == Shape::Radical ? ")" : ") "), 14,
                              "(" + X + ", " + Y + " - " + as + ")");
      }
      break;
    }
  }
  // The axis lengths: 2√ and the square, or twice the semi-axis, with one
  // decimal in the forms centred at (h,k).
  const bool centred = form == Form::CentredX || form == Form::CentredY;
  auto axis = [&](Shape shape, float semi) {
    if (shape == Shape::Radical) return "2√" + P(squareOf(semi));
    return centred ? Q(semi * 2.0) : P(semi * 2.0);
  };
  t.majorAxis = "Major Axis: " + axis(major, v.a);
  t.minorAxis = "Minor Axis: " + axis(minor, v.b);
  // A distance that is not a number leaves nothing to show but the caption.
  if (foci == Shape::Undefined) t.foci = "Foci:";
  if (major == Shape::Undefined) {
    t.vertices = "Vertices:";
    t.majorAxis = "Major Axis:";
  }
  if (minor == Shape::Undefined) t.minorAxis = "Minor Axis:";
  return t;
}

// ---------------------------------------------------------------- hyperbola

HyperbolaTexts hyperbola(Form form, const Entries& entries) {
  const Values v = read(entries);
  // The focal distance: c² = a² + b², each square and the sum narrowed.
  const float sum = single(static_cast<double>(squareOf(v.a)) + squareOf(v.b));
  const float c = single(std::sqrt(static_cast<double>(sum)));
  const Shape vertices = shapeOf(v.a);
  const Shape foci = shapeOf(c);
  const std::string as = shown(vertices, v.a);
  const std::string cs = shown(foci, c);
  const std::string a = P(v.a), b = P(v.b);
  const bool alongX = form == Form::OriginX || form == Form::CentredX;
  // The asymptotes' slope, never divided out: b over a along x, a over b along y.
  const std::string slope = alongX ? b + "/" + a : a + "/" + b;
  HyperbolaTexts t;

  switch (form) {
    case Form::OriginX:
    case Form::OriginY:
      t.identification = std::string("The Hyperbola is centered at the origin and the major axis is the ") +
                         (alongX ? "x-axis" : "y-axis");
      t.center = "Center: (0, 0)";
      if (alongX) {
        t.vertices = twoLines("Vertices: (" + as + ", 0)", 14, "(-" + as + ", 0)");
        t.foci = twoLines("Foci: (" + cs + ", 0)", 8, "(-" + cs + ", 0)");
      } else {
        t.vertices = twoLines("Vertices: (0, " + as + ")", 14, "(0, -" + as + ")");
        t.foci = twoLines("Foci: (0, " + cs + ")", 8, "(0, -" + cs + ")");
      }
      t.asymptotes = twoLines("Asymptote: y = (" + slope + ")x", 19, "y = -(" + slope + ")x");
      break;
    case Form::CentredX:
    case Form::CentredY: {
      t.identification = std::string("The Hyperbola is centered at (h, k) and the major axis is the ") +
                         (alongX ? "x-axis" : "y-axis");
      // The centre in double: the entries times −1.0, not narrowed.
      const double hx = alongX ? v.h : v.k;
      const double ky = alongX ? v.k : v.h;
      const std::string X = P(hx * -1.0), Y = P(ky * -1.0);
      t.center = "Center: (" + X + ", " + Y + ")";
      // The asymptotes in point-slope form through the centre.
      if (alongX) {
        t.vertices = twoLines("Vertices: (" + X + " + " + as + ", " + Y + ")",
                              15, "(" + X + " - " + as + ", " + Y + ")");
        t.foci = twoLines("Foci: (" + X + " + " + cs + ", " + Y + ")", 8, "(" + X + " - " + cs + ", " + Y + ")");
        t.asymptotes = twoLines("Asymptote:  y -" + Y + " = (" + slope + ")(x - " + X + ")", 20,
                                "y -" + Y + " = -(" + slope + ")(x - " + X + ")");
      } else {
        t.vertices = twoLines("Vertices: (" + X + ", " + Y + " + " + as + ")",
                              14, "(" + X + ", " + Y + " - " + as + ")");
        t.foci = twoLines("Foci: (" + X + ", " + Y + " + " + cs + ")", 8, "(" + X + ", " + Y + " - " + cs + ")");
        t.asymptotes = twoLines("Asymptote: y -" + Y + " = (" + slope + ")(x - " + X + ")", 19,
                                "y -" + Y + " = -(" + slope + ")(x - " + X + ")");
      }
      break;
    }
  }
  if (vertices == Shape::Undefined) t.vertices = "Vertices:";
  if (foci == Shape::Undefined) t.foci = "Foci:";
  return t;
}

// ---------------------------------------------------------------- parabola

ParabolaTexts parabola(Form form, const ParabolaEntries& entries) {
  // All four are read on every press, whatever the form.
  const std::string p0 = P(single(kit::Val(entries.originP)));
  const std::string second = P(single(kit::Val(entries.second)));
  const std::string first = P(single(kit::Val(entries.first)));
  const std::string p = P(single(kit::Val(entries.p)));
  switch (form) {
    case Form::OriginX:  // x² = 4py
      return {"Vertex: (0 ,0)", "Foci: (0, " + p0 + ")", "Directix: y = -" + p0};
    case Form::OriginY:  // y² = 4px
      return {"Vertex: (0 ,0)", "Foci: ( " + p0 + ", 0)", "Directix: x = -" + p0};
    case Form::CentredX: {  // (x − h)² = 4p(y − k): the fields hold h, k
      const std::string& h = first;
      const std::string& k = second;
      return {"Vertex: ( " + h + ", " + k + ")", "Foci: ( " + h + ", " + k + " + " + p + ")",
              "Directix: y = " + k + " - " + p + " "};
    }
    case Form::CentredY: {  // (y − k)² = 4p(x − h): the fields hold k, h
      const std::string& h = second;
      const std::string& k = first;
      return {"Vertex: ( " + h + ", " + k + ")", "Foci: ( " + h + " + " + p + ", " + k + ")",
              "Directix: x = " + h + " - " + p + " "};
    }
  }
  return {};
}

// ---------------------------------------------------------------- rotation

RotationTexts rotate(const std::array<std::string_view, 6>& texts) {
  float in[6];
  for (int i = 0; i < 6; ++i) in[i] = single(kit::Val(texts[static_cast<std::size_t>(i)]));
  const float A = in[0], B = in[1], C = in[2], D = in[3], E = in[4], F = in[5];

  // cos 2θ from the right triangle with legs B and A − C: its size is
  // |A − C| / R, its sign that of cot 2θ = (A − C) / B, so 2θ lies between
  // 0° and 180°.
  const float aMinusC = single(static_cast<double>(A) - C);
  const float q = single(static_cast<double>(aMinusC) * aMinusC);
  const float b2 = single(static_cast<double>(B) * B);
  const float R = single(std::sqrt(static_cast<double>(single(static_cast<double>(b2) + q))));
  const float m = single(std::sqrt(static_cast<double>(b2)));
  const float rr = squareOf(R);
  float s = 0, c = 1;  // no xy term and A = C (a circle, or nothing entered): no turn
  if (rr != 0) {
    const float legs = single(static_cast<double>(rr) - squareOf(m));
    float k = single(std::sqrt(static_cast<double>(legs) / rr));
    if (aMinusC != 0 && B != 0 && ((aMinusC < 0) != (B < 0))) k = -k;
    // The half-angle formulas; both are never negative.
    s = single(std::sqrt(static_cast<double>(single((1.0 - k) / 2.0))));
    c = single(std::sqrt(static_cast<double>(single((1.0 + k) / 2.0))));
  }

  auto mul = [](float x, float y) { return single(static_cast<double>(x) * y); };
  auto add = [](float x, float y) { return single(static_cast<double>(x) + y); };
  auto sub = [](float x, float y) { return single(static_cast<double>(x) - y); };
  const float a1 = add(add(mul(mul(A, c), c), mul(B, mul(s, c))), mul(C, mul(s, s)));
  const float c1 = add(sub(mul(mul(A, s), s), mul(mul(B, s), c)), mul(mul(C, c), c));
  const float d1 = add(mul(D, c), mul(E, s));
  const float e1 = single((-1.0 * D) * s + static_cast<double>(mul(E, c)));

  RotationTexts t;
  t.coefficients = {kit::Str(a1), kit::Str(c1), kit::Str(d1), kit::Str(e1), kit::Str(F)};
  const float theta = single(std::asin(static_cast<double>(s)));
  t.angle = kit::Format(theta * kRadiansToDegrees, "0.00") + "º";

  // B² − 4AC in double: both products are exact for single-precision
  // entries, so B² = 4AC is recognised whenever it holds for the values held.
  const double delta = static_cast<double>(B) * B - 4.0 * A * C;
  if (delta < 0)
    t.kind = "This conic appears to be a Circle or an Ellipse since B²-4AC < 0";
  else if (delta == 0)
    t.kind = "This appears to be a Parabola since B²-4AC =0";
  else if (delta > 0)
    t.kind = "This appears to be a Hyberbola since B²-4AC > 0";
  return t;
}

}  // namespace conics
