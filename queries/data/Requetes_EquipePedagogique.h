// The teaching team of a resource (the teachers of its courses and of its teaching services) and
// its companion: the weeks already counted for each course and teacher while a team's hours are
// summed, so that a teacher reached through several resources counts once.
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Object.h"
#include "foundation/values/Domaine.h"
#include "engine/tables/BaseXi.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

using TDicProfDomaine = std::unordered_map<Cardinal, TypeDomaine>;
// Course number -> owned map of teacher number -> weeks; removing a course frees its map.
using TDicCoursProfDomaine = std::unordered_map<Cardinal, std::unique_ptr<TDicProfDomaine>>;

class TListeCoursProfDomaine : public TObject {
  QL_CLASS(TListeCoursProfDomaine, TObject)

 public:
  // Unites the weeks with those already recorded for the teacher in the course.
  void AjouterUnDomaineAuProfPourLeCours(Cardinal ACours, Cardinal AProfesseur, const TypeDomaine& ADomaine);
  // The empty domain when none is recorded.
  TypeDomaine DomainePourLeProfesseurEtLeCours(Cardinal ACours, Cardinal AProfesseur) const;
  void Vider();

 private:
  TDicCoursProfDomaine FListeCours;
};

class TXiProfesseur;
class TXiClasse;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiService;
class TParametresAnnee;
class TRequetesCours;
class TRequetesEleve;
class TRequetesRessource;
class TRequetesCoursDeRessource;
class TListeMatiereDureeParRessource;

class TRequetesEquipePedagogique : public TRequetesXi {
  QL_CLASS(TRequetesEquipePedagogique, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesEquipePedagogique(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* APartiesDeClasse,
                             TXiRelationCoursRessource* ARelationsCoursRessource,
                             TXiRelationRessourceEleve* ARelationsRessourceEleve, TXiService* AServices,
                             TParametresAnnee* AParametresAnnee, TRequetesCours* ARequetesCours,
                             TRequetesEleve* ARequetesEleve, TRequetesRessource* ARequetesRessource,
                             TRequetesCoursDeRessource* ARequetesCoursDeRessource)
      : FProfesseurs(AProfesseurs),
        FClasses(AClasses),
        FPartiesDeClasse(APartiesDeClasse),
        FRelationsCoursRessource(ARelationsCoursRessource),
        FRelationsRessourceEleve(ARelationsRessourceEleve),
        FServices(AServices),
        FParametresAnnee(AParametresAnnee),
        FRequetesCours(ARequetesCours),
        FRequetesEleve(ARequetesEleve),
        FRequetesRessource(ARequetesRessource),
        FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

  // The teachers (ascending) of the resource's courses of normal teaching over the weeks (father
  // courses left out), of the resource tied to it as asked (a part's class, a class's parts), of
  // the teaching services of its groups and class, and its class's principal teachers when
  // asked. With AAvecHeures and a list, each teacher's weekly hours per subject are added to it,
  // a course's weeks counted once per teacher.
  void GetEquipePedagogique(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AProfesseurs,
                            TListeMatiereDureeParRessource* AHeures, bool AAvecHeures, bool AAvecPartiesDeClasse,
                            bool AAvecParent, bool AAvecProfesseursPrincipaux, const TypeDomaine& ADomaine);
  // Over the whole year, parts and principal teachers included; added to the list.
  void GetProfesseursDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AProfesseurs);
  void GetProfesseursDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AProfesseurs);
  // The subjects (ascending) the teacher teaches: of its course relations over all weeks in
  // courses of every status but class councils (the relation's own subject, else the course's),
  // and of its subject services.
  void GetProfesseursDeCoursEtServices(Cardinal AProfesseur, std::vector<Cardinal>& AMatieres);
  // The union of the teams of the pupil's groups, classes and parts over the dates of the
  // weeks, each over the pupil's weeks in it.
  void GetEquipePedagogiqueDeLEleve(Cardinal AEleve, const TypeDomaine& ADomaine, std::vector<Cardinal>& AProfesseurs,
                                    TListeMatiereDureeParRessource* AHeures, Integer AOption, bool AAvecHeures,
                                    bool AAvecProfesseursPrincipaux);

 private:
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiService* FServices;
  TParametresAnnee* FParametresAnnee;
  TRequetesCours* FRequetesCours;
  TRequetesEleve* FRequetesEleve;
  TRequetesRessource* FRequetesRessource;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;

  void Equipe(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AProfesseurs,
              TListeMatiereDureeParRessource* AHeures, TListeCoursProfDomaine& ADejaComptes, bool AAvecPartiesDeClasse,
              bool AAvecParent, bool AAvecProfesseursPrincipaux, const TypeDomaine& ADomaine);
};

}  // namespace ql
