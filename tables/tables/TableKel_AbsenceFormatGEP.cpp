#include "tables/tables/TableKel_AbsenceFormatGEP.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TAFG = TypeAbsenceFormatGEP;

TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence,
                                                   TXiMotifRetard* AMotifsRetard)
    : FEleves(AEleves), FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard) {
  IndexGenreEleveDebut = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureDebut"});
  IndexGenreEleveFin = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureFin"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  IndexGenreMotif = DeclarerIndex(false, {u"Genre", u"NumeroMotif"});
}

void TXiAbsenceFormatGEP_Base::DeclarerReferences() {
  TXiClientServeur<TAFG>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreAbsence>(), false, true, u"Genre", u"NumeroMotif");
}

void TXiAbsenceFormatGEP::InitialiserArticle(TAFG& AContenu) {
  TXiAbsenceFormatGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroMotif = 0;
}

std::vector<Cardinal> TXiAbsenceFormatGEP::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleve, &TAFG::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiAbsenceFormatGEP::SelectionParMotif(Cardinal AMotif, TypeGenreAbsence AGenre) {
  return SelectionPar(IndexMotif, [AGenre](Cardinal, const TAFG& r) { return r.Genre == AGenre; }, &TAFG::NumeroMotif,
                      AMotif);
}

Integer TXiAbsenceFormatGEP::NombreAbsences() {
  return CompterPar(IndexGenreMotif, &TAFG::Genre, TypeGenreAbsence::T_Absence);
}

}  // namespace ql
