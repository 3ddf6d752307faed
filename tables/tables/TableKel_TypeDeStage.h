// Kinds of internship; three are predefined ("Domaine professionnel", "Ouvrier", "En
// entreprise", the default kind of new sessions) and can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationTypeDeStage.h"

namespace ql {

struct TypeTypeDeStage {
  Cardinal Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeTypeDeStage, Ident, OrigineCreation, Libelle)

namespace TableKel_TypeDeStage {
inline constexpr StringView RS_DomaineProfessionnel = u"Domaine professionnel";
inline constexpr StringView RS_Ouvrier = u"Ouvrier";
inline constexpr StringView RS_EnEntreprise = u"En entreprise";
}  // namespace TableKel_TypeDeStage

class TXiTypeDeStage_Base : public TXiClientServeur<TypeTypeDeStage> {
  QL_CLASS(TXiTypeDeStage_Base, TXiClientServeur<TypeTypeDeStage>)

 public:
  TXiTypeDeStage_Base();
  virtual TypeModeIndexation FiltrePredefini(const TypeTypeDeStage& AContenu) = 0;

 protected:
  TIndexComparaison<TypeTypeDeStage>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeTypeDeStage>* IndexOrigine;  // by filter (OrigineCreation): the predefined kinds
};

struct TypeEtatTypeDeStage {
  TypeEnsembleCardinal NumerosTypesPredefinis;
  Cardinal NumeroArticleParDefaut = 0;
};

class TXiTypeDeStage : public TXiAvecEtat<TXiTypeDeStage_Base, TypeEtatTypeDeStage> {
  QL_CLASS(TXiTypeDeStage, TXiTypeDeStage_Base)

 public:
  using TXiAvecEtat<TXiTypeDeStage_Base, TypeEtatTypeDeStage>::TXiAvecEtat;

  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().NumerosTypesPredefinis.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  // The predefined kinds enter as unique entries, the users' not at all.
  TypeModeIndexation FiltrePredefini(const TypeTypeDeStage& AContenu) override;

  // Set by the initial-records manager; emptied by Vider.
  void AjouterTypePredefini(Cardinal ANumero);
  Cardinal NumeroArticleParDefaut() const { return EtatPropre().NumeroArticleParDefaut; }
  void SetNumeroArticleParDefaut(Cardinal ANumero) {
    ModifierEtat(&TypeEtatTypeDeStage::NumeroArticleParDefaut, ANumero);
  }

  // With ASansCasseNiAccents, only the first kind at the label's accent-free form is looked at.
  Cardinal ChercherParLibelle(const String& ALibelle, bool ASansCasseNiAccents);
  // 0 for the users' origin, which the index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationTypeDeStage AOrigine);
  // The trimmed label against the three predefined labels, case ignored.
  static TypeOrigineCreationTypeDeStage OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
