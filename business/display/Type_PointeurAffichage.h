// The display table: one row per shown record, ordered by its three sort keys compared as the
// user reads them (French collation, case ignored), with the record it shows.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

struct TypeAffichage {
  String Rang1;
  String Rang2;
  String Rang3;
  Cardinal Numero = 0;     // the record shown
  Cardinal ValUtile1 = 0;  // list windows: the row's height in text lines
  Cardinal ValUtile2 = 0;
  Word Moyenne = 0;
  String ChaineUtile;
};
QL_RECORD(TypeAffichage, Rang1, Rang2, Rang3, Numero, ValUtile1, ValUtile2, Moyenne, ChaineUtile)

class TXiAffichage : public TXiC<TypeAffichage> {
  QL_CLASS(TXiAffichage, TXiC<TypeAffichage>)

 public:
  TXiAffichage();

  // Rang1, Rang2, Rang3 ascending; the same descending; unique by Numero.
  TIndexComparaison<TypeAffichage>* IndexAffichage;
  TIndexComparaison<TypeAffichage>* IndexAffichageInverse;
  TIndexComparaison<TypeAffichage>* IndexNumero;

  TGestionCourant<TypeAffichage>* Contenu() const { return Courant(); }
  // The row at rank ARang (from 1) of the index into AContenu; its row number, 0 when none.
  Cardinal LireAffichageALaPosition(TIndexXi* AIndex, Integer ARang, TypeAffichage& AContenu);
  // The row showing that record, 0 when none.
  Cardinal LigneDuNumero(Cardinal ANumero);
  // The records shown, in display order.
  std::vector<Cardinal> NumerosDansOrdreAffichage();

  static Integer ComparerRangs(const TypeAffichage& A, const TypeAffichage& B);
};

}  // namespace ql
