#include "tables/tables/TableKel_AnnulationCours.h"

#include "tables/tables/TableKel_AbsenceRessource.h"
#include "tables/tables/TableKel_Cours.h"

namespace ql {
using namespace OutilsTables;
using TAC = TypeAnnulationCours;
using CAC = TypeCauseAnnulationCours;

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
    : FAbsences(AAbsences), FCours(ACours) {
  IndexCoursCause = DeclarerIndex(true, {u"NumeroCours", u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
  IndexCause = DeclarerIndex(false, {u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
}

void TXiAnnulationCours_Base::DeclarerReferences() {
  TXiClientServeur<TAC>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeCauseAnnulationCours>(), false, false, u"GenreCauseAnnulation",
                            u"NumeroCauseAnnulation");
}

Cardinal TXiAnnulationCours::ChercherParCoursGenreCauseAnnulationCauseAnnulation(Cardinal ACours,
                                                                                 TypeCauseAnnulationCours AGenre,
                                                                                 Cardinal ACause) {
  return ChercherPar(IndexCoursCause, &TAC::NumeroCours, ACours, &TAC::GenreCauseAnnulation, AGenre,
                     &TAC::NumeroCauseAnnulation, ACause);
}

std::vector<Cardinal> TXiAnnulationCours::ListeParCours(Cardinal ACours) {
  return ListePar(IndexCoursCause, &TAC::NumeroCours, ACours);
}

std::vector<Cardinal> TXiAnnulationCours::ListeParGenreCauseAnnulationCauseAnnulation(Cardinal AAbsence) {
  return ListePar(IndexCause, &TAC::GenreCauseAnnulation, CAC::cacAbsence, &TAC::NumeroCauseAnnulation, AAbsence);
}

std::vector<Cardinal> TXiAnnulationCours::ListeParAbsenceRessource(Cardinal AAbsence) const {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles())
    if (const TAC* a = ContenuSiExiste(*this, n);
        a && a->GenreCauseAnnulation == CAC::cacAbsence && a->NumeroCauseAnnulation == AAbsence)
      numeros.push_back(n);
  return numeros;
}

void TXiAnnulationCours::AbsencesAnnulantCoursAvecDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                          TypeEnsembleGenreRessource AGenres, TypeDomaine& ASemaines,
                                                          std::vector<Cardinal>& AAbsences) {
  ASemaines = TypeDomaine::Vide();
  AAbsences.clear();
  for (Cardinal n : ListeParCours(ACours)) {
    const TAC* annulation = ContenuSiExiste(*this, n);
    if (!annulation || annulation->GenreCauseAnnulation != CAC::cacAbsence ||
        !DomainesSeRencontrent(annulation->DomaineAnnulation, ADomaine))
      continue;
    TypeAbsenceRessource absence;
    FAbsences->LireVerifie(annulation->NumeroCauseAnnulation, absence);
    if (!AGenres.Contains(absence.GenreRessource)) continue;
    AAbsences.push_back(annulation->NumeroCauseAnnulation);
    ASemaines += annulation->DomaineAnnulation - (annulation->DomaineAnnulation - ADomaine);
  }
}

void TXiAnnulationCours::AbsencesAnnulantCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                               TypeEnsembleGenreRessource AGenres, std::vector<Cardinal>& AAbsences) {
  TypeDomaine semaines;
  AbsencesAnnulantCoursAvecDomaine(ACours, ADomaine, AGenres, semaines, AAbsences);
}

void TXiAnnulationCours::AbsencesRessourceAnnulantCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                        TypeGenreRessource AGenre, Cardinal ARessource,
                                                        std::vector<Cardinal>& AAbsences) {
  AbsencesAnnulantCours(ACours, ADomaine, TypeEnsembleGenreRessource{AGenre}, AAbsences);
  if (ARessource == 0) return;
  std::erase_if(AAbsences,
                [&](Cardinal a) { return Champ(*FAbsences, a, &TypeAbsenceRessource::NumeroRessource) != ARessource; });
}

void TXiAnnulationCours::ListeParAbsencesDansDomaine(const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                                     Cardinal ARessource, Cardinal ACours,
                                                     std::vector<Cardinal>& AListe) {
  AListe.clear();
  for (Cardinal n : IndexCoursCause->ListeNumeros()) {
    const TAC* annulation = ContenuSiExiste(*this, n);
    if (!annulation || annulation->GenreCauseAnnulation != CAC::cacAbsence ||
        !DomainesSeRencontrent(annulation->DomaineAnnulation, ADomaine) ||
        (ACours != 0 && annulation->NumeroCours != ACours))
      continue;
    TypeAbsenceRessource absence;
    FAbsences->LireVerifie(annulation->NumeroCauseAnnulation, absence);
    if (absence.GenreRessource == AGenre && (ARessource == 0 || absence.NumeroRessource == ARessource))
      AListe.push_back(n);
  }
}

void TXiAnnulationCours::ListeDansDomaine(const TypeDomaine& ADomaine, std::vector<Cardinal>& AListe) {
  AListe.clear();
  for (Cardinal n : IndexCoursCause->ListeNumeros())
    if (const TAC* a = ContenuSiExiste(*this, n); a && DomainesSeRencontrent(a->DomaineAnnulation, ADomaine))
      AListe.push_back(n);
}

void TXiAnnulationCours::SelectionParCours(Cardinal ACours, TypeEnsembleCauseAnnulationCours ACauses,
                                           TypeDomaine& ASemaines) {
  ASemaines = TypeDomaine::Vide();
  for (Cardinal n : ListeParCours(ACours))
    if (const TAC* a = ContenuSiExiste(*this, n); a && ACauses.Contains(a->GenreCauseAnnulation))
      ASemaines += a->DomaineAnnulation;
}

void TXiAnnulationCours::ListeParCoursDansDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                  std::vector<Cardinal>& AListe) {
  AListe = ListeParCours(ACours);
  std::erase_if(AListe,
                [&](Cardinal n) { return !DomainesSeRencontrent(Champ(*this, n, &TAC::DomaineAnnulation), ADomaine); });
}

bool TXiAnnulationCours::EstAnnuleParAbsence(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal AAbsence) {
  for (Cardinal n : ListeParCours(ACours))
    if (const TAC* a = ContenuSiExiste(*this, n); a && a->GenreCauseAnnulation == CAC::cacAbsence &&
                                                  a->NumeroCauseAnnulation == AAbsence &&
                                                  DomainesSeRencontrent(a->DomaineAnnulation, ADomaine))
      return true;
  return false;
}

}  // namespace ql
