// The tabs of a workspace.
#pragma once

#include "app/display/CollectionAffichage.h"

namespace ql {

class TOnglet;

class TOnglets : public TCollectionAffichage {
  QL_CLASS(TOnglets, TCollectionAffichage)

 public:
  explicit TOnglets(TObject* AOwner) : TCollectionAffichage(AOwner) {}
  TOnglet* Onglet(Integer APosition) const;
  TOnglet* Onglet(StringView AIdentifiant) const;
  TOnglet* OngletCourant() const;
};

}  // namespace ql
