// Pupil-absence motives: the school's list of reasons, with the letter and SMS templates
// proposed for each; the example motives of a new base carry an origin of their own.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationMotifAbsenceEleve.h"

namespace ql {

class TXiLettreType;
class TXiSMSType;

struct TypeMotifAbsenceEleve {
  Cardinal Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation{};
  String Code;
  String Libelle;
  Integer Couleur = 0;
  ByteBool Sante;
  ByteBool Recevable;
  ByteBool HorsEtablissement;
  Cardinal NumeroLettreType = 0;
  ByteBool Dispense;
  Cardinal NumeroSMSType = 0;
};
QL_RECORD(TypeMotifAbsenceEleve, Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable, HorsEtablissement,
          NumeroLettreType, Dispense, NumeroSMSType)

class TXiMotifAbsenceEleve_Base : public TXiClientServeur<TypeMotifAbsenceEleve> {
  QL_CLASS(TXiMotifAbsenceEleve_Base, TXiClientServeur<TypeMotifAbsenceEleve>)

 public:
  // The letter and SMS template tables.
  TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMotifAbsenceEleve& AContenu) = 0;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeMotifAbsenceEleve>;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndex* IndexLibelle;     // U (Libelle)
  TIndex* IndexOrigine;     // by filter (OrigineCreation)
  TIndex* IndexLettreType;  // N (NumeroLettreType)
  TIndex* IndexSMSType;     // N (NumeroSMSType)
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
  QL_CLASS(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)

 public:
  using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;
  void InitialiserArticle(TypeMotifAbsenceEleve& AContenu) override;
  // Example origins (1 to 18) enter as unique entries; the user's motives stay out.
  TypeModeIndexation FiltreOrigineCreation(const TypeMotifAbsenceEleve& AContenu) override;

  // The example origin whose label ALibelle is (case ignored), else OCMAE_Utilisateur: the
  // readers of older bases give converted motives their origin through it.
  static TypeOrigineCreationMotifAbsenceEleve OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
