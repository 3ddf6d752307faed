// The column-customisation window's rules: which columns of a list kind are offered (hidden and
// shown, in display order), which may never change sides, what a change of sides, a move up or
// down and the default widths write into the column model, and how the model is applied to a
// list control. The skinned window over the transfer control is not built yet.
#pragma once

#include "business/display/InfosColonnes.h"
#include "ui/controls/OvSkinTransfert.h"

namespace ql {

class TTymStringList;

namespace FicheEditionDesListes {

// The title of a supported kind; empty for any other.
String TitreListe(TypeEnumereListe AGenre);
// The placeholder key of a supported kind whose family is built; empty otherwise.
String NomColonneBidon(TypeEnumereListe AGenre);
// Keys that never change sides (drawn in red among the shown columns).
bool EstColonneFixe(const String& ANomColonne);
// May that record of the column model change sides? The model's cursor is kept.
bool PeutChangerDeCote(Cardinal ANumero);

// The kind's allowed columns from rank 1: shown ones in the destination in rank order, hidden
// ones in the origin; forbidden ones in neither. Answers their number.
Integer InitialiserTransfert(OvSkinTransfert::TTransfertElements& ATransfert, TypeEnumereListe AGenre);
// Writes the sides into the model (visibility) and shows or hides the columns of the list.
void AppliquerChangementVisibilite(const OvSkinTransfert::TTransfertElements& ATransfert, TTymStringList* AListe);
// After a move up or down: the ranks written into the model.
void ClicUp(const OvSkinTransfert::TTransfertElements& ATransfert, Cardinal ANouvelElementInf,
            Cardinal ANouvelElementSup);
void ClicDown(const OvSkinTransfert::TTransfertElements& ATransfert, Cardinal ANouvelElementInf,
              Cardinal ANouvelElementSup);
// The transfer control's height for N allowed columns (170, the rows' height, 378).
Integer HauteurTransfert(Integer ANombre, Integer AHauteurLigne, Integer ALargeurGrille);

// Applies the model to a list control: width of the size class, position, allowed, shown,
// editable, for each column of the kind in rank order.
void AppliquerColonnesListe(TTymStringList* AListe, TypeEnumereListe AGenre, TypeGenreTailleColonne ATaille);
// The family's default widths into the model, and the size class's width into the list.
void LargeursParDefaut(TTymStringList* AListe, TypeEnumereListe AGenre, TypeGenreTailleColonne ATaille);

}  // namespace FicheEditionDesListes

}  // namespace ql
