// The workspace bar as the display engine sees it: the control that shows one tab per visible
// node of a collection. The drawn control derives from it.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

class TObjetAffichage;

class TOvControleCollectionAffichage {
 public:
  virtual ~TOvControleCollectionAffichage() = default;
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
  virtual class TControle* Controle() { return nullptr; }
};

}  // namespace ql
