// Weightings of course time (numerator / denominator). The default weighting and the
// predefined ones are remembered with the transaction state.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypePonderation {
  Cardinal Ident = 0;
  Double Numerateur = 0;
  Double Denominateur = 0;
  ByteBool DepuisSTSWEB;
};
QL_RECORD(TypePonderation, Ident, Numerateur, Denominateur, DepuisSTSWEB)

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
  QL_CLASS(TXiPonderation_Base, TXiClientServeur<TypePonderation>)

 public:
  TXiPonderation_Base() { IndexNumerateurDenominateur = DeclarerIndex(true, {u"Numerateur", u"Denominateur"}); }

 protected:
  TIndexComparaison<TypePonderation>* IndexNumerateurDenominateur;  // U (Numerateur, Denominateur)
};

struct TypeEtatPonderation {
  Cardinal NumeroPonderationParDefaut = 0;
  TypeEnsembleCardinal PonderationsPredefinies;
};

class TXiPonderation : public TXiAvecEtat<TXiPonderation_Base, TypeEtatPonderation> {
  QL_CLASS(TXiPonderation, TXiPonderation_Base)

 public:
  TXiPonderation();
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroPonderationParDefaut(); }
  bool EstSupprimable(Cardinal ANumero) override {
    return ANumero != NumeroPonderationParDefaut() && !EstPonderationPredefinie(ANumero);
  }

  // Numerateur / Denominateur; 0 for a zero denominator.
  static Double ValeurDeArticle(const TypePonderation& AContenu);
  // Ascending values, equal within max(1e-12, 1e-12 x the smaller absolute value).
  static Integer ComparerValeurs(const void* A, const void* B, Integer ANbChamps);
  // 1.0 when N is no weighting.
  Double ValeurPonderation(Cardinal ANumero) const;
  TypeDuree DureePonderee(const TypeDuree& ADuree, Cardinal ANumero) const;
  void AjouterPonderationPredefinie(Cardinal ANumero);
  bool EstPonderationPredefinie(Cardinal ANumero) const { return EtatPropre().PonderationsPredefinies.Contient(ANumero); }
  // Set by the initial-records manager.
  Cardinal NumeroPonderationParDefaut() const { return EtatPropre().NumeroPonderationParDefaut; }
  void FixerPonderationParDefaut(Cardinal ANumero) {
    ModifierEtat(&TypeEtatPonderation::NumeroPonderationParDefaut, ANumero);
  }

 private:
  TIndexComparaison<TypePonderation>* IndexValeur;  // N (value)
};

}  // namespace ql
