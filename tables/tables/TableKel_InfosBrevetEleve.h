// A pupil's information for the national diploma at a level: the pillar validation that counts,
// the head teacher's opinion, the common base's acquisition level and its attestation date. At
// most one record per pupil and level.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiAvisChefDEtablissement;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiRelationElevePilierDeCompetence;

struct TypeInfosBrevetEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroPalier = 0;
  Cardinal NumeroRelationElevePilier = 0;
  Cardinal EvaluationA2LangueRegionale = 0;
  Cardinal NumeroAvisChefDEtablissement = 0;
  Cardinal NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle;
};
QL_RECORD(TypeInfosBrevetEleve, Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
          EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement, NumeroNiveauDAcquisitionSocle,
          DateAttestationSocle)

class TXiInfosBrevetEleve_Base : public TXiClientServeur<TypeInfosBrevetEleve> {
  QL_CLASS(TXiInfosBrevetEleve_Base, TXiClientServeur<TypeInfosBrevetEleve>)

 public:
  TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                           TXiPalier* APaliers, TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferences() override;

  Cardinal ChercherParElevePalier(Cardinal AEleve, Cardinal APalier);
  std::vector<Cardinal> ListeParAvisChefDEtablissement(Cardinal AAvis);

  TXiAvisChefDEtablissement* FAvis;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiPalier* FPaliers;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;

 protected:
  using TIndex = TIndexComparaison<TypeInfosBrevetEleve>;
  TIndex* IndexElevePalier;          // U (NumeroEleve, NumeroPalier)
  TIndex* IndexAvis;                 // N (NumeroAvisChefDEtablissement)
  TIndex* IndexNiveauSocle;          // N (NumeroNiveauDAcquisitionSocle)
  TIndex* IndexPalier;               // N (NumeroPalier)
  TIndex* IndexRelationElevePilier;  // N (NumeroRelationElevePilier)
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
  QL_CLASS(TXiInfosBrevetEleve, TXiInfosBrevetEleve_Base)

 public:
  using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;
  // The all-zero record.
  void InitialiserArticle(TypeInfosBrevetEleve& AContenu) override;

  // The pupil's record at level "P3".
  Cardinal NumeroInfosPalier3(Cardinal AEleve);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParPalier(Cardinal APalier);
  std::vector<Cardinal> ListeParNiveauDAcquisitionSocle(Cardinal ANiveau);
  std::vector<Cardinal> ListeParRelationElevePilier(Cardinal ARelation);

  // The pillar validation that counts for the pupil at the level; 0 for pupil or level 0.
  Cardinal NumeroRelationElevePilierDeElevePalier(Cardinal AEleve, Cardinal APalier);
  bool EstRelationElevePilierDeElevePalier(Cardinal ARelation, Cardinal AEleve, Cardinal APalier) {
    return ARelation == NumeroRelationElevePilierDeElevePalier(AEleve, APalier);
  }
  // The service of that validation; 0 when it does not exist.
  Cardinal NumeroServiceDeRelationPilier(Cardinal AEleve, Cardinal APalier);
  Cardinal NumeroRelationElevePilierPalier3(Cardinal AEleve);
  Cardinal NumeroServiceDeRelationPilierPalier3(Cardinal AEleve);
  // The non-zero validations of the pupils at "P3", in the pupils' order.
  std::vector<Cardinal> ListeRelationsElevePilierPalier3(const std::vector<Cardinal>& AEleves);
  Cardinal NumeroAvisChefDEtablissementPalier3(Cardinal AEleve);
  // The opinion of each pupil with a "P3" record (0 included), in the pupils' order.
  std::vector<Cardinal> ListeAvisChefDEtablissementPalier3(const std::vector<Cardinal>& AEleves);
  Cardinal EvaluationA2LangueRegionalePalier3(Cardinal AEleve);
  // The distinct values of the pupils, in order of first appearance.
  std::vector<Cardinal> ListeEvaluationsA2LangueRegionalePalier3(const std::vector<Cardinal>& AEleves);
  TDateTime DateAttestationSocle(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeInfosBrevetEleve::DateAttestationSocle);
  }
  TDateTime DateAttestationSoclePalier3(Cardinal AEleve);
  // A record designating the validation has both a common-base level and an attestation date.
  bool RelationAvecAttestationSocle(Cardinal ARelation);

 private:
  // Field F of the pupil's "P3" record; its default when there is none.
  template <typename M>
  M ChampPalier3(Cardinal AEleve, M TypeInfosBrevetEleve::*AChamp);
};

}  // namespace ql
