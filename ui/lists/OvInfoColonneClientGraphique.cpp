#include "ui/lists/OvInfoColonneClientGraphique.h"

#include "platform/rtl/Exception.h"
#include "ui/lists/DessinImp.h"
#include "ui/lists/EcritureCellules.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

void TOvInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, Integer ACol,
                                                                 Integer ARow, const TRect& ARect,
                                                                 TListTymDrawState AState) {
  AInfosCellule.Col = ACol;
  AInfosCellule.Row = ARow;
  AInfosCellule.Rect = ARect;
  AInfosCellule.State = AState;
}

void TOvInfoColonneClientGraphique::RestituerParametresCellule(TRect& ARect, const TypeInfosCellule& AInfosCellule) {
  ARect = AInfosCellule.Rect;
}

void TOvInfoColonneClientGraphique::InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, Integer ACol,
                                                                 Integer ARow, TypeToucheDeValidation AToucheFinale,
                                                                 bool AContinuerEdition, bool ATrier) {
  AInfosEdition.Col = ACol;
  AInfosEdition.Row = ARow;
  AInfosEdition.ToucheFinale = AToucheFinale;
  AInfosEdition.ContinuerEdition = AContinuerEdition;
  AInfosEdition.Trier = ATrier;
}

void TOvInfoColonneClientGraphique::RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale,
                                                               bool& AContinuerEdition,
                                                               const TypeInfosEdition& AInfosEdition) {
  AToucheFinale = AInfosEdition.ToucheFinale;
  AContinuerEdition = AInfosEdition.ContinuerEdition;
}

TCanvas& TOvInfoColonneClientGraphique::CanvasListe() {
  TCanvas* c = TymStringList ? TymStringList->Canvas() : nullptr;
  if (!c) throw Exception(u"Aucune liste en cours de dessin");
  return *c;
}

void TOvInfoColonneClientGraphique::AppliquerCouleurNonEditable(const TypeInfosCellule& AInfosCellule,
                                                                bool ACouleurNonEditable) {
  if (ACouleurNonEditable && !AInfosCellule.State.Contains(TListTymDrawStateItem::gdSelected))
    CanvasListe().Brush.Color = CouleurCelluleNonEditable();
}

void TOvInfoColonneClientGraphique::AfficherTitre(const TRect& ARect, StringView AChaine) {
  TCanvas& c = CanvasListe();
  AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, c.Font.Color, c.Brush.Color);
}

void TOvInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const TRect& ARect, StringView AChaine,
                                                                           TColor ACouleurTexte, TColor ACouleurFond) {
  TCanvas& c = CanvasListe();
  c.Font.Style.Include(TFontStyle::fsBold);
  c.Font.Color = ACouleurTexte;
  c.Brush.Color = ACouleurFond;
  EcrireTexteCentreMultiligne(c, ARect, AChaine, TymStringList->Enabled());
}

void TOvInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                   StringView ATexte, Word AFormat) {
  AppliquerCouleurNonEditable(AInfosCellule, ACouleurNonEditable);
  EcrireTexteCellule(CanvasListe(), AInfosCellule.Rect, 2, AFormat, ATexte, 2);
}

void TOvInfoColonneClientGraphique::AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule,
                                                            bool ACouleurNonEditable, TColor ACouleurTexte,
                                                            bool AConditionCouleurTxt, StringView ATexte, Word AFormat) {
  if (AConditionCouleurTxt) CanvasListe().Font.Color = ACouleurTexte;
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TOvInfoColonneClientGraphique::AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                         bool AConditionGras, StringView ATexte, Word AFormat) {
  if (AConditionGras) CanvasListe().Font.Style.Include(TFontStyle::fsBold);
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TOvInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule,
                                                                   bool ACouleurNonEditable, TColor ACouleurFond,
                                                                   bool AConditionCouleurFond, StringView ATexte,
                                                                   Word AFormat, TFontStyles AStyleFont) {
  TCanvas& c = CanvasListe();
  const TColor avant = c.Brush.Color;
  if (AConditionCouleurFond) c.Brush.Color = ACouleurFond;
  c.Font.Style = AStyleFont;
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
  c.Brush.Color = avant;
}

void TOvInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable, StringView ATexte,
                                                             Word AFormat) {
  TCanvas& c = CanvasListe();
  std::vector<String> lignes;
  TDessinImp::DecomposerTexteAvecRetourChariot(c, ATexte, &lignes, u" ", Largeur - 4);
  c.Font.Style = TFontStyles{};
  // The list is always double-buffered here: nothing to switch off.
  AppliquerCouleurNonEditable(AInfosCellule, ACouleurNonEditable);
  if (lignes.empty()) {
    EcrireTexteCellule(c, AInfosCellule.Rect, 2, AFormat, u"", 2);
    return;
  }
  const Integer hauteur = TymStringList->DefaultRowHeight();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TRect r = AInfosCellule.Rect;
    r.Top += static_cast<Integer>(i) * hauteur;
    // Each line fills the rest of the cell below it before writing.
    if (r.Top >= r.Bottom) break;
    EcrireTexteCellule(c, r, 2, AFormat, lignes[i], 2);
  }
}

void TOvInfoColonneClientGraphique::AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur) {
  TCanvas& c = CanvasListe();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = ACouleur;
  c.FillRect(AInfosCellule.Rect);
}

void TOvInfoColonneClientGraphique::AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                  const TGraphic* AImage) {
  AppliquerCouleurNonEditable(AInfosCellule, ACouleurNonEditable);
  TCanvas& c = CanvasListe();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.FillRect(AInfosCellule.Rect);
  if (!AImage) return;
  const TRect& r = AInfosCellule.Rect;
  Graphiques::Dessiner(c, r.Left + (r.Width() - AImage->Width()) / 2, r.Top + (r.Height() - AImage->Height()) / 2,
                       *AImage);
}

TColor TOvInfoColonneSkinnee::CouleurCelluleNonEditable() { return TOvSkinListe::CouleurLightListe(TymStringList); }

}  // namespace ql
