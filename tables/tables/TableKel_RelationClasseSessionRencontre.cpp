#include "tables/tables/TableKel_RelationClasseSessionRencontre.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRCSR = TypeRelationClasseSessionRencontre;

TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses,
                                                                               TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FSessions(ASessions) {
  IndexSessionClasse = DeclarerIndex(true, {u"NumeroSession", u"NumeroClasse"});
  IndexClasseSession = DeclarerIndex(false, {u"NumeroClasse", u"NumeroSession"});
}

void TXiRelationClasseSessionRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TRCSR>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

bool TXiRelationClasseSessionRencontre_Base::ClasseDansSession(Cardinal AClasse, Cardinal ASession) {
  return ChercherPar(IndexSessionClasse, &TRCSR::NumeroSession, ASession, &TRCSR::NumeroClasse, AClasse) != 0;
}

std::vector<Cardinal> TXiRelationClasseSessionRencontre::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseSession, &TRCSR::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiRelationClasseSessionRencontre::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionClasse, &TRCSR::NumeroSession, ASession);
}

std::vector<Cardinal> TXiRelationClasseSessionRencontre::ClassesDeLaSession(Cardinal ASession) {
  return ChampDesArticles(*this, ListeParSession(ASession), &TRCSR::NumeroClasse);
}

}  // namespace ql
