// The skinnable link: the interface through which a skinned control finds its skin data, the
// link object the program's own controls forward it to, the walk that looks the data up the
// chain of parents and hands it down to children, and the accessors of the skin manager and of
// the commit-mode service.
#pragma once

#include "foundation/core/I_ModeCommit.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

class TControle;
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

// What both skinnable links share: the look-up from the parents, handing data down to the
// children and the initialisation event; where the data is kept is each link's own.
class TOvLienSkin : public TObject {
  QL_CLASS(TOvLienSkin, TObject)

 public:
  TOvbsSkinData* GetOvSkinData() const { return Lire(); }
  // Hands the data down to the control's children and fires the event for non-nil data.
  void SetOvSkinData(TOvbsSkinData* ASkinData);
  TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) { FOnInitialiseSkinData = AEvenement; }
  bool IsInitialized() const { return Lire() != nullptr; }
  // Looks the data up from the control's parent; answers whether it was found.
  bool Init();
  void InitSiNecessaire() {
    if (!IsInitialized()) Init();
  }
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool AValeur) { FUseSkinFont = AValeur; }
  // With true the children are cleared too; with false the link's data alone.
  void ResetSkinData(bool ATraiteControleFils);

 protected:
  explicit TOvLienSkin(TControle* AControl) : FControl(AControl) {}
  virtual TOvbsSkinData* Lire() const = 0;
  // Answers whether the data changed.
  virtual bool Ecrire(TOvbsSkinData* ASkinData) = 0;
  TControle* FControl;

 private:
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
};

// The link of the program's own controls (the skin data is not owned).
class TOvCustomSkinnable : public TOvLienSkin {
  QL_CLASS(TOvCustomSkinnable, TOvLienSkin)

 public:
  explicit TOvCustomSkinnable(TControle* AControl) : TOvLienSkin(AControl) {}

 protected:
  TOvbsSkinData* Lire() const override { return FOvSkinData; }
  bool Ecrire(TOvbsSkinData* ASkinData) override;

 private:
  TOvbsSkinData* FOvSkinData = nullptr;
};

// What a subclass of a skin-pack control offers its link: the control's own skin-data property
// and its skin-element number (-1 disables the element).
struct IControleSkinPack : virtual IInterface {
  QL_INTERFACE(IControleSkinPack, "{5C3E1E0A-6B1F-4C8E-9E58-2A7B4D0F3C11}")
  virtual TOvbsSkinData* GetSkinDataPack() = 0;
  virtual void SetSkinDataPack(TOvbsSkinData* ASkinData) = 0;
  // False for the pack's classes that have no skin-element number.
  virtual bool AvecNumeroElement() = 0;
  virtual void SetNumeroElementSkin(Integer ANumero) = 0;
};

// The link of the program's subclasses of skin-pack controls: the skin data is the pack
// control's own property, written only when it differs; nil also disables the skin element.
class TOvBSCustomSkinnable : public TOvLienSkin {
  QL_CLASS(TOvBSCustomSkinnable, TOvLienSkin)

 public:
  explicit TOvBSCustomSkinnable(TControle* AControl) : TOvLienSkin(AControl) {}

 protected:
  TOvbsSkinData* Lire() const override;
  bool Ecrire(TOvbsSkinData* ASkinData) override;

 private:
  IControleSkinPack* Pack() const;
};

// The skinnable interface of a control, forwarded to its link (a control implementing it
// derives from this helper).
class TSkinnableParLien : public ISkinnable {
 public:
  TOvCustomSkinnable& LienSkin() { return FLienSkin; }
  TOvbsSkinData* GetOvSkinData() override { return FLienSkin.GetOvSkinData(); }
  void SetOvSkinData(TOvbsSkinData* ASkinData) override { FLienSkin.SetOvSkinData(ASkinData); }
  bool IsInitialized() override { return FLienSkin.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FLienSkin.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override { FLienSkin.SetOnInitialiseSkinData(AEvenement); }
  bool GetUseSkinFont() override { return FLienSkin.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FLienSkin.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override { FLienSkin.ResetSkinData(ATraiteControleFils); }

 protected:
  explicit TSkinnableParLien(TControle* AControl) : FLienSkin(AControl) {}

 private:
  TOvCustomSkinnable FLienSkin;
};

class TOutilSkinnable {
 public:
  TOutilSkinnable() = delete;
  static bool ChercherSkinData(TControle* AControl, TOvbsSkinData*& AObjetSkinData);
  static bool ChercherSkinDataParent(TControle* AControl, TOvbsSkinData*& AObjetSkinData);
  static void PropagerSkinData(TControle* AControl, TOvbsSkinData* ASkinData);
};

// The skin manager registered in the extension registry, or nil.
IPtr<IGestionSkin> GetGestionSkin();
IPtr<IModeCommit> GetModeCommit();

}  // namespace ql
