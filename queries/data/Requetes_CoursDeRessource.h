// The courses of a resource: the course-resource relations of a resource and of the resources
// tied to it over a set of weeks, and the busiest week of a resource.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Domaine.h"
#include "foundation/values/Duree.h"
#include "platform/rtl/SetOf.h"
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

// Kinds of resources, as a set.
using TypeEnsembleGenresRessource = SetOf<TypeGenreRessource, 0, 4>;
// One set of resource numbers per kind, indexed by the kind.
using TypeEnsemblesParGenre = std::array<TypeEnsembleCardinal, 5>;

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
  // The previous test; when it fails and children are asked, the same test for each resource tied
  // to it (parents for a part, sub-resources for a class) on each child course of the course.
  bool CoursContientRessource(Cardinal& ARelation, TypeGenreRessource AGenre, const std::vector<Cardinal>& AExclues,
                              bool AAvecFils, const TypeDomaine& ADomaine, Cardinal ACours, Cardinal ARessource) const;
  bool CoursContientRessource(TypeGenreRessource AGenre, bool AAvecFils, const TypeDomaine& ADomaine, Cardinal ACours,
                              Cardinal ARessource) const;
  // The test over the resources tied to it chosen by the flags, on the course or, for a father
  // course with children asked, on its child courses.
  bool CoursAvecRessource(Cardinal& ARelation, TypeGenreRessource AGenre, const std::vector<Cardinal>& AExclues,
                          bool AAvecFils, bool AAvecParents, bool AAvecSousRessources, const TypeDomaine& ADomaine,
                          Cardinal ACours, Cardinal ARessource) const;
  bool CoursAvecRessource(TypeGenreRessource AGenre, bool AAvecFils, bool AAvecParents, bool AAvecSousRessources,
                          const TypeDomaine& ADomaine, Cardinal ACours, Cardinal ARessource) const;
  // The first resource tied to the resource (by the four flags), of a kind not skipped, found in
  // the course.
  bool CoursAvecRessourceHorsGenres(Cardinal& ARelation, Cardinal ACours, const std::vector<Cardinal>& AExclues,
                                    TypeEnsembleGenresRessource AGenresIgnores, bool AGroupeDeSallesEntier,
                                    bool AAvecGroupesContenant, bool AAvecParents, bool AAvecSousRessources,
                                    const TypeDomaine& ADomaine, TypeGenreRessource AGenre, Cardinal ARessource) const;
  // For the resource and those tied to it, the resources of the wanted kind the course has on the
  // weeks that resource is in it; with the expansion, a group found adds its components to the
  // sets of their kinds.
  void GetRessourcesDuCoursParGenre(TypeGenreRessource AGenreVoulu, bool AAvecComposantes,
                                    TypeEnsemblesParGenre& AEnsembles, bool AGarderPrecedents,
                                    const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier,
                                    bool AAvecGroupesContenant, bool AAvecParents, bool AAvecSousRessources,
                                    Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) const;
  // Gathers the subjects the course has for the resource; AAvecMatiereDuCours adds the course's
  // own subject (and a child course's father's) even when relations gave one.
  void AjouterMatieresDuCours(Cardinal ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                              Cardinal ARessource, TypeEnsembleCardinal& AMatieres, bool AAvecMatiereDuCours) const;
  // For a class or a part, the course's subject when it involves the resource; otherwise the one
  // subject gathered, the course's when several, 0 when none.
  Cardinal GetMatiereDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                          Cardinal ARessource) const;
  // The same gathering over alternations; a relation's empty predefined alternation counts as none.
  void AjouterAlternancesDuCours(Cardinal ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                 Cardinal ARessource, TypeEnsembleCardinal& AAlternances,
                                 bool AAvecAlternanceDuCours) const;
  // The one alternation gathered, the course's when several, 0 when none. With the predefined
  // check, 0 also for a course held all year whose answer is the one its period already implies.
  Cardinal GetAlternanceDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenre, bool AVerifierPredefinie,
                                             const TypeDomaine& ADomaine, Cardinal ARessource) const;
  // The relations (ascending) of the resource and of the resources tied to it other than groups,
  // whose weeks meet the domain; for a room with the whole group, of its outermost group's rooms.
  void GetRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& ARelations,
                               bool AGroupeDeSallesEntier, const TypeDomaine& ADomaine, Integer AOption) const;
  // The courses of those relations, ascending.
  void GetCoursDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& ACours,
                           bool AGroupeDeSallesEntier, const TypeDomaine& ADomaine, Integer AOption) const;
  // The course's average weekly duration for the resource over the reference weeks, counting only
  // the counted weeks; AAlternance -1 takes the course's alternation for the resource. Zero for no
  // such course.
  void GetVolumeHoraire(Cardinal ACours, TypeGenreRessource AGenre, TypeDuree& ADuree, Integer AAlternance,
                        const TypeDomaine& ASemainesComptees, const TypeDomaine& ASemainesReference,
                        const TypeDuree& ADureeSeance, Cardinal ARessource) const;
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
