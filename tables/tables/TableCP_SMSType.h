// SMS templates in the record form shared with the maker's other products: a name and a text
// with a category and a recipient kind, stored as 32-bit integers (TableKel_SMSType converts).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

struct TypeSMSTypeCP {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  Integer _GenreDestinataire = 0;
  Integer _Categorie = 0;
  String Libelle;  // unique for one recipient kind and unique in one category
  String Texte;
  ByteBool ProposeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  Cardinal _OptionsVisibilite = 0;
};
QL_RECORD(TypeSMSTypeCP, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte, ProposeParDefaut,
          ProduitsUtilisateurs, _OptionsVisibilite)

class TXiSMSTypeCP_Base : public TXiClientServeur<TypeSMSTypeCP> {
  QL_CLASS(TXiSMSTypeCP_Base, TXiClientServeur<TypeSMSTypeCP>)

 public:
  TXiSMSTypeCP_Base();

 protected:
  TIndexComparaison<TypeSMSTypeCP>* IndexGenreDestinataireLibelle;           // U (_GenreDestinataire, Libelle)
  TIndexComparaison<TypeSMSTypeCP>* IndexCategorieLibelle;                   // U (_Categorie, Libelle)
  TIndexComparaison<TypeSMSTypeCP>* IndexGenreDestinataireCategorieLibelle;  // N
};

struct TypeEtatSMSTypeCP {
  TypeEnsembleCardinal Proteges;
};

class TXiSMSTypeCP : public TXiAvecEtat<TXiSMSTypeCP_Base, TypeEtatSMSTypeCP> {
  QL_CLASS(TXiSMSTypeCP, TXiSMSTypeCP_Base)

 public:
  using TXiAvecEtat<TXiSMSTypeCP_Base, TypeEtatSMSTypeCP>::TXiAvecEtat;

  // A protected template can be neither modified nor deleted.
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  // The base's initial records protect each predefined template; not stored.
  void ProtegerSMSType(Cardinal ANumero);

  // The template with ASMS's recipient kind and label; 0 when none.
  Cardinal ChercherPar_GenreDestinataireLibelle(const TypeSMSTypeCP& ASMS);
  // By label.
  std::vector<Cardinal> ListeParValeursGenreDestinataireCategorie(Integer AGenreDestinataire, Integer ACategorie);
  String LibelleSMSType(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeSMSTypeCP::Libelle); }
};

}  // namespace ql
