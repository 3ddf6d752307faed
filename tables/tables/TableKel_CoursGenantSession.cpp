#include "tables/tables/TableKel_CoursGenantSession.h"

#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TCGS = TypeCoursGenantSession;

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
  IndexSessionCours = DeclarerIndex(true, {u"NumeroSession", u"NumeroCours"});
  IndexCoursSession = DeclarerIndex(false, {u"NumeroCours", u"NumeroSession"});
  IndexSessionPrioriteCours = DeclarerIndex(false, {u"NumeroSession", u"Priorite", u"NumeroCours"});
}

void TXiCoursGenantSession_Base::DeclarerReferences() {
  TXiClientServeur<TCGS>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

Cardinal TXiCoursGenantSession::ChercherParSessionCours(Cardinal ASession, Cardinal ACours) {
  return ChercherPar(IndexSessionCours, &TCGS::NumeroSession, ASession, &TCGS::NumeroCours, ACours);
}

std::vector<Cardinal> TXiCoursGenantSession::ListeParCours(Cardinal ACours) {
  return ListePar(IndexCoursSession, &TCGS::NumeroCours, ACours);
}

std::vector<Cardinal> TXiCoursGenantSession::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionPrioriteCours, &TCGS::NumeroSession, ASession);
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteCours(Cardinal ACours, Cardinal ASession) {
  return Champ(*this, ChercherParSessionCours(ASession, ACours), &TCGS::Priorite, TypePrioriteCoursGenant::pcgAnnule);
}

std::vector<Cardinal> TXiCoursGenantSession::ListeCoursCandidats() {
  std::vector<Cardinal> numeros;
  for (Cardinal n : FCours->ListeNumerosArticles()) {
    const TypeCours* cours = ContenuSiExiste(*FCours, n);
    if (cours && cours->StatutCours != TypeStatutCours::ConseilDeClasse && cours->Parente != TypeParenteCours::CoursPere)
      numeros.push_back(n);
  }
  return numeros;
}

}  // namespace ql
