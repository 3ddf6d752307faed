// Service modalities of teachers (full time, shared time, half time...); the predefined ones can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

enum class TypeOrigineCreationModaliteService : Byte { OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps };
QL_ENUM(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

struct TypeModaliteService {
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeModaliteService, Ident, OrigineCreation, Libelle)

class TXiModaliteService_Base : public TXiClientServeur<TypeModaliteService> {
  QL_CLASS(TXiModaliteService_Base, TXiClientServeur<TypeModaliteService>)

 public:
  TXiModaliteService_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModaliteService& AContenu) = 0;

 protected:
  TIndexComparaison<TypeModaliteService>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeModaliteService>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiModaliteService : public TXiModaliteService_Base {
  QL_CLASS(TXiModaliteService, TXiModaliteService_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstModalitePredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstModalitePredefinie(ANumero); }
  // Predefined records (1 to 3) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeModaliteService& AContenu) override;

  // N exists with a predefined origin.
  bool EstModalitePredefinie(Cardinal ANumero) const;
  Cardinal ChercherParLibelle(const String& ALibelle);
  // The predefined record of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationModaliteService AOrigine);
};

}  // namespace ql
