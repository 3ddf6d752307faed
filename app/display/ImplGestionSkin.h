// The skin manager: the program's two skin data (0: the main window's client area, recoloured
// with the active workspace's colour set; 1: forms, pop-up menus and wait windows, following
// the window colour set), loaded from the skin file beside the executable, and the 21 named
// colour sets.
#pragma once

#include <map>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

class TMulticastEventsManager;

// The skin manager's message when the skin file is missing.
String MessageSkinNonInstallee();

class TGestionSkin : public TObjetInterfacable, public IGestionSkin {
  QL_CLASS(TGestionSkin, TObjetInterfacable)

 public:
  // The file is looked for in the executable's folder; the manager is built in
  // AfterConstruction (Initialiser is virtual).
  TGestionSkin(const String& AFichierSkin, TMulticastEventsManager* AGestionnaireEvenements);
  ~TGestionSkin() override;
  void AfterConstruction() override;
  virtual void Initialiser() = 0;

  TOvbsSkinData* CreerSkinData() override;
  void RechargerImages() override;
  TOvbsSkinData* GetSkinData(Integer ANumero) override;
  TFiche* CreerFiche(TClasseFiche AClasse, TComposant* AOwner, Integer ANumero) override;
  void CreerFicheApplication(TClasseFiche AClasse, TFiche*& AReference) override;
  void AppliquerSkin(TControle* AFiche, Integer ANumero) override;
  void ConfigurerMenu(TOvPopupMenu* AMenu, Integer ANumero) override;
  void ConfigurerMenuDegrade(TOvPopupMenu* AMenu, Integer ANumero) override;
  TBitmap* ImageParNom(const String& ANom, Integer ANumero) override;
  void GetJeuCouleursSkin(Integer ANumero, TJeuxCouleurs& AJeu) override;
  TOvbsSkinData* GetSkinDataPrincipal() override { return GetSkinData(1); }
  void GetJeuCouleurs(Integer ANumero, TJeuxCouleurs& AJeu) override;
  void SetJeuCouleurs(Integer ANumero, const TJeuxCouleurs& AJeu) override;
  TBitmap* ChargerImageRecoloree(const String& ANom, Integer ANumero, bool AUniquementJeu) override;
  void DeclarerImagesCommunes(TOvbsSkinData* ASkinData) override;
  Integer NombreJeuxCouleurs() override { return static_cast<Integer>(FJeuxCouleurs.size()); }
  String NomJeuCouleurs(Integer AIndex) override;
  bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) override;
  void JeuCouleursParIndex(Integer AIndex, TJeuxCouleurs& AJeu) override;

  // Installs the skin data at that number (the former one freed): common pictures, then the
  // default colour set, the one the pictures are drawn in.
  void SetSkinData(Integer ANumero, TOvbsSkinData* ASkinData);
  const String& FichierSkin() const { return FFichierSkin; }

  // Adds the named bitmap resources to the skin data, without recolouring; a pair gives the
  // resource and the name it is added under.
  static void AjouterImagesNommees(TOvbsSkinData* ASkinData, std::initializer_list<const char16_t*> ANoms);
  static void AjouterImageNommee(TOvbsSkinData* ASkinData, const String& ARessource, const String& ANom);

 private:
  void SurJeuCouleursFenetre(const TJeuxCouleurs& AJeu);
  String FFichierSkin;
  std::vector<Possede<TOvbsSkinData>> FSkinData;
  std::vector<TJeuxCouleurs> FJeuxCouleurs;
  std::map<Integer, TJeuxCouleurs> FJeuParNumero;
  TMulticastEventsManager* FGestionnaireEvenements;
  bool FAbonne = false;
};

}  // namespace ql
