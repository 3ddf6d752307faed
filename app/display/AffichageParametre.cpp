#include "app/display/AffichageParametre.h"

namespace ql {

TAffichageParametre::TAffichageParametre(TObject* ACollection) : TOvAffichage(ACollection, u"AFFICHAGESEUL") {}

}  // namespace ql
