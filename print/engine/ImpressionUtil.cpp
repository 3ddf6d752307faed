#include "print/engine/ImpressionUtil.h"

#include "ui/dialogs/OvMessages.h"

namespace ql {

EExceptionImpressionAucuneDonnee::EExceptionImpressionAucuneDonnee()
    : EExceptionImpressionAnnoncee(String(ImpressionUtil::SAucuneDonneeAImprimer)) {}

bool TExceptionImpression::Traiter(const std::exception& E) {
  // The first matching class wins: the order goes from the most derived.
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&E)) return true;
  if (const auto* e = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
    AfficherBoiteMessage(true, e->Message(), u"", gbmInformation, Bouton(bmValider));
    return true;
  }
  if (const auto* e = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
    String texte = ImpressionUtil::SEspaceTropRestreint;
    if (!e->Message().empty()) texte += u"\r\n" + e->Message();
    AfficherBoiteMessage(true, texte, ImpressionUtil::SImpressionImpossible, gbmInformation, Bouton(bmValider));
    return true;
  }
  if (dynamic_cast<const EExceptionImpressionErreur*>(&E)) return true;
  if (const auto* e = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
    AfficherBoiteMessage(true, e->Message(), u"", gbmInformation, Bouton(bmValider));
    return true;
  }
  return false;
}

}  // namespace ql
