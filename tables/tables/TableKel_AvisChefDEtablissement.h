// The head teacher's opinions for the national diploma. The initial opinions, remembered by
// the table, can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationAvisChefDEtablissement.h"

namespace ql {

struct TypeAvisChefDEtablissement {
  Cardinal Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation{};
  String Libelle;
  Integer Ordre = 0;
  ByteBool Actif;
};
QL_RECORD(TypeAvisChefDEtablissement, Ident, OrigineCreation, Libelle, Ordre, Actif)

class TXiAvisChefDEtablissement_Base : public TXiClientServeur<TypeAvisChefDEtablissement> {
  QL_CLASS(TXiAvisChefDEtablissement_Base, TXiClientServeur<TypeAvisChefDEtablissement>)

 public:
  TXiAvisChefDEtablissement_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeAvisChefDEtablissement& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypeAvisChefDEtablissement>;
  TIndex* IndexLibelle;  // U (Libelle)
  TIndex* IndexOrdre;    // N (Ordre)
  TIndex* IndexOrigine;  // by filter (OrigineCreation): origins 1 to 5
};

struct TypeEtatAvisChefDEtablissement {
  TypeEnsembleCardinal AvisInitiaux;
};

// Vider empties the remembered initial opinions (TXiAvecEtat).
class TXiAvisChefDEtablissement : public TXiAvecEtat<TXiAvisChefDEtablissement_Base, TypeEtatAvisChefDEtablissement> {
  QL_CLASS(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstAvisInitial(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstAvisInitial(ANumero); }
  // The five initial origins enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeAvisChefDEtablissement& AContenu) override;

  // Remembers an existing record as an initial opinion (the initial-records manager's call).
  void AjouterAvisInitial(Cardinal ANumero);
  bool EstAvisInitial(Cardinal ANumero) const { return EtatPropre().AvisInitiaux.Contient(ANumero); }
  Cardinal ChercherParLibelle(const String& ALibelle);
};

}  // namespace ql
