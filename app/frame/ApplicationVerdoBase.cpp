#include "app/frame/ApplicationVerdoBase.h"

#include "app/frame/PersistanceParametresApplicatif.h"
#include "database/base/MajGlobalesTablesXiVerdane.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "ui/dialogs/ImplMonsieurFiche.h"
#include "ui/graphics/ImplGestionCacheImages.h"

namespace ql {

TGestionnaireFichier* TInstanciateurGestionnaireFichier::Instancier(const String&, TNetBase*, IIHMGestionFichier*) {
  return nullptr;
}

void TApplicationVerdoBase::Initialiser() {
  TApplicationVerdo::Initialiser();
  ListeNetBases::ObtenirListeNetBases().SetMajGlobalesTablesXi(Construire<TMajGlobalesTablesXiVerdane>());
  const IPtr<IRecuperateurConfiguration> recuperateur(Construire<TRecuperateurConfiguration>());
  const IPtr<IPersistanceParametresApplicatif> parametres(
      Construire<TPersistanceParametresApplicatif>(String(), recuperateur.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, parametres.get());
  const IPtr<IMonsieurFiche> fiches(Construire<TMonsieurFiche>());
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, fiches.get());
  const IPtr<IGestionCacheImages> cache(Construire<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, cache.get());
}

void TApplicationVerdoBase::Demarrer() {
  TApplicationVerdo::Demarrer();
  DeclarerImagesTexte();
}

void TApplicationVerdoBase::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  ListeNetBases::ObtenirListeNetBases().SetMajGlobalesTablesXi(nullptr);
  TApplicationVerdo::Terminer();
}

}  // namespace ql
