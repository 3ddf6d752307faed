// The display table of the product's lists: rows carrying the record shown, up to three sort keys
// (the table's sort depth says how many the order reads), a line count and a free text; and the
// rows the user selected, kept as rows so that a new sort keeps them.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

struct TypeAffichageArticleVD {
  Cardinal Numero = 0;
  String Rang1;
  String Rang2;
  String Rang3;
  Integer NbLignes = 1;
  String Infos;
};
QL_RECORD(TypeAffichageArticleVD, Numero, Rang1, Rang2, Rang3, NbLignes, Infos)

class TAffichageListeArticleVD : public TXiC<TypeAffichageArticleVD> {
  QL_CLASS(TAffichageListeArticleVD, TXiC<TypeAffichageArticleVD>)

 public:
  // ANbTri: 1 orders by Rang1 only, 2 by Rang1 then Rang2, any other value by all three.
  explicit TAffichageListeArticleVD(Integer ANbTri);

  TIndexComparaison<TypeAffichageArticleVD>* IndexAffichage;
  TIndexComparaison<TypeAffichageArticleVD>* IndexNumero;
  Integer NbTri() const { return FNbTri; }

  Integer NombreLignes() { return IndexAffichage->NombreElements(); }
  // The row at rank ANoLigne (from 1); the default row when none. Answers the row's number.
  Cardinal LireLigne(Integer ANoLigne, TypeAffichageArticleVD& ALigne);
  Cardinal LigneDuNumero(Cardinal ANumero);

  // Emptied, the table keeps no selection.
  void Vider() override {
    Selection.clear();
    TXiC<TypeAffichageArticleVD>::Vider();
  }

  // The selected rows (row numbers of this table), in selection order.
  std::vector<Cardinal> Selection;

 private:
  Integer Comparer(const void* A, const void* B, Integer);
  Integer FNbTri;
};

}  // namespace ql
