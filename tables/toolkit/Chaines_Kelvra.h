// Texts shared by the civility defaults, address blocks, printed forms and buttons.
#pragma once

#include "platform/rtl/String.h"

namespace ql::Chaines_Kelvra {

inline constexpr StringView RS_EcnPrincipalDEvaluation = u"d'évaluation";
inline constexpr StringView RS_EcnPrincipalNonEnregistree = u"non enregistrée";
inline constexpr StringView RS_VerConstFermer = u"Fermer";
inline constexpr StringView RS_VerConstNouveau = u"Nouveau";
inline constexpr StringView RS_Mr = u"M.";
inline constexpr StringView RS_Mme = u"Mme";
inline constexpr StringView RS_Mlle = u"Mlle";
inline constexpr StringView RS_MrEtMme = u"M. et Mme";
inline constexpr StringView RS_PourRecevoir = u"Pour recevoir :";
inline constexpr StringView RS_DestBulletinReleve = u"Destinataire des bulletins et relevés";
inline constexpr StringView RS_InfoLieEleve = u"les autres informations liées à l'élève";
inline constexpr StringView RS_InfoNonLieEleve = u"les informations administratives";
inline constexpr StringView RS_InfoVenantProfesseur = u"les informations venant des professeurs";
inline constexpr StringView RS_InfosEtablissement = u"les informations de l'établissement";
inline constexpr StringView RS_InfosParentsEleve = u"les informations des parents d'élèves";
inline constexpr StringView RS_DestinataireRencontreEleve =
    u"les informations liées aux rencontres pour cet élève";
inline constexpr StringView RS_ImprimerModeCommunication =
    u"Imprimer les modes de communication autorisés";

}  // namespace ql::Chaines_Kelvra
