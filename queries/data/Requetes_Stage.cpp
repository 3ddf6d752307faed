#include "queries/data/Requetes_Stage.h"

#include <algorithm>

#include "queries/data/Requetes_Eleve.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_DatesStage.h"
#include "tables/tables/TableKel_RelationSessionDeStageRessource.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

namespace Requetes_Stage {
void EnEnsemble(std::vector<Cardinal>& AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}
bool Chevauche(const TypeIntervalDatetime& APeriode, TDateTime ADebut, TDateTime AFin) {
  return APeriode.DateDebut <= AFin && APeriode.DateFin >= ADebut;
}
}  // namespace Requetes_Stage


void TRequetesStage::GetPeriodesDuStage(Cardinal AStage, std::vector<TypeIntervalDatetime>& APeriodes) const {
  APeriodes.clear();
  if (AStage == 0) return;
  for (Cardinal n : FDatesStage->ListeParStage(AStage)) {
    const TypeDatesStage* d = OutilsTables::ContenuSiExiste(*FDatesStage, n);
    if (d) APeriodes.push_back({d->DateDebut, d->DateFin});
  }
  std::stable_sort(APeriodes.begin(), APeriodes.end(),
                   [](const TypeIntervalDatetime& a, const TypeIntervalDatetime& b) { return a.DateFin < b.DateFin; });
}

bool TRequetesStage::EleveEnStageALaDate(Cardinal AEleve, TDateTime ADate) const {
  if (AEleve == 0) return false;
  std::vector<TypeIntervalDatetime> periodes;
  for (Cardinal stage : FStages->ListeStagesDeEleve(AEleve)) {
    GetPeriodesDuStage(stage, periodes);
    for (const TypeIntervalDatetime& p : periodes)
      if (p.DateDebut <= ADate && ADate <= p.DateFin) return true;
  }
  return false;
}

Integer TRequetesStage::NombreElevesEnStage(TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADate) const {
  std::vector<Cardinal> eleves;
  FRequetesEleve->GetElevesDeRessource(AGenre, ARessource, eleves, 0, ADate, ADate);
  Requetes_Stage::EnEnsemble(eleves);
  return Integer(std::count_if(eleves.begin(), eleves.end(), [&](Cardinal e) { return EleveEnStageALaDate(e, ADate); }));
}

Integer TRequetesStage::NombreElevesEnStageDeLaClasse(Cardinal AClasse, TDateTime ADate) const {
  return AClasse == 0 ? 0 : NombreElevesEnStage(TypeGenreRessource::Classe, AClasse, ADate);
}

Integer TRequetesStage::NombreElevesEnStageDuGroupe(Cardinal AGroupe, TDateTime ADate) const {
  return AGroupe == 0 ? 0 : NombreElevesEnStage(TypeGenreRessource::Groupe, AGroupe, ADate);
}

void TRequetesStage::GetStagesDeLEleveSurPeriode(Cardinal AEleve, bool ACouperALInterruption,
                                                 std::vector<Cardinal>& AStages, TDateTime APremiereDate,
                                                 TDateTime ADerniereDate) const {
  AStages.clear();
  if (AEleve == 0) return;
  std::vector<TypeIntervalDatetime> periodes;
  for (Cardinal n : FStages->ListeStagesDeEleve(AEleve)) {
    const TypeStage* stage = OutilsTables::ContenuSiExiste(*FStages, n);
    if (!stage) continue;
    const TDateTime fin = ACouperALInterruption && stage->Etat == TypeEtatStage::ST_Interrompu
                              ? stage->DateInterruption
                              : ADerniereDate;
    GetPeriodesDuStage(n, periodes);
    if (std::any_of(periodes.begin(), periodes.end(),
                    [&](const TypeIntervalDatetime& p) { return Requetes_Stage::Chevauche(p, APremiereDate, fin); }))
      AStages.push_back(n);
  }
  Requetes_Stage::EnEnsemble(AStages);
}

bool TRequetesStage::EleveAUnStageSurPeriode(Cardinal AEleve, bool ACouperALInterruption, TDateTime APremiereDate,
                                             TDateTime ADerniereDate) const {
  std::vector<Cardinal> stages;
  GetStagesDeLEleveSurPeriode(AEleve, ACouperALInterruption, stages, APremiereDate, ADerniereDate);
  return !stages.empty();
}

bool TRequetesStage::StageContientPeriode(Cardinal AStage, TDateTime APremiereDate, TDateTime ADerniereDate) const {
  std::vector<TypeIntervalDatetime> periodes;
  GetPeriodesDuStage(AStage, periodes);
  return std::any_of(periodes.begin(), periodes.end(), [&](const TypeIntervalDatetime& p) {
    return p.DateDebut <= APremiereDate && p.DateFin >= ADerniereDate;
  });
}

void TRequetesStage::GetStagesDeLaSessionPourRessource(Cardinal ASession, TypeGenreRessource AGenre,
                                                       Cardinal ARessource, std::vector<Cardinal>& AStages,
                                                       TDateTime APremiereDate, TDateTime ADerniereDate,
                                                       Integer AOption) const {
  AStages.clear();
  if (ASession == 0 || ARessource == 0) return;
  std::vector<Cardinal> eleves;
  FRequetesEleve->GetElevesDeRessource(AGenre, ARessource, eleves, AOption, FParametresAnnee->PremiereDate(),
                                       FParametresAnnee->DerniereDate());
  Requetes_Stage::EnEnsemble(eleves);
  for (Cardinal n : FStages->ListeParSessionDeStage(ASession)) {
    const TypeStage* stage = OutilsTables::ContenuSiExiste(*FStages, n);
    if (stage && std::binary_search(eleves.begin(), eleves.end(), stage->NumeroEleve) &&
        StageContientPeriode(n, APremiereDate, ADerniereDate))
      AStages.push_back(n);
  }
  Requetes_Stage::EnEnsemble(AStages);
}

bool TRequetesStage::EstReferentDeLEleve(Cardinal AEleve, Cardinal AProfesseur) const {
  if (AEleve == 0 || AProfesseur == 0) return false;
  for (Cardinal stage : FStages->ListeStagesDeEleve(AEleve))
    if (FRelationsProfesseurs->EstProfesseurDuStage(stage, AProfesseur)) return true;
  return false;
}

void TRequetesStage::GetElevesDuReferent(Cardinal AProfesseur, Cardinal AClasse, std::vector<Cardinal>& AEleves) const {
  AEleves.clear();
  if (AProfesseur == 0 || AClasse == 0) return;
  std::vector<Cardinal> eleves;
  FRequetesEleve->GetElevesDeLaClasseSurLAnnee(AClasse, eleves);
  for (Cardinal e : eleves)
    if (EstReferentDeLEleve(e, AProfesseur)) AEleves.push_back(e);
  Requetes_Stage::EnEnsemble(AEleves);
}

bool TRequetesStage::EstReferentDansLaClasse(Cardinal AProfesseur, Cardinal AClasse) const {
  std::vector<Cardinal> eleves;
  GetElevesDuReferent(AProfesseur, AClasse, eleves);
  return !eleves.empty();
}

void TRequetesStage::GetStagesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AStages) const {
  AStages.clear();
  if (AGroupe == 0) return;
  std::vector<Cardinal> eleves;
  FRequetesEleve->GetElevesDeRessource(TypeGenreRessource::Groupe, AGroupe, eleves, 0, FParametresAnnee->PremiereDate(),
                                       FParametresAnnee->DerniereDate());
  Requetes_Stage::EnEnsemble(eleves);
  for (Cardinal session : FRelationsSessionRessource->ArticlesParGenreRessourceRessource(AGroupe, TypeGenreRessource::Groupe))
    for (Cardinal n : FStages->ListeParSessionDeStage(session)) {
      const TypeStage* stage = OutilsTables::ContenuSiExiste(*FStages, n);
      if (stage && std::binary_search(eleves.begin(), eleves.end(), stage->NumeroEleve)) AStages.push_back(n);
    }
  Requetes_Stage::EnEnsemble(AStages);
}

Integer TRequetesStage::NombreElevesDeLaSession(Cardinal ASession) const {
  if (ASession == 0) return 0;
  // A pupil in a class and in a group of the session counts once.
  std::vector<Cardinal> tous, eleves;
  for (TypeGenreRessource genre : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe})
    for (Cardinal ressource : FRelationsSessionRessource->ArticlesParSessionDeStageGenreRessource(ASession, genre)) {
      FRequetesEleve->GetElevesDeRessource(genre, ressource, eleves, 0, FParametresAnnee->PremiereDate(),
                                           FParametresAnnee->DerniereDate());
      tous.insert(tous.end(), eleves.begin(), eleves.end());
    }
  Requetes_Stage::EnEnsemble(tous);
  return Integer(tous.size());
}

}  // namespace ql
