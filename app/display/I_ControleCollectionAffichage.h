// The tab controls of a window as the display engine sees them: the workspace bar and the
// tab-and-display strip (the drawn controls implement it; the engine's tests use doubles).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/rtl/String.h"

namespace ql {

class TControle;
class TObjetAffichage;

class IControleCollectionAffichage {
 public:
  using TLiberation = std::function<void(IControleCollectionAffichage* AControle)>;

  IControleCollectionAffichage() = default;
  // A copy is held by nobody yet.
  IControleCollectionAffichage(const IControleCollectionAffichage&) {}
  IControleCollectionAffichage& operator=(const IControleCollectionAffichage&) { return *this; }
  // Those who hold the control hear that it goes.
  virtual ~IControleCollectionAffichage() {
    const auto liberations = std::move(FLiberations);
    for (const auto& [cle, liberation] : liberations)
      if (liberation) liberation(this);
  }
  // Who keeps a pointer to the control (an engine: the window goes first) is told when it goes;
  // one registration per key, a new one replacing it.
  void SurLiberation(const void* ACle, TLiberation ALiberation) {
    RetirerSurLiberation(ACle);
    FLiberations.emplace_back(ACle, std::move(ALiberation));
  }
  void RetirerSurLiberation(const void* ACle) {
    std::erase_if(FLiberations, [ACle](const auto& l) { return l.first == ACle; });
  }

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

 private:
  std::vector<std::pair<const void*, TLiberation>> FLiberations;
};

}  // namespace ql
