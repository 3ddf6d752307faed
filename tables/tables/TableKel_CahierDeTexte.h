// Entries of the homework book: one course over a set of weeks, published or not, with the
// teacher's private comment; contents and work to do are attached by their relation table.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCours;

struct TypeCahierDeTexte {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  TypeDomaine Domaine;
  ByteBool Publie;
  String CommentairePrive;
};
QL_RECORD(TypeCahierDeTexte, Ident, NumeroCours, Domaine, Publie, CommentairePrive)

class TXiCahierDeTexte_Base : public TXiClientServeur<TypeCahierDeTexte> {
  QL_CLASS(TXiCahierDeTexte_Base, TXiClientServeur<TypeCahierDeTexte>)

 public:
  explicit TXiCahierDeTexte_Base(TXiCours* ACours);
  void DeclarerReferences() override;

  TXiCours* FCours;

 protected:
  TIndexComparaison<TypeCahierDeTexte>* IndexCoursDomaine;  // N (NumeroCours, Domaine)
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
  QL_CLASS(TXiCahierDeTexte, TXiCahierDeTexte_Base)

 public:
  using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

  // By weeks.
  std::vector<Cardinal> ListeParCours(Cardinal ACours);
  // The entry of that course with exactly those weeks.
  Cardinal ChercherParCoursDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  Cardinal NumeroCoursDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeCahierDeTexte::NumeroCours);
  }
  // The empty domain when N is no entry.
  TypeDomaine DomaineDeCahierDeTexte(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeCahierDeTexte::Domaine);
  }
  // Whether N exists and shares one of the weeks 1 to 52 with ADomaine.
  bool ConcerneSemaines(Cardinal ANumero, const TypeDomaine& ADomaine) const;
};

}  // namespace ql
