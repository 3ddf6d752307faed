// Course contents of the homework book and of progression folders: a title and the content,
// in an optional category.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCategorieCahierDeTexte;

struct TypeContenuDeCours {
  Cardinal Ident = 0;
  Cardinal NumeroCategorie = 0;  // 0: none
  String Titre;
  String Libelle;
};
QL_RECORD(TypeContenuDeCours, Ident, NumeroCategorie, Titre, Libelle)

class TXiContenuDeCours_Base : public TXiClientServeur<TypeContenuDeCours> {
  QL_CLASS(TXiContenuDeCours_Base, TXiClientServeur<TypeContenuDeCours>)

 public:
  explicit TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories);
  void DeclarerReferences() override;

  TXiCategorieCahierDeTexte* FCategories;

 protected:
  TIndexComparaison<TypeContenuDeCours>* IndexCategorie;  // N (NumeroCategorie)
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
  QL_CLASS(TXiContenuDeCours, TXiContenuDeCours_Base)

 public:
  using TXiContenuDeCours_Base::TXiContenuDeCours_Base;

  std::vector<Cardinal> ListeParCategorie(Cardinal ACategorie) {
    return OutilsTables::ListePar(IndexCategorie, &TypeContenuDeCours::NumeroCategorie, ACategorie);
  }
};

}  // namespace ql
