// The kinds of constraint between two subjects of a class, which of them are oriented, which may
// hold together for one pair of subjects, and the imposed successions.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeIncompatibiliteMatiereClasse : Byte {
  MemeDemiJournee,
  MemeJournee,
  DeuxJours,
  SuccessionInterdite,
  MaxHDemiJournee,
  MaxHJournee,
  OrdreHebdo,
  SuccessionImposee,
  Rien
};
QL_ENUM(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee,
        MaxHJournee, OrdreHebdo, SuccessionImposee, Rien)
using TypeEnsembleIncompatibilitesMatiereClasse = SetOf<TypeIncompatibiliteMatiereClasse, 0, 8>;

enum class TypeGenreSuccessionImposee : Byte { gsiAucune, gsiDemiJournee, gsiJplus1 };
QL_ENUM(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

// The kinds for which the order of the two subjects matters.
inline constexpr TypeEnsembleIncompatibilitesMatiereClasse IncompatibilitesOrientees{
    TypeIncompatibiliteMatiereClasse::SuccessionInterdite, TypeIncompatibiliteMatiereClasse::OrdreHebdo};

// Whether a constraint of kind A and one of kind B may both hold for the same two subjects.
// Not symmetric: with Rien (or a value above it) first the answer is always false.
bool IncompatibilitesCompatibles(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B);

// "1/2 jou.", "1 jou." (empty for gsiAucune) and the long labels; ERangeError outside the kinds.
String LibelleCourtSuccessionImposee(TypeGenreSuccessionImposee AGenre);
String LibelleLongSuccessionImposee(TypeGenreSuccessionImposee AGenre);

}  // namespace ql
