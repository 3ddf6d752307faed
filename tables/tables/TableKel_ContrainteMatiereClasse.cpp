#include "tables/tables/TableKel_ContrainteMatiereClasse.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TCMC = TypeContrainteMatiereClasse;

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  IndexClasseMatieresIncompatibilite =
      DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2", u"Incompatibilite"});
  IndexMatieresClasse = DeclarerIndex(false, {u"NumeroMatiere1", u"NumeroMatiere2", u"NumeroClasse"});
  IndexClasseMatiere2Incompatibilite = DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere2", u"Incompatibilite"});
  IndexMatiere2 = DeclarerIndex(false, {u"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse_Base::DeclarerReferences() {
  TXiClientServeur<TCMC>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroMatiere1", FMatieres, false);
  DeclarerReference(u"NumeroMatiere2", FMatieres, false);
}

void TXiContrainteMatiereClasse_Base::ApresChargement() {
  TXiClientServeur<TCMC>::ApresChargement();
  if (const Cardinal vide = FClasses->NumeroClasseVide()) InterdireValeur(u"NumeroClasse", vide);
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) {
    InterdireValeur(u"NumeroMatiere1", vide);
    InterdireValeur(u"NumeroMatiere2", vide);
  }
}

void TXiContrainteMatiereClasse::InitialiserArticle(TCMC& AContenu) {
  TXiContrainteMatiereClasse_Base::InitialiserArticle(AContenu);
  AContenu.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
  AContenu.GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
}

std::vector<Cardinal> TXiContrainteMatiereClasse::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseMatiere2Incompatibilite, &TCMC::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiContrainteMatiereClasse::ListeParMatiere1(Cardinal AMatiere) {
  return ListePar(IndexMatieresClasse, &TCMC::NumeroMatiere1, AMatiere);
}

std::vector<Cardinal> TXiContrainteMatiereClasse::ListeParMatiere2(Cardinal AMatiere) {
  return ListePar(IndexMatiere2, &TCMC::NumeroMatiere2, AMatiere);
}

std::vector<Cardinal> TXiContrainteMatiereClasse::ListeParMatiere(Cardinal AMatiere) {
  TypeEnsembleCardinal ensemble;
  for (Cardinal n : ListeParMatiere1(AMatiere)) ensemble.Ajouter(n);
  for (Cardinal n : ListeParMatiere2(AMatiere)) ensemble.Ajouter(n);
  return NumerosDeEnsemble(ensemble);
}

bool TXiContrainteMatiereClasse::ChercherParClasseMatiere1Matiere2Incompatibilite(
    Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, TypeIncompatibiliteMatiereClasse AIncompatibilite,
    Cardinal& ANumero) {
  ANumero = ChercherPar(IndexClasseMatieresIncompatibilite, &TCMC::NumeroClasse, AClasse, &TCMC::NumeroMatiere1,
                        AMatiere1, &TCMC::NumeroMatiere2, AMatiere2, &TCMC::Incompatibilite, AIncompatibilite);
  return ANumero != 0;
}

bool TXiContrainteMatiereClasse::ExisteParClasseMatiere1Matiere2Incompatibilite(
    Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  Cardinal numero = 0;
  return ChercherParClasseMatiere1Matiere2Incompatibilite(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

bool TXiContrainteMatiereClasse::ChercherSymetrique(const TCMC& AContenu, Cardinal& ANumero) {
  ANumero = 0;
  if (AContenu.NumeroMatiere1 == AContenu.NumeroMatiere2 || IncompatibilitesOrientees.Contains(AContenu.Incompatibilite))
    return false;
  return ChercherParClasseMatiere1Matiere2Incompatibilite(AContenu.NumeroClasse, AContenu.NumeroMatiere2,
                                                          AContenu.NumeroMatiere1, AContenu.Incompatibilite, ANumero);
}

}  // namespace ql
