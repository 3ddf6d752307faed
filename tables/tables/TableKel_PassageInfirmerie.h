// Pupils' visits to the infirmary: when they left class and came back, who went along, the
// symptom, the act performed, the kind of intervention and how it ended.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_IssueInterventionInfirmerie.h"
#include "tables/types/Type_TypeInterventionInfirmerie.h"

namespace ql {

class TXiActeMedical;
class TXiEleve;
class TXiSymptomeMedical;

struct TypePassageInfirmerie {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  Cardinal NumeroAccompagnateur = 0;  // a pupil; 0 allowed
  String Commentaire;
  ByteBool HorsCours;
  Cardinal NumeroSymptomeMedical = 0;  // 0 allowed
  Cardinal NumeroActeMedical = 0;      // 0 allowed
  TypeTypeInterventionInfirmerie TypeIntervention{};
  TypeIssueInterventionInfirmerie IssueIntervention{};
};
QL_RECORD(TypePassageInfirmerie, Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur, Commentaire,
          HorsCours, NumeroSymptomeMedical, NumeroActeMedical, TypeIntervention, IssueIntervention)

class TXiPassageInfirmerie_Base : public TXiClientServeur<TypePassageInfirmerie> {
  QL_CLASS(TXiPassageInfirmerie_Base, TXiClientServeur<TypePassageInfirmerie>)

 public:
  TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiEleve* AEleves, TXiSymptomeMedical* ASymptomes);
  void DeclarerReferences() override;

 protected:
  TXiActeMedical* FActes;
  TXiEleve* FEleves;
  TXiSymptomeMedical* FSymptomes;
  TIndexComparaison<TypePassageInfirmerie>* IndexEleveDepart;        // U (NumeroEleve, HeureDepart)
  TIndexComparaison<TypePassageInfirmerie>* IndexEleveRetourDepart;  // N (NumeroEleve, HeureRetour, HeureDepart)
  TIndexComparaison<TypePassageInfirmerie>* IndexActe;               // N (NumeroActeMedical)
  TIndexComparaison<TypePassageInfirmerie>* IndexAccompagnateur;     // N (NumeroAccompagnateur)
  TIndexComparaison<TypePassageInfirmerie>* IndexSymptome;           // N (NumeroSymptomeMedical)
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
  QL_CLASS(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)

 public:
  using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;
  void InitialiserArticle(TypePassageInfirmerie& AContenu) override;

  // By return time, then start time.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // The pupil's visits that overlap ]ADebut, AFin[ (touching at an end is not overlapping).
  std::vector<Cardinal> ListeParEleveEntreDates(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  std::vector<Cardinal> ListeParActeMedical(Cardinal AActe);
  // The visits of other pupils on which that pupil went along.
  std::vector<Cardinal> ListeParAccompagnateur(Cardinal AEleve);
  std::vector<Cardinal> ListeParSymptomeMedical(Cardinal ASymptome);
};

}  // namespace ql
