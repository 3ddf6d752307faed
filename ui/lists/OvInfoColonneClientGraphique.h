// The drawing column descriptors of the screens' lists: ready-made cell painters (text,
// coloured, bold, on a coloured background, word-wrapped, colour swatch, picture, title), the
// colour of non-editable cells, and the records that carry a cell's or an edit's parameters
// between a column's procedures.
#pragma once

#include "ui/lists/I_Saisies.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TGraphic;

struct TypeInfosCellule {
  Integer Col = 0;
  Integer Row = 0;
  TRect Rect;
  TListTymDrawState State;
};

struct TypeInfosEdition {
  Integer Col = 0;
  Integer Row = 0;
  TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;
  bool ContinuerEdition = false;
  bool Trier = false;
};

class TOvInfoColonneClientGraphique : public TInfoColonne {
  QL_CLASS(TOvInfoColonneClientGraphique, TInfoColonne)

 public:
  using TInfoColonne::TInfoColonne;

  // The background of cells that cannot be edited.
  virtual TColor CouleurCelluleNonEditable() { return clGray; }

  static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, Integer ACol, Integer ARow,
                                           const TRect& ARect, TListTymDrawState AState);
  static void RestituerParametresCellule(TRect& ARect, const TypeInfosCellule& AInfosCellule);
  static void InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, Integer ACol, Integer ARow,
                                           TypeToucheDeValidation AToucheFinale, bool AContinuerEdition, bool ATrier);
  static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
                                         const TypeInfosEdition& AInfosEdition);

  // The painters draw on the canvas of the column's list, prepared by the list.
  void AfficherTitre(const TRect& ARect, StringView AChaine);
  void AfficherTitreEnCouleurSurFondEnCouleur(const TRect& ARect, StringView AChaine, TColor ACouleurTexte,
                                              TColor ACouleurFond);
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, StringView ATexte, Word AFormat);
  void AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
                               bool AConditionCouleurTxt, StringView ATexte, Word AFormat);
  void AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, bool AConditionGras,
                            StringView ATexte, Word AFormat);
  void AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                      TColor ACouleurFond, bool AConditionCouleurFond, StringView ATexte, Word AFormat,
                                      TFontStyles AStyleFont);
  // The text cut into lines that fit the column's width less 4 pixels (at the spaces and line
  // breaks), one line per row height down the cell, in the regular style.
  void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, StringView ATexte,
                                Word AFormat);
  void AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur);
  void AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const TGraphic* AImage);

 protected:
  // The list's canvas (raises when the column paints outside a list's painting).
  TCanvas& CanvasListe();
  void AppliquerCouleurNonEditable(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
};

// Takes the colour of non-editable cells from the skinned list that owns the column's list.
class TOvInfoColonneSkinnee : public TOvInfoColonneClientGraphique {
  QL_CLASS(TOvInfoColonneSkinnee, TOvInfoColonneClientGraphique)

 public:
  using TOvInfoColonneClientGraphique::TOvInfoColonneClientGraphique;
  // The skinned list's light colour; white outside a skinned list.
  TColor CouleurCelluleNonEditable() override;
};

}  // namespace ql
