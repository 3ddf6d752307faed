// The skinnable link: the interface through which a skinned control finds its skin data, and
// the accessor of the skin manager. The skin data itself (TOvbsSkinData) and the link objects
// come with the skin data's unit.
#pragma once

#include "platform/rtl/Delegate.h"
#include "platform/rtl/Interface.h"

namespace ql {

class TOvbsSkinData;
struct IGestionSkin;

// Fired when a link receives skin data that is not nil.
using TEventInitSkinData = Delegate<void(TOvbsSkinData* ASkinData)>;

struct ISkinnable : virtual IInterface {
  QL_INTERFACE(ISkinnable, "{ADFAF31E-B697-40A4-917B-A68180A263C9}")
  virtual TOvbsSkinData* GetOvSkinData() = 0;
  virtual void SetOvSkinData(TOvbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AValeur) = 0;
  // Forgets the skin data (the children's too when asked), so the next data is taken anew.
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The skin manager registered in the extension registry, or nil.
IPtr<IGestionSkin> GetGestionSkin();

}  // namespace ql
