#include "tables/tables/TableKel_RelationRencontreResponsable.h"

#include <algorithm>

#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRRR = TypeRelationRencontreResponsable;

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres,
                                                                           TXiResponsable* AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables) {
  IndexRencontreResponsable = DeclarerIndex(true, {u"NumeroRencontre", u"NumeroResponsable"});
  IndexResponsableRencontre = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroRencontre"});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TRRR>::DeclarerReferences();
  DeclarerReference(u"NumeroRencontre", FRencontres, false);
  DeclarerReference(u"NumeroResponsable", FResponsables, false);
}

void TXiRelationRencontreResponsable::InitialiserArticle(TRRR& AContenu) {
  TXiRelationRencontreResponsable_Base::InitialiserArticle(AContenu);
  AContenu.NumeroRencontre = 0;
  AContenu.NumeroResponsable = 0;
}

Cardinal TXiRelationRencontreResponsable::ChercherParRencontreResponsable(Cardinal ARencontre, Cardinal AResponsable) {
  return ChercherPar(IndexRencontreResponsable, &TRRR::NumeroRencontre, ARencontre, &TRRR::NumeroResponsable,
                     AResponsable);
}

std::vector<Cardinal> TXiRelationRencontreResponsable::ListeParRencontre(Cardinal ARencontre) {
  return ListePar(IndexRencontreResponsable, &TRRR::NumeroRencontre, ARencontre);
}

std::vector<Cardinal> TXiRelationRencontreResponsable::ListeParResponsable(Cardinal AResponsable) {
  return ListePar(IndexResponsableRencontre, &TRRR::NumeroResponsable, AResponsable);
}

std::vector<Cardinal> TXiRelationRencontreResponsable::ResponsablesDeLaRencontre(Cardinal ARencontre) {
  return ChampDesArticles(*this, ListeParRencontre(ARencontre), &TRRR::NumeroResponsable);
}

std::vector<Cardinal> TXiRelationRencontreResponsable::RencontresDuResponsable(Cardinal AResponsable) {
  return ChampDesArticles(*this, ListeParResponsable(AResponsable), &TRRR::NumeroRencontre);
}

bool TXiRelationRencontreResponsable::EstResponsableDeLaRencontre(Cardinal ARencontre, Cardinal AResponsable) {
  const std::vector<Cardinal> responsables = ResponsablesDeLaRencontre(ARencontre);
  return std::find(responsables.begin(), responsables.end(), AResponsable) != responsables.end();
}

std::vector<Cardinal> TXiRelationRencontreResponsable::RencontresDuResponsablePourEleveSession(Cardinal AResponsable,
                                                                                               Cardinal AEleve,
                                                                                               Cardinal ASession) {
  std::vector<Cardinal> rencontres;
  for (Cardinal n : ListeParResponsable(AResponsable)) {
    const Cardinal rencontre = Champ(*this, n, &TRRR::NumeroRencontre);
    const TypeRencontre* contenu = ContenuSiExiste(*FRencontres, rencontre);
    if (contenu && contenu->NumeroEleve == AEleve && contenu->NumeroSessionRencontre == ASession)
      rencontres.push_back(rencontre);
  }
  return rencontres;
}

}  // namespace ql
