// Local copies of the user groups of the users' base, attached to their original by number.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeCopieGroupeUtilisateur {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroOriginal = 0;  // 0 when attached to none
};
QL_RECORD(TypeCopieGroupeUtilisateur, Ident, Nom, NumeroOriginal)

namespace TableKel_CopieGroupeUtilisateur {
// The copy of that name: the first one not attached to an original when several bear it, else
// the first one; 0 when none.
template <typename T>
Cardinal ChercherCopieParNom(TIndexComparaison<T>* AIndex, const TXiClientServeur<T>& ATable, const String& ANom) {
  const std::vector<Cardinal> copies = OutilsTables::ListePar(AIndex, &T::Nom, ANom);
  if (copies.size() <= 1) return copies.empty() ? 0 : copies.front();
  for (Cardinal n : copies)
    if (OutilsTables::Champ(ATable, n, &T::NumeroOriginal) == 0) return n;
  return copies.front();
}
}  // namespace TableKel_CopieGroupeUtilisateur

class TXiCopieGroupeUtilisateur_Base : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
  QL_CLASS(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>)

 public:
  TXiCopieGroupeUtilisateur_Base();
  virtual TypeModeIndexation FiltreNumeroOriginal(const TypeCopieGroupeUtilisateur& AContenu) = 0;

 protected:
  TIndexComparaison<TypeCopieGroupeUtilisateur>* IndexNom;       // N (Nom)
  TIndexComparaison<TypeCopieGroupeUtilisateur>* IndexOriginal;  // U by filter (NumeroOriginal)
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  QL_CLASS(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

 public:
  using TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base;
  // Only attached copies enter, as unique entries.
  TypeModeIndexation FiltreNumeroOriginal(const TypeCopieGroupeUtilisateur& AContenu) override;

  Cardinal ChercherParOriginal(Cardinal AOriginal);
  Cardinal ChercherParNom(const String& ANom) {
    return TableKel_CopieGroupeUtilisateur::ChercherCopieParNom(IndexNom, *this, ANom);
  }
};

}  // namespace ql
