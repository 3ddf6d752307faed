// Validations of a pupil's competence pillar at a level, possibly through one teaching service:
// at most one per pupil, pillar, level and service.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiService;

struct TypeRelationElevePilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  Cardinal NumeroPalier = 0;
  Cardinal NumeroService = 0;
  Cardinal NumeroNiveauDAcquisition = 0;
  String Observation;
  TDateTime Date;
};
QL_RECORD(TypeRelationElevePilierDeCompetence, Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier,
          NumeroService, NumeroNiveauDAcquisition, Observation, Date)

class TXiRelationElevePilierDeCompetence_Base : public TXiClientServeur<TypeRelationElevePilierDeCompetence> {
  QL_CLASS(TXiRelationElevePilierDeCompetence_Base, TXiClientServeur<TypeRelationElevePilierDeCompetence>)

 public:
  TXiRelationElevePilierDeCompetence_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
                                          TXiPilierDeCompetence* APiliers, TXiService* AServices);
  void DeclarerReferences() override;

  Cardinal ChercherRelation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService);
  std::vector<Cardinal> ListeParElevePilierDeCompetence(Cardinal AEleve, Cardinal APilier);
  // One record per service.
  std::vector<Cardinal> ListeParElevePilierDeCompetencePalier(Cardinal AEleve, Cardinal APilier, Cardinal APalier);
  // The previous list of each pupil in turn.
  std::vector<Cardinal> ListeParElevesPilierDeCompetencePalier(const std::vector<Cardinal>& AEleves, Cardinal APilier,
                                                               Cardinal APalier);
  // By level, then pupil.
  std::vector<Cardinal> ListeParPilierDeCompetence(Cardinal APilier);
  // The pupils with a record on the pillar, ascending.
  std::vector<Cardinal> EnsembleElevesDePilier(Cardinal APilier);
  Cardinal NumeroPalier(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationElevePilierDeCompetence::NumeroPalier);
  }

  // The "LVE-A2" pillar (foreign language at level A2) and the level "P3".
  std::vector<Cardinal> ListeLVEA2DeEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeLVEA2DeElevePalier(Cardinal AEleve, Cardinal APalier);
  // The services of the pupil's "LVE-A2" records, each once, ascending, only those with a class.
  std::vector<Cardinal> ListeServicesLVEA2DeEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeServicesLVEA2DeElevePalier(Cardinal AEleve, Cardinal APalier);
  std::vector<Cardinal> ListeServicesLVEA2DeElevePalier3(Cardinal AEleve);
  // The services every given pupil has (ascending); empty without pupils.
  std::vector<Cardinal> ListeServicesLVEA2Communs(const std::vector<Cardinal>& AEleves);
  Cardinal ChercherLVEA2Palier3(Cardinal AEleve, Cardinal AService);
  // The pupil's "INFCOM" record at "P3" without service.
  Cardinal ChercherINFCOMPalier3(Cardinal AEleve);
  // The previous record of each pupil having one, in the pupils' order.
  std::vector<Cardinal> ListeINFCOMPalier3DesEleves(const std::vector<Cardinal>& AEleves);

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeRelationElevePilierDeCompetence>;
  TIndex* IndexElevePilierPalierService;  // U (NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService)
  TIndex* IndexPilierPalierEleve;         // N (NumeroPilierDeCompetence, NumeroPalier, NumeroEleve)
  TIndex* IndexService;                   // N (NumeroService)
  TIndex* IndexNiveauDAcquisition;        // N (NumeroNiveauDAcquisition)
  TIndex* IndexPalier;                    // N (NumeroPalier)

 private:
  std::vector<Cardinal> ServicesAvecClasse(const std::vector<Cardinal>& ARelations) const;
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
  QL_CLASS(TXiRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence_Base)

 public:
  using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

  // By pillar, level, service.
  std::vector<Cardinal> ListeRelationsDeEleve(Cardinal AEleve);
  // By pupil.
  std::vector<Cardinal> ListeParPilierDeCompetencePalier(Cardinal APilier, Cardinal APalier);
  std::vector<Cardinal> ListeParService(Cardinal AService);
  std::vector<Cardinal> ListeParNiveauDAcquisition(Cardinal ANiveau);
  std::vector<Cardinal> ListeParPalier(Cardinal APalier);
  // The pillars of the pupil's records, each once, ascending.
  std::vector<Cardinal> ListePiliersDeEleve(Cardinal AEleve);
  // For each of those pillars, its first record at the level; empty for pupil or level 0.
  std::vector<Cardinal> ListePremieresParPilierDeElevePalier(Cardinal AEleve, Cardinal APalier);
  // For each of those pillars, all its records at the level; empty for pupil or level 0.
  std::vector<Cardinal> ListeParPilierDeCompetencePalierEleve(Cardinal AEleve, Cardinal APalier);
  // It exists and has an acquisition level or a remark.
  bool EstRenseignee(Cardinal ANumero) const;
  Cardinal NumeroNiveauDAcquisition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition);
  }
  TDateTime Date(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationElevePilierDeCompetence::Date);
  }

 private:
  std::vector<Cardinal> ListeParPilierPalierEleve(Cardinal AEleve, Cardinal APalier, bool APremiereSeulement);
};

}  // namespace ql
