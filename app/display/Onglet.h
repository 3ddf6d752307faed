// A tab of a workspace, holding displays; drawn in its workspace's colours.
#pragma once

#include "app/display/ObjetAffichage.h"

namespace ql {

class TAffichages;
class TGroupeDeTravail;

class TOnglet : public TObjetAffichage {
  QL_CLASS(TOnglet, TObjetAffichage)

 public:
  TOnglet(TObject* ACollection, String AIdentifiant);

  // The owner of its collection: its workspace, or nil.
  TGroupeDeTravail* GroupeDeTravail() const;
  TAffichages* Affichages() const;

  TColor CouleurCourante() override;
  TColor CouleurFond() override;
  TColor CouleurSelection() override;
  TColor CouleurClaire() override;
};

}  // namespace ql
