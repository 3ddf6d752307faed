#include "tables/tables/TableKel_RelationMatiereMEF.h"

#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Ponderation.h"

namespace ql {
using namespace OutilsTables;
using TRMM = TypeRelationMatiereMEF;

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametres,
                                                       TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiMEF* AMEF,
                                                       TXiPonderation* APonderations)
    : FParametres(AParametres),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FMEF(AMEF),
      FPonderations(APonderations) {
  IndexMEFMatiereModaliteMere =
      DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroRelationMere"});
  IndexMatiereMEFModaliteMere =
      DeclarerIndex(false, {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection", u"NumeroRelationMere"});
  IndexMEFMatiereModalite = DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection"});
  IndexMEFSeptChamps =
      DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroPonderation",
                            u"DureeClasseEtablissement", u"DureeDedoubleeEtablissement", u"DureeReduiteEtablissement"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  IndexRelationMere = DeclarerIndex(false, {u"NumeroRelationMere"});
}

void TXiRelationMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRMM>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
  DeclarerReference(u"NumeroRelationMere", this, true);
}

void TXiRelationMatiereMEF_Base::ApresChargement() {
  TXiClientServeur<TRMM>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
}

void TXiRelationMatiereMEF::InitialiserArticle(TRMM& AContenu) {
  TXiRelationMatiereMEF_Base::InitialiserArticle(AContenu);
  AContenu.NumeroPonderation = FPonderations->NumeroPonderationParDefaut();
  AContenu.NumeroDiscipline = 0;
  AContenu.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AContenu.EffectifParGroupe = FParametres->NombreElevesParGroupeParDefaut();
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParMEF(Cardinal AMEF) {
  return ListePar(IndexMEFSeptChamps, &TRMM::NumeroMEF, AMEF);
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereMEFModaliteMere, &TRMM::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TRMM::NumeroDiscipline, ADiscipline);
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParPonderation(Cardinal APonderation) {
  return ListePar(IndexPonderation, &TRMM::NumeroPonderation, APonderation);
}

std::vector<Cardinal> TXiRelationMatiereMEF::SelectionParMEF(Cardinal AMEF, Cardinal AEffectif) {
  return SelectionPar(
      IndexMEFSeptChamps, [AEffectif](Cardinal, const TRMM& AContenu) { return AContenu.Effectif == AEffectif; },
      &TRMM::NumeroMEF, AMEF);
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParMatiereEtEffectifParGroupe(Cardinal AMatiere,
                                                                                Cardinal AEffectifParGroupe) {
  std::vector<Cardinal> liste = ListeParMatiere(AMatiere);
  std::erase_if(liste, [&](Cardinal n) { return Champ(*this, n, &TRMM::EffectifParGroupe) != AEffectifParGroupe; });
  return liste;
}

std::vector<Cardinal> TXiRelationMatiereMEF::ListeParMatiereEtDiscipline(Cardinal AMatiere, Cardinal ADiscipline) {
  std::vector<Cardinal> liste = ListeParMatiere(AMatiere);
  std::erase_if(liste, [&](Cardinal n) { return Champ(*this, n, &TRMM::NumeroDiscipline) != ADiscipline; });
  return liste;
}

void TXiRelationMatiereMEF::MatieresDeRelation(Cardinal ARelation, Cardinal& AMatiereMere, Cardinal& AMatiere) const {
  AMatiereMere = AMatiere = 0;
  const TRMM* relation = ContenuSiExiste(*this, ARelation);
  if (!relation) return;
  AMatiere = relation->NumeroMatiere;
  AMatiereMere = Champ(*this, relation->NumeroRelationMere, &TRMM::NumeroMatiere, AMatiere);
}

}  // namespace ql
