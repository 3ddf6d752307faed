// Punishment natures: the kinds of punishment the school uses, with the templates sent for
// them; the four predefined natures are fixed.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenrePunition.h"
#include "tables/types/Type_OrigineCreationNaturePunition.h"

namespace ql {

class TXiLettreType;
class TXiSMSType;

struct TypeNaturePunition {
  Cardinal Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation{};
  String Libelle;
  TypeGenrePunition GenrePunition{};
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
};
QL_RECORD(TypeNaturePunition, Ident, OrigineCreation, Libelle, GenrePunition, NumeroLettreType, NumeroSMSType)

class TXiNaturePunition_Base : public TXiClientServeur<TypeNaturePunition> {
  QL_CLASS(TXiNaturePunition_Base, TXiClientServeur<TypeNaturePunition>)

 public:
  TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNaturePunition& AContenu) = 0;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeNaturePunition>;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndex* IndexLibelle;       // U (Libelle)
  TIndex* IndexGenreLibelle;  // U (GenrePunition, Libelle)
  TIndex* IndexOrigine;       // U by filter (OrigineCreation)
  TIndex* IndexLettreType;    // N (NumeroLettreType)
  TIndex* IndexSMSType;       // N (NumeroSMSType)
};

class TXiNaturePunition : public TXiNaturePunition_Base {
  QL_CLASS(TXiNaturePunition, TXiNaturePunition_Base)

 public:
  using TXiNaturePunition_Base::TXiNaturePunition_Base;
  // Only the user's natures may be changed or deleted.
  bool EstModifiable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  // A user nature of kind GP_Autre, without templates.
  void InitialiserArticle(TypeNaturePunition& AContenu) override;
  // The predefined origins (1 to 4) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeNaturePunition& AContenu) override;

  // 0 for the user's origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationNaturePunition AOrigine);
  Cardinal NatureExclusionCours() {
    return ChercherParOrigineCreation(TypeOrigineCreationNaturePunition::OCNP_Pre_ExclusionCours);
  }
  // GP_Autre when the nature does not exist.
  TypeGenrePunition GenrePunition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNaturePunition::GenrePunition, TypeGenrePunition::GP_Autre);
  }
  Cardinal NumeroLettreType(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNaturePunition::NumeroLettreType);
  }
  Cardinal NumeroSMSType(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNaturePunition::NumeroSMSType);
  }
  // The predefined origin whose label ALibelle is (case ignored), else OCNP_Utilisateur.
  static TypeOrigineCreationNaturePunition OrigineCreationDepuisLibelle(StringView ALibelle);

 private:
  bool EstNatureUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
