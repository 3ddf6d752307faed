#include "tables/tables/TableKel_ServicePrevisionnel.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Ponderation.h"

namespace ql {
using namespace OutilsTables;
using TSP = TypeServicePrevisionnel;

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                                                         TXiClassePrev* AClassesPrev, TXiDiscipline* ADisciplines,
                                                         TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : FAlignementsMatiere(AAlignementsMatiere),
      FClassesPrev(AClassesPrev),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FPonderations(APonderations) {
  IndexPereClasseMatiereModalite =
      DeclarerIndex(false, {u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
  IndexDisciplineClasseDuree = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"!DureeClasse"});
  IndexClasseMatiere = DeclarerIndex(false, {u"NumeroClassePrev", u"NumeroMatiere"});
  IndexDisciplineClasseMatiere = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"NumeroMatiere"});
  IndexMatiereClasseDesactive = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClassePrev", u"Desactive"});
  IndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
  IndexRegroupementPereClasseMatiereModalite = DeclarerIndex(
      false, {u"!EstRegroupement", u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  IndexServicePere = DeclarerIndex(false, {u"NumeroServicePere"});
}

void TXiServicePrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TSP>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementMatiere", FAlignementsMatiere, true);
  DeclarerReference(u"NumeroClassePrev", FClassesPrev, false);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, true);
  DeclarerReference(u"NumeroServicePere", this, true);
}

void TXiServicePrevisionnel::InitialiserArticle(TSP& AContenu) {
  TXiServicePrevisionnel_Base::InitialiserArticle(AContenu);
  AContenu.EstPere = true;
  AContenu.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AContenu.NumeroPonderation = FPonderations->NumeroPonderationParDefaut();
  AContenu.CreationManuelle = false;
  AContenu.NumeroDiscipline = 0;
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeParAlignementMatiere(Cardinal AAlignementMatiere) {
  return ListePar(IndexAlignementMatiere, &TSP::NumeroAlignementMatiere, AAlignementMatiere);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeParClassePrev(Cardinal AClassePrev) {
  return ListePar(IndexClasseMatiere, &TSP::NumeroClassePrev, AClassePrev);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDisciplineClasseMatiere, &TSP::NumeroDiscipline, ADiscipline);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereClasseDesactive, &TSP::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeParPonderation(Cardinal APonderation) {
  return ListePar(IndexPonderation, &TSP::NumeroPonderation, APonderation);
}

TypeDuree TXiServicePrevisionnel::DureeTotaleContenu(const TSP& AContenu) {
  return AContenu.DureeClasse + AContenu.DureeDedoublee + AContenu.DureeReduite;
}

TypeDuree TXiServicePrevisionnel::DureeTotale(Cardinal ANumero) const {
  const TSP* contenu = ContenuSiExiste(*this, ANumero);
  return contenu ? DureeTotaleContenu(*contenu) : DureeZero;
}

TypeDuree TXiServicePrevisionnel::DureeParGenre(Cardinal ANumero, TypeGenreDureePrev AGenre) const {
  const TSP* contenu = ContenuSiExiste(*this, ANumero);
  if (!contenu) return DureeZero;
  switch (AGenre) {
    case TypeGenreDureePrev::gdpClasse:
      return contenu->DureeClasse;
    case TypeGenreDureePrev::gdpDedoublee:
      return contenu->DureeDedoublee;
    case TypeGenreDureePrev::gdpReduite:
      return contenu->DureeReduite;
  }
  return DureeZero;
}

bool TXiServicePrevisionnel::EstServicePereEffectifContenu(const TSP& AContenu) {
  return !AContenu.Desactive && DureeTotaleContenu(AContenu) > 0.0 && !AContenu.EstRegroupement && AContenu.EstPere;
}

bool TXiServicePrevisionnel::EstServicePereEffectif(Cardinal ANumero) const {
  const TSP* contenu = ContenuSiExiste(*this, ANumero);
  return contenu && EstServicePereEffectifContenu(*contenu);
}

bool TXiServicePrevisionnel::EstServiceFilsAvecDuree(const TSP& AContenu) {
  return !AContenu.EstPere && DureeTotaleContenu(AContenu) > 0.0;
}

bool TXiServicePrevisionnel::EstServiceFilsActifAvecDuree(const TSP& AContenu) {
  return !AContenu.Desactive && EstServiceFilsAvecDuree(AContenu);
}

Cardinal TXiServicePrevisionnel::NumeroAlignementPrev(Cardinal ANumero) const {
  const TSP* contenu = ContenuSiExiste(*this, ANumero);
  if (!contenu || contenu->NumeroAlignementMatiere == 0) return 0;
  return Champ(*FAlignementsMatiere, contenu->NumeroAlignementMatiere,
               &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeServicesAlignementPrev(Cardinal AAlignement) {
  TypeEnsembleCardinal services;
  for (Cardinal am : FAlignementsMatiere->ListeParAlignementPrev(AAlignement))
    for (Cardinal s : ListeParAlignementMatiere(am)) services.Ajouter(s);
  return NumerosDeEnsemble(services);
}

Integer TXiServicePrevisionnel::NombreServicesAlignementPrev(Cardinal AAlignement) {
  return Integer(ListeServicesAlignementPrev(AAlignement).size());
}

Integer TXiServicePrevisionnel::NombreServicesAlignementMatiere(Cardinal AAlignementMatiere) {
  return Integer(ListeParAlignementMatiere(AAlignementMatiere).size());
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeServicesAlignesContenu(const TSP& AContenu) {
  const TypeAlignementMatierePrevisionnel* alignement =
      ContenuSiExiste(*FAlignementsMatiere, AContenu.NumeroAlignementMatiere);
  if (!alignement) return {};
  return ListeServicesAlignementPrev(alignement->NumeroAlignementPrev);
}

std::vector<Cardinal> TXiServicePrevisionnel::ListeServicesAlignes(Cardinal ANumero) {
  const TSP* contenu = ContenuSiExiste(*this, ANumero);
  if (!contenu) return {};
  std::vector<Cardinal> services = ListeServicesAlignesContenu(*contenu);
  if (services.empty()) services.push_back(ANumero);
  return services;
}

Integer TXiServicePrevisionnel::NombreServicesAlignes(Cardinal ANumero) {
  return Integer(ListeServicesAlignes(ANumero).size());
}

Cardinal TXiServicePrevisionnel::NumeroServiceRacine(Cardinal ANumero) const {
  TypeEnsembleCardinal vus;
  Cardinal numero = ANumero;
  while (const TSP* contenu = ContenuSiExiste(*this, numero)) {
    if (contenu->NumeroServicePere == numero) return numero;
    if (!vus.Ajouter(numero)) return 0;  // a loop that no service ends
    numero = contenu->NumeroServicePere;
  }
  return 0;
}

std::vector<Cardinal> TXiServicePrevisionnel::SelectionParClassePrevMatiere(Cardinal AClassePrev, bool ARacinesSeules) {
  return SelectionPar(
      IndexClasseMatiere,
      [ARacinesSeules](Cardinal ANumero, const TSP& AContenu) {
        return !ARacinesSeules || (AContenu.EstPere && AContenu.NumeroServicePere == ANumero);
      },
      &TSP::NumeroClassePrev, AClassePrev);
}

bool TXiServicePrevisionnel::FormeraitUnCycle(Cardinal ANumero, Cardinal APere) const {
  // A service that is its own father is a root, not a loop.
  if (APere == ANumero) return false;
  return OutilsTables::FormeraitUnCyclePereUnique(APere, ANumero, [this](Cardinal AService) {
    const TSP* contenu = ContenuSiExiste(*this, AService);
    return contenu && contenu->NumeroServicePere != AService ? contenu->NumeroServicePere : Cardinal(0);
  });
}

// A new record takes a number that no checked chain holds yet, so only a modification can close a
// loop.
bool TXiServicePrevisionnel::ModifierXi(Cardinal ANumero, const void* AContenu) {
  if (FormeraitUnCycle(ANumero, static_cast<const TSP*>(AContenu)->NumeroServicePere)) return false;
  return TXiServicePrevisionnel_Base::ModifierXi(ANumero, AContenu);
}

}  // namespace ql
