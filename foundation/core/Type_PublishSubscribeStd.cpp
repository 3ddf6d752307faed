#include "foundation/core/Type_PublishSubscribeStd.h"

namespace ql::Type_PublishSubscribeStd {

const Char* TexteOperation(TypeOperation op) {
  static constexpr const Char* textes[] = {
      u"NotifGenerique",    u"AvantCreation",     u"ApresCreation",   u"AvantModification",
      u"ApresModification", u"AvantSuppression", u"ApresSuppression"};
  return textes[static_cast<std::size_t>(op) % std::size(textes)];
}

const Char* TexteOperation(TypeOperationOuverture op) {
  static constexpr const Char* textes[] = {u"NotifAvantOuverture", u"NotifApresOuverture",
                                           u"NotifAvantFermeture", u"NotifApresFermeture"};
  return textes[static_cast<std::size_t>(op) % std::size(textes)];
}

const Char* TexteOperation(TypeOperationAPIHebdo op) {
  static constexpr const Char* textes[] = {u"NotifAnnulation", u"NotifApModifSubst",
                                           u"NotifAvSupprSubst", u"NotifApSupprSubst"};
  return textes[static_cast<std::size_t>(op) % std::size(textes)];
}

}  // namespace ql::Type_PublishSubscribeStd
