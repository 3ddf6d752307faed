// Shared duration formatters and the conversions between durations, minutes and places of the
// time grid.
#pragma once

#include "foundation/values/FormateurDuree.h"
#include "foundation/core/ClasseFinalisable.h"
#include "platform/rtl/SetOf.h"

namespace ql {

enum class TypeArrondiSelonPasHoraire : Byte {
  asph_Defaut,
  asph_Exces,
  asph_PlusProche,
  asph_ExcesSiInferieurPasHoraire
};
QL_ENUM(TypeArrondiSelonPasHoraire, asph_Defaut, asph_Exces, asph_PlusProche,
        asph_ExcesSiInferieurPasHoraire)
using TypeArrondisSelonPasHoraire = SetOf<TypeArrondiSelonPasHoraire, 0, 3>;

// Hundredths of an hour in the shortest form ("1,5" for 1 h 30).
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
  QL_CLASS(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)

 public:
  // Empty for the empty and infinite durations, as the other forms.
  String DureeEnChaine(const TypeDuree& ADuree) override;
};

class TOutilDuree : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TOutilDuree, TClasseFinalisable)

 public:
  // 0: hours and minutes (the start value); 1: hours and hundredths; any other mode writes and
  // reads nothing.
  static Integer GetModeAffichage();
  static void SetModeAffichage(Integer AMode);

  static String DureeEnChaine(const TypeDuree& ADuree);
  static IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree);
  static String DureeEnChaineHeuresEtMinutes(const TypeDuree& ADuree);
  static IPtr<IErreur> ChaineHeuresEtMinutesEnDuree(const String& AChaine, TypeDuree& ADuree);
  static String DureeEnChaineHeuresEtMinutesEtSecondes(const TypeDuree& ADuree);
  static String DureeEnChaineHeuresEtCentiemes(const TypeDuree& ADuree);
  static IPtr<IErreur> ChaineHeuresEtCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree);
  static String DureeEnChaineHeuresEtCentiemesMinimise(const TypeDuree& ADuree);
  static String DureeEnChaineDebug(const TypeDuree& ADuree);

  static TypeDuree NombrePlacesEnDuree(Double ANbPlaces, const TypeDuree& ADureePlace);
  // 2147483647 for a place duration of exactly zero.
  static Integer DureeEnNombrePlaces(const TypeDuree& ADuree, const TypeDuree& ADureePlace);
  static TypeDuree NombrePlacesSHEnDuree(Double ANbPlaces, Cardinal APlacesParHeure);
  static Integer DureeEnNombrePlacesSH(const TypeDuree& ADuree, Cardinal APlacesParHeure);
  static String DureePlacesEnChaine(Double ANbPlaces, const TypeDuree& ADureePlace);
  static String DureePlacesSHEnChaine(Double ANbPlaces, Cardinal APlacesParHeure);
  static String DureeMinutesEnChaine(Integer ANbMinutes);
  static String DureeMinutesEnChaineHeuresEtMinutes(Integer ANbMinutes);
  // 0 when the text does not parse.
  static Integer DureeChaineEnMinutes(const String& AChaine);

  // The number of steps nearest to ADuree / ADureePasHoraire, halves to the even number.
  // asph_Exces rounds up and asph_Defaut down (asph_Exces wins when both are given);
  // asph_ExcesSiInferieurPasHoraire gives at least one step to a positive duration. A count
  // within 1e-9 of a whole or half number is that number; counts below 0, or not finite (no
  // step), are 0.
  static Cardinal DureeArrondieEnNombrePlacesSelonPasHoraire(
      const TypeDuree& ADuree, const TypeDuree& ADureePasHoraire,
      TypeArrondisSelonPasHoraire ATypesArrondi);
  static TypeDuree DureeArrondieSelonPasHoraire(const TypeDuree& ADuree,
                                                const TypeDuree& ADureePasHoraire,
                                                TypeArrondisSelonPasHoraire ATypesArrondi);
  static Cardinal NombrePlacesArrondieSelonPasHoraire(Cardinal ANombrePlaceSrc,
                                                      const TypeDuree& ADureePasHoraireSrc,
                                                      const TypeDuree& ADureePasHoraireDest,
                                                      TypeArrondisSelonPasHoraire ATypesArrondi);

  // Frees the shared formatters.
  static void Finaliser();
};

}  // namespace ql
