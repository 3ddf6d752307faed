// Dossier places: where matters happen, of school life or of internships; also the places of
// punishment executions and postponements.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreLieuDossier.h"
#include "tables/types/Type_OrigineCreationLieuDossier.h"

namespace ql {

struct TypeLieuDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation{};
  TypeGenreLieuDossier GenreLieu{};
  String Nom;
};
QL_RECORD(TypeLieuDossier, Ident, OrigineCreation, GenreLieu, Nom)

class TXiLieuDossier_Base : public TXiClientServeur<TypeLieuDossier> {
  QL_CLASS(TXiLieuDossier_Base, TXiClientServeur<TypeLieuDossier>)

 public:
  TXiLieuDossier_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeLieuDossier& AContenu) = 0;

 protected:
  TIndexComparaison<TypeLieuDossier>* IndexGenreNom;  // U (GenreLieu, Nom)
  TIndexComparaison<TypeLieuDossier>* IndexOrigine;   // by filter (OrigineCreation)
};

class TXiLieuDossier : public TXiLieuDossier_Base {
  QL_CLASS(TXiLieuDossier, TXiLieuDossier_Base)

 public:
  void InitialiserArticle(TypeLieuDossier& AContenu) override;
  // The example origins (1 to 9) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeLieuDossier& AContenu) override;
};

}  // namespace ql
