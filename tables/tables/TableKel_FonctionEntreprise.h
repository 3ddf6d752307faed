// The functions held in a company: the position of its contact person or of a tutor.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeFonctionEntreprise {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeFonctionEntreprise, Ident, Nom)

class TXiFonctionEntreprise_Base : public TXiClientServeur<TypeFonctionEntreprise> {
  QL_CLASS(TXiFonctionEntreprise_Base, TXiClientServeur<TypeFonctionEntreprise>)

 public:
  TXiFonctionEntreprise_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

 protected:
  TIndexComparaison<TypeFonctionEntreprise>* IndexNom;  // U (Nom)
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
  QL_CLASS(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)

 public:
  Cardinal ChercherParNom(const String& ANom) {
    return OutilsTables::ChercherPar(IndexNom, &TypeFonctionEntreprise::Nom, ANom);
  }
};

}  // namespace ql
