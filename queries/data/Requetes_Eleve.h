// Membership over dates: which pupils belong to which class, group or class part, and when, read
// from the dated pupil-resource relations. A relation counts for [from, to] when it starts on or
// before `to` and ends on or after `from` (both days included). Sets of record numbers come back
// ascending. The class is answered here; groups and class parts by the edition's subclass.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/containers/Type_IntervalDatetime.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiRelationRessourceEleve;
class TXiRelationGroupeComposante;
class TXiClasse;
class TXiEleve;
class TXiPartieDeClasse;
class TXiGroupe;
class TXiEtablissementBase;
class TXiRelationPersonnelRessource;
class TParametresAnnee;
class TRequetesPartiesDeClasse;
struct TypeRelationRessourceEleve;

namespace Requetes_Eleve {
// The end of "all dates" (2^63).
inline constexpr double DateMax = 9223372036854775808.0;
}  // namespace Requetes_Eleve

class TRequetesEleve : public TRequetesXi {
  QL_CLASS(TRequetesEleve, TRequetesXi)

 public:
  // Nothing is owned; the class-part query is only kept.
  TRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                 TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses, TXiEleve* AEleves,
                 TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes, TXiEtablissementBase* AEtablissementsBase,
                 TXiRelationPersonnelRessource* ARelationsPersonnelRessource, TParametresAnnee* AParametresAnnee,
                 TRequetesPartiesDeClasse* ARequetesPartiesDeClasse);

  // --- What the edition answers for groups and class parts ---
  virtual void GetElevesDeRessourceSurLAnnee(TypeGenreRessource AGenre, Cardinal ARessource,
                                             std::vector<Cardinal>& AEleves, Integer AOption) = 0;
  virtual void GetElevesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                 TDateTime AFin) = 0;
  virtual Integer NombreElevesDuGroupeSurLAnnee(Cardinal AGroupe, Integer AOption) = 0;
  virtual void GetElevesDeLaPartie(Cardinal APartie, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                   TDateTime AFin) = 0;
  // Option 1: groups not kept up to date from the timetabling product; 3: only those; else all.
  virtual void GetGroupesDeLEleve(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes,
                                  TDateTime ADebut, TDateTime AFin) = 0;
  virtual void GetGroupesDeLEleveSurLAnnee(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes) = 0;
  virtual void GetGroupesDeLEleveToutesDates(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes) = 0;
  virtual void GetPartiesDeLEleve(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties,
                                  TDateTime ADebut, TDateTime AFin) = 0;
  virtual void GetPartiesDeLEleveSurLAnnee(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties) = 0;
  virtual void GetPartiesDeLEleveToutesDates(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties) = 0;
  virtual bool GetIntervallesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TypeListeIntervalDatetime& AIntervalles,
                                          bool ABorner, TDateTime ADebut, TDateTime AFin) = 0;
  virtual bool GetIntervallesDansLaPartie(Cardinal AEleve, Cardinal APartie, TypeListeIntervalDatetime& AIntervalles,
                                          bool ABorner, TDateTime ADebut, TDateTime AFin) = 0;
  virtual bool GetBornesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime& APremiere, TDateTime& ADerniere,
                                     bool ABorner, TDateTime ADebut, TDateTime AFin) = 0;
  virtual bool GetBornesDansLaPartie(Cardinal AEleve, Cardinal APartie, TDateTime& APremiere, TDateTime& ADerniere,
                                     bool ABorner, TDateTime ADebut, TDateTime AFin) = 0;
  virtual void GetDomaineDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TypeDomaine& ADomaine, bool ABorner,
                                      TDateTime ADebut, TDateTime AFin) = 0;
  virtual void GetDomaineDansLaPartie(Cardinal AEleve, Cardinal APartie, TypeDomaine& ADomaine, bool ABorner,
                                      TDateTime ADebut, TDateTime AFin) = 0;
  virtual bool EleveEstDansLeGroupeSurLAnnee(Cardinal AEleve, Cardinal AGroupe) = 0;

  // --- Pupils of a resource ---
  void GetElevesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AEleves,
                            Integer AOption, TDateTime ADebut, TDateTime AFin);
  Integer NombreElevesDuGroupe(Cardinal AGroupe, Integer AOption, TDateTime ADebut, TDateTime AFin);
  void GetElevesDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AEleves, TDateTime ADebut, TDateTime AFin);
  void GetElevesDeLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AEleves);
  Integer NombreElevesDeLaClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
  // The pupils whose last class over the period is this one.
  void GetElevesRestesDansLaClasse(Cardinal AClasse, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                   TDateTime AFin);
  void GetElevesRestesDansLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AEleves);
  // The pupils of the class who are in the group while they are in the class.
  void GetElevesDeLaClasseDansLeGroupe(Cardinal AClasse, Cardinal AGroupe, std::vector<Cardinal>& AEleves,
                                       TDateTime ADebut, TDateTime AFin);
  void GetElevesDeLaClasseDansLeGroupeSurLAnnee(Cardinal AClasse, Cardinal AGroupe, std::vector<Cardinal>& AEleves);
  Integer NombreElevesDeLaClasseDansLeGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
  Integer NombreElevesDeLaClasseDansLeGroupeSurLAnnee(Cardinal AClasse, Cardinal AGroupe);
  void GetElevesDuNiveau(Cardinal ANiveau, std::vector<Cardinal>& AEleves);

  // --- Resources of a pupil ---
  void GetRessourcesDeLEleve(TypeGenreRessource AGenre, Cardinal AEleve, std::vector<Cardinal>& ARessources,
                             Integer AOption, TDateTime ADebut, TDateTime AFin);
  void GetGroupesDeLEleveALaDate(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes, TDateTime ADate);
  void GetClassesDeLEleve(Cardinal AEleve, std::vector<Cardinal>& AClasses, TDateTime ADebut, TDateTime AFin);
  void GetClassesDeLEleveALaDate(Cardinal AEleve, std::vector<Cardinal>& AClasses, TDateTime ADate);
  void GetClassesDeLEleveSurLAnnee(Cardinal AEleve, std::vector<Cardinal>& AClasses);
  // The lowest-numbered class at the date; 0 when none.
  Cardinal GetClasseDeLEleveALaDate(Cardinal AEleve, TDateTime ADate);
  Cardinal GetPremiereClasseDeLEleveSurLaPeriode(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  Cardinal GetPremiereClasseDeLEleveSurLAnnee(Cardinal AEleve);
  Cardinal GetDerniereClasseDeLEleveSurLaPeriode(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  Cardinal GetDerniereClasseDeLEleve(Cardinal AEleve);
  TDateTime GetDateFinPremiereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  TDateTime GetDateEntreeDerniereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  TDateTime GetDateSortieDerniereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  // The resources of kind AGenreResultat that the pupils of ARessource (of kind AGenreSource)
  // belong to while they belong to it.
  void GetRessourcesLieesParLesEleves(TypeGenreRessource AGenreResultat, TypeGenreRessource AGenreSource,
                                      std::vector<Cardinal>& ARessources, TDateTime ADebut, TDateTime AFin,
                                      Cardinal ARessource);

  // --- Intervals, bounds and week domains of a membership ---
  bool GetIntervallesDAppartenance(Cardinal AEleve, TypeGenreRessource AGenre, TypeListeIntervalDatetime& AIntervalles,
                                   bool ABorner, TDateTime ADebut, TDateTime AFin, Cardinal ARessource);
  bool GetIntervallesDansLaClasse(Cardinal AEleve, Cardinal AClasse, TypeListeIntervalDatetime& AIntervalles,
                                  bool ABorner, TDateTime ADebut, TDateTime AFin);
  bool GetBornesDansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime& APremiere, TDateTime& ADerniere,
                             bool ABorner, TDateTime ADebut, TDateTime AFin);
  void GetDomaineDAppartenance(Cardinal AEleve, TypeGenreRessource AGenre, TypeDomaine& ADomaine, bool ABorner,
                               TDateTime ADebut, TDateTime AFin, Cardinal ARessource);
  void GetDomaineDansLaClasse(Cardinal AEleve, Cardinal AClasse, TypeDomaine& ADomaine, bool ABorner,
                              TDateTime ADebut, TDateTime AFin);

  // --- Tests ---
  bool EleveEstDansRessource(Cardinal AEleve, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin,
                             Cardinal ARessource);
  bool EleveEstDansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
  bool EleveEstDansLaClasseALaDate(Cardinal AEleve, Cardinal AClasse, TDateTime ADate);
  bool EleveEstDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
  bool EleveEstDansLeGroupeALaDate(Cardinal AEleve, Cardinal AGroupe, TDateTime ADate);
  bool EleveEstDansLaClassePendantLeGroupe(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin,
                                           Cardinal AGroupe);
  bool MemesPartiesDeClasse(Cardinal AEleve1, Cardinal AEleve2);
  bool PartiesConformesALaClasse(Cardinal APartie, const TypeDomaine& ADomaine);
  bool EleveEstDeLEtablissement(Cardinal AEleve, Cardinal AEtablissement, bool ADefaut, TDateTime ADate);
  void GetElevesDeLEtablissement(Cardinal AEtablissement, bool ADefaut, std::vector<Cardinal>& AEleves,
                                 TDateTime ADate);

  TDateTime PremierJourAnnee() const;
  TDateTime DernierJourAnnee() const;

 protected:
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiGroupe* FGroupes;
  TXiEtablissementBase* FEtablissementsBase;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TParametresAnnee* FParametresAnnee;
  TRequetesPartiesDeClasse* FRequetesPartiesDeClasse;

  // The relation records of the pupil to that resource matching the period.
  std::vector<const TypeRelationRessourceEleve*> RelationsDe(Cardinal AEleve, TypeGenreRessource AGenre,
                                                             Cardinal ARessource, TDateTime ADebut, TDateTime AFin);
  // The pupils of the resource matching the period, ascending.
  void ElevesDe(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                TDateTime AFin);
  // The resources of that kind of the pupil matching the period, ascending.
  TypeEnsembleCardinal RessourcesDe(TypeGenreRessource AGenre, Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  // The three answers over one kind of resource.
  bool Intervalles(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                   TypeListeIntervalDatetime& AIntervalles, bool ABorner, TDateTime ADebut, TDateTime AFin);
  bool Bornes(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime& APremiere,
              TDateTime& ADerniere, bool ABorner, TDateTime ADebut, TDateTime AFin);
  void Domaine(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine& ADomaine, bool ABorner,
               TDateTime ADebut, TDateTime AFin);
  // The pupil's class relation with the earliest start (AIndice 0) or the latest end (1).
  const TypeRelationRessourceEleve* RelationClasseExtreme(Cardinal AEleve, TDateTime ADebut, TDateTime AFin,
                                                          bool ADerniere);
};

}  // namespace ql
