#include "app/display/ImplGestionSkin.h"

#include <algorithm>

#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/core/MulticastEvents.h"
#include "app/display/OvGroupesDeTravail.h"
#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/UtilitairesCouleur.h"
#include "ui/vcl/Application.h"

namespace ql {

QL_RESOURCESTRING(ImplGestionSkin_RS_FichierSkinNonInstalle, u"Le fichier de skin n'est pas installé !");

String MessageSkinNonInstallee() { return LoadResString(ImplGestionSkin_RS_FichierSkinNonInstalle); }

TGestionSkin::TGestionSkin(const String& AFichierSkin, TMulticastEventsManager* AGestionnaireEvenements)
    : TObjetInterfacable(true), FFichierSkin(AFichierSkin), FGestionnaireEvenements(AGestionnaireEvenements) {
  for (Integer i = 0; i < ql::NombreJeuxCouleurs; ++i) FJeuxCouleurs.push_back(OvConstantes::JeuCouleurs(i));
  std::stable_sort(FJeuxCouleurs.begin(), FJeuxCouleurs.end(),
                   [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) { return AnsiCompareStr(a.Nom, b.Nom) < 0; });
}

void TGestionSkin::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  const String complet = TDisqueInfos::GetRepertoireApplication() + FFichierSkin;
  if (!FileExists(complet)) {
    MessageBox::Afficher(u"", MessageSkinNonInstallee(), MB_OK | MB_ICONINFORMATION);
    FFichierSkin.clear();
  } else {
    FFichierSkin = complet;
  }
  Initialiser();
  if (FGestionnaireEvenements) {
    FGestionnaireEvenements->EventDe<TJeuCouleursFenetreChangeEvent>().Add(
        TJeuCouleursFenetreChangeEvent::Type(this, &TGestionSkin::SurJeuCouleursFenetre));
    FAbonne = true;
  }
}

TGestionSkin::~TGestionSkin() {
  if (FAbonne && FGestionnaireEvenements)
    FGestionnaireEvenements->EventDe<TJeuCouleursFenetreChangeEvent>().Remove(
        TJeuCouleursFenetreChangeEvent::Type(this, &TGestionSkin::SurJeuCouleursFenetre));
}

void TGestionSkin::SurJeuCouleursFenetre(const TJeuxCouleurs& AJeu) {
  if (FSkinData.size() > 1 && FSkinData[1]) FSkinData[1]->SetSkinJeuxCouleurs(AJeu);
}

TOvbsSkinData* TGestionSkin::CreerSkinData() {
  auto* s = Construire<TOvbsSkinData>(nullptr);
  if (!FFichierSkin.empty()) s->ChargerFichierSkin(FFichierSkin);
  s->CompressedStoredSkin = false;
  return s;
}

void TGestionSkin::SetSkinData(Integer ANumero, TOvbsSkinData* ASkinData) {
  Possede<TOvbsSkinData> donnees(ASkinData);
  if (ANumero < 0) throw EListError(Format(SIndiceListeHorsLimites, {ANumero}));
  DeclarerImagesCommunes(donnees.get());
  donnees->SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  if (static_cast<std::size_t>(ANumero) < FSkinData.size())
    FSkinData[static_cast<std::size_t>(ANumero)] = std::move(donnees);
  else if (static_cast<std::size_t>(ANumero) == FSkinData.size())
    FSkinData.push_back(std::move(donnees));
  else
    throw EListError(Format(SIndiceListeHorsLimites, {ANumero}));
}

TOvbsSkinData* TGestionSkin::GetSkinData(Integer ANumero) {
  if (ANumero < 0 || static_cast<std::size_t>(ANumero) >= FSkinData.size())
    throw EListError(Format(SIndiceListeHorsLimites, {ANumero}));
  return FSkinData[static_cast<std::size_t>(ANumero)].get();
}

void TGestionSkin::RechargerImages() {
  for (auto& s : FSkinData)
    if (s) s->RechargerImages();
}

void TGestionSkin::AppliquerSkin(TControle* AFiche, Integer ANumero) {
  if (auto* s = dynamic_cast<ISkinnable*>(AFiche)) s->SetOvSkinData(GetSkinData(ANumero));
}

TFiche* TGestionSkin::CreerFiche(TClasseFiche AClasse, TComposant* AOwner, Integer ANumero) {
  if (!AClasse) return nullptr;
  TFiche* f = AClasse(AOwner);
  AppliquerSkin(f, ANumero);
  return f;
}

void TGestionSkin::CreerFicheApplication(TClasseFiche AClasse, TFiche*& AReference) {
  AReference = AClasse ? AClasse(ApplicationVcl::Application()) : nullptr;
  if (AReference) AppliquerSkin(AReference, 1);
}

void TGestionSkin::ConfigurerMenu(TOvPopupMenu* AMenu, Integer ANumero) {
  if (!AMenu) return;
  const TJeuxCouleurs& c = GetSkinData(ANumero)->SkinJeuxCouleurs();
  AMenu->Degrade = false;
  AMenu->Color = AMenu->BarColor = AMenu->SelectedBorderColor = c.CouleurMoyen1;
  AMenu->SelectedColor = AMenu->SeparatorColor = c.CouleurFoncee;
}

void TGestionSkin::ConfigurerMenuDegrade(TOvPopupMenu* AMenu, Integer ANumero) {
  if (!AMenu) return;
  const TJeuxCouleurs& c = GetSkinData(ANumero)->SkinJeuxCouleurs();
  AMenu->Degrade = true;
  AMenu->Color = TUtilitairesCouleur::DecalerSaturationLuminance(c.CouleurLight, -0.3, -0.07);
  AMenu->EndGradientColor = TUtilitairesCouleur::DecalerSaturationLuminance(c.CouleurMoyen1, 0.3, 0.07);
  AMenu->BarWidth = 10;
  AMenu->BarColor = AMenu->SelectedBorderColor = c.CouleurMoyen1;
  AMenu->SelectedColor = AMenu->SeparatorColor = c.CouleurFoncee;
}

TBitmap* TGestionSkin::ImageParNom(const String& ANom, Integer ANumero) { return GetSkinData(ANumero)->ImageParNom(ANom); }

void TGestionSkin::GetJeuCouleursSkin(Integer ANumero, TJeuxCouleurs& AJeu) {
  AJeu = GetSkinData(ANumero)->SkinJeuxCouleurs();
}

void TGestionSkin::GetJeuCouleurs(Integer ANumero, TJeuxCouleurs& AJeu) {
  const auto it = FJeuParNumero.find(ANumero);
  AJeu = it == FJeuParNumero.end() ? TJeuxCouleurs{} : it->second;
}

void TGestionSkin::SetJeuCouleurs(Integer ANumero, const TJeuxCouleurs& AJeu) {
  FJeuParNumero[ANumero] = AJeu;
  GetSkinData(ANumero)->SetSkinJeuxCouleurs(AJeu);
}

TBitmap* TGestionSkin::ChargerImageRecoloree(const String& ANom, Integer ANumero, bool AUniquementJeu) {
  TOvbsSkinData* s = GetSkinData(ANumero);
  auto* b = static_cast<TBitmap*>(ChargerImageRessource(TBitmap::ClassInfo(), ANom));
  s->ChangerCouleursImages(*b, OvConstantes::JeuCouleurs(JeuCouleursParDefaut), AUniquementJeu);
  return b;
}

void TGestionSkin::AjouterImageNommee(TOvbsSkinData* ASkinData, const String& ARessource, const String& ANom) {
  if (!ASkinData) return;
  Possede<TBitmap> b(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::ClassInfo(), ARessource)));
  ASkinData->AjouterImage(std::move(b), ANom, nullptr, false);
}

void TGestionSkin::AjouterImagesNommees(TOvbsSkinData* ASkinData, std::initializer_list<const char16_t*> ANoms) {
  for (const char16_t* n : ANoms) AjouterImageNommee(ASkinData, n, n);
}

void TGestionSkin::DeclarerImagesCommunes(TOvbsSkinData* ASkinData) {
  AjouterImagesNommees(ASkinData, {u"CroixPourFermetureFenetre", u"MonsieurFiche", u"OutilsPourBandeauTitre",
                                   u"PhotoPourBandeauTitre", u"ContactPourBandeauTitre", u"PunaisePourBandeauTitre",
                                   u"AssistantSaisieAppreciation", u"PleinEcranPourBandeauTitre"});
}

String TGestionSkin::NomJeuCouleurs(Integer AIndex) {
  if (AIndex < 0 || AIndex >= NombreJeuxCouleurs()) return {};
  return FJeuxCouleurs[static_cast<std::size_t>(AIndex)].Nom;
}

bool TGestionSkin::ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) {
  for (const TJeuxCouleurs& j : FJeuxCouleurs)
    if (AnsiCompareText(j.Nom, ANom) == 0) {
      AJeu = j;
      return true;
    }
  return false;
}

void TGestionSkin::JeuCouleursParIndex(Integer AIndex, TJeuxCouleurs& AJeu) {
  AJeu = (AIndex < 0 || AIndex >= NombreJeuxCouleurs()) ? OvConstantes::JeuCouleurs(JeuCouleursGris)
                                                       : FJeuxCouleurs[static_cast<std::size_t>(AIndex)];
}

}  // namespace ql
