#include "app/display/GroupeDeTravail.h"

#include "app/display/Onglets.h"

namespace ql {

TGroupeDeTravail::TGroupeDeTravail(TObject* ACollection, String AIdentifiant)
    : TObjetAffichage(ACollection, std::move(AIdentifiant)) {
  DefinirEnfants(Construire<TOnglets>(this));
}

TOnglets* TGroupeDeTravail::Onglets() const { return static_cast<TOnglets*>(Enfants()); }

}  // namespace ql
