// The time grid of the school's week: worked days, sequences and places of a day, the grid's first
// week day, the half-board period and its services, the half-day breaks, the free half-days; and
// the day arithmetic the rest of the program asks of it.
//
// Three numberings of week days meet here: the run-time week day of a date (1 Sunday ... 7
// Saturday), the grid day index 0..6 counted from PremierJourSemaine (JoursOuvres is indexed by
// it), and the worked column 0..NbJoursOuvres-1 (JoursConcernesDemiPension, JoursLibres and the
// week places are indexed by it). A week place is column * PlacesParJour + place of the day.
#pragma once

#include <array>

#include "foundation/values/Duree.h"
#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_JourLibre.h"
#include "tables/types/Type_JoursSemaine.h"

namespace ql {

// Week w (1..52) and day d (0..6) at (w - 1) * 7 + d.
inline constexpr Integer NombreSemainesRemplissage = 52;
using TypeRemplissage = std::array<Cardinal, NombreSemainesRemplissage * 7>;

// One break per half day, in day order: 1 or 2.
using TypeInterClasseDemiJournee = Integer;

inline constexpr Integer NombreServicesDemiPension = 4;

struct TypeServiceDemiPension {
  Cardinal Debut = 0;
  Cardinal Fin = 0;
  Cardinal Effectif = 0;
  TypeRemplissage Remplissage{};
  bool Actif = false;
};

struct TypeDemiPension {
  bool Activation = false;
  bool ActivationRepartition = false;
  Cardinal Debut = 0;
  Cardinal Fin = 0;
  std::array<TypeServiceDemiPension, NombreServicesDemiPension> ServicesDemiPension{};
};

// Indexed by break - 1.
struct TypeInterClasse {
  std::array<bool, 2> Active{};
  std::array<Byte, 2> Place{255, 255};  // 255: no place
};

// By grid day index.
using TypeJoursGrille = std::array<bool, 7>;

// What the school base gives a grid when it resets its parameter sets.
struct TypeValeursInitialesGrille {
  TypeJoursGrille JoursOuvres{};
  Cardinal PremierJourSemaine = 2;
  Cardinal PlacesParSequence = 0;
  Cardinal SequencesParJour = 0;
  TypeDuree DureeSequence;
};

class TParametresGrille : public TParametresBase {
  QL_CLASS(TParametresGrille, TParametresBase)

 public:
  // Holds the defaults from the start.
  TParametresGrille();

  // Days 0 to 5 worked from Monday, the country's sequences, one-hour sequences.
  static TypeValeursInitialesGrille ValeursInitialesGrille();
  void InitialiserParDefaut() override;
  // Records nothing. Raises ERangeError for a first day outside 1..7.
  void InitialiserDepuisValeurs(const TypeValeursInitialesGrille& AValeurs);
  // Orders 0 to 24; a service, week, day, column, half day or break outside what the grid holds
  // is refused with ERangeError before anything changes.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  // --- Stored values ---
  Cardinal PlacesParSequence() const { return FPlacesParSequence; }
  Cardinal SequencesParJour() const { return FSequencesParJour; }
  TypeDuree DureeSequence() const { return FDureeSequence; }
  Cardinal PremierJourSemaine() const { return FPremierJourSemaine; }
  const TypeJoursGrille& JoursOuvres() const { return FJoursOuvres; }
  const TypeDemiPension& DemiPension() const { return FDemiPension; }
  bool JourneeContinue() const { return FJourneeContinue; }
  const TypeJoursGrille& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeInterClasse& InterClasse() const { return FInterClasse; }
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  bool AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GrilleImposeeParTym() const { return FGrilleImposeeParTym; }
  Cardinal PlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }

  // Service 0..3, break 1..2; ERangeError outside.
  TypeServiceDemiPension GetServiceDemiPension(Integer AService) const;
  bool GetInterClasseActive(TypeInterClasseDemiJournee AInterClasse) const;
  Byte GetInterClassePlace(TypeInterClasseDemiJournee AInterClasse) const;

  // --- Derived values (Recalculer) ---
  Integer NbJoursOuvres() const { return FNbJoursOuvres; }
  Cardinal PlacesParJour() const { return FPlacesParJour; }
  Cardinal DernierePlaceJour() const { return FDernierePlaceJour; }
  TypeDuree DureePlace() const { return FDureePlace; }
  Integer DerniereColonne() const { return FDerniereColonne; }
  Cardinal NbPlacesSemaine() const { return FNbPlacesSemaine; }
  Cardinal DernierePlaceSemaine() const { return FDernierePlaceSemaine; }
  Cardinal DernierMotPlacesSemaine() const { return FDernierMotPlacesSemaine; }
  Cardinal NbMotsPlacesSemaine() const { return FNbMotsPlacesSemaine; }
  Integer DureeSequenceMinutes() const { return FDureeSequenceMinutes; }
  Integer DureePlaceMinutes() const { return FDureePlaceMinutes; }
  Cardinal PlacesParSemaineCalendaire() const { return FPlacesParSemaineCalendaire; }
  // Leaves the derived values as they were when a day has no place or no day is worked.
  void Recalculer();
  // The half-board period and its four services back to their defaults.
  void ReinitialiserDemiPension();

  // --- Setters: nothing when unchanged, else announce, store, record the order ---
  void SetPlacesParSequence(Cardinal AValeur);                                          // 0
  void SetSequencesParJour(Cardinal AValeur);                                           // 1
  void SetDureeSequence(const TypeDuree& AValeur);                                      // 2
  // Raises ERangeError outside 1..7. Moves neither JoursOuvres nor JoursLibres.
  void SetPremierJourSemaine(Cardinal AValeur);                                         // 4
  void SetDemiPensionServiceRemplissageJour(Cardinal AService, Cardinal ASemaine, Cardinal AJour,
                                            Cardinal AValeur);                          // 9
  // One order 9 per changed value (the whole table at once while orders are suppressed).
  void SetDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur);
  void SetDemiPensionServiceActif(Cardinal AService, bool AValeur);                     // 10
  // Services AService to 3 inactive; nothing when none of them is active.
  void SetDemiPensionServicesInactifsDepuis(Cardinal AService);                        // 11
  void SetDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur);              // 12
  void SetDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin);  // 13
  void SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin);                          // 14
  void SetDemiPensionActivations(bool AActivation, bool AActivationRepartition);         // 15
  // Set to true, the half-board period is reset (Debut = Fin = PlacesParJour).
  void SetJourneeContinue(bool AValeur);                                                // 16
  void SetJourConcerneDemiPension(Cardinal AJour, bool AValeur);                        // 17
  void SetInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur);     // 18
  void SetInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Integer AValeur);   // 19
  void SetJourLibre(Cardinal ADemiJour, Cardinal AJour, bool AVAleur);                  // 20
  void SetAvecHeuresPleinesApresMidi(bool AValeur);                                     // 21
  void SetGrilleImposeeParTym(bool AValeur);                                            // 22
  // One value "JO<d>" per changed day; publishes "JOURSOUVRES"; always recomputes.
  void SetJoursOuvres(const TypeJoursGrille& AJours);                                   // 23
  void SetPlaceDemiJourneeAbsence(Cardinal AValeur);                                    // 24

  // --- Day arithmetic (P = PremierJourSemaine) ---
  // Run-time week day (1..7) to grid day index.
  Integer JourRelatif(Integer AJourPlateforme) const;
  // Grid day index to run-time week day.
  Integer JourAbsolu(Integer AJour) const;
  Integer JourDeLaDate(TDateTime ADate) const;
  // Day counted from Monday (0..6) to grid day index.
  Integer JourDeSemaineRelatif(Integer AJourDepuisLundi) const;
  bool EstJourOuvre(TDateTime ADate) const;
  // -1 when no day is worked.
  Integer DernierJourOuvre() const;
  // N minus the days among grid days 1..N that are not worked (the worked column of a worked
  // day N when day 0 is worked).
  Integer NombreJoursOuvres(Integer AJour) const;
  Integer NombreJoursOuvresDeLaDate(TDateTime ADate) const;
  // Grid day of the worked day of rank K (from 0); K itself when fewer days are worked.
  Integer JourOuvreDeRang(Integer ARang) const;
  Integer JourAbsoluOuvreDeRang(Integer ARang) const;
  String NomJour(Integer AJour, bool ANomLong) const;
  // N times: one day on, then on to a worked day.
  TDateTime AvancerJoursOuvres(Integer ANombre, TDateTime ADate) const;
  // The date itself or the nearest earlier date that is the grid's first week day.
  TDateTime DebutSemaine(TDateTime ADate) const;
  // The date itself or the nearest later date that is the grid's last week day.
  TDateTime FinSemaine(TDateTime ADate) const;
  // Both included; 0 when the start is after the end.
  Integer NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;
  bool EstDemiJourneeLibre(Cardinal APlaceSemaine) const;
  bool EstPlaceLibre(Cardinal APlaceSemaine) const;
  TypeDuree DureeDePlaces(Double ANombre) const;
  // $7FFFFFFF when DureePlace is zero.
  Integer NombrePlacesDeDuree(const TypeDuree& ADuree) const;
  // Each worked column whose half-board flag is set.
  TypeJoursSemaine JoursConcernesDemiPensionEnEnsemble() const;

 private:
  Cardinal FPlacesParSequence = 0;
  Cardinal FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  Cardinal FPremierJourSemaine = 2;
  TypeJoursGrille FJoursOuvres{};
  TypeDemiPension FDemiPension;
  bool FJourneeContinue = false;
  TypeJoursGrille FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse;
  TypeDemiJoursLibres FJoursLibres;
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeParTym = false;
  Cardinal FPlaceDemiJourneeAbsence = 0;

  Integer FNbJoursOuvres = 0;
  Cardinal FPlacesParJour = 0;
  Cardinal FDernierePlaceJour = 0;
  TypeDuree FDureePlace;
  Integer FDerniereColonne = 0;
  Cardinal FNbPlacesSemaine = 0;
  Cardinal FDernierePlaceSemaine = 0;
  Cardinal FDernierMotPlacesSemaine = 0;
  Cardinal FNbMotsPlacesSemaine = 0;
  Integer FDureeSequenceMinutes = 0;
  Integer FDureePlaceMinutes = 0;
  Cardinal FPlacesParSemaineCalendaire = 0;
};

}  // namespace ql
