// The parameters of the staffing forecast: defaults of pupils per class and per group, the total
// hour allocation and extra hours, and the forecast screens' preferences.
#pragma once

#include "foundation/values/Duree.h"
#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_PreferencesPrev.h"

namespace ql {

class TDictionnaireParametres;

class TParametresPrevisionnel : public TParametresBase {
  QL_CLASS(TParametresPrevisionnel, TParametresBase)

 public:
  // The defaults, recording nothing.
  void InitialiserParDefaut() override;
  // Replays an order through its setter; unknown orders are ignored.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  const TypePreferencesPrev& Preferences() const { return FPreferences; }
  bool AffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool TenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  TypeDuree TotalDGH() const { return FTotalDGH; }
  TypeDuree TotalHS() const { return FTotalHS; }
  Cardinal NombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  Cardinal NombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

  // Order 0 with one named value per field that changed.
  void SetPreferences(const TypePreferencesPrev& APreferences);
  void SetAffecterServicesSansDiscipline(bool AValeur);
  void SetTenirCompteIndisposRepartition(bool AValeur);
  // The totals in days, compared exactly.
  void SetTotalDGH(Double AValeur);
  void SetTotalHS(Double AValeur);
  void SetNombreElevesParClasseParDefaut(Cardinal AValeur);
  void SetNombreElevesParGroupeParDefaut(Cardinal AValeur);

 private:
  TypePreferencesPrev FPreferences;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = true;
  TypeDuree FTotalDGH;
  TypeDuree FTotalHS;
  Cardinal FNombreElevesParClasseParDefaut = 30;
  Cardinal FNombreElevesParGroupeParDefaut = 15;
};

}  // namespace ql
