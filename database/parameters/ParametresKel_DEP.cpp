#include "database/parameters/ParametresKel_DEP.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

TParametresDEP::TParametresDEP()
    : FJoursFermeture(Construire<TArrayDemiJourOfTDateTime>(false)) {}

TParametresDEP::~TParametresDEP() = default;

void TParametresDEP::InitialiserParDefaut() {
  FSeuilDEP = 2.0 / 24.0;
  FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::SetSeuilDEP(Double valeur) {
  OutilsParametres::ModifierUn(*this, FSeuilDEP, valeur, 1);
}

void TParametresDEP::SetJourFermeture(TypeDemiJournee demiJournee, bool ajouter, TDateTime date) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Toujours(Cardinal(demiJournee), u"DJ");
  valeurs.Toujours(date, u"JO");
  valeurs.Toujours(ajouter, u"OA");
  OutilsParametres::Modifier(*this, 2, valeurs,
                             [&] { FJoursFermeture->Modifier(demiJournee, ajouter, date); });
}

void TParametresDEP::SetNbDemiJourneesOuvrees(Integer valeur) {
  OutilsParametres::ModifierUn(*this, FNbDemiJourneesOuvrees, valeur, 3);
}

void TParametresDEP::SetJoursFermeture(const TArrayDemiJourOfTDateTime& jours) {
  FJoursFermeture->Assigner(jours);
}

void TParametresDEP::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  switch (identifiant) {
    case 1: SetSeuilDEP(p.GetReal(u"")); break;
    case 2:
      SetJourFermeture(OutilsParametres::EnumDepuisCardinal<TypeDemiJournee>(
                           OutilsParametres::IndiceVerifie(p.GetCardinal(u"DJ"), 0, 1)),
                       p.GetBoolean(u"OA"), p.GetDateTime(u"JO"));
      break;
    case 3: SetNbDemiJourneesOuvrees(p.GetInteger(u"")); break;
    default: break;
  }
}

}  // namespace ql
