// The sixteen figures the main window shows for given slider positions, as the model computes
// and writes them: the browser test compares the page with these. Built for Node.js with the
// browser build (the same compiler and the same model as the page):
//
//   node model_figures.js DECIMAL GROUP d,b,p [d,b,p ...]
//
// prints, for each position, one line of JSON: the boxes' names and their texts, e.g.
// {"TextØ":"5","TextBar":"5",...,"TextKrAr":"136.708,574"}.
#include "model/loss.h"
#include "model/number_text.h"
#include "ui/shared/figures.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string Json(const std::string& s) {
  std::string ud = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') ud += '\\';
    ud += c;
  }
  return ud + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: model_figures DECIMAL GROUP d,b,p [d,b,p ...]\n");
    return 2;
  }
  const vesparo::Separators sep{argv[1], argv[2]};
  for (int i = 3; i < argc; ++i) {
    int d = 0, b = 0, p = 0;
    if (std::sscanf(argv[i], "%d,%d,%d", &d, &b, &p) != 3) {
      std::fprintf(stderr, "model_figures: not a position: %s\n", argv[i]);
      return 2;
    }
    const vesparo::TabResultat r = vesparo::BeregnTab(static_cast<std::int16_t>(d), static_cast<std::int16_t>(b),
                                                      static_cast<std::int16_t>(p));
    std::string linje = "{";
    for (const auto& f : vesparo::hovedvindue::kFelter) {
      if (linje.size() > 1) linje += ',';
      linje += Json(f.boks) + ':' + Json(vesparo::Formater(r.*f.vaerdi, f.format, sep));
    }
    std::printf("%s}\n", linje.c_str());
  }
  return 0;
}
