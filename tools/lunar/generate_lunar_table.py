#!/usr/bin/python3
"""Writes tools/lunar_table.inc, the lunar calendar and the 24 solar terms.

The months follow GB/T 33661-2017, computed from an ephemeris (Debian's
python3-ephem):

- days are those of Beijing time, UTC+8;
- a month starts on the day that holds the new moon;
- the 11th month holds the winter solstice;
- in a year from one winter solstice's month to the next that holds 13 months,
  the first month without a major solar term (a longitude of the sun that is a
  multiple of 30 degrees) is the leap month, and bears the number of the month
  before it.

The sun's longitude is its apparent geocentric ecliptic longitude of date
(aberration and nutation included), as the terms are defined; the new moons are
ephem's own (the moon's and the sun's apparent longitudes of date equal).

Usage:
  generate_lunar_table.py                 the whole table, 1900 to 2100, to stdout
  generate_lunar_table.py --years Y ...   only the rows of those years (the
                                          test compares them with the committed table)

A row of a lunar year: {year, month and day of its first day (Gregorian),
month lengths, leap month, months}. Month lengths: bit i set when the i-th
month of the year, in order (the leap month in its place), has 30 days, else
29. Leap month: the number of the month it follows, 0 for none.

A row of solar terms: {year, 24 moments}: for 小寒 (285 degrees) first and then
every 15 degrees to 冬至 (270 degrees), the minutes from 1 January 00:00
Beijing time of that Gregorian year, rounded down, so that the minute stays on
the day of the moment itself.
"""

import datetime
import math
import sys

import ephem

FIRST_YEAR = 1900  # the lunar year 1900 holds 1901's January
LAST_YEAR = 2100
BEIJING = 8 * ephem.hour


def apparent_sun_longitude(d):
    sun = ephem.Sun(d)
    equatorial = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=d)
    return float(ephem.Ecliptic(equatorial, epoch=d).lon)


def sun_reaches(degrees, near):
    """The moment (ephem.Date, UT) when the sun's longitude is `degrees`, near `near`."""
    target = math.radians(degrees)

    def off(d):
        return (apparent_sun_longitude(d) - target + math.pi) % (2 * math.pi) - math.pi

    return ephem.Date(ephem.newton(off, near, near + 0.5))


def beijing_datetime(d):
    return ephem.Date(d + BEIJING).datetime()


def beijing_day(d):
    return beijing_datetime(d).date()


def term_longitude(k):
    """The k-th term of a Gregorian year, k = 0 (小寒) to 23 (冬至)."""
    return (285 + 15 * k) % 360


def terms_of(year):
    """The 24 terms of a Gregorian year as ephem.Date moments."""
    moments = []
    for k in range(24):
        lon = term_longitude(k)
        # From the mean sun: 0 degrees near 20 March, about 365.2422 days a turn.
        days_after_equinox = ((lon - 0) % 360) / 360 * 365.2422
        if lon >= 285:
            days_after_equinox -= 365.2422
        guess = ephem.Date(datetime.datetime(year, 3, 20, 12)) + days_after_equinox
        moments.append(sun_reaches(lon, guess))
    return moments


def term_minutes(year):
    start = datetime.datetime(year, 1, 1)
    return [int((beijing_datetime(m) - start).total_seconds() // 60) for m in terms_of(year)]


def winter_solstice(year):
    return sun_reaches(270, ephem.Date(datetime.datetime(year, 12, 21, 12)))


def major_term_days(first_year, last_year):
    days = set()
    for year in range(first_year, last_year + 1):
        for k, m in enumerate(terms_of(year)):
            if term_longitude(k) % 30 == 0:
                days.add(beijing_day(m))
    return days


def new_moon_days(start, end):
    """The Beijing days of the new moons from `start` to `end` (ephem.Date)."""
    days = []
    d = ephem.next_new_moon(start)
    while d < end:
        days.append(beijing_day(d))
        d = ephem.next_new_moon(d + 1)
    return days


def months_from(first_sui, last_sui):
    """(first day, number, leap) of every month from the 11th month of
    first_sui (the one holding that year's winter solstice) to the 11th month
    of last_sui, excluded."""
    moons = new_moon_days(ephem.Date(datetime.datetime(first_sui, 11, 1)),
                          ephem.Date(datetime.datetime(last_sui + 1, 1, 31)))
    majors = major_term_days(first_sui, last_sui + 1)
    months = []
    for sui in range(first_sui, last_sui):
        solstice = beijing_day(winter_solstice(sui))
        next_solstice = beijing_day(winter_solstice(sui + 1))
        first = max(i for i, m in enumerate(moons) if m <= solstice)
        last = max(i for i, m in enumerate(moons) if m <= next_solstice)
        count = last - first
        assert count in (12, 13), (sui, count)
        leap_at = None
        if count == 13:
            for i in range(first + 1, last):
                if not any(moons[i] <= d < moons[i + 1] for d in majors):
                    leap_at = i
                    break
            assert leap_at is not None, sui
        number = 11
        for i in range(first, last):
            if i == leap_at:
                months.append((moons[i], number, True))
            else:
                if i != first:
                    number = number % 12 + 1
                months.append((moons[i], number, False))
    months.append((moons[last], 11, False))  # the end of the last month
    return months


def year_rows(first_year, last_year):
    # The 正月 of lunar year Y lies in the year from the winter solstice of Y-1.
    months = months_from(first_year - 1, last_year + 1)
    rows = []
    starts = [i for i, (_, n, leap) in enumerate(months) if n == 1 and not leap]
    for a, b in zip(starts, starts[1:]):
        first_day = months[a][0]
        if not first_year <= first_day.year <= last_year:
            continue
        mask = 0
        leap_month = 0
        for j, i in enumerate(range(a, b)):
            if (months[i + 1][0] - months[i][0]).days == 30:
                mask |= 1 << j
            else:
                assert (months[i + 1][0] - months[i][0]).days == 29
            if months[i][2]:
                leap_month = months[i][1]
        rows.append((first_day.year, first_day.month, first_day.day, mask, leap_month, b - a))
    return rows


def year_line(row):
    year, month, day, mask, leap, count = row
    return "{%d, %d, %d, 0x%04x, %d, %d}," % (year, month, day, mask, leap, count)


def terms_line(year):
    return "{%d, {%s}}," % (year, ", ".join(str(m) for m in term_minutes(year)))


def main(argv):
    if len(argv) > 1 and argv[1] == "--years":
        for year in sorted(int(y) for y in argv[2:]):
            print(year_line(year_rows(year, year)[0]))
            print(terms_line(year))
        return 0
    out = sys.stdout
    out.write("// Generated by tools/lunar/generate_lunar_table.py from python3-ephem %s; do not edit.\n"
              % ephem.__version__)
    out.write("// clang-format off\n")
    out.write("// Lunar years %d to %d: {year, month, day of 正月初一, month lengths (bit i: the i-th month\n"
              "// of the year has 30 days), leap month (0: none), months}.\n" % (FIRST_YEAR, LAST_YEAR))
    out.write("inline constexpr LunarYearRow kLunarYears[] = {\n")
    for row in year_rows(FIRST_YEAR, LAST_YEAR):
        out.write(year_line(row) + "\n")
    out.write("};\n\n")
    out.write("// Solar terms %d to %d: {year, minutes from 1 January 00:00 Beijing time to 小寒, 大寒, …,\n"
              "// 冬至, rounded down}.\n" % (FIRST_YEAR + 1, LAST_YEAR))
    out.write("inline constexpr SolarTermRow kSolarTerms[] = {\n")
    for year in range(FIRST_YEAR + 1, LAST_YEAR + 1):
        out.write(terms_line(year) + "\n")
    out.write("};\n")
    out.write("// clang-format on\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
