// This edition's own parameter set ("QUILLARY"): what taking a teacher's base from a school
// base and bringing it back needs. It takes no part in modification orders.
#pragma once

#include "database/parameters/ParametresKel_ArticlesSupprimes.h"
#include "database/parameters/ParametresKel_CompteurIdentBaseDOrigine.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresQuillary : public TParametresBase {
  QL_CLASS(TParametresQuillary, TParametresBase)

 public:
  TParametresQuillary();
  ~TParametresQuillary() override;

  // Empties the counters and the deleted-article lists; the modified flag and the export date
  // stay.
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer, const TDictionnaireParametres&) override {}

  TCompteurIdentBaseDOrigine* GetCompteurIdentBaseDOrigine() const { return FCompteurs.get(); }
  TArticlesSupprimes* GetArticlesSupprimes() const { return FArticlesSupprimes.get(); }
  bool GetBaseProfModifiee() const { return FBaseProfModifiee; }
  void SetBaseProfModifiee(bool valeur) { FBaseProfModifiee = valeur; }
  TDateTime GetDateExport() const { return FDateExport; }
  void SetDateExport(TDateTime valeur) { FDateExport = valeur; }

 private:
  Possede<TCompteurIdentBaseDOrigine> FCompteurs;
  Possede<TArticlesSupprimes> FArticlesSupprimes;
  bool FBaseProfModifiee = false;
  TDateTime FDateExport;
};

}  // namespace ql
