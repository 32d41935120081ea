#include "ui/calibration/calibration_message.h"

#include "settings/settings_store.h"

namespace vesparo {

QString VistKalibreringTekst(const QString& storedText) {
  QString vist;
  const qsizetype n = storedText.size();
  for (qsizetype i = 0; i < n && i < kVistTegn; ++i) {
    const QChar c = storedText[i];
    const bool par = c.isHighSurrogate() && i + 1 < n && storedText[i + 1].isLowSurrogate();
    if (par && i + 1 < kVistTegn) {
      vist += c;
      vist += storedText[++i];
    } else if (c.isSurrogate() || c.category() == QChar::Other_Control) {
      vist += QChar(QChar::ReplacementCharacter);
    } else {
      vist += c;
    }
  }
  if (n > kVistTegn) vist += QStringLiteral("…");
  return vist;
}

namespace {

// Where the entry lives and what the user can look into there, in the messages' words: the
// settings file on Linux, the registry on Windows (settings/settings_store.h).
struct Ordlyd {
  const char16_t* sted;        // the store, after "i": "gemmes i indstillingsfilen"
  const char16_t* ulaeseligt;  // what cannot be read
  const char16_t* laeseraad;   // what to look into when it cannot be read
  const char16_t* skriveraad;  // what to look into when it cannot be written
};
#ifdef _WIN32
// A value that is not text, or a key the user may not read or write.
constexpr Ordlyd kOrdlyd{u"registreringsdatabasen",
                         u"Kalibreringen af lækagehullets størrelse i registreringsdatabasen",
                         u"Kontrollér værdiens type og nøglens rettigheder",
                         u"Kontrollér, at nøglen må skrives"};
#else
constexpr Ordlyd kOrdlyd{u"indstillingsfilen",
                         u"Indstillingsfilen med kalibreringen af lækagehullets størrelse",
                         u"Kontrollér filens rettigheder",
                         u"Kontrollér, at filen og dens mappe må skrives"};
#endif

QString Ord(const char16_t* tekst) { return QString::fromUtf16(tekst); }

}  // namespace

// The messages name the menu path as the menu spells it: "Instillinger" is the menu's
// own, deliberate spelling (see the main window's menu table).
QString UbrugeligKalibreringTekst(const QString& storedText, const QString& file) {
  return QStringLiteral(
             "Den gemte kalibrering af lækagehullets størrelse, \"%1\"%2, kan ikke bruges.\n"
             "Den står i %5:\n"
             "%3\n"
             "\n"
             "Programmet bruger i stedet standardværdien %4, indtil du kalibrerer igen "
             "under Filer > Instillinger > Kalibrer.")
      .arg(VistKalibreringTekst(storedText),
           storedText.size() > kVistTegn ? QStringLiteral(" (%1 tegn)").arg(storedText.size()) : QString(),
           file, StandardKalibreringTekst(), Ord(kOrdlyd.sted));
}

QString UlaeseligKalibreringsfilTekst(const QString& file) {
  return QStringLiteral(
             "%1 kan ikke læses:\n"
             "%2\n"
             "\n"
             "Programmet bruger i stedet standardværdien %3. %4, eller kalibrér igen under "
             "Filer > Instillinger > Kalibrer.")
      .arg(Ord(kOrdlyd.ulaeseligt), file, StandardKalibreringTekst(), Ord(kOrdlyd.laeseraad));
}

QString IkkeGemtTekst(const QString& file) {
  return QStringLiteral(
             "Kalibreringen kunne ikke gemmes i %1:\n"
             "%2\n"
             "\n"
             "%3, og klik så på Kalibrer igen.")
      .arg(Ord(kOrdlyd.sted), file, Ord(kOrdlyd.skriveraad));
}

}  // namespace vesparo
