// The skin manager as the frame and the controls see it: the program's two skin data (0 for the
// main window's client area, 1 for forms, menus and wait windows) and their colour sets. The
// manager (app/display) implements it and registers it under this interface.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TControle;
class TOvbsSkinData;
struct TJeuxCouleurs;

struct IGestionSkin : virtual IInterface {
  QL_INTERFACE(IGestionSkin, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}")
  // A new skin data loaded from the skin file; the caller owns it.
  virtual TOvbsSkinData* CreerSkinData() = 0;
  virtual void RechargerImages() = 0;
  virtual TOvbsSkinData* GetSkinData(Integer ANumero) = 0;
  // Gives skin data ANumero to the form through its skinnable link.
  virtual void AppliquerSkin(TControle* AFiche, Integer ANumero) = 0;
  virtual void GetJeuCouleursSkin(Integer ANumero, TJeuxCouleurs& AJeu) = 0;
  // Skin data 1.
  virtual TOvbsSkinData* GetSkinDataPrincipal() = 0;
  virtual void GetJeuCouleurs(Integer ANumero, TJeuxCouleurs& AJeu) = 0;
  virtual void SetJeuCouleurs(Integer ANumero, const TJeuxCouleurs& AJeu) = 0;
};

}  // namespace ql
