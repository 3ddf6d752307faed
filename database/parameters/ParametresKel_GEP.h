// Settings of the national management-data import ("PGEP").
#pragma once

#include "database/parameters/Type_ImportExportGEP.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresGEP : public TParametresBase {
  QL_CLASS(TParametresGEP, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  bool GetConformiteMEFSDepuisGEP() const { return FConformite; }
  Cardinal GetNumeroServiceGEPAGenerer() const { return FNumeroService; }
  bool GetBaseCreeeAPartirDePROECO() const { return FBasePROECO; }
  TypeVersionImportGEP GetVersionImportGEP() const { return FVersion; }

  void SetConformiteMEFSDepuisGEP(bool valeur);               // 0
  void SetNumeroServiceGEPAGenerer(Cardinal valeur);          // 1
  void SetBaseCreeeAPartirDePROECO(bool valeur);              // 2
  void SetVersionImportGEP(TypeVersionImportGEP valeur);      // 3

 private:
  bool FConformite = false;
  Cardinal FNumeroService = 0;
  bool FBasePROECO = false;
  TypeVersionImportGEP FVersion = TypeVersionImportGEP::GEP5;
};

}  // namespace ql
