#include "foundation/containers/UtilitaireKel_Duree.h"

#include <cmath>
#include <limits>

#include "foundation/containers/Times.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

struct Formateurs {
  Possede<TFormateurDureeEnHeuresEtMinutes> HeuresEtMinutes;
  Possede<TFormateurDureeEnHeuresEtMinutesEtSecondes> HeuresMinutesSecondes;
  Possede<TFormateurDureeEnHeuresEtCentiemes> HeuresEtCentiemes;
  Possede<TFormateurDureePourDebogage> Debogage;
  Possede<TFormateurDureeEnHeuresEtCentiemesMinimise> CentiemesMinimise;
  bool Inscrit = false;
  Integer ModeAffichage = 0;
};

Formateurs& Etat() {
  static Formateurs f;
  return f;
}

String SeparateurMilliers() {
  const Char c = TFormatSettings::Courant().ThousandSeparator;
  return c ? String(1, c) : String();
}

// Created on first use; the first creation registers the class's finalisation.
template <typename T, typename... A>
T* Partage(Possede<T>& formateur, A&&... args) {
  if (!formateur) {
    formateur = CreerPossede<T>(static_cast<A&&>(args)...);
    if (!Etat().Inscrit) {
      Etat().Inscrit = true;
      TClasseFinalisable::InscrireFinalisation<TOutilDuree>();
    }
  }
  return formateur.get();
}

TFormateurDureeEnHeuresEtMinutes* HeuresEtMinutes() {
  return Partage(Etat().HeuresEtMinutes, String(1, Times::CarHeures), String(),
                 SeparateurMilliers());
}

TFormateurDureeEnHeuresEtMinutesEtSecondes* HeuresMinutesSecondes() {
  return Partage(Etat().HeuresMinutesSecondes, String(1, Times::CarHeures), Times::ChaineMinutes,
                 String(1, Times::CarSecondes), SeparateurMilliers());
}

TFormateurDureeEnHeuresEtCentiemes* HeuresEtCentiemes() {
  return Partage(Etat().HeuresEtCentiemes);
}

TFormateurDureePourDebogage* Debogage() { return Partage(Etat().Debogage); }

TFormateurDureeEnHeuresEtCentiemesMinimise* CentiemesMinimise() {
  return Partage(Etat().CentiemesMinimise);
}

}  // namespace

String TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(const TypeDuree& ADuree) {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return String();
  return FloatToStr(ADuree.EnCentiemesDHeure() / 100.0L);
}

Integer TOutilDuree::GetModeAffichage() { return Etat().ModeAffichage; }

void TOutilDuree::SetModeAffichage(Integer AMode) { Etat().ModeAffichage = AMode; }

String TOutilDuree::DureeEnChaine(const TypeDuree& ADuree) {
  switch (Etat().ModeAffichage) {
    case 0:
      return HeuresEtMinutes()->DureeEnChaine(ADuree);
    case 1:
      return HeuresEtCentiemes()->DureeEnChaine(ADuree);
    default:
      return String();
  }
}

IPtr<IErreur> TOutilDuree::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) {
  switch (Etat().ModeAffichage) {
    case 0:
      return HeuresEtMinutes()->TryChaineEnDuree(AChaine, ADuree);
    case 1:
      return HeuresEtCentiemes()->TryChaineEnDuree(AChaine, ADuree);
    default:
      ADuree = DureeNulle;
      return nullptr;
  }
}

String TOutilDuree::DureeEnChaineHeuresEtMinutes(const TypeDuree& ADuree) {
  return HeuresEtMinutes()->DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::ChaineHeuresEtMinutesEnDuree(const String& AChaine, TypeDuree& ADuree) {
  return HeuresEtMinutes()->TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(const TypeDuree& ADuree) {
  return HeuresMinutesSecondes()->DureeEnChaine(ADuree);
}

String TOutilDuree::DureeEnChaineHeuresEtCentiemes(const TypeDuree& ADuree) {
  return HeuresEtCentiemes()->DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::ChaineHeuresEtCentiemesEnDuree(const String& AChaine,
                                                          TypeDuree& ADuree) {
  return HeuresEtCentiemes()->TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(const TypeDuree& ADuree) {
  return CentiemesMinimise()->DureeEnChaine(ADuree);
}

String TOutilDuree::DureeEnChaineDebug(const TypeDuree& ADuree) {
  return Debogage()->DureeEnChaine(ADuree);
}

TypeDuree TOutilDuree::NombrePlacesEnDuree(Double ANbPlaces, const TypeDuree& ADureePlace) {
  return ADureePlace * ANbPlaces;
}

Integer TOutilDuree::DureeEnNombrePlaces(const TypeDuree& ADuree, const TypeDuree& ADureePlace) {
  return TypeDuree::IntDivide(ADuree, ADureePlace);
}

TypeDuree TOutilDuree::NombrePlacesSHEnDuree(Double ANbPlaces, Cardinal APlacesParHeure) {
  return TypeDuree::CreerDepuisNombre(ANbPlaces, Double(APlacesParHeure) * HoursPerDay);
}

Integer TOutilDuree::DureeEnNombrePlacesSH(const TypeDuree& ADuree, Cardinal APlacesParHeure) {
  return ADuree.EnEntier(Double(APlacesParHeure) * HoursPerDay);
}

String TOutilDuree::DureePlacesEnChaine(Double ANbPlaces, const TypeDuree& ADureePlace) {
  return DureeEnChaine(NombrePlacesEnDuree(ANbPlaces, ADureePlace));
}

String TOutilDuree::DureePlacesSHEnChaine(Double ANbPlaces, Cardinal APlacesParHeure) {
  return DureeEnChaine(NombrePlacesSHEnDuree(ANbPlaces, APlacesParHeure));
}

String TOutilDuree::DureeMinutesEnChaine(Integer ANbMinutes) {
  return DureePlacesSHEnChaine(ANbMinutes, 60);
}

String TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(Integer ANbMinutes) {
  return DureeEnChaineHeuresEtMinutes(NombrePlacesSHEnDuree(ANbMinutes, 60));
}

Integer TOutilDuree::DureeChaineEnMinutes(const String& AChaine) {
  TypeDuree d;
  if (TryChaineEnDuree(AChaine, d) || d.EstNulle()) return 0;
  return d.EnEntier(MinsPerDay);
}

Cardinal TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(
    const TypeDuree& ADuree, const TypeDuree& ADureePasHoraire,
    TypeArrondisSelonPasHoraire ATypesArrondi) {
  Double n = ADuree / ADureePasHoraire;
  if (!std::isfinite(n)) return 0;
  // Quotients of durations carry rounding noise (75 mn / 30 mn is 2.5000000000000004): a count
  // within 1e-9 of a whole or half number is taken as that number before rounding.
  const Double demi = std::nearbyint(n * 2) / 2;
  if (std::fabs(n - demi) <= 1e-9) n = demi;
  Double compte;
  if (ATypesArrondi.Contains(TypeArrondiSelonPasHoraire::asph_Exces))
    compte = std::ceil(n);
  else if (ATypesArrondi.Contains(TypeArrondiSelonPasHoraire::asph_Defaut))
    compte = std::floor(n);
  else
    compte = std::nearbyint(n);  // halves to even under the default rounding mode
  if (compte < 1 && n > 0 &&
      ATypesArrondi.Contains(TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire))
    compte = 1;
  if (!(compte > 0)) return 0;
  constexpr Double maximum = std::numeric_limits<Cardinal>::max();
  return compte >= maximum ? std::numeric_limits<Cardinal>::max() : static_cast<Cardinal>(compte);
}

TypeDuree TOutilDuree::DureeArrondieSelonPasHoraire(const TypeDuree& ADuree,
                                                    const TypeDuree& ADureePasHoraire,
                                                    TypeArrondisSelonPasHoraire ATypesArrondi) {
  return ADureePasHoraire * Double(DureeArrondieEnNombrePlacesSelonPasHoraire(
                                ADuree, ADureePasHoraire, ATypesArrondi));
}

Cardinal TOutilDuree::NombrePlacesArrondieSelonPasHoraire(
    Cardinal ANombrePlaceSrc, const TypeDuree& ADureePasHoraireSrc,
    const TypeDuree& ADureePasHoraireDest, TypeArrondisSelonPasHoraire ATypesArrondi) {
  return DureeArrondieEnNombrePlacesSelonPasHoraire(ADureePasHoraireSrc * Double(ANombrePlaceSrc),
                                                    ADureePasHoraireDest, ATypesArrondi);
}

void TOutilDuree::Finaliser() {
  Formateurs& f = Etat();
  f.HeuresEtMinutes.reset();
  f.HeuresMinutesSecondes.reset();
  f.HeuresEtCentiemes.reset();
  f.Debogage.reset();
  f.CentiemesMinimise.reset();
  f.Inscrit = false;
}

}  // namespace ql
