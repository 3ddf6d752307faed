// Staff authorisation profiles: named sets of rights. The default profile and the profiles the
// initial-records steps protect can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_AutorisationModePersonnel.h"
#include "tables/types/Type_OrigineCreationAutorisationPersonnel.h"

namespace ql {

struct TypeAutorisationPersonnel {
  Cardinal Ident = 0;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation{};
  String Libelle;
  TypeModeAutorisationPersonnel Autorisations;
};
QL_RECORD(TypeAutorisationPersonnel, Ident, OrigineCreation, Libelle, Autorisations)

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
  QL_CLASS(TXiAutorisationPersonnel_Base, TXiClientServeur<TypeAutorisationPersonnel>)

 public:
  TXiAutorisationPersonnel_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeAutorisationPersonnel& AContenu) = 0;

 protected:
  TIndexComparaison<TypeAutorisationPersonnel>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeAutorisationPersonnel>* IndexOrigine;  // U by filter (OrigineCreation)
};

struct TypeEtatAutorisationPersonnel {
  TypeEnsembleCardinal Proteges;
  Cardinal NumeroAutorisationParDefaut = 0;
};

class TXiAutorisationPersonnel : public TXiAvecEtat<TXiAutorisationPersonnel_Base, TypeEtatAutorisationPersonnel> {
  QL_CLASS(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base)

 public:
  using TXiAvecEtat<TXiAutorisationPersonnel_Base, TypeEtatAutorisationPersonnel>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  // Entry allowed, absences, meals and roll call entered and news read in the application; roll
  // call and news on the web; nothing else.
  void InitialiserArticle(TypeAutorisationPersonnel& AContenu) override;
  // Only the predefined default profile enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeAutorisationPersonnel& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // Every profile, in name order.
  std::vector<Cardinal> ListeParLibelle() { return IndexLibelle->ListeNumeros(); }
  // The predefined default profile (the initial-records step's search); 0 when none.
  Cardinal ChercherProfilPredefini();
  String Libelle(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeAutorisationPersonnel::Libelle); }
  void ProtegerProfil(Cardinal ANumero);

  // Set by the initial-records step; not stored with the records.
  Cardinal NumeroAutorisationParDefaut() const { return EtatPropre().NumeroAutorisationParDefaut; }
  void SetNumeroAutorisationParDefaut(Cardinal ANumero) {
    ModifierEtat(&TypeEtatAutorisationPersonnel::NumeroAutorisationParDefaut, ANumero);
  }
};

}  // namespace ql
