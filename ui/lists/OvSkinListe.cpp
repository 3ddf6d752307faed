#include "ui/lists/OvSkinListe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/lists/CurseurTri.h"
#include "ui/lists/OvAscenseurListe.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvSkinListeDetail {

void Palette(QWidget* w, TColor fond, TColor texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, PontQt::VersQColor(fond));
  p.setColor(QPalette::WindowText, PontQt::VersQColor(texte));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

Integer LargeurTexte(const TFont& AFont, const String& ATexte) {
  TCanvas c(nullptr);
  c.Font = AFont;
  return c.TextWidth(ATexte);
}

// The band's releases and the inner list's moves reach the skinned list.
class TFiltre : public QObject {
 public:
  TOvSkinListe* Liste;
  TFiltre(TOvSkinListe* l, QObject* parent) : QObject(parent), Liste(l) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Liste->BandeCurseurs() && e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) Liste->CliquerBande(m->position().toPoint().x());
    } else if (o == Liste->BandeCurseurs() && e->type() == QEvent::Resize) {
      for (Integer i = 1; i <= 2; ++i)
        if (TCurseurTri* c = Liste->CurseurTri(i)) c->Disposer();
    } else if (o == Liste->Liste()->Surface() && e->type() == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(e);
      Liste->GererBulle(m->position().toPoint().x(), m->position().toPoint().y());
    }
    return false;
  }
};

// Shows the list again when the last reference goes.
class TRestaurationVisibilite : public TObjetInterfacable, public IRestaurationVisibilite {
  QL_CLASS(TRestaurationVisibilite, TObjetInterfacable)

 public:
  explicit TRestaurationVisibilite(TOvSkinListe* l) : TObjetInterfacable(true), Liste(l) {}
  ~TRestaurationVisibilite() override {
    if (Liste) Liste->SetVisible(true);
  }
  TOvSkinListe* Liste;
};

}  // namespace OvSkinListeDetail

using namespace OvSkinListeDetail;

// ---- captions ----

TInfosLibelle::TInfosLibelle(TOvSkinListe* AListe, QLabel* ALabel) : FListe(AListe), FLabel(ALabel) {}

String TInfosLibelle::Caption() const { return PontQt::DepuisQString(FLabel->text()); }

void TInfosLibelle::SetCaption(const String& ATexte) {
  FLabel->setText(PontQt::VersQString(ATexte));
  if (FAutosize) {
    FLabel->resize(LargeurTexte(TFont(), ATexte) + 10, FLabel->height());
    FListe->AscenseurH()->Disposer();
  }
}

void TInfosLibelle::SetVisible(bool AVisible) {
  FVisible = AVisible;
  FLabel->setVisible(AVisible);
  FListe->AscenseurH()->Reevaluer();
}

Integer TInfosLibelle::Width() const { return FLabel->width(); }

void TInfosLibelle::SetWidth(Integer ALargeur) {
  if (FAutosize) return;
  FLabel->resize(ALargeur, FLabel->height());
  FListe->AscenseurH()->Disposer();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (AValeur) {
    FLabel->resize(LargeurTexte(TFont(), Caption()), FLabel->height());
    FListe->AscenseurH()->Disposer();
  }
}

TInfosZoneLibre::TInfosZoneLibre(TOvSkinListe* AListe)
    : FListe(AListe), FPanneau(new QWidget(AListe->Widget())), FLabel(new QLabel(FPanneau)) {
  Font.Name = u"Arial";
  Font.Size = 9;
  Font.Style.Include(TFontStyle::fsBold);
  FLabel->setWordWrap(true);
  FLabel->setAlignment(Qt::AlignCenter);
  FLabel->setFont(PontQt::VersQFont(Font));
  FPanneau->hide();
  Palette(FPanneau, FCouleurFond, clBlack);
}

TInfosZoneLibre::~TInfosZoneLibre() = default;

void TInfosZoneLibre::SetCaption(const String& ATexte) {
  if (ATexte == FCaption) return;
  FCaption = ATexte;
  FLabel->setText(PontQt::VersQString(ATexte));
  FListe->ActualiserZoneLibre();
}

void TInfosZoneLibre::SetVisible(bool AVisible) {
  if (AVisible == FVisible) return;
  FVisible = AVisible;
  FListe->ActualiserZoneLibre();
}

void TInfosZoneLibre::SetCouleurFond(TColor ACouleur) {
  FCouleurFond = ACouleur;
  Palette(FPanneau, ACouleur, clBlack);
}

// ---- construction ----

TOvSkinListe::TOvSkinListe(TComposant* AOwner) : TOvPanelArrondi(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinListe::AppliquerSkinData));
  SetRayonCourbure(8);
  SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasDroit});
  FBande = std::make_unique<QWidget>(Widget());
  FBande->hide();
  FListe = CreerListe(this);
  FListe->SetScrollBars(TScrollStyle::ssNone);
  FListe->SetParent(this);
  FListe->ModeSkinne = true;
  FListe->SetCreateBitmap(TCreateBitmap::cbNone);
  FListe->SetBorderStyle(TBorderStyle::bsNone);
  // The skinned list's own defaults (a form description that leaves them out gets these).
  FListe->SetDefaultRowHeight(24);
  FListe->SetDefaultMinColWidth(16);
  FListe->SetOptions(TListOptions{TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                                  TListOption::goHorzLine, TListOption::goRangeSelect});
  FListe->Widget()->setFocusPolicy(Qt::ClickFocus);
  FAscenseurV = Construire<TOvAscenseurVListe>(this);
  FAscenseurV->SetParent(this);
  FAscenseurH = Construire<TOvAscenseurHListe>(this);
  FAscenseurH->SetParent(this);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FAscenseurH->Libelle(0));
  FLibelleSelection = std::make_unique<TInfosLibelle>(this, FAscenseurH->Libelle(1));
  FZoneLibre = std::make_unique<TInfosZoneLibre>(this);
  FFiltre = new TFiltre(this, Widget());
  FBande->installEventFilter(FFiltre);
  FListe->Surface()->installEventFilter(FFiltre);
  SetScrollBars(TScrollStyle::ssBoth);
  SetBounds(0, 0, FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());
  BrancherEvenements();
  AppliquerCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  Disposer();
}

TOvSkinListe::~TOvSkinListe() {
  // No event reaches the list while its parts go.
  delete FFiltre;
  FFiltre = nullptr;
  FReferenceMenuContextuel = nullptr;
  // The cursors' windows live in the band, which goes before the owned components.
  for (TCurseurTri*& c : FCurseurs) {
    TObject::Free(c);
    c = nullptr;
  }
  TObject::Free(FListe);
  FListe = nullptr;
}

TTymStringList* TOvSkinListe::CreerListe(TComposant* AOwner) { return Construire<TTymStringList>(AOwner); }

TColor TOvSkinListe::CouleurTexteCreation() const { return FListe->CouleurTexteCreation(); }

void TOvSkinListe::BrancherEvenements() {
  TTymStringList& l = *FListe;
  auto simple = [this](TSelectEvent TOvSkinListe::*e) {
    return [this, e](TObject*) {
      if (this->*e) (this->*e)(this);
    };
  };
  auto requete = [this](TRequeteEvent TOvSkinListe::*e, bool defaut) {
    return [this, e, defaut](TObject*, TListCoord c) { return (this->*e) ? (this->*e)(this, c) : defaut; };
  };
  l.OnClick = simple(&TOvSkinListe::OnClick);
  l.OnDblClick = simple(&TOvSkinListe::OnDblClick);
  l.OnMouseLeave = simple(&TOvSkinListe::OnMouseLeave);
  l.OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
  };
  l.OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
  };
  // The hint logic runs first (the window's filter), then the event.
  l.OnMouseMove = [this](TObject*, TShiftState s, Integer x, Integer y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
  };
  l.OnKeyDown = [this](TObject*, Word& k, TShiftState s) {
    if (OnKeyDown) OnKeyDown(this, k, s);
  };
  l.OnMouseEnter = [this](TObject*) {
    if (OnMouseEnter) OnMouseEnter(this);
    QToolTip::hideText();
    FDerniereBulle = TListCoord{-1, -1};
  };
  l.OnColumnMoved = [this](TObject*, Integer a, Integer b) {
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, a, b);
  };
  l.OnRowMoved = [this](TObject*, Integer a, Integer b) {
    if (OnRowMoved) OnRowMoved(this, a, b);
  };
  l.OnColWidthsChanged = [this](TObject*) {
    Disposer();
    FAscenseurH->ActualiserPlage();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  l.SurTailleColonneChangee = [this](TObject*, Integer n) {
    Disposer();
    FAscenseurH->ActualiserPlage();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, n);
  };
  l.OnRowHeightsChanged = [this](TObject*) {
    Disposer();
    FAscenseurV->ActualiserPlage();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  l.OnRowCountChanged = [this](TObject*) {
    FAscenseurV->ActualiserPlage();
    if (OnRowCountChanged) OnRowCountChanged(this);
    ActualiserZoneLibre();
  };
  l.OnTopLeftChanged = [this](TObject*) {
    FListe->Repeindre();
    Disposer();
    FAscenseurH->ActualiserPosition();
    FAscenseurV->ActualiserPosition();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  l.OnPreTopLeftChanged = [this](TObject*, const TListCoord& a, const TListCoord& b) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, a, b);
  };
  l.OnSelectCell = [this](TObject*, Integer c, Integer r, bool& peut) {
    if (OnSelectCell) OnSelectCell(this, c, r, peut);
  };
  l.OnDrawCell = [this](TObject*, Integer c, Integer r, TRect& rect, TListTymDrawState s) {
    if (OnDrawCell) OnDrawCell(this, c, r, rect, s);
  };
  l.SurDeplacement = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    if (SurDeplacement) SurDeplacement(this, b, s, x, y);
  };
  l.SurModification = simple(&TOvSkinListe::SurModification);
  l.SurSelection = simple(&TOvSkinListe::SurSelection);
  l.SurSuppression = simple(&TOvSkinListe::SurSuppression);
  l.SurSauverPointeurs = simple(&TOvSkinListe::SurSauverPointeurs);
  l.SurRestaurerPointeurs = simple(&TOvSkinListe::SurRestaurerPointeurs);
  l.SurAccederInfoFantome = [this](TObject*, Integer c, Integer r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, c, r) : String();
  };
  l.OnTymHint = [this](TObject*, Integer c, Integer r) { return OnTymHint ? OnTymHint(this, c, r) : String(); };
  l.SurAccederAuPremier = requete(&TOvSkinListe::SurAccederAuPremier, false);
  l.SurAvancer = requete(&TOvSkinListe::SurAvancer, false);
  l.SurCreation = [this](TObject*) { return SurCreation ? SurCreation(this) : false; };
  l.SurParseur = [this](TObject*, const String& t) { return SurParseur ? SurParseur(this, t) : -1; };
  l.SurRequeteSelection = requete(&TOvSkinListe::SurRequeteSelection, true);
  l.SurRequeteSuppression = requete(&TOvSkinListe::SurRequeteSuppression, true);
  l.SurRequeteDeplacement = requete(&TOvSkinListe::SurRequeteDeplacement, true);
  l.SurRequeteModification = requete(&TOvSkinListe::SurRequeteModification, true);
  l.SurRequeteCreation = requete(&TOvSkinListe::SurRequeteCreation, true);
  l.SurContinuerEdition = [this](TObject* s, TListCoord c, TypeToucheDeValidation t, TListCoord& pas) {
    if (SurContinuerEdition) {
      SurContinuerEdition(s, c, t, pas);
    } else {
      // The inner list's own continuation rule.
      auto garde = std::move(FListe->SurContinuerEdition);
      FListe->ContinuerEdition(c, t, pas);
      FListe->SurContinuerEdition = std::move(garde);
    }
  };
  l.SurTerminerEdition = [this](TObject* s) {
    if (SurTerminerEdition) SurTerminerEdition(s);
  };
  l.SurTerminerCreation = [this](TObject* s) { return SurTerminerCreation ? SurTerminerCreation(s) : true; };
  l.SurAccederCouleursFantome = [this](TObject*, TColor& fond, TColor& texte) {
    if (SurAccederCouleursFantome) {
      SurAccederCouleursFantome(this, fond, texte);
      return;
    }
    texte = clWhite;
    fond = FListe->SourisDansClient() ? FListe->CouleurSelection()
                                            : (FListe->ModeEnCours == ModeSuppression ? clRed : clGreen);
  };
  l.SurAfficherInfos = [this](TObject*) {
    if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique)
      FLibelleExtraction->SetCaption(IntToStr(FListe->RowCount() - FListe->FixedRows()));
    if (FLibelleSelection->Visible() && FLibelleSelection->Automatique)
      FLibelleSelection->SetCaption(IntToStr(FListe->NombreLignesSelectionnees()));
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  l.SurDecalageColonneChange = [this](TObject*, Integer d) {
    if (!FAscenseurH->Glissement()) {
      TOvbsSkinScrollBar* b = FAscenseurH->Barre();
      b->SetRange(b->Min(), b->Max(), b->PageSize(), d);
    }
  };
}

// ---- layout ----

void TOvSkinListe::Resize() {
  TOvPanelArrondi::Resize();
  Disposer();
}

void TOvSkinListe::SetParent(TControle* AParent) {
  TOvPanelArrondi::SetParent(AParent);
  if (!EnDestruction()) LienSkin().InitSiNecessaire();
}

void TOvSkinListe::SetEnabled(bool AValeur) {
  TOvPanelArrondi::SetEnabled(AValeur);
  if (FListe) FListe->SetEnabled(AValeur);
}

void TOvSkinListe::SetCtl3D(bool AValeur) {
  if (FCtl3D == AValeur) return;
  FCtl3D = AValeur;
  if (FListe && !EnDestruction()) FListe->Repeindre();
}

void TOvSkinListe::SetDragCursor(Integer ACurseur) {
  FDragCursor = ACurseur;
  if (FListe) FListe->DragCursor = ACurseur;
}

void TOvSkinListe::Paint() {
  // The first background erase joins the skin.
  LienSkin().InitSiNecessaire();
  TOvPanelArrondi::Paint();
}

void TOvSkinListe::Disposer() {
  if (!FListe || FEnDisposition) return;
  FEnDisposition = true;
  const Integer W = Width(), H = Height();
  const Integer P = FNombreTris > 0 ? 1 : 0;
  const Integer V = FAscenseurV->Visible() ? 1 : 0;
  const Integer Z = FAscenseurH->Visible() ? 1 : 0;
  FBande->setGeometry(1, 1, std::max(0, W - 2), 13 * P);
  FAscenseurV->SetBounds(W - 17 * V, 14 * P, 17 * V, std::max(0, H - 17 * Z - 14 * P));
  FAscenseurH->SetBounds(0, H - 17 * Z, std::max(0, W - 17 * V), 17 * Z);
  const Integer T = 1 + 14 * P;
  FListe->SetBounds(1, T, std::max(0, V ? W - 18 : W - 2), std::max(0, Z ? H - T - 17 : H - T - 1));
  FListe->RecevoirTaille(FListe->Width(), FListe->Height());
  FAscenseurV->Disposer();
  FAscenseurH->Disposer();
  FAscenseurV->ActualiserPlage();
  FAscenseurH->ActualiserPlage();
  FAscenseurV->ActualiserPosition();
  FAscenseurH->ActualiserPosition();
  ActualiserZoneLibre();
  ReplacerCurseurs();
  FEnDisposition = false;
}

void TOvSkinListe::MettreAJourCoinArrondi() {
  if (FAscenseurV->Visible() && FAscenseurH->Visible())
    SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasDroit});
  else
    SetCoinsArrondis(TCoinsArrondis{});
}

void TOvSkinListe::ActualiserZoneLibre() {
  if (!FZoneLibre || !FListe) return;
  QWidget* p = FZoneLibre->Panneau();
  p->hide();
  if (!FZoneLibre->Visible() || FZoneLibre->Caption().empty() || FListe->TopRow() != FListe->FixedRows()) return;
  const Integer lh = FListe->LargeurLigneEffective(false);
  Integer bas = 0;
  for (Integer r = 0; r < FListe->RowCount(); ++r) bas += FListe->GetRowHeights(r) + lh;
  TCanvas c(nullptr);
  c.Font = FZoneLibre->Font;
  const Integer hauteurTexte = c.TextHeight(FZoneLibre->Caption());
  const Integer libre = FListe->ClientHeight() - bas;
  if (libre < hauteurTexte + 4) return;
  const TRect l = FListe->BoundsRect();
  const Integer gauche = FListe->LargeurLigneEffective(true);
  p->setGeometry(l.Left + gauche, l.Top + bas, FListe->ClientWidth() - gauche, libre);
  if (QLabel* label = p->findChild<QLabel*>()) label->setGeometry(2, 2, p->width() - 4, p->height() - 4);
  p->show();
  p->raise();
}

void TOvSkinListe::InvaliderTout() {
  if (EnDestruction()) return;
  Invalidate();
  FBande->update();
  for (TCurseurTri* c : FCurseurs)
    if (c) c->Invalidate();
  FListe->Repeindre();
}

// ---- columns ----

Integer TOvSkinListe::AjouterColonne(const String& ANom, Integer ALargeur, TTymDrawCellProc ATitre,
                                     TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                                     const String& AHint) {
  const Integer n = FListe->DeclarerColonne(ANom, ALargeur, ATitre, ACreation, ACellule, AEdition, AHint);
  FAscenseurH->ActualiserPlage();
  return n;
}

Integer TOvSkinListe::AjouterColonneMM(const String& ANom, Integer ALargeur, Integer ALargeurMM, TTymDrawCellProc ATitre,
                                       TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                                       const String& AHint) {
  const Integer n = FListe->DeclarerColonne(ANom, ALargeur, ALargeurMM, ATitre, ACreation, ACellule, AEdition, AHint);
  FAscenseurH->ActualiserPlage();
  return n;
}

Integer TOvSkinListe::AjouterColonneObjet(const String& ANom, Integer ALargeur, TTymDrawCellProcObj ATitre,
                                          TTymDrawCellProcObj ACreation, TTymDrawCellProcObj ACellule,
                                          TTymEditCellProcObj AEdition, const String& AHint) {
  const Integer n = FListe->DeclarerColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                                            std::move(AEdition), AHint);
  FAscenseurH->ActualiserPlage();
  return n;
}

IPtr<IRestaurationVisibilite> TOvSkinListe::SupprimerColonnes(bool ACacher) {
  IPtr<IRestaurationVisibilite> r;
  if (ACacher && Visible()) {
    SetVisible(false);
    r = Construire<TRestaurationVisibilite>(this);
  }
  FListe->ViderColonnes();
  return r;
}

void TOvSkinListe::SetColonneVisible(Integer n, bool v) {
  FListe->SetColonneVisible(n, v);
  ReplacerCurseurs();
}

void TOvSkinListe::SetColCount(Integer n) {
  FListe->SetColCount(n);
  FAscenseurH->ActualiserPlage();
}

// ---- sizes ----

namespace OvSkinListeDetail {
// The chrome around rows of these heights: lines between them, the cursor band, the
// horizontal panel (or a line) and the single border.
Integer HauteurAvecChrome(const TTymStringList& l, const std::vector<Integer>& AHauteurs, bool ABande, Integer APanneau) {
  const Integer lh = l.LargeurLigneEffective(false);
  Integer h = 1;
  for (std::size_t i = 0; i < AHauteurs.size(); ++i) h += AHauteurs[i] + (i + 1 < AHauteurs.size() ? lh : 0);
  h += ABande ? 13 + 1 : 0;
  h += APanneau > 0 ? APanneau : 1;
  return h + (l.BorderStyle() == TBorderStyle::bsSingle ? 4 : 0);
}
}  // namespace OvSkinListeDetail

Integer TOvSkinListe::HauteurPourLignes(Integer ANombre) const {
  return HauteurAvecChrome(*FListe, std::vector<Integer>(static_cast<std::size_t>(std::max(0, ANombre)), FListe->DefaultRowHeight()),
                           FNombreTris > 0, FAscenseurH->Visible() ? FAscenseurH->Height() : 0);
}

Integer TOvSkinListe::HauteurTotale() const {
  std::vector<Integer> hauteurs;
  for (Integer i = 0; i < FListe->RowCount(); ++i) hauteurs.push_back(FListe->GetRowHeights(i));
  return HauteurAvecChrome(*FListe, hauteurs, FNombreTris > 0, FAscenseurH->Visible() ? FAscenseurH->Height() : 0);
}

Integer TOvSkinListe::LargeurTotale() const {
  const Integer lv = FListe->LargeurLigneEffective(true);
  const Integer n = FListe->ColCount();
  Integer w = 1;
  for (Integer i = 0; i < n; ++i) w += FListe->GetColWidths(i) + (i < n - 1 ? lv : 0);
  w += FAscenseurV->Visible() ? FAscenseurV->Width() : 1;
  return w + (FListe->BorderStyle() == TBorderStyle::bsSingle ? 4 : 0);
}

Integer TOvSkinListe::LargeurHorsColonnes() const {
  const Integer lv = FListe->LargeurLigneEffective(true);
  const Integer n = FListe->ColCount();
  Integer w = 1 + std::max(0, n - 1) * lv;
  w += FAscenseurV->Visible() ? FAscenseurV->Width() : 1;
  return w + (FListe->BorderStyle() == TBorderStyle::bsSingle ? 4 : 0);
}

Integer TOvSkinListe::LargeurColonneAjustee(Integer ANumero) const {
  return Width() + FListe->LargeurColonne(ANumero) - LargeurTotale();
}

Integer TOvSkinListe::LargeurColonneAjusteeNommee(StringView ANom) const {
  const Integer n = FListe->NumeroColonne(ANom);
  return n < 0 ? 0 : LargeurColonneAjustee(n);
}

// ---- colour helpers ----

namespace OvSkinListeDetail {
// The skinned list owning an inner list in skinned mode, and its colour set (nil when none).
const TJeuxCouleurs* JeuDe(TTymStringList* AListe, bool& AAvecListe) {
  AAvecListe = false;
  if (!AListe || !AListe->ModeSkinne) return nullptr;
  auto* s = dynamic_cast<TOvSkinListe*>(AListe->Owner());
  if (!s) return nullptr;
  AAvecListe = true;
  TOvbsSkinData* d = s->GetOvSkinData();
  return d && d->AvecJeuCouleurs() ? &d->SkinJeuxCouleurs() : nullptr;
}
TColor Choisir(TTymStringList* AListe, TColor TJeuxCouleurs::*ACouleur) {
  bool avecListe = false;
  const TJeuxCouleurs* j = JeuDe(AListe, avecListe);
  if (j) return j->*ACouleur;
  return avecListe ? clGray : clWhite;
}
}  // namespace OvSkinListeDetail

TColor TOvSkinListe::CouleurFondNiveau(TTymStringList* AListe, Integer ANiveau, Integer ANiveauReference) {
  bool avecListe = false;
  const TJeuxCouleurs* j = JeuDe(AListe, avecListe);
  if (!avecListe) return clWhite;
  auto* s = static_cast<TOvSkinListe*>(AListe->Owner());
  // Without skin data yet, the fourth built-in set stands for the skin's.
  const TJeuxCouleurs& jeu = j ? *j : OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
  const Integer reference = ANiveauReference == -1 ? s->NombreNiveaux() : ANiveauReference;
  switch (reference - ANiveau) {
    case -1:
    case 0: return jeu.CouleurLight;
    case 1: return jeu.CouleurClaire;
    case 2: return jeu.CouleurMoyen2;
    case 3: return jeu.CouleurFoncee;
    case 4: return jeu.CouleurSombre;
    default: return clWhite;
  }
}

TColor TOvSkinListe::CouleurLegereListe(TTymStringList* l) { return Choisir(l, &TJeuxCouleurs::CouleurLegere); }
TColor TOvSkinListe::CouleurSkinListe(TTymStringList* l, bool f) {
  return Choisir(l, f ? &TJeuxCouleurs::CouleurMoyen2 : &TJeuxCouleurs::CouleurLegere);
}
TColor TOvSkinListe::CouleurPoliceListe(TTymStringList* l, bool f) {
  bool avecListe = false;
  const TJeuxCouleurs* j = JeuDe(l, avecListe);
  if (j) return f ? clWhite : clBlack;
  return avecListe ? clGray : clWhite;
}
TColor TOvSkinListe::CouleurLightListe(TTymStringList* l) { return Choisir(l, &TJeuxCouleurs::CouleurLight); }
TColor TOvSkinListe::CouleurFondListe(TTymStringList* l) { return Choisir(l, &TJeuxCouleurs::CouleurFoncee); }
TColor TOvSkinListe::CouleurFonceeListe(TTymStringList* l) { return Choisir(l, &TJeuxCouleurs::CouleurFoncee); }
TColor TOvSkinListe::CouleurMoyenListe(TTymStringList* l) {
  bool avecListe = false;
  const TJeuxCouleurs* j = JeuDe(l, avecListe);
  return j ? j->CouleurMoyen1 : clGray;
}
TJeuxCouleurs TOvSkinListe::JeuCouleursListe(TTymStringList* l) {
  bool avecListe = false;
  const TJeuxCouleurs* j = JeuDe(l, avecListe);
  return j ? *j : OvConstantes::JeuCouleurs(JeuCouleursGris);
}
TColor TOvSkinListe::CouleurSelectionListe(TOvSkinListe* l) { return l ? l->FListe->CouleurSelection() : clHighlight; }

// ---- skin ----

void TOvSkinListe::AppliquerCouleurs(const TJeuxCouleurs& j) {
  Color = j.CouleurMoyen1;
  FListe->SetFixedColor(j.CouleurLight);
  FListe->SetCouleurTexteFixe(j.CouleurFoncee);
  FListe->Color = clWhite;
  FListe->SetCouleurSelection(clHighlight);
  FListe->SetCouleurFond(j.CouleurLight);
  FListe->SetCouleurLignesDonnees(j.CouleurMoyen1);
  FListe->SetCouleurLignesFixes(j.CouleurMoyen1);
  FListe->SetCreateColor(CouleurCreation());
  FListe->SetCouleurTexteCreation(CouleurTexteCreation());
  FAscenseurV->Color = j.CouleurMoyen1;
  FAscenseurH->Color = j.CouleurMoyen1;
  Palette(FAscenseurV->Widget(), j.CouleurMoyen1, clBlack);
  Palette(FAscenseurH->Widget(), j.CouleurMoyen1, clBlack);
  Palette(FLibelleExtraction->Label(), j.CouleurFoncee, clWhite);
  Palette(FLibelleSelection->Label(), clGray, clWhite);
  Palette(FBande.get(), j.CouleurLight, clBlack);
  if (FMenuCurseurs) {
    FMenuCurseurs->Color = j.CouleurMoyen1;
    FMenuCurseurs->BarColor = j.CouleurMoyen1;
    FMenuCurseurs->SelectedBorderColor = j.CouleurMoyen1;
    FMenuCurseurs->SelectedColor = j.CouleurFoncee;
  }
  FZoneLibre->SetCouleurFond(j.CouleurLight);
  InvaliderTout();
}

void TOvSkinListe::AppliquerSkinData(TOvbsSkinData* ASkinData) {
  if (!ASkinData || !ASkinData->AvecJeuCouleurs()) return;
  AppliquerCouleurs(ASkinData->SkinJeuxCouleurs());
  // The pictures drawn in the fourth built-in set take the skin's. Every picture is read again
  // first: recolouring one already in an earlier skin's colours would map nothing.
  std::vector<TBitmap*> images;
  for (TCurseurTri* c : FCurseurs)
    if (c) {
      c->RechargerImage();
      images.push_back(&c->Image());
    }
  std::vector<std::pair<TOvFlatBoutonImage*, Possede<TBitmap>>> boutons;
  for (TOvFlatBoutonImage* b : FAscenseurV->BoutonsImages())
    if (Possede<TBitmap> image = TOvAscenseurVListe::LireImage(*b, FAscenseurV->NomImage(b))) {
      images.push_back(image.get());
      boutons.emplace_back(b, std::move(image));
    }
  if (!images.empty()) ASkinData->ChangerCouleursImages(images, OvConstantes::JeuCouleurs(JeuCouleursParDefaut), false);
  // Each button rebuilds its states from the new picture.
  for (auto& [b, image] : boutons) b->SetImage(image.get());
  if (!boutons.empty()) FAscenseurV->Disposer();
}

// ---- hints ----

void TOvSkinListe::GererBulle(Integer X, Integer Y) {
  const TListCoord c = FListe->MouseCoord(X, Y);
  auto effacer = [this] {
    FTexteBulle.clear();
    FListe->SetHint(u"");
    QToolTip::hideText();
    FDerniereBulle = TListCoord{-1, -1};
  };
  if (c.X < 0 || c.Y < FListe->FixedRows()) {
    effacer();
    return;
  }
  const TListCoord cellule{c.X + 1, c.Y - FListe->FixedRows() + 1};
  if (cellule == FDerniereBulle) return;
  String nom = FListe->NomColonneAffichee(cellule.X);
  Integer largeurSup = 0;
  if (SurAccederHint) FTexteBulle = SurAccederHint(this, cellule.X, cellule.Y, nom, largeurSup);
  if (!(SurAutoriserHint && SurAutoriserHint(this, cellule.Y, nom))) {
    TCanvas canvas(nullptr);
    canvas.Font = FListe->Font();
    if (FListe->GetColWidths(c.X) - 4 >= canvas.TextWidth(FTexteBulle) + largeurSup) {
      effacer();
      return;
    }
  }
  FListe->SetHint(FTexteBulle);
  FDerniereBulle = cellule;
}

// ---- test operations ----

void TOvSkinListe::SimulerClicLigne(Integer ALigne) { SimulerClicsLignes({ALigne}); }

void TOvSkinListe::SimulerClicsLignes(const std::vector<Integer>& ALignes) {
  for (std::size_t i = 0; i < ALignes.size(); ++i) {
    const TRect r = FListe->CellRect(FListe->LeftCol(), ALignes[i] + FListe->FixedRows() - 1);
    if (r.EstVide()) continue;
    TShiftState s;
    if (ALignes.size() > 1 && i > 0) s.Include(TShiftStateItem::ssCtrl);
    const Integer x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    FListe->MouseDown(TMouseButton::mbLeft, s, x, y);
    FListe->MouseUp(TMouseButton::mbLeft, s, x, y);
  }
}

// ---- menus ----

TOvPopupMenu* TOvSkinListe::MenuSurgissant() {
  if (!FMenuSurgissant) {
    FMenuSurgissant = Construire<TOvPopupMenu>(this);
    FListe->PopupMenu = FMenuSurgissant;
  }
  return FMenuSurgissant;
}

TMenuContextuel* TOvSkinListe::MenuContextuel() {
  if (!FMenuContextuel) {
    FMenuContextuel = Construire<TMenuContextuel>(MenuSurgissant());
    FReferenceMenuContextuel = static_cast<TObjetInterfacable*>(FMenuContextuel);
  }
  return FMenuContextuel;
}

}  // namespace ql
