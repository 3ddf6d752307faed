// The standard vocabulary of event paths.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

inline constexpr const Char* cEvtApplication = u"APPLICATION";
inline constexpr const Char* cEvtBase = u"BASE";
inline constexpr const Char* cEvtXics = u"XICS";
inline constexpr const Char* cEvtParamBase = u"PARAMBASE";
inline constexpr const Char* cEvtApi = u"API";
inline constexpr const Char* cEvtHebdo = u"HEBDO";
inline constexpr const Char* cEvtRessource = u"RESSOURCE";

enum class TypeOperation : Byte {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression,
};

enum class TypeOperationOuverture : Byte {
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture,
};

enum class TypeOperationAPIHebdo : Byte {
  cNotifAnnulation,
  cNotifApModifSubst,
  cNotifAvSupprSubst,
  cNotifApSupprSubst,
};

namespace Type_PublishSubscribeStd {
const Char* TexteOperation(TypeOperation op);
const Char* TexteOperation(TypeOperationOuverture op);
const Char* TexteOperation(TypeOperationAPIHebdo op);
}  // namespace Type_PublishSubscribeStd

}  // namespace ql
