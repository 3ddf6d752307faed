#include "tables/parameters/ParametresKel_Grille.h"

#include <cmath>

#include "foundation/values/Calendrier.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
namespace ParametresKel_Grille {

enum OrdreGrille : Integer {
  OrdrePlacesParSequence = 0,
  OrdreSequencesParJour = 1,
  OrdreDureeSequence = 2,
  OrdrePremierJourSemaine = 4,
  OrdreRemplissageJour = 9,
  OrdreServiceActif = 10,
  OrdreServicesInactifsDepuis = 11,
  OrdreServiceEffectif = 12,
  OrdreServiceDebutFin = 13,
  OrdreDemiPensionDebutFin = 14,
  OrdreDemiPensionActivations = 15,
  OrdreJourneeContinue = 16,
  OrdreJourConcerneDemiPension = 17,
  OrdreInterClasseActive = 18,
  OrdreInterClassePlace = 19,
  OrdreJourLibre = 20,
  OrdreAvecHeuresPleinesApresMidi = 21,
  OrdreGrilleImposeeParTym = 22,
  OrdreJoursOuvres = 23,
  OrdrePlaceDemiJourneeAbsence = 24,
};

// Values replayed from the order journal or handed by a caller index the grid's arrays: one
// outside them is refused before anything changes.
void VerifierIndiceGrille(Int64 AValeur, Int64 AMin, Int64 AMax, StringView ANom) {
  OutilsTables::VerifierIndiceParametres(u"de la grille", AValeur, AMin, AMax, ANom);
}

void VerifierService(Cardinal AService) { VerifierIndiceGrille(AService, 0, NombreServicesDemiPension - 1, u"service de demi-pension"); }
void VerifierInterClasse(Integer AInterClasse) { VerifierIndiceGrille(AInterClasse, 1, 2, u"interclasse"); }
void VerifierJour(Cardinal AJour) { VerifierIndiceGrille(AJour, 0, 6, u"jour"); }
void VerifierPremierJour(Cardinal AJour) { VerifierIndiceGrille(AJour, 1, 7, u"premier jour de la semaine"); }

String NomJourOuvre(Integer AJour) { return Format(u"JO%d", {AJour}); }


}  // namespace ParametresKel_Grille

using namespace ParametresKel_Grille;

TParametresGrille::TParametresGrille() { InitialiserDepuisValeurs(ValeursInitialesGrille()); }

TypeValeursInitialesGrille TParametresGrille::ValeursInitialesGrille() {
  const TypeParametresSelonPays& pays = Type_ParametresCalculateur::ParametresSelonPays();
  TypeValeursInitialesGrille v;
  for (Integer j = 0; j < 7; ++j) v.JoursOuvres[j] = j <= 5;
  v.PremierJourSemaine = 2;
  v.PlacesParSequence = pays.PlacesParSequenceDef;
  v.SequencesParJour = pays.SequencesParJourDef;
  v.DureeSequence = TypeDuree::CreerDepuisQuotient(1, 24);
  return v;
}

void TParametresGrille::InitialiserParDefaut() { InitialiserDepuisValeurs(ValeursInitialesGrille()); }

void TParametresGrille::InitialiserDepuisValeurs(const TypeValeursInitialesGrille& AValeurs) {
  VerifierPremierJour(AValeurs.PremierJourSemaine);
  FSequencesParJour = AValeurs.SequencesParJour;
  FPlacesParSequence = AValeurs.PlacesParSequence;
  FDureeSequence = AValeurs.DureeSequence;
  FPremierJourSemaine = AValeurs.PremierJourSemaine;
  FJoursOuvres = AValeurs.JoursOuvres;
  Recalculer();
  for (Integer c = 0; c < 7; ++c) FJoursConcernesDemiPension[c] = c < FNbJoursOuvres;
  FJourneeContinue = false;
  ReinitialiserDemiPension();
  FPlaceDemiJourneeAbsence = FDemiPension.Fin;
  FInterClasse = TypeInterClasse{};
  FJoursLibres = Type_ParametresCalculateur::ParametresSelonPays().JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeParTym = false;
}

void TParametresGrille::Recalculer() {
  FNbJoursOuvres = 0;
  for (bool ouvre : FJoursOuvres) FNbJoursOuvres += ouvre ? 1 : 0;
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FNbJoursOuvres == 0) return;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FDernierePlaceJour = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / Double(FPlacesParSequence);
  FDerniereColonne = FNbJoursOuvres - 1;
  FNbPlacesSemaine = FPlacesParJour * Cardinal(FNbJoursOuvres);
  FDernierePlaceSemaine = FNbPlacesSemaine - 1;
  FDernierMotPlacesSemaine = FNbPlacesSemaine / 32;
  FNbMotsPlacesSemaine = FDernierMotPlacesSemaine + 1;
  // An empty duration counts no minute rather than raising.
  FDureeSequenceMinutes = FDureeSequence.EstNulle() ? 0 : FDureeSequence.EnEntier(MinsPerDay);
  FDureePlaceMinutes = FDureePlace.EstNulle() ? 0 : FDureePlace.EnEntier(MinsPerDay);
  FPlacesParSemaineCalendaire = FPlacesParJour * 7;
}

void TParametresGrille::ReinitialiserDemiPension() {
  if (FJourneeContinue) {
    FDemiPension.Debut = FPlacesParJour;
    FDemiPension.Fin = FPlacesParJour;
  } else {
    // Four hours in places, rounded up; a grid too short for that (or with places of no
    // duration) puts the period just before the middle of the day.
    const Double q = (1.0 / 6.0) / FDureePlace.Valeur();
    const Double debut = std::isfinite(q) && q > 0 ? std::ceil(q) : HUGE_VAL;
    if (debut <= Double(FPlacesParJour))
      FDemiPension.Debut = Cardinal(debut);
    else
      FDemiPension.Debut = FPlacesParJour >= 2 ? FPlacesParJour / 2 - 1 : 0;
    FDemiPension.Fin = FDemiPension.Debut + FPlacesParSequence;
    if (FDemiPension.Fin > FPlacesParJour) FDemiPension.Fin = FPlacesParJour > 0 ? FPlacesParJour - 1 : 0;
  }
  FDemiPension.Activation = false;
  FDemiPension.ActivationRepartition = false;
  for (TypeServiceDemiPension& service : FDemiPension.ServicesDemiPension) {
    service = TypeServiceDemiPension{};
    service.Debut = FDemiPension.Debut;
    service.Fin = FDemiPension.Debut + 1;
  }
}

// --- Getters of the groups ---

TypeServiceDemiPension TParametresGrille::GetServiceDemiPension(Integer AService) const {
  VerifierIndiceGrille(AService, 0, NombreServicesDemiPension - 1, u"service de demi-pension");
  return FDemiPension.ServicesDemiPension[std::size_t(AService)];
}

bool TParametresGrille::GetInterClasseActive(TypeInterClasseDemiJournee AInterClasse) const {
  VerifierInterClasse(AInterClasse);
  return FInterClasse.Active[std::size_t(AInterClasse - 1)];
}

Byte TParametresGrille::GetInterClassePlace(TypeInterClasseDemiJournee AInterClasse) const {
  VerifierInterClasse(AInterClasse);
  return FInterClasse.Place[std::size_t(AInterClasse - 1)];
}

// --- Setters ---

void TParametresGrille::SetPlacesParSequence(Cardinal AValeur) {
  if (ModifierValeur(FPlacesParSequence, AValeur, OrdrePlacesParSequence, String())) Recalculer();
}

void TParametresGrille::SetSequencesParJour(Cardinal AValeur) {
  if (ModifierValeur(FSequencesParJour, AValeur, OrdreSequencesParJour, String())) Recalculer();
}

void TParametresGrille::SetDureeSequence(const TypeDuree& AValeur) {
  if (FDureeSequence == AValeur) return;
  DebuterModification();
  FDureeSequence = AValeur;
  Recalculer();
  EmettreOrdre(OrdreDureeSequence, {CreerParametreReal(AValeur.Valeur(), String())});
}

void TParametresGrille::SetPremierJourSemaine(Cardinal AValeur) {
  VerifierPremierJour(AValeur);
  if (ModifierValeur(FPremierJourSemaine, AValeur, OrdrePremierJourSemaine, String())) Recalculer();
}

void TParametresGrille::SetDemiPensionServiceRemplissageJour(Cardinal AService, Cardinal ASemaine, Cardinal AJour,
                                                             Cardinal AValeur) {
  VerifierService(AService);
  VerifierIndiceGrille(ASemaine, 1, NombreSemainesRemplissage, u"semaine");
  VerifierJour(AJour);
  Cardinal& valeur = FDemiPension.ServicesDemiPension[AService].Remplissage[(ASemaine - 1) * 7 + AJour];
  if (valeur == AValeur) return;
  DebuterModification();
  valeur = AValeur;
  EmettreOrdre(OrdreRemplissageJour, {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(ASemaine, u"SE"),
                                      CreerParametreCardinal(AJour, u"JO"), CreerParametreCardinal(AValeur, u"VA")});
}

void TParametresGrille::SetDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) {
  VerifierService(AService);
  TypeRemplissage& remplissage = FDemiPension.ServicesDemiPension[AService].Remplissage;
  if (remplissage == AValeur) return;
  DebuterModification();
  if (EnregistrementInutile()) {
    remplissage = AValeur;
  } else {
    for (Cardinal semaine = 1; semaine <= Cardinal(NombreSemainesRemplissage); ++semaine)
      for (Cardinal jour = 0; jour < 7; ++jour) {
        const std::size_t i = (semaine - 1) * 7 + jour;
        if (remplissage[i] == AValeur[i]) continue;
        remplissage[i] = AValeur[i];
        EnregistrerModification(OrdreRemplissageJour,
                                {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(semaine, u"SE"),
                                 CreerParametreCardinal(jour, u"JO"), CreerParametreCardinal(AValeur[i], u"VA")},
                                4);
      }
  }
  Publier(nullptr, String());
}

void TParametresGrille::SetDemiPensionServiceActif(Cardinal AService, bool AValeur) {
  VerifierService(AService);
  bool& actif = FDemiPension.ServicesDemiPension[AService].Actif;
  if (actif == AValeur) return;
  DebuterModification();
  actif = AValeur;
  EmettreOrdre(OrdreServiceActif, {CreerParametreCardinal(AService, u"NS"), CreerParametreBooleen(AValeur, u"SA")});
}

void TParametresGrille::SetDemiPensionServicesInactifsDepuis(Cardinal AService) {
  bool unActif = false;
  for (Cardinal s = AService; s < Cardinal(NombreServicesDemiPension); ++s)
    unActif = unActif || FDemiPension.ServicesDemiPension[s].Actif;
  if (!unActif) return;
  DebuterModification();
  for (Cardinal s = AService; s < Cardinal(NombreServicesDemiPension); ++s) FDemiPension.ServicesDemiPension[s].Actif = false;
  EmettreOrdre(OrdreServicesInactifsDepuis, {CreerParametreCardinal(AService, u"NF")});
}

void TParametresGrille::SetDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  VerifierService(AService);
  Cardinal& effectif = FDemiPension.ServicesDemiPension[AService].Effectif;
  if (effectif == AValeur) return;
  DebuterModification();
  effectif = AValeur;
  EmettreOrdre(OrdreServiceEffectif, {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(AValeur, u"EF")});
}

void TParametresGrille::SetDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  VerifierService(AService);
  TypeServiceDemiPension& service = FDemiPension.ServicesDemiPension[AService];
  if (service.Debut == ADebut && service.Fin == AFin) return;
  DebuterModification();
  service.Debut = ADebut;
  service.Fin = AFin;
  EmettreOrdre(OrdreServiceDebutFin, {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(ADebut, u"DE"),
                                      CreerParametreCardinal(AFin, u"FI")});
}

void TParametresGrille::SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  if (FDemiPension.Debut == ADebut && FDemiPension.Fin == AFin) return;
  DebuterModification();
  FDemiPension.Debut = ADebut;
  FDemiPension.Fin = AFin;
  EmettreOrdre(OrdreDemiPensionDebutFin, {CreerParametreCardinal(ADebut, u"DB"), CreerParametreCardinal(AFin, u"FN")});
}

void TParametresGrille::SetDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  if (FDemiPension.Activation == AActivation && FDemiPension.ActivationRepartition == AActivationRepartition) return;
  DebuterModification();
  FDemiPension.Activation = AActivation;
  FDemiPension.ActivationRepartition = AActivationRepartition;
  EmettreOrdre(OrdreDemiPensionActivations,
               {CreerParametreBooleen(AActivation, u"AC"), CreerParametreBooleen(AActivationRepartition, u"AR")});
}

void TParametresGrille::SetJourneeContinue(bool AValeur) {
  if (FJourneeContinue == AValeur) return;
  DebuterModification();
  FJourneeContinue = AValeur;
  if (AValeur) ReinitialiserDemiPension();
  EmettreOrdre(OrdreJourneeContinue, {CreerParametreBooleen(AValeur, String())});
}

void TParametresGrille::SetJourConcerneDemiPension(Cardinal AJour, bool AValeur) {
  VerifierJour(AJour);
  bool& concerne = FJoursConcernesDemiPension[AJour];
  if (concerne == AValeur) return;
  DebuterModification();
  concerne = AValeur;
  EmettreOrdre(OrdreJourConcerneDemiPension, {CreerParametreCardinal(AJour, u"JO"), CreerParametreBooleen(AValeur, u"VA")});
}

void TParametresGrille::SetInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
  VerifierInterClasse(AInterClasse);
  bool& active = FInterClasse.Active[std::size_t(AInterClasse - 1)];
  if (active == AValeur) return;
  DebuterModification();
  active = AValeur;
  EmettreOrdre(OrdreInterClasseActive,
               {CreerParametreCardinal(Cardinal(AInterClasse), u"IN"), CreerParametreBooleen(AValeur, u"AC")});
}

void TParametresGrille::SetInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Integer AValeur) {
  VerifierInterClasse(AInterClasse);
  // The place is stored in a byte (255: none), as the stored form holds it.
  Byte& place = FInterClasse.Place[std::size_t(AInterClasse - 1)];
  if (place == Byte(AValeur)) return;
  DebuterModification();
  place = Byte(AValeur);
  EmettreOrdre(OrdreInterClassePlace,
               {CreerParametreCardinal(Cardinal(AInterClasse), u"IN"), CreerParametreInteger(AValeur, u"PL")});
}

void TParametresGrille::SetJourLibre(Cardinal ADemiJour, Cardinal AJour, bool AVAleur) {
  VerifierIndiceGrille(ADemiJour, 0, 1, u"demi-journée");
  VerifierJour(AJour);
  ByteBool& libre = FJoursLibres(TypeDemiJournee(ADemiJour), Integer(AJour));
  if (bool(libre) == AVAleur) return;
  DebuterModification();
  libre = AVAleur;
  EmettreOrdre(OrdreJourLibre, {CreerParametreCardinal(ADemiJour, u"ND"), CreerParametreCardinal(AJour, u"NJ"),
                                CreerParametreBooleen(AVAleur, u"VA")});
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AValeur) {
  ModifierValeur(FAvecHeuresPleinesApresMidi, AValeur, OrdreAvecHeuresPleinesApresMidi, String());
}

void TParametresGrille::SetGrilleImposeeParTym(bool AValeur) {
  ModifierValeur(FGrilleImposeeParTym, AValeur, OrdreGrilleImposeeParTym, String());
}

void TParametresGrille::SetJoursOuvres(const TypeJoursGrille& AJours) {
  TableauParametres changes;
  for (Integer j = 0; j < 7; ++j)
    if (AJours[j] != FJoursOuvres[j]) changes.push_back(CreerParametreBooleen(AJours[j], NomJourOuvre(j)));
  if (!changes.empty()) {
    DebuterModification();
    FJoursOuvres = AJours;
    EmettreOrdre(OrdreJoursOuvres, changes, &FJoursOuvres, u"JOURSOUVRES");
  }
  Recalculer();
}

void TParametresGrille::SetPlaceDemiJourneeAbsence(Cardinal AValeur) {
  ModifierValeur(FPlaceDemiJourneeAbsence, AValeur, OrdrePlaceDemiJourneeAbsence, String());
}

// --- Replayed orders ---

void TParametresGrille::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& P) {
  const String s;
  switch (AIdentifiant) {
    case OrdrePlacesParSequence: SetPlacesParSequence(P.GetCardinal(s)); break;
    case OrdreSequencesParJour: SetSequencesParJour(P.GetCardinal(s)); break;
    case OrdreDureeSequence: SetDureeSequence(TypeDuree::CreerDepuisValeur(P.GetReal(s))); break;
    case OrdrePremierJourSemaine: SetPremierJourSemaine(P.GetCardinal(s)); break;
    case OrdreRemplissageJour:
      SetDemiPensionServiceRemplissageJour(P.GetCardinal(u"NS"), P.GetCardinal(u"SE"), P.GetCardinal(u"JO"),
                                           P.GetCardinal(u"VA"));
      break;
    case OrdreServiceActif: SetDemiPensionServiceActif(P.GetCardinal(u"NS"), P.GetBoolean(u"SA")); break;
    case OrdreServicesInactifsDepuis: SetDemiPensionServicesInactifsDepuis(P.GetCardinal(u"NF")); break;
    case OrdreServiceEffectif: SetDemiPensionServiceEffectif(P.GetCardinal(u"NS"), P.GetCardinal(u"EF")); break;
    case OrdreServiceDebutFin:
      SetDemiPensionServiceDebutFin(P.GetCardinal(u"NS"), P.GetCardinal(u"DE"), P.GetCardinal(u"FI"));
      break;
    case OrdreDemiPensionDebutFin: SetDemiPensionDebutFin(P.GetCardinal(u"DB"), P.GetCardinal(u"FN")); break;
    case OrdreDemiPensionActivations: SetDemiPensionActivations(P.GetBoolean(u"AC"), P.GetBoolean(u"AR")); break;
    case OrdreJourneeContinue: SetJourneeContinue(P.GetBoolean(s)); break;
    case OrdreJourConcerneDemiPension: SetJourConcerneDemiPension(P.GetCardinal(u"JO"), P.GetBoolean(u"VA")); break;
    case OrdreInterClasseActive: {
      // A 32-bit number taken as it stands: 2^32 - 1 must not become break -1.
      const Cardinal inter = P.GetCardinal(u"IN");
      VerifierIndiceGrille(inter, 1, 2, u"interclasse");
      SetInterClasseActive(Integer(inter), P.GetBoolean(u"AC"));
      break;
    }
    case OrdreInterClassePlace: {
      const Cardinal inter = P.GetCardinal(u"IN");
      VerifierIndiceGrille(inter, 1, 2, u"interclasse");
      SetInterClassePlace(Integer(inter), P.GetInteger(u"PL"));
      break;
    }
    case OrdreJourLibre: SetJourLibre(P.GetCardinal(u"ND"), P.GetCardinal(u"NJ"), P.GetBoolean(u"VA")); break;
    case OrdreAvecHeuresPleinesApresMidi: SetAvecHeuresPleinesApresMidi(P.GetBoolean(s)); break;
    case OrdreGrilleImposeeParTym: SetGrilleImposeeParTym(P.GetBoolean(s)); break;
    case OrdreJoursOuvres: {
      TypeJoursGrille jours = FJoursOuvres;
      for (Integer j = 0; j < 7; ++j) {
        bool valeur = false;
        if (P.TryGetBoolean(NomJourOuvre(j), valeur)) jours[j] = valeur;
      }
      SetJoursOuvres(jours);
      break;
    }
    case OrdrePlaceDemiJourneeAbsence: SetPlaceDemiJourneeAbsence(P.GetCardinal(s)); break;
    default: break;  // 3, 5 to 8 and unknown ids
  }
}

// --- Day arithmetic ---

Integer TParametresGrille::JourRelatif(Integer AJourPlateforme) const {
  const Integer p = Integer(FPremierJourSemaine);
  return AJourPlateforme >= p ? AJourPlateforme - p : AJourPlateforme - p + 7;
}

Integer TParametresGrille::JourAbsolu(Integer AJour) const {
  const Integer a = AJour + Integer(FPremierJourSemaine);
  return a > 7 ? a - 7 : a;
}

Integer TParametresGrille::JourDeLaDate(TDateTime ADate) const { return JourRelatif(Integer(DayOfWeek(ADate))); }

Integer TParametresGrille::JourDeSemaineRelatif(Integer AJourDepuisLundi) const {
  return ((AJourDepuisLundi + 9 - Integer(FPremierJourSemaine)) % 7 + 7) % 7;
}

bool TParametresGrille::EstJourOuvre(TDateTime ADate) const { return FJoursOuvres[std::size_t(JourDeLaDate(ADate))]; }

Integer TParametresGrille::DernierJourOuvre() const {
  for (Integer j = 6; j >= 0; --j)
    if (FJoursOuvres[j]) return j;
  return -1;
}

Integer TParametresGrille::NombreJoursOuvres(Integer AJour) const {
  Integer fermes = 0;
  for (Integer j = 1; j <= AJour && j <= 6; ++j) fermes += FJoursOuvres[j] ? 0 : 1;
  return AJour - fermes;
}

Integer TParametresGrille::NombreJoursOuvresDeLaDate(TDateTime ADate) const { return NombreJoursOuvres(JourDeLaDate(ADate)); }

Integer TParametresGrille::JourOuvreDeRang(Integer ARang) const {
  Integer rang = -1;
  for (Integer j = 0; j < 7; ++j)
    if (FJoursOuvres[j] && ++rang == ARang) return j;
  return ARang;
}

Integer TParametresGrille::JourAbsoluOuvreDeRang(Integer ARang) const { return JourAbsolu(JourOuvreDeRang(ARang)); }

String TParametresGrille::NomJour(Integer AJour, bool ANomLong) const {
  return TMethodesCalendrier::JourPlateformeToStr(Cardinal(JourAbsolu(AJour)), ANomLong);
}

TDateTime TParametresGrille::AvancerJoursOuvres(Integer ANombre, TDateTime ADate) const {
  // With no worked day the search could not end: each step is then one day.
  const bool unJourOuvre = DernierJourOuvre() >= 0;
  Double d = ADate.Valeur;
  for (Integer i = 0; i < ANombre; ++i) {
    d += 1;
    while (unJourOuvre && !EstJourOuvre(TDateTime(d))) d += 1;
  }
  return TDateTime(d);
}

TDateTime TParametresGrille::DebutSemaine(TDateTime ADate) const {
  return TDateTime(ADate.Valeur - JourDeLaDate(ADate));
}

TDateTime TParametresGrille::FinSemaine(TDateTime ADate) const {
  return TDateTime(ADate.Valeur + (6 - JourDeLaDate(ADate)));
}

Integer TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const {
  if (ADebut > AFin) return 0;
  const Integer semaines = Integer((std::trunc(AFin.Valeur) - std::trunc(ADebut.Valeur)) / 7);
  Integer nombre = semaines * FNbJoursOuvres;
  for (TDateTime d(ADebut.Valeur + 7.0 * semaines); d <= AFin; d = TDateTime(d.Valeur + 1))
    if (EstJourOuvre(d)) ++nombre;
  return nombre;
}

bool TParametresGrille::EstDemiJourneeLibre(Cardinal APlaceSemaine) const {
  if (FPlacesParJour == 0) return false;
  const Cardinal colonne = APlaceSemaine / FPlacesParJour;
  if (colonne > 6) return false;
  const bool matin = APlaceSemaine % FPlacesParJour < FPlaceDemiJourneeAbsence;
  return FJoursLibres(matin ? TypeDemiJournee::Matin : TypeDemiJournee::ApresMidi, Integer(colonne));
}

bool TParametresGrille::EstPlaceLibre(Cardinal APlaceSemaine) const {
  if (FPlacesParJour == 0) return false;
  const Cardinal colonne = APlaceSemaine / FPlacesParJour;
  if (colonne > 6) return false;
  const Cardinal place = APlaceSemaine % FPlacesParJour;
  const bool matinLibre = FJoursLibres(TypeDemiJournee::Matin, Integer(colonne));
  const bool apresMidiLibre = FJoursLibres(TypeDemiJournee::ApresMidi, Integer(colonne));
  return (place < FDemiPension.Debut && matinLibre) || (place >= FDemiPension.Fin && apresMidiLibre) ||
         (matinLibre && apresMidiLibre);
}

TypeDuree TParametresGrille::DureeDePlaces(Double ANombre) const { return FDureePlace * ANombre; }

Integer TParametresGrille::NombrePlacesDeDuree(const TypeDuree& ADuree) const {
  return TypeDuree::IntDivide(ADuree, FDureePlace);
}

TypeJoursSemaine TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const {
  TypeJoursSemaine jours;
  for (Integer c = 0; c < FNbJoursOuvres && c < 7; ++c)
    if (FJoursConcernesDemiPension[c]) jours.Include(TypeJourSemaine(c));
  return jours;
}

}  // namespace ql
