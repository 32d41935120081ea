#include "survey/survey_file.h"

// The interfaces only, so that the list window and the report can link while the reading,
// writing and merging are written; every call that would touch a file refuses.

namespace vesparo {

QString ListeFilter() { return QStringLiteral("Vesparo-lækliste (*.laekliste)"); }

QByteArray ListeSomTekst(const Laekliste&, std::uint64_t) { return {}; }

LaesteListe ListeFraTekst(const QByteArray&, std::chrono::year_month_day) {
  return {std::nullopt, 0, QStringLiteral("ikke skrevet endnu")};
}

QString GemListe(const QString&, const Laekliste&) { return QStringLiteral("ikke skrevet endnu"); }

QString AabnListe(const QString&, std::chrono::year_month_day, Laekliste&) {
  return QStringLiteral("ikke skrevet endnu");
}

QByteArray ListeSomCsv(const Laekliste&, std::chrono::year_month_day, const Separators&) { return {}; }

QString EksporterCsv(const QString&, const Laekliste&, std::chrono::year_month_day, const Separators&) {
  return QStringLiteral("ikke skrevet endnu");
}

GemtListe::GemtListe(QString sti) : sti_(std::move(sti)) {}
QString GemtListe::Indlaes(std::chrono::year_month_day) { return {}; }
QString GemtListe::Tilfoej(Laekage l) {
  liste_.raekker.push_back(std::move(l));
  return {};
}
QString GemtListe::SaetSted(std::size_t raekke, std::string sted) {
  if (raekke < liste_.raekker.size()) liste_.raekker[raekke].sted = std::move(sted);
  return {};
}
QString GemtListe::Fjern(std::size_t raekke) {
  if (raekke < liste_.raekker.size()) {
    fjernet_.emplace(raekke, liste_.raekker[raekke]);
    liste_.raekker.erase(liste_.raekker.begin() + static_cast<std::ptrdiff_t>(raekke));
  }
  return {};
}
QString GemtListe::FortrydFjern() {
  if (fjernet_) {
    const auto [i, l] = *fjernet_;
    liste_.raekker.insert(liste_.raekker.begin() + static_cast<std::ptrdiff_t>(std::min(i, liste_.raekker.size())), l);
    fjernet_.reset();
  }
  return {};
}
bool GemtListe::KanFortryde() const { return fjernet_.has_value(); }
QString GemtListe::SaetStedsnavn(std::string navn) {
  liste_.stedsnavn = std::move(navn);
  return {};
}
QString GemtListe::Erstat(Laekliste ny) {
  liste_ = std::move(ny);
  return {};
}
QString GemtListe::Skriv() { return {}; }

std::chrono::year_month_day IDag() {
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

}  // namespace vesparo
