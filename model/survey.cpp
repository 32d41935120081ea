/*
 * Checks a leak row against the model's limits, turns its duration into a day count, computes its
 * figures through BeregnTab and adds the rows up into totals. Beregn does no checking of its own
 * and passes the positions straight to BeregnTab, which throws on a negative pressure position, so
 * a row should pass LaekagensFejl first. Summer and EfterAarsprisFaldende work on the LaekageTal
 * records that Beregn produces.
 */
#include "model/survey.h"

#include <algorithm>
#include <numeric>

namespace vesparo {

namespace {

// The number of code points of a UTF-8 text, or nothing when it is not valid UTF-8: no
// overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
std::optional<std::size_t> Tegn(const std::string& s) {
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t laengde = 0;
    char32_t cp = 0;
    // Example: "é" is C3 A9; C3 gives length 2 and bits 0x03, then (0x03 << 6) | 0x29 = 0xE9,
    // which counts as one code point.
    if (c < 0x80) {
      laengde = 1;
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      laengde = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      laengde = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      laengde = 4;
      cp = c & 0x07;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before any byte past the end is read.
    if (s.size() - i < laengde) return std::nullopt;
    for (std::size_t k = 1; k < laengde; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (f & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and so is an overlong form; F4 90 80 80 decodes above
    // U+10FFFF.
    if ((laengde == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (laengde == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return std::nullopt;
    }
    i += laengde;
    ++n;
  }
  return n;
}

}  // namespace

LaekageFejl LaekagensFejl(const Laekage& l, std::chrono::year_month_day idag) {
  if (l.d < 0 || l.d > kMaksDiameter) return LaekageFejl::Diameter;
  if (l.b < 0 || l.b > kMaksTryk) return LaekageFejl::Tryk;
  if (l.p < 0 || l.p > kMaksPris) return LaekageFejl::Pris;
  const auto tegn = Tegn(l.sted);
  if (!tegn || *tegn > kMaksStedLaengde) return LaekageFejl::Sted;
  switch (l.varighed.art) {
    case Varighed::Art::Ukendt:
      break;
    case Varighed::Art::Dage:
      if (l.varighed.dage < 0 || l.varighed.dage > kMaksDage) return LaekageFejl::Dage;
      break;
    case Varighed::Art::Startdato: {
      // ok() refuses dates that do not exist, such as 30 February.
      if (!l.varighed.start.ok()) return LaekageFejl::UgyldigDato;
      const std::chrono::sys_days fra{l.varighed.start};
      const std::chrono::sys_days til{idag};
      if (fra > til) return LaekageFejl::DatoIFremtiden;
      // A start further back than the longest duration a row may have.
      if ((til - fra).count() > kMaksDage) return LaekageFejl::Dage;
      break;
    }
    // Reached only for a kind value outside the three named ones.
    default:
      return LaekageFejl::Dage;
  }
  return LaekageFejl::Ingen;
}

std::optional<std::int32_t> Dage(const Varighed& v, std::chrono::year_month_day idag) {
  switch (v.art) {
    case Varighed::Art::Dage:
      return v.dage;
    case Varighed::Art::Startdato:
      // Example: a start of 10 June and an idag of 15 June give 5.
      return static_cast<std::int32_t>(
          (std::chrono::sys_days{idag} - std::chrono::sys_days{v.start}).count());
    default:
      return std::nullopt;
  }
}

LaekageTal Beregn(const Laekage& l, std::chrono::year_month_day idag) {
  LaekageTal t;
  t.tab = BeregnTab(l.d, l.b, l.p);
  t.dage = Dage(l.varighed, idag);
  if (t.dage) {
    // Per day times days, in that order, as the main window's day figures are formed.
    const double dage = *t.dage;
    t.m3Indtil = t.tab.MD * dage;
    t.krIndtil = t.tab.KrD * dage;
  }
  return t;
}

Totaler Summer(const std::vector<LaekageTal>& tal) {
  Totaler s;
  for (const LaekageTal& t : tal) {
    s.lMin += t.tab.LMin;
    s.m3Aar += t.tab.MAr;
    s.krAar += t.tab.KrAr;
    // Beregn sets m3Indtil and krIndtil exactly when it sets dage, so these dereferences are
    // covered.
    if (t.dage) {
      s.m3Indtil += *t.m3Indtil;
      s.krIndtil += *t.krIndtil;
      ++s.medVarighed;
    }
  }
  // raekker counts every row, while medVarighed counts only the rows that have a duration.
  s.raekker = tal.size();
  return s;
}

std::vector<std::size_t> EfterAarsprisFaldende(const std::vector<LaekageTal>& tal) {
  std::vector<std::size_t> orden(tal.size());
  std::iota(orden.begin(), orden.end(), std::size_t{0});
  // The result holds indices, and tal is left unchanged; the stable sort keeps rows with equal
  // yearly cost in their input order.
  std::stable_sort(orden.begin(), orden.end(), [&tal](std::size_t a, std::size_t b) {
    return tal[a].tab.KrAr > tal[b].tab.KrAr;
  });
  return orden;
}

}  // namespace vesparo
