// The composition as the display engine sees it: it builds the shown display's screen in a
// host panel and knows which display is shown. The compositions of the graphic client and of
// the settings derive from it.
#pragma once

#include "platform/rtl/Interface.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TControle;
class TOvAffichage;
class TOvGroupesDeTravail;

// The components a display names by class (implemented by the screens' base classes): its lists,
// its main form and its period selector. The composition docks and places them; a size class
// holds the width class in its low byte and the height class in its high byte.
struct IAffichageListe : virtual IInterface {
  QL_INTERFACE(IAffichageListe, "{F8B2261F-5C43-448A-B159-FD8604DC587A}")
  virtual TControle* Controle() = 0;
  virtual Byte GetGenreListe() = 0;
  // Docks the list's content in the panel; Retirer takes it back.
  virtual void Inserer(TControle* AParent) = 0;
  virtual void Retirer() = 0;
  // Places the list in the rectangle and writes back in Right the right edge it used.
  virtual void Placer(Word AClasseTaille, TRect& ARect) = 0;
  virtual void Actualiser() = 0;
};

struct IAffichage : virtual IInterface {
  QL_INTERFACE(IAffichage, "{5E9F77FD-4033-4C34-A392-03CFCF1E199B}")
  virtual TControle* Controle() = 0;
  virtual void Inserer(TControle* AParent) = 0;
  virtual void Retirer() = 0;
  // May change the size it is offered.
  virtual void Dimensionner(Word AClasseTaille, TSize& ATaille) = 0;
  virtual void Placer(Word AClasseTaille, TSize& ATaille, TPoint& AOrigine) = 0;
  virtual void Actualiser() = 0;
};

struct IAffichagePeriode : virtual IInterface {
  QL_INTERFACE(IAffichagePeriode, "{658E6548-62C8-47D4-A503-57E05AC63EFC}")
  virtual void Inserer(TControle* APanel) = 0;
  virtual void Retirer() = 0;
  virtual void Actualiser() = 0;
};

class TOvCompositionAffichage {
 public:
  virtual ~TOvCompositionAffichage() = default;
  void SetGroupesDeTravail(TOvGroupesDeTravail* ARacine) { FGroupesDeTravail = ARacine; }
  TOvGroupesDeTravail* GroupesDeTravail() const { return FGroupesDeTravail; }
  // Shows the display in the panel; nil and nil close the shown one.
  virtual void ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent) = 0;
  // The display shown, or nil.
  virtual TOvAffichage* AffichageCourant() const = 0;

 private:
  TOvGroupesDeTravail* FGroupesDeTravail = nullptr;
};

}  // namespace ql
