#include "solids/solid_calcs.h"

#include "base/elementary.h"

namespace kelvaro::solids {

namespace {

// mm^3 to m^3, and the squares and cubes, by the general power operation as
// the formulas are written: each the nearest double to the exact power.
double p() { return powerOfTen(-9); }
double sq(double x) { return power(x, 2); }
double cube(double x) { return power(x, 3); }

// A volume in m^3 to a steel weight in kg: x 7.85, then x 10^3.
Outcome steel(const Outcome& volume) {
  if (!volume.ok()) return volume;
  return Outcome::of((volume.value * 7.85) * powerOfTen(3));
}

}  // namespace

Outcome cylinderVolume(double r, double H) {
  if (r == 0) return Outcome::rejected();
  return Outcome::of((sq(r) * (p() * pi())) * H);
}

Outcome coneVolume(double r, double H) {
  if (r == 0) return Outcome::rejected();
  return Outcome::of(((sq(r) * (p() * pi())) * H) / 3);
}

Outcome boxVolume(double a, double b, double c) {
  if (a == 0) return Outcome::rejected();
  return Outcome::of(((a * b) * c) * p());
}

// The inner diameter is not compared with the outer: a larger one gives a
// negative volume, as the office's figures do.
Outcome tubeVolume(double R, double r, double H) {
  if (R == 0) return Outcome::rejected();
  return Outcome::of((((pi() * (R + r)) * (R - r)) * H) * p());
}

// Tube radius (R - r)/2 around a centre line of radius (R + r)/2.
Outcome torusVolume(double R, double r) {
  if (R == 0) return Outcome::rejected();
  return Outcome::of(p() * (sq(R - r) * ((sq(pi()) * (R + r)) * 0.25)));
}

Outcome sphereVolume(double D) {
  if (D == 0) return Outcome::rejected();
  return Outcome::of((cube(D) * (p() * pi())) / 6);
}

Outcome frustumVolume(double R, double r, double H) {
  if (R == 0) return Outcome::rejected();
  return Outcome::of((((pi() * H) * p()) * ((sq(R) + R * r) + sq(r))) / 3);
}

Outcome capVolume(double A, double H) {
  if (A == 0) return Outcome::rejected();
  return Outcome::of((((p() * pi()) * H) * (sq(A) * 3 + sq(H))) / 6);
}

Outcome tubeWeight(double R, double r, double H) { return steel(tubeVolume(R, r, H)); }
Outcome frustumWeight(double R, double r, double H) { return steel(frustumVolume(R, r, H)); }
Outcome sphereWeight(double D) { return steel(sphereVolume(D)); }
Outcome capWeight(double A, double H) { return steel(capVolume(A, H)); }

Outcome solidCylinderWeight(double r, double H) {
  if (r == 0) return Outcome::rejected();
  return Outcome::of(powerOfTen(3) * (((sq(r) * (p() * pi())) * H) * 7.85));
}

Outcome plateWeight(double a, double b, double c) {
  if (a == 0 || b == 0 || c == 0) return Outcome::rejected();
  return Outcome::of(powerOfTen(3) * ((((a * b) * c) * p()) * 7.85));
}

Outcome trianglePlateWeight(double a, double b, double t) {
  if (a == 0 || b == 0) return Outcome::rejected();
  return Outcome::of(powerOfTen(3) * (((((a * 0.5) * b) * t) * p()) * 7.85));
}

WebPlateOutcome webPlateWeight(double a, double b, double H1, double H2, double t, double R1, double R2) {
  if (!(a > 0 && b > 0 && H1 > 0 && H2 >= 0)) return {Outcome::rejected()};
  if (a >= b) return {Outcome::rejected(), WebShape::TopNotShorter};
  if (H1 <= H2) return {Outcome::rejected(), WebShape::LongNotTaller};
  // The rectangle a x H1 and the trapezoid of width b - a between H1 and H2.
  const double area = (((H1 + H2) * 0.5) * (b - a)) + (H1 * a);
  const double whole = powerOfTen(3) * (((area * t) * p()) * 7.85);
  // Two quarter circles; 0.7853981625 is the plate's own quarter of 3.14159265.
  const double cutOuts = powerOfTen(3) * ((p() * (((sq(R1) + sq(R2)) * 0.7853981625) * t)) * 7.85);
  return {Outcome::of(whole - cutOuts)};
}

}  // namespace kelvaro::solids
