// Streams of the school; forty predefined streams of the national statistics carry an origin of
// their own and can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreFiliere.h"
#include "tables/types/Type_OrigineCreationFiliere.h"

namespace ql {

struct TypeFiliere {
  Cardinal Ident = 0;
  TypeOrigineCreationFiliere OrigineCreation{};
  TypeGenreFiliere Genre{};
  String LibelleCourt;
  String LibelleLong;
  ByteBool Visible;
};
QL_RECORD(TypeFiliere, Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible)

class TXiFiliere_Base : public TXiClientServeur<TypeFiliere> {
  QL_CLASS(TXiFiliere_Base, TXiClientServeur<TypeFiliere>)

 public:
  TXiFiliere_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeFiliere& AContenu) = 0;

 protected:
  TIndexComparaison<TypeFiliere>* IndexGenre;    // U (Genre, LibelleCourt)
  TIndexComparaison<TypeFiliere>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiFiliere : public TXiFiliere_Base {
  QL_CLASS(TXiFiliere, TXiFiliere_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return EstFiliereUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstFiliereUtilisateur(ANumero); }
  void InitialiserArticle(TypeFiliere& AContenu) override;
  // Predefined streams (1 to 40) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeFiliere& AContenu) override;

  std::vector<Cardinal> ListeParGenre(TypeGenreFiliere AGenre);
  // The predefined stream of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationFiliere AOrigine);
  String LibelleCourtFiliere(Cardinal ANumero) const;
  // The predefined stream a label of an older base names; OCF_Utilisateur when none.
  static TypeOrigineCreationFiliere OrigineCreationDepuisLibelle(StringView ALibelle);

 private:
  bool EstFiliereUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
