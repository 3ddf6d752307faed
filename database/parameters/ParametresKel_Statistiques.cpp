#include "database/parameters/ParametresKel_Statistiques.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {

void TParametresStatistiques::InitialiserParDefaut() {
  const TypeParametresSelonPays& pays = Type_ParametresCalculateur::ParametresSelonPays();
  FProf = bool(pays.CompterTrousAutourDPProfDef);
  FClasse = bool(pays.CompterTrousAutourDPClasseDef);
}

void TParametresStatistiques::SetCompterTrousAutourDPProf(bool v) {
  OutilsParametres::ModifierUn(*this, FProf, v, 0);
}
void TParametresStatistiques::SetCompterTrousAutourDPClasse(bool v) {
  OutilsParametres::ModifierUn(*this, FClasse, v, 1);
}

void TParametresStatistiques::AppliquerParametre(Integer identifiant,
                                                 const TDictionnaireParametres& p) {
  if (identifiant == 0) SetCompterTrousAutourDPProf(p.GetBoolean(u""));
  else if (identifiant == 1) SetCompterTrousAutourDPClasse(p.GetBoolean(u""));
}

}  // namespace ql
