#include "tables/parameters/ParametresKel_Previsionnel.h"

#include "foundation/values/DictionnaireParametres.h"

namespace ql {
namespace ParametresKel_Previsionnel {
enum Ordre : Integer {
  OrdrePreferences,
  OrdreAffecterServicesSansDiscipline,
  OrdreTenirCompteIndisposRepartition,
  OrdreTotalDGH,
  OrdreTotalHS,
  OrdreNombreElevesParClasse,
  OrdreNombreElevesParGroupe
};
inline constexpr StringView NomCalculParClasse = u"CALCLASSE";
inline constexpr StringView NomColsMasquees = u"COLSMASQ";
inline constexpr StringView NomDateRecup = u"DATERECUP";
}  // namespace ParametresKel_Previsionnel
using namespace ParametresKel_Previsionnel;

void TParametresPrevisionnel::InitialiserParDefaut() {
  PreferencesPrevParDefaut(FPreferences);
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FTotalDGH = TypeDuree{};
  FTotalHS = TypeDuree{};
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) {
  switch (AIdentifiant) {
    case OrdrePreferences: {
      TypePreferencesPrev p = FPreferences;
      bool b;
      Cardinal c;
      TDateTime d;
      if (AParametres.TryGetBoolean(String(NomCalculParClasse), b)) p.CalculParClassePrev = b;
      if (AParametres.TryGetCardinal(String(NomColsMasquees), c)) p.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(c);
      if (AParametres.TryGetDateTime(String(NomDateRecup), d)) p.DateRecup = d;
      SetPreferences(p);
      break;
    }
    case OrdreAffecterServicesSansDiscipline: SetAffecterServicesSansDiscipline(AParametres.GetBoolean(u"")); break;
    case OrdreTenirCompteIndisposRepartition: SetTenirCompteIndisposRepartition(AParametres.GetBoolean(u"")); break;
    case OrdreTotalDGH: SetTotalDGH(AParametres.GetReal(u"")); break;
    case OrdreTotalHS: SetTotalHS(AParametres.GetReal(u"")); break;
    case OrdreNombreElevesParClasse: SetNombreElevesParClasseParDefaut(AParametres.GetCardinal(u"")); break;
    case OrdreNombreElevesParGroupe: SetNombreElevesParGroupeParDefaut(AParametres.GetCardinal(u"")); break;
    default: break;
  }
}

void TParametresPrevisionnel::SetPreferences(const TypePreferencesPrev& APreferences) {
  TableauParametres parametres;
  Integer nombre = 0;
  if (bool(APreferences.CalculParClassePrev) != bool(FPreferences.CalculParClassePrev))
    AjouterParametre(parametres, CreerParametreBooleen(bool(APreferences.CalculParClassePrev), String(NomCalculParClasse)).get(), nombre);
  if (!(APreferences.ColsMasquees == FPreferences.ColsMasquees))
    AjouterParametre(parametres,
                     CreerParametreCardinal(TMethodesOptionsColService::EnsembleEnCardinal(APreferences.ColsMasquees),
                                            String(NomColsMasquees)).get(),
                     nombre);
  if (APreferences.DateRecup.Valeur != FPreferences.DateRecup.Valeur)
    AjouterParametre(parametres, CreerParametreDateTime(APreferences.DateRecup, String(NomDateRecup)).get(), nombre);
  if (nombre == 0) return;
  DebuterModification();
  FPreferences = APreferences;
  if (!EnregistrementInutile()) EnregistrerModification(OrdrePreferences, parametres, nombre);
  Publier(&FPreferences, String());
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(bool AValeur) {
  ModifierValeur(FAffecterServicesSansDiscipline, AValeur, OrdreAffecterServicesSansDiscipline, u"");
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(bool AValeur) {
  ModifierValeur(FTenirCompteIndisposRepartition, AValeur, OrdreTenirCompteIndisposRepartition, u"");
}

void TParametresPrevisionnel::SetTotalDGH(Double AValeur) { ModifierValeur(FTotalDGH.FValeur, AValeur, OrdreTotalDGH, u""); }

void TParametresPrevisionnel::SetTotalHS(Double AValeur) { ModifierValeur(FTotalHS.FValeur, AValeur, OrdreTotalHS, u""); }

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(Cardinal AValeur) {
  ModifierValeur(FNombreElevesParClasseParDefaut, AValeur, OrdreNombreElevesParClasse, u"");
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(Cardinal AValeur) {
  ModifierValeur(FNombreElevesParGroupeParDefaut, AValeur, OrdreNombreElevesParGroupe, u"");
}

}  // namespace ql
