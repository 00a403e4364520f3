#pragma once
// The calculations of the volume, plate and solid weight and web plate forms.
// Lengths in mm; volumes in m^3, weights in kg. Each takes its inputs as the
// form read them (diameters already halved where the form halves them), in
// the form's argument order, and evaluates its formula in the order the
// brackets show, so results agree digit for digit with the worked figures.

#include "base/flows.h"

namespace kelvaro::solids {

// Volumes (m^3); rejected when the first (tested) argument is zero.
Outcome cylinderVolume(double r, double H);
Outcome coneVolume(double r, double H);
Outcome boxVolume(double a, double b, double c);
Outcome tubeVolume(double R, double r, double H);  // hollow cylinder
Outcome torusVolume(double R, double r);           // radii to the outer and inner edge
Outcome sphereVolume(double D);                    // the diameter, not halved
Outcome frustumVolume(double R, double r, double H);
Outcome capVolume(double A, double H);  // spherical cap, base radius A

// Single-result weights (kg): the volume above times the steel density.
Outcome tubeWeight(double R, double r, double H);
Outcome frustumWeight(double R, double r, double H);
Outcome sphereWeight(double D);
Outcome capWeight(double A, double H);

// Weight of one piece (kg) of the piece-and-total forms.
Outcome solidCylinderWeight(double r, double H);            // rejected when r is zero
Outcome plateWeight(double a, double b, double c);          // rejected when a, b or c is zero
Outcome trianglePlateWeight(double a, double b, double t);  // legs a, b; t is not tested

// The web plate: the shape fault that its `cal` reports with a message of
// its own before the form's message.
enum class WebShape {
  Fine,
  TopNotShorter,  // a >= b
  LongNotTaller,  // H1 <= H2
};
struct WebPlateOutcome {
  Outcome outcome;
  WebShape shape = WebShape::Fine;
};
WebPlateOutcome webPlateWeight(double a, double b, double H1, double H2, double t, double R1, double R2);

}  // namespace kelvaro::solids
