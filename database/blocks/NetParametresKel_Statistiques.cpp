#include "database/blocks/NetParametresKel_Statistiques.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Statistiques.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresStatistiques::TNetParametresStatistiques(TNetBase* base,
                                                       TParametresStatistiques* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresStatistiques::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  EcrireBooleen(f, FJeu->GetCompterTrousAutourDPProf());
  EcrireBooleen(f, FJeu->GetCompterTrousAutourDPClasse());
}

void TNetParametresStatistiques::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetCompterTrousAutourDPProf(LireBooleen(f));
  FJeu->SetCompterTrousAutourDPClasse(LireBooleen(f));
}

}  // namespace ql
