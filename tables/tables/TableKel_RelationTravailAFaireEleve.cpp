#include "tables/tables/TableKel_RelationTravailAFaireEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_TravailAFaire.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves, TXiTravailAFaire* ATravaux)
    : FEleves(AEleves), FTravaux(ATravaux) {
  IndexTravailEleve = DeclarerIndex(true, {u"NumeroTravailAFaire", u"NumeroEleve"});
  IndexEleveTravail = DeclarerIndex(false, {u"NumeroEleve", u"NumeroTravailAFaire"});
  IndexRealisation = DeclarerIndex(false, {u"DateRealisation"});
}

void TXiRelationTravailAFaireEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationTravailAFaireEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroTravailAFaire", FTravaux, false);
}

std::vector<Cardinal> TXiRelationTravailAFaireEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveTravail, &TypeRelationTravailAFaireEleve::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiRelationTravailAFaireEleve::ListeParTravailAFaire(Cardinal ATravail) {
  return ListePar(IndexTravailEleve, &TypeRelationTravailAFaireEleve::NumeroTravailAFaire, ATravail);
}

}  // namespace ql
