#include "database/blocks/NetParametresKel_Grille.h"

#include "database/parameters/OutilsParametres.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresGrille::TNetParametresGrille(TNetBase* base, TParametresGrille* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresGrille::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresGrille& g = *FJeu;
  f->EcrireCardinal(g.SequencesParJour());
  f->EcrireCardinal(g.PlacesParSequence());
  f->EcrireDouble(g.DureeSequence().Valeur());
  f->EcrireCardinal(g.PremierJourSemaine());
  NetParametresBase::EcrireMarqueSection(f);
  for (bool jour : g.JoursOuvres()) EcrireBooleen(f, jour);
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, g.JourneeContinue());
  NetParametresBase::EcrireMarqueSection(f);
  const TypeDemiPension& dp = g.DemiPension();
  EcrireBooleen(f, dp.Activation);
  EcrireBooleen(f, dp.ActivationRepartition);
  f->EcrireCardinal(dp.Debut);
  f->EcrireCardinal(dp.Fin);
  for (const TypeServiceDemiPension& s : dp.ServicesDemiPension) {
    f->EcrireCardinal(s.Debut);
    f->EcrireCardinal(s.Fin);
    f->EcrireCardinal(s.Effectif);
    for (Cardinal v : s.Remplissage) f->EcrireCardinal(v);
    EcrireBooleen(f, s.Actif);
  }
  NetParametresBase::EcrireMarqueSection(f);
  for (bool jour : g.JoursConcernesDemiPension()) EcrireBooleen(f, jour);
  NetParametresBase::EcrireMarqueSection(f);
  for (Integer inter = 1; inter <= 2; ++inter) {
    EcrireBooleen(f, g.GetInterClasseActive(inter));
    f->EcrireCardinal(g.GetInterClassePlace(inter));
  }
  NetParametresBase::EcrireMarqueSection(f);
  for (TypeDemiJournee demi : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
    for (Integer jour = 0; jour < 7; ++jour) EcrireBooleen(f, g.JoursLibres()(demi, jour));
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, g.AvecHeuresPleinesApresMidi());
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, g.GrilleImposeeParTym());
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireCardinal(g.PlaceDemiJourneeAbsence());
}

void TNetParametresGrille::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresGrille& g = *FJeu;
  const bool avant20 = VersionAvant(GetVersionBase(), 20);
  g.SetSequencesParJour(LireCardinal(f));
  g.SetPlacesParSequence(LireCardinal(f));
  g.SetDureeSequence(TypeDuree::CreerDepuisValeur(LireDouble(f)));
  g.SetPremierJourSemaine(LireCardinal(f));  // outside 1..7 refused there
  NetParametresBase::LireMarqueSection(f);
  TypeJoursGrille ouvres;
  for (bool& jour : ouvres) jour = LireBooleen(f);
  g.SetJoursOuvres(ouvres);
  NetParametresBase::LireMarqueSection(f);
  g.SetJourneeContinue(LireBooleen(f));
  NetParametresBase::LireMarqueSection(f);
  const bool activation = LireBooleen(f);
  const bool repartition = LireBooleen(f);
  g.SetDemiPensionActivations(activation, repartition);
  const Cardinal debut = LireCardinal(f);
  const Cardinal fin = LireCardinal(f);
  g.SetDemiPensionDebutFin(debut, fin);
  if (avant20) g.SetPlaceDemiJourneeAbsence(fin);
  for (Cardinal service = 0; service < NombreServicesDemiPension; ++service) {
    const Cardinal debutService = LireCardinal(f);
    const Cardinal finService = LireCardinal(f);
    g.SetDemiPensionServiceDebutFin(service, debutService, finService);
    g.SetDemiPensionServiceEffectif(service, LireCardinal(f));
    TypeRemplissage remplissage{};
    for (Cardinal& v : remplissage) v = LireCardinal(f);
    g.SetDemiPensionServiceRemplissage(service, remplissage);
    g.SetDemiPensionServiceActif(service, LireBooleen(f));
  }
  NetParametresBase::LireMarqueSection(f);
  for (Cardinal jour = 0; jour < 7; ++jour) g.SetJourConcerneDemiPension(jour, LireBooleen(f));
  NetParametresBase::LireMarqueSection(f);
  for (Integer inter = 1; inter <= 2; ++inter) {
    g.SetInterClasseActive(inter, LireBooleen(f));
    g.SetInterClassePlace(inter, Integer(IndiceVerifie(LireCardinal(f), 0, 255)));  // a byte, 255: none
  }
  NetParametresBase::LireMarqueSection(f);
  for (Cardinal demi = 0; demi < 2; ++demi)
    for (Cardinal jour = 0; jour < 7; ++jour) g.SetJourLibre(demi, jour, LireBooleen(f));
  NetParametresBase::LireMarqueSection(f);
  g.SetAvecHeuresPleinesApresMidi(LireBooleen(f));
  NetParametresBase::LireMarqueSection(f);
  g.SetGrilleImposeeParTym(LireBooleen(f));
  if (!avant20) {
    NetParametresBase::LireMarqueSection(f);
    g.SetPlaceDemiJourneeAbsence(LireCardinal(f));
  }
  g.Recalculer();
}

}  // namespace ql
