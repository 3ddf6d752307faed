// Teaching modalities. The empty modality and the predefined "CG" are remembered by origin with
// the transaction state: they can be neither modified nor deleted.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiModaliteGEP;

enum class TypeOrigineCreationModalite : Byte { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
QL_ENUM(TypeOrigineCreationModalite, OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG)

struct TypeModalite {
  Cardinal Ident = 0;
  TypeOrigineCreationModalite OrigineCreation{};
  Cardinal NumeroModaliteGEP = 0;
  String Code;
  String Libelle;
};
QL_RECORD(TypeModalite, Ident, OrigineCreation, NumeroModaliteGEP, Code, Libelle)

class TXiModalite_Base : public TXiClientServeur<TypeModalite> {
  QL_CLASS(TXiModalite_Base, TXiClientServeur<TypeModalite>)

 public:
  explicit TXiModalite_Base(TXiModaliteGEP* AModalitesGEP);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModalite& AContenu) = 0;

  TXiModaliteGEP* FModalitesGEP;

 protected:
  TIndexComparaison<TypeModalite>* IndexCode;         // U (Code)
  TIndexComparaison<TypeModalite>* IndexModaliteGEP;  // N (NumeroModaliteGEP)
  TIndexComparaison<TypeModalite>* IndexOrigine;      // by filter (OrigineCreation)
};

// The remembered modalities by origin (entry 0 unused).
struct TypeEtatModalite {
  std::array<Cardinal, 3> ModalitesPredefinies{};
};

class TXiModalite : public TXiAvecEtat<TXiModalite_Base, TypeEtatModalite> {
  QL_CLASS(TXiModalite, TXiModalite_Base)

 public:
  using TXiAvecEtat<TXiModalite_Base, TypeEtatModalite>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return !EstRemembree(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstRemembree(ANumero); }
  void InitialiserArticle(TypeModalite& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeModalite& AContenu) override;

  Cardinal LireParCode(const String& ACode);
  std::vector<Cardinal> ListeParModaliteGEP(Cardinal AModaliteGEP);
  // 0 for the user's origin (not in the index).
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationModalite AOrigine);
  // Set by the initial-records manager: the empty modality and "CG".
  void FixerModalitePredefinie(TypeOrigineCreationModalite AOrigine, Cardinal ANumero);
  Cardinal NumeroModalitePredefinie(TypeOrigineCreationModalite AOrigine) const;

 private:
  bool EstRemembree(Cardinal ANumero) const;
};

}  // namespace ql
