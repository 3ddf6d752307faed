// Letter templates in the record form shared with the maker's other products: a stored
// word-processing document with a name, a category, the kinds of person it is addressed to and
// about, an optional letterhead and an optional follow-up template. This product's enumerations
// are stored as 32-bit integers (TableKel_LettreType converts them).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

class TXiEntete;
class TXiFichierExterne;

struct TypeLettreTypeCP {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  String Libelle;  // unique for one recipient kind
  Integer _Categorie = 0;
  Cardinal IdentLettreTypeSuivante = 0;  // identifier of the follow-up template; 0 none
  Cardinal DelaiLettreTypeSuivante = 0;
  Cardinal NumeroFichierExterne = 0;  // the template's document; never 0
  TDateTime DateCreation;
  Integer _GenreDestinataire = 0;
  Integer _GenreCible = 0;
  ByteBool ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  Cardinal _OptionsVisibilite = 0;
  ByteBool FichierPresent;
  ByteBool EstExtrait;
  Cardinal NumeroEntete = 0;
};
QL_RECORD(TypeLettreTypeCP, Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
          DelaiLettreTypeSuivante, NumeroFichierExterne, DateCreation, _GenreDestinataire, _GenreCible,
          ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, EstExtrait, NumeroEntete)

class TXiLettreTypeCP_Base : public TXiClientServeur<TypeLettreTypeCP> {
  QL_CLASS(TXiLettreTypeCP_Base, TXiClientServeur<TypeLettreTypeCP>)

 public:
  TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes);
  void DeclarerReferences() override;

  // The templates printed with a letterhead (listed before the letterhead goes).
  std::vector<Cardinal> ListeParEntete(Cardinal AEntete);

  TXiEntete* FEntetes;
  TXiFichierExterne* FFichiersExternes;

 protected:
  TIndexComparaison<TypeLettreTypeCP>* IndexLibelle;                   // N (Libelle)
  TIndexComparaison<TypeLettreTypeCP>* IndexLibelleGenreDestinataire;  // U (Libelle, _GenreDestinataire)
  TIndexComparaison<TypeLettreTypeCP>* IndexCategorieLibelle;          // N (_Categorie, Libelle)
  TIndexComparaison<TypeLettreTypeCP>* IndexGenreDestinataireCategorieLibelle;  // N
  TIndexComparaison<TypeLettreTypeCP>* IndexGenreDestinataireOrigine;  // N (_GenreDestinataire, _OrigineCreation)
  TIndexComparaison<TypeLettreTypeCP>* IndexEntete;                    // N (NumeroEntete)
  TIndexComparaison<TypeLettreTypeCP>* IndexFichierExterne;            // N (NumeroFichierExterne)
  TIndexComparaison<TypeLettreTypeCP>* IndexLettreTypeSuivante;        // N (IdentLettreTypeSuivante)
};

struct TypeEtatLettreTypeCP {
  TypeEnsembleCardinal Proteges;
};

class TXiLettreTypeCP : public TXiAvecEtat<TXiLettreTypeCP_Base, TypeEtatLettreTypeCP> {
  QL_CLASS(TXiLettreTypeCP, TXiLettreTypeCP_Base)

 public:
  using TXiAvecEtat<TXiLettreTypeCP_Base, TypeEtatLettreTypeCP>::TXiAvecEtat;

  // A protected template may be modified, not deleted (also answered for a missing number).
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  // The base's initial records protect each predefined template; not stored.
  void ProtegerLettreType(Cardinal ANumero);

  // The first template, in label order, with ALettre's label (imports name templates by label).
  Cardinal ChercherParLibelle(const TypeLettreTypeCP& ALettre);
  std::vector<Cardinal> ListeParLibelle(const String& ALibelle);
  // By label.
  std::vector<Cardinal> ListeParValeursGenreDestinataireCategorie(Integer AGenreDestinataire, Integer ACategorie);
  std::vector<Cardinal> ListeParFichierExterne(Cardinal AFichierExterne);
  // The templates whose follow-up is that identifier, in number order (0: those without one).
  std::vector<Cardinal> ListeParLettreTypeSuivante(Cardinal AIdentLettreType) const;

  bool EstFichierPresent(Cardinal ANumero) const;
  String LibelleLettreType(Cardinal ANumero) const;
  Integer CategorieLettreType(Cardinal ANumero) const;
  Integer GenreDestinataireLettreType(Cardinal ANumero) const;
  Cardinal NumeroEnteteLettreType(Cardinal ANumero) const;
  // The name under which a new template's document is stored as an external file.
  static String NomFichierLettreType(const String& ANomFichier) { return ANomFichier; }
};

}  // namespace ql
