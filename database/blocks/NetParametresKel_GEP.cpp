#include "database/blocks/NetParametresKel_GEP.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_GEP.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresGEP::TNetParametresGEP(TNetBase* base, TParametresGEP* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresGEP::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  EcrireBooleen(f, FJeu->GetConformiteMEFSDepuisGEP());
  f->EcrireCardinal(FJeu->GetNumeroServiceGEPAGenerer());
  EcrireBooleen(f, FJeu->GetBaseCreeeAPartirDePROECO());
  f->EcrireCardinal(Cardinal(FJeu->GetVersionImportGEP()));
}

void TNetParametresGEP::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetConformiteMEFSDepuisGEP(LireBooleen(f));
  FJeu->SetNumeroServiceGEPAGenerer(LireCardinal(f));
  FJeu->SetBaseCreeeAPartirDePROECO(LireBooleen(f));
  FJeu->SetVersionImportGEP(EnumDepuisCardinal<TypeVersionImportGEP>(LireCardinal(f)));
}

}  // namespace ql
