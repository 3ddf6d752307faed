// Categories of course contents ("Cours", "Correction", ...): six predefined ones, found by
// their origin, and the users' own; only the users' may change or go.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationCategorieCahierDeTexte.h"

namespace ql {

struct TypeCategorieCahierDeTexte {
  Cardinal Ident = 0;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeCategorieCahierDeTexte, Ident, OrigineCreation, Libelle)

class TXiCategorieCahierDeTexte_Base : public TXiClientServeur<TypeCategorieCahierDeTexte> {
  QL_CLASS(TXiCategorieCahierDeTexte_Base, TXiClientServeur<TypeCategorieCahierDeTexte>)

 public:
  TXiCategorieCahierDeTexte_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeCategorieCahierDeTexte& AContenu) = 0;

 protected:
  TIndexComparaison<TypeCategorieCahierDeTexte>* IndexOrigine;  // U by filter (OrigineCreation 1 to 6)
  TIndexComparaison<TypeCategorieCahierDeTexte>* IndexLibelle;  // U (Libelle)
};

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
  QL_CLASS(TXiCategorieCahierDeTexte, TXiCategorieCahierDeTexte_Base)

 public:
  // Only an existing user's category.
  bool EstModifiable(Cardinal ANumero) override { return EstCategorieUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstCategorieUtilisateur(ANumero); }
  void InitialiserArticle(TypeCategorieCahierDeTexte& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeCategorieCahierDeTexte& AContenu) override;

  String LibelleCategorie(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeCategorieCahierDeTexte::Libelle);
  }
  // The predefined origin whose label the text is, trimmed and without regard to case; the
  // user's origin for any other text.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineDeLibelle(StringView ATexte);

 private:
  bool EstCategorieUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
