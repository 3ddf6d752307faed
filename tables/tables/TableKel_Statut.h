// Teachers' statuses, each permanent, provisional or neither; the predefined provisional and
// definitive statuses can be neither modified nor deleted, and a new teacher takes the definitive
// one.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_StatutProfesseur.h"

namespace ql {

enum class TypeOrigineCreationStatutProfesseur : Byte { OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif };
QL_ENUM(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)

struct TypeStatut {
  Cardinal Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation{};
  String Libelle;
  TypeStatutProfesseur Statut{};
};
QL_RECORD(TypeStatut, Ident, OrigineCreation, Libelle, Statut)

class TXiStatut_Base : public TXiClientServeur<TypeStatut> {
  QL_CLASS(TXiStatut_Base, TXiClientServeur<TypeStatut>)

 public:
  TXiStatut_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeStatut& AContenu) = 0;

 protected:
  TIndexComparaison<TypeStatut>* IndexLibelle;         // U (Libelle)
  TIndexComparaison<TypeStatut>* IndexOrigine;         // by filter (OrigineCreation)
  TIndexComparaison<TypeStatut>* IndexOrigineLibelle;  // N (!OrigineCreation, Libelle)
  TIndexComparaison<TypeStatut>* IndexOrigineStatut;   // N (!OrigineCreation, Statut)
};

class TXiStatut : public TXiStatut_Base {
  QL_CLASS(TXiStatut, TXiStatut_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstStatutPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstStatutPredefini(ANumero); }
  void InitialiserArticle(TypeStatut& AContenu) override;
  // Predefined statuses (1 and 2) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeStatut& AContenu) override;

  // 0 for OCST_Utilisateur, which the origin index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine);
  Cardinal NumeroStatutDefinitif() { return ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif); }

 private:
  bool EstStatutPredefini(Cardinal ANumero) const;
};

}  // namespace ql
