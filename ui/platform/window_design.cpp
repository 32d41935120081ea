/*
 * Builds a window's widgets from its design table and then applies the steps that read other
 * tables of the same window: scroll bar ranges, accessible names and tab order. ByggKontroller
 * walks the rows in order. For each row it finds the container by name among the controls already
 * built, lets NyKontrol pick a factory by the row's kind, and records the widget under its object
 * name. The factories turn twips into pixels, except the circle shape, which takes twips.
 * SaetSkydere, SaetTilgaengeligeNavne and SaetTabOrden look controls up in that same Kontroller,
 * so they must run after ByggKontroller; any name it lacks stops the program.
 */
#include "ui/platform/window_design.h"

#include "ui/platform/circle_shape.h"
#include "ui/platform/controls.h"
#include "ui/platform/fonts.h"
#include "ui/platform/hyperlink_label.h"
#include "ui/platform/status_bar.h"
#include "ui/platform/system_colours.h"
#include "ui/platform/table.h"
#include "ui/platform/twips.h"

#include <QPushButton>

#include <map>

namespace vesparo {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A set high bit marks a system colour whose index sits in the low byte; kStandardFarve also has
// that bit set, so it is excluded. For example, 0x80000005 is system colour 5, while 0x00808080 is
// a fixed grey.
bool ErSystemfarve(unsigned farve) { return (farve & 0x80000000u) != 0 && farve != kStandardFarve; }

// A picture box's background: a system colour follows the user's scheme.
void SaetBaggrund(QWidget* w, unsigned farve) {
  if (farve == kStandardFarve) return;
  if (ErSystemfarve(farve)) {
    // A role rather than a fixed colour, so the box follows the palette it is shown with.
    w->setBackgroundRole(PaletteRolle(static_cast<SystemFarve>(farve & 0xFF)));
  } else {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, FastFarve(farve));
    w->setPalette(pal);
    w->setBackgroundRole(QPalette::Window);
  }
  // Without this, a label paints no background at all, whichever role or palette colour it has.
  w->setAutoFillBackground(true);
}

// A label's text colour. A fixed colour stays where it reads on the window; in a colour
// scheme where it would not (black on a dark window), the scheme's text colour takes over.
void SaetTekstfarve(QWidget* w, unsigned farve) {
  if (farve == kStandardFarve) return;
  QPalette pal = w->palette();
  const QColor tekst = ErSystemfarve(farve)
                           ? Farve(static_cast<SystemFarve>(farve & 0xFF), pal)
                           : LaesbarTekstfarve(FastFarve(farve), pal.color(QPalette::Window),
                                               pal.color(QPalette::WindowText));
  pal.setColor(QPalette::WindowText, tekst);
  w->setPalette(pal);
}

QFont SkriftTil(const Skrift& s, const QWidget* container) {
  // Any size of 0 or below gives the container's font, which is the client area's or a frame's,
  // not necessarily the window's.
  return s.punkter > 0 ? VinduesSkrift(s.punkter, s.fed) : container->font();
}

// A picture box sizes itself to its picture, border included.
QWidget* NyBilledboks(const Kontrol& k, QWidget* i) {
  auto* boks = new QLabel(i);
  const QPixmap billede = Billedfil(U(k.billede));
  boks->setPixmap(billede);
  if (k.kant > 0) {
    boks->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    boks->setLineWidth(k.kant);
    boks->setAlignment(Qt::AlignCenter);
  }
  SaetBaggrund(boks, k.baggrund);
  // The row's width and height are ignored; `kant` is in pixels, not twips. For example, a 32 x 32
  // picture with kant 2 gives a 36 x 36 box.
  const QSize kant(k.kant, k.kant);
  boks->setGeometry(QRect(QPoint(Px(k.left), Px(k.top)), billede.size() + 2 * kant));
  return boks;
}

// An image shows an icon unscaled, sized to it, as a pictogram that reads on its
// background; any other picture is stretched to fill the box, its own aspect ratio not kept.
QWidget* NytBillede(const Kontrol& k, QWidget* i) {
  const QString sti = U(k.billede);
  // The test looks only at the path's ending and is case-sensitive.
  if (sti.endsWith(QStringLiteral(".ico"))) {
    auto* piktogram = new Piktogram(sti, i);
    // The size is the icon's own; the row's width and height are not used.
    piktogram->setGeometry(QRect(QPoint(Px(k.left), Px(k.top)), piktogram->Original().size()));
    return piktogram;
  }
  auto* billede = new QLabel(i);
  billede->setPixmap(Billedfil(sti));
  billede->setFocusPolicy(Qt::NoFocus);
  billede->setScaledContents(true);
  billede->setGeometry(PxRect(k.left, k.top, k.width, k.height));
  return billede;
}

QWidget* NyFigur(const Kontrol& k, QWidget* i) {
  auto* figur = new CirkelShape(i);
  // The shape gets its position and size in twips as they stand, unlike the other controls here,
  // which pass through PxRect.
  figur->SaetLeft(static_cast<float>(k.left));
  figur->SaetTop(static_cast<float>(k.top));
  figur->SaetWidth(static_cast<float>(k.width));
  figur->SaetHeight(static_cast<float>(k.height));
  // A drawn shape lies beneath the controls of its container.
  figur->lower();
  return figur;
}

QWidget* NyKnap(const Kontrol& k, QWidget* i) {
  auto* knap = new QPushButton(U(k.tekst), i);
  knap->setGeometry(PxRect(k.left, k.top, k.width, k.height));
  // Enter presses the button that has the focus, in a window as in a dialog.
  knap->setAutoDefault(true);
  // Only the row's flag makes the button the default one; auto-default alone does not.
  knap->setDefault(k.standardknap);
  return knap;
}

QWidget* NyLinje(const Kontrol& k, QWidget* i) {
  auto* linje = new LinjeKontrol(FastFarve(k.farve), i);
  const int venstre = Px(k.left);
  // The edges are rounded separately, as in PxRect, and the height is `tykkelse` in pixels. For
  // example, left 240 and width 4500 give Px(240)=16 and Px(4740)=316, so the width is 300.
  linje->setGeometry(venstre, Px(k.top), Px(k.left + k.width) - venstre, k.tykkelse);
  return linje;
}

QWidget* NyStatuslinje(const Kontrol& k, QWidget* i) {
  // It places itself along the bottom of the client area, across its full width.
  return new StatusBar(i, k.height, k.paneler);
}

QWidget* NytLink(const Kontrol& k, QWidget* i) {
  auto* link = new HyperlinkLabel(i);
  link->setGeometry(PxRect(k.left, k.top, k.width, k.height));
  // The hot state gets the same font and caption as the normal one.
  link->setFont(SkriftTil(k.skrift, i));
  link->SaetFontHot(SkriftTil(k.skrift, i));
  link->SaetCaption(U(k.tekst));
  link->SaetCaptionHot(U(k.tekst));
  return link;
}

// A table named by its caption; the window gives it its rows (Tabel::SaetModel).
QWidget* NyTabel(const Kontrol& k, QWidget* i) {
  auto* tabel = new Tabel(k.kolonner, U(k.sumtekst), i);
  tabel->setGeometry(PxRect(k.left, k.top, k.width, k.height));
  // The caption is not drawn; it only names the table. A non-empty tilgaengeligtNavn replaces it
  // later in ByggKontroller.
  tabel->setAccessibleName(U(k.tekst));
  return tabel;
}

QWidget* NyKontrol(const Kontrol& k, QWidget* i) {
  switch (k.art) {
    case Art::Billedboks: return NyBilledboks(k, i);
    case Art::Billede: return NytBillede(k, i);
    case Art::Figur: return NyFigur(k, i);
    case Art::Knap: return NyKnap(k, i);
    case Art::Linje: return NyLinje(k, i);
    case Art::Statuslinje: return NyStatuslinje(k, i);
    case Art::Link: return NytLink(k, i);
    case Art::Tabel: return NyTabel(k, i);
    case Art::Ramme: {
      auto* ramme = new Ramme(U(k.tekst), i);
      ramme->setGeometry(PxRect(k.left, k.top, k.width, k.height));
      return ramme;
    }
    case Art::Tekstboks: {
      auto* boks = new FladTekstboks(i);
      // Vertical centring is always added to the row's horizontal alignment.
      boks->setAlignment(k.justering | Qt::AlignVCenter);
      boks->setGeometry(PxRect(k.left, k.top, k.width, k.height));
      return boks;
    }
    case Art::Rullebjaelke: {
      auto* bar = new Rullebjaelke(i);
      bar->setGeometry(PxRect(k.left, k.top, k.width, k.height));
      return bar;
    }
    case Art::Etiket:
    case Art::NoteEtiket: {
      Etiket* etiket = k.art == Art::NoteEtiket ? new NoteEtiket(U(k.tekst), i)
                                                : new Etiket(U(k.tekst), i);
      etiket->setGeometry(PxRect(k.left, k.top, k.width, k.height));
      // With no size given, no font is set, so the label keeps the one it inherits from its
      // container.
      if (k.skrift.punkter > 0) etiket->setFont(SkriftTil(k.skrift, i));
      SaetTekstfarve(etiket, k.farve);
      return etiket;
    }
  }
  // Reached only for a value outside the listed kinds.
  return nullptr;
}

}  // namespace

QString IndekseretNavn(const char* gruppe, int indeks) {
  // For example, ("Label1", 2) gives "Label1_2".
  return QStringLiteral("%1_%2").arg(QLatin1String(gruppe)).arg(indeks);
}

QString Objektnavn(const Kontrol& k) {
  return k.indeks == kIngenIndeks ? U(k.navn) : IndekseretNavn(k.navn, k.indeks);
}

QWidget* Kontroller::Find(const QString& navn) const {
  QWidget* w = efterNavn_.value(navn);
  // QHash::value returns null for a missing key, and qFatal then stops the program with the name.
  if (!w) qFatal("The design table has no control named \"%s\"", qUtf8Printable(navn));
  return w;
}

void Kontroller::ForkertArt(const char* navn, const char* art) {
  qFatal("The control \"%s\" of the design table is no %s", navn, art);
}

Kontroller ByggKontroller(QWidget* klient, std::span<const Kontrol> design) {
  Kontroller k;
  for (const Kontrol& d : design) {
    // An empty name means the client area; any other container must already be in `k`, otherwise
    // Find stops the program.
    QWidget* i = *d.i == '\0' ? klient : k[d.i];
    QWidget* w = NyKontrol(d, i);
    // The object name is set first so that the hash key and the widget's name agree. A second row
    // with the same name replaces the first in the hash.
    w->setObjectName(Objektnavn(d));
    // This runs after the factory, so it overrides an accessible name the factory set, such as a
    // table's caption.
    if (*d.tilgaengeligtNavn != '\0') w->setAccessibleName(U(d.tilgaengeligtNavn));
    k.Tilfoej(w->objectName(), w);
  }
  return k;
}

void SaetSkydere(const Kontroller& k, std::span<const Skyder> skydere) {
  for (const Skyder& s : skydere) {
    // Hent stops the program if the named control is not a Rullebjaelke.
    auto* bar = k.Hent<Rullebjaelke>(s.navn);
    bar->setRange(s.minimum, s.maksimum);
    bar->setSingleStep(s.pil);
    bar->setPageStep(s.side);
    bar->SaetTrinPrEnhed(s.trinPrEnhed);
    // Called after setRange, so a range that excludes 0 clamps the start to its nearest end; for
    // example, with minimum 5 the bar starts at 5.
    bar->setValue(0);
  }
}

void NavngivEfter(QWidget* kontrol, const QWidget* kilde) {
  QString navn;
  if (auto* ramme = qobject_cast<const QGroupBox*>(kilde)) navn = ramme->title();
  // A source that is neither a frame nor a label leaves the name empty.
  if (auto* etiket = qobject_cast<const QLabel*>(kilde)) navn = etiket->text();
  navn = navn.trimmed();
  // For example, " Tryk = " trims to "Tryk =", then chops and trims to "Tryk".
  if (navn.endsWith(QLatin1Char('='))) navn = navn.chopped(1).trimmed();
  kontrol->setAccessibleName(navn);
}

void SaetTilgaengeligeNavne(const Kontroller& k, std::span<const Navngivning> navne) {
  for (const Navngivning& n : navne) NavngivEfter(k[n.kontrol], k[n.navnFra]);
}

void SaetTabOrden(const Kontroller& k, std::span<const Kontrol> design) {
  // The map orders controls by tab index, whatever their order in the table.
  std::map<int, QWidget*> efterTab;
  for (const Kontrol& d : design) {
    if (d.tab == kIngenTab) continue;
    QWidget* w = k[Objektnavn(d)];
    // Controls that take no focus are left out, so the chain links only focusable ones.
    if (w->focusPolicy() != Qt::NoFocus) efterTab[d.tab] = w;
  }
  QWidget* forrige = nullptr;
  for (const auto& [tab, w] : efterTab) {
    // Each control is chained after the previous one, which gives Qt the complete order pair by
    // pair.
    if (forrige) QWidget::setTabOrder(forrige, w);
    forrige = w;
  }
}

}  // namespace vesparo
