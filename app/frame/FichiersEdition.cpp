#include "app/frame/FichiersEdition.h"

namespace ql::FichiersEdition {

namespace {
TFabriqueInstanciateur& Fabrique() {
  static TFabriqueInstanciateur f;
  return f;
}
TFabriqueInstanciateurBase& FabriqueBase() {
  static TFabriqueInstanciateurBase f;
  return f;
}
TOuvertureBase& Ouverture() {
  static TOuvertureBase o;
  return o;
}
}  // namespace

void DefinirFabriqueInstanciateur(TFabriqueInstanciateur AFabrique) { Fabrique() = std::move(AFabrique); }

IPtr<IInstanciateurGestionnaireFichier> CreerInstanciateur() {
  return Fabrique() ? Fabrique()() : IPtr<IInstanciateurGestionnaireFichier>();
}

void DefinirFabriqueInstanciateurBase(TFabriqueInstanciateurBase AFabrique) { FabriqueBase() = std::move(AFabrique); }

IPtr<IInstanciateurBase> CreerInstanciateurBase() {
  return FabriqueBase() ? FabriqueBase()() : IPtr<IInstanciateurBase>();
}

void DefinirOuvertureBase(TOuvertureBase AOuverture) { Ouverture() = std::move(AOuverture); }

bool OuvrirBase(const String& ANomFichier) {
  if (!Ouverture()) return false;
  Ouverture()(ANomFichier);
  return true;
}

}  // namespace ql::FichiersEdition
