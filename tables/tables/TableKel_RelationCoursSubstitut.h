// Course substitutions: a substitute course replaces a normal course in a set of weeks.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCours;

struct TypeRelationCoursSubstitut {
  Cardinal Ident = 0;
  Cardinal NumeroCoursNormal = 0;
  Cardinal NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;
};
QL_RECORD(TypeRelationCoursSubstitut, Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine)

class TXiRelationCoursSubstitut_Base : public TXiClientServeur<TypeRelationCoursSubstitut> {
  QL_CLASS(TXiRelationCoursSubstitut_Base, TXiClientServeur<TypeRelationCoursSubstitut>)

 public:
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ACours);
  void DeclarerReferences() override;

  // The normal course of the substitute's first relation (by normal course); 0 when none.
  Cardinal LireParCoursSubstitut(Cardinal ASubstitut);
  // The substitutes of the normal course whose weeks meet ADomaine (weeks 1 to 52).
  void SelectionParCoursNormal(Cardinal ANormal, const TypeDomaine& ADomaine, std::vector<Cardinal>& ASubstituts);

 protected:
  using TIndex = TIndexComparaison<TypeRelationCoursSubstitut>;
  TXiCours* FCours;
  TIndex* IndexNormalSubstitut;  // U (NumeroCoursNormal, NumeroCoursSubstitut)
  TIndex* IndexSubstitutNormal;  // N (NumeroCoursSubstitut, NumeroCoursNormal)
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  QL_CLASS(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)

 public:
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  // By substitute.
  std::vector<Cardinal> ListeParCoursNormal(Cardinal ANormal);
  // By normal course.
  std::vector<Cardinal> ListeParCoursSubstitut(Cardinal ASubstitut);
  Cardinal ChercherParCoursNormalCoursSubstitut(Cardinal ANormal, Cardinal ASubstitut);
  // The normal courses the substitute replaces, by number.
  std::vector<Cardinal> ArticlesParCoursSubstitut(Cardinal ASubstitut);
  // The union of the weeks of all the normal course's substitutions.
  void DomaineSubstitue(Cardinal ANormal, TypeDomaine& ASemaines);
  // The weeks of the substitute's first relation (by normal course); empty when none.
  void SelectionParCoursSubstitut(Cardinal ASubstitut, TypeDomaine& ASemaines);
};

}  // namespace ql
