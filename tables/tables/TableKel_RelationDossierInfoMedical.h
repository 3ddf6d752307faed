// The items of medical information a pupil's medical dossier holds, each with a reminder date.
// Personal data: never traced.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDossierMedical;
class TXiInfoMedicale;

struct TypeRelationDossierInfoMedical {
  Cardinal Ident = 0;
  Cardinal NumeroDossierMedical = 0;
  Cardinal NumeroInfoMedicale = 0;
  TDateTime DateRappel;
};
QL_RECORD(TypeRelationDossierInfoMedical, Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel)

class TXiRelationDossierInfoMedical_Base : public TXiClientServeur<TypeRelationDossierInfoMedical> {
  QL_CLASS(TXiRelationDossierInfoMedical_Base, TXiClientServeur<TypeRelationDossierInfoMedical>)

 public:
  TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiers, TXiInfoMedicale* AInfos);
  void DeclarerReferences() override;

 protected:
  TXiDossierMedical* FDossiers;
  TXiInfoMedicale* FInfos;
  TIndexComparaison<TypeRelationDossierInfoMedical>* IndexDossierInfo;  // U (NumeroDossierMedical, NumeroInfoMedicale)
  TIndexComparaison<TypeRelationDossierInfoMedical>* IndexInfoDossier;  // N (NumeroInfoMedicale, NumeroDossierMedical)
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  QL_CLASS(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base)

 public:
  using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;

  Cardinal ChercherParDossierMedicalInfoMedicale(Cardinal ADossier, Cardinal AInfo);
  // By item.
  std::vector<Cardinal> ListeParDossierMedical(Cardinal ADossier);
  std::vector<Cardinal> ListeParInfoMedicale(Cardinal AInfo);
};

}  // namespace ql
