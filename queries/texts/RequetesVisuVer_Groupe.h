// The names lists and report cards show for groups.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiGroupe;
struct TypeGroupe;

class TRequetesVisuGroupe : public TRequetesVisu {
  QL_CLASS(TRequetesVisuGroupe, TRequetesVisu)

 public:
  explicit TRequetesVisuGroupe(TXiGroupe* AGroupes) : FGroupes(AGroupes) {}

  void StrNomDeGroupe(Cardinal AGroupe, String& ATexte) const;
  static void StrNomDeGroupeDeLArticle(const TypeGroupe& AGroupe, String& ATexte);

 private:
  TXiGroupe* FGroupes;
};

}  // namespace ql
