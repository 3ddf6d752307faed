// The parameters of resources: the naming rules of class parts, partitions and automatic groups,
// and the service quota given to new teachers.
#pragma once

#include "foundation/values/Duree.h"
#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_NommageGroupeKel.h"
#include "tables/types/Type_NommagePartieKel.h"

namespace ql {

class TDictionnaireParametres;

class TParametresRessources : public TParametresBase {
  QL_CLASS(TParametresRessources, TParametresBase)

 public:
  // The defaults, recording nothing; the quota is the distribution country's.
  void InitialiserParDefaut() override;
  // Replays an order through its setter; unknown orders are ignored.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  const TypeNommagePartie& NommageParties() const { return FNommageParties; }
  const TypeNommageGroupe& NommageGroupes() const { return FNommageGroupes; }
  TypeDuree QuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }

  // Order 1 with one named value per field that changed, in the record's order.
  void SetNommageParties(const TypeNommagePartie& ANommage);
  // Order 2: "PatternNom" (the four components as one value, the first in the low byte) and
  // "SuffixeNom", each when it changed.
  void SetNommageGroupes(const TypeNommageGroupe& ANommage);
  // Order 3; the quota in days, compared exactly.
  void SetQuotiteProfesseurParDefaut(Double AValeur);

 private:
  TypeNommagePartie FNommageParties;
  TypeNommageGroupe FNommageGroupes;
  TypeDuree FQuotiteProfesseurParDefaut;
};

}  // namespace ql
