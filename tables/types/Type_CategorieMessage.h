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

namespace Type_CategorieMessage {
inline constexpr StringView RS_AbsenceEtRetard = u"Récap. abs/ret";
inline constexpr StringView RS_Absences = u"Absences";
inline constexpr StringView RS_Retards = u"Retards";
inline constexpr StringView RS_PrefixePunitions = u"Punitions >";
inline constexpr StringView RS_Devoir = u"Devoir";
inline constexpr StringView RS_Retenue = u"Retenue";
inline constexpr StringView RS_Exclusion = u"Exclusion";
inline constexpr StringView RS_TIG = u"TIG";
inline constexpr StringView RS_AutrePunition = u"Autre";
inline constexpr StringView RS_Punition = u"Récapitulatif";
inline constexpr StringView RS_Sanction = u"Sanction";
inline constexpr StringView RS_Divers = u"Divers";
inline constexpr StringView RS_AbsenceRepas = u"Abs. repas";
inline constexpr StringView RS_AbsenceInternat = u"Abs. internat";
inline constexpr StringView RS_Stage = u"Stage";
inline constexpr StringView RS_Infirmerie = u"Santé";
inline constexpr StringView RS_DemandePourRemplacement = u"Demande remplacement";
inline constexpr StringView RS_Remplacement = u"Remplacement";
inline constexpr StringView RS_Conseil = u"Conseil";
inline constexpr StringView RS_SessionConseil = u"Session conseil";
inline constexpr StringView RS_Rencontre = u"Rencontre";
inline constexpr StringView RS_ResponsableSansEleve = u"Responsable seul";
inline constexpr StringView RS_MaitreDeStageSansEleve = u"Maître de stage seul";
inline constexpr StringView RS_MotDePasse = u"Mot de passe";
}  // namespace Type_CategorieMessage

// The punishment categories read "Punitions > " and their own text; a value outside the
// enumeration has the empty label.
String LibelleCategorieMessage(TypeCategorieMessage ACategorie);
// The ordinal, 0 to 22; ERangeError "Valeur hors limites" outside the enumeration.
Integer CategorieMessageEnEntier(TypeCategorieMessage ACategorie);
// A stored category as the tables read it back.
inline Integer ValeurCategorieMessage(Integer AValeur) { return AValeur; }

}  // namespace ql
