// Course labels: a reason, a code and the text shown for each kind of resource. The predefined
// labels exist once each; protected labels cannot be deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtiquetteCours.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

using TypeLibellesEtiquettesParGenre = TableauEnum<TypeGenreRessource, String>;

struct TypeEtiquetteCours {
  Cardinal Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation{};
  String Raison;
  String Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
QL_RECORD(TypeEtiquetteCours, Ident, OrigineCreation, Raison, Code, Libelles)

class TXiEtiquetteCours_Base : public TXiClientServeur<TypeEtiquetteCours> {
  QL_CLASS(TXiEtiquetteCours_Base, TXiClientServeur<TypeEtiquetteCours>)

 public:
  TXiEtiquetteCours_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeEtiquetteCours& AContenu) = 0;

 protected:
  TIndexComparaison<TypeEtiquetteCours>* IndexRaison;   // U (Raison)
  TIndexComparaison<TypeEtiquetteCours>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
  QL_CLASS(TXiEtiquetteCours, TXiEtiquetteCours_Base)

 public:
  void AfterConstruction() override;
  bool EstModifiable(Cardinal) override { return true; }
  bool EstSupprimable(Cardinal ANumero) override { return !FEtiquettesProtegees->Contains(ANumero); }
  void InitialiserArticle(TypeEtiquetteCours& AContenu) override;
  // The predefined labels enter as unique entries; the user's stay out.
  TypeModeIndexation FiltreOrigineCreation(const TypeEtiquetteCours& AContenu) override;

  static TypeOriginesCreationEtiquetteCours OriginesPredefinies() { return ql::OriginesPredefinies(); }
  Cardinal ChercherParRaison(const String& ARaison);
  // With AApproximative, only the first label at the reason's accent-free form is looked at;
  // it is taken when both reasons, trimmed, are equal ignoring case and accents.
  Cardinal ChercherParRaisonApprochee(const String& ARaison, bool AApproximative);
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationEtiquetteCours AOrigine);
  // 0 for an origin that is not predefined.
  Cardinal ChercherParOrigineCreationBis(TypeOrigineCreationEtiquetteCours AOrigine);
  String RaisonDeLEtiquette(Cardinal AEtiquette) const;
  String LibelleParGenre(Cardinal AEtiquette, TypeGenreRessource AGenre) const;
  String RaisonDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine);
  String LibelleParGenreDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre);
  // The set follows the table: rolled back with it, emptied by Vider.
  void ProtegerEtiquette(Cardinal AEtiquette) {
    OuvrirTransactionEnAttente();
    FEtiquettesProtegees->Add(AEtiquette);
  }
  // The three teacher-absence reasons and the class absence (1 to 4) keep their origin; any
  // other reason is to be dealt with.
  static TypeOrigineCreationEtiquetteCours OrigineDeMotifAbsence(Byte AGenreMotif);

 private:
  TEnsembleNumerosArticles* FEtiquettesProtegees = nullptr;  // freed with the table
};

}  // namespace ql
