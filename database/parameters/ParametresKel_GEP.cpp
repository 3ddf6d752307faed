#include "database/parameters/ParametresKel_GEP.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

void TParametresGEP::InitialiserParDefaut() {
  FConformite = false;
  FNumeroService = 0;
  FBasePROECO = false;
  FVersion = Type_ImportExportGEP::VersionImportGEPParDefaut();
}

void TParametresGEP::SetConformiteMEFSDepuisGEP(bool v) {
  OutilsParametres::ModifierUn(*this, FConformite, v, 0);
}
void TParametresGEP::SetNumeroServiceGEPAGenerer(Cardinal v) {
  OutilsParametres::ModifierUn(*this, FNumeroService, v, 1);
}
void TParametresGEP::SetBaseCreeeAPartirDePROECO(bool v) {
  OutilsParametres::ModifierUn(*this, FBasePROECO, v, 2);
}
void TParametresGEP::SetVersionImportGEP(TypeVersionImportGEP v) {
  OutilsParametres::ModifierUn(*this, FVersion, v, 3, Cardinal(v));
}

void TParametresGEP::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  switch (identifiant) {
    case 0: SetConformiteMEFSDepuisGEP(p.GetBoolean(u"")); break;
    case 1: SetNumeroServiceGEPAGenerer(p.GetCardinal(u"")); break;
    case 2: SetBaseCreeeAPartirDePROECO(p.GetBoolean(u"")); break;
    case 3:
      SetVersionImportGEP(
          OutilsParametres::EnumDepuisCardinal<TypeVersionImportGEP>(p.GetCardinal(u"")));
      break;
    default: break;
  }
}

}  // namespace ql
