// The displays of a tab.
#pragma once

#include "app/display/CollectionAffichage.h"

namespace ql {

class TAffichage;

class TAffichages : public TCollectionAffichage {
  QL_CLASS(TAffichages, TCollectionAffichage)

 public:
  explicit TAffichages(TObject* AOwner) : TCollectionAffichage(AOwner) {}
  TAffichage* Affichage(Integer APosition) const;
  TAffichage* Affichage(StringView AIdentifiant) const;
  TAffichage* AffichageCourant() const;
};

}  // namespace ql
