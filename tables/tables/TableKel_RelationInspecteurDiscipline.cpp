#include "tables/tables/TableKel_RelationInspecteurDiscipline.h"

#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"

namespace ql {
using namespace OutilsTables;
using TRID = TypeRelationInspecteurDiscipline;

TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines,
                                                                           TXiInspecteurPedagogique* AInspecteurs)
    : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs) {
  IndexInspecteurDiscipline = DeclarerIndex(true, {u"NumeroInspecteur", u"NumeroDiscipline"});
  IndexDisciplineInspecteur = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroInspecteur"});
}

void TXiRelationInspecteurDiscipline_Base::DeclarerReferences() {
  TXiClientServeur<TRID>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, false);
  DeclarerReference(u"NumeroInspecteur", FInspecteurs, false);
}

std::vector<Cardinal> TXiRelationInspecteurDiscipline::ListeParInspecteur(Cardinal AInspecteur) {
  return ListePar(IndexInspecteurDiscipline, &TRID::NumeroInspecteur, AInspecteur);
}

std::vector<Cardinal> TXiRelationInspecteurDiscipline::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDisciplineInspecteur, &TRID::NumeroDiscipline, ADiscipline);
}

std::vector<Cardinal> TXiRelationInspecteurDiscipline::ArticlesParInspecteur(Cardinal AInspecteur) {
  std::vector<Cardinal> disciplines;
  for (Cardinal n : ListeParInspecteur(AInspecteur)) disciplines.push_back(Champ(*this, n, &TRID::NumeroDiscipline));
  return disciplines;
}

}  // namespace ql
