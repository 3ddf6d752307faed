// The skin manager as the frame and the controls see it: the program's two skin data (0 for the
// main window's client area, 1 for forms, menus and wait windows), their colour sets, the named
// colour sets and the program's named pictures. The manager (app/display) implements it and
// registers it under this interface.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TBitmap;
class TComposant;
class TControle;
class TFiche;
class TOvbsSkinData;
class TOvPopupMenu;
struct TJeuxCouleurs;

// A form class: its constructor with the owner.
using TClasseFiche = TFiche* (*)(TComposant* AOwner);

struct IGestionSkin : virtual IInterface {
  QL_INTERFACE(IGestionSkin, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}")
  // A new skin data loaded from the skin file; the caller owns it.
  virtual TOvbsSkinData* CreerSkinData() = 0;
  virtual void RechargerImages() = 0;
  // Skin data 0 or 1; another number raises EListError.
  virtual TOvbsSkinData* GetSkinData(Integer ANumero) = 0;
  virtual TFiche* CreerFiche(TClasseFiche AClasse, TComposant* AOwner, Integer ANumero) = 0;
  // The form, owned by the class library's application, skinned with skin data 1.
  virtual void CreerFicheApplication(TClasseFiche AClasse, TFiche*& AReference) = 0;
  // Gives skin data ANumero to the form through its skinnable link.
  virtual void AppliquerSkin(TControle* AFiche, Integer ANumero) = 0;
  virtual void ConfigurerMenu(TOvPopupMenu* AMenu, Integer ANumero) = 0;
  virtual void ConfigurerMenuDegrade(TOvPopupMenu* AMenu, Integer ANumero) = 0;
  virtual TBitmap* ImageParNom(const String& ANom, Integer ANumero) = 0;
  virtual void GetJeuCouleursSkin(Integer ANumero, TJeuxCouleurs& AJeu) = 0;
  // Skin data 1.
  virtual TOvbsSkinData* GetSkinDataPrincipal() = 0;
  virtual void GetJeuCouleurs(Integer ANumero, TJeuxCouleurs& AJeu) = 0;
  virtual void SetJeuCouleurs(Integer ANumero, const TJeuxCouleurs& AJeu) = 0;
  // The bitmap resource recoloured from the default set to skin data ANumero's; caller owns it.
  virtual TBitmap* ChargerImageRecoloree(const String& ANom, Integer ANumero, bool AUniquementJeu) = 0;
  virtual void DeclarerImagesCommunes(TOvbsSkinData* ASkinData) = 0;
  virtual Integer NombreJeuxCouleurs() = 0;
  // The name at that place of the sorted list; empty out of range.
  virtual String NomJeuCouleurs(Integer AIndex) = 0;
  // Without regard to case.
  virtual bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) = 0;
  // The grey set out of range.
  virtual void JeuCouleursParIndex(Integer AIndex, TJeuxCouleurs& AJeu) = 0;
};

}  // namespace ql
