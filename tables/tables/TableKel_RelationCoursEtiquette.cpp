#include "tables/tables/TableKel_RelationCoursEtiquette.h"

#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_EtiquetteCours.h"

namespace ql {
using namespace OutilsTables;
using TRCE = TypeRelationCoursEtiquette;

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes)
    : FCours(ACours), FEtiquettes(AEtiquettes) {
  IndexCoursEtiquetteSemaine = DeclarerIndex(false, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});
  IndexEtiquetteCoursSemaine = DeclarerIndex(false, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});
  IndexCoursSemaine = DeclarerIndex(true, {u"NumeroCours", u"Semaine"});
}

void TXiRelationCoursEtiquette_Base::DeclarerReferences() {
  TXiClientServeur<TRCE>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroEtiquetteCours", FEtiquettes, false);
}

Cardinal TXiRelationCoursEtiquette::ChercherParCoursSemaine(Cardinal ACours, Cardinal ASemaine) {
  return ChercherPar(IndexCoursSemaine, &TRCE::NumeroCours, ACours, &TRCE::Semaine, ASemaine);
}

std::vector<Cardinal> TXiRelationCoursEtiquette::ListeParCours(Cardinal ACours) {
  return ListePar(IndexCoursSemaine, &TRCE::NumeroCours, ACours);
}

std::vector<Cardinal> TXiRelationCoursEtiquette::ListeParEtiquetteCours(Cardinal AEtiquette) {
  return ListePar(IndexEtiquetteCoursSemaine, &TRCE::NumeroEtiquetteCours, AEtiquette);
}

Cardinal TXiRelationCoursEtiquette::EtiquetteDeLaRelation(Cardinal ARelation) const {
  return Champ(*this, ARelation, &TRCE::NumeroEtiquetteCours);
}

Cardinal TXiRelationCoursEtiquette::EtiquetteDuCoursEnSemaine(Cardinal ACours, Cardinal ASemaine) {
  return EtiquetteDeLaRelation(ChercherParCoursSemaine(ACours, ASemaine));
}

bool TXiRelationCoursEtiquette::EtiquetteCommuneSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                           Cardinal& AEtiquette) {
  AEtiquette = 0;
  Cardinal commune = 0;
  bool uneSemaine = false;
  const UInt64 semaines = ADomaine.Bits();
  for (Cardinal semaine = 1; semaine <= 55; ++semaine) {
    if (((semaines >> semaine) & 1) == 0) continue;
    uneSemaine = true;
    const Cardinal lien = ChercherParCoursSemaine(ACours, semaine);
    const Cardinal etiquette = EtiquetteDeLaRelation(lien);
    if (lien == 0 || (commune != 0 && etiquette != commune)) return false;
    commune = etiquette;
  }
  if (!uneSemaine) return false;
  AEtiquette = commune;
  return true;
}

}  // namespace ql
