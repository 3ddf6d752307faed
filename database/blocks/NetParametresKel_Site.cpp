#include "database/blocks/NetParametresKel_Site.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Site.h"
#include "platform/rtl/OctetsLE.h"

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
  if (CodeProduit(*this) == CodeProduitTym && VersionAvant(GetVersionBase(), 16)) {
    // No name: a 40-byte record (bytes 28 to 31 unused).
    Byte r[40];
    NetParametresBase::LireOctets(f, r, 40);
    FJeu->SetGenreActivation(EnumDepuisCardinal<TypeGenreActivation>(r[0]));
    for (Integer pause = 1; pause <= 3; ++pause) {
      FJeu->SetActivationPause(pause, r[4 + 8 * (pause - 1)] != 0);
      FJeu->SetPositionPause(pause, PrendreLE<Cardinal>(r + 8 + 8 * (pause - 1)));
    }
    FJeu->SetMaxChangementsProfs(PrendreLE<Cardinal>(r + 32));
    FJeu->SetMaxChangementsEleves(PrendreLE<Cardinal>(r + 36));
    return;
  }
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
