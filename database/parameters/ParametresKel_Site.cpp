#include "database/parameters/ParametresKel_Site.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

std::size_t TParametresSite::Indice(Integer pause) {
  return std::size_t(OutilsParametres::IndiceVerifie(Cardinal(pause), 1, 3) - 1);
}

void TParametresSite::Initialiser(Cardinal n) {
  FGenreActivation = TypeGenreActivation::Aucune;
  for (bool& a : FActivation) a = false;
  FPosition[0] = 1;
  if (n < 2) {
    FPosition[1] = 1;
    FPosition[2] = 1;
    FMaxProfs = 3;
  } else {
    FPosition[1] = n / 2;
    FPosition[2] = n - 1;
    FMaxProfs = n <= 4 ? n - 1 : 3;
  }
  FMaxEleves = FMaxProfs;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation v) {
  OutilsParametres::ModifierUn(*this, FGenreActivation, v, 0, Cardinal(v));
}

void TParametresSite::SetActivationPause(Integer pause, bool valeur) {
  bool& champ = FActivation[Indice(pause)];
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Cle(Cardinal(pause), u"PAU");
  valeurs.SiDifferent(champ, valeur, u"ACT");
  OutilsParametres::Modifier(*this, 1, valeurs, [&] { champ = valeur; });
}

void TParametresSite::SetPositionPause(Integer pause, Cardinal valeur) {
  Cardinal& champ = FPosition[Indice(pause)];
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Cle(Cardinal(pause), u"PAU");
  valeurs.SiDifferent(champ, valeur, u"POS");
  OutilsParametres::Modifier(*this, 2, valeurs, [&] { champ = valeur; });
}

void TParametresSite::SetMaxChangementsProfs(Cardinal valeur) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Cle(Cardinal(0), u"GRES");
  valeurs.SiDifferent(FMaxProfs, valeur, u"MAX");
  OutilsParametres::Modifier(*this, 3, valeurs, [&] { FMaxProfs = valeur; });
}

void TParametresSite::SetMaxChangementsEleves(Cardinal valeur) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.Cle(Cardinal(1), u"GRES");
  valeurs.SiDifferent(FMaxEleves, valeur, u"MAX");
  OutilsParametres::Modifier(*this, 3, valeurs, [&] { FMaxEleves = valeur; });
}

void TParametresSite::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  using OutilsParametres::IndiceVerifie;
  switch (identifiant) {
    case 0:
      SetGenreActivation(OutilsParametres::EnumDepuisCardinal<TypeGenreActivation>(p.GetCardinal(u"")));
      break;
    case 1: SetActivationPause(Integer(IndiceVerifie(p.GetCardinal(u"PAU"), 1, 3)), p.GetBoolean(u"ACT")); break;
    case 2: SetPositionPause(Integer(IndiceVerifie(p.GetCardinal(u"PAU"), 1, 3)), p.GetCardinal(u"POS")); break;
    case 3:
      if (IndiceVerifie(p.GetCardinal(u"GRES"), 0, 1) == 0)
        SetMaxChangementsProfs(p.GetCardinal(u"MAX"));
      else
        SetMaxChangementsEleves(p.GetCardinal(u"MAX"));
      break;
    default: break;
  }
}

}  // namespace ql
