#include "tables/tables/TableKel_RelationPartiesDeClasse.h"

#include "tables/tables/TableKel_PartieDeClasse.h"

namespace ql {
using namespace OutilsTables;
using TRPC = TypeRelationPartiesDeClasse;

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties) : FParties(AParties) {
  IndexPartie1Partie2 = DeclarerIndex(true, {u"NumeroPartie1", u"NumeroPartie2"});
  IndexPartie2Partie1 = DeclarerIndex(false, {u"NumeroPartie2", u"NumeroPartie1"});
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TRPC>::DeclarerReferences();
  DeclarerReference(u"NumeroPartie1", FParties, false);
  DeclarerReference(u"NumeroPartie2", FParties, false);
}

void TXiRelationPartiesDeClasse_Base::ApresChargement() {
  TXiClientServeur<TRPC>::ApresChargement();
  if (const Cardinal vide = FParties->NumeroPartieVide()) {
    InterdireValeur(u"NumeroPartie1", vide);
    InterdireValeur(u"NumeroPartie2", vide);
  }
}

std::vector<Cardinal> TXiRelationPartiesDeClasse::ListeParPartie1(Cardinal APartie) {
  return ListePar(IndexPartie1Partie2, &TRPC::NumeroPartie1, APartie);
}

std::vector<Cardinal> TXiRelationPartiesDeClasse::ListeParPartie2(Cardinal APartie) {
  return ListePar(IndexPartie2Partie1, &TRPC::NumeroPartie2, APartie);
}

std::vector<Cardinal> TXiRelationPartiesDeClasse::ListeParPartie(Cardinal APartie) {
  std::vector<Cardinal> numeros = ListeParPartie1(APartie);
  const std::vector<Cardinal> secondes = ListeParPartie2(APartie);
  numeros.insert(numeros.end(), secondes.begin(), secondes.end());
  return numeros;
}

std::vector<Cardinal> TXiRelationPartiesDeClasse::PartiesLieesParPartie1(Cardinal APartie) {
  std::vector<Cardinal> parties;
  for (Cardinal n : ListeParPartie1(APartie)) parties.push_back(Champ(*this, n, &TRPC::NumeroPartie2));
  return parties;
}

Cardinal TXiRelationPartiesDeClasse::ChercherParPartie1Partie2(Cardinal APartie1, Cardinal APartie2) {
  return ChercherPar(IndexPartie1Partie2, &TRPC::NumeroPartie1, APartie1, &TRPC::NumeroPartie2, APartie2);
}

std::vector<Cardinal> TXiRelationPartiesDeClasse::ListeParPartiesDansLesDeuxSens(Cardinal A, Cardinal B) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : {ChercherParPartie1Partie2(A, B), ChercherParPartie1Partie2(B, A)})
    if (n != 0) numeros.push_back(n);
  return numeros;
}

}  // namespace ql
