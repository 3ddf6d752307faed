// The date ranges of an internship session (a session may span several periods).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiSessionDeStage;

struct TypeDatesSession {
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
QL_RECORD(TypeDatesSession, Ident, NumeroSession, DateDebut, DateFin)

class TXiDatesSession_Base : public TXiClientServeur<TypeDatesSession> {
  QL_CLASS(TXiDatesSession_Base, TXiClientServeur<TypeDatesSession>)

 public:
  explicit TXiDatesSession_Base(TXiSessionDeStage* ASessions);
  void DeclarerReferences() override;

 protected:
  TXiSessionDeStage* FSessions;
  TIndexComparaison<TypeDatesSession>* IndexSessionDebut;  // N (NumeroSession, DateDebut)
};

class TXiDatesSession : public TXiDatesSession_Base {
  QL_CLASS(TXiDatesSession, TXiDatesSession_Base)

 public:
  using TXiDatesSession_Base::TXiDatesSession_Base;

  // By start date.
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
};

}  // namespace ql
