#include "database/services/ImplServiceKel_ParametresAnnee.h"

#include <algorithm>
#include <cmath>

#include "database/parameters/OutilsParametres.h"
#include "database/services/ServiceKel_AbsenceEleve.h"
#include "database/services/ServiceKel_CahierDeTexte.h"
#include "database/services/ServiceKel_Dispense.h"
#include "database/services/ServiceKel_JourFerie.h"
#include "database/services/ServiceKel_PeriodeNotation.h"
#include "database/services/ServiceKel_Punition.h"
#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "database/services/ServiceKel_Retard.h"
#include "database/services/ServiceVer_Cours.h"
#include "database/services/ServiceVer_RelationRessourceEleve.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/Calendrier.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_CahierDeTexte.h"
#include "tables/tables/TableKel_Dispense.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NaturePunition.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace ImplServiceKel_ParametresAnnee {

std::vector<TEcritureEnAttente> Rejouer(std::vector<TEcritureEnAttente> AEcritures) {
  bool progres = true;
  while (!AEcritures.empty() && progres) {
    progres = false;
    for (std::size_t i = AEcritures.size(); i-- > 0;) {
      try {
        AEcritures[i].Ecrire();
      } catch (const Exception&) {
        continue;
      }
      AEcritures.erase(AEcritures.begin() + std::ptrdiff_t(i));
      progres = true;
    }
  }
  return AEcritures;
}

constexpr Cardinal FinOuverte = 0xFFFFFFFFu;

Int64 Jours(TDateTime ADate) { return Int64(std::trunc(ADate.Valeur)); }

TDateTime PlusJours(TDateTime ADate, Int64 AJours) { return TDateTime(ADate.Valeur + double(AJours)); }

Cardinal ClasseDeLEleveALaDate(TXiRelationRessourceEleve& ARelations, Cardinal AEleve, TDateTime ADate) {
  const TypeEnsembleCardinal classes = ARelations.RessourcesDeEleveALaDate(TypeGenreRessource::Classe, AEleve, ADate);
  return classes.Count() > 0 ? classes.GetItem(0) : 0;
}

Cardinal DerniereClasseDeLEleve(TXiRelationRessourceEleve& ARelations, Cardinal AEleve) {
  Cardinal classe = 0;
  double debut = 0;
  for (const Cardinal numero : ARelations.ListeParGenreRessourceEleve(TypeGenreRessource::Classe, AEleve)) {
    TypeRelationRessourceEleve relation;
    if (!ARelations.Lire(numero, relation)) continue;
    if (classe == 0 || relation.DateDebut.Valeur > debut) {
      classe = relation.NumeroRessource;
      debut = relation.DateDebut.Valeur;
    }
  }
  return classe;
}

std::vector<Cardinal> GroupesDeLEleveSurPeriode(TXiRelationRessourceEleve& ARelations, Cardinal AEleve,
                                                TDateTime ADebut, TDateTime AFin) {
  return OutilsTables::NumerosDeEnsemble(
      ARelations.SelectionParEleveGenreRessourceDateFin(TypeGenreRessource::Groupe, AEleve, ADebut, AFin));
}

}  // namespace ImplServiceKel_ParametresAnnee

namespace A = ImplServiceKel_ParametresAnnee;
using TPNO = TypePeriodeNotationOfficielle;

void TServiceParametresAnnee::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresAnnee::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresAnnee>(),
                   TypeDeClient::Ordinaire);
}

TParametresAnnee& TServiceParametresAnnee::Annee() const { return TServiceKelvra::Parametres(GetBaseKel()->ParametresAnnee); }

// ---- Plain values ----

void TServiceParametresAnnee::ModifierNombreSemaines(Cardinal AValeur) { Annee().SetNombreSemaines(AValeur); }

void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                                         bool AvecActualisationDomainesCours) {
  Annee().SetDomaineFrequence(OutilsParametres::EnumVerifiee(AFreqPlace), AValeur);
}

void TServiceParametresAnnee::ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) {
  Annee().SetCouleurFrequence(ANumerateur, ANumeroFreq, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(Cardinal ANumerateur, bool AValeur) {
  Annee().SetFrequenceActive(ANumerateur, AValeur);
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const String& AAnneeScolaire) {
  Annee().SetAnneeScolaire(AAnneeScolaire);
}

// ---- Notation dates and periods ----

void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  const TDateTime fin = Annee().DateNotationFin();
  if (ADateNotationDebut.Valeur > fin.Valeur) {
    Annee().SetDateNotationDebut(fin);
    ModifierDateNotationFin(ADateNotationDebut);
  } else {
    Annee().SetDateNotationDebut(ADateNotationDebut);
  }
}

void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  const TDateTime debut = Annee().DateNotationDebut();
  if (ADateNotationFin.Valeur >= debut.Valeur) {
    Annee().SetDateNotationFin(ADateNotationFin);
  } else {
    Annee().SetDateNotationFin(debut);
    ModifierDateNotationDebut(ADateNotationFin);
  }
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode,
                                                                       TDateTime ADate) {
  const TypePeriodeNotationOfficielle periode = OutilsParametres::EnumVerifiee(APeriode);
  const TDateTime ancienne = Annee().DateDebutPeriode(periode);
  Annee().SetDatePeriode(periode, ADate);
  if (periode == TPNO::PeriodeContinue) return;
  auto* periodes = GetBaseKel()->GetTable<TXiPeriodeNotation>();
  auto* relations = GetBaseKel()->GetTable<TXiRelationPeriodeNotationClasse>();
  if (!periodes || !relations) return;
  const Cardinal numero = periodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation(Byte(periode)));
  if (numero == 0) return;
  for (Cardinal relation : relations->ListeParPeriodeNotation(numero)) {
    TypeRelationPeriodeNotationClasse contenu;
    if (relations->Lire(relation, contenu) && std::trunc(contenu.DateClotureVS.Valeur) == ancienne.Valeur)
      ServiceRequis<IServiceRelationPeriodeNotationClasse>()->ModifierDateClotureVS(relation, ADate);
  }
}

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere,
                                                             bool AForcer) {
  const TDateTime ancienneDerniere = Annee().DerniereDate();
  Annee().SetPremiereEtDerniereDate(AValeurPremiere, AValeurDerniere, AForcer);
  if (Annee().DerniereDate() != ancienneDerniere) RealignerPeriodes(Annee().DerniereDate());
}

void TServiceParametresAnnee::RealignerPeriodes(TDateTime ADerniere) {
  const TDateTime premiere = Annee().PremiereDate();
  const Int64 s = A::Jours(TDateTime(ADerniere.Valeur - premiere.Valeur));
  ModifierDateNotationFin(ADerniere);
  const auto ramener = [&](TPNO APeriode, Int64 AJours) {
    if (Annee().DateDebutPeriode(APeriode).Valeur > ADerniere.Valeur)
      ModifierDateFinPeriodeNotationOfficielle(APeriode, A::PlusJours(premiere, AJours));
  };
  ramener(TPNO::PremierTrimestre, s / 4);
  ramener(TPNO::SecondTrimestre, 2 * (s / 4));
  ModifierDateFinPeriodeNotationOfficielle(TPNO::TroisiemeTrimestre, ADerniere);
  ramener(TPNO::PremierSemestre, s / 2);
  ModifierDateFinPeriodeNotationOfficielle(TPNO::SecondSemestre, ADerniere);
  ModifierDateFinPeriodeNotationOfficielle(TPNO::PeriodeContinue, ADerniere);
  auto* periodes = GetBaseKel()->GetTable<TXiPeriodeNotation>();
  if (!periodes) return;
  for (Cardinal numero : periodes->ListeNumerosArticles()) {
    if (periodes->DateDebut(numero).Valeur >= ADerniere.Valeur) {
      ServiceRequis<IServicePeriodeNotation>()->ModifierDateDebut(numero, ADerniere);
      ServiceRequis<IServicePeriodeNotation>()->ModifierDateFin(numero, ADerniere);
    } else if (periodes->DateFin(numero).Valeur > ADerniere.Valeur) {
      ServiceRequis<IServicePeriodeNotation>()->ModifierDateFin(numero, ADerniere);
    }
  }
}

void TServiceParametresAnnee::ReinitialiserPeriodes() {
  const TDateTime premiere = Annee().PremiereDate();
  const TDateTime derniere = Annee().DerniereDate();
  const Int64 s = A::Jours(TDateTime(derniere.Valeur - premiere.Valeur));
  ModifierDateNotationDebut(premiere);
  ModifierDateNotationFin(derniere);
  ModifierDateFinPeriodeNotationOfficielle(TPNO::PremierTrimestre, A::PlusJours(premiere, s / 4));
  ModifierDateFinPeriodeNotationOfficielle(TPNO::SecondTrimestre, A::PlusJours(premiere, 2 * (s / 4)));
  ModifierDateFinPeriodeNotationOfficielle(TPNO::TroisiemeTrimestre, derniere);
  ModifierDateFinPeriodeNotationOfficielle(TPNO::PremierSemestre, A::PlusJours(premiere, s / 2));
  ModifierDateFinPeriodeNotationOfficielle(TPNO::SecondSemestre, derniere);
  ModifierDateFinPeriodeNotationOfficielle(TPNO::PeriodeContinue, derniere);
}

// ---- Year moves ----

Int64 TServiceParametresAnnee::PremierePlace() const {
  const Int64 p = TServiceKelvra::Parametres(GetBaseKel()->ParametresGrille).PlacesParJour();
  return A::Jours(TDateTime(Annee().PremiereDate().Valeur - Annee().PremiereDateGrille().Valeur)) * p;
}

Int64 TServiceParametresAnnee::DernierePlace() const {
  const Int64 p = TServiceKelvra::Parametres(GetBaseKel()->ParametresGrille).PlacesParJour();
  return A::Jours(TDateTime(Annee().DerniereDate().Valeur - Annee().PremiereDateGrille().Valeur + 1)) * p - 1;
}

IPtr<IResultat> TServiceParametresAnnee::AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate,
                                                              bool AForcerAnneeScolaire,
                                                              bool APourConstructionBaseExemple, bool AForcer) {
  TGardeTransaction transaction(*this);
  TParametresAnnee& annee = Annee();
  const TDateTime anciennePremiere = annee.PremiereDate();
  const TDateTime ancienneDerniere = annee.DerniereDate();
  const TDateTime ancienDebutGrille = annee.PremiereDateGrille();
  const Cardinal premierJour = TServiceKelvra::Parametres(GetBaseKel()->ParametresGrille).PremierJourSemaine();
  TDateTime debutSemaine(A::Jours(APremiereDate));
  for (Integer i = 0; i < 7 && DayOfWeek(debutSemaine) != premierJour; ++i) debutSemaine = A::PlusJours(debutSemaine, -1);
  TDateTime derniere = ancienneDerniere;
  if (AffecterDerniereDate || APremiereDate.Valeur > ancienneDerniere.Valeur ||
      !(debutSemaine.Valeur + 364 > annee.DerniereDateGrille().Valeur))
    derniere = A::PlusJours(debutSemaine, 363);
  ServiceRequis<IServiceParametresAnnee>()->ModifierPremiereEtDerniereDate(APremiereDate, derniere, AForcer);
  const bool premiereChangee = annee.PremiereDate() != anciennePremiere;
  const bool datesChangees = premiereChangee || annee.DerniereDate() != ancienneDerniere;
  TEcritures echecs;
  if (!APourConstructionBaseExemple) {
    DecalerDonnees(ancienDebutGrille, echecs);
    if (datesChangees) AjusterAppartenances(anciennePremiere, ancienneDerniere);
  }
  if (datesChangees) {
    ServiceRequis<IServiceJourFerie>()->VerifierPourAnnee();
    AjusterDispenses();
  }
  if (premiereChangee) ReinitialiserPeriodes();
  if (AForcerAnneeScolaire || YearOf(anciennePremiere) != YearOf(annee.PremiereDate()))
    annee.SetAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(annee.PremiereDate()));
  transaction.Valider();
  return ResultatEchecs(std::move(echecs));
}

IPtr<IResultat> TServiceParametresAnnee::AffecterDerniereDate(TDateTime ADerniereDate) {
  TGardeTransaction transaction(*this);
  TParametresAnnee& annee = Annee();
  const TDateTime anciennePremiere = annee.PremiereDate();
  const TDateTime ancienneDerniere = annee.DerniereDate();
  const TDateTime ancienDebutGrille = annee.PremiereDateGrille();
  const TDateTime ancienneFinGrille = annee.DerniereDateGrille();
  const Cardinal premierJour = TServiceKelvra::Parametres(GetBaseKel()->ParametresGrille).PremierJourSemaine();
  const Cardinal dernierJour = premierJour <= 1 ? 7 : premierJour - 1;
  TDateTime finSemaine(A::Jours(ADerniereDate));
  for (Integer i = 0; i < 7 && DayOfWeek(finSemaine) != dernierJour; ++i) finSemaine = A::PlusJours(finSemaine, 1);
  TDateTime premiere = anciennePremiere;
  if (ADerniereDate.Valeur < anciennePremiere.Valeur || anciennePremiere.Valeur < finSemaine.Valeur - 363)
    premiere = A::PlusJours(finSemaine, -363);
  ModifierPremiereEtDerniereDate(premiere, ADerniereDate, false);
  const bool premiereChangee = annee.PremiereDate() != anciennePremiere;
  const bool derniereChangee = annee.DerniereDate() != ancienneDerniere;
  TEcritures echecs;
  if (premiereChangee)
    DecalerDonnees(ancienDebutGrille, echecs);
  else if (derniereChangee)
    CouperDonnees(ancienneFinGrille, echecs);
  AjusterAppartenances(anciennePremiere, ancienneDerniere);
  ServiceRequis<IServiceJourFerie>()->VerifierPourAnnee();
  AjusterDispenses();
  if (premiereChangee) ReinitialiserPeriodes();
  if (YearOf(anciennePremiere) != YearOf(annee.PremiereDate()))
    annee.SetAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(annee.PremiereDate()));
  transaction.Valider();
  return ResultatEchecs(std::move(echecs));
}

// ---- Dated data ----

void TServiceParametresAnnee::EcrireAbsence(Cardinal ANumero, Int64 ADebut, Int64 AFin, TEcritures& AEchecs) {
  auto* absences = GetBaseKel()->GetTable<TXiAbsenceEleve>();
  std::function<void()> ecrire;
  if (AFin != Int64(A::FinOuverte) && AFin < ADebut) {
    ecrire = [this, ANumero] { ServiceRequis<IServiceAbsenceEleve>()->Supprimer(ANumero); };
  } else {
    ecrire = [this, absences, ANumero, ADebut, AFin] {
      TypeAbsenceEleve contenu;
      absences->LireVerifie(ANumero, contenu);
      contenu.PlaceDebut = Cardinal(ADebut);
      contenu.PlaceFin = Cardinal(AFin);
      ServiceRequis<IServiceAbsenceEleve>()->Modifier(ANumero, contenu);
    };
  }
  try {
    ecrire();
  } catch (const Exception&) {
    AEchecs.push_back({ecrire, Format(u"absence %u", {ANumero})});
  }
}

void TServiceParametresAnnee::DecalerDonnees(TDateTime AAncienDebutGrille, TEcritures& AEchecs) {
  TBaseXiKel& base = *GetBaseKel();
  const TDateTime nouveauDebut = Annee().PremiereDateGrille();
  const Int64 decalage =
      Int64(std::trunc((nouveauDebut.Valeur - AAncienDebutGrille.Valeur) * double(TServiceKelvra::Parametres(base.ParametresGrille).PlacesParJour())));
  const Int64 premiere = PremierePlace(), derniere = DernierePlace();
  if (auto* absences = base.GetTable<TXiAbsenceEleve>())
    for (Cardinal numero : absences->ListeNumerosArticles()) {
      TypeAbsenceEleve contenu;
      absences->LireVerifie(numero, contenu);
      const Int64 debut = std::max(Int64(contenu.PlaceDebut) - decalage, premiere);
      const Int64 fin = contenu.PlaceFin == A::FinOuverte ? Int64(A::FinOuverte)
                                                           : std::min(Int64(contenu.PlaceFin) - decalage, derniere);
      EcrireAbsence(numero, debut, fin, AEchecs);
    }
  if (auto* retards = base.GetTable<TXiRetard>())
    for (Cardinal numero : retards->ListeNumerosArticles()) {
      TypeRetard contenu;
      retards->LireVerifie(numero, contenu);
      const Int64 place = Int64(contenu.Place) - decalage;
      std::function<void()> ecrire;
      if (place < premiere || place > derniere)
        ecrire = [this, numero] { ServiceRequis<IServiceRetard>()->Supprimer(numero); };
      else
        ecrire = [this, numero, place] { ServiceRequis<IServiceRetard>()->ModifierPlace(numero, Cardinal(place)); };
      try {
        ecrire();
      } catch (const Exception&) {
        AEchecs.push_back({ecrire, Format(u"retard %u", {numero})});
      }
    }
  auto* punitions = base.GetTable<TXiPunition>();
  auto* natures = base.GetTable<TXiNaturePunition>();
  if (punitions)
    for (Cardinal numero : punitions->ListeNumerosArticles()) {
      TypePunition contenu;
      punitions->LireVerifie(numero, contenu);
      if (contenu.DateDemande.Valeur < Annee().PremiereDate().Valeur ||
          contenu.DateDemande.Valeur > Annee().DerniereDate().Valeur) {
        ServiceRequis<IServicePunition>()->Supprimer(numero);
        continue;
      }
      if (!natures || natures->GenrePunition(contenu.NumeroNaturePunition) != TypeGenrePunition::GP_ExclusionCours)
        continue;
      const Int64 place = Int64(contenu.PlaceExclusion) - decalage;
      if (place < premiere || place > derniere)
        ServiceRequis<IServicePunition>()->Supprimer(numero);
      else
        ServiceRequis<IServicePunition>()->ModifierPlaceExclusion(numero, Cardinal(place));
    }
  const Int64 semaines = (A::Jours(AAncienDebutGrille) - A::Jours(nouveauDebut)) / 7;
  if (semaines != 0) {
    ServiceRequis<IServiceCoursVer>()->DecalerTousCoursPourAnneeScolaire(Integer(semaines), Annee().DomaineAnnee());
    if (auto* cahiers = base.GetTable<TXiCahierDeTexte>()) {
      std::vector<Cardinal> aRefaire;
      for (Cardinal numero : cahiers->ListeNumerosArticles()) {
        try {
          ServiceRequis<IServiceCahierDeTexte>()->ModifierDomaineSurModificationPremierLundi(
              numero, Integer(semaines), Annee().DomaineAnnee());
        } catch (const Exception&) {
          aRefaire.push_back(numero);
        }
      }
      for (Cardinal numero : aRefaire)
        ServiceRequis<IServiceCahierDeTexte>()->ModifierDomaineSurModificationPremierLundi(
            numero, Integer(semaines), Annee().DomaineAnnee());
    }
  }
  AEchecs = A::Rejouer(std::move(AEchecs));
}

void TServiceParametresAnnee::CouperDonnees(TDateTime AAncienneFinGrille, TEcritures& AEchecs) {
  TBaseXiKel& base = *GetBaseKel();
  const Int64 derniere = DernierePlace();
  if (auto* absences = base.GetTable<TXiAbsenceEleve>())
    for (Cardinal numero : absences->ListeNumerosArticles()) {
      TypeAbsenceEleve contenu;
      absences->LireVerifie(numero, contenu);
      if (contenu.PlaceFin == A::FinOuverte) continue;
      EcrireAbsence(numero, contenu.PlaceDebut, std::min(Int64(contenu.PlaceFin), derniere), AEchecs);
    }
  if (auto* retards = base.GetTable<TXiRetard>())
    for (Cardinal numero : retards->ListeNumerosArticles()) {
      TypeRetard contenu;
      retards->LireVerifie(numero, contenu);
      if (Int64(contenu.Place) <= derniere) continue;
      const std::function<void()> ecrire = [this, numero] { ServiceRequis<IServiceRetard>()->Supprimer(numero); };
      try {
        ecrire();
      } catch (const Exception&) {
        AEchecs.push_back({ecrire, Format(u"retard %u", {numero})});
      }
    }
  auto* natures = base.GetTable<TXiNaturePunition>();
  if (auto* punitions = base.GetTable<TXiPunition>())
    for (Cardinal numero : punitions->ListeNumerosArticles()) {
      TypePunition contenu;
      punitions->LireVerifie(numero, contenu);
      const bool exclusion =
          natures && natures->GenrePunition(contenu.NumeroNaturePunition) == TypeGenrePunition::GP_ExclusionCours;
      if (contenu.DateDemande.Valeur > Annee().DerniereDate().Valeur ||
          (exclusion && Int64(contenu.PlaceExclusion) > derniere))
        ServiceRequis<IServicePunition>()->Supprimer(numero);
    }
  if (Annee().DerniereDateGrille() != AAncienneFinGrille) {
    ServiceRequis<IServiceCoursVer>()->DecalerTousCoursPourAnneeScolaire(0, Annee().DomaineAnnee());
    if (auto* cahiers = base.GetTable<TXiCahierDeTexte>()) {
      const std::vector<Cardinal> numeros = cahiers->ListeNumerosArticles();
      ServiceRequis<IServiceCahierDeTexte>()->VerifierTableauSurModificationDerniereDate(
          TOpenArray<Cardinal>(numeros.data(), numeros.size()), Annee().DomaineAnnee(),
          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    }
  }
  AEchecs = A::Rejouer(std::move(AEchecs));
}

void TServiceParametresAnnee::AjusterDispenses() {
  auto* dispenses = GetBaseKel()->GetTable<TXiDispense>();
  if (!dispenses) return;
  const TDateTime premiere = Annee().PremiereDate(), derniere = Annee().DerniereDate();
  for (Cardinal numero : dispenses->ListeNumerosArticles()) {
    TypeDispense contenu;
    dispenses->LireVerifie(numero, contenu);
    if (contenu.DateFin.Valeur < premiere.Valeur || contenu.DateDebut.Valeur > derniere.Valeur) {
      ServiceRequis<IServiceDispense>()->Supprimer(numero);
      continue;
    }
    if (contenu.DateDebut.Valeur < premiere.Valeur)
      contenu.DateDebut = premiere;
    else if (contenu.DateFin.Valeur > derniere.Valeur)
      contenu.DateFin = derniere;
    else
      continue;
    ServiceRequis<IServiceDispense>()->Modifier(numero, contenu);
  }
}

void TServiceParametresAnnee::AjusterAppartenances(TDateTime AAnciennePremiere, TDateTime AAncienneDerniere) {
  const TDateTime OF = AAnciennePremiere, OL = AAncienneDerniere;
  const TDateTime NF = Annee().PremiereDate(), NL = Annee().DerniereDate();
  if (NF == OF) return;
  auto* eleves = GetBaseKel()->GetTable<TXiEleve>();
  auto* relations = GetBaseKel()->GetTable<TXiRelationRessourceEleve>();
  if (!eleves || !relations) return;
  IPtr<IServiceRelationRessourceEleve> service;
  const auto Service = [&]() -> IServiceRelationRessourceEleve& {
    if (!service) service = ServiceRequis<IServiceRelationRessourceEleve>();
    return *service;
  };
  const auto avant = [](TDateTime ADate) { return A::PlusJours(ADate, -1); };
  const auto apres = [](TDateTime ADate) { return A::PlusJours(ADate, 1); };
  for (const Cardinal eleve : eleves->ListeNumerosArticles()) {
    // What the pupil had before this move writes anything.
    Cardinal c1 = A::ClasseDeLEleveALaDate(*relations, eleve, OF);
    if (c1 == 0 && NL.Valeur < OF.Valeur) c1 = A::DerniereClasseDeLEleve(*relations, eleve);
    Cardinal c2 = A::ClasseDeLEleveALaDate(*relations, eleve, OL);
    if (c2 == 0 && NF.Valeur > OL.Valeur) c2 = A::DerniereClasseDeLEleve(*relations, eleve);
    const std::vector<Cardinal> groupesDebut = A::GroupesDeLEleveSurPeriode(*relations, eleve, OF, OF);
    const std::vector<Cardinal> groupesFin = A::GroupesDeLEleveSurPeriode(*relations, eleve, OL, OL);
    // A span that is empty (its end before its start) is left alone.
    const auto placer = [&](Cardinal AClasse, const std::vector<Cardinal>& AGroupes, TDateTime ADebut,
                            TDateTime AFin) {
      if (AFin.Valeur < ADebut.Valeur) return;
      Service().AffecterEleveALaClasse(eleve, AClasse, ADebut, AFin);
      for (const Cardinal groupe : AGroupes) Service().AjouterEleveAuGroupe(eleve, groupe, ADebut, AFin);
    };
    const auto retirer = [&](TDateTime ADebut, TDateTime AFin, const std::vector<Cardinal>& AGroupes) {
      if (AFin.Valeur < ADebut.Valeur) return;
      for (const Cardinal groupe : AGroupes) Service().SupprimerEleveDuGroupe(eleve, groupe, ADebut, AFin);
      Service().AffecterEleveALaClasse(eleve, 0, ADebut, AFin);
    };
    const std::vector<Cardinal> groupesCoupes =
        NL.Valeur < OL.Valeur ? A::GroupesDeLEleveSurPeriode(*relations, eleve, apres(NL), OL) : std::vector<Cardinal>{};
    if (OF.Valeur > NF.Valeur) {
      // The year starts earlier.
      if (NL.Valeur >= OL.Valeur && c2 != 0) placer(c2, groupesFin, apres(OL), NL);
      if (NL.Valeur < OL.Valeur) retirer(apres(NL), OL, groupesCoupes);
      if (c1 != 0) placer(c1, groupesDebut, NF, TDateTime(std::min(avant(OF).Valeur, NL.Valeur)));
    } else {
      // The year starts later: nothing before its new start.
      retirer(OF, avant(NF), A::GroupesDeLEleveSurPeriode(*relations, eleve, OF, avant(NF)));
      if (NL.Valeur < OL.Valeur)
        retirer(apres(NL), OL, groupesCoupes);
      else if (c2 != 0)
        placer(c2, groupesFin, TDateTime(std::max(apres(OL).Valeur, NF.Valeur)), NL);
    }
  }
}

IPtr<IResultat> TServiceParametresAnnee::ResultatEchecs(TEcritures AEchecs) {
  if (AEchecs.empty()) return nullptr;
  String noms;
  for (const A::TEcritureEnAttente& e : AEchecs) noms += (noms.empty() ? u"" : u", ") + e.Description;
  return IPtr<IResultat>(Construire<TErreur>(Format(A::RS_EcrituresImpossibles_S, {noms})));
}

}  // namespace ql
