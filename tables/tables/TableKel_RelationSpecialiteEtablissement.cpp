#include "tables/tables/TableKel_RelationSpecialiteEtablissement.h"

#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_Specialite.h"

namespace ql {
using namespace OutilsTables;

TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base(TXiEtablissement* AEtablissements,
                                                                                 TXiSpecialite* ASpecialites)
    : FSpecialites(ASpecialites), FEtablissements(AEtablissements) {
  IndexSpecialiteEtablissement = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroEtablissement"});
  IndexEtablissementSpecialite = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSpecialiteEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, false);
}

std::vector<Cardinal> TXiRelationSpecialiteEtablissement::ListeParSpecialite(Cardinal ASpecialite) {
  return ListePar(IndexSpecialiteEtablissement, &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ASpecialite);
}

std::vector<Cardinal> TXiRelationSpecialiteEtablissement::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissementSpecialite, &TypeRelationSpecialiteEtablissement::NumeroEtablissement,
                  AEtablissement);
}

}  // namespace ql
