#include "tables/types/Type_GenrePeriode.h"

namespace ql::Type_GenrePeriode {

TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::QZ1: return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2: return TypeGenrePeriode::SemaineB;
    default: return TypeGenrePeriode::SemaineAB;
  }
}

TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA: return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB: return TypeFrequencePlace::QZ2;
    default: return TypeFrequencePlace::H;
  }
}

}  // namespace ql::Type_GenrePeriode
