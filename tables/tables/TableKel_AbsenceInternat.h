// Boarding absences: a boarder away from boarding between two date-times, with a pupil-absence
// motive, settlement and what is to be sent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

struct TypeAbsenceInternat {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  ByteBool Reglee;
  Cardinal NumeroLettreType = 0;
  TDateTime DateEcheance;
  ByteBool EnvoyerLettre;
  Cardinal NumeroSMSType = 0;
  ByteBool EnvoyerSMS;
};
QL_RECORD(TypeAbsenceInternat, Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee, NumeroLettreType,
          DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS)

class TXiAbsenceInternat_Base : public TXiClientServeur<TypeAbsenceInternat> {
  QL_CLASS(TXiAbsenceInternat_Base, TXiClientServeur<TypeAbsenceInternat>)

 public:
  TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                          TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeAbsenceInternat>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifAbsenceEleve* FMotifs;
  TXiSMSType* FSMSTypes;
  TIndex* IndexEleveDebut;  // U (NumeroEleve, DateDebut)
  TIndex* IndexEleveFin;    // N (NumeroEleve, DateFin)
  TIndex* IndexLettreType;  // N (NumeroLettreType)
  TIndex* IndexMotif;       // N (NumeroMotif)
  TIndex* IndexSMSType;     // N (NumeroSMSType)
};

class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
  QL_CLASS(TXiAbsenceInternat, TXiAbsenceInternat_Base)

 public:
  using TXiAbsenceInternat_Base::TXiAbsenceInternat_Base;
  void InitialiserArticle(TypeAbsenceInternat& AContenu) override;

  // By end date.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMotif(Cardinal AMotif);
};

}  // namespace ql
