#include "screens/lists/InfoColonneVERClientGraphique.h"

#include "ui/lists/TymStringList.h"
#include "ui/vcl/Canvas.h"

namespace ql {

namespace InfoColonneVERClientGraphique {

const String& LibelleTitre(Integer ALargeurRect, Integer ALargeurLibelleLong, const String& ALibelleCourt,
                           const String& ALibelleLong) {
  return ALargeurRect - 8 < ALargeurLibelleLong ? ALibelleCourt : ALibelleLong;
}

TPositionsSuivi PositionsInfosSuivi(bool AAvecReponse) {
  TPositionsSuivi p;
  p.Media = 15;
  Integer decalage = 30;
  Integer gauche = 15;
  if (AAvecReponse) {
    gauche += 25;
    p.Reponse = gauche;
    decalage = 13;
  }
  p.Libelle = gauche + decalage;
  return p;
}

}  // namespace InfoColonneVERClientGraphique

void TInfoColonneVERClientGraphique::AfficherTitre(const TRect& ARect, const TypeInfosColonne& AInfosColonne) {
  TCanvas& c = CanvasListe();
  c.Font.Style.Include(TFontStyle::fsBold);
  const String& libelle = InfoColonneVERClientGraphique::LibelleTitre(
      ARect.Width(), c.TextWidth(AInfosColonne.LibelleLong), AInfosColonne.LibelleCourt, AInfosColonne.LibelleLong);
  TOvInfoColonneClientGraphique::AfficherTitre(ARect, libelle);
}

void TInfoColonneVERClientGraphique::AfficherTitre(const TypeInfosCellule& AInfosCellule, StringView AChaine,
                                                   Word AFormat) {
  CanvasListe().Font.Style.Include(TFontStyle::fsBold);
  AfficherChaine(AInfosCellule, false, AChaine, AFormat);
}

TInfoColonneVERClientGraphiqueNormale::TInfoColonneVERClientGraphiqueNormale(String ANom,
                                                                             String ADefaultHintCelluleTitre,
                                                                             Integer ALargeur, String ATitreColonne)
    : TInfoColonneVERClientGraphique(std::move(ANom), ALargeur, std::move(ADefaultHintCelluleTitre)),
      FTitre(std::move(ATitreColonne)) {}

void TInfoColonneVERClientGraphiqueNormale::DessinerCelluleTitre(Integer ACol, Integer ARow, TRect& ARect,
                                                                 TListTymDrawState AState) {
  TypeInfosCellule cellule;
  InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
  AfficherTitre(cellule, FTitre, 1);
}

void TInfoColonneVERClientGraphiqueNormale::AppliquerProcedureEdition(Integer ACol, Integer ARow,
                                                                      TypeToucheDeValidation& AToucheFinale,
                                                                      bool& AContinuerEdition) {
  TInfoColonneVERClientGraphique::AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
  AContinuerEdition = false;
}

}  // namespace ql
