#include "queries/data/Requetes_Places.h"

#include <cmath>

#include "database/parameters/ParametresKel_Libelle.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_JourFerie.h"

namespace ql {

TRequetesPlaces::TRequetesPlaces(TXiJourFerie* AJoursFeries, TParametresGrille* AParametresGrille,
                                 TParametresAnnee* AParametresAnnee, TParametresLibelle* AParametresLibelle)
    : FJoursFeries(AJoursFeries),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FParametresLibelle(AParametresLibelle) {}

Cardinal TRequetesPlaces::NombrePlacesParJour() const { return FParametresGrille->PlacesParJour(); }
Cardinal TRequetesPlaces::PlaceDemiJourneeAbsence() const { return FParametresGrille->PlaceDemiJourneeAbsence(); }
Cardinal TRequetesPlaces::NombreJoursOuvres() const {
  Cardinal n = 0;
  for (bool ouvre : FParametresGrille->JoursOuvres()) n += ouvre ? 1 : 0;
  return n;
}

Integer TRequetesPlaces::JoursDepuisD0(TDateTime ADate) const {
  return Integer(std::trunc(ADate.Valeur) - std::trunc(FParametresAnnee->PremiereDateGrille().Valeur));
}

Integer TRequetesPlaces::RangJourOuvre(Integer AJour) const {
  Integer rang = 0;
  for (Integer j = 0; j < AJour && j < 7; ++j) rang += FParametresGrille->JoursOuvres()[std::size_t(j)] ? 1 : 0;
  return rang;
}

bool TRequetesPlaces::EstFerie(TDateTime ADate) const { return FJoursFeries && FJoursFeries->EstFerie(ADate); }

// ---- Year places ----

TDateTime TRequetesPlaces::GetDateDePlace(Cardinal APlace) const {
  const Cardinal p = NombrePlacesParJour();
  const double d0 = std::trunc(FParametresAnnee->PremiereDateGrille().Valeur);
  return TDateTime(p == 0 ? d0 : d0 + double(APlace / p));
}

Cardinal TRequetesPlaces::GetPremierePlaceDuJour(TDateTime ADate) const {
  const Integer jours = JoursDepuisD0(ADate);
  return jours <= 0 ? 0 : Cardinal(jours) * NombrePlacesParJour();
}

Integer TRequetesPlaces::GetPlaceDeHeure(TDateTime AHeure) const {
  const Integer p = Integer(NombrePlacesParJour());
  if (p == 0) return -1;
  // The time of day at whole seconds, as its hh:nn:ss text would give it back.
  double jour = AHeure.Valeur - std::trunc(AHeure.Valeur);
  if (jour < 0) jour = -jour;
  const Int64 ms = Int64(std::nearbyint(jour * MSecsPerDay));
  const Int64 secondes = (ms / 1000) % SecsPerDay;
  const double t = double(secondes * 1000) / MSecsPerDay;
  const auto debut = [&](Integer i) { return FParametresLibelle->GetHeure(TypePositionPlage::H_Debut, Cardinal(i)).Valeur; };
  const auto fin = [&](Integer i) { return FParametresLibelle->GetHeure(TypePositionPlage::H_Fin, Cardinal(i)).Valeur; };
  if (debut(0) > t) return 0;
  if (fin(p - 1) <= t) return p - 1;
  for (Integer i = 0; i < p; ++i) {
    if (t < debut(i)) continue;
    if (t < debut(i + 1) || t < fin(i)) return i;
  }
  return -1;
}

Cardinal TRequetesPlaces::GetPlaceDeDateHeure(TDateTime ADateHeure) const {
  if (JoursDepuisD0(ADateHeure) < 0) return 0;
  const Integer place = GetPlaceDeHeure(ADateHeure);
  return GetPremierePlaceDuJour(ADateHeure) + Cardinal(place < 0 ? 0 : place);
}

TDateTime TRequetesPlaces::HeureDeLibelle(const String& ALibelle) {
  const std::size_t h = ALibelle.find(u'h');
  String heures = Trim(StringView(ALibelle).substr(0, h));
  String minutes = h == String::npos ? String() : Trim(StringView(ALibelle).substr(h + 1));
  if (minutes.empty()) minutes = u"0";
  Integer hh = 0, mm = 0;
  TDateTime resultat;
  if (!TryStrToInt(heures, hh) || !TryStrToInt(minutes, mm) || hh < 0 || mm < 0 ||
      !TryEncodeTime(Word(hh), Word(mm), 0, 0, resultat))
    return TDateTime(0);
  return resultat;
}

TDateTime TRequetesPlaces::GetDateHeureDePlace(Cardinal APlace, bool AFin) const {
  const Cardinal p = NombrePlacesParJour();
  const TDateTime date = GetDateDePlace(APlace);
  if (p == 0) return date;
  const Cardinal i = APlace % p;
  String libelle;
  if (!AFin)
    libelle = FParametresLibelle->GetStrHeure(TypePositionPlage::H_Debut, i);
  else if (i == p - 1)
    libelle = FParametresLibelle->GetStrHeure(TypePositionPlage::H_Fin, i);
  else
    libelle = FParametresLibelle->GetStrHeure(TypePositionPlage::H_Debut, i + 1);
  return TDateTime(date.Valeur + HeureDeLibelle(libelle).Valeur);
}

void TRequetesPlaces::GetSemaineDePlace(Cardinal APlace, Cardinal& ASemaine, Cardinal& APlaceSemaine) const {
  const Cardinal w = 7 * NombrePlacesParJour();
  ASemaine = w == 0 ? 1 : APlace / w + 1;
  APlaceSemaine = w == 0 ? 0 : APlace % w;
}

Cardinal TRequetesPlaces::GetPlaceDansSemaine(Cardinal APlaceOuvree, Cardinal ASemaine) const {
  const Cardinal w = 7 * NombrePlacesParJour();
  return PlaceOuvreeEnPlaceSemaine(APlaceOuvree) + w * (ASemaine == 0 ? 0 : ASemaine - 1);
}

bool TRequetesPlaces::GetPlaceEtSemaine(Cardinal APlace, Cardinal& APlaceOuvree, Cardinal& ASemaine) const {
  Cardinal placeSemaine = 0;
  GetSemaineDePlace(APlace, ASemaine, placeSemaine);
  bool ouvree = false;
  APlaceOuvree = PlaceSemaineEnPlaceOuvree(placeSemaine, ouvree);
  return ouvree;
}

// ---- Week and worked-week places ----

Cardinal TRequetesPlaces::PlaceSemaineEnPlaceOuvree(Cardinal APlaceSemaine, bool& AOuvree) const {
  const Cardinal p = NombrePlacesParJour();
  const Cardinal aucune = NombreJoursOuvres() * p;
  AOuvree = false;
  if (p == 0) return aucune;
  const Cardinal jour = APlaceSemaine / p;
  if (jour >= 7 || !FParametresGrille->JoursOuvres()[jour]) return aucune;
  AOuvree = true;
  return APlaceSemaine - (jour - Cardinal(RangJourOuvre(Integer(jour)))) * p;
}

Cardinal TRequetesPlaces::PlaceOuvreeEnPlaceSemaine(Cardinal APlaceOuvree) const {
  const Cardinal p = NombrePlacesParJour();
  if (p == 0) return 0;
  const Integer jour = GetJourDeJourOuvre(APlaceOuvree);
  return Cardinal(jour) * p + APlaceOuvree % p;
}

TDateTime TRequetesPlaces::GetDateDePlaceOuvree(Cardinal APlaceOuvree, Cardinal ASemaine) const {
  const Cardinal p = NombrePlacesParJour();
  const Cardinal w = 7 * p;
  const double d0 = std::trunc(FParametresAnnee->PremiereDateGrille().Valeur);
  if (p == 0) return TDateTime(d0);
  const Cardinal y = GetPlaceDansSemaine(APlaceOuvree, ASemaine);
  return TDateTime(d0 + double(y / w) * 7 + double((y % w) / p));
}

// ---- Days ----

Integer TRequetesPlaces::GetJourDeDate(TDateTime ADate) const {
  const Integer jour = Integer(DayOfWeek(ADate)) - Integer(FParametresGrille->PremierJourSemaine());
  return jour < 0 ? jour + 7 : jour;
}

Integer TRequetesPlaces::GetJourDePlace(Cardinal APlace) const { return GetJourDeDate(GetDateDePlace(APlace)); }

Integer TRequetesPlaces::GetJourDeJourOuvre(Cardinal APlaceOuvree) const {
  const Cardinal p = NombrePlacesParJour();
  const Integer rang = p == 0 ? 0 : Integer(APlaceOuvree / p);
  Integer vus = 0;
  for (Integer jour = 0; jour < 7; ++jour) {
    if (!FParametresGrille->JoursOuvres()[std::size_t(jour)]) continue;
    if (vus == rang) return jour;
    ++vus;
  }
  return Integer(NombreJoursOuvres());
}

// ---- Half-days ----

bool TRequetesPlaces::EstApresMidi(Cardinal APlace) const {
  const Cardinal p = NombrePlacesParJour();
  return p != 0 && APlace % p >= PlaceDemiJourneeAbsence();
}

Cardinal TRequetesPlaces::GetPremierePlaceDeDemiJournee(Cardinal APlace) const {
  const Cardinal p = NombrePlacesParJour();
  if (p == 0) return APlace;
  const Cardinal debut = APlace - APlace % p;
  return EstApresMidi(APlace) ? debut + PlaceDemiJourneeAbsence() : debut;
}

Cardinal TRequetesPlaces::GetDernierePlaceDeDemiJournee(Cardinal APlace) const {
  const Cardinal p = NombrePlacesParJour();
  if (p == 0) return APlace;
  const Cardinal debut = APlace - APlace % p;
  if (EstApresMidi(APlace)) return debut + p - 1;
  // A morning with no place (the afternoon starts at 0) has its last place at its start.
  const Cardinal a = PlaceDemiJourneeAbsence();
  return a == 0 ? debut : debut + a - 1;
}

Cardinal TRequetesPlaces::DecalerPlaceDansJour(Cardinal APlace, Integer ADecalage, Byte AMarge) const {
  const Int64 p = NombrePlacesParJour();
  if (p == 0) return APlace;
  const Int64 debut = APlace - APlace % p;
  Int64 rang = Int64(APlace % p) + ADecalage;
  if (rang < -Int64(AMarge)) rang = -Int64(AMarge);
  if (rang > p) rang = p;
  const Int64 resultat = debut + rang;
  return resultat < 0 ? 0 : Cardinal(resultat);
}

// ---- Worked days and closed half-days ----

bool TRequetesPlaces::EstJourOuvre(bool AAvecFeries, TDateTime ADate) const {
  const double jour = std::trunc(ADate.Valeur);
  if (jour < std::trunc(FParametresAnnee->PremiereDate().Valeur) ||
      jour > std::trunc(FParametresAnnee->DerniereDate().Valeur))
    return false;
  if (!FParametresGrille->JoursOuvres()[std::size_t(GetJourDeDate(ADate))]) return false;
  return !AAvecFeries || !EstFerie(TDateTime(jour));
}

bool TRequetesPlaces::EstJourOuvreDePlace(Cardinal APlace) const { return EstJourOuvre(true, GetDateDePlace(APlace)); }

bool TRequetesPlaces::EstDemiJourneeFermee(Cardinal APlace) const {
  const TDateTime date = GetDateDePlace(APlace);
  if (!EstJourOuvre(false, date)) return false;
  const TypeDemiJournee demi = EstApresMidi(APlace) ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
  return FParametresGrille->JoursLibres()(demi, RangJourOuvre(GetJourDeDate(date)));
}

bool TRequetesPlaces::EstDemiJourneeFermeeDePlaceOuvree(Cardinal APlaceOuvree) const {
  const Cardinal p = NombrePlacesParJour();
  if (p == 0 || APlaceOuvree / p >= 7) return false;
  const TypeDemiJournee demi = EstApresMidi(APlaceOuvree) ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
  return FParametresGrille->JoursLibres()(demi, Integer(APlaceOuvree / p));
}

bool TRequetesPlaces::EstPlaceOuvree(Cardinal APlace) const {
  return EstJourOuvreDePlace(APlace) && !EstDemiJourneeFermee(APlace);
}

bool TRequetesPlaces::EstDansDemiJourneeFermee(Cardinal APlace) const {
  return EstJourOuvreDePlace(APlace) && EstDemiJourneeFermee(APlace);
}

bool TRequetesPlaces::EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, bool AAvecFeries, TDateTime ADate) const {
  if (!EstJourOuvre(false, ADate)) return false;
  if (FParametresGrille->JoursLibres()(ADemiJournee, RangJourOuvre(GetJourDeDate(ADate)))) return false;
  return !AAvecFeries || !EstFerie(TDateTime(std::trunc(ADate.Valeur)));
}

Cardinal TRequetesPlaces::GetPlaceOuvreeAPartirDe(Cardinal APlace) const {
  if (EstJourOuvreDePlace(APlace)) return APlace;
  const Cardinal p = NombrePlacesParJour();
  if (p == 0) return APlace;
  const Cardinal l = GetPremierePlaceDuJour(FParametresAnnee->DerniereDate()) + p - 1;
  Cardinal q = APlace + 1;
  TDateTime d = GetDateDePlace(q);
  // Each turn moves one day on; the year's last place bounds the walk.
  bool ouvre = EstJourOuvreDePlace(q);
  do {
    if (!ouvre) {
      d = TDateTime(d.Valeur + 1);
      q = GetPremierePlaceDuJour(d);
      ouvre = EstJourOuvreDePlace(q);
    }
  } while (!ouvre && q < l);
  return q;
}

Cardinal TRequetesPlaces::GetPlaceOuvreeJusquA(Cardinal APlace) const {
  if (EstJourOuvreDePlace(APlace)) return APlace;
  const Int64 p = NombrePlacesParJour();
  if (p == 0 || APlace == 0) return 0;
  const Int64 b = Int64(GetPremierePlaceDuJour(FParametresAnnee->PremiereDate())) + p - 1;
  Int64 q = Int64(APlace) - 1;
  Int64 jour = q / p;
  // Each turn moves one day back; the year's first day, and place 0, bound the walk.
  bool ouvre = EstJourOuvreDePlace(Cardinal(q));
  do {
    if (!ouvre) {
      if (--jour < 0) return 0;
      q = jour * p + p - 1;
      ouvre = EstJourOuvreDePlace(Cardinal(q));
    }
  } while (!ouvre && q >= b);
  return Cardinal(q);
}

TypeDomaine TRequetesPlaces::GetDomaineFerie(Cardinal APlaceOuvree, const TypeDomaine& ADomaine) const {
  TypeDomaine resultat;
  for (Integer semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine) && EstFerie(GetDateDePlaceOuvree(APlaceOuvree, Cardinal(semaine))))
      resultat.Inclure(semaine);
  return resultat;
}

}  // namespace ql
