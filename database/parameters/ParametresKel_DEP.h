// Settings of the absenteeism statistics for the ministry's statistics department ("DEP").
#pragma once

#include "foundation/containers/Type_ArrayDemiJourOfTDateTime.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresDEP : public TParametresBase {
  QL_CLASS(TParametresDEP, TParametresBase)

 public:
  TParametresDEP();
  ~TParametresDEP() override;

  // SeuilDEP 2 hours and no open half-day; the closing days stay.
  void InitialiserParDefaut() override;
  // 1: unnamed real; 2: "DJ" half-day (refused out of range), "JO" date, "OA" add; 3: unnamed
  // integer.
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  Double GetSeuilDEP() const { return FSeuilDEP; }
  const TArrayDemiJourOfTDateTime& GetJoursFermeture() const { return *FJoursFermeture; }
  TArrayDemiJourOfTDateTime& JoursFermeture() { return *FJoursFermeture; }
  Integer GetNbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

  void SetSeuilDEP(Double valeur);  // in days
  // No equality test: always the rollback copy and, unless local, the order.
  void SetJourFermeture(TypeDemiJournee demiJournee, bool ajouter, TDateTime date);
  void SetNbDemiJourneesOuvrees(Integer valeur);
  // Both sets replaced by copies of the list's, without rollback copy or order (block reading).
  void SetJoursFermeture(const TArrayDemiJourOfTDateTime& jours);

 private:
  Double FSeuilDEP = 0;
  Possede<TArrayDemiJourOfTDateTime> FJoursFermeture;
  Integer FNbDemiJourneesOuvrees = 0;
};

}  // namespace ql
