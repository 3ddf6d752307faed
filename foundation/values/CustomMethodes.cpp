#include "foundation/values/CustomMethodes.h"

#include "foundation/core/Trace.h"

namespace ql {

String TCustomMethodes::TracerDonnee(const String& nomType, const String& valeur,
                                     TCustomTraceur* traceur) {
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"Donnee", nomType);
  resultat += t->TracerAttribut(u"Valeur", valeur);
  resultat += t->TracerFinParagraphe(u"Donnee");
  return resultat;
}

}  // namespace ql
