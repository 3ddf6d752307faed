// The names lists and report cards show for classes.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiClasse;
struct TypeClasse;

class TRequetesVisuClasse : public TRequetesVisu {
  QL_CLASS(TRequetesVisuClasse, TRequetesVisu)

 public:
  explicit TRequetesVisuClasse(TXiClasse* AClasses) : FClasses(AClasses) {}

  void StrNomDeClasse(Cardinal AClasse, String& ATexte) const;
  static void StrNomDeClasseDeLArticle(const TypeClasse& AClasse, String& ATexte);
  // The names in array order: the first non-empty text starts the result, every later name adds
  // the separator and itself (an empty name in the middle still adds its separator).
  void StrNomsDeClasses(const std::vector<Cardinal>& AClasses, StringView ASeparateur, String& ATexte) const;

 private:
  TXiClasse* FClasses;
};

}  // namespace ql
