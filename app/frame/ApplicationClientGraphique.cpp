#include "app/frame/ApplicationClientGraphique.h"

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/ChainesRessources.h"
#include "ui/graphics/I_GestionCacheImages.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"

namespace ql {

QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreMotifAdministratif, u"A");
QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreMotifPersonnel, u"P");
QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreAccompagnement, u"A");

void TApplicationClientGraphique::Initialiser() {
  TApplicationVerdoBase::Initialiser();
  const IPtr<IGestionSkin> skin(Construire<TGestionSkinClientGraphique>(String(FichierSkin), &GestionnaireEvenements()));
  skin->SetJeuCouleurs(1, OvConstantes::JeuCouleurs(JeuCouleursGris));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, skin.get());
  FHintManager.reset(Construire<THintManager>());
  const IPtr<IProprietesAffichage> p(Construire<TProprietesAffichage>());
  TSingletonDictionnaireExtensions::AjouterExtension(IProprietesAffichage::IID, p.get());
  const IPtr<IGestionMenuContextuelListe> menus(Construire<TGestionnaireMenuContextuelListe>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionMenuContextuelListe::IID, menus.get());
  // Balloons by default; the named-column list's white rounded box joins with that list.
  FHintManager->FDefautTypeHint = TOvHintBulle::ClassInfo();
  FHintManager->Installer();
}

void TApplicationClientGraphique::DeclarerImagesTexte() {
  TApplicationVerdoBase::DeclarerImagesTexte();
  const IPtr<IGestionCacheImages> cache = GetGestionCacheImages();
  if (!cache) return;
  const struct {
    const Char* Nom;
    const TResStringRec& Lettre;
  } images[] = {{u"AbsProfMotifAdministratif", ApplicationClientGraphique_RS_LettreMotifAdministratif},
                {u"AbsProfMotifPersonnel", ApplicationClientGraphique_RS_LettreMotifPersonnel},
                {u"AbsProfAccompagnement", ApplicationClientGraphique_RS_LettreAccompagnement}};
  for (const auto& i : images) {
    String cle;
    cache->Cle(i.Nom, nullptr, cle);
    cache->AjouterTraitement(cle, Construire<TTraitementImageEcriture>(TOvPngImage::ClassInfo(), String(i.Nom),
                                                                        LoadResString(i.Lettre), String(u"Arial"), 7,
                                                                        0xFFFFFF, TFontStyles{TFontStyle::fsBold}));
  }
}

void TApplicationClientGraphique::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionMenuContextuelListe::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IProprietesAffichage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  FHintManager = nullptr;
  TApplicationVerdoBase::Terminer();
}

}  // namespace ql
