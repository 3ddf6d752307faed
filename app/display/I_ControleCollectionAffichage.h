// The tab controls of a window as the display engine sees them: the workspace bar and the
// tab-and-display strip (the drawn controls implement it; the engine's tests use doubles).
#pragma once

#include "platform/rtl/String.h"

namespace ql {

class TControle;
class TObjetAffichage;

class IControleCollectionAffichage {
 public:
  virtual ~IControleCollectionAffichage() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool AValeur) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool AValeur) = 0;
  // Activates the node of the address; the node activated, or nil.
  virtual TObjetAffichage* ActiverAdresse(StringView AAdresse, bool AForcer) = 0;
  // Brings the tabs back in line with the collection: rebuilt, or only the current one brought
  // forward with its activation fired again.
  virtual void Resynchroniser(bool AReconstruire) = 0;
  // Rearranges the tabs.
  virtual void Reorganiser() = 0;
  virtual void Repeindre() = 0;
  // The window control that holds the bar (for the settings engine's walk up to its form).
  virtual TControle* Controle() { return nullptr; }
};

}  // namespace ql
