#include "tables/tables/TableKel_RelationAbsenceRessourceProf.h"

#include "tables/tables/TableKel_AbsenceRessource.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRARP = TypeRelationAbsenceRessourceProf;

TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences,
                                                                           TXiProfesseur* AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs) {
  IndexAbsenceProf = DeclarerIndex(true, {u"NumeroAbsenceRessource", u"NumeroProf"});
  IndexProfAbsence = DeclarerIndex(true, {u"NumeroProf", u"NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf_Base::DeclarerReferences() {
  TXiClientServeur<TRARP>::DeclarerReferences();
  DeclarerReference(u"NumeroAbsenceRessource", FAbsences, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

Cardinal TXiRelationAbsenceRessourceProf::ChercherParAbsenceRessourceProf(Cardinal AAbsence, Cardinal AProfesseur) {
  return ChercherPar(IndexAbsenceProf, &TRARP::NumeroAbsenceRessource, AAbsence, &TRARP::NumeroProf, AProfesseur);
}

std::vector<Cardinal> TXiRelationAbsenceRessourceProf::ListeParAbsenceRessource(Cardinal AAbsence) {
  return ListePar(IndexAbsenceProf, &TRARP::NumeroAbsenceRessource, AAbsence);
}

std::vector<Cardinal> TXiRelationAbsenceRessourceProf::ListeParProf(Cardinal AProfesseur) {
  return ListePar(IndexProfAbsence, &TRARP::NumeroProf, AProfesseur);
}

void TXiRelationAbsenceRessourceProf::ListeProfesseursDeAbsence(Cardinal AAbsence,
                                                                std::vector<Cardinal>& AProfesseurs) {
  AProfesseurs.clear();
  TypeAbsenceRessource absence;
  FAbsences->LireVerifie(AAbsence, absence);
  if (absence.GenreRessource != TypeGenreRessource::Groupe && absence.GenreRessource != TypeGenreRessource::Classe &&
      absence.GenreRessource != TypeGenreRessource::PartieDivision)
    return;
  for (Cardinal n : ListeParAbsenceRessource(AAbsence)) AProfesseurs.push_back(Champ(*this, n, &TRARP::NumeroProf));
}

}  // namespace ql
