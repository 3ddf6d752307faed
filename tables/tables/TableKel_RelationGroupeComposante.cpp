#include "tables/tables/TableKel_RelationGroupeComposante.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRGC = TypeRelationGroupeComposante;

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                   TXiPartieDeClasse* AParties)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties) {
  IndexGroupeComposante = DeclarerIndex(true, {u"NumeroGroupe", u"GenreComposante", u"NumeroComposante"});
  IndexComposanteGroupe = DeclarerIndex(false, {u"GenreComposante", u"NumeroComposante", u"NumeroGroupe"});
}

void TXiRelationGroupeComposante_Base::DeclarerReferences() {
  TXiClientServeur<TRGC>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupe", FGroupes, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreComposante", u"NumeroComposante");
}

void TXiRelationGroupeComposante_Base::ApresChargement() {
  TXiClientServeur<TRGC>::ApresChargement();
  const Cardinal vide = FGroupes->NumeroGroupeVide();
  if (vide != 0) InterdireValeur(u"NumeroGroupe", vide);
}

void TXiRelationGroupeComposante_Base::SelectionParGroupe(Cardinal AGroupe, TypeListeGenreRessourceEtNumero& AListe) {
  AListe.Vider();
  for (Cardinal n : ListePar(IndexGroupeComposante, &TRGC::NumeroGroupe, AGroupe)) {
    const TRGC* r = ContenuSiExiste(*this, n);
    AListe.Ajouter({r->GenreComposante, r->NumeroComposante});
  }
}

void TXiRelationGroupeComposante_Base::EnsembleComposantesDuGroupe(Cardinal AGroupe,
                                                                   TypeEnsembleGenreRessourceEtNumero& AEnsemble) {
  AEnsemble.Vider();
  TypeListeGenreRessourceEtNumero liste;
  SelectionParGroupe(AGroupe, liste);
  for (const TypeGenreRessourceEtNumero& paire : liste) AEnsemble.Ajouter(paire);
}

void TXiRelationGroupeComposante_Base::EnsembleClassesDuGroupe(Cardinal AGroupe, TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  for (Cardinal n : ListePar(IndexGroupeComposante, &TRGC::NumeroGroupe, AGroupe)) {
    const TRGC* r = ContenuSiExiste(*this, n);
    if (r->GenreComposante == TypeGenreRessource::Classe)
      AEnsemble.Ajouter(r->NumeroComposante);
    else if (r->GenreComposante == TypeGenreRessource::PartieDivision)
      AEnsemble.Ajouter(FParties->NumeroClasse(r->NumeroComposante));
  }
}

std::vector<Cardinal> TXiRelationGroupeComposante::ListeParGroupe(Cardinal AGroupe) {
  return ListePar(IndexGroupeComposante, &TRGC::NumeroGroupe, AGroupe);
}

std::vector<Cardinal> TXiRelationGroupeComposante::ListeParGenreComposanteComposante(Cardinal AComposante,
                                                                                     TypeGenreRessource AGenre) {
  return ListePar(IndexComposanteGroupe, &TRGC::GenreComposante, AGenre, &TRGC::NumeroComposante, AComposante);
}

void TXiRelationGroupeComposante::SelectionParGenreComposanteComposante(TypeGenreRessource AGenre,
                                                                        Cardinal AComposante,
                                                                        TypeListeGenreRessourceEtNumero& AListe) {
  AListe.Vider();
  for (Cardinal g : ListeGroupesDeComposante(AGenre, AComposante)) AListe.Ajouter({TypeGenreRessource::Groupe, g});
}

std::vector<Cardinal> TXiRelationGroupeComposante::ListeGroupesDeComposante(TypeGenreRessource AGenre,
                                                                            Cardinal AComposante) {
  std::vector<Cardinal> groupes;
  for (Cardinal n : ListeParGenreComposanteComposante(AComposante, AGenre))
    groupes.push_back(ContenuSiExiste(*this, n)->NumeroGroupe);
  return groupes;
}

std::vector<Cardinal> TXiRelationGroupeComposante::ListeComposantesDeGenre(TypeGenreRessource AGenre,
                                                                           Cardinal AGroupe) {
  std::vector<Cardinal> composantes;
  for (Cardinal n : ListePar(IndexGroupeComposante, &TRGC::NumeroGroupe, AGroupe, &TRGC::GenreComposante, AGenre))
    composantes.push_back(ContenuSiExiste(*this, n)->NumeroComposante);
  return composantes;
}

}  // namespace ql
