// Exam marks: a pupil's mark in a meta-subject at a school exam; one mark per pupil and
// meta-subject, whatever the period.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TXiEleve;
class TXiMetaMatiere;
class TXiPeriodeNotation;

struct TypeNoteExamen {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroPeriodeNotation = 0;  // 0 allowed
  TypeNote Note = 0;                   // mark-encoded, with its reserved codes
};
QL_RECORD(TypeNoteExamen, Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note)

class TXiNoteExamen_Base : public TXiClientServeur<TypeNoteExamen> {
  QL_CLASS(TXiNoteExamen_Base, TXiClientServeur<TypeNoteExamen>)

 public:
  TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiPeriodeNotation* FPeriodes;

 protected:
  TIndexComparaison<TypeNoteExamen>* IndexEleveMetaMatiere;  // U (NumeroEleve, NumeroMetaMatiere)
  TIndexComparaison<TypeNoteExamen>* IndexMetaMatiere;       // N (NumeroMetaMatiere)
  TIndexComparaison<TypeNoteExamen>* IndexPeriode;           // N (NumeroPeriodeNotation)
};

class TXiNoteExamen : public TXiNoteExamen_Base {
  QL_CLASS(TXiNoteExamen, TXiNoteExamen_Base)

 public:
  using TXiNoteExamen_Base::TXiNoteExamen_Base;
};

}  // namespace ql
