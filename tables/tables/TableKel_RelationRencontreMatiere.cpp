#include "tables/tables/TableKel_RelationRencontreMatiere.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRRMat = TypeRelationRencontreMatiere;

TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres, TXiRencontre* ARencontres)
    : FMatieres(AMatieres), FRencontres(ARencontres) {
  IndexRencontreMatiere = DeclarerIndexFiltreMethode(
      {u"NumeroRencontre", u"NumeroMatiere"},
      Delegate<TypeModeIndexation(const TRRMat&)>(this, &TXiRelationRencontreMatiere_Base::FiltreIndexRencontreMatiere));
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexMatiereUtilisateur = DeclarerIndex(false, {u"NumeroMatiereUtilisateur"});
}

void TXiRelationRencontreMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TRRMat>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMatiereUtilisateur", FMatieres, true);
  DeclarerReference(u"NumeroRencontre", FRencontres, false);
}

TypeModeIndexation TXiRelationRencontreMatiere::FiltreIndexRencontreMatiere(const TRRMat& AContenu) {
  return AContenu.NumeroMatiere != 0 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
}

std::vector<Cardinal> TXiRelationRencontreMatiere::ListeParRencontre(Cardinal ARencontre) {
  return ListePar(IndexRencontreMatiere, &TRRMat::NumeroRencontre, ARencontre);
}

std::vector<Cardinal> TXiRelationRencontreMatiere::ListeParRencontreMatiere(Cardinal ARencontre, Cardinal AMatiere) {
  return ListePar(IndexRencontreMatiere, &TRRMat::NumeroRencontre, ARencontre, &TRRMat::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiRelationRencontreMatiere::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TRRMat::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiRelationRencontreMatiere::ListeParMatiereUtilisateur(Cardinal AMatiere) {
  return ListePar(IndexMatiereUtilisateur, &TRRMat::NumeroMatiereUtilisateur, AMatiere);
}

std::vector<Cardinal> TXiRelationRencontreMatiere::NumerosMatiereDeLaRencontre(Cardinal ARencontre) {
  TypeEnsembleCardinal matieres;
  for (Cardinal n : ListeParRencontre(ARencontre)) {
    const Cardinal matiere = Champ(*this, n, &TRRMat::NumeroMatiere);
    if (matiere != 0) matieres.Ajouter(matiere);
  }
  return NumerosDeEnsemble(matieres);
}

std::vector<Cardinal> TXiRelationRencontreMatiere::MatieresDeLaRencontre(Cardinal ARencontre, bool ATrie) {
  const Cardinal matiereVide = FMatieres->NumeroMatiereVide();
  TypeEnsembleCardinal matieres;
  for (Cardinal n : ListeParRencontre(ARencontre)) {
    const TRRMat* relation = ContenuSiExiste(*this, n);
    if (relation->NumeroMatiereUtilisateur != 0 && relation->NumeroMatiereUtilisateur == matiereVide) continue;
    if (relation->NumeroMatiereUtilisateur != 0)
      matieres.Ajouter(relation->NumeroMatiereUtilisateur);
    else if (relation->NumeroMatiere != 0)
      matieres.Ajouter(relation->NumeroMatiere);
  }
  const std::vector<Cardinal> numeros = NumerosDeEnsemble(matieres);
  return ATrie ? FMatieres->TrierParLibelleCode(numeros) : numeros;
}

std::vector<Cardinal> TXiRelationRencontreMatiere::RelationsSansMatiere(Cardinal ARencontre) {
  const Cardinal matiereVide = FMatieres->NumeroMatiereVide();
  TypeEnsembleCardinal relations;
  for (Cardinal n : ListePar(IndexRencontreMatiere, &TRRMat::NumeroRencontre, ARencontre, &TRRMat::NumeroMatiere, 0u)) {
    const Cardinal utilisateur = Champ(*this, n, &TRRMat::NumeroMatiereUtilisateur);
    if (utilisateur == 0 || utilisateur == matiereVide) relations.Ajouter(n);
  }
  return NumerosDeEnsemble(relations);
}

}  // namespace ql
