#include "database/blocks/NetParametresKel_Calculateur.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Calculateur.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresCalculateur::TNetParametresCalculateur(TNetBase* base, TParametresCalculateur* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresCalculateur::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresCalculateur& j = *FJeu;
  for (Integer v : j.GetOptionsCalcul().Valeurs) f->EcrireInteger(v);
  for (Integer c = 1; c <= NombreCriteresMultiCalcul; ++c) {
    const TypeOptionMultiCalcul& o = j.GetOptionMultiCalcul(c);
    f->EcrireInteger(o.Debut);
    f->EcrireInteger(o.Fin);
    f->EcrireInteger(o.Pas);
  }
  EcrireBooleen(f, j.GetRegrouperAutourDemiPension());
  f->EcrireCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(j.GetOptionsCalculQuinzaines()));
  const TypeInfosPoids& poids = j.GetInfosPoids();
  f->EcrireCardinal(poids.LimiteMax);
  f->EcrireCardinal(poids.LimiteMatin);
  f->EcrireCardinal(poids.LimiteJournee);
  f->EcrireCardinal(poids.LimiteApMidi);
  f->EcrireCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(j.GetJourneesAIgnorer()));
  EcrireBooleen(f, j.GetRepartitionServicesDP());
  f->EcrireCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(j.GetRegroupementRencontres()));
  f->EcrireCardinal(j.GetMaxContraintesParRessource());
  for (std::size_t g = 0; g < TypeAssouplissements::Nombre; ++g) {
    const TypeAssouplissement& a = j.GetAssouplissement(static_cast<TypeGenreAssouplissement>(g));
    EcrireBooleen(f, a.Actif);
    f->EcrireByte(a.NbViolations);
    f->EcrireShortInt(a.Seuil1);
    f->EcrireShortInt(a.Seuil2);
  }
  f->EcrireInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(j.GetIndispANePasAppliquer()));
  EcrireBooleen(f, j.GetViolationsActives());
  EcrireBooleen(f, j.GetEtalerCoursSurSemaineOptim());
  EcrireBooleen(f, j.GetAutoriserDepassementSeuils());
  for (TypeTypeOptim genre : {TypeTypeOptim::ttoProfs, TypeTypeOptim::ttoClasses})
    for (TypeChoixOptim choix : j.GetPrioritesOptimisation(genre)) f->EcrireByte(Byte(choix));
}

void TNetParametresCalculateur::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresCalculateur& j = *FJeu;
  TypeOptions options{};
  for (Integer& v : options.Valeurs) v = LireInteger(f);
  j.SetOptionsCalcul(options);
  for (Integer c = 1; c <= NombreCriteresMultiCalcul; ++c) {
    const Integer debut = LireInteger(f);
    const Integer fin = LireInteger(f);
    const Integer pas = LireInteger(f);
    j.SetOptionMultiCalcul(c, debut, fin, pas);
  }
  j.SetRegrouperAutourDemiPension(LireBooleen(f));
  j.SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(LireCardinal(f)));
  TypeInfosPoids poids;
  poids.LimiteMax = LireCardinal(f);
  poids.LimiteMatin = LireCardinal(f);
  poids.LimiteJournee = LireCardinal(f);
  poids.LimiteApMidi = LireCardinal(f);
  j.SetInfosPoids(poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi);
  j.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(LireCardinal(f)));
  j.SetRepartitionServicesDP(LireBooleen(f));
  j.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(LireCardinal(f)));
  j.SetMaxContraintesParRessource(LireCardinal(f));
  for (std::size_t g = 0; g < TypeAssouplissements::Nombre; ++g) {
    TypeAssouplissement a;
    a.Actif = LireBooleen(f);
    a.NbViolations = NetParametresBase::LireOctet(f);
    a.Seuil1 = ShortInt(NetParametresBase::LireOctet(f));
    a.Seuil2 = ShortInt(NetParametresBase::LireOctet(f));
    j.SetAssouplissement(static_cast<TypeGenreAssouplissement>(g), a.EnCardinal());
  }
  j.SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(LireInt64(f)));
  j.SetViolationsActives(LireBooleen(f));
  j.SetEtalerCoursSurSemaineOptim(LireBooleen(f));
  j.SetAutoriserDepassementSeuils(LireBooleen(f));
  for (TypeTypeOptim genre : {TypeTypeOptim::ttoProfs, TypeTypeOptim::ttoClasses}) {
    Cardinal liste = 0;
    for (Integer i = 0; i < 3; ++i) liste |= Cardinal(NetParametresBase::LireOctet(f)) << (8 * i);
    j.SetPrioritesOptimisation(genre, liste);  // a choice out of range is refused there
  }
}

}  // namespace ql
