#include "database/blocks/NetParametresKel_ExportNotanet.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresExportNotanet::TNetParametresExportNotanet(TNetBase* base,
                                                         TParametresExportNotanet* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresExportNotanet::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  f->EcrireCardinal(Cardinal(FJeu->GetOptionExportMMNonCalculees()));
  EcrireBooleen(f, FJeu->GetOptionExportMMFacultative());
}

void TNetParametresExportNotanet::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetOptionExportMMNonCalculees(
      EnumDepuisCardinal<TypeOptionExportMMNonCalculees>(LireCardinal(f)));
  FJeu->SetOptionExportMMFacultative(LireBooleen(f));
}

}  // namespace ql
