// Ordinary courses that conflict with a council session, with what becomes of them.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_PrioriteCoursGenant.h"

namespace ql {

class TXiCours;
class TXiSessionConseil;

struct TypeCoursGenantSession {
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal NumeroCours = 0;
  TypePrioriteCoursGenant Priorite{};
};
QL_RECORD(TypeCoursGenantSession, Ident, NumeroSession, NumeroCours, Priorite)

class TXiCoursGenantSession_Base : public TXiClientServeur<TypeCoursGenantSession> {
  QL_CLASS(TXiCoursGenantSession_Base, TXiClientServeur<TypeCoursGenantSession>)

 public:
  TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions);
  void DeclarerReferences() override;

 protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  using TIndex = TIndexComparaison<TypeCoursGenantSession>;
  TIndex* IndexSessionCours;          // U (NumeroSession, NumeroCours)
  TIndex* IndexCoursSession;          // N (NumeroCours, NumeroSession)
  TIndex* IndexSessionPrioriteCours;  // N (NumeroSession, Priorite, NumeroCours)
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  QL_CLASS(TXiCoursGenantSession, TXiCoursGenantSession_Base)

 public:
  using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

  Cardinal ChercherParSessionCours(Cardinal ASession, Cardinal ACours);
  std::vector<Cardinal> ListeParCours(Cardinal ACours);
  // The compulsory ones first.
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
  // pcgAnnule when the course is not listed for the session.
  TypePrioriteCoursGenant PrioriteCours(Cardinal ACours, Cardinal ASession);
  // In number order: every course that is neither a council nor a parent course.
  std::vector<Cardinal> ListeCoursCandidats();
};

}  // namespace ql
