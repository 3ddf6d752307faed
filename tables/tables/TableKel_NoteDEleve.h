// Pupils' grades: one mark (or special code) per pupil and assignment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TXiDevoir;
class TXiEleve;

struct TypeNoteDEleve {
  Cardinal Ident = 0;
  TypeNote Note = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroDevoir = 0;
};
QL_RECORD(TypeNoteDEleve, Ident, Note, NumeroEleve, NumeroDevoir)

class TXiNoteDEleve_Base : public TXiClientServeur<TypeNoteDEleve> {
  QL_CLASS(TXiNoteDEleve_Base, TXiClientServeur<TypeNoteDEleve>)

 public:
  TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves);
  void DeclarerReferences() override;

  TXiDevoir* FDevoirs;
  TXiEleve* FEleves;

 protected:
  TIndexComparaison<TypeNoteDEleve>* IndexDevoirEleve;  // U (NumeroDevoir, NumeroEleve)
  TIndexComparaison<TypeNoteDEleve>* IndexEleveDevoir;  // N (NumeroEleve, NumeroDevoir)
};

// Dates are the assignments' dates compared as numbers; 0 when nothing qualifies.
class TXiNoteDEleve : public TXiNoteDEleve_Base {
  QL_CLASS(TXiNoteDEleve, TXiNoteDEleve_Base)

 public:
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

  Cardinal ChercherParDevoirEleve(Cardinal ADevoir, Cardinal AEleve);
  std::vector<Cardinal> ListeParDevoir(Cardinal ADevoir);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeDevoirsDeEleve(Cardinal AEleve);
  TDateTime DerniereDateDevoirJusquA(Cardinal AEleve, TDateTime ADate);
  // Assignments where the pupil was marked absent are left out.
  TDateTime DerniereDateDevoirPresentApres(Cardinal AEleve, TDateTime ADate);
  TDateTime DerniereDateDevoirEntre(Cardinal AEleve, TDateTime APremiereDate, TDateTime ADerniereDate);
  // Empty when the last date is not above 0.
  std::vector<Cardinal> SelectionParEleveDevoir(Cardinal AEleve, TDateTime APremiereDate, TDateTime ADerniereDate);

 private:
  // The greatest assignment date among the pupil's grades that pass ATest (grade, date).
  template <typename F>
  TDateTime DerniereDate(Cardinal AEleve, F&& ATest);
};

}  // namespace ql
