#include "ui/platform/message_box.h"

#include "vesparo_version.h"

#include <QMessageBox>
#include <QWidget>

namespace vesparo {

QString NormaliserLinjeskift(const QString& tekst) {
  QString s = tekst;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

namespace {

QMessageBox* NyBesked(QWidget* owner, const QString& tekst, const QString& titel) {
  auto* box = new QMessageBox(owner);
  box->setObjectName(kBeskedObjektnavn);
  box->setWindowTitle(titel.isNull() ? QString::fromUtf8(kProgramTitel) : titel);
  box->setTextFormat(Qt::PlainText);
  box->setText(NormaliserLinjeskift(tekst));
  box->setWindowModality(Qt::ApplicationModal);
  return box;
}

// On the desktop the box's own event loop waits for the answer; a web browser has none to
// wait in, so there the box opens, the answer comes as a signal, and the box deletes itself.
void VentPaaSvar(QMessageBox* box, std::function<void(int)> svar) {
#ifdef Q_OS_WASM
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, box, [svar = std::move(svar)](int knap) { svar(knap); });
  box->open();
#else
  const int knap = box->exec();
  delete box;
  svar(knap);
#endif
}

}  // namespace

void VisBesked(QWidget* owner, const QString& tekst, const QString& titel, BeskedIkon ikon) {
  QMessageBox* box = NyBesked(owner, tekst, titel);
  box->setIcon(ikon == BeskedIkon::Udraabstegn ? QMessageBox::Warning : QMessageBox::NoIcon);
  box->setStandardButtons(QMessageBox::Ok);
  VentPaaSvar(box, [](int) {});
}

void SpoergJaNej(QWidget* owner, const QString& tekst, const QString& titel, std::function<void()> vedJa) {
  QMessageBox* box = NyBesked(owner, tekst, titel);
  box->setIcon(QMessageBox::Question);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  VentPaaSvar(box, [vedJa = std::move(vedJa)](int knap) {
    if (knap == QMessageBox::Yes) vedJa();
  });
}

}  // namespace vesparo
