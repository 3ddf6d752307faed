// Sites of the establishment. The main site may be renamed but not deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationSite : Byte { OCS_Utilisateur, OCS_Pre_Principal };
QL_ENUM(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

struct TypeSite {
  Cardinal Ident = 0;
  TypeOrigineCreationSite OrigineCreation{};
  String Nom;
  Integer Couleur = 0;
};
QL_RECORD(TypeSite, Ident, OrigineCreation, Nom, Couleur)

class TXiSite_Base : public TXiClientServeur<TypeSite> {
  QL_CLASS(TXiSite_Base, TXiClientServeur<TypeSite>)

 public:
  TXiSite_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeSite& AContenu) = 0;

 protected:
  TIndexComparaison<TypeSite>* IndexNom;      // U (Nom)
  TIndexComparaison<TypeSite>* IndexOrigine;  // by filter (OrigineCreation)
};

struct TypeEtatSite {
  Cardinal NumeroSitePrincipal = 0;
};

class TXiSite : public TXiAvecEtat<TXiSite_Base, TypeEtatSite> {
  QL_CLASS(TXiSite, TXiSite_Base)

 public:
  bool EstModifiable(Cardinal) override { return true; }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroSitePrincipal(); }
  void InitialiserArticle(TypeSite& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeSite& AContenu) override;

  // Set by the initial-records manager.
  Cardinal NumeroSitePrincipal() const { return EtatPropre().NumeroSitePrincipal; }
  void FixerSitePrincipal(Cardinal ANumero) { ModifierEtat(&TypeEtatSite::NumeroSitePrincipal, ANumero); }
  // The initial-records manager's search; 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationSite AOrigine);
};

}  // namespace ql
