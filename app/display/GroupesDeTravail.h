// The root of the display tree: the set of workspaces, with look-ups by identifiers and by
// dotted address.
#pragma once

#include "app/display/CollectionAffichage.h"

namespace ql {

class TGroupeDeTravail;
class TOnglet;
class TAffichage;
class TObjetAffichage;

class TGroupesDeTravail : public TCollectionAffichage {
  QL_CLASS(TGroupesDeTravail, TCollectionAffichage)

 public:
  explicit TGroupesDeTravail(TObject* AOwner) : TCollectionAffichage(AOwner) {}

  bool AffichageEnGris = false;

  TGroupeDeTravail* GroupeDeTravail(Integer APosition) const;
  TGroupeDeTravail* GroupeDeTravail(StringView AIdentifiant) const;
  TGroupeDeTravail* GroupeDeTravailCourant() const;

  // An empty tab identifier means the workspace's current tab, an empty display identifier the
  // tab's current display. Nil when a level is missing.
  TOnglet* Onglet(StringView AIDGroupeDeTravail, StringView AIDOnglet) const;
  TAffichage* Affichage(StringView AIDGroupeDeTravail, StringView AIDOnglet,
                        StringView AIDAffichage) const;
  // At least two parts are needed.
  TOnglet* OngletFromAdresse(StringView AAdresse) const;
  // Nil when a part is missing; EInvalidCast when the address stops above the display level.
  TAffichage* AffichageFromAdresse(StringView AAdresse) const;
  // The workspace, then the tab when given, then the display when given (only after a tab).
  static String Adresse(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage);

  // Asked for every node of the tree through the nodes' own activation query.
  virtual void OnQueryActivation(TObjetAffichage* AObjetAffichage, bool AFromUserInterface,
                                 bool& AActivate) = 0;
};

}  // namespace ql
