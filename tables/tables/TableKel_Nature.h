// Natures of an orientation decision (apprenticeship, moving up, repeating the year...). The
// five predefined natures are unique by origin and can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationNature.h"

namespace ql {

struct TypeNature {
  Cardinal Ident = 0;
  TypeOrigineCreationNature OrigineCreation{};
  String Libelle;  // unique
  Cardinal Ordre = 0;
};
QL_RECORD(TypeNature, Ident, OrigineCreation, Libelle, Ordre)

class TXiNature_Base : public TXiClientServeur<TypeNature> {
  QL_CLASS(TXiNature_Base, TXiClientServeur<TypeNature>)

 public:
  TXiNature_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNature& AContenu) = 0;

 protected:
  TIndexComparaison<TypeNature>* IndexLibelle;       // U (Libelle)
  TIndexComparaison<TypeNature>* IndexOrdreLibelle;  // N (Ordre, Libelle)
  TIndexComparaison<TypeNature>* IndexOrigine;       // by filter (OrigineCreation)
};

class TXiNature : public TXiNature_Base {
  QL_CLASS(TXiNature, TXiNature_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstNatureUtilisateur(ANumero); }
  void InitialiserArticle(TypeNature& AContenu) override;
  // The predefined natures (1 to 5) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeNature& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // The predefined nature of that origin; 0 for the user origin (no search) or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationNature AOrigine);
  Cardinal NumeroNaturePassage() { return ChercherParOrigineCreation(TypeOrigineCreationNature::OCN_Pre_Passage); }
  // The origin of a label of a base written before origins were stored: blanks and control
  // characters around it removed, then compared without case.
  static TypeOrigineCreationNature OrigineCreationDepuisLibelle(StringView ALibelle);

 private:
  bool EstNatureUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
