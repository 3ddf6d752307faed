#include "business/objects/VerDuree.h"

#include <cmath>

#include "database/base/BaseXiVer.h"
#include "foundation/containers/UtilitaireKel_Duree.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql::VerDuree {

namespace {
constexpr Double MinutesParJour = 1440;

TypeDuree DureePlaceCourante() {
  const TBaseXiVer* b = GetBaseCourante();
  return b && b->ParametresGrille ? b->ParametresGrille->DureePlace() : TypeDuree{};
}
}  // namespace

void StrDureeEnPlaces(Cardinal ANombrePlaces, String& ATexte) {
  ATexte = TOutilDuree::DureeEnChaine(TypeDuree::CreerDepuisValeur(Double(ANombrePlaces) * DureePlaceCourante().Valeur()));
}

void StrDureeEnMinutes(Integer AMinutes, String& ATexte) {
  ATexte = TOutilDuree::DureeEnChaine(TypeDuree::CreerDepuisValeur(Double(AMinutes) / MinutesParJour));
}

Int64 MinutesDePlaces(Cardinal ANombrePlaces) {
  const Double minutes = DureePlaceCourante().Valeur() * MinutesParJour;
  // An empty length (NaN) counts no minute.
  if (!std::isfinite(minutes)) return 0;
  return Int64(ANombrePlaces) * Int64(std::nearbyint(minutes));
}

Int64 HeuresDePlaces(Cardinal ANombrePlaces) { return MinutesDePlaces(ANombrePlaces) / 60; }

void StrDureeHeuresMinutes(String& ATexte, TDateTime AHeure) {
  Word heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeTime(AHeure, heures, minutes, secondes, millisecondes);
  if (heures >= 1)
    ATexte = IntToStr(heures) + u"h" + (minutes < 10 ? u"0" : u"") + IntToStr(minutes);
  else
    ATexte = IntToStr(minutes) + u"min";
}

}  // namespace ql::VerDuree
