// The start-up window: three sliders, sixteen result fields, the hole drawn at real size,
// the status bar, the maker's links and the menus. Every slider movement and every
// activation of the window runs one full recalculation, Beregn.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QScrollBar;
class QGroupBox;

namespace vesparo {

class CirkelShape;
class GemtListe;
class Kontroller;
class LaeklisteModel;
class StatusBar;
struct Rapport;

class frmVesparoMain : public QMainWindow {
  Q_OBJECT
  Q_CLASSINFO("ProgrammetsVindue", "ja")  // described as the program's (accessibility.h)

 public:
  // Creating the window is its load step: it checks the screen, writes the resolution into
  // the status bar and sets the sliders to their start values, which recalculates three
  // times. Show it with showMaximized().
  explicit frmVesparoMain(QWidget* parent = nullptr);
  ~frmVesparoMain() override;

  // The full recalculation: the sixteen fields from the three slider positions and the
  // hole at its calibrated size, centred in FrameØ. The window runs it from its own
  // handlers; it is public so that the benchmark can time exactly one.
  void Beregn();

  // The window's outer size in the restored state: the designed client area with the menu
  // bar above it.
  QSize GendannetStoerrelse() const { return gendannet_; }

  // Whether a screen this wide (in twips) gets the resolution warning at start.
  static bool SkaermAdvarsel(float breddeTwips);
  static QString SkaermAdvarselTitel();
  static QString SkaermAdvarselTekst();

  // The leak list the window keeps (loaded at start from the user's data folder) and its
  // rows as the list window and the report show them.
  LaeklisteModel* Laekliste() const { return laekliste_; }
  GemtListe& GemtLaekliste() const { return *gemtListe_; }

  // Tests only: called at the start of every recalculation with the three positions read,
  // also during the load, before anyone could connect to a signal.
  using Beregningsobservatoer = std::function<void(std::int16_t d, std::int16_t b, std::int16_t p)>;
  static void SaetBeregningsobservatoerForTest(Beregningsobservatoer observatoer);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ByggMenuer();
  void ByggKontroller();
  void SaetLinkadresser(const Kontroller& k);
  void SaetTilgaengeligeNavne(const Kontroller& k);
  void HentKontroller(const Kontroller& k);
  void ForbindSkydere();
  void SaetGendannetStoerrelse();
  void Indlaes();
  double Kalibrering();
  void AdvarOmKalibrering(const QString& besked);
  // The leak report of the three slider positions, as Beregn reads them.
  Rapport AktuelRapport() const;
  // The kept leak list: read at the start; a message about it waits until the window shows.
  void IndlaesLaekliste();
  // "Føj til lækliste": the leak as the three scroll bars set it now.
  void FoejTilLaekliste();
  // A row chosen in the list window: the scroll bars go to its leak.
  void VisLaekage(std::int16_t d, std::int16_t b, std::int16_t p);

  StatusBar* statusBar1_ = nullptr;
  // The hole: the circle and the frame it is centred in.
  QGroupBox* frameOe_ = nullptr;
  CirkelShape* shapeOe_ = nullptr;
  struct {
    QScrollBar* oe = nullptr;  // HScrollØ
    QScrollBar* bar = nullptr;  // HScrollBar
    QScrollBar* kubikPris = nullptr;  // HScrollKubikPris
  } skydere_;
  // The text boxes in the order of their fields.
  QList<QLineEdit*> felter_;

  std::unique_ptr<GemtListe> gemtListe_;
  LaeklisteModel* laekliste_ = nullptr;

  QSize gendannet_;
  // The last unusable calibration text the user was told about, so that a drag, which
  // recalculates many times a second, does not repeat the message.
  std::optional<QString> advaretTekst_;
  bool advaretUlaeselig_ = false;  // the settings file could not be read, and the user was told
};

}  // namespace vesparo
