// The day-layout preference of a teacher or a class, with the gaps it accepts in a day.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"
#include "tables/types/Type_PrefOptimAmenagement.h"

namespace ql {

class TXiClasse;
class TXiProfesseur;

struct TypePrefsOptim {
  Cardinal Ident = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;
  TypePrefAmenagementOptim Preference{};
  Integer NbTrous = 0;
};
QL_RECORD(TypePrefsOptim, Ident, GenreRessource, NumeroRessource, Preference, NbTrous)

class TXiPrefsOptim_Base : public TXiClientServeur<TypePrefsOptim> {
  QL_CLASS(TXiPrefsOptim_Base, TXiClientServeur<TypePrefsOptim>)

 public:
  TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypePrefsOptim>* IndexGenreRessource;  // U (GenreRessource, NumeroRessource)
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  QL_CLASS(TXiPrefsOptim, TXiPrefsOptim_Base)

 public:
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

  // No preference, two gaps.
  void InitialiserArticle(TypePrefsOptim& AContenu) override;

  // At most one.
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
};

}  // namespace ql
