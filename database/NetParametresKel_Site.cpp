#include "database/NetParametresKel_Site.h"

#include "database/OutilsParametres.h"
#include "database/ParametresKel_Site.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresSite::TNetParametresSite(TNetBase* base, TParametresSite* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresSite::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  f->EcrireCardinal(Cardinal(FJeu->GetGenreActivation()));
  for (Integer pause = 1; pause <= 3; ++pause) {
    EcrireBooleen(f, FJeu->GetActivationPause(pause));
    f->EcrireCardinal(FJeu->GetPositionPause(pause));
  }
  f->EcrireCardinal(FJeu->GetMaxChangementsProfs());
  f->EcrireCardinal(FJeu->GetMaxChangementsEleves());
}

void TNetParametresSite::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetGenreActivation(EnumDepuisCardinal<TypeGenreActivation>(LireCardinal(f)));
  for (Integer pause = 1; pause <= 3; ++pause) {
    FJeu->SetActivationPause(pause, LireBooleen(f));
    FJeu->SetPositionPause(pause, LireCardinal(f));
  }
  FJeu->SetMaxChangementsProfs(LireCardinal(f));
  FJeu->SetMaxChangementsEleves(LireCardinal(f));
}

}  // namespace ql
