// The symptoms a pupil can come to the infirmary with: seven predefined ones, unique by origin
// and unchangeable, and the user's own.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationSymptomeMedical.h"

namespace ql {

struct TypeSymptomeMedical {
  Cardinal Ident = 0;
  TypeOrigineCreationSymptomeMedical OrigineCreation{};
  String Libelle;  // unique
};
QL_RECORD(TypeSymptomeMedical, Ident, OrigineCreation, Libelle)

class TXiSymptomeMedical_Base : public TXiClientServeur<TypeSymptomeMedical> {
  QL_CLASS(TXiSymptomeMedical_Base, TXiClientServeur<TypeSymptomeMedical>)

 public:
  TXiSymptomeMedical_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeSymptomeMedical& AContenu) = 0;

 protected:
  TIndexComparaison<TypeSymptomeMedical>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeSymptomeMedical>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
  QL_CLASS(TXiSymptomeMedical, TXiSymptomeMedical_Base)

 public:
  // Only the user's symptoms.
  bool EstModifiable(Cardinal ANumero) override { return EstSymptomeUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstSymptomeUtilisateur(ANumero); }
  // The predefined symptoms (1 to 7) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeSymptomeMedical& AContenu) override;

  // The predefined symptom of that origin; 0 for the user origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationSymptomeMedical AOrigine);
  // The origin of a label of a base written before origins were stored: the whole text
  // compared without case (blanks around it count).
  static TypeOrigineCreationSymptomeMedical OrigineCreationDepuisLibelle(StringView ALibelle);

 private:
  bool EstSymptomeUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
