#include "tables/tables/TableKel_RelationGroupeDivisionGEP.h"

#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_GroupeGEP.h"

namespace ql {
using namespace OutilsTables;
using TRGDG = TypeRelationGroupeDivisionGEP;

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes)
    : FDivisions(ADivisions), FGroupes(AGroupes) {
  IndexGenreGroupeDivision = DeclarerIndex(true, {u"GenreRelationRessourceGEP", u"NumeroGroupe", u"NumeroDivision"});
  IndexGenreDivisionGroupe = DeclarerIndex(false, {u"GenreRelationRessourceGEP", u"NumeroDivision", u"NumeroGroupe"});
  IndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRGDG>::DeclarerReferences();
  DeclarerReference(u"NumeroDivision", FDivisions, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRelationRessourceGEP>(), false, false, u"GenreRelationRessourceGEP",
                            u"NumeroGroupe");
}

std::vector<Cardinal> TXiRelationGroupeDivisionGEP::ListeParDivision(Cardinal ADivision) {
  return ListePar(IndexDivision, &TRGDG::NumeroDivision, ADivision);
}

std::vector<Cardinal> TXiRelationGroupeDivisionGEP::ListeParGenreRelationRessourceGEPGroupe(
    Cardinal AGroupe, TypeGenreRelationRessourceGEP AGenre) {
  return ListePar(IndexGenreGroupeDivision, &TRGDG::GenreRelationRessourceGEP, AGenre, &TRGDG::NumeroGroupe, AGroupe);
}

std::vector<Cardinal> TXiRelationGroupeDivisionGEP::SelectionParGenreRelationRessourceGEPGroupe(Cardinal AGroupe) {
  std::vector<Cardinal> divisions;
  for (Cardinal n : ListeParGenreRelationRessourceGEPGroupe(AGroupe, TypeGenreRelationRessourceGEP::tgr_ClassePartie))
    divisions.push_back(Champ(*this, n, &TRGDG::NumeroDivision));
  return divisions;
}

}  // namespace ql
