// The rank of preference of a resource (class, group, class part, teacher, room) for a group of
// rooms.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypePrioriteRessourceGroupeDeSalles {
  Cardinal Ident = 0;
  Cardinal NumeroGroupeDeSalles = 0;
  Cardinal NumeroRessource = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal PrioriteRessource = 0;
};
QL_RECORD(TypePrioriteRessourceGroupeDeSalles, Ident, NumeroGroupeDeSalles, NumeroRessource, GenreRessource,
          PrioriteRessource)

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiClientServeur<TypePrioriteRessourceGroupeDeSalles> {
  QL_CLASS(TXiPrioriteRessourceGroupeDeSalles_Base, TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>)

 public:
  // The resource tables are reached through the base's association by kind.
  TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                          TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
  void DeclarerReferences() override;
  // From then on no preference may be for the default room.
  void ApresChargement() override;

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  using TIndex = TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>;
  TIndex* IndexGroupeRessource;  // U (NumeroGroupeDeSalles, GenreRessource, NumeroRessource)
  TIndex* IndexGroupePriorite;   // N (NumeroGroupeDeSalles, GenreRessource, PrioriteRessource)
  TIndex* IndexRessource;        // N (GenreRessource, NumeroRessource)
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  QL_CLASS(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)

 public:
  using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;

  // No group, no resource, of kind Classe.
  void InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& AContenu) override;

  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // By kind, then priority.
  std::vector<Cardinal> ListeParGroupeDeSalles(Cardinal AGroupe);
};

}  // namespace ql
