#include "tables/types/Type_EtatVeraDud.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

StringView LibelleEtatVeraDud(TypeEtatVeraDud etat) {
  static constexpr StringView Libelles[] = {
      Type_EtatVeraDud_RS_VeraDudNonActive,        Type_EtatVeraDud_RS_ErreurActivationVeraDud,
      Type_EtatVeraDud_RS_VeraDudActif,            Type_EtatVeraDud_RS_ModificationVeraDud,
      Type_EtatVeraDud_RS_EchecModificationVeraDud, Type_EtatVeraDud_RS_VeraDudFantome,
      Type_EtatVeraDud_RS_SuppressionVeraDud};
  static_assert(std::size(Libelles) == TypeInfoTrait<TypeEtatVeraDud>::Nombre);
  return OutilsTables::LibelleEnum(Libelles, Integer(etat));
}

}  // namespace ql
