// Resources and what they are tied to: the calendar of a resource, the resources linked to one
// (groups made of a class, a class's parts, a part's class and tied parts, a room's group and its
// rooms), whether one resource is a sub-resource of another.
#pragma once

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiProfesseur;
class TXiGroupe;
class TXiClasse;
class TXiPartieDeClasse;
class TXiSalle;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TAssocParGenreValeurEtTable;
class TXiClientServeur_;
class TRequetesDomaines;

class TRequetesRessource : public TRequetesXi {
  QL_CLASS(TRequetesRessource, TRequetesXi)

 public:
  // Nothing is owned; the table of each kind is looked up in the association once.
  TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                     TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                     TXiRelationGroupeComposante* ARelationsGroupeComposante,
                     TXiRelationPartiesDeClasse* ARelationsPartiesDeClasse, TXiRelationSalles* ARelationsSalles,
                     TAssocParGenreValeurEtTable* AAssociation, TRequetesDomaines* ARequetesDomaines);

  // A class's calendar; a part's class's; a group's first component's; 0 otherwise.
  Cardinal GetCalendrierDeRessource(TypeGenreRessource AGenre, Cardinal ARessource) const;
  // The resource itself and, by the flags, the resources tied to it.
  void GetRessourcesLiees(TypeGenreRessource AGenre, Cardinal ARessource, TypeListeGenreRessourceEtNumero& AListe,
                          bool AGroupeDeSallesEntier, bool AAvecGroupesContenant, bool AAvecParents,
                          bool AAvecSousRessources) const;
  // Parts tied by a part relation; a room whose group or outermost group is the resource.
  bool EstSousRessource(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AAutre) const;

 private:
  TXiProfesseur* FProfesseurs;
  TXiGroupe* FGroupes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationPartiesDeClasse* FRelationsPartiesDeClasse;
  TXiRelationSalles* FRelationsSalles;
  TRequetesDomaines* FRequetesDomaines;
  TXiClientServeur_* FTables[5] = {};

  bool Existe(TypeGenreRessource AGenre, Cardinal ARessource) const;
};

}  // namespace ql
