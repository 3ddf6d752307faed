#include "database/blocks/NetParametresKel_DEP.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_DEP.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresDEP::TNetParametresDEP(TNetBase* base, TParametresDEP* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresDEP::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  f->EcrireDouble(FJeu->GetSeuilDEP());
  NetParametresBase::EcrireMarqueSection(f);
  FJeu->JoursFermeture().Serialiser(f, nullptr);
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireInteger(FJeu->GetNbDemiJourneesOuvrees());
}

void TNetParametresDEP::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  if (VersionAvant(GetVersionBase(), 20)) return;
  FJeu->SetSeuilDEP(LireDouble(f));
  NetParametresBase::LireMarqueSection(f);
  Possede<TArrayDemiJourOfTDateTime> jours(Construire<TArrayDemiJourOfTDateTime>(false));
  jours->Deserialiser(f, nullptr);
  FJeu->SetJoursFermeture(*jours);
  NetParametresBase::LireMarqueSection(f);
  FJeu->SetNbDemiJourneesOuvrees(LireInteger(f));
}

}  // namespace ql
