// Local copies of the users of the users' base, attached to their original by number and to
// the copy of their group.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"

namespace ql {

struct TypeCopieUtilisateur {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroOriginal = 0;  // 0 when attached to none
  Cardinal NumeroCopieGroupe = 0;
};
QL_RECORD(TypeCopieUtilisateur, Ident, Nom, NumeroOriginal, NumeroCopieGroupe)

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
  QL_CLASS(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)

 public:
  explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreNumeroOriginal(const TypeCopieUtilisateur& AContenu) = 0;

 protected:
  TXiCopieGroupeUtilisateur* FCopiesGroupe;
  TIndexComparaison<TypeCopieUtilisateur>* IndexNom;          // N (Nom)
  TIndexComparaison<TypeCopieUtilisateur>* IndexOriginal;     // U by filter (NumeroOriginal)
  TIndexComparaison<TypeCopieUtilisateur>* IndexCopieGroupe;  // N (NumeroCopieGroupe)
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  QL_CLASS(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

 public:
  using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;
  // Only attached copies enter, as unique entries.
  TypeModeIndexation FiltreNumeroOriginal(const TypeCopieUtilisateur& AContenu) override;

  Cardinal ChercherParOriginal(Cardinal AOriginal);
  Cardinal ChercherParNom(const String& ANom) {
    return TableKel_CopieGroupeUtilisateur::ChercherCopieParNom(IndexNom, *this, ANom);
  }
  std::vector<Cardinal> ListeParCopieGroupe(Cardinal ACopieGroupe);
};

}  // namespace ql
