// The composition as the display engine sees it: it builds the shown display's screen in a
// host panel and knows which display is shown. The compositions of the graphic client and of
// the settings derive from it.
#pragma once

namespace ql {

class TControle;
class TOvAffichage;
class TOvGroupesDeTravail;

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
