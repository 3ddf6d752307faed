// The category of a letter, SMS or e-mail template, with its label and its 32-bit stored form.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCategorieMessage : Byte {
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse
};
QL_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue, CM_Exclusion,
        CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat,
        CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil,
        CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse)

// The punishment categories read "Punitions > " and their own text; a value outside the
// enumeration has the empty label.
String LibelleCategorieMessage(TypeCategorieMessage ACategorie);
// The ordinal, 0 to 22; ERangeError "Valeur hors limites" outside the enumeration.
Integer CategorieMessageEnEntier(TypeCategorieMessage ACategorie);
// A stored category as the tables read it back.
inline Integer ValeurCategorieMessage(Integer AValeur) { return AValeur; }

}  // namespace ql
