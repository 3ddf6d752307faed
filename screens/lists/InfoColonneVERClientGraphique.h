// Column descriptors of the product's skinned lists: title cells choosing the long or the short
// caption of a column definition, and a ready-made descriptor carrying its own title whose edit
// procedure never goes on to the next cell. The painters of ticks, sends, media and acquisition
// levels wait for their pictures and tables.
#pragma once

#include "business/display/InfosColonnes.h"
#include "ui/lists/OvInfoColonneClientGraphique.h"

namespace ql {

namespace InfoColonneVERClientGraphique {
// The long caption when the rectangle is at least its width plus 8 pixels, else the short one.
const String& LibelleTitre(Integer ALargeurRect, Integer ALargeurLibelleLong, const String& ALibelleCourt,
                           const String& ALibelleLong);
// Where the follow-up summary draws from the cell's left edge: the media after the count, the
// answer picture, then the caption (53 pixels with an answer, 45 without).
struct TPositionsSuivi {
  Integer Media = 0, Reponse = -1, Libelle = 0;
};
TPositionsSuivi PositionsInfosSuivi(bool AAvecReponse);
}  // namespace InfoColonneVERClientGraphique

class TInfoColonneKelClientGraphique : public TOvInfoColonneSkinnee {
  QL_CLASS(TInfoColonneKelClientGraphique, TOvInfoColonneSkinnee)

 public:
  using TOvInfoColonneSkinnee::TOvInfoColonneSkinnee;
};

class TInfoColonneVERClientGraphique : public TInfoColonneKelClientGraphique {
  QL_CLASS(TInfoColonneVERClientGraphique, TInfoColonneKelClientGraphique)

 public:
  using TInfoColonneKelClientGraphique::TInfoColonneKelClientGraphique;
  using TOvInfoColonneClientGraphique::AfficherTitre;
  // Bold, word-wrapped and centred: the long caption when it fits, else the short one.
  void AfficherTitre(const TRect& ARect, const TypeInfosColonne& AInfosColonne);
  // Bold, in the given format, without the non-editable colour.
  void AfficherTitre(const TypeInfosCellule& AInfosCellule, StringView AChaine, Word AFormat);
};

class TInfoColonneVERClientGraphiqueNormale : public TInfoColonneVERClientGraphique {
  QL_CLASS(TInfoColonneVERClientGraphiqueNormale, TInfoColonneVERClientGraphique)

 public:
  TInfoColonneVERClientGraphiqueNormale(String ANom, String ADefaultHintCelluleTitre, Integer ALargeur,
                                        String ATitreColonne);
  const String& Titre() const { return FTitre; }
  void DessinerCelluleTitre(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  void AppliquerProcedureEdition(Integer ACol, Integer ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override;

 private:
  String FTitre;
};

}  // namespace ql
