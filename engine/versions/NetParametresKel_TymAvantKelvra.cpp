#include "engine/versions/NetParametresKel_TymAvantKelvra.h"

#include <cstring>

#include "foundation/stores/ChaineCourte.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

namespace {

using namespace NetParametresBase;
namespace Places = PlacesAnciennes;

constexpr Integer TailleGrilleAncienne = 88;
constexpr Integer TailleLectureAutoAncienne = 360;
constexpr Integer NombreSemaines = 52;
constexpr Integer NombreDatesGeneration = 7;

}  // namespace

TNetParametresTymAvantKelvra::TNetParametresTymAvantKelvra(TNetBase* base)
    : TNetParametresBaseKelvra(base, nullptr, u"TYM") {}

Integer TNetParametresTymAvantKelvra::Majeure() const {
  const TypeVersion version = GetVersionBase();
  return version.Numeros.empty() ? 0 : version.Numeros[0];
}

void TNetParametresTymAvantKelvra::Donner(TypeJeuParametres jeu, Integer place,
                                          const TValeurAncienne& valeur) {
  if (IRecepteurParametresAnciens* recepteur = GetRecepteur())
    recepteur->RecevoirValeur(jeu, place, valeur);
}

void TNetParametresTymAvantKelvra::DonnerSemaines(IRecepteurParametresAnciens* recepteur,
                                                  const Byte* semaines52) {
  TypeDomaine premier;
  TypeDomaine second;
  for (Integer semaine = 1; semaine <= NombreSemaines; ++semaine) {
    if (semaines52[semaine - 1] != 0) premier.Inclure(semaine);
    else second.Inclure(semaine);
  }
  if (!recepteur) return;
  recepteur->RecevoirValeur(TypeJeuParametres::Annee, Places::Domaine1,
                            TValeurAncienne::DeDomaine(premier));
  recepteur->RecevoirValeur(TypeJeuParametres::Annee, Places::Domaine2,
                            TValeurAncienne::DeDomaine(second));
}

void TNetParametresTymAvantKelvra::Lire(IFormatter* lecteur) {
  TNetParametresBaseKelvra::Lire(lecteur);
  const bool ancien = Majeure() < 12;
  if (ancien) {
    Donner(TypeJeuParametres::Grille, Places::ReglageGrilleOctet,
           TValeurAncienne::DeOctet(LireOctet(lecteur)));
    Donner(TypeJeuParametres::Grille, Places::ReglageGrilleCardinal,
           TValeurAncienne::DeCardinal(LireCardinal(lecteur)));
    LireGrille(lecteur);
  }
  LireCalendrier(lecteur);
  if (ancien)
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 32,
           TValeurAncienne::DeOctet(LireOctet(lecteur)));
  LireLectureAuto(lecteur);
  if (ancien)
    Donner(TypeJeuParametres::Grille, Places::DureeGrilleMinutes,
           TValeurAncienne::DeCardinal(LireCardinal(lecteur)));
}

void TNetParametresTymAvantKelvra::LireGrille(IFormatter* lecteur) {
  const Integer majeure = Majeure();
  if (majeure < 11) {
    Byte grille[TailleGrilleAncienne];
    LireOctets(lecteur, grille, TailleGrilleAncienne);
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 4,
           TValeurAncienne::DeCardinal(PrendreLE<Cardinal>(grille + 4)));
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 8,
           TValeurAncienne::DeCardinal(PrendreLE<Cardinal>(grille + 8)));
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 28,
           TValeurAncienne::DeCardinal(PrendreLE<Cardinal>(grille + 28)));
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 32, TValeurAncienne::DeOctet(grille[32]));
    DonnerSemaines(GetRecepteur(), grille + 33);
  } else if (majeure == 11) {
    LireMarqueSection(lecteur);
    Cardinal valeurs[8];
    for (Cardinal& v : valeurs) v = LireCardinal(lecteur);
    LireMarqueSection(lecteur);
    // The same meanings as the raw part's values at 4, 8 and 28.
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 4, TValeurAncienne::DeCardinal(valeurs[1]));
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 8, TValeurAncienne::DeCardinal(valeurs[2]));
    Donner(TypeJeuParametres::Grille, Places::GrilleTym + 28, TValeurAncienne::DeCardinal(valeurs[7]));
  }
}

void TNetParametresTymAvantKelvra::LireCalendrier(IFormatter* lecteur) {
  Byte semaines[NombreSemaines];
  for (Byte& semaine : semaines) {
    LireMarqueSection(lecteur);
    semaine = LireOctet(lecteur);
    LireMarqueSection(lecteur);
  }
  DonnerSemaines(GetRecepteur(), semaines);
}

void TNetParametresTymAvantKelvra::LireLectureAuto(IFormatter* lecteur) {
  const Integer majeure = Majeure();
  if (majeure >= 20) return;
  const Integer base = Places::LectureAutoTym;
  const auto donner = [this](Integer place, const TValeurAncienne& valeur) {
    Donner(TypeJeuParametres::TachesAuto, place, valeur);
  };
  if (majeure < 11) {
    Byte r[TailleLectureAutoAncienne];
    LireOctets(lecteur, r, TailleLectureAutoAncienne);
    donner(base + 0, TValeurAncienne::DeOctet(r[0]));
    donner(base + 8, TValeurAncienne::DeDateHeure(TDateTime(PrendreLE<Double>(r + 8))));
    donner(base + 16, TValeurAncienne::DeCardinal(PrendreLE<Cardinal>(r + 16)));
    // A length byte and at most 255 characters: the length never reaches past the field.
    donner(base + 20, TValeurAncienne::DeTexte(ChaineCourte::TexteChaineCourteAnsi(r + 20, 255)));
    for (Integer i = 0; i < NombreDatesGeneration; ++i)
      donner(base + 280 + 8 * i,
             TValeurAncienne::DeDateHeure(TDateTime(PrendreLE<Double>(r + 280 + 8 * i))));
    donner(base + 336, TValeurAncienne::DeMot(PrendreLE<Word>(r + 336)));
    donner(base + 344, TValeurAncienne::DeDateHeure(TDateTime(PrendreLE<Double>(r + 344))));
    donner(base + 352, TValeurAncienne::DeOctet(r[352]));
  } else {
    LireMarqueSection(lecteur);
    donner(base + 0, TValeurAncienne::DeOctet(static_cast<Byte>(LireCardinal(lecteur))));
    donner(base + 8, TValeurAncienne::DeDateHeure(LireDateHeure(lecteur)));
    donner(base + 16, TValeurAncienne::DeCardinal(LireCardinal(lecteur)));
    donner(base + 20, TValeurAncienne::DeTexte(LireChaine(lecteur)));
    for (Integer i = 0; i < NombreDatesGeneration; ++i)
      donner(base + 280 + 8 * i, TValeurAncienne::DeDateHeure(LireDateHeure(lecteur)));
    donner(base + 336, TValeurAncienne::DeCardinal(LireCardinal(lecteur)));
    donner(base + 344, TValeurAncienne::DeDateHeure(LireDateHeure(lecteur)));
    donner(base + 352, TValeurAncienne::DeOctet(static_cast<Byte>(LireCardinal(lecteur))));
    LireMarqueSection(lecteur);
  }
  // The fields are complete: the set stores its record, the other fields keeping their values.
  donner(Places::LectureAutoTymFin, TValeurAncienne::DeBooleen(true));
}

}  // namespace ql
