// The timetable constants brought in by the national import: weeks per year, the meal sequence
// and 25 sequences with their start and duration.
#pragma once

#include <array>

#include "engine/tables/Xi.h"

namespace ql {

struct TypeSequenceEtDuree {
  Cardinal HeureDebut = 0;
  Cardinal Duree = 0;
};
QL_RECORD(TypeSequenceEtDuree, HeureDebut, Duree)
using TypeSequencesEtDurees = std::array<TypeSequenceEtDuree, 25>;
static_assert(sizeof(TypeSequencesEtDurees) == 200);

struct TypeConstanteGEP {
  Cardinal Ident = 0;
  Cardinal NombreSemainesAnnuelles = 0;
  Cardinal DebutSequenceRepas = 0;
  Cardinal DureeSequenceRepas = 0;
  TypeSequencesEtDurees SequenceEtDuree{};
};
QL_RECORD(TypeConstanteGEP, Ident, NombreSemainesAnnuelles, DebutSequenceRepas, DureeSequenceRepas, SequenceEtDuree)

class TXiConstanteGEP_Base : public TXiClientServeur<TypeConstanteGEP> {
  QL_CLASS(TXiConstanteGEP_Base, TXiClientServeur<TypeConstanteGEP>)
};

class TXiConstanteGEP : public TXiConstanteGEP_Base {
  QL_CLASS(TXiConstanteGEP, TXiConstanteGEP_Base)
};

}  // namespace ql
