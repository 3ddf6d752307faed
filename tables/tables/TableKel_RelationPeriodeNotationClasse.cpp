#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"

#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {
using namespace OutilsTables;
using TRelPerCla = TypeRelationPeriodeNotationClasse;

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins,
                                                                             TXiClasse* AClasses,
                                                                             TXiPeriodeNotation* APeriodes)
    : FBulletins(ABulletins), FClasses(AClasses), FPeriodes(APeriodes) {
  IndexClassePeriode = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation"});
  IndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
  IndexBulletin = DeclarerIndex(false, {u"NumeroBulletin"});
}

void TXiRelationPeriodeNotationClasse_Base::DeclarerReferences() {
  TXiClientServeur<TRelPerCla>::DeclarerReferences();
  DeclarerReference(u"NumeroBulletin", FBulletins, false);
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, true);
}

void TXiRelationPeriodeNotationClasse::InitialiserArticle(TRelPerCla& AContenu) {
  TXiRelationPeriodeNotationClasse_Base::InitialiserArticle(AContenu);
  AContenu.Coefficient = 256;
  AContenu.Arrondi = TypeArrondi::PasDArrondi;
  AContenu.NumeroBulletin = FBulletins->BulletinStandard();
  AContenu.BulletinPublie = true;
  AContenu.RelevePublie = true;
}

Cardinal TXiRelationPeriodeNotationClasse::ChercherRelation(Cardinal AClasse, Cardinal APeriode) {
  return ChercherPar(IndexClassePeriode, &TRelPerCla::NumeroClasse, AClasse, &TRelPerCla::NumeroPeriodeNotation, APeriode);
}
std::vector<Cardinal> TXiRelationPeriodeNotationClasse::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClassePeriode, &TRelPerCla::NumeroClasse, AClasse);
}
std::vector<Cardinal> TXiRelationPeriodeNotationClasse::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeClasse, &TRelPerCla::NumeroPeriodeNotation, APeriode);
}
std::vector<Cardinal> TXiRelationPeriodeNotationClasse::ListeParBulletin(Cardinal ABulletin) {
  return ListePar(IndexBulletin, &TRelPerCla::NumeroBulletin, ABulletin);
}

bool TXiRelationPeriodeNotationClasse::NoteCloturee(Cardinal APeriode, Cardinal AClasse) {
  return bool(Champ(*this, ChercherRelation(AClasse, APeriode), &TRelPerCla::NoteCloturee));
}
bool TXiRelationPeriodeNotationClasse::AppCloturee(Cardinal APeriode, Cardinal AClasse) {
  return bool(Champ(*this, ChercherRelation(AClasse, APeriode), &TRelPerCla::AppCloturee));
}

Cardinal TXiRelationPeriodeNotationClasse::BulletinParClassePeriode(Cardinal AClasse, Cardinal APeriode) {
  const Cardinal relation = ChercherRelation(AClasse, APeriode);
  if (relation == 0) return 0;
  if (FPeriodes->EstPeriodePredefinie(APeriode) && FClasses->GenreNotation(AClasse) != FPeriodes->GenreNotation(APeriode))
    return 0;
  return Champ(*this, relation, &TRelPerCla::NumeroBulletin);
}

}  // namespace ql
