// The settings of the automatic timetable calculation ("CALC"): the weights of the quality
// criteria, the ranges multi-calculation explores, fortnight options, teaching-weight limits,
// days to ignore, meeting grouping, the diagnostics not to apply, the relaxation of each
// constraint kind and the order of optimisation priorities.
#pragma once

#include <array>

#include "foundation/core/ClasseNonInstanciable.h"
#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/types/Type_JoursSemaine.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {

class TParametresGrille;

struct TypeOptionMultiCalcul {
  Integer Debut = 0;
  Integer Fin = 0;
  Integer Pas = 0;
  bool operator==(const TypeOptionMultiCalcul&) const = default;
};
// Criteria 1 to 9 at 0 to 8.
inline constexpr Integer NombreCriteresMultiCalcul = 9;
using TypeOptionsMultiCalcul = std::array<TypeOptionMultiCalcul, NombreCriteresMultiCalcul>;

struct TypeInfosPoids {
  Cardinal LimiteMax = 0;
  Cardinal LimiteMatin = 0;
  Cardinal LimiteJournee = 0;
  Cardinal LimiteApMidi = 0;
  bool operator==(const TypeInfosPoids&) const = default;
};

struct TypeAssouplissement {
  bool Actif = false;
  Byte NbViolations = 0;
  ShortInt Seuil1 = 0;
  ShortInt Seuil2 = 0;
  bool operator==(const TypeAssouplissement&) const = default;
  // Actif, NbViolations, Seuil1, Seuil2 from the low byte up.
  Cardinal EnCardinal() const;
  static TypeAssouplissement DepuisCardinal(Cardinal valeur);
};
using TypeAssouplissements = TableauEnum<TypeGenreAssouplissement, TypeAssouplissement>;

using TypeListePrioOptimisation = std::array<TypeChoixOptim, 3>;
using TypePrioritesOptimisation = TableauEnum<TypeTypeOptim, TypeListePrioOptimisation>;

// The diagnostics that may be left unapplied, in their stored 64-bit form: bit 0 soft class
// unavailability, 1 teacher, 2 room, 3 course, 4 break; no other diagnostic is kept.
class TMethodesDiagnosticsANePasAppliquer : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesDiagnosticsANePasAppliquer, TClasseNonInstanciable)

 public:
  static Int64 EnsembleEnInt64(const TypeDiagnostics& ensemble);
  static TypeDiagnostics Int64EnEnsemble(Int64 valeur);
  static bool CheckValue(Int64 valeur);
};

class TParametresCalculateur : public TParametresBase {
  QL_CLASS(TParametresCalculateur, TParametresBase)

 public:
  explicit TParametresCalculateur(TParametresGrille* grille);

  // The country's defaults; the multi-calculation ranges, the diagnostics not to apply and the
  // permission to exceed thresholds keep their values. No order.
  void InitialiserParDefaut() override;
  // Kinds, criteria, relaxations and priorities outside their ranges are refused (ERangeError).
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  const TypeOptions& GetOptionsCalcul() const { return FOptionsCalcul; }
  Integer GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption genre) const { return FOptionsCalcul[genre]; }
  // Criterion 1 to 9 (ERangeError otherwise).
  const TypeOptionMultiCalcul& GetOptionMultiCalcul(Integer critere) const;
  bool GetRegrouperAutourDemiPension() const { return FRegrouperAutourDemiPension; }
  const TypeOptionsCalculQuinzaines& GetOptionsCalculQuinzaines() const { return FOptionsCalculQuinzaines; }
  const TypeInfosPoids& GetInfosPoids() const { return FInfosPoids; }
  const TypeJoursSemaine& GetJourneesAIgnorer() const { return FJourneesAIgnorer; }
  bool GetRepartitionServicesDP() const { return FRepartitionServicesDP; }
  const TypeRegroupementRencontre& GetRegroupementRencontres() const { return FRegroupementRencontres; }
  Cardinal GetMaxContraintesParRessource() const { return FMaxContraintesParRessource; }
  const TypeDiagnostics& GetIndispANePasAppliquer() const { return FIndispANePasAppliquer; }
  const TypeAssouplissement& GetAssouplissement(TypeGenreAssouplissement genre) const {
    return FAssouplissements[genre];
  }
  bool GetViolationsActives() const { return FViolationsActives; }
  bool GetEtalerCoursSurSemaineOptim() const { return FEtalerCoursSurSemaineOptim; }
  bool GetAutoriserDepassementSeuils() const { return FAutoriserDepassementSeuils; }
  const TypeListePrioOptimisation& GetPrioritesOptimisation(TypeTypeOptim genre) const {
    return FPriorites[genre];
  }

  void SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption genre, Integer valeur);  // 0 "GR", "VL"
  void SetOptionsCalcul(const TypeOptions& options);
  // 1: "CR" always, then "DB", "FN", "PS" when changed.
  void SetOptionMultiCalcul(Integer critere, Integer debut, Integer fin, Integer pas);
  void SetRegrouperAutourDemiPension(bool valeur);                         // 2
  void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& v);   // 3
  // 5: "MAX", "MAT", "JR", "AM" when changed.
  void SetInfosPoids(Cardinal max, Cardinal matin, Cardinal journee, Cardinal apresMidi);
  void SetJourneesAIgnorer(const TypeJoursSemaine& valeur);                // 6
  void SetRepartitionServicesDP(bool valeur);                              // 7
  void SetRegroupementRencontres(const TypeRegroupementRencontre& valeur);  // 8
  void SetMaxContraintesParRessource(Cardinal valeur);                     // 9
  void SetIndispANePasAppliquer(const TypeDiagnostics& valeur);            // 10
  // 11: "GR" always, then "AC", "NB", "S1", "S2" when changed; `valeurs` packed from the low
  // byte up.
  void SetAssouplissement(TypeGenreAssouplissement genre, Cardinal valeurs);
  void SetViolationsActives(bool valeur);                                  // 12
  void SetEtalerCoursSurSemaineOptim(bool valeur);                         // 13
  void SetAutoriserDepassementSeuils(bool valeur);                         // 14
  // 15: "GO" always, then "P1", "P2", "P3" when changed; `liste` P1, P2, P3 from the low byte
  // up, each a choice (ERangeError otherwise).
  void SetPrioritesOptimisation(TypeTypeOptim genre, Cardinal liste);
  // The grouping and free-day weights of the country's secondary spreading when the flag is
  // the country's own, else the country's defaults.
  void SetEtalerCoursSurSemaineAuto(bool professeurs);
  // The service's form also takes a classes flag. One pair of weights serves teachers and
  // classes and follows the teachers' choice: the classes flag changes nothing.
  void SetEtalerCoursSurSemaineAuto(bool professeurs, bool /*classes*/) {
    SetEtalerCoursSurSemaineAuto(professeurs);
  }

 private:
  TParametresGrille* FGrille;  // not owned
  TypeOptions FOptionsCalcul{};
  TypeOptionsMultiCalcul FOptionsMultiCalcul{};
  bool FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  TypeInfosPoids FInfosPoids;
  TypeJoursSemaine FJourneesAIgnorer;
  bool FRepartitionServicesDP = false;
  TypeRegroupementRencontre FRegroupementRencontres;
  Cardinal FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  TypeAssouplissements FAssouplissements{};
  bool FViolationsActives = false;
  bool FEtalerCoursSurSemaineOptim = false;
  bool FAutoriserDepassementSeuils = false;
  TypePrioritesOptimisation FPriorites{};
};

}  // namespace ql
