// A pupil's acquisition level on one pillar element inside one of the pupil's pillar
// validations.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiElementPilierDeCompetence;
class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveElementPilier {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroElementPilier = 0;
  Cardinal NumeroRelationElevePilier = 0;
  Cardinal NumeroNiveauDAcquisition = 0;
  TDateTime Date;
  String Observation;
};
QL_RECORD(TypeRelationEleveElementPilier, Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier,
          NumeroNiveauDAcquisition, Date, Observation)

class TXiRelationEleveElementPilier_Base : public TXiClientServeur<TypeRelationEleveElementPilier> {
  QL_CLASS(TXiRelationEleveElementPilier_Base, TXiClientServeur<TypeRelationEleveElementPilier>)

 public:
  TXiRelationEleveElementPilier_Base(TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves,
                                     TXiNiveauDAcquisition* ANiveaux, TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferences() override;

  TXiElementPilierDeCompetence* FElements;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;

 protected:
  using TIndex = TIndexComparaison<TypeRelationEleveElementPilier>;
  TIndex* IndexEleveElementRelation;  // U (NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier)
  TIndex* IndexRelationElementEleve;  // N (NumeroRelationElevePilier, NumeroElementPilier, NumeroEleve)
  TIndex* IndexElement;               // N (NumeroElementPilier)
  TIndex* IndexNiveauDAcquisition;    // N (NumeroNiveauDAcquisition)
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
  QL_CLASS(TXiRelationEleveElementPilier, TXiRelationEleveElementPilier_Base)

 public:
  using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;

  Cardinal ChercherParEleveElementPilierRelationElevePilier(Cardinal AEleve, Cardinal AElement,
                                                            Cardinal ARelationPilier);
  // By element.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // By element, then pupil.
  std::vector<Cardinal> ListeParRelationElevePilier(Cardinal ARelationPilier);
  std::vector<Cardinal> ListeParElementPilier(Cardinal AElement);
  std::vector<Cardinal> ListeParNiveauDAcquisition(Cardinal ANiveau);
  Cardinal NumeroNiveauDAcquisition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveElementPilier::NumeroNiveauDAcquisition);
  }
  TDateTime Date(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveElementPilier::Date); }
};

}  // namespace ql
