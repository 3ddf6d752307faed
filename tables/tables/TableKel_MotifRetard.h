// Lateness motives: the reasons given for a lateness, with the templates sent for them and
// whether a lateness of that reason is excused.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationMotifRetard.h"

namespace ql {

class TXiLettreType;
class TXiSMSType;

struct TypeMotifRetard {
  Cardinal Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation{};
  String Code;
  String Libelle;
  Integer Couleur = 0;
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
  ByteBool Dispense;
};
QL_RECORD(TypeMotifRetard, Ident, OrigineCreation, Code, Libelle, Couleur, NumeroLettreType, NumeroSMSType, Dispense)

class TXiMotifRetard_Base : public TXiClientServeur<TypeMotifRetard> {
  QL_CLASS(TXiMotifRetard_Base, TXiClientServeur<TypeMotifRetard>)

 public:
  TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMotifRetard& AContenu) = 0;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeMotifRetard>;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndex* IndexLibelle;     // U (Libelle)
  TIndex* IndexOrigine;     // by filter (OrigineCreation): stays empty
  TIndex* IndexLettreType;  // N (NumeroLettreType)
  TIndex* IndexSMSType;     // N (NumeroSMSType)
};

class TXiMotifRetard : public TXiMotifRetard_Base {
  QL_CLASS(TXiMotifRetard, TXiMotifRetard_Base)

 public:
  using TXiMotifRetard_Base::TXiMotifRetard_Base;
  void InitialiserArticle(TypeMotifRetard& AContenu) override;
  // Example motives are ordinary records: none enters the origin index.
  TypeModeIndexation FiltreOrigineCreation(const TypeMotifRetard& AContenu) override;

  // The example origin whose label ALibelle is (case ignored), else OCMR_Utilisateur.
  static TypeOrigineCreationMotifRetard OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
