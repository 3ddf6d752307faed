#include "tables/tables/TableKel_SousMatiere.h"

#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TSousMat = TypeSousMatiere;

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  IndexMatiereMereLibelle = DeclarerIndex(true, {u"NumeroMatiereMere", u"Libelle"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TSousMat>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiereMere", FMatieres, false);
}

Cardinal TXiSousMatiere::ChercherParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle) {
  return ChercherPar(IndexMatiereMereLibelle, &TSousMat::NumeroMatiereMere, AMatiereMere, &TSousMat::Libelle, ALibelle);
}

Cardinal TXiSousMatiere::SelectionParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle, bool ATolerant) {
  if (!ATolerant) return ChercherParMatiereMereLibelle(AMatiereMere, ALibelle);
  TypeParcoursIndexT<TSousMat> parcours;
  IndexMatiereMereLibelle->DebuterParcoursCle(
      parcours, Cle<TSousMat>(&TSousMat::NumeroMatiereMere, AMatiereMere, &TSousMat::Libelle, CleTolerante(ALibelle)), 2);
  if (!IndexMatiereMereLibelle->ParcoursSuivant(parcours)) return 0;
  const TSousMat& trouve = parcours.FArticle->Contenu;
  if (trouve.NumeroMatiereMere != AMatiereMere || !MemeTexteTolerant(Trim(trouve.Libelle), Trim(ALibelle))) return 0;
  return parcours.FNumero;
}

std::vector<Cardinal> TXiSousMatiere::ListeParMatiereMere(Cardinal AMatiereMere) {
  return ListePar(IndexMatiereMereLibelle, &TSousMat::NumeroMatiereMere, AMatiereMere);
}

}  // namespace ql
