#include "tables/TableKel_SousMatiere.h"

#include "tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TSM = TypeSousMatiere;

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  IndexMatiereMereLibelle = DeclarerIndex(true, {u"NumeroMatiereMere", u"Libelle"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TSM>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiereMere", FMatieres, false);
}

Cardinal TXiSousMatiere::ChercherParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle) {
  return ChercherPar(IndexMatiereMereLibelle, &TSM::NumeroMatiereMere, AMatiereMere, &TSM::Libelle, ALibelle);
}

Cardinal TXiSousMatiere::SelectionParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle, bool ATolerant) {
  if (!ATolerant) return ChercherParMatiereMereLibelle(AMatiereMere, ALibelle);
  TypeParcoursIndexT<TSM> parcours;
  IndexMatiereMereLibelle->DebuterParcoursCle(
      parcours, Cle<TSM>(&TSM::NumeroMatiereMere, AMatiereMere, &TSM::Libelle, CleTolerante(ALibelle)), 2);
  if (!IndexMatiereMereLibelle->ParcoursSuivant(parcours)) return 0;
  const TSM& trouve = parcours.FArticle->Contenu;
  if (trouve.NumeroMatiereMere != AMatiereMere || !MemeTexteTolerant(Trim(trouve.Libelle), Trim(ALibelle))) return 0;
  return parcours.FNumero;
}

std::vector<Cardinal> TXiSousMatiere::ListeParMatiereMere(Cardinal AMatiereMere) {
  return ListePar(IndexMatiereMereLibelle, &TSM::NumeroMatiereMere, AMatiereMere);
}

}  // namespace ql
