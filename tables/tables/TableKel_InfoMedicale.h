// The vaccinations, allergies and dietary restrictions a pupil's medical dossier can hold: 23
// predefined items, protected each time a base is opened, and the user's own. Personal data:
// nothing of it is ever traced.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreInfoMedicale.h"
#include "tables/types/Type_OrigineCreationInfoMedicale.h"

namespace ql {

struct TypeInfoMedicale {
  Cardinal Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation{};
  String Libelle;  // unique within its kind
  TypeGenreInfoMedicale TypeInfo{};
  ByteBool Alimentaire;
};
QL_RECORD(TypeInfoMedicale, Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire)

class TXiInfoMedicale_Base : public TXiClientServeur<TypeInfoMedicale> {
  QL_CLASS(TXiInfoMedicale_Base, TXiClientServeur<TypeInfoMedicale>)

 public:
  TXiInfoMedicale_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeInfoMedicale& AContenu) = 0;

 protected:
  TIndexComparaison<TypeInfoMedicale>* IndexTypeLibelle;  // U (TypeInfo, Libelle)
  TIndexComparaison<TypeInfoMedicale>* IndexOrigine;      // by filter (OrigineCreation)
};

struct TypeEtatInfoMedicale {
  TypeEnsembleCardinal InfosProtegees;
};

class TXiInfoMedicale : public TXiAvecEtat<TXiInfoMedicale_Base, TypeEtatInfoMedicale> {
  QL_CLASS(TXiInfoMedicale, TXiInfoMedicale_Base)

 public:
  using TXiAvecEtat<TXiInfoMedicale_Base, TypeEtatInfoMedicale>::TXiAvecEtat;
  // Refused only for a protected item (a number that is no record answers true).
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().InfosProtegees.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().InfosProtegees.Contient(ANumero); }
  void InitialiserArticle(TypeInfoMedicale& AContenu) override;
  // The predefined items (1 to 23) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeInfoMedicale& AContenu) override;

  void ProtegerInfoMedicale(Cardinal ANumero);
  // The predefined item of that origin; 0 for the user origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationInfoMedicale AOrigine);
};

}  // namespace ql
