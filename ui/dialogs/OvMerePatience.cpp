#include "ui/dialogs/OvMerePatience.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvFormArrondie.h"
#include "ui/dialogs/OvGaugeInfinie.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/Ressources.h"

namespace ql {

QL_RESOURCESTRING(OvMerePatience_RS_VeuillezPatienter, u"Veuillez patienter.");

struct TFenetresDesactivees::TListe {
  std::vector<QPointer<QWidget>> Fenetres;
};

TFenetresDesactivees::TFenetresDesactivees() : FListe(std::make_unique<TListe>()) {}
TFenetresDesactivees::~TFenetresDesactivees() { Reactiver(); }

void TFenetresDesactivees::Desactiver(const QWidget* ASauf) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == ASauf || !w->isVisible() || !w->isEnabled()) continue;
    w->setEnabled(false);
    FListe->Fenetres.emplace_back(w);
  }
}

void TFenetresDesactivees::Reactiver() {
  for (QPointer<QWidget>& w : FListe->Fenetres)
    if (w) w->setEnabled(true);
  FListe->Fenetres.clear();
}

std::size_t TFenetresDesactivees::Nombre() const { return FListe->Fenetres.size(); }


namespace OvMerePatienceDetail {
TOvMerePatience::THorloge& Horloge() {
  static TOvMerePatience::THorloge h;
  return h;
}
Cardinal Maintenant() {
  if (Horloge()) return Horloge()();
  static QElapsedTimer depart = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return Cardinal(depart.elapsed());
}
}  // namespace OvMerePatienceDetail

// The window's events: disabling the others around its display, the layout on resize, Escape,
// moving by its surface, its own painting.
struct TFiltrePatience : QObject {
  TOvMerePatience* Fenetre = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != Fenetre->Dialogue()) return QObject::eventFilter(o, e);
    switch (e->type()) {
      case QEvent::Show: Fenetre->FDesactivees.Desactiver(Fenetre->Dialogue()); break;
      case QEvent::Hide: Fenetre->FDesactivees.Reactiver(); break;
      case QEvent::Resize: Fenetre->Disposer(); break;
      case QEvent::Paint:
        Fenetre->Peindre();
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
          Fenetre->Masquer();
          return true;
        }
        break;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
          if (QWindow* f = Fenetre->Dialogue()->windowHandle()) f->startSystemMove();
        break;
      default: break;
    }
    return QObject::eventFilter(o, e);
  }
};

TOvMerePatience::TOvMerePatience(TComposant* AOwner, StringView ATexte, TOvPatienceOptions AOptions)
    : TFiche(AOwner), FFiltre(std::make_unique<TFiltrePatience>()), FTexteInitial(ATexte),
      FOptionsInitiales(AOptions) {
  FFiltre->Fenetre = this;
}

TOvMerePatience::~TOvMerePatience() {
  if (Dialogue()) Dialogue()->removeEventFilter(FFiltre.get());
}

void TOvMerePatience::AfterConstruction() {
  TFiche::AfterConstruction();
  Initialiser(FTexteInitial, FOptionsInitiales);
}

Integer TOvMerePatience::_Release() {
  const Integer n = --FReferences;
  if (n == 0) TObject::Free(this);
  return n;
}

TOvMerePatience::THorloge TOvMerePatience::DefinirHorloge(THorloge AHorloge) {
  return std::exchange(OvMerePatienceDetail::Horloge(), std::move(AHorloge));
}

namespace OvMerePatienceDetail {
QLabel* Libelle(QWidget* AParent, const char* ANom, bool AEnveloppe) {
  auto* l = new QLabel(AParent);
  l->setObjectName(ANom);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(AEnveloppe);
  l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  return l;
}
}  // namespace OvMerePatienceDetail

void TOvMerePatience::Initialiser(StringView ATexte, TOvPatienceOptions AOptions) {
  using namespace OvMerePatienceDetail;
  InitialiserApparence();
  QDialog* d = Dialogue();
  d->setWindowFlags(d->windowFlags() | Qt::FramelessWindowHint);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  d->setFont(police);
  d->installEventFilter(FFiltre.get());
  FInterrompu = false;
  SetBounds(0, 0, 400 + 16, 80 + 16);
  FCompteur = OvPatience::TCompteur{};
  FDernierRafraichissement = 0;
  FOptions = AOptions;
  FCompteur.Decroissant = FOptions.Contains(TOvPatienceOption::OvPODecroissant);
  FLabelCaption = Libelle(d, "LabelCaption", true);
  FLabelCaption->setText(PontQt::VersQString(ATexte));
  FLabelInfo = Libelle(d, "LabelInfo", true);
  FLabelPatienter = Libelle(d, "LabelPatienter", false);
  FLabelPatienter->setText(PontQt::VersQString(LoadResString(OvMerePatience_RS_VeuillezPatienter)));
  CreerBarreProgression(AOptions);
  CreerJauge();
  FLogo = new QLabel(d);
  FLogo->setObjectName("Logo");
  FLogo->setScaledContents(true);
  FLogo->setPixmap(QPixmap::fromImage(Ressources::Image(u"LogoOrvaneFairePatienter")));
  CreerBoutonInterruption();
  AppliquerOptions();
  ActualiserProgression();
  Dimensionner();
}

void TOvMerePatience::AppliquerOptions() {
  FCompteur.Decroissant = FOptions.Contains(TOvPatienceOption::OvPODecroissant);
  const bool infinie = FOptions.Contains(TOvPatienceOption::OvPOInfinie);
  if (FJauge) {
    FJauge->SetVisible(infinie);
    if (infinie) FJauge->Demarrer();
    else FJauge->Arreter();
  }
  if (FBarre) FBarre->SetVisible(!infinie);
  if (FLabelInfo) FLabelInfo->setVisible(FOptions.Contains(TOvPatienceOption::OvPOInfoSecondaire));
  if (FBouton) FBouton->SetVisible(FOptions.Contains(TOvPatienceOption::OvPOAvecInterruption));
}

void TOvMerePatience::ActualiserProgression() {
  FDernierRafraichissement = OvMerePatienceDetail::Maintenant();
  if (!FBarre) return;
  if (FBarre->MinValue() != Integer(FCompteur.Min)) FBarre->SetMinValue(Integer(FCompteur.Min));
  if (FBarre->MaxValue() != Integer(FCompteur.Max)) FBarre->SetMaxValue(Integer(FCompteur.Max));
  if (FBarre->Value() != Integer(FCompteur.Valeur)) FBarre->SetValue(Integer(FCompteur.Valeur));
  FBarre->ProgressText = FCompteur.TexteProgression(FOptions.Contains(TOvPatienceOption::OvPOAfficherRestant));
}

void TOvMerePatience::Dimensionner() {
  OvPatience::TTailles t;
  FLabelCaption->resize(316, FLabelCaption->heightForWidth(316));
  FLabelInfo->resize(316, FLabelInfo->text().isEmpty() ? 0 : FLabelInfo->heightForWidth(316));
  FLabelPatienter->resize(FLabelPatienter->sizeHint());
  t.HauteurCaption = FLabelCaption->height();
  t.LargeurCaption = FLabelCaption->width();
  t.InfoSecondaire = !FLabelInfo->isHidden();
  t.HauteurInfo = FLabelInfo->height();
  t.LargeurInfo = FLabelInfo->width();
  t.Jauge = FJauge && FJauge->Visible();
  t.HauteurJauge = FJauge ? FJauge->Height() : 0;
  t.Barre = FBarre && FBarre->Visible();
  t.HauteurBarre = FBarre ? FBarre->Height() : 0;
  t.HauteurPatienter = FLabelPatienter->height();
  t.LargeurPatienter = FLabelPatienter->width();
  t.Bouton = FBouton && FBouton->Visible();
  t.HauteurBouton = FBouton ? FBouton->Height() : 0;
  t.LargeurBouton = FBouton ? FBouton->Width() : 0;
  const OvPatience::TTailleClient c = OvPatience::TailleClient(t);
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, c.Largeur + 16, c.Hauteur + 16);
  Disposer();
}

void TOvMerePatience::SetTexte(StringView ATexte) {
  FLabelCaption->setText(PontQt::VersQString(ATexte));
  Dimensionner();
  if (Dialogue()->isVisible()) Dialogue()->repaint();
}

void TOvMerePatience::SetTexteInfoProgression(StringView ATexte) {
  FLabelInfo->setText(PontQt::VersQString(ATexte));
  Dimensionner();
  if (Dialogue()->isVisible()) Dialogue()->repaint();
}

String TOvMerePatience::Caption() const { return PontQt::DepuisQString(FLabelCaption->text()); }
String TOvMerePatience::TexteInfoProgression() const { return PontQt::DepuisQString(FLabelInfo->text()); }

void TOvMerePatience::Rafraichir(bool AImmediat) {
  AnimerJauge();
  if (!AImmediat && !OvPatience::RafraichirMaintenant(FOptions.Contains(TOvPatienceOption::OvPOActualisationSurTimer),
                                                      OvMerePatienceDetail::Maintenant(), FDernierRafraichissement))
    return;
  ActualiserProgression();
  if (FBarre && FBarre->Widget()->isVisible()) FBarre->Widget()->repaint();
}

void TOvMerePatience::AnimerJauge() {
  if (FJauge && FJauge->Visible()) FJauge->Animer();
}

void TOvMerePatience::SetValeur(Cardinal AValeur) {
  if (FCompteur.SetValeur(AValeur)) Rafraichir(false);
  else AnimerJauge();
}

void TOvMerePatience::SetValeurMin(Cardinal AValeur) {
  FCompteur.SetMin(AValeur);
  Rafraichir(true);
}

void TOvMerePatience::SetValeurMax(Cardinal AValeur) {
  if (FCompteur.SetMax(AValeur)) Rafraichir(true);
  else AnimerJauge();
}

void TOvMerePatience::Avancer(Cardinal AValeur) {
  FCompteur.Avancer(AValeur);
  Rafraichir(false);
}

void TOvMerePatience::SetOptions(TOvPatienceOptions AOptions) {
  FOptions = AOptions;
  AppliquerOptions();
  ActualiserProgression();
  Disposer();
  if (Dialogue()->isVisible()) Dialogue()->repaint();
}

void TOvMerePatience::Afficher() {
  Show();
  Dialogue()->repaint();
}

void TOvMerePatience::Masquer() { Hide(); }

String TOvMerePatience::LireProprietePubliee(StringView ANom) const { return OvFormArrondie::ProprieteFormeInutilisee(ANom); }

}  // namespace ql
