#include "app/display/ImplMoteurAffichageParametre.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "app/display/I_ControleCollectionAffichage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/vcl/Controles.h"

namespace ql {

IPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre() {
  const IPtr<IInterface> i =
      TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichageParametre::IID);
  if (!i) return nullptr;
  IPtr<IMoteurAffichageParametre> m = QueryAs<IMoteurAffichageParametre>(i);
  if (!m) throw EIntfCastError(SInterfaceNonSupportee);
  return m;
}

TMoteurAffichageParametre::TMoteurAffichageParametre(
    TOvGroupesDeTravail* AGroupesDeTravail, std::unique_ptr<TOvCompositionAffichage> AComposition)
    : TMoteurAffichageMenu(AGroupesDeTravail, String(), nullptr, std::move(AComposition)) {}

void TMoteurAffichageParametre::Rafraichir() {
  TControle* fiche = FControleGroupesDeTravail ? FControleGroupesDeTravail->Controle() : nullptr;
  while (fiche && fiche->Parent()) fiche = fiche->Parent();
  // Controls count no references: the form's link is found by its type.
  if (auto* skinnable = dynamic_cast<ISkinnable*>(fiche))
    if (const IPtr<IGestionSkin> gestion = GetGestionSkin()) {
      skinnable->ResetSkinData(true);
      skinnable->SetOvSkinData(gestion->GetSkinDataPrincipal());
    }
  TMoteurAffichageMenu::Rafraichir();
}

void TMoteurAffichageParametre::OuvrirFicheModale() {
  TComposant* fiche = FClasseFicheModale(nullptr);
  if (!fiche) return;
  try {
    if (auto* f = dynamic_cast<IFicheModaleAffichageParametre*>(fiche)) {
      f->SetMoteurAffichage(this);
      f->AfficherModal();
    }
  } catch (...) {
    TObject::Free(fiche);
    throw;
  }
  TObject::Free(fiche);
}

}  // namespace ql
