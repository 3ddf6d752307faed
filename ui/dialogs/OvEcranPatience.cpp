#include "ui/dialogs/OvEcranPatience.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvSkinMemo.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/PontQt.h"

namespace ql {

QL_RESOURCESTRING(OvEcranPatience_RS_Fermer, u"&Fermer");
QL_RESOURCESTRING(OvEcranPatience_RS_Interrompre, u"&Interrompre");
QL_RESOURCESTRING(OvEcranPatience_RS_FinDeTraitement, u"Fin de traitement");

namespace OvEcranPatience {
TSize TailleClient(bool ALigneBouton, bool AJauge, bool ATrace, Integer ALargeurTexte, Integer ABordurePere) {
  const Integer h = (ALigneBouton ? 45 : 0) + (AJauge ? 44 : 0) + (ATrace ? 300 : 0) + 51;
  const Integer l = std::max(ALargeurTexte + 2 * ABordurePere + 10, ATrace ? 590 : 250);
  return {l, h};
}
Integer Pourcentage(Integer APosition, Integer AMaximum) {
  if (AMaximum == 0) return -1;
  const Integer p = std::clamp(APosition, 0, std::max(AMaximum, 0));
  return Integer(static_cast<long long>(p) * 100 / AMaximum);
}
}  // namespace OvEcranPatience

struct TFiltreEcranPatience : QObject {
  TFichePatience* Ecran = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Ecran->Dialogue()) {
      if (e->type() == QEvent::Show) {
        Ecran->FDesactivees.Desactiver(Ecran->Dialogue());
        Ecran->Dimensionner();
      } else if (e->type() == QEvent::Hide) {
        Ecran->FDesactivees.Reactiver();
        Ecran->FFerme = true;
      }
    }
    return QObject::eventFilter(o, e);
  }
};

TFichePatience::TFichePatience(TComposant* AOwner)
    : TOvSkinFormArrondie(AOwner), FFiltre(std::make_unique<TFiltreEcranPatience>()) {
  FFiltre->Ecran = this;
}

TFichePatience::~TFichePatience() {
  if (Dialogue()) Dialogue()->removeEventFilter(FFiltre.get());
}

namespace OvEcranPatienceDetail {
TControle* Panneau(TComposant* AOwner, TControle* AParent, StringView ANom) {
  auto* p = Construire<TControle>(AOwner);
  p->SetName(String(ANom));
  p->SetParent(AParent);
  return p;
}
QLabel* Libelle(QWidget* AParent, const char* ANom, const QString& ATexte) {
  auto* l = new QLabel(ATexte, AParent);
  l->setObjectName(ANom);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  return l;
}
}  // namespace OvEcranPatienceDetail

void TFichePatience::InitialiserForme() {
  using namespace OvEcranPatienceDetail;
  TOvSkinFormArrondie::InitialiserForme();
  SetCaption(u"Patientez");
  QDialog* d = Dialogue();
  d->installEventFilter(FFiltre.get());
  PanelPere = Panneau(this, this, u"PanelPere");
  auto* disposition = new QVBoxLayout(d);
  disposition->addWidget(PanelPere->Widget());
  auto* colonne = new QVBoxLayout(PanelPere->Widget());
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  PanelTexte = Libelle(PanelPere->Widget(), "PanelTexte", QStringLiteral("Chargement..."));
  PanelTexte->setFixedHeight(51);
  colonne->addWidget(PanelTexte);
  PanelGauge = Panneau(this, PanelPere, u"PanelGauge");
  PanelGauge->Widget()->setFixedHeight(44);
  auto* ligneJauge = new QHBoxLayout(PanelGauge->Widget());
  PanelPourcent = Libelle(PanelGauge->Widget(), "PanelPourcent", QStringLiteral("0%"));
  PanelPourcent->setFixedWidth(50);
  ProgressBar = Construire<TOvbsSkinGauge>(this);
  ProgressBar->SetName(u"ProgressBar");
  ProgressBar->SetParent(PanelGauge);
  ProgressBar->Widget()->setFixedHeight(16);
  ligneJauge->addWidget(PanelPourcent);
  ligneJauge->addWidget(ProgressBar->Widget());
  colonne->addWidget(PanelGauge->Widget());
  PanelTrace = Panneau(this, PanelPere, u"PanelTrace");
  PanelTrace->Widget()->setFixedHeight(300);
  auto* ligneTrace = new QHBoxLayout(PanelTrace->Widget());
  Memo1 = Construire<TOvSkinMemo>(this);
  Memo1->SetName(u"Memo1");
  Memo1->SetParent(PanelTrace);
  Memo1->SetReadOnly(true);
  BarreTrace = Construire<TOvbsSkinScrollBar>(this);
  BarreTrace->SetKind(TScrollBarKind::sbVertical);
  BarreTrace->SetParent(PanelTrace);
  ligneTrace->addWidget(Memo1->Widget());
  ligneTrace->addWidget(BarreTrace->Widget());
  Memo1->SetVScrollBar(BarreTrace);
  colonne->addWidget(PanelTrace->Widget());
  PanelBouton = Panneau(this, PanelPere, u"PanelBouton");
  PanelBouton->Widget()->setFixedHeight(45);
  auto* ligneBouton = new QHBoxLayout(PanelBouton->Widget());
  BtnInterrompre = Construire<TOvbsSkinButton>(this);
  BtnInterrompre->SetName(u"BtnInterrompre");
  BtnInterrompre->SetParent(PanelBouton);
  BtnInterrompre->Widget()->setFixedHeight(25);
  ligneBouton->addStretch();
  ligneBouton->addWidget(BtnInterrompre->Widget());
  ligneBouton->addStretch();
  colonne->addWidget(PanelBouton->Widget());
  // The creation event.
  FFerme = false;
  FBoutonFerme = false;
  FPremiereLigne = false;
  Position = 0;
  Maximum = 100;
  ProgressBar->SetValue(0);
  BtnInterrompre->SetCaption(LoadResString(OvEcranPatience_RS_Interrompre));
  BtnInterrompre->Widget()->setFixedWidth(BtnInterrompre->Width());
  BtnInterrompre->OnClick = [this](TObject*) {
    FFerme = true;
    if (FBoutonFerme) Hide();
  };
}

void TFichePatience::Dimensionner() {
  const QFontMetrics m(PanelTexte->font());
  // The button row counts when it is shown (even with its button disabled until the end).
  const TSize t = OvEcranPatience::TailleClient(PanelBouton->Visible(),
                                                PanelGauge->Visible(), PanelTrace->Visible(),
                                                m.horizontalAdvance(PanelTexte->text()), 0);
  SetClientWidth(t.cx);
  SetClientHeight(t.cy);
}

void TFichePatience::SetPosition(Integer APosition) {
  const Integer p = OvEcranPatience::Pourcentage(APosition, Maximum);
  if (p < 0) return;
  Position = std::clamp(APosition, 0, std::max(Maximum, 0));
  SetPourcentage(p);
}

void TFichePatience::SetPourcentage(Integer APourcentage) {
  const Integer p = std::clamp(APourcentage, 0, 100);
  if (p == ProgressBar->Value()) return;
  ProgressBar->SetValue(p);
  PanelPourcent->setText(QString::number(p) + QLatin1Char('%'));
  QCoreApplication::processEvents();
}

void TFichePatience::AjouterTrace(StringView ATexte) {
  const String actuel = Memo1->Text();
  Memo1->SetText(FPremiereLigne ? String(ATexte) + actuel : actuel + String(ATexte));
  Memo1->Widget()->repaint();
}

void TFichePatience::SetTexte(StringView ATexte) {
  PanelTexte->setText(PontQt::VersQString(ATexte));
  Dimensionner();
  QCoreApplication::processEvents();
}

void TFichePatience::TraiterMessages() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TFichePatience::Terminer() {
  FBoutonFerme = true;
  FFerme = false;
  BtnInterrompre->SetEnabled(true);
  BtnInterrompre->SetCaption(LoadResString(OvEcranPatience_RS_Fermer));
  AjouterTrace(LoadResString(OvEcranPatience_RS_FinDeTraitement) + u"\r\n");
  // Until the user closes it; a quitting application cannot, so the wait ends then too.
  while (!FFerme) {
    const TApplication* app = ApplicationVcl::Application();
    if ((app && app->Terminated()) || QCoreApplication::closingDown()) break;
    TraiterMessages();
  }
}

TFichePatience* CreerFichePatience(TOvbsSkinData* ASkinData, StringView ACaption, StringView AMessage,
                                   bool AAfficherJauge, bool AInterruptible, bool AAfficherTrace,
                                   bool ANouvellesLignesEnPremier) {
  TFichePatience* e = nullptr;
  try {
    e = Construire<TFichePatience>(nullptr);
  } catch (...) {
    return nullptr;
  }
  if (ASkinData) e->SetOvSkinData(ASkinData);
  e->SetCaption(ACaption);
  e->PanelTexte->setText(PontQt::VersQString(AMessage));
  e->PanelGauge->SetVisible(AAfficherJauge);
  e->BtnInterrompre->SetEnabled(AInterruptible);
  e->PanelBouton->SetVisible(AAfficherTrace || AInterruptible);
  e->FBoutonFerme = !AInterruptible;
  if (e->FBoutonFerme) {
    e->BtnInterrompre->SetCaption(LoadResString(OvEcranPatience_RS_Fermer));
    e->BtnInterrompre->Widget()->setFixedWidth(e->BtnInterrompre->Width());
  }
  e->PanelTrace->SetVisible(AAfficherTrace);
  e->FPremiereLigne = ANouvellesLignesEnPremier;
  e->Dimensionner();
  return e;
}

}  // namespace ql
