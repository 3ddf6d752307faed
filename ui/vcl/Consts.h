// The class library's own captions (those of its French translation), shared by the program's
// dialog boxes and the class library's message dialog, so that one translation serves both.
#pragma once

#include "platform/rtl/ChainesRessources.h"

namespace ql {

QL_RESOURCESTRING(Consts_SMsgDlgWarning, u"Avertissement");
QL_RESOURCESTRING(Consts_SMsgDlgError, u"Erreur");
QL_RESOURCESTRING(Consts_SMsgDlgInformation, u"Information");
QL_RESOURCESTRING(Consts_SMsgDlgConfirm, u"Confirmation");
QL_RESOURCESTRING(Consts_SYesButton, u"&Oui");
QL_RESOURCESTRING(Consts_SNoButton, u"&Non");
QL_RESOURCESTRING(Consts_SOKButton, u"OK");
QL_RESOURCESTRING(Consts_SCancelButton, u"Annuler");
QL_RESOURCESTRING(Consts_SAbortButton, u"&Abandonner");
QL_RESOURCESTRING(Consts_SRetryButton, u"&Réessayer");
QL_RESOURCESTRING(Consts_SIgnoreButton, u"&Ignorer");
QL_RESOURCESTRING(Consts_SAllButton, u"&Tous");
QL_RESOURCESTRING(Consts_SNoToAllButton, u"N&on à tout");
QL_RESOURCESTRING(Consts_SYesToAllButton, u"Oui à &tout");
QL_RESOURCESTRING(Consts_SHelpButton, u"&Aide");
QL_RESOURCESTRING(Consts_SCloseButton, u"&Fermer");

}  // namespace ql
