#include "ui/lists/OvAscenseurListe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace AscenseurListe {

namespace {
Integer MulDivAscenseur(Integer a, Integer b, Integer c) {
  if (c == 0) return 32767;
  const long long p = static_cast<long long>(a) * b;
  return static_cast<Integer>((p + (c > 0 ? c : -c) / 2) / c);
}
}  // namespace

Integer PremiereMaximale(const TAxe& A, bool AColonnes) {
  const Integer n = static_cast<Integer>(A.Tailles.size());
  auto taille = [&](Integer i) { return A.Tailles[static_cast<std::size_t>(i)]; };
  Integer fixes = 0;
  for (Integer i = 0; i < A.Fixes && i < n; ++i) fixes += taille(i) + A.Ligne;
  Integer disponible = AColonnes ? A.Client - A.Ligne : A.Client + A.Ligne;
  Integer derniere = n - 1;
  if (AColonnes)
    for (Integer k = 0; k < A.FixesFin && derniere >= 0; ++k, --derniere) {
      if (disponible - (taille(derniere) + A.Ligne) < fixes) break;
      disponible -= taille(derniere) + A.Ligne;
    }
  Integer candidate = A.Fixes;
  for (Integer i = derniere; i >= A.Fixes; --i) {
    disponible -= taille(i) + A.Ligne;
    if (disponible < fixes) break;
    candidate = i;
  }
  return std::max(candidate, A.Fixes);
}

TPlage Plage(const TAxe& A) {
  const Integer n = static_cast<Integer>(A.Tailles.size());
  Integer total = 0;
  for (Integer i = A.Fixes; i < n; ++i) total += A.Tailles[static_cast<std::size_t>(i)] + (i < n - 1 ? A.Ligne : 0);
  if (total <= 0) total = 1;
  Integer fixes = 0;
  for (Integer i = 0; i < A.Fixes && i < n; ++i) fixes += A.Tailles[static_cast<std::size_t>(i)] + A.Ligne;
  const Integer visible = std::max(0, A.Controle - fixes);
  TPlage p;
  p.Min = 1;
  p.Max = total;
  p.Page = std::max(1, std::min(visible, total));
  return p;
}

Integer Position(const TAxe& A, Integer APremiere) {
  Integer p = 1;
  for (Integer i = A.Fixes; i < APremiere && i < static_cast<Integer>(A.Tailles.size()); ++i)
    p += A.Tailles[static_cast<std::size_t>(i)] + A.Ligne;
  return p;
}

Integer PremiereDepuisPosition(const TAxe& A, Integer APosition, const TPlage& APlage) {
  const Integer n = static_cast<Integer>(A.Tailles.size());
  Integer cumul = 1;
  Integer c = A.Fixes;
  for (; c < n; ++c) {
    cumul += A.Tailles[static_cast<std::size_t>(c)] + A.Ligne;
    if (cumul >= APosition) break;
  }
  c = std::min(c, n - 1);
  if (APosition >= APlage.Max - APlage.Page + 1 && c + 1 < n) ++c;
  return std::max(c, A.Fixes);
}

bool DemandeEnvoyee(Integer ACode, Integer APosition, const TPlage& APlage) {
  if (APlage.Page >= APlage.Max) return false;
  if (ACode != 0 && APosition + APlage.Page - 1 >= APlage.Max) return false;
  return true;
}

Integer PositionMessage(Integer APosition, const TPlage& APlage) {
  return std::min(32767, MulDivAscenseur(APosition, 32767, APlage.Max - APlage.Page));
}

}  // namespace AscenseurListe

// ---- the bar ----

// ---- the panels ----

TOvAscenseurListe::TOvAscenseurListe(TOvSkinListe* AListe, bool AVertical)
    : TControle(AListe), FListe(AListe), FVertical(AVertical), FBarre(Construire<TOvbsSkinScrollBar>(this, AVertical)) {
  FBarre->SetParent(this);
  FBarre->SurChangementPermis = [this](TObject*) { return FListe->Liste() && !FListe->Liste()->EditionEnCours; };
  FBarre->OnMouseDown = [this](TObject*) { FGlissement = true; };
  FBarre->OnMouseUp = [this](TObject*) {
    FGlissement = false;
    ActualiserPosition();
  };
  FBarre->OnChange = [this](TObject*) {
    if (FGlissement) GlissementPouce();
  };
  auto demande = [this](Integer code) {
    return [this, code](TObject*) {
      FGlissement = false;
      DemanderDefilement(code);
    };
  };
  FBarre->OnUpButtonClick = demande(SB_LINEDOWN);
  FBarre->OnDownButtonClick = demande(SB_LINEUP);
  FBarre->OnPageUp = demande(SB_PAGEUP);
  FBarre->OnPageDown = demande(SB_PAGEDOWN);
}

TOvAscenseurListe::~TOvAscenseurListe() = default;

AscenseurListe::TAxe TOvAscenseurListe::Axe() const {
  AscenseurListe::TAxe a;
  const TTymStringList* l = FListe->Liste();
  if (FVertical) {
    for (Integer r = 0; r < l->RowCount(); ++r) a.Tailles.push_back(l->GetRowHeights(r));
    a.Fixes = l->FixedRows();
    a.Ligne = l->LargeurLigneEffective(false);
    a.Client = l->ClientHeight();
    a.Controle = l->HauteurControle();
  } else {
    for (Integer c = 0; c < l->ColCount(); ++c) a.Tailles.push_back(l->GetColWidths(c));
    a.Fixes = l->FixedCols();
    a.FixesFin = l->RightFixedCols();
    a.Ligne = l->LargeurLigneEffective(true);
    a.Client = l->ClientWidth();
    a.Controle = l->LargeurControle();
  }
  return a;
}

void TOvAscenseurListe::ActualiserPlage() {
  TTymStringList* l = FListe->Liste();
  const AscenseurListe::TAxe a = Axe();
  const Integer maxi = AscenseurListe::PremiereMaximale(a, !FVertical);
  if (FVertical) {
    if (l->TopRow() > maxi && l->TopRow() >= l->FixedRows()) l->SetTopRow(maxi);
  } else if (l->LeftCol() > maxi && l->LeftCol() >= l->FixedCols()) {
    l->SetLeftCol(maxi);
  }
  const AscenseurListe::TPlage p = AscenseurListe::Plage(a);
  FBarre->SetRange(p.Min, p.Max, p.Page, FBarre->Position());
}

void TOvAscenseurListe::GlissementPouce() {
  TTymStringList* l = FListe->Liste();
  if (!FVertical && l->ColCount() == 1) {
    FGlissement = false;
    l->MessageDefilement(false, SB_THUMBTRACK, FBarre->Position());
    FGlissement = true;
    return;
  }
  const AscenseurListe::TAxe a = Axe();
  const AscenseurListe::TPlage p{FBarre->Min(), FBarre->Max(), FBarre->PageSize()};
  const Integer c = AscenseurListe::PremiereDepuisPosition(a, FBarre->Position(), p);
  if (FVertical)
    l->SetTopRow(std::min(c, l->TopLeftMaximal().Y));
  else
    l->SetLeftCol(std::min(c, l->TopLeftMaximal().X));
}

void TOvAscenseurListe::DemanderDefilement(Integer ACode) {
  const AscenseurListe::TPlage p{FBarre->Min(), FBarre->Max(), FBarre->PageSize()};
  if (!AscenseurListe::DemandeEnvoyee(ACode, FBarre->Position(), p)) return;
  TTymStringList* l = FListe->Liste();
  const bool pixels = !FVertical && l->ColCount() == 1;
  l->MessageDefilement(FVertical, ACode, pixels ? FBarre->Position() : AscenseurListe::PositionMessage(FBarre->Position(), p));
}

TOvFlatBoutonImage* TOvAscenseurListe::AjouterBouton(Integer AIndex) {
  auto* b = Construire<TOvFlatBoutonImage>(this);
  b->SetParent(this);
  if (AIndex < 0 || AIndex >= static_cast<Integer>(FBoutons.size()))
    FBoutons.push_back(b);
  else
    FBoutons.insert(FBoutons.begin() + AIndex, b);
  Disposer();
  return b;
}

void TOvAscenseurListe::RetirerBouton(TOvFlatBoutonImage* ABouton) {
  const auto it = std::find(FBoutons.begin(), FBoutons.end(), ABouton);
  if (it == FBoutons.end()) return;
  FBoutons.erase(it);
  TObject::Free(ABouton);
  Disposer();
}

TOvAscenseurHListe::TOvAscenseurHListe(TOvSkinListe* AListe)
    : TOvAscenseurListe(AListe, false), FLibelle1(new QLabel(Widget())), FLibelle2(new QLabel(Widget())) {
  FLibelle1->setAlignment(Qt::AlignCenter);
  FLibelle2->setAlignment(Qt::AlignCenter);
  FLibelle1->resize(50, 15);
  FLibelle2->resize(20, 15);
  FLibelle1->setAutoFillBackground(true);
  FLibelle2->setAutoFillBackground(true);
}

void TOvAscenseurHListe::Disposer() {
  const Integer hp = Height();
  Integer x = 1;
  // The selection label first, then the extraction label.
  if (FListe->LibelleSelection()->Visible()) {
    FLibelle2->setGeometry(1, 1, FLibelle2->width(), hp - 2);
    x = FLibelle2->width() + 2;
  }
  if (FListe->LibelleExtraction()->Visible()) {
    FLibelle1->setGeometry(x, 1, FLibelle1->width(), hp - 2);
    x += FLibelle1->width() + 1;
  }
  for (TOvFlatBoutonImage* b : FBoutons) {
    b->SetBounds(x, 1, hp - 2, hp - 2);
    x += b->Width() + 1;
  }
  if (FBarre->Visible()) FBarre->SetBounds(x - 1, 0, Width() - x, hp - 1);
}

void TOvAscenseurHListe::ActualiserPlage() { TOvAscenseurListe::ActualiserPlage(); }

void TOvAscenseurHListe::ActualiserPosition() {
  if (FGlissement || FListe->Liste()->ColCount() == 1) return;
  FBarre->SetRange(FBarre->Min(), FBarre->Max(), FBarre->PageSize(),
                   AscenseurListe::Position(Axe(), FListe->Liste()->LeftCol()));
}

void TOvAscenseurHListe::Reevaluer() {
  const bool visible = FBarre->Visible() || FListe->LibelleExtraction()->Visible() || FListe->LibelleSelection()->Visible();
  SetVisible(visible);
  Disposer();
  FListe->MettreAJourCoinArrondi();
  FListe->Disposer();
}

TOvAscenseurVListe::TOvAscenseurVListe(TOvSkinListe* AListe) : TOvAscenseurListe(AListe, true) {}

TOvAscenseurVListe::~TOvAscenseurVListe() = default;

TOvFlatBoutonImage* TOvAscenseurVListe::Basculer(TOvFlatBoutonImage*& ABouton, bool AAvec, const String& AImage) {
  if (!AAvec) {
    TObject::Free(ABouton);
    ABouton = nullptr;
  } else if (!ABouton) {
    ABouton = Construire<TOvFlatBoutonImage>(this);
    ABouton->SetParent(this);
    ChargerImage(ABouton, AImage);
    ABouton->SetVisible(true);
  }
  return ABouton;
}

String TOvAscenseurVListe::NomImage(const TOvFlatBoutonImage* ABouton) const {
  if (!ABouton) return String();
  if (ABouton == BoutonCle) return u"ClefPourListe";
  if (ABouton == BoutonCrayon) return u"CrayonPourListe";
  if (ABouton == BoutonPoubelle) return u"PoubellePourListe";
  if (ABouton == BoutonDeploiement) return u"DeployerPourListe";
  if (ABouton == BoutonStat) return u"BtnListeVide";
  if (ABouton == BoutonSansCumul) return u"CumulSans";
  for (std::size_t i = 0; i < BoutonsNiveaux.size() && i < 5; ++i)
    if (ABouton == BoutonsNiveaux[i]) return NomsImagesNiveaux[i];
  return String();
}

std::vector<TOvFlatBoutonImage*> TOvAscenseurVListe::BoutonsImages() const {
  std::vector<TOvFlatBoutonImage*> boutons;
  for (TOvFlatBoutonImage* b : {BoutonCle, BoutonCrayon, BoutonPoubelle, BoutonDeploiement, BoutonStat, BoutonSansCumul})
    if (b) boutons.push_back(b);
  for (TOvFlatBoutonImage* b : BoutonsNiveaux)
    if (b) boutons.push_back(b);
  return boutons;
}

Possede<TBitmap> TOvAscenseurVListe::LireImage(const TOvFlatBoutonImage& ABouton, const String& ANom) {
  Possede<TGraphic> g(ChargerImageRessource(TOvPngImage::ClassInfo(), ANom));
  if (!g) return nullptr;
  Possede<TBitmap> image(Construire<TBitmap>());
  // The same strip the button would make of the picture itself.
  if (const auto* png = dynamic_cast<const TOvPngImage*>(g.get()); png && ABouton.Transparent())
    png->InitTransparentBitmap(*image, ABouton.TransparentColor());
  else
    image->Assign(g.get());
  return image;
}

void TOvAscenseurVListe::ChargerImage(TOvFlatBoutonImage* ABouton, const String& ANom) {
  Possede<TBitmap> image = LireImage(*ABouton, ANom);
  TOvbsSkinData* d = FListe->GetOvSkinData();
  if (image && d && d->AvecJeuCouleurs())
    d->ChangerCouleursImages(*image, OvConstantes::JeuCouleurs(JeuCouleursParDefaut), false);
  ABouton->SetImage(image.get());
}

void TOvAscenseurVListe::Disposer() {
  const Integer c = Width() - 2;
  Integer y = 1;
  if (BoutonCle && BoutonCle->Visible()) {
    BoutonCle->SetBounds(1, 1, c, c);
    y = BoutonCle->Height() + 5;
  }
  for (TOvFlatBoutonImage* b : {BoutonCrayon, BoutonPoubelle, BoutonDeploiement, BoutonStat})
    if (b && b->Visible()) {
      b->SetBounds(1, y, c, c);
      y += b->Height() + 4;
    }
  bool unNiveau = false;
  std::vector<TOvFlatBoutonImage*> niveaux{BoutonSansCumul};
  for (auto it = BoutonsNiveaux.rbegin(); it != BoutonsNiveaux.rend(); ++it) niveaux.push_back(*it);
  for (TOvFlatBoutonImage* b : niveaux)
    if (b && b->Visible()) {
      b->SetBounds(1, y, c, c);
      y += b->Height() + 1;
      unNiveau = true;
    }
  if (unNiveau) y += 3;
  for (TOvFlatBoutonImage* b : FBoutons) {
    b->SetBounds(1, y, c, c);
    y += b->Height() + 1;
  }
  if (FBarre->Visible()) FBarre->SetBounds(0, y - 1, Width() - 1, Height() - y);
}

void TOvAscenseurVListe::ActualiserPlage() { TOvAscenseurListe::ActualiserPlage(); }

void TOvAscenseurVListe::ActualiserPosition() {
  if (FGlissement) return;
  FBarre->SetRange(FBarre->Min(), FBarre->Max(), FBarre->PageSize(),
                   AscenseurListe::Position(Axe(), FListe->Liste()->TopRow()));
}

void TOvAscenseurVListe::Reevaluer() {
  bool visible = FBarre->Visible() || FListe->NombreNiveaux() > 0;
  for (TOvFlatBoutonImage* b : {BoutonCle, BoutonCrayon, BoutonPoubelle, BoutonDeploiement, BoutonStat})
    visible = visible || (b && b->Visible());
  SetVisible(visible);
  Disposer();
  FListe->MettreAJourCoinArrondi();
  FListe->Disposer();
}

// ---- the skinned list's side buttons and bars ----

TScrollStyle TOvSkinListe::ScrollBars() const {
  const bool v = FAscenseurV->Barre()->Visible(), h = FAscenseurH->Barre()->Visible();
  return v && h ? TScrollStyle::ssBoth : v ? TScrollStyle::ssVertical : h ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}

void TOvSkinListe::SetScrollBars(TScrollStyle AValeur) {
  FAscenseurV->Barre()->SetVisible(AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth);
  FAscenseurH->Barre()->SetVisible(AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth);
  FAscenseurV->Reevaluer();
  FAscenseurH->Reevaluer();
}

namespace AscenseurListeDetail {
bool Montre(const TOvFlatBoutonImage* b) { return b && b->Visible(); }
}  // namespace AscenseurListeDetail

bool TOvSkinListe::AvecBoutonCle() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonCle); }
void TOvSkinListe::SetAvecBoutonCle(bool AValeur) {
  if (TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonCle, AValeur, u"ClefPourListe"))
    b->OnClick = [this](TObject*) {
      if (OnBoutonCleClick) OnBoutonCleClick(this);
    };
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::AvecBoutonCrayon() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonCrayon); }
void TOvSkinListe::SetAvecBoutonCrayon(bool AValeur) {
  if (TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonCrayon, AValeur, u"CrayonPourListe")) {
    b->GroupIndex = 1;
    b->OnClick = [this, b](TObject*) {
      // An entry in progress is ended first; then nothing else happens.
      if (TerminerSaisieEnCours(false)) return;
      if (OnBoutonCrayonClick) OnBoutonCrayonClick(this);
      b->SetEnfonce(false);
    };
  }
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::AvecBoutonPoubelle() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonPoubelle); }
void TOvSkinListe::SetAvecBoutonPoubelle(bool AValeur) {
  if (TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonPoubelle, AValeur, u"PoubellePourListe"))
    b->OnClick = [this](TObject*) {
      if (OnBoutonPoubelleClick) OnBoutonPoubelleClick(this);
    };
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::AvecBoutonDeploiement() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonDeploiement); }
void TOvSkinListe::SetAvecBoutonDeploiement(bool AValeur) {
  if (TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonDeploiement, AValeur, u"DeployerPourListe")) {
    b->GroupIndex = 2;
    b->SetAllowAllUp(true);
    b->OnClick = [this](TObject*) {
      if (!OnBoutonDeploiementClick) return;
      TerminerSaisieEnCours(false);
      OnBoutonDeploiementClick(this);
    };
  }
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::AvecBoutonStat() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonStat); }
void TOvSkinListe::SetAvecBoutonStat(bool AValeur) {
  if (TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonStat, AValeur, u"BtnListeVide")) {
    b->GroupIndex = 3;
    b->SetAllowAllUp(true);
    b->SetCaption(u"%");
    b->OnClick = [this](TObject*) {
      if (OnBoutonStatClick) OnBoutonStatClick(this);
    };
  }
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::EstDeployee() const { return FAscenseurV->BoutonDeploiement && FAscenseurV->BoutonDeploiement->GetEnfonce(); }
void TOvSkinListe::SetEstDeployee(bool AValeur) {
  if (FAscenseurV->BoutonDeploiement) FAscenseurV->BoutonDeploiement->SetEnfonce(AValeur);
}
bool TOvSkinListe::EstStatistique() const { return FAscenseurV->BoutonStat && FAscenseurV->BoutonStat->GetEnfonce(); }
void TOvSkinListe::SetEstStatistique(bool AValeur) {
  if (FAscenseurV->BoutonStat) FAscenseurV->BoutonStat->SetEnfonce(AValeur);
}

void TOvSkinListe::SetNombreNiveaux(Integer AValeur) {
  if (AValeur < 0 || AValeur > 5 || AValeur == FNombreNiveaux) return;
  for (TOvFlatBoutonImage*& b : FAscenseurV->BoutonsNiveaux) TObject::Free(b);
  FAscenseurV->BoutonsNiveaux.clear();
  FNombreNiveaux = AValeur;
  if (AValeur == 0) {
    TObject::Free(FAscenseurV->BoutonSansCumul);
    FAscenseurV->BoutonSansCumul = nullptr;
  }
  for (Integer i = 0; i < AValeur; ++i) {
    TOvFlatBoutonImage* b = nullptr;
    FAscenseurV->Basculer(b, true, TOvAscenseurVListe::NomsImagesNiveaux[i]);
    b->SetBounds(0, 0, 15, 15);
    b->SetCaption(IntToStr(AValeur - i));
    b->OnClick = [this, i](TObject*) {
      SetNiveauCourant(FNombreNiveaux - i);
      if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
    };
    FAscenseurV->BoutonsNiveaux.push_back(b);
  }
  FNiveauCourant = AValeur <= 1 ? AValeur : 1;
  FAscenseurV->Reevaluer();
}

void TOvSkinListe::SetNiveauCourant(Integer AValeur) {
  if (AValeur < 0 || AValeur > FNombreNiveaux || AValeur == FNiveauCourant) return;
  if (AValeur == 0 && !AvecBoutonSansCumul()) return;
  FNiveauCourant = AValeur;
}

bool TOvSkinListe::AvecBoutonSansCumul() const { return AscenseurListeDetail::Montre(FAscenseurV->BoutonSansCumul); }
void TOvSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
  if (AValeur && FNombreNiveaux == 0) return;
  if (!FAscenseurV->BoutonSansCumul && AValeur) {
    TOvFlatBoutonImage* b = FAscenseurV->Basculer(FAscenseurV->BoutonSansCumul, true, u"CumulSans");
    b->SetBounds(0, 0, 15, 15);
    b->OnClick = [this](TObject*) {
      FNiveauCourant = 0;
      if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
    };
  } else if (FAscenseurV->BoutonSansCumul) {
    FAscenseurV->BoutonSansCumul->SetVisible(AValeur);
  }
  FAscenseurV->Reevaluer();
}

bool TOvSkinListe::BoutonPoubelleActif() const {
  return FAscenseurV->BoutonPoubelle && FAscenseurV->BoutonPoubelle->Enabled();
}
void TOvSkinListe::SetBoutonPoubelleActif(bool AValeur) {
  if (!FAscenseurV->BoutonPoubelle) return;
  FAscenseurV->BoutonPoubelle->SetEnabled(AValeur);
  FAscenseurV->Reevaluer();
}
void TOvSkinListe::SetBoutonCrayonActif(bool AValeur) {
  if (!FAscenseurV->BoutonCrayon) return;
  FAscenseurV->BoutonCrayon->SetEnabled(AValeur);
  FAscenseurV->Reevaluer();
}

void TOvSkinListe::SetHintBoutonCle(const String& AHint) {
  if (FAscenseurV->BoutonCle) FAscenseurV->BoutonCle->SetHint(AHint);
}

void TOvSkinListe::SetHintBoutonDeploiement(const String& AHint) {
  if (FAscenseurV->BoutonDeploiement) FAscenseurV->BoutonDeploiement->SetHint(AHint);
}

String TOvSkinListe::HintBoutonPoubelle() const {
  return FAscenseurV->BoutonPoubelle ? FAscenseurV->BoutonPoubelle->Hint() : String();
}

void TOvSkinListe::SetHintBoutonPoubelle(const String& AHint) {
  // An empty hint turns the bin's hint off (the toolkit shows no tooltip for an empty text).
  if (FAscenseurV->BoutonPoubelle) FAscenseurV->BoutonPoubelle->SetHint(AHint);
}

TOvFlatBoutonImage* TOvSkinListe::AjouterBoutonAscenseur(bool AVertical, Integer AIndex) {
  TOvAscenseurListe* a = AVertical ? static_cast<TOvAscenseurListe*>(FAscenseurV) : FAscenseurH;
  return a->AjouterBouton(AIndex);
}

void TOvSkinListe::RetirerBoutonAscenseur(bool AVertical, TOvFlatBoutonImage* ABouton) {
  TOvAscenseurListe* a = AVertical ? static_cast<TOvAscenseurListe*>(FAscenseurV) : FAscenseurH;
  a->RetirerBouton(ABouton);
}

}  // namespace ql
