// Civilities: the title written before a person's name. Predefined titles are registered at
// each opening and can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationCivilite.h"

namespace ql {

struct TypeCivilite {
  Cardinal Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation{};
  String Nom;
};
QL_RECORD(TypeCivilite, Ident, OrigineCreation, Nom)

class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
  QL_CLASS(TXiCivilite_Base, TXiClientServeur<TypeCivilite>)

 public:
  TXiCivilite_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeCivilite& AContenu) = 0;

 protected:
  TIndexComparaison<TypeCivilite>* IndexNom;      // U (Nom)
  TIndexComparaison<TypeCivilite>* IndexOrigine;  // by filter (OrigineCreation)
};

struct TypeEtatCivilite {
  TypeEnsembleCardinal CivilitesPredefinies;
};

class TXiCivilite : public TXiAvecEtat<TXiCivilite_Base, TypeEtatCivilite> {
  QL_CLASS(TXiCivilite, TXiCivilite_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().CivilitesPredefinies.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().CivilitesPredefinies.Contient(ANumero); }
  void InitialiserArticle(TypeCivilite& AContenu) override;
  // Predefined titles (1 to 4) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeCivilite& AContenu) override;

  void AjouterCivilitePredefinie(Cardinal ANumero);
  const TypeEnsembleCardinal& CivilitesPredefinies() const { return EtatPropre().CivilitesPredefinies; }

  Cardinal ChercherParNom(const String& ANom);
  // With ATolerant, the name found ignoring case and accents (first record at its ASCII form).
  Cardinal ChercherParNomEx(const String& ANom, bool ATolerant);
  // The predefined title of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationCivilite AOrigine);
  String NomCivilite(Cardinal ANumero) const;
  bool EstCiviliteNommee(Cardinal ANumero) const;
};

// The predefined title a title of an older base names; AOrigine (3 or 2) is the older format,
// which wrote "M. et Mme" or "M,Mme".
TypeOrigineCreationCivilite OrigineCreationCiviliteDepuisLibelle(StringView ALibelle, Integer AOrigine);

}  // namespace ql
