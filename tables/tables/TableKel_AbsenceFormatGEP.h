// Absences and latenesses of pupils as the national pupil-data format gives them: one record
// per period, with its adjusted half-days (absence) or its number of latenesses (lateness). The
// motive lives in the motive table of the record's kind.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreAbsence.h"

namespace ql {

class TXiEleve;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;

struct TypeAbsenceFormatGEP {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMotif = 0;  // in the motive table of Genre; 0 for none
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  TypeGenreAbsence Genre{};
  float DjAjustees = 0;   // absence: adjusted half-days
  Cardinal NbRetards = 0;  // lateness: number of latenesses
};
QL_RECORD(TypeAbsenceFormatGEP, Ident, NumeroEleve, NumeroMotif, DateHeureDebut, DateHeureFin, Genre, DjAjustees,
          NbRetards)

class TXiAbsenceFormatGEP_Base : public TXiClientServeur<TypeAbsenceFormatGEP> {
  QL_CLASS(TXiAbsenceFormatGEP_Base, TXiClientServeur<TypeAbsenceFormatGEP>)

 public:
  TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence, TXiMotifRetard* AMotifsRetard);
  // The motive by the kind: the base associates T_Absence and T_Retard with their motive tables.
  void DeclarerReferences() override;

 protected:
  TXiEleve* FEleves;
  TXiMotifAbsenceEleve* FMotifsAbsence;
  TXiMotifRetard* FMotifsRetard;
  TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreEleveDebut;  // N (Genre, NumeroEleve, DateHeureDebut)
  TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreEleveFin;    // N (Genre, NumeroEleve, DateHeureFin)
  TIndexComparaison<TypeAbsenceFormatGEP>* IndexMotif;            // N (NumeroMotif)
  TIndexComparaison<TypeAbsenceFormatGEP>* IndexEleve;            // N (NumeroEleve)
  TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreMotif;       // N (Genre, NumeroMotif)
};

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
  QL_CLASS(TXiAbsenceFormatGEP, TXiAbsenceFormatGEP_Base)

 public:
  using TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base;
  void InitialiserArticle(TypeAbsenceFormatGEP& AContenu) override;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // The records of that motive and kind, in the order of the motive index.
  std::vector<Cardinal> SelectionParMotif(Cardinal AMotif, TypeGenreAbsence AGenre);
  // Absence records only (latenesses are not counted).
  Integer NombreAbsences();
};

}  // namespace ql
