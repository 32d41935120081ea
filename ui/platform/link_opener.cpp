#include "ui/platform/link_opener.h"

#include "ui/platform/message_box.h"

#include <QApplication>
#include <QDesktopServices>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#include <QStandardPaths>

namespace vesparo {

namespace {
const char* const kSkemaer[] = {"http", "https", "mailto"};
}  // namespace

void AdresseAabner::Registrer() {
#ifdef Q_OS_WASM
  // A web browser opens a link in a new tab of its own; there is nothing to start or watch.
  return;
#endif
  for (const char* skema : kSkemaer) QDesktopServices::setUrlHandler(QString::fromLatin1(skema), this, "Aabn");
  registreret_ = true;
}

QString AdresseAabner::IngenProgramTekst(const QUrl& adresse) {
  if (adresse.scheme() == QLatin1String("mailto")) {
    return QStringLiteral("Der er intet mailprogram på denne computer, som kan skrive til adressen:\n") +
           adresse.path();
  }
  if (adresse.scheme().startsWith(QLatin1String("http"))) {
    return QStringLiteral("Der er ingen webbrowser på denne computer, som kan åbne adressen:\n") +
           adresse.toString();
  }
  return QStringLiteral("Der er intet program på denne computer, som kan åbne adressen:\n") + adresse.toString();
}

void AdresseAabner::Fejl(const QUrl& adresse) {
  VisBesked(QApplication::activeWindow(), IngenProgramTekst(adresse), QString(), BeskedIkon::Udraabstegn);
}

void AdresseAabner::Aabn(const QUrl& adresse) {
#if QT_CONFIG(process)
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) {
    // Qt looks for a browser of its own ($BROWSER, a few well-known ones) and says only
    // whether it could start one. The opener steps aside for that one call, or Qt would
    // hand the address straight back to it.
    const QString skema = adresse.scheme();
    QDesktopServices::unsetUrlHandler(skema);
    const bool startet = QDesktopServices::openUrl(adresse);
    QDesktopServices::setUrlHandler(skema, this, "Aabn");
    if (!startet) Fejl(adresse);
    return;
  }

  auto* proces = new QProcess(this);
  proces->setProgram(xdgOpen);
  proces->setArguments({QString::fromLatin1(adresse.toEncoded())});
  proces->setStandardInputFile(QProcess::nullDevice());
  proces->setStandardOutputFile(QProcess::nullDevice());
  proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(proces, &QProcess::errorOccurred, this, [this, proces, adresse](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    proces->deleteLater();
    Fejl(adresse);
  });
  connect(proces, &QProcess::finished, this, [this, proces, adresse](int kode, QProcess::ExitStatus status) {
    proces->deleteLater();
    if (status == QProcess::NormalExit && kode != 0) Fejl(adresse);
  });
  proces->start();
#else
  Q_UNUSED(adresse);
#endif
}

AdresseAabner::~AdresseAabner() {
  if (registreret_) {
    for (const char* skema : kSkemaer) QDesktopServices::unsetUrlHandler(QString::fromLatin1(skema));
  }
  // xdg-open may still be waiting for the program it started (a browser started without a
  // desktop environment). Only xdg-open is ended, quietly: the browser is a process of its
  // own and stays open.
#if QT_CONFIG(process)
  for (QProcess* proces : findChildren<QProcess*>()) {
    proces->disconnect(this);
    if (proces->state() != QProcess::NotRunning) {
      proces->kill();
      proces->waitForFinished(1000);
    }
  }
#endif
}

}  // namespace vesparo
