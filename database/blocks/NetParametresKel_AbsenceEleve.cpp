#include "database/blocks/NetParametresKel_AbsenceEleve.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresAbsenceEleve::TNetParametresAbsenceEleve(TNetBase* base,
                                                       TParametresAbsenceEleve* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresAbsenceEleve::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  EcrireBooleen(f, FJeu->GetDemiJourneeBruteBulletin());
  EcrireBooleen(f, FJeu->GetReglementAbsenceAuto());
  f->EcrireCardinal(FJeu->GetLettreTypeAbsenceDeMotifInconnu());
  f->EcrireCardinal(FJeu->GetLettreTypeRetardDeMotifInconnu());
  f->EcrireCardinal(FJeu->GetSMSTypeAbsenceDeMotifInconnu());
  f->EcrireCardinal(FJeu->GetSMSTypeRetardDeMotifInconnu());
  EcrireBooleen(f, FJeu->GetPriseEnCompteCoursCalculDansDJ());
  EcrireBooleen(f, FJeu->GetSaisieAbsOuverteAutorisee());
  f->EcrireCardinal(FJeu->GetDureeRetardDefaut());
  EcrireBooleen(f, FJeu->GetAutorisationProfASupprimerAbsenceVS());
  EcrireBooleen(f, FJeu->GetSaisieAbsDElevesEnStageAutorise());
  EcrireBooleen(f, FJeu->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
}

void TNetParametresAbsenceEleve::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetDemiJourneeBruteBulletin(LireBooleen(f));
  FJeu->SetReglementAbsenceAuto(LireBooleen(f));
  const Cardinal la = LireCardinal(f), lr = LireCardinal(f), sa = LireCardinal(f),
                 sr = LireCardinal(f);
  FJeu->SetModeleMotifInconnu(la, lr, sa, sr);
  FJeu->SetPriseEnCompteCoursCalculDansDJ(LireBooleen(f));
  FJeu->SetSaisieAbsOuverteAutorisee(LireBooleen(f));
  FJeu->SetDureeRetardDefaut(LireCardinal(f));
  FJeu->SetAutorisationProfASupprimerAbsenceVS(LireBooleen(f));
  if (VersionAvant(GetVersionBase(), 21)) return;
  FJeu->SetSaisieAbsDElevesEnStageAutorise(LireBooleen(f));
  FJeu->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(LireBooleen(f));
}

}  // namespace ql
