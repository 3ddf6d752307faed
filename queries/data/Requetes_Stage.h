// Pupils' internships over dates: whether a pupil is on internship at a date, a pupil's
// internships over a period, how many pupils of a class or group are away, referent teachers,
// and a session's internships and head-count. Sets of record numbers come back ascending.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/containers/Type_IntervalDatetime.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiStage;
class TXiSessionDeStage;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiDatesStage;
class TRequetesEleve;
class TRequetesPlaces;
class TXiRelationSessionDeStageRessource;
class TParametresAnnee;
enum class TypeGenreRessource : Byte;

class TRequetesStage : public TRequetesXi {
  QL_CLASS(TRequetesStage, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesStage(TXiStage* AStages, TXiSessionDeStage* ASessions, TXiRelationStageMaitreDeStage* ARelationsMaitres,
                 TXiRelationStageProfesseur* ARelationsProfesseurs, TXiDatesStage* ADatesStage,
                 TRequetesEleve* ARequetesEleve, TRequetesPlaces* ARequetesPlaces,
                 TXiRelationSessionDeStageRessource* ARelationsSessionRessource, TParametresAnnee* AParametresAnnee)
      : FStages(AStages),
        FSessions(ASessions),
        FRelationsMaitres(ARelationsMaitres),
        FRelationsProfesseurs(ARelationsProfesseurs),
        FDatesStage(ADatesStage),
        FRequetesEleve(ARequetesEleve),
        FRequetesPlaces(ARequetesPlaces),
        FRelationsSessionRessource(ARelationsSessionRessource),
        FParametresAnnee(AParametresAnnee) {}

  // Sorted by end date.
  void GetPeriodesDuStage(Cardinal AStage, std::vector<TypeIntervalDatetime>& APeriodes) const;
  bool EleveEnStageALaDate(Cardinal AEleve, TDateTime ADate) const;
  Integer NombreElevesEnStageDeLaClasse(Cardinal AClasse, TDateTime ADate) const;
  Integer NombreElevesEnStageDuGroupe(Cardinal AGroupe, TDateTime ADate) const;
  // With ACouperALInterruption, an interrupted internship counts up to its interruption only.
  void GetStagesDeLEleveSurPeriode(Cardinal AEleve, bool ACouperALInterruption, std::vector<Cardinal>& AStages,
                                   TDateTime APremiereDate, TDateTime ADerniereDate) const;
  bool EleveAUnStageSurPeriode(Cardinal AEleve, bool ACouperALInterruption, TDateTime APremiereDate,
                               TDateTime ADerniereDate) const;
  // One of its periods covers [first date, last date].
  bool StageContientPeriode(Cardinal AStage, TDateTime APremiereDate, TDateTime ADerniereDate) const;
  void GetStagesDeLaSessionPourRessource(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource,
                                         std::vector<Cardinal>& AStages, TDateTime APremiereDate,
                                         TDateTime ADerniereDate, Integer AOption) const;
  bool EstReferentDeLEleve(Cardinal AEleve, Cardinal AProfesseur) const;
  bool EstReferentDansLaClasse(Cardinal AProfesseur, Cardinal AClasse) const;
  void GetElevesDuReferent(Cardinal AProfesseur, Cardinal AClasse, std::vector<Cardinal>& AEleves) const;
  void GetStagesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AStages) const;
  // The distinct pupils of the session's groups and classes over the school year.
  Integer NombreElevesDeLaSession(Cardinal ASession) const;

 private:
  TXiStage* FStages;
  TXiSessionDeStage* FSessions;
  TXiRelationStageMaitreDeStage* FRelationsMaitres;
  TXiRelationStageProfesseur* FRelationsProfesseurs;
  TXiDatesStage* FDatesStage;
  TRequetesEleve* FRequetesEleve;
  TRequetesPlaces* FRequetesPlaces;
  TXiRelationSessionDeStageRessource* FRelationsSessionRessource;
  TParametresAnnee* FParametresAnnee;

  Integer NombreElevesEnStage(TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADate) const;
};

}  // namespace ql
