// The columns of the orientation statistics list.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeColonneStatOrientationClasse : Byte {
  ColStatOrientationClasseNiveau,
  ColStatOrientationClasseClasse,
  ColStatOrientationClasseNature,
  ColStatOrientationClasseOrientation,
  ColStatOrientationClasseSpecialite,
  ColStatOrientationClasseEleve,
  ColStatOrientationClasseSexe,
  ColStatOrientationClasseEtablissementOrigine,
  ColStatOrientationClasseZone,
  ColStatOrientationClasseSecteurDActivite,
  ColStatOrientationClasseCSP,
  ColStatOrientationClasseOptions,
  ColStatOrientationClasseCycle,
  ColStatOrientationClasseEtablissement,
  ColStatOrientationClasseOrigine
};
QL_ENUM(TypeColonneStatOrientationClasse, ColStatOrientationClasseNiveau, ColStatOrientationClasseClasse,
        ColStatOrientationClasseNature, ColStatOrientationClasseOrientation, ColStatOrientationClasseSpecialite,
        ColStatOrientationClasseEleve, ColStatOrientationClasseSexe, ColStatOrientationClasseEtablissementOrigine,
        ColStatOrientationClasseZone, ColStatOrientationClasseSecteurDActivite, ColStatOrientationClasseCSP,
        ColStatOrientationClasseOptions, ColStatOrientationClasseCycle, ColStatOrientationClasseEtablissement,
        ColStatOrientationClasseOrigine)

}  // namespace ql
