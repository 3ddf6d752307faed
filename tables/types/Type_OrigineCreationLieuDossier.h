// Origin of a dossier place: the user's, or one of the example places of a new base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationLieuDossier : Byte {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
QL_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
        OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse, OCLD_Expl_VieScolaire_Gymnase,
        OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison, OCLD_Expl_Stage_College,
        OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)

}  // namespace ql
