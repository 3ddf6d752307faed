#include "database/blocks/NetParametresKel_Brevet.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Brevet.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresBrevet::TNetParametresBrevet(TNetBase* base, TParametresBrevet* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresBrevet::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  f->EcrireCardinal(Cardinal(FJeu->GetArrondiGeneral()));
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireCardinal(FJeu->GetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_MaitriseA2));
  f->EcrireCardinal(FJeu->GetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis));
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, FJeu->GetMasquerMatiereHistoireDesArts());
}

void TNetParametresBrevet::LireSeuils(IFormatter* f) {
  const Cardinal maitrise = LireCardinal(f);
  const Cardinal avis = LireCardinal(f);
  FJeu->SetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_MaitriseA2, maitrise);
  FJeu->SetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis, avis);
}

void TNetParametresBrevet::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetArrondiGeneral(EnumDepuisCardinal<TypeArrondi>(LireCardinal(f)));
  NetParametresBase::LireMarqueSection(f);
  LireSeuils(f);
  NetParametresBase::LireMarqueSection(f);
  FJeu->SetMasquerMatiereHistoireDesArts(LireBooleen(f));
}

}  // namespace ql
