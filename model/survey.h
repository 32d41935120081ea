// The leak list of one site: the leaks a technician finds, each with its place, its three
// slider positions and, when known, for how long it has run; per leak the figures the main
// window shows for those positions, and what it has lost so far; totals beneath. Plain
// standard C++, no Qt: the windows, the file, the CSV and the report all read their figures
// from here, so that every one of them shows the same numbers.
//
// A total is summed from the unrounded figures of the rows, in row order, and rounded only
// when it is written (TreDecimaler), never summed from the rounded texts.
#pragma once

#include "model/loss.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesparo {

// How long a leak has run, when the technician knows: nothing, a number of whole days, or
// the day it started (the days from then to the day of the calculation).
struct Varighed {
  enum class Art { Ukendt, Dage, Startdato };
  Art art = Art::Ukendt;
  std::int32_t dage = 0;                 // Art::Dage: 0 or more
  std::chrono::year_month_day start{};   // Art::Startdato: a valid date, not after today

  static Varighed Ukendt() { return {}; }
  static Varighed IDage(std::int32_t n) { return {Art::Dage, n, {}}; }
  static Varighed Fra(std::chrono::year_month_day d) { return {Art::Startdato, 0, d}; }
  friend bool operator==(const Varighed&, const Varighed&) = default;
};

// One leak as the technician records it. The positions are the scroll bars' own: diameter
// in 0.1 mm (0..1000), pressure in 0.1 bar (0..100), price in øre per m³ (0..5000).
struct Laekage {
  // Unique within its list and kept by the file, so that two copies of the program that
  // write one list can tell their rows apart (0: not yet given one).
  std::uint64_t id = 0;
  std::string sted;  // UTF-8, free text ("Kælder, stophane"); may be empty
  std::int16_t d = 0;
  std::int16_t b = 0;
  std::int16_t p = 0;
  Varighed varighed;
  friend bool operator==(const Laekage&, const Laekage&) = default;
};

// A site's list: its name, asked once and kept with the list, and its leaks in the order
// they were added.
struct Laekliste {
  std::string stedsnavn;  // UTF-8
  std::vector<Laekage> raekker;
  friend bool operator==(const Laekliste&, const Laekliste&) = default;
};

// The limits a leak and a list must keep. Anything read from a file is checked against
// them before it is used (the file and the fuzz target rely on it).
inline constexpr std::int16_t kMaksDiameter = 1000;
inline constexpr std::int16_t kMaksTryk = 100;
inline constexpr std::int16_t kMaksPris = 5000;
inline constexpr std::size_t kMaksStedLaengde = 200;  // characters (code points) of a place
inline constexpr std::size_t kMaksRaekker = 10000;     // rows of one list
inline constexpr std::int32_t kMaksDage = 36525;      // a hundred years
inline constexpr std::size_t kMaksStedsnavnLaengde = 200;

// What is wrong with a leak, or nothing: a position outside its range, a place too long or
// not valid UTF-8, a negative or too large number of days, an invalid start date, or a start
// date after `idag`.
enum class LaekageFejl { Ingen, Diameter, Tryk, Pris, Sted, Dage, UgyldigDato, DatoIFremtiden };
LaekageFejl LaekagensFejl(const Laekage& l, std::chrono::year_month_day idag);

// The number of days a leak has run on `idag`, or nothing when unknown. A start date counts
// the calendar days from it to idag (29 days from 1 February to 1 March in a leap year).
// Call only for a leak that LaekagensFejl accepts.
std::optional<std::int32_t> Dage(const Varighed& v, std::chrono::year_month_day idag);

// One row's figures: the main window's record for its positions, and what it has lost so
// far (m³ per day × days, kr. per day × days) when its duration is known.
struct LaekageTal {
  TabResultat tab;
  std::optional<std::int32_t> dage;
  std::optional<double> m3Indtil;   // m³ lost so far
  std::optional<double> krIndtil;   // kr. lost so far
};
LaekageTal Beregn(const Laekage& l, std::chrono::year_month_day idag);

// The totals row's name, as the list window, the CSV and the report write it.
inline constexpr const char* kIAlt = "I alt";

// The totals row: litres per minute, m³ and kr. per year of every row; m³ and kr. so far of
// the rows whose duration is known (and how many of them there are).
struct Totaler {
  double lMin = 0;
  double m3Aar = 0;
  double krAar = 0;
  double m3Indtil = 0;
  double krIndtil = 0;
  std::size_t medVarighed = 0;
  std::size_t raekker = 0;
};
Totaler Summer(const std::vector<LaekageTal>& tal);

// The rows' order with the costliest per year first; rows of equal cost keep their order.
std::vector<std::size_t> EfterAarsprisFaldende(const std::vector<LaekageTal>& tal);

}  // namespace vesparo
