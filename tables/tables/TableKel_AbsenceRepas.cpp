#include "tables/tables/TableKel_AbsenceRepas.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TAR = TypeAbsenceRepas;

TXiAbsenceRepas_Base::TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  IndexEleveDate = DeclarerIndex(true, {u"NumeroEleve", u"DateRepas"});
  IndexDate = DeclarerIndex(false, {u"DateRepas"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceRepas_Base::DeclarerReferences() {
  TXiClientServeur<TAR>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiAbsenceRepas_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TAR::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiAbsenceRepas_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TAR::NumeroSMSType, ASMSType);
}

void TXiAbsenceRepas::InitialiserArticle(TAR& AContenu) {
  TXiAbsenceRepas_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

Cardinal TXiAbsenceRepas::ChercherParEleveDateRepas(Cardinal AEleve, TDateTime ADate) {
  return ChercherPar(IndexEleveDate, &TAR::NumeroEleve, AEleve, &TAR::DateRepas, ADate);
}

std::vector<Cardinal> TXiAbsenceRepas::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveDate, &TAR::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiAbsenceRepas::ListeParDateRepas(TDateTime ADate) {
  return ListePar(IndexDate, &TAR::DateRepas, ADate);
}

bool TXiAbsenceRepas::EstAbsencePrevue(Cardinal AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
  return EstPrevu(ChercherParEleveDateRepas(AEleve, ADate), ARepas);
}

bool TXiAbsenceRepas::EstAbsenceValidee(Cardinal ANumero) const {
  const TAR* absence = ContenuSiExiste(*this, ANumero);
  return absence && (absence->GenreAbsenceRepas[0].Contains(TypeEtatAbsenceRepas::EAR_Validee) ||
                     absence->GenreAbsenceRepas[1].Contains(TypeEtatAbsenceRepas::EAR_Validee));
}

bool TXiAbsenceRepas::EstPrevu(Cardinal ANumero, TypeGenreRepasEleve ARepas) const {
  const TAR* absence = ContenuSiExiste(*this, ANumero);
  return absence && std::size_t(ARepas) < absence->GenreAbsenceRepas.size() &&
         absence->GenreAbsenceRepas[std::size_t(ARepas)].Contains(TypeEtatAbsenceRepas::EAR_Prevue);
}

template <typename F>
void TXiAbsenceRepas::ListePrevuesDepuis(Cardinal AEleve, TDateTime ADate, std::vector<Cardinal>& AListe, F&& APrevue) {
  AListe.clear();
  TypeParcoursIndexT<TAR> parcours;
  const TAR cle = Cle<TAR>(&TAR::NumeroEleve, AEleve, &TAR::DateRepas, ADate);
  IndexEleveDate->DebuterParcoursCle(parcours, cle, 2);
  while (IndexEleveDate->ParcoursSuivant(parcours)) {
    const TAR& absence = parcours.FArticle->Contenu;
    if (absence.NumeroEleve != AEleve) break;
    if (APrevue(absence)) AListe.push_back(parcours.FNumero);
  }
}

void TXiAbsenceRepas::ListeAbsencesPrevuesDepuis(Cardinal AEleve, TDateTime ADate, std::vector<Cardinal>& AListe) {
  ListePrevuesDepuis(AEleve, ADate, AListe, [](const TAR& a) {
    return a.GenreAbsenceRepas[0].Contains(TypeEtatAbsenceRepas::EAR_Prevue) ||
           a.GenreAbsenceRepas[1].Contains(TypeEtatAbsenceRepas::EAR_Prevue);
  });
}

void TXiAbsenceRepas::ListeAbsencesPrevuesDepuisPourRepas(Cardinal AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate,
                                                          std::vector<Cardinal>& AListe) {
  ListePrevuesDepuis(AEleve, ADate, AListe, [ARepas](const TAR& a) {
    return std::size_t(ARepas) < a.GenreAbsenceRepas.size() &&
           a.GenreAbsenceRepas[std::size_t(ARepas)].Contains(TypeEtatAbsenceRepas::EAR_Prevue);
  });
}

}  // namespace ql
