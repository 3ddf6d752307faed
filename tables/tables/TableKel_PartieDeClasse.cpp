#include "tables/tables/TableKel_PartieDeClasse.h"

#include <algorithm>

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Partition.h"

namespace ql {
using namespace OutilsTables;
using TPdC = TypePartieDeClasse;

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP,
                                               TXiMatiere* AMatieres, TXiPartition* APartitions)
    : FClasses(AClasses), FDivisionsGEP(ADivisionsGEP), FMatieres(AMatieres), FPartitions(APartitions) {
  IndexPartitionNom = DeclarerIndex(true, {u"NumeroPartition", u"Nom"});
  IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
  IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  IndexGeneration = DeclarerIndex(false, {u"GenerationAutomatique", u"ValeurGeneration"});
}

void TXiPartieDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TPdC>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference(u"NumeroPartition", FPartitions, true);
  // Only the kinds the base associates with a table (by subject) are checked.
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreGenerationAutomatiquePartie>(), false, false,
                            u"GenerationAutomatique", u"ValeurGeneration");
}

std::vector<Cardinal> TXiPartieDeClasse_Base::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasse, &TPdC::NumeroClasse, AClasse);
}

void TXiPartieDeClasse::InitialiserArticle(TPdC& AContenu) {
  TXiPartieDeClasse_Base::InitialiserArticle(AContenu);
  AContenu.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  AContenu.Fantomitude = TypeFantomitudePartie::fPartieNonFantome;
}

Cardinal TXiPartieDeClasse::ChercherPartieVide() {
  return ChercherPar(IndexPartitionNom, &TPdC::NumeroPartition, Cardinal(0), &TPdC::Nom, String());
}

std::vector<Cardinal> TXiPartieDeClasse::ListeParDivisionGEP(Cardinal ADivision) {
  return ListePar(IndexDivisionGEP, &TPdC::NumeroDivisionGEP, ADivision);
}

std::vector<Cardinal> TXiPartieDeClasse::ListeParPartition(Cardinal APartition) {
  return ListePar(IndexPartitionNom, &TPdC::NumeroPartition, APartition);
}

std::vector<Cardinal> TXiPartieDeClasse::ListeParGenerationAutomatiqueValeurGeneration(Cardinal AMatiere) {
  return ListePar(IndexGeneration, &TPdC::GenerationAutomatique, TypeGenreGenerationAutomatiquePartie::GAPMatiere,
                  &TPdC::ValeurGeneration, AMatiere);
}

std::vector<Cardinal> TXiPartieDeClasse::ListeParClasseHorsPartition(Cardinal AClasse, Cardinal APartition) {
  return SelectionPar(
      IndexClasse, [APartition](Cardinal, const TPdC& APartie) { return APartie.NumeroPartition != APartition; },
      &TPdC::NumeroClasse, AClasse);
}

bool TXiPartieDeClasse::EstGaev(Cardinal ANumero) const {
  const TPdC* partie = ContenuSiExiste(*this, ANumero);
  return partie && FPartitions->Gaev(partie->NumeroPartition);
}

std::vector<Cardinal> TXiPartieDeClasse::ListePartiesSoeurs(Cardinal ANumero) {
  std::vector<Cardinal> soeurs;
  const TPdC* partie = ContenuSiExiste(*this, ANumero);
  if (!partie) return soeurs;
  soeurs = ListeParPartition(partie->NumeroPartition);
  std::erase(soeurs, ANumero);
  std::sort(soeurs.begin(), soeurs.end());
  return soeurs;
}

bool TXiPartieDeClasse::SontSoeurs(Cardinal APartie, Cardinal AAutre) {
  const std::vector<Cardinal> soeurs = ListePartiesSoeurs(APartie);
  return std::binary_search(soeurs.begin(), soeurs.end(), AAutre);
}

std::vector<Cardinal> TXiPartieDeClasse::ListeGaevDeClasse(Cardinal AClasse) {
  std::vector<Cardinal> parties =
      SelectionPar(IndexClasse, [this](Cardinal, const TPdC& APartie) { return FPartitions->Gaev(APartie.NumeroPartition); },
                   &TPdC::NumeroClasse, AClasse);
  std::sort(parties.begin(), parties.end());
  return parties;
}

}  // namespace ql
