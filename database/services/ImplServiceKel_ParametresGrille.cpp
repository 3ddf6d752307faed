#include "database/services/ImplServiceKel_ParametresGrille.h"

#include "database/parameters/OutilsParametres.h"
#include "database/services/ServiceKel_Cours.h"
#include "database/services/ServiceKel_ParametresAnnee.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/MessagesExceptions.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Cours.h"

namespace ql {

namespace ImplServiceKel_ParametresGrille {
constexpr Integer JoursGrille = 7;
constexpr TypeDemiJournee DemiJournees[] = {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
}  // namespace ImplServiceKel_ParametresGrille

using ImplServiceKel_ParametresGrille::DemiJournees;
using ImplServiceKel_ParametresGrille::JoursGrille;

void TServiceParametresGrille::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresGrille::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresGrille>(),
                   TypeDeClient::Ordinaire);
}

TParametresGrille& TServiceParametresGrille::Grille() const { return TServiceKelvra::Parametres(GetBaseKel()->ParametresGrille); }

void TServiceParametresGrille::ModifierJourOuvre(Cardinal AIndiceJour, bool AEstOuvre) {
  const Integer jour = Integer(OutilsParametres::IndiceVerifie(AIndiceJour, 0, JoursGrille - 1));
  TypeJoursGrille jours = Grille().JoursOuvres();
  const bool changement = jours[std::size_t(jour)] != AEstOuvre;
  Integer rang = AEstOuvre ? 0 : Grille().NombreJoursOuvres(jour);
  const TypeDemiJoursLibres ancien = Grille().JoursLibres();
  jours[std::size_t(jour)] = AEstOuvre;
  Grille().SetJoursOuvres(jours);
  if (!changement) return;
  if (AEstOuvre) rang = Grille().NombreJoursOuvres(jour);
  TypeDemiJoursLibres nouveau;
  for (TypeDemiJournee demi : DemiJournees)
    for (Integer r = 0; r < JoursGrille; ++r) {
      // Opening inserts a rank without free half-day; closing removes the day's rank.
      Integer source = r;
      if (AEstOuvre && r >= rang) source = r == rang ? -1 : r - 1;
      if (!AEstOuvre && r >= rang) source = r + 1 < JoursGrille ? r + 1 : -1;
      nouveau(demi, r) = source >= 0 && ancien(demi, source);
    }
  for (TypeDemiJournee demi : DemiJournees)
    for (Integer r = 0; r < JoursGrille; ++r) ModifierJoursLibres(demi, Cardinal(r), bool(nouveau(demi, r)));
}

void TServiceParametresGrille::ModifierPlacesParSequence(Cardinal AValeur) { Grille().SetPlacesParSequence(AValeur); }

void TServiceParametresGrille::ModifierSequencesParJour(Cardinal AValeur) { Grille().SetSequencesParJour(AValeur); }

void TServiceParametresGrille::ModifierDureeSequence(Double AValeur) {
  Grille().SetDureeSequence(TypeDuree::CreerDepuisValeur(AValeur));
}

void TServiceParametresGrille::ModifierPremierJourSemaine(Cardinal AValeur, bool AAvecMiseAjourBase) {
  const Integer decalage = Integer(Grille().PremierJourSemaine()) - Integer(OutilsParametres::IndiceVerifie(AValeur, 1, 7));
  const TypeJoursGrille anciensJours = Grille().JoursOuvres();
  const TypeDemiJoursLibres anciensLibres = Grille().JoursLibres();
  Grille().SetPremierJourSemaine(AValeur);
  TypeJoursGrille jours{};
  for (Integer i = 0; i < JoursGrille; ++i)
    jours[std::size_t((i + decalage + 2 * JoursGrille) % JoursGrille)] = anciensJours[std::size_t(i)];
  Grille().SetJoursOuvres(jours);
  Integer ouverts = 0;
  for (bool ouvert : jours) ouverts += ouvert ? 1 : 0;
  TypeDemiJoursLibres libres;
  for (TypeDemiJournee demi : DemiJournees)
    for (Integer i = 0; i < ouverts; ++i)
      libres(demi, ((i + decalage) % ouverts + ouverts) % ouverts) = anciensLibres(demi, i);
  for (TypeDemiJournee demi : DemiJournees)
    for (Integer r = 0; r < JoursGrille; ++r) Grille().SetJourLibre(Cardinal(demi), Cardinal(r), bool(libres(demi, r)));
  if (!AAvecMiseAjourBase) return;
  TParametresAnnee& annee = TServiceKelvra::Parametres(GetBaseKel()->ParametresAnnee);
  const TDateTime debut = Grille().DebutSemaine(annee.PremiereDate());
  if (debut == annee.PremiereDateGrille()) return;
  const TDateTime fin = Grille().FinSemaine(annee.DerniereDate());
  ServiceRequis<IServiceParametresAnnee>()
      ->AffecterPremiereDate(annee.PremiereDate(), debut.Valeur + 364 <= fin.Valeur, false, false, true);
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(Cardinal AJour, bool AValeur) {
  Grille().SetJourConcerneDemiPension(AJour, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) {
  Grille().SetDemiPensionServiceRemplissage(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(Cardinal AService, bool AValeur) {
  Grille().SetDemiPensionServiceActif(AService, AValeur);
}

void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(Cardinal AService) {
  Grille().SetDemiPensionServicesInactifsDepuis(AService);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  Grille().SetDemiPensionServiceEffectif(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  Grille().SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  Grille().SetDemiPensionDebutFin(ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  Grille().SetDemiPensionActivations(AActivation, AActivationRepartition);
}

void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) { Grille().SetJourneeContinue(AValeur); }

void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
  Grille().SetInterClasseActive(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur) {
  Grille().SetInterClassePlace(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur) {
  const TypeDemiJournee demi = OutilsParametres::EnumVerifiee(ADemiJour);
  Grille().SetJourLibre(Cardinal(demi), AJour, AVAleur);
  Integer ouverts = 0;
  for (bool ouvert : Grille().JoursOuvres()) ouverts += ouvert ? 1 : 0;
  if (AVAleur && Integer(AJour) < ouverts) SupprimerCoursDeLaDemiJournee(AJour, demi);
}

void TServiceParametresGrille::SupprimerCoursDeLaDemiJournee(Cardinal ARang, TypeDemiJournee ADemiJour) {
  auto* cours = GetBaseKel()->GetTable<TXiCours>();
  if (!cours) return;
  const Cardinal places = Grille().PlacesParJour();
  const Cardinal midi = std::min(Grille().PlaceDemiJourneeAbsence(), places);
  const Cardinal debut = ARang * places + (ADemiJour == TypeDemiJournee::Matin ? 0 : midi);
  const Cardinal finExclue = ARang * places + (ADemiJour == TypeDemiJournee::Matin ? midi : places);
  if (finExclue <= debut) return;
  IPtr<IServiceCours> service;
  for (Cardinal numero : cours->ListeNumerosArticles()) {
    TypeCours contenu;
    if (!cours->Lire(numero, contenu)) continue;
    if (contenu.Place >= finExclue || UInt64(contenu.Place) + contenu.Duree <= debut) continue;
    try {
      if (!service) service = ServiceRequis<IServiceCours>();
      service->Supprimer(numero, {TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles,
                                  TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture});
    } catch (const Exception&) {
      // A course the course service keeps stays; the others are still deleted.
    }
  }
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
  Grille().SetAvecHeuresPleinesApresMidi(AValeur);
}

void TServiceParametresGrille::ModifierGrilleImposeeparTym(bool AValeur) { Grille().SetGrilleImposeeParTym(AValeur); }

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(Cardinal AValeur) {
  Grille().SetPlaceDemiJourneeAbsence(AValeur);
}

}  // namespace ql
