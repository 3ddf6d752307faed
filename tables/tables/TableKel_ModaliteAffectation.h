// Posting modalities of teachers (permanent post, replacement...); the predefined ones can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

enum class TypeOrigineCreationModaliteAffectation : Byte { OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement };
QL_ENUM(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

struct TypeModaliteAffectation {
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeModaliteAffectation, Ident, OrigineCreation, Libelle)

class TXiModaliteAffectation_Base : public TXiClientServeur<TypeModaliteAffectation> {
  QL_CLASS(TXiModaliteAffectation_Base, TXiClientServeur<TypeModaliteAffectation>)

 public:
  TXiModaliteAffectation_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModaliteAffectation& AContenu) = 0;

 protected:
  TIndexComparaison<TypeModaliteAffectation>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeModaliteAffectation>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
  QL_CLASS(TXiModaliteAffectation, TXiModaliteAffectation_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstModalitePredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstModalitePredefinie(ANumero); }
  void InitialiserArticle(TypeModaliteAffectation& AContenu) override;
  // Predefined records (1 to 2) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeModaliteAffectation& AContenu) override;

  // N exists with a predefined origin.
  bool EstModalitePredefinie(Cardinal ANumero) const;
  Cardinal ChercherParLibelle(const String& ALibelle);
  // The predefined record of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationModaliteAffectation AOrigine);
};

}  // namespace ql
