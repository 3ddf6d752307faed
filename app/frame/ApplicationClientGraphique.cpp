#include "app/frame/ApplicationClientGraphique.h"

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "engine/tables/XiObj.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/ChainesRessources.h"
#include "ui/graphics/I_GestionCacheImages.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/lists/Fantome.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/Curseurs.h"

namespace ql {

QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreMotifAdministratif, u"A");
QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreMotifPersonnel, u"P");
QL_RESOURCESTRING(ApplicationClientGraphique_RS_LettreAccompagnement, u"A");

namespace ApplicationClientGraphique {
// A list row whose record was deleted meanwhile is painted blank rather than failing the paint.
bool EstArticleInexistant(const std::exception& e) {
  return dynamic_cast<const EExceptionArticleInexistant*>(&e) != nullptr;
}
}  // namespace ApplicationClientGraphique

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
  // The lists and screens name their cursors by number: load them once the application exists.
  CurseursProgramme::Installer();
  TymStringList::DefinirTestArticleInexistant(&ApplicationClientGraphique::EstArticleInexistant);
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
  TymStringList::DefinirTestArticleInexistant(nullptr);
  Curseurs::Vider();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionMenuContextuelListe::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IProprietesAffichage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  FHintManager = nullptr;
  TApplicationVerdoBase::Terminer();
}

}  // namespace ql
