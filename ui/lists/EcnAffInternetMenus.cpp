#include "ui/lists/EcnAffInternetMenus.h"

#include <utility>

#include "platform/rtl/ChainesRessources.h"

namespace ql {

QL_RESOURCESTRING(EcnAffInternetMenus_RS_Supprimer, u"Voulez-vous vraiment supprimer ce menu ?");

namespace EcnAffInternetMenus {

TCommandesTableauMensuel& Commandes() {
  static TCommandesTableauMensuel commandes(LoadResString(EcnAffInternetMenus_RS_Supprimer));
  return commandes;
}

namespace {
TFournisseurServices& FournisseurServicesMenus() {
  static TFournisseurServices fournisseur;
  return fournisseur;
}

TServicesMenus ServicesMenusCourants() {
  const TFournisseurServices& f = FournisseurServicesMenus();
  return f ? f() : TServicesMenus{};
}

// A refusal of the service, whatever it raises, is a false answer.
template <typename F>
bool SansExceptionMenus(F&& AOperation) {
  try {
    return AOperation();
  } catch (...) {
    return false;
  }
}
}  // namespace

TFournisseurServices DefinirServices(TFournisseurServices AFournisseur) {
  TFournisseurServices avant = std::move(FournisseurServicesMenus());
  FournisseurServicesMenus() = std::move(AFournisseur);
  return avant;
}

bool CreerAliment(const String& ANom, Byte APlat) {
  return SansExceptionMenus([&] {
    IAlimentsInternetMenus* aliments = ServicesMenusCourants().Aliments;
    if (!aliments) return false;
    Cardinal numero = 0;
    aliments->Creer(ANom, APlat, numero);
    aliments->RendreCourant(numero);
    return true;
  });
}

namespace {
// The entry under that parent with that index number, changed by the operation.
template <typename F>
bool ModifierEntreePublication(Cardinal AIdentPere, Cardinal AIndice, F&& AModification) {
  return SansExceptionMenus([&] {
    IPublicationsInternetMenus* publications = ServicesMenusCourants().Publications;
    if (!publications) return false;
    const Cardinal numero = publications->ChercherEntree(AIdentPere, AIndice);
    if (numero == 0) return false;
    AModification(*publications, numero);
    return true;
  });
}
}  // namespace

bool ModifierValeurPublication(Cardinal AIdentPere, Cardinal AIndice, const String& AValeur) {
  return ModifierEntreePublication(AIdentPere, AIndice, [&](IPublicationsInternetMenus& p, Cardinal n) {
    p.ModifierValeur(n, AValeur, true);
  });
}

bool ModifierPubliePublication(Cardinal AIdentPere, Cardinal AIndice, bool APublie) {
  return ModifierEntreePublication(AIdentPere, AIndice, [&](IPublicationsInternetMenus& p, Cardinal n) {
    p.ModifierPublie(n, APublie, true);
  });
}

}  // namespace EcnAffInternetMenus

}  // namespace ql
