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

// Both messages name the menu path as the menu spells it: "Instillinger" is the menu's
// own, deliberate spelling (see the main window's menu table).
QString UbrugeligKalibreringTekst(const QString& storedText, const QString& file) {
  return QStringLiteral(
             "Den gemte kalibrering af lækagehullets størrelse, \"%1\"%2, kan ikke bruges.\n"
             "Den står i indstillingsfilen:\n"
             "%3\n"
             "\n"
             "Programmet bruger i stedet standardværdien %4, indtil du kalibrerer igen "
             "under Filer > Instillinger > Kalibrer.")
      .arg(VistKalibreringTekst(storedText),
           storedText.size() > kVistTegn ? QStringLiteral(" (%1 tegn)").arg(storedText.size()) : QString(),
           file, StandardKalibreringTekst());
}

QString UlaeseligKalibreringsfilTekst(const QString& file) {
  return QStringLiteral(
             "Indstillingsfilen med kalibreringen af lækagehullets størrelse kan ikke læses:\n"
             "%1\n"
             "\n"
             "Programmet bruger i stedet standardværdien %2. Kontrollér filens rettigheder, "
             "eller kalibrér igen under Filer > Instillinger > Kalibrer.")
      .arg(file, StandardKalibreringTekst());
}

}  // namespace vesparo
