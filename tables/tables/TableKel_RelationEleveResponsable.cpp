#include "tables/tables/TableKel_RelationEleveResponsable.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_Responsable.h"

namespace ql {
using namespace OutilsTables;
using TRER = TypeRelationEleveResponsable;

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves), FLiensParente(ALiensParente), FResponsables(AResponsables) {
  IndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleve", u"NumeroResponsable"});
  IndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroEleve"});
  IndexEleveRang = DeclarerIndexFiltreMethode(
      {u"NumeroEleve", u"ResponsableLegal"},
      Delegate<TypeModeIndexation(const TRER&)>(this, &TXiRelationEleveResponsable_Base::FiltreIndexResponsableLegal));
  IndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TRER>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLienParente", FLiensParente, true);
  DeclarerReference(u"NumeroResponsable", FResponsables, false);
}

Cardinal TXiRelationEleveResponsable_Base::ChercherParEleveResponsableLegal(Cardinal AEleve, Cardinal ARang) {
  return ARang == 0 ? 0 : ChercherPar(IndexEleveRang, &TRER::NumeroEleve, AEleve, &TRER::ResponsableLegal, ARang);
}

std::vector<Cardinal> TXiRelationEleveResponsable_Base::ListeResponsablesLegaux(Cardinal AEleve) {
  return ListePar(IndexEleveRang, &TRER::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEleveResponsable_Base::ListeParResponsable(Cardinal AResponsable) {
  return ListePar(IndexResponsableEleve, &TRER::NumeroResponsable, AResponsable);
}

std::vector<Cardinal> TXiRelationEleveResponsable_Base::ResponsablesDeLEleve(Cardinal AEleve) {
  std::vector<Cardinal> responsables;
  for (Cardinal n : ListePar(IndexEleveResponsable, &TRER::NumeroEleve, AEleve))
    responsables.push_back(Champ(*this, n, &TRER::NumeroResponsable));
  return responsables;
}

TypeModeIndexation TXiRelationEleveResponsable::FiltreIndexResponsableLegal(const TRER& AContenu) {
  return AContenu.ResponsableLegal != 0 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
}

Cardinal TXiRelationEleveResponsable::ChercherRelation(Cardinal AEleve, Cardinal AResponsable) {
  return ChercherPar(IndexEleveResponsable, &TRER::NumeroEleve, AEleve, &TRER::NumeroResponsable, AResponsable);
}

std::vector<Cardinal> TXiRelationEleveResponsable::ListeParLienParente(Cardinal ALienParente) {
  return ListePar(IndexLienParente, &TRER::NumeroLienParente, ALienParente);
}

bool TXiRelationEleveResponsable::AccesEspaceParents(Cardinal AResponsable, Cardinal AEleve) {
  return bool(Champ(*this, ChercherRelation(AEleve, AResponsable), &TRER::AccesEspaceParents));
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(Cardinal AResponsable, Cardinal AEleve) {
  return bool(Champ(*this, ChercherRelation(AEleve, AResponsable), &TRER::DestinataireInfosEleve));
}

Cardinal TXiRelationEleveResponsable::NumeroResponsableLegal(Cardinal AEleve, Cardinal ARang) {
  return Champ(*this, ChercherParEleveResponsableLegal(AEleve, ARang), &TRER::NumeroResponsable);
}

std::vector<Cardinal> TXiRelationEleveResponsable::ElevesDuResponsable(Cardinal AResponsable) {
  std::vector<Cardinal> eleves;
  for (Cardinal n : ListeParResponsable(AResponsable)) eleves.push_back(Champ(*this, n, &TRER::NumeroEleve));
  return eleves;
}

std::vector<Cardinal> TXiRelationEleveResponsable::ElevesDontResponsableLegal(Cardinal AResponsable) {
  std::vector<Cardinal> eleves;
  for (Cardinal n : ListeParResponsable(AResponsable)) {
    const TRER& r = *ContenuSiExiste(*this, n);
    if (r.ResponsableLegal == 1 || r.ResponsableLegal == 2) eleves.push_back(r.NumeroEleve);
  }
  return eleves;
}

std::vector<Cardinal> TXiRelationEleveResponsable::ResponsablesDeLEleveParGenre(Cardinal AEleve, Integer AGenre) {
  std::vector<Cardinal> responsables;
  if (AGenre < 0 || AGenre > 3) return responsables;
  for (Cardinal n : ListeResponsablesLegaux(AEleve)) {
    const TRER& r = *ContenuSiExiste(*this, n);
    const bool retenu = AGenre == 3 ? (r.ResponsableLegal == 1 || r.ResponsableLegal == 2)
                                    : r.ResponsableLegal == Cardinal(AGenre);
    if (retenu) responsables.push_back(r.NumeroResponsable);
  }
  return responsables;
}

std::vector<Cardinal> TXiRelationEleveResponsable::ListeResponsablesDeRangLegal(Cardinal AEleve, Cardinal ARang) {
  std::vector<Cardinal> responsables;
  for (Cardinal n : ListeResponsablesLegaux(AEleve)) {
    const TRER& r = *ContenuSiExiste(*this, n);
    if (r.ResponsableLegal == ARang) responsables.push_back(r.NumeroResponsable);
  }
  return responsables;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(Cardinal AEleve) {
  for (Cardinal r : ResponsablesDeLEleve(AEleve))
    if (EstDestinataireInfosEleve(r, AEleve) && FResponsables->ArticleExiste(r) && FResponsables->SMSAutorise(r) &&
        FResponsables->ATelephonePortable(r))
      return false;
  return true;
}

}  // namespace ql
