#pragma once
// The elementary functions of every calculation, the same bits from every
// compiler and C library: each is formed to about 2^-100 in pairs of doubles
// (the whole powers exactly, in whole numbers), from additions and products
// alone, and rounded once. The C libraries' functions differ in the last bit
// for some inputs (glibc's from MinGW-w64's, whose own come partly from
// msvcrt.dll), so the calculations call none of them but the square root,
// which IEEE arithmetic gives exactly rounded.
// "The nearest double" below holds wherever the true value lies farther than
// about 2^-100 of itself from halfway between two doubles, as for each of
// some hundreds of thousands of inputs checked against mpmath.

namespace kelvaro {

// sin and cos of an angle in radians: the nearest doubles to the true values,
// the same digits from every compiler and C library, for every finite angle.
struct SinCos {
  double sin, cos;
};
SinCos sinCos(double radians);

// arctan x in radians, the nearest double, for every finite x.
double arctan(double x);

// ln x, the nearest double, for every finite x > 0.
double ln(double x);

// e^x, the nearest double, for every finite x (0 below the smallest double,
// infinity above the largest).
double exponential(double x);

// x^y for x >= 0 and a whole y >= 0, as e^(y ln x) with y ln x held to about
// 2^-100 of itself: within 0.5 + 2^-40 ulp of the true power, and the same
// bits everywhere (infinity past the largest double).
double wholePower(double x, double y);

// x^n for a whole n from 0 to 8, for every x: the nearest double to the exact
// power, halves to even, subnormals rounded once at their own step (0 and
// infinity past either end, the sign of x for an odd n; x^0 is 1).
double power(double x, int n);

// 10^k for a whole k from -22 to 22, the nearest double: 10^|k| is a double
// exactly there, so the one division for a negative k rounds once.
constexpr double powerOfTen(int k) {
  double p = 1;
  for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
  return k < 0 ? 1 / p : p;
}

}  // namespace kelvaro
