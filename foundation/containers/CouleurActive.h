// The pair of colours of a skinned control: one while it is active, one while it is not.
#pragma once

#include "foundation/serialization/ProprietesPubliees.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"

namespace ql {

// What the colour pair needs of the control that shows it: a repaint.
class TControleCouleurs {
 public:
  virtual ~TControleCouleurs() = default;
  virtual void Invalidate() = 0;
};

class TOvCouleurActive : public TObject {
  QL_CLASS(TOvCouleurActive, TObject)
  QL_PROPRIETES_PUBLIEES(TOvCouleurActive, QL_PROPRIETE_INDEX(CouleurActive, TColor, 1),
                         QL_PROPRIETE_INDEX(CouleurInactive, TColor, 0))

 public:
  // The parent (not owned) may be nil.
  explicit TOvCouleurActive(TControleCouleurs* AParent = nullptr) : FParent(AParent) {}

  // True designates the active colour, false the inactive one.
  TColor GetCouleur(bool AIndex) const { return AIndex ? FCouleurActive : FCouleurInactive; }
  // Sets the colour, then repaints the parent when there is one.
  void SetCouleur(bool AIndex, TColor ACouleur);

  TColor CouleurActive() const { return FCouleurActive; }
  void SetCouleurActive(TColor ACouleur) { SetCouleur(true, ACouleur); }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurInactive(TColor ACouleur) { SetCouleur(false, ACouleur); }

 private:
  TControleCouleurs* FParent;
  TColor FCouleurActive = 0;
  TColor FCouleurInactive = 0xB3B3B3;  // the grey set's CouleurMoyen1
};

}  // namespace ql
