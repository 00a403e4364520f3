#include "base/elementary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kelvaro {

namespace {

// A number held as hi + lo, |lo| at most half an ulp of hi.
struct Pair {
  double hi, lo = 0;
};

// x + y as its rounded sum and the exact error, by additions alone.
Pair twoSum(double x, double y) {
  const double s = x + y;
  const double b = s - x;
  return {s, (x - (s - b)) + (y - b)};
}

// The same where |x| >= |y| or x is 0.
Pair quickSum(double x, double y) {
  const double s = x + y;
  return {s, y - (s - x)};
}

// x × y as its rounded product and the exact error: each factor split into
// halves of 26 bits, whose products are exact (no fused multiply-add needed).
Pair twoProduct(double x, double y) {
  const auto halves = [](double v) {
    const double c = 134217729.0 * v;  // 2^27 + 1
    const double h = c - (c - v);
    return Pair{h, v - h};
  };
  const Pair a = halves(x), b = halves(y);
  const double p = x * y;
  return {p, ((a.hi * b.hi - p) + a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo};
}

Pair plus(Pair a, Pair b) {
  Pair s = twoSum(a.hi, b.hi);
  const Pair t = twoSum(a.lo, b.lo);
  s = quickSum(s.hi, s.lo + t.hi);
  return quickSum(s.hi, s.lo + t.lo);
}

Pair times(Pair a, Pair b) {
  const Pair p = twoProduct(a.hi, b.hi);
  return quickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / d for a whole d of a few digits.
Pair over(Pair a, double d) {
  const double q = a.hi / d;
  const Pair p = twoProduct(q, d);
  return quickSum(q, ((a.hi - p.hi) - p.lo + a.lo) / d);
}

// sin and cos of r, |r| at most pi/4, by their series in nested form:
// sin r = r (1 - r^2/(2·3) (1 - r^2/(4·5) (1 - …))), cos r = 1 - r^2/(1·2)
// (1 - r^2/(3·4) (1 - …)); 15 levels leave less than 2^-110.
SinCos nearSinCos(Pair r) {
  const Pair r2 = times(r, r);
  const Pair one{1};
  Pair s = one, c = one;
  for (int k = 15; k >= 1; --k) {
    const Pair sTerm = over(times(r2, s), 2.0 * k * (2 * k + 1));
    s = plus(one, Pair{-sTerm.hi, -sTerm.lo});
    const Pair cTerm = over(times(r2, c), (2.0 * k - 1) * (2 * k));
    c = plus(one, Pair{-cTerm.hi, -cTerm.lo});
  }
  s = times(r, s);
  return {s.hi + s.lo, c.hi + c.lo};
}

// 2/pi in binary from the point on, 32 bits a word: enough for the largest
// double and 256 bits beyond its units.
constexpr std::uint32_t kTwoOverPi[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A,
    0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F, 0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF,
    0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D, 0xA9E39161, 0x5EE61B08,
};

// pi/2 times 2^127, rounded down, in 32-bit words from the lowest.
constexpr std::uint32_t kHalfPi[] = {0x80DC1CD1, 0xC4C6628B, 0x2168C234, 0xC90FDAA2};

// Whole numbers as 32-bit words from the lowest.
template <std::size_t N>
using Words = std::array<std::uint32_t, N>;

template <std::size_t A, std::size_t B>
Words<A + B> product(const Words<A>& a, const Words<B>& b) {
  Words<A + B> out{};
  for (std::size_t i = 0; i < A; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < B; ++j) {
      const std::uint64_t p = std::uint64_t{a[i]} * b[j] + out[i + j] + carry;
      out[i + j] = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    out[i + B] = static_cast<std::uint32_t>(carry);
  }
  return out;
}

// An angle of more than pi/4 as q·pi/2 + r, |r| at most pi/4, q taken mod 4:
// |t| · 2/pi is formed in whole numbers, with 2 bits above the point and 192
// below, and the fraction turned into radians by pi/2. A double comes no
// closer to a multiple of pi/2 than about 2^-62 of it, so the 192 bits leave
// more than the 106 that r holds.
struct Reduced {
  unsigned quadrant;
  Pair r;
};

Reduced reduced(double t) {
  int exponent = 0;
  const double m = std::ldexp(std::frexp(std::fabs(t), &exponent), 53);
  const auto whole = static_cast<std::uint64_t>(m);  // |t| = whole · 2^e
  const int e = exponent - 53;
  // Bit i of 2/pi (i = 1, 2, …) adds whole · 2^(e-i), a multiple of 4 for
  // i < e - 1; bits up to e + 256 give |t| · 2/pi · 2^192 after a shift of 64.
  const int i0 = std::max(1, e - 1), i1 = e + 256;
  Words<9> bits{};
  for (int i = i0; i <= i1; ++i) {
    const auto word = kTwoOverPi[static_cast<std::size_t>((i - 1) / 32)];
    if ((word >> (31 - (i - 1) % 32)) & 1u) {
      const int at = i1 - i;
      bits[static_cast<std::size_t>(at / 32)] |= 1u << (at % 32);
    }
  }
  const Words<2> w{static_cast<std::uint32_t>(whole), static_cast<std::uint32_t>(whole >> 32)};
  const Words<11> scaled = product(w, bits);  // words 2 to 8 hold the fixed point
  Words<6> fraction{};
  for (std::size_t k = 0; k < fraction.size(); ++k) fraction[k] = scaled[k + 2];
  unsigned quadrant = scaled[8] & 3u;
  // A fraction of one half or more counts from the next quadrant, below it.
  const bool below = fraction[5] >> 31;
  if (below) {
    ++quadrant;
    std::uint64_t carry = 1;  // 2^192 - fraction = ~fraction + 1
    for (auto& f : fraction) {
      const std::uint64_t n = std::uint64_t{~f} + carry;
      f = static_cast<std::uint32_t>(n);
      carry = n >> 32;
    }
  }
  const Words<10> radians = product(fraction, Words<4>{kHalfPi[0], kHalfPi[1], kHalfPi[2], kHalfPi[3]});
  // radians · 2^(-192-127), summed from the top; each word is exact.
  Pair r{0};
  for (std::size_t k = radians.size(); k-- > 0;)
    r = plus(r, Pair{std::ldexp(static_cast<double>(radians[k]), 32 * static_cast<int>(k) - 319)});
  if (below) r = {-r.hi, -r.lo};
  return {quadrant % 4, r};
}

Pair negated(Pair a) { return {-a.hi, -a.lo}; }

// a / b: three quotients of the leading parts, each taken off the remainder.
Pair divided(Pair a, Pair b) {
  const double q1 = a.hi / b.hi;
  Pair r = plus(a, negated(times(Pair{q1}, b)));
  const double q2 = r.hi / b.hi;
  r = plus(r, negated(times(Pair{q2}, b)));
  const double q3 = r.hi / b.hi;
  return plus(quickSum(q1, q2), Pair{q3});
}

// The square root of a > 0: the double root and one step of Newton's.
Pair squareRoot(Pair a) {
  const double s = std::sqrt(a.hi);
  const Pair p = twoProduct(s, s);
  return quickSum(s, ((a.hi - p.hi) - p.lo + a.lo) / (2 * s));
}

// The nearest double to h + q for a q of at most about an ulp of h: the sum
// h + q.hi, unless it fell exactly halfway, where q.lo takes it to the side
// it lies on.
double roundedSum(double h, Pair q) {
  const double s = h + q.hi;
  const double e = q.hi - (s - h);  // exact: h + q.hi = s + e
  if (e == 0 || q.lo == 0 || (e > 0) != (q.lo > 0)) return s;
  // e is half the step to the next double only if s + 2e is that double.
  const double next = s + 2 * e;
  return next - s == 2 * e ? next : s;
}

// The nearest whole number of |v| < 2^51, halves to even.
double nearestWhole(double v) { return (v + 0x1.8p52) - 0x1.8p52; }

// ln 2 and pi/2 in three parts each, computed with mpmath; the first part of
// ln 2 times a whole number of up to 11 bits is exact as a pair.
constexpr double kLn2[] = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111};
constexpr double kHalfPiParts[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110};

// k · ln 2 for a whole |k| < 2^11, to about 2^-150 of it.
Pair timesLn2(double k) { return plus(twoProduct(k, kLn2[0]), plus(twoProduct(k, kLn2[1]), Pair{k * kLn2[2]})); }

// ln x for a finite x > 0 as a pair: x = 2^e · m with m in [sqrt(1/2),
// sqrt(2)), and ln m = 2 atanh u with u = (m - 1)/(m + 1), |u| < 0.172, by
// its series 2u (1 + u^2/3 + u^4/5 + …): 23 terms leave less than 2^-115.
Pair lnPair(double x) {
  int e = 0;
  double m = std::frexp(x, &e);
  if (m < 0.70710678118654752) {
    m *= 2;
    --e;
  }
  const Pair u = divided(Pair{m - 1}, twoSum(m, 1));  // m - 1 is exact
  const Pair u2 = times(u, u);
  Pair s = over(Pair{1}, 45);
  for (int k = 21; k >= 0; --k) s = plus(over(Pair{1}, 2.0 * k + 1), times(u2, s));
  return plus(timesLn2(e), times(Pair{2 * u.hi, 2 * u.lo}, s));
}

// e^z for a pair z: z = k ln 2 + r with |r| at most about ln 2 / 2, e^r by its
// series 1 + r (1 + r/2 (1 + r/3 (…))), 25 terms leaving less than 2^-120,
// and 2^k applied exactly, or, below the normal doubles, with the pair
// rounded once to the step of the subnormal ones.
double expPair(Pair z) {
  if (std::isnan(z.hi)) return z.hi;
  if (z.hi > 709.8) return std::numeric_limits<double>::infinity();
  if (z.hi < -746) return 0;
  const double k = nearestWhole(z.hi * 0x1.71547652b82fep+0);
  const Pair r = plus(z, negated(timesLn2(k)));
  const Pair one{1};
  Pair s = one;
  for (int n = 25; n >= 1; --n) s = plus(one, over(times(r, s), n));
  const int ke = static_cast<int>(k);
  if (ke >= -1021) return std::ldexp(s.hi, ke);  // s.hi >= 0.7: a normal double
  // In units of the smallest subnormal, 2^-1074: a = s.hi · 2^(k + 1074)
  // exactly, less than 2^52 unless the result is normal after all.
  const double a = std::ldexp(s.hi, ke + 1074);
  if (a >= 0x1p52) return std::ldexp(s.hi, ke);
  double whole = (a + 0x1p52) - 0x1p52;  // nearest, halves to even
  const double f = a - whole;            // exact; only at a half does s.lo decide
  if (f == 0.5 && s.lo > 0) whole += 1;
  if (f == -0.5 && s.lo < 0) whole -= 1;
  return std::ldexp(whole, -1074);
}

// arctan t for 0 <= t <= 1 as a pair: halved by arctan t = 2 arctan(t / (1 +
// sqrt(1 + t^2))) until t <= 1/8, then by its series t (1 - t^2/3 + t^4/5 -
// …): 20 terms leave less than 2^-115.
Pair atanPair(Pair t) {
  const Pair one{1};
  double scale = 1;
  while (t.hi > 0.125) {
    t = divided(t, plus(one, squareRoot(plus(one, times(t, t)))));
    scale *= 2;
  }
  const Pair t2 = times(t, t);
  Pair s = over(one, 41);
  for (int k = 19; k >= 0; --k) s = plus(over(one, 2.0 * k + 1), negated(times(t2, s)));
  const Pair a = times(t, s);
  return {scale * a.hi, scale * a.lo};
}

// The mantissa of a double to the eighth power, as 32-bit words from the
// lowest: 8 × 53 bits fit 14 words.
using PowerWords = Words<14>;

// The nearest whole number to w / 2^shift, halves to even, where at most 53
// bits of w lie above the shift.
double roundedShift(const PowerWords& w, int shift) {
  const auto bit = [&](int i) {
    return i >= 0 && i < 32 * static_cast<int>(w.size()) && ((w[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u);
  };
  std::uint64_t kept = 0;
  for (int i = 32 * static_cast<int>(w.size()) - 1; i >= shift; --i) kept = (kept << 1) | bit(i);
  if (bit(shift - 1)) {  // half a unit or more dropped
    bool beyondHalf = false;
    for (int i = 0; i < shift - 1 && !beyondHalf; ++i) beyondHalf = bit(i);
    if (beyondHalf || (kept & 1)) ++kept;
  }
  return static_cast<double>(kept);  // at most 2^53: exact
}

}  // namespace

// MinGW-w64's sin and cos reduce the angle with a pi of 66 bits, so near a
// multiple of pi/2 and for large angles their digits differed from glibc's
// (tan 90 degrees gave 618987100438218 there, 618986325617924 here). Here the
// angle is reduced by pi/2 exactly, and sin and cos of what is left (at most
// pi/4) are formed to about 2^-100 and rounded once, from additions and
// products alone: the nearest doubles, which glibc gives nearly always.
SinCos sinCos(double t) {
  if (std::fabs(t) <= 0.78539816339744828) return nearSinCos(Pair{t});
  const auto [quadrant, r] = reduced(t);
  const SinCos near = nearSinCos(r);
  const double turns[] = {near.sin, near.cos, -near.sin, -near.cos};
  const double sign = std::signbit(t) ? -1 : 1;
  return {sign * turns[quadrant], turns[(quadrant + 1) % 4]};
}

double arctan(double x) {
  const double a = std::fabs(x);
  // Below 2^-28, x - x^3/3 rounds to x; above 2^60, pi/2 - 1/x to the
  // double nearest pi/2.
  if (a < 0x1p-28) return x;
  if (a > 0x1p60) return std::copysign(kHalfPiParts[0], x);
  Pair r;
  if (a <= 1) {
    r = atanPair(Pair{a});
  } else {  // pi/2 - arctan(1/a)
    const Pair halfPi = plus(Pair{kHalfPiParts[0], kHalfPiParts[1]}, Pair{kHalfPiParts[2]});
    r = plus(halfPi, negated(atanPair(divided(Pair{1}, Pair{a}))));
  }
  return std::copysign(r.hi, x);
}

double ln(double x) {
  if (!(x > 0)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(x)) return x;
  return lnPair(x).hi;
}

double exponential(double x) {
  if (std::fabs(x) >= 0x1p-30) return expPair(Pair{x});
  // Near 0, e^x = 1 + x + x^2/2 + x^3/6 lies close to halfway between two
  // doubles for many x (e^(2^-53) exceeds 1 + 2^-53 by only 2^-107), nearer
  // than a pair resolves: so 1 + x is kept exact, and the rest, a fraction of
  // its last place, decides the rounding alone.
  const Pair one = twoSum(1, x);
  const Pair rest = plus(Pair{one.lo}, plus(twoProduct(x, 0.5 * x), Pair{x * x * x / 6}));
  return roundedSum(one.hi, rest);
}

double wholePower(double x, double y) {
  if (y == 0) return 1;
  if (x == 0 || x == 1 || std::isinf(x)) return x;
  const Pair l = lnPair(x);
  // |ln x| is at least 2^-53 for x other than 1, so a y whose product would
  // not fit the pairs (above 2^996) gives a result past either end anyway.
  const double estimate = y * l.hi;
  if (estimate > 710) return std::numeric_limits<double>::infinity();
  if (estimate < -747) return 0;
  return expPair(times(Pair{y}, l));
}

// x^n from the exact whole-number power of x's 53-bit mantissa, rounded once
// to 53 bits, or to the step 2^-1074 of the subnormals where that is coarser.
// The C libraries' pow rounds from an approximation, and MinGW-w64's missed
// the nearest double by an ulp for many a cube.
double power(double x, int n) {
  if (n < 0 || n > 8) return std::numeric_limits<double>::quiet_NaN();
  if (n == 0) return 1;
  if (n == 1 || std::isnan(x)) return x;
  if (n == 2) return x * x;  // one IEEE product: rounded once
  const double sign = std::signbit(x) && n % 2 == 1 ? -1 : 1;
  const double a = std::fabs(x);
  if (a == 0 || std::isinf(a)) return sign * a;
  int e = 0;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &e), 53));
  const int scale = n * (e - 53);  // x^n = mantissa^n · 2^scale exactly
  PowerWords w{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
  const Words<2> m{w[0], w[1]};
  for (int k = 1; k < n; ++k) {
    const auto p = product(w, m);
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = p[i];  // mantissa^8 < 2^424
  }
  int bits = 32 * static_cast<int>(w.size());
  while (bits > 0 && !((w[static_cast<std::size_t>((bits - 1) / 32)] >> ((bits - 1) % 32)) & 1u)) --bits;
  // Drop all but 53 bits, or down to 2^-1074 below the normal doubles.
  const int shift = std::max(bits - 53, -1074 - scale);
  // The rounded whole number times 2^(scale + shift) is a double, or past the
  // largest, where ldexp gives infinity.
  return sign * std::ldexp(roundedShift(w, shift), scale + shift);
}

}  // namespace kelvaro
