// E-mail templates in the record form shared with the maker's other products: a name, a subject
// and a text in a category, the category and the origin stored as 32-bit integers
// (TableKel_MailType reads them through this product's enumerations).
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

struct TypeMailTypeCP {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  Integer _Categorie = 0;
  String Libelle;  // unique in its category
  String Objet;
  String Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  Cardinal _OptionsVisibilite = 0;
};
QL_RECORD(TypeMailTypeCP, Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs,
          _OptionsVisibilite)

class TXiMailTypeCP_Base : public TXiClientServeur<TypeMailTypeCP> {
  QL_CLASS(TXiMailTypeCP_Base, TXiClientServeur<TypeMailTypeCP>)

 public:
  TXiMailTypeCP_Base();

 protected:
  TIndexComparaison<TypeMailTypeCP>* IndexCategorieLibelle;  // U (_Categorie, Libelle)
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
  QL_CLASS(TXiMailTypeCP, TXiMailTypeCP_Base)

 public:
  // The templates of a stored category, by name.
  std::vector<Cardinal> ListeParCategorie(Integer ACategorie);
};

}  // namespace ql
