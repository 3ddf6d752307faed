#include "database/parameters/ParametresKel_Brevet.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

void TParametresBrevet::InitialiserParDefaut() {
  FArrondiGeneral = TypeArrondi::DemiPointSuperieur;
  InitialiserSeuilsAffectation();
  FMasquerHistoireDesArts = false;
}

void TParametresBrevet::InitialiserSeuilsAffectation() {
  FSeuils[TypeGenreAffectationAuto::Aff_Auto_MaitriseA2] = 10u << 8;
  FSeuils[TypeGenreAffectationAuto::Aff_Auto_Avis] = 110u << 8;
}

void TParametresBrevet::SetArrondiGeneral(TypeArrondi valeur) {
  OutilsParametres::ModifierUn(*this, FArrondiGeneral, valeur, 0, Cardinal(valeur));
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto genre,
                                                    Cardinal seuil) {
  if (FSeuils[genre] == seuil) return;
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Cle(Cardinal(genre), u"GSAM");
  valeurs.Toujours(seuil, u"SAM");
  OutilsParametres::Modifier(*this, 1, valeurs, [&] { FSeuils[genre] = seuil; });
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(bool valeur) {
  OutilsParametres::ModifierUn(*this, FMasquerHistoireDesArts, valeur, 2);
}

void TParametresBrevet::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  using OutilsParametres::EnumDepuisCardinal;
  switch (identifiant) {
    case 0: SetArrondiGeneral(EnumDepuisCardinal<TypeArrondi>(p.GetCardinal(u""))); break;
    case 1:
      SetSeuilAffectationMaitrise(
          EnumDepuisCardinal<TypeGenreAffectationAuto>(
              OutilsParametres::IndiceVerifie(p.GetCardinal(u"GSAM"), 0, 1)),
          p.GetCardinal(u"SAM"));
      break;
    case 2: SetMasquerMatiereHistoireDesArts(p.GetBoolean(u"")); break;
    default: break;
  }
}

}  // namespace ql
