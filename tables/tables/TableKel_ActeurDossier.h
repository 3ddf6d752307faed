// Dossier actors: the designations used for the victim and the witness of a dossier.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationActeurDossier.h"

namespace ql {

struct TypeActeurDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation{};
  String Nom;
};
QL_RECORD(TypeActeurDossier, Ident, OrigineCreation, Nom)

class TXiActeurDossier_Base : public TXiClientServeur<TypeActeurDossier> {
  QL_CLASS(TXiActeurDossier_Base, TXiClientServeur<TypeActeurDossier>)

 public:
  TXiActeurDossier_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeActeurDossier& AContenu) = 0;

 protected:
  TIndexComparaison<TypeActeurDossier>* IndexNom;      // U (Nom)
  TIndexComparaison<TypeActeurDossier>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiActeurDossier : public TXiActeurDossier_Base {
  QL_CLASS(TXiActeurDossier, TXiActeurDossier_Base)

 public:
  void InitialiserArticle(TypeActeurDossier& AContenu) override;
  // The example origins (1 to 3) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeActeurDossier& AContenu) override;

  // Exactly that designation; 0 when none.
  Cardinal ChercherParNom(const String& ANom);
};

}  // namespace ql
