#include "tables/tables/TableKel_StructurePRV.h"

#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Ponderation.h"

namespace ql {
using namespace OutilsTables;
using TSPRV = TypeStructurePRV;

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                           TXiPonderation* APonderations)
    : FDisciplines(ADisciplines), FMatieres(AMatieres), FNiveaux(ANiveaux), FPonderations(APonderations) {
  IndexNiveau = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroMatiere", u"Modalite", u"NumeroSousMatiere",
                                     u"NumeroDiscipline", u"GenreDuree", u"DureeMEF", u"NumeroPonderation"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  IndexSousMatiere = DeclarerIndex(false, {u"NumeroSousMatiere"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
}

void TXiStructurePRV_Base::DeclarerReferences() {
  TXiClientServeur<TSPRV>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroSousMatiere", FMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
}

void TXiStructurePRV_Base::ApresChargement() {
  TXiClientServeur<TSPRV>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) {
    InterdireValeur(u"NumeroMatiere", vide);
    InterdireValeur(u"NumeroSousMatiere", vide);
  }
}

void TXiStructurePRV::InitialiserArticle(TSPRV& AContenu) {
  TXiStructurePRV_Base::InitialiserArticle(AContenu);
  AContenu.NumeroDiscipline = 0;
}

std::vector<Cardinal> TXiStructurePRV::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TSPRV::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiStructurePRV::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TSPRV::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiStructurePRV::ListeParSousMatiere(Cardinal AMatiere) {
  return ListePar(IndexSousMatiere, &TSPRV::NumeroSousMatiere, AMatiere);
}

std::vector<Cardinal> TXiStructurePRV::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TSPRV::NumeroDiscipline, ADiscipline);
}

std::vector<Cardinal> TXiStructurePRV::ListeParPonderation(Cardinal APonderation) {
  return ListePar(IndexPonderation, &TSPRV::NumeroPonderation, APonderation);
}

}  // namespace ql
