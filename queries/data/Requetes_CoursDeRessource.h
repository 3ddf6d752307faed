// The courses of a resource: the course-resource relations of a resource and of the resources
// tied to it over a set of weeks, and the busiest week of a resource.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiRelationGroupeComposante;
class TXiCours;
class TXiMatiere;
class TXiAlternance;
class TXiSalle;
class TXiRelationSalles;
class TXiPartieDeClasse;
class TParametresAnnee;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesCours;
class TRequetesAlternance;
class TRequetesDomaines;

class TRequetesCoursDeRessource : public TRequetesXi {
  QL_CLASS(TRequetesCoursDeRessource, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesCoursDeRessource(TXiRelationCoursRessource* ARelationsCoursRessource,
                            TXiRelationRessourceEleve* ARelationsRessourceEleve,
                            TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiCours* ACours,
                            TXiMatiere* AMatieres, TXiAlternance* AAlternances, TXiSalle* ASalles,
                            TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* APartiesDeClasse,
                            TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                            TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours,
                            TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines);

  // The first relation of the course with the resource whose weeks meet the domain and that is
  // not excluded.
  bool ChercherRelationHorsListe(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal& ARelation,
                                 const std::vector<Cardinal>& AExclues, const TypeDomaine& ADomaine,
                                 Cardinal ACours) const;
  // The relations (ascending) of the resource and of the resources tied to it other than groups,
  // whose weeks meet the domain; for a room with the whole group, of its outermost group's rooms.
  void GetRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& ARelations,
                               bool AGroupeDeSallesEntier, const TypeDomaine& ADomaine, Integer AOption) const;
  // The courses of those relations, ascending.
  void GetCoursDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& ACours,
                           bool AGroupeDeSallesEntier, const TypeDomaine& ADomaine, Integer AOption) const;
  // Over weeks 1 to 52, the most relations of the resource (or of its sub-resources) held in one
  // week, among those meeting the domain; 0 for an empty domain.
  Integer NombreMaxCoursParSemaine(TypeGenreRessource AGenre, Cardinal ARessource, bool AAvecSousRessources,
                                   const TypeDomaine& ADomaine) const;

 private:
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TXiAlternance* FAlternances;
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
  TXiPartieDeClasse* FPartiesDeClasse;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
  TRequetesCours* FRequetesCours;
  TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FRequetesDomaines;
};

}  // namespace ql
