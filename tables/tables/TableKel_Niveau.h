// Levels of the school. Seven predefined levels (sixième to terminale) are registered by kind;
// the table keeps their numbers with its transaction state.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OptionsDecisionOrientation.h"
#include "tables/types/Type_OptionsDemandeFamille.h"
#include "tables/types/Type_OrigineCreationNiveau.h"

namespace ql {

struct TypeNiveau {
  Cardinal Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation{};
  String Libelle;
  String TexteInformatif;
  ByteBool PublierTexteInformatif;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  Integer NombreMaxDemandeFamille = 0;
};
QL_RECORD(TypeNiveau, Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif, OptionsDemandeFamille,
          OptionsDecisionOrientation, NombreMaxDemandeFamille)

class TXiNiveau_Base : public TXiClientServeur<TypeNiveau> {
  QL_CLASS(TXiNiveau_Base, TXiClientServeur<TypeNiveau>)

 public:
  TXiNiveau_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNiveau& AContenu) = 0;
  // The display order: predefined levels first by origin (sixième to terminale), then the
  // user's levels by label, case ignored.
  static Integer ComparerNiveaux(const void* A, const void* B, Integer ANbChamps);

 protected:
  TIndexComparaison<TypeNiveau>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeNiveau>* IndexOrigine;  // by filter (OrigineCreation)
  TIndexComparaison<TypeNiveau>* IndexOrdre;    // N (ComparerNiveaux)
};

// The registered predefined levels, by kind 1 to 7 (entry 0 unused).
struct TypeEtatNiveau {
  std::array<Cardinal, 8> NiveauxPredefinis{};
};

class TXiNiveau : public TXiAvecEtat<TXiNiveau_Base, TypeEtatNiveau> {
  QL_CLASS(TXiNiveau, TXiNiveau_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return EstSupprimable(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override;
  void InitialiserArticle(TypeNiveau& AContenu) override;
  // Predefined levels (1 to 7) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeNiveau& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // 0 for an empty text or no such level; else its number, its record copied.
  Cardinal LireParLibelle(const String& ALibelle, TypeNiveau& AContenu);
  Cardinal NumeroNiveauSansLibelle() { return ChercherParLibelle(String()); }
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationNiveau AOrigine);
  Cardinal NumeroNiveauSixieme() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_6EME); }
  Cardinal NumeroNiveauCinquieme() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_5EME); }
  Cardinal NumeroNiveauQuatrieme() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_4EME); }
  Cardinal NumeroNiveauTroisieme() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_3EME); }
  Cardinal NumeroNiveauSeconde() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_2ND); }
  Cardinal NumeroNiveauPremiere() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_1ERE); }
  Cardinal NumeroNiveauTerminale() { return ChercherParOrigineCreation(TypeOrigineCreationNiveau::OCN_Pre_TERMINALE); }
  bool EstNiveauCollege(Cardinal ANumero);
  bool EstNiveauLycee(Cardinal ANumero);

  // AGenre 1 to 7; other kinds are ignored.
  void DeclarerNiveauPredefini(TypeOrigineCreationNiveau AGenre, Cardinal ANumero);
  // The kind under which N is registered (1 to 7, first match); OCN_Utilisateur when none.
  TypeOrigineCreationNiveau GenreNiveauPredefini(Cardinal ANumero) const;
  // "6" to "1" and "T"/"t" by first character, or "SEC..." for seconde; 0 otherwise.
  Cardinal NiveauPredefiniDepuisCode(StringView ACode) const;
  std::vector<Cardinal> NumerosParLibelle() { return IndexLibelle->ListeNumeros(); }
  std::vector<Cardinal> ListeOrdonnee() { return IndexOrdre->ListeNumeros(); }
  // With AAvecGenre, a registered level's label is followed by " (k)".
  String LibelleNiveau(Cardinal ANumero, bool AAvecGenre) const;

 private:
  bool EstUnDe(Cardinal ANumero, std::initializer_list<TypeOrigineCreationNiveau> AOrigines);
};

}  // namespace ql
