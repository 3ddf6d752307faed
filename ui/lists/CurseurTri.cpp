#include "ui/lists/CurseurTri.h"

#include <QApplication>
#include <QPoint>

#include <algorithm>
#include <QMouseEvent>
#include <QWidget>

#include "ui/lists/ControleurListe.h"
#include "ui/lists/OvAscenseurListe.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Ressources.h"

namespace ql {

// Moves and double clicks reach the cursor through a filter on its window.
struct TCurseurTri::TFiltre : QObject {
  TCurseurTri* Curseur;
  explicit TFiltre(TCurseurTri* c) : Curseur(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove && Curseur->FGlisse) {
      auto* m = static_cast<QMouseEvent*>(e);
      Curseur->Deplacer(Curseur->BoundsRect().Left + m->position().toPoint().x());
      return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
      Curseur->DoubleCliquer();
      return true;
    }
    return false;
  }
};

TCurseurTri::TCurseurTri(TOvSkinListe* AListe, Integer AIndex)
    : TCustomControl(AListe), FListe(AListe), FIndex(AIndex), FImage(Construire<TBitmap>()),
      FFiltre(std::make_unique<TFiltre>(this)) {
  RechargerImage();
  Widget()->installEventFilter(FFiltre.get());
  Widget()->setMouseTracking(true);
}

void TCurseurTri::RechargerImage() {
  if (Ressources::ImageExiste(u"TriCurseur")) {
    FImage->DepuisImage(Ressources::Image(u"TriCurseur"));
  } else {
    // A small downward triangle in the fourth built-in set's dark colour.
    FImage->SetSize(9, 7);
    for (Integer y = 0; y < 7; ++y)
      for (Integer x = 0; x < 9; ++x) FImage->SetPixel(x, y, x >= y && x <= 8 - y && y <= 4 ? 0x336633 : clSilver);
  }
  FImage->Transparent = true;
  FImage->TransparentColor = clSilver;
}

TCurseurTri::~TCurseurTri() = default;  // the filter leaves the window's list when freed

Integer TCurseurTri::LargeurImage() const { return FImage->Width(); }
Integer TCurseurTri::HauteurImage() const { return FImage->Height(); }

Integer TCurseurTri::LargeurLibelle() const {
  if (Caption.empty()) return 0;
  TCanvas c(nullptr);
  c.Font = Font();
  return c.TextWidth(Caption);
}

void TCurseurTri::SetLibelle(const String& ATexte) {
  Caption = ATexte;
  Disposer();
  Invalidate();
}

void TCurseurTri::Disposer() {
  if (Colonne <= 0) return;
  const String nom = FListe->NomColonne(Colonne);
  const Integer x = FListe->PositionEcranDepuisNonDefilee(FListe->Liste()->PositionXColonneNommee(nom));
  const Integer gauche = x + (FListe->LargeurColonne(Colonne) - LargeurImage()) / 2;
  const Integer largeur = LargeurImage() + (Caption.empty() ? 0 : Ecart + LargeurLibelle());
  const Integer hauteur = std::max(1, FListe->BandeCurseurs()->height() - 2);
  const TRect b = BoundsRect();
  if (b.Left != gauche || b.Width() != largeur || b.Top != 1 || b.Height() != hauteur) SetBounds(gauche, 1, largeur, hauteur);
}

void TCurseurTri::Paint() {
  TCanvas& c = *Canvas();
  const TRect r = ClientRect();
  c.Brush.Color = FListe->Color;
  c.FillRect(r);
  Graphiques::Dessiner(c, 0, (r.Height() - HauteurImage()) / 2, *FImage);
  if (!Caption.empty()) {
    TRect t = Rect(LargeurImage() + Ecart, 0, r.Right, r.Bottom);
    c.Brush.Style = TBrushStyle::bsClear;
    c.DrawText(Caption, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c.Brush.Style = TBrushStyle::bsSolid;
  }
}

void TCurseurTri::MouseDown(TMouseButton AButton, Integer X, Integer) {
  if (AButton == TMouseButton::mbLeft) Presser(BoundsRect().Left + X);
}

void TCurseurTri::MouseUp(TMouseButton AButton, Integer X, Integer) {
  if (AButton == TMouseButton::mbLeft && FGlisse) Relacher(BoundsRect().Left + X);
}

void TCurseurTri::Presser(Integer XBande) {
  if (TerminerSaisieEnCours(false)) return;
  FDecalage = Centre() - XBande;
  Widget()->raise();
  QApplication::setOverrideCursor(Qt::BlankCursor);
  FGlisse = true;
}

void TCurseurTri::Deplacer(Integer XBande) {
  if (!FGlisse) return;
  const Integer demi = LargeurImage() / 2;
  const Integer bande = FListe->BandeCurseurs()->width();
  Integer centre = XBande + FDecalage;
  Integer gauche = centre - demi;
  const bool barre = FListe->ScrollBars() == TScrollStyle::ssHorizontal || FListe->ScrollBars() == TScrollStyle::ssBoth;
  if (centre <= demi) {
    gauche = 1;
    if (barre) FListe->AscenseurH()->DemanderDefilement(SB_LINEUP);
  } else if (gauche > bande - Width()) {
    gauche = bande - Width() - 1;
    if (barre) FListe->AscenseurH()->DemanderDefilement(SB_LINEDOWN);
  }
  if (gauche != BoundsRect().Left) SetBounds(gauche, BoundsRect().Top, Width(), Height());
}

void TCurseurTri::Relacher(Integer XBande) {
  QApplication::restoreOverrideCursor();
  FGlisse = false;
  const Integer demi = LargeurImage() / 2;
  const Integer bande = FListe->BandeCurseurs()->width();
  const Integer centre = std::clamp(XBande + FDecalage, demi + 1, std::max(demi + 1, bande - Width() + demi));
  FListe->DeposerCurseur(FIndex, centre);
}

void TCurseurTri::DoubleCliquer() { FListe->DoubleCliquerCurseur(FIndex); }

// ---- the skinned list's sort cursors ----

TCurseurTri* TOvSkinListe::CurseurTri(Integer AIndex) const {
  return AIndex == 1 || AIndex == 2 ? FCurseurs[AIndex - 1] : nullptr;
}

namespace CurseurTriDetail {
TCurseurTri* Assurer(TOvSkinListe& l, TCurseurTri*& ACurseur, Integer AIndex) {
  if (!ACurseur) {
    ACurseur = Construire<TCurseurTri>(&l, AIndex);
    ACurseur->SetParentWidget(l.BandeCurseurs());
    // A picture loaded after the list joined its skin is recoloured at once.
    TOvbsSkinData* d = l.GetOvSkinData();
    if (d && d->AvecJeuCouleurs()) d->ChangerCouleursImages(ACurseur->Image(), OvConstantes::JeuCouleurs(JeuCouleursParDefaut), false);
    ACurseur->SetVisible(AIndex <= l.NombreTris());
  }
  return ACurseur;
}
}  // namespace CurseurTriDetail

void TOvSkinListe::SetNombreTris(Integer AValeur) {
  AValeur = std::clamp(AValeur, 0, 2);
  if (AValeur != FNombreTris) {
    FNombreTris = AValeur;
    for (Integer i = 1; i <= 2; ++i) {
      if (i <= AValeur) CurseurTriDetail::Assurer(*this, FCurseurs[i - 1], i);
      if (FCurseurs[i - 1]) FCurseurs[i - 1]->SetVisible(i <= AValeur);
    }
    FBande->setVisible(AValeur > 0);
    Disposer();
  }
  ReconstruireMenuCurseurs();
}

void TOvSkinListe::ReconstruireMenuCurseurs() {
  if (!FMenuCurseurs && FNombreTris >= 2) {
    FMenuCurseurs = Construire<TOvPopupMenu>(this);
    FMenuCurseurs->Degrade = false;
    FMenuCurseurs->BarWidth = 10;
    TOvbsSkinData* d = GetOvSkinData();
    const TJeuxCouleurs& j = d && d->AvecJeuCouleurs() ? d->SkinJeuxCouleurs() : OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
    FMenuCurseurs->Color = j.CouleurMoyen1;
    FMenuCurseurs->BarColor = j.CouleurMoyen1;
    FMenuCurseurs->SelectedBorderColor = j.CouleurMoyen1;
    FMenuCurseurs->SelectedColor = j.CouleurFoncee;
  }
  if (!FMenuCurseurs) return;
  FMenuCurseurs->Items()->Clear();
  for (Integer i = 1; i <= FNombreTris; ++i) {
    auto* item = Construire<TMenuItem>();
    const String libelle = GetLibelleCurseurTri(i);
    item->Caption = libelle.empty() ? String(u"Trier") : libelle;
    item->OnClick = [this, i](TMenuItem*) {
      FDepotEnCours = true;
      PlacerCurseurParNom(i, FColonneCliquee);
    };
    FMenuCurseurs->AjouterItem(item);
  }
}

void TOvSkinListe::SetLibelleCurseurTri(Integer AIndex, const String& ATexte) {
  if (AIndex != 1 && AIndex != 2) return;
  CurseurTriDetail::Assurer(*this, FCurseurs[AIndex - 1], AIndex)->SetLibelle(ATexte);
  ReconstruireMenuCurseurs();
}

String TOvSkinListe::GetLibelleCurseurTri(Integer AIndex) const {
  const TCurseurTri* c = CurseurTri(AIndex);
  return c ? c->Libelle() : String();
}

String TOvSkinListe::GetColonneTri(Integer AIndex) const {
  const TCurseurTri* c = CurseurTri(AIndex);
  return c && c->Colonne > 0 ? FListe->NomColonne(c->Colonne) : String();
}

void TOvSkinListe::SetColonneTri(Integer AIndex, const String& ANom) {
  if (AIndex != 1 && AIndex != 2) return;
  CurseurTriDetail::Assurer(*this, FCurseurs[AIndex - 1], AIndex);
  PlacerCurseurParNom(AIndex, ANom);
}

void TOvSkinListe::PlacerCurseur(Integer AIndex, Integer ANumero) {
  TCurseurTri* c = CurseurTri(AIndex);
  if (!c || ANumero <= 0 || ANumero > FListe->NombreColonnesNommees()) return;
  Integer n = ANumero;
  if (n == c->ColonneAEviter || !FListe->ColonneVisible(n)) {
    auto convient = [&](Integer p) {
      const Integer k = FListe->NumeroColonneALaPosition(p);
      return k > 0 && FListe->ColonneVisible(k) && k != c->ColonneAEviter ? k : 0;
    };
    const Integer depart = FListe->PositionColonne(n);
    Integer trouvee = 0;
    for (Integer p = depart; p >= 1 && !trouvee; --p) trouvee = convient(p);
    for (Integer p = depart; p <= FListe->NombreColonnesNommees() && !trouvee; ++p) trouvee = convient(p);
    n = trouvee ? trouvee : c->Colonne;
  }
  if (n <= 0) return;
  const Integer ancienne = c->Colonne;
  c->Colonne = n;
  c->Disposer();
  if (FDepotEnCours || ancienne != n) {
    FTrisChanges.Include(static_cast<TypeTris>(AIndex));
    NotifierChangement(AIndex, false, ancienne, n);
  }
}

void TOvSkinListe::PlacerCurseurParNom(Integer AIndex, const String& ANom) {
  TCurseurTri* c = CurseurTri(AIndex);
  if (!c) return;
  if (c->Colonne > 0) FTrisChanges = TypeTrisChanges();
  PlacerCurseur(AIndex, FListe->NumeroColonne(ANom));
}

void TOvSkinListe::ReplacerCurseurs() {
  TCurseurTri* c1 = FCurseurs[0];
  TCurseurTri* c2 = FCurseurs[1];
  if (FNombreTris == 2 && c1 && c2) {
    c1->ColonneAEviter = c2->Colonne;
    c2->ColonneAEviter = c1->Colonne;
  }
  for (Integer i = 1; i <= FNombreTris; ++i)
    if (TCurseurTri* c = FCurseurs[i - 1]) PlacerCurseur(i, c->Colonne);
  for (TCurseurTri* c : FCurseurs)
    if (c) c->ColonneAEviter = 0;
}

void TOvSkinListe::NotifierChangement(Integer C, bool AForce, Integer AAncienne, Integer ANouvelle) {
  if (FNombreTris == 0 || (C == 2 && FNombreTris == 1)) return;
  const bool meme = !AForce && AAncienne == ANouvelle;
  TCurseurTri* c1 = FCurseurs[0];
  TCurseurTri* c2 = FCurseurs[1];
  bool actif = FNombreTris == 2 ? (c1 && c2 && c1->Colonne > 0 && c2->Colonne > 0) : (c1 && c1->Colonne > 0);
  if (FNombreTris == 2 && c1 && c2 && !meme) {
    TCurseurTri* autre = C == 2 ? c1 : c2;
    if (ANouvelle == autre->Colonne && AAncienne > 0) {
      // The cursors swap: the other one moves to this one's old column and notifies both.
      autre->ColonneAEviter = ANouvelle;
      PlacerCurseur(C == 2 ? 1 : 2, AAncienne);
      autre->ColonneAEviter = 0;
      actif = false;
    }
  }
  if (!actif && !meme) return;
  if (meme && FDepotEnCours) {
    if (SurInverserTri) SurInverserTri(this, FTrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(this, FTrisChanges);
  }
  FDepotEnCours = false;
  InvaliderTout();
  FListe->MontrerSelection();
}

namespace CurseurTriDetail {
// The fixed columns' width and the distance the scrolling columns have moved.
std::pair<Integer, Integer> FixesEtDecalage(const TTymStringList& l) {
  const Integer ligne = l.LargeurLigneEffective(true);
  Integer fixes = 0, decalage = 0;
  for (Integer i = 0; i < l.FixedCols(); ++i) fixes += l.GetColWidths(i) + ligne;
  for (Integer i = l.FixedCols(); i < l.LeftCol(); ++i) decalage += l.GetColWidths(i) + ligne;
  return {fixes, decalage};
}
}  // namespace CurseurTriDetail

Integer TOvSkinListe::PositionNonDefileeDepuisEcran(Integer X) const {
  const auto [fixes, decalage] = CurseurTriDetail::FixesEtDecalage(*FListe);
  return X < fixes ? X : X + decalage;
}

Integer TOvSkinListe::PositionEcranDepuisNonDefilee(Integer X) const {
  const auto [fixes, decalage] = CurseurTriDetail::FixesEtDecalage(*FListe);
  return X < fixes ? X : X - decalage;
}

void TOvSkinListe::CliquerBande(Integer X) {
  FColonneCliquee = FListe->NomColonneEnX(PositionNonDefileeDepuisEcran(X));
  if (FNombreTris == 1) {
    FDepotEnCours = true;
    PlacerCurseurParNom(1, FColonneCliquee);
    FDepotEnCours = false;
  } else if (FNombreTris == 2 && FMenuCurseurs) {
    const QPoint p = FBande->mapToGlobal(QPoint(X, FBande->height()));
    FMenuCurseurs->Popup(p.x(), p.y());
  }
}

void TOvSkinListe::DoubleCliquerCurseur(Integer AIndex) {
  TCurseurTri* c = CurseurTri(AIndex);
  if (!c) return;
  FTrisChanges = TypeTrisChanges{static_cast<TypeTris>(AIndex)};
  NotifierChangement(AIndex, true, c->Colonne, c->Colonne);
}

void TOvSkinListe::DeposerCurseur(Integer AIndex, Integer ACentre) {
  const String nom = FListe->NomColonneEnX(PositionNonDefileeDepuisEcran(ACentre));
  FDepotEnCours = true;
  PlacerCurseurParNom(AIndex, nom);
  FDepotEnCours = false;
}

}  // namespace ql
