// Sanction natures: the kinds of sanction the school uses, with the templates sent for them;
// the six predefined natures are fixed.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreSanction.h"
#include "tables/types/Type_OrigineCreationNatureSanction.h"

namespace ql {

class TXiLettreType;
class TXiSMSType;

struct TypeNatureSanction {
  Cardinal Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation{};
  String Libelle;
  TypeGenreSanction GenreSanction{};
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
};
QL_RECORD(TypeNatureSanction, Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType, NumeroSMSType)

class TXiNatureSanction_Base : public TXiClientServeur<TypeNatureSanction> {
  QL_CLASS(TXiNatureSanction_Base, TXiClientServeur<TypeNatureSanction>)

 public:
  TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNatureSanction& AContenu) = 0;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeNatureSanction>;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndex* IndexLibelle;       // U (Libelle)
  TIndex* IndexGenreLibelle;  // U (GenreSanction, Libelle)
  TIndex* IndexOrigine;       // U by filter (OrigineCreation)
  TIndex* IndexLettreType;    // N (NumeroLettreType)
  TIndex* IndexSMSType;       // N (NumeroSMSType)
};

class TXiNatureSanction : public TXiNatureSanction_Base {
  QL_CLASS(TXiNatureSanction, TXiNatureSanction_Base)

 public:
  TXiNatureSanction(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
      : TXiNatureSanction_Base(ALettresTypes, ASMSTypes) {}
  // Only the user's natures may be changed or deleted.
  bool EstModifiable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  // A user nature without templates; its kind stays GS_Avertissement until set.
  void InitialiserArticle(TypeNatureSanction& AContenu) override;
  // The predefined origins (1 to 6) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeNatureSanction& AContenu) override;

  String LibelleNatureSanction(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNatureSanction::Libelle);
  }
  // The predefined origin whose label ALibelle is (case ignored), else OCNS_Utilisateur.
  static TypeOrigineCreationNatureSanction OrigineCreationDepuisLibelle(StringView ALibelle);

 private:
  bool EstNatureUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
