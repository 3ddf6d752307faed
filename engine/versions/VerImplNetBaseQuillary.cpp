#include "engine/versions/VerImplNetBaseQuillary.h"

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/tables/BaseXi.h"

namespace ql {

namespace {

// The school base's set of the edition, found by its class name (nil when absent).
TParametresBase* ParametresQuillary(TBaseXi* tables) {
  if (!tables) return nullptr;
  for (Integer i = 0; i < tables->NombreParametres(); ++i) {
    TParametresBase* parametres = tables->GetParametresParIndice(i);
    if (parametres &&
        parametres->ClassType()->Nom == TVerImplNetBaseQuillary::NomClasseParametresQuillary)
      return parametres;
  }
  return nullptr;
}

}  // namespace

TVerImplNetBaseQuillary::TVerImplNetBaseQuillary(TNetBase* base)
    : TObjetInterfacable(true), FNetBase(base) {}

TVerImplNetBaseQuillary::~TVerImplNetBaseQuillary() {
  Oublier();
  FNetBase = nullptr;
}

void TVerImplNetBaseQuillary::Oublier() {
  if (FDonnee) FDonnee->OnDelete().Remove(TOnDeleteCustomNetDonnee(this, &TVerImplNetBaseQuillary::DonneeDetruite));
  FDonnee = nullptr;
  FNetParametresQuillary = nullptr;
}

void TVerImplNetBaseQuillary::DonneeDetruite(TCustomNetDonnee* donnee) {
  if (donnee == FDonnee) Oublier();
}

void TVerImplNetBaseQuillary::EnregistrerParametresQuillary() {
  if (!FNetBase) return;
  auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(
      FNetBase->GetDonnee(String(NetParametresBase::NomDonneeParametres)));
  if (!donnee) return;
  auto parametres = CreerPossede<TNetParametresQuillary>(
      FNetBase, ParametresQuillary(FNetBase->GetBaseXi()));
  TNetParametresQuillary* const nouveau = parametres.get();
  donnee->AjouterNetParametresBase(Possede<TNetParametresBase>(parametres.release()));
  Oublier();
  FNetParametresQuillary = nouveau;
  FDonnee = donnee;
  FDonnee->OnDelete().Add(TOnDeleteCustomNetDonnee(this, &TVerImplNetBaseQuillary::DonneeDetruite));
}

}  // namespace ql
