// Natures of a teacher's supporting post; the predefined ones can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

enum class TypeOrigineCreationNatureSupport : Byte { OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB };
QL_ENUM(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB)

struct TypeNatureSupport {
  Cardinal Ident = 0;
  TypeOrigineCreationNatureSupport OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeNatureSupport, Ident, OrigineCreation, Libelle)

class TXiNatureSupport_Base : public TXiClientServeur<TypeNatureSupport> {
  QL_CLASS(TXiNatureSupport_Base, TXiClientServeur<TypeNatureSupport>)

 public:
  TXiNatureSupport_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNatureSupport& AContenu) = 0;

 protected:
  TIndexComparaison<TypeNatureSupport>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeNatureSupport>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiNatureSupport : public TXiNatureSupport_Base {
  QL_CLASS(TXiNatureSupport, TXiNatureSupport_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstNaturePredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstNaturePredefinie(ANumero); }
  // Predefined records (1 to 4) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeNatureSupport& AContenu) override;

  // N exists with a predefined origin.
  bool EstNaturePredefinie(Cardinal ANumero) const;
  // The predefined record of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationNatureSupport AOrigine);
};

}  // namespace ql
