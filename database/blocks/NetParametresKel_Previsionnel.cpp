#include "database/blocks/NetParametresKel_Previsionnel.h"

#include "database/parameters/OutilsParametres.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresPrevisionnel::TNetParametresPrevisionnel(TNetBase* base, TParametresPrevisionnel* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresPrevisionnel::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresPrevisionnel& j = *FJeu;
  EcrireBooleen(f, bool(j.Preferences().CalculParClassePrev));
  f->EcrireCardinal(EnsembleEnCardinal(j.Preferences().ColsMasquees));
  f->EcrireDateTime(j.Preferences().DateRecup);
  EcrireBooleen(f, j.AffecterServicesSansDiscipline());
  EcrireBooleen(f, j.TenirCompteIndisposRepartition());
  f->EcrireDouble(j.TotalDGH().Valeur());
  f->EcrireDouble(j.TotalHS().Valeur());
  f->EcrireCardinal(j.NombreElevesParClasseParDefaut());
  f->EcrireCardinal(j.NombreElevesParGroupeParDefaut());
}

void TNetParametresPrevisionnel::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresPrevisionnel& j = *FJeu;
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = LireBooleen(f);
  // Columns the set cannot hold are dropped.
  preferences.ColsMasquees = CardinalEnEnsemble<TypeOptionsColService>(LireCardinal(f));
  preferences.DateRecup = LireDateHeure(f);
  j.SetPreferences(preferences);
  j.SetAffecterServicesSansDiscipline(LireBooleen(f));
  j.SetTenirCompteIndisposRepartition(LireBooleen(f));
  j.SetTotalDGH(LireDouble(f));
  j.SetTotalHS(LireDouble(f));
  j.SetNombreElevesParClasseParDefaut(LireCardinal(f));
  j.SetNombreElevesParGroupeParDefaut(LireCardinal(f));
}

}  // namespace ql
