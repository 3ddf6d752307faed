#include "tables/parameters/ParametresKel_Notation.h"

#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace ParametresKel_Notation {

enum OrdreNotation : Integer {
  OrdreGenreSurmarkParDefaut = 0,
  OrdreEcartSurmarkHaut = 1,
  OrdreEcartSurmarkBas = 2,
  OrdreAfficherMoyenneGenerale = 3,
  OrdreResultatAfficherRegroupement = 4,
  OrdreNotationParDefaut = 5,
  OrdreBaremeServiceNotation = 6,
  OrdreTaillesMaxAppreciation = 7,
  OrdreAfficherMoyenneAnnuelleDesServices = 8,
  OrdreAfficherMoyenneGeneraleSuiviPluriannuel = 9,
  OrdreAfficherAbbreviationNiveauDAcquisition = 10,
};

constexpr Cardinal TailleMaxAppreciationParDefaut = 255;

String NomTaille(Integer AGenre) { return Format(u"App%d", {AGenre}); }

// An enumeration replayed from the order journal as its ordinal.
template <typename E>
E EnumerationDepuisOrdre(Cardinal AValeur, StringView ANom) {
  const Int64 maximum = TypeInfoOf<E>()->MaxValue;
  if (Int64(AValeur) > maximum)
    throw ERangeError(Format(u"Paramètres de notation : %s hors limites (%u, attendu de 0 à %d)",
                             {String(ANom), AValeur, maximum}));
  return E(AValeur);
}


}  // namespace ParametresKel_Notation

using namespace ParametresKel_Notation;

TParametresNotation::TParametresNotation() { InitialiserParDefaut(); }

void TParametresNotation::InitialiserParDefaut() {
  FGenreSurmarkParDefaut = TypeGenreSurmark::SurLEtablissement;
  FEcartSurmarkHaut = 2;
  FEcartSurmarkBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 20 * 256;
  for (Cardinal& taille : FTaillesMaxAppreciation.Valeurs) taille = TailleMaxAppreciationParDefaut;
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
}

Cardinal TParametresNotation::TailleMaxAppreciation(TypeGenreAppreciation AGenre) const {
  if (std::size_t(AGenre) >= TypeTaillesMaxAppreciation::Nombre) throw ERangeError(SValeurHorsLimites);
  return FTaillesMaxAppreciation[AGenre];
}

void TParametresNotation::SetGenreSurmarkParDefaut(TypeGenreSurmark AValeur) {
  if (FGenreSurmarkParDefaut == AValeur) return;
  DebuterModification();
  FGenreSurmarkParDefaut = AValeur;
  EmettreOrdre(OrdreGenreSurmarkParDefaut, {CreerParametreCardinal(Cardinal(AValeur), String())});
}

void TParametresNotation::SetEcartSurmarkHaut(Cardinal AValeur) {
  ModifierValeur(FEcartSurmarkHaut, AValeur, OrdreEcartSurmarkHaut, String());
}

void TParametresNotation::SetEcartSurmarkBas(Cardinal AValeur) {
  ModifierValeur(FEcartSurmarkBas, AValeur, OrdreEcartSurmarkBas, String());
}

void TParametresNotation::SetAfficherMoyenneGenerale(bool AValeur) {
  ModifierValeur(FAfficherMoyenneGenerale, AValeur, OrdreAfficherMoyenneGenerale, String());
}

void TParametresNotation::SetResultatAfficherRegroupement(bool AValeur) {
  ModifierValeur(FResultatAfficherRegroupement, AValeur, OrdreResultatAfficherRegroupement, String());
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
  if (FNotationParDefaut == AValeur) return;
  DebuterModification();
  FNotationParDefaut = AValeur;
  EmettreOrdre(OrdreNotationParDefaut, {CreerParametreCardinal(Cardinal(AValeur), String())});
}

void TParametresNotation::SetBaremeServiceNotation(Cardinal AValeur) {
  ModifierValeur(FBaremeServiceNotation, AValeur, OrdreBaremeServiceNotation, String());
}

void TParametresNotation::SetTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& AValeurs) {
  TableauParametres changes;
  for (std::size_t g = 0; g < TypeTaillesMaxAppreciation::Nombre; ++g)
    if (AValeurs.Valeurs[g] != FTaillesMaxAppreciation.Valeurs[g])
      changes.push_back(CreerParametreCardinal(AValeurs.Valeurs[g], NomTaille(Integer(g))));
  if (changes.empty()) return;
  DebuterModification();
  FTaillesMaxAppreciation = AValeurs;
  EmettreOrdre(OrdreTaillesMaxAppreciation, changes);
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(bool AValeur) {
  ModifierValeur(FAfficherMoyenneAnnuelleDesServices, AValeur, OrdreAfficherMoyenneAnnuelleDesServices, String());
}

void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur) {
  ModifierValeur(FAfficherMoyenneGeneraleSuiviPluriannuel, AValeur, OrdreAfficherMoyenneGeneraleSuiviPluriannuel,
                 String());
}

void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(bool AValeur) {
  ModifierValeur(FAfficherAbbreviationNiveauDAcquisition, AValeur, OrdreAfficherAbbreviationNiveauDAcquisition,
                 String());
}

void TParametresNotation::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& P) {
  const String s;
  switch (AIdentifiant) {
    case OrdreGenreSurmarkParDefaut:
      SetGenreSurmarkParDefaut(EnumerationDepuisOrdre<TypeGenreSurmark>(P.GetCardinal(s), u"genre de Surmark"));
      break;
    case OrdreEcartSurmarkHaut: SetEcartSurmarkHaut(P.GetCardinal(s)); break;
    case OrdreEcartSurmarkBas: SetEcartSurmarkBas(P.GetCardinal(s)); break;
    case OrdreAfficherMoyenneGenerale: SetAfficherMoyenneGenerale(P.GetBoolean(s)); break;
    case OrdreResultatAfficherRegroupement: SetResultatAfficherRegroupement(P.GetBoolean(s)); break;
    case OrdreNotationParDefaut:
      SetNotationParDefaut(EnumerationDepuisOrdre<TypeGenreNotation>(P.GetCardinal(s), u"notation par défaut"));
      break;
    case OrdreBaremeServiceNotation: SetBaremeServiceNotation(P.GetCardinal(s)); break;
    case OrdreTaillesMaxAppreciation: {
      TypeTaillesMaxAppreciation tailles = FTaillesMaxAppreciation;
      for (std::size_t g = 0; g < TypeTaillesMaxAppreciation::Nombre; ++g)
        P.TryGetCardinal(NomTaille(Integer(g)), tailles.Valeurs[g]);
      SetTaillesMaxAppreciation(tailles);
      break;
    }
    case OrdreAfficherMoyenneAnnuelleDesServices: SetAfficherMoyenneAnnuelleDesServices(P.GetBoolean(s)); break;
    case OrdreAfficherMoyenneGeneraleSuiviPluriannuel: SetAfficherMoyenneGeneraleSuiviPluriannuel(P.GetBoolean(s)); break;
    case OrdreAfficherAbbreviationNiveauDAcquisition: SetAfficherAbbreviationNiveauDAcquisition(P.GetBoolean(s)); break;
    default: break;
  }
}

}  // namespace ql
