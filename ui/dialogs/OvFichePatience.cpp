#include "ui/dialogs/OvFichePatience.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvGaugeInfinie.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/PontQt.h"

namespace ql {

QL_RESOURCESTRING(OvFichePatience_RS_TraitementEnCours, u"Traitement en cours ...");
QL_RESOURCESTRING(OvFichePatience_RS_Interrompre, u"&Interrompre");

namespace OvFichePatienceDetail {
inline const TOvPatienceOptions JaugeSeule = OptionsPatience(2);
}

TOvCustomPatienceSkinnable::TOvCustomPatienceSkinnable(TComposant* AOwner)
    : TOvCustomPatienceSkinnable(AOwner, LoadResString(OvFichePatience_RS_TraitementEnCours),
                                 OvFichePatienceDetail::JaugeSeule, nullptr) {}
TOvCustomPatienceSkinnable::TOvCustomPatienceSkinnable(TComposant* AOwner, StringView ATexte, TOvbsSkinData* ASkinData)
    : TOvCustomPatienceSkinnable(AOwner, ATexte, OvFichePatienceDetail::JaugeSeule, ASkinData) {}
TOvCustomPatienceSkinnable::TOvCustomPatienceSkinnable(TComposant* AOwner, TOvPatienceOptions AOptions,
                                                       TOvbsSkinData* ASkinData)
    : TOvCustomPatienceSkinnable(AOwner, LoadResString(OvFichePatience_RS_TraitementEnCours), AOptions, ASkinData) {}
TOvCustomPatienceSkinnable::TOvCustomPatienceSkinnable(TComposant* AOwner, StringView ATexte,
                                                       TOvPatienceOptions AOptions, TOvbsSkinData* ASkinData)
    : TOvMerePatience(AOwner, ATexte, AOptions), TSkinnableParLien(this), TArrondissableParObjet(this),
      FSkinInitiale(ASkinData) {}

void TOvCustomPatienceSkinnable::AfterConstruction() {
  // The set-up with the skin data (the base's plain set-up is not run).
  TFiche::AfterConstruction();
  InitialiserAvecSkin(TexteInitial(), OptionsInitiales(), FSkinInitiale);
}

void TOvCustomPatienceSkinnable::InitialiserAvecSkin(StringView ATexte, TOvPatienceOptions AOptions,
                                                     TOvbsSkinData* ASkinData) {
  Initialiser(ATexte, AOptions);
  if (ASkinData) SetOvSkinData(ASkinData);
}

void TOvCustomPatienceSkinnable::InitialiserApparence() {
  const TJeuxCouleurs& souris = OvConstantes::JeuCouleurs(JeuCouleursGris);
  IArrondissable& a = *this;
  a.SetRayonCourbure(8);
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetBordure(true);
  a.SetLargeurBordure(2);
  a.GetCouleurBordure()->SetCouleurActive(souris.CouleurFoncee);
  a.GetCouleurBordure()->SetCouleurInactive(souris.CouleurFoncee);
  SetCouleur(souris.CouleurClaire);
  Dialogue()->setMinimumSize(416, 96);
}

void TOvCustomPatienceSkinnable::SetCouleur(TColor AValeur) {
  FCouleur = AValeur;
  InvalidateNC();
  if (Dialogue()) Dialogue()->update();
}

void TOvCustomPatienceSkinnable::CreerBarreProgression(TOvPatienceOptions) {
  FBarre = Construire<TOvbsSkinGauge>(this);
  FBarre->SetName(u"BarreProgression");
  FBarre->SetParent(this);
  FBarre->SetBounds(0, 0, 100, 16);
  TFont f;
  f.Name = u"Arial";
  f.SetHeight(14);
  f.Color = clWindowText;
  FBarre->SetFont(f);
  FBarre->ShowProgressText = false;
  FBarre->ShowPercent = false;
  FBarre->OvCouleur = TColor(0x33FF33);
}

void TOvCustomPatienceSkinnable::CreerJauge() {
  FJauge = Construire<TOvGaugeInfinie>(this);
  FJauge->SetName(u"Jauge");
  FJauge->SetParent(this);
  const TRect r = FJauge->BoundsRect();
  FJauge->SetBounds(r.Left, r.Top, r.Width(), FJauge->Picture() ? FJauge->Height() : 16);
  FJauge->SetStartAuto(false);
  FJauge->CouleurFond = clWhite;
  FJauge->SetNbImage(3);
  FJauge->CouleurTransparente = TColor(0xFF00FF);
  FJauge->SetChangeCouleurPicture(true);
  FJauge->SetCouleur(TColor(0x0000FF));
}

void TOvCustomPatienceSkinnable::CreerBoutonInterruption() {
  FBouton = Construire<TOvbsSkinButton>(this);
  FBouton->SetName(u"BoutonInterruption");
  FBouton->SetParent(this);
  FBouton->SetBounds(0, 0, 75, 25);
  TFont f;
  f.Name = u"Arial";
  f.SetHeight(14);
  f.Color = clWindowText;
  FBouton->SetFont(f);
  FBouton->SetCanFocused(true);
  FBouton->SetCharteGraphique(true);
  FBouton->SetGroupeAlignement(TLeftRight::taRightJustify);
  FBouton->SetCaption(LoadResString(OvFichePatience_RS_Interrompre));
  FBouton->OnClick = [this](TObject*) { Interrompre(); };
}

void TOvCustomPatienceSkinnable::AppliquerOptions() {
  TOvMerePatience::AppliquerOptions();
  if (FBarre) {
    FBarre->ShowProgressText = FOptions.Contains(TOvPatienceOption::OvPOChiffreProgression);
    FBarre->ShowPercent = FOptions.Contains(TOvPatienceOption::OvPOPourcentageProgression);
  }
}

void TOvCustomPatienceSkinnable::Disposer() {
  if (!FLabelCaption || !Dialogue()) return;
  constexpr Integer bord = 8;
  SetMAJRegion(true);
  const Integer cw = Width() - 2 * bord, ch = Height() - 2 * bord;
  FLogo->setGeometry(bord, bord, ch, ch);
  const Integer x0 = ch + 4;
  FLabelCaption->move(bord + x0, bord);
  Integer y = FLabelCaption->height() + 4;
  if (!FLabelInfo->isHidden()) {
    FLabelInfo->move(bord + x0, bord + y);
    y += FLabelInfo->height() + 4;
  }
  for (TControle* c : {static_cast<TControle*>(FJauge), static_cast<TControle*>(FBarre)}) {
    if (!c) continue;
    if (c->Visible()) {
      c->SetVisible(false);
      c->SetBounds(bord + x0, bord + y, std::max(cw - x0, 0), c->Height());
      c->SetVisible(true);
      y += c->Height() + 4;
    } else {
      c->SetBounds(bord + x0, -100, std::max(cw - x0, 0), c->Height());
    }
  }
  FLabelPatienter->move(bord + x0, bord + y);
  if (FBouton && FBouton->Visible())
    FBouton->SetBounds(bord + x0 + FLabelPatienter->width() + 4, bord + y, FBouton->Width(), FBouton->Height());
  AppliquerArrondis(true, nullptr, FRegion, Rect(0, 0, Width(), Height()), false);
  Dialogue()->update();
}

void TOvCustomPatienceSkinnable::Peindre() {
  QPainter p(Dialogue());
  p.fillRect(Dialogue()->rect(), PontQt::VersQColor(FCouleur));
  TCanvas canvas(&p);
  AppliquerArrondis(true, &canvas, FRegion, Rect(0, 0, Width(), Height()), true);
}

void TOvSkinPatience::InitialiserAvecSkin(StringView ATexte, TOvPatienceOptions AOptions, TOvbsSkinData* ASkinData) {
  TOvCustomPatienceSkinnable::InitialiserAvecSkin(ATexte, AOptions, ASkinData);
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinPatience::AppliquerCouleurs));
  if (ASkinData) AppliquerCouleurs(ASkinData);
}

void TOvSkinPatience::AppliquerCouleurs(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  SetCouleur(j.CouleurLight);
  GetCouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
  InvalidateNC();
}

}  // namespace ql
