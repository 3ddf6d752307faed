#include "tables/tables/TableKel_AbsenceInternat.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_MotifAbsenceEleve.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TAI = TypeAbsenceInternat;

TXiAbsenceInternat_Base::TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes,
                                                 TXiMotifAbsenceEleve* AMotifs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FMotifs(AMotifs), FSMSTypes(ASMSTypes) {
  IndexEleveDebut = DeclarerIndex(true, {u"NumeroEleve", u"DateDebut"});
  IndexEleveFin = DeclarerIndex(false, {u"NumeroEleve", u"DateFin"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceInternat_Base::DeclarerReferences() {
  TXiClientServeur<TAI>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiAbsenceInternat_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TAI::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiAbsenceInternat_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TAI::NumeroSMSType, ASMSType);
}

void TXiAbsenceInternat::InitialiserArticle(TAI& AContenu) {
  TXiAbsenceInternat_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroMotif = 0;
}

std::vector<Cardinal> TXiAbsenceInternat::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveFin, &TAI::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiAbsenceInternat::ListeParMotif(Cardinal AMotif) {
  return ListePar(IndexMotif, &TAI::NumeroMotif, AMotif);
}

}  // namespace ql
