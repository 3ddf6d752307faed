// Kinds of establishment: the reserved empty kind, collège and lycée (predefined), the user's.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationGenreEtablissement : Byte { OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee };
QL_ENUM(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee)

struct TypeGenreEtablissement {
  Cardinal Ident = 0;
  TypeOrigineCreationGenreEtablissement OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeGenreEtablissement, Ident, OrigineCreation, Libelle)

class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement> {
  QL_CLASS(TXiGenreEtablissement_Base, TXiClientServeur<TypeGenreEtablissement>)

 public:
  TXiGenreEtablissement_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeGenreEtablissement& AContenu) = 0;

 protected:
  TIndexComparaison<TypeGenreEtablissement>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeGenreEtablissement>* IndexOrigine;  // by filter (OrigineCreation)
};

struct TypeEtatGenreEtablissement {
  Cardinal NumeroGenreVide = 0;
};

class TXiGenreEtablissement : public TXiAvecEtat<TXiGenreEtablissement_Base, TypeEtatGenreEtablissement> {
  QL_CLASS(TXiGenreEtablissement, TXiGenreEtablissement_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  void InitialiserArticle(TypeGenreEtablissement& AContenu) override;
  // Predefined kinds (empty, collège, lycée) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeGenreEtablissement& AContenu) override;

  bool EstPredefini(Cardinal ANumero) const;
  Cardinal ChercherParLibelle(const String& ALibelle);
  // The kind of a predefined origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationGenreEtablissement AOrigine);
  Cardinal NumeroGenreVide() const { return EtatPropre().NumeroGenreVide; }
  void SetNumeroGenreVide(Cardinal ANumero) { ModifierEtat(&TypeEtatGenreEtablissement::NumeroGenreVide, ANumero); }
};

}  // namespace ql
