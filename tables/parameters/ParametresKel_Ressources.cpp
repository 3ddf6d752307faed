#include "tables/parameters/ParametresKel_Ressources.h"

#include "foundation/values/DictionnaireParametres.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
namespace ParametresKel_Ressources {
enum Ordre : Integer { OrdreNommageParties = 1, OrdreNommageGroupes = 2, OrdreQuotite = 3 };

// A field of the part-naming rule and the name of its value in the orders, in the record's order.
struct ChampNommage {
  StringView Nom;
  ByteBool TypeNommagePartie::*Booleen;
  String TypeNommagePartie::*Texte;
};
constexpr ChampNommage ChampsNommageParties[] = {
    {u"PrefAvecClasse", &TypeNommagePartie::FPrefixerAvecClasse, nullptr},
    {u"PrefAvecMatiere", &TypeNommagePartie::FPrefixerAvecMatiere, nullptr},
    {u"PrefStd", nullptr, &TypeNommagePartie::FPrefixeStd},
    {u"NomPartFille", nullptr, &TypeNommagePartie::FNomPartieFille},
    {u"NomPartGars", nullptr, &TypeNommagePartie::FNomPartieGarcon},
    {u"NomPart1Tiers", nullptr, &TypeNommagePartie::FNomPartie1Tiers},
    {u"NomPart2Tiers", nullptr, &TypeNommagePartie::FNomPartie2Tiers},
    {u"PartitionDed", nullptr, &TypeNommagePartie::FPartitionDedoublement},
    {u"PartitionUnTiers2Tiers", nullptr, &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {u"PartitionGarsFilles", nullptr, &TypeNommagePartie::FPartitionGarconsFilles},
    {u"PartitionArb", nullptr, &TypeNommagePartie::FPartitionArbitraire},
    {u"PrefPartiesDblAvecClasse", &TypeNommagePartie::FPrefixerPartiesDblAvecClasse, nullptr},
    {u"PrefSuffPartiesDebl", nullptr, &TypeNommagePartie::FSuffixePartiesDbl},
};
constexpr StringView NomPatternNom = u"PatternNom";
constexpr StringView NomSuffixeNom = u"SuffixeNom";

Cardinal PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
  Cardinal valeur = 0;
  for (std::size_t i = 0; i < APattern.size(); ++i) valeur |= Cardinal(APattern[i]) << (8 * i);
  return valeur;
}
TypePatternNommageGroupe PatternDepuisCardinal(Cardinal AValeur) {
  TypePatternNommageGroupe pattern{};
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = TEnumOptionsNomGroupe(Byte(AValeur >> (8 * i)));
  return pattern;
}
}  // namespace ParametresKel_Ressources
using namespace ParametresKel_Ressources;

void TParametresRessources::InitialiserParDefaut() {
  NommagePartieParDefaut(FNommageParties);
  NommageGroupeParDefaut(FNommageGroupes);
  FQuotiteProfesseurParDefaut = Type_ParametresCalculateur::ParametresSelonPays().QuotiteProfesseurParDefautDef;
}

void TParametresRessources::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) {
  switch (AIdentifiant) {
    case OrdreNommageParties: {
      TypeNommagePartie nommage = FNommageParties;
      for (const ChampNommage& c : ChampsNommageParties) {
        bool b;
        if (c.Booleen && AParametres.TryGetBoolean(String(c.Nom), b)) nommage.*c.Booleen = b;
        if (c.Texte) AParametres.TryGetChaine(String(c.Nom), nommage.*c.Texte);
      }
      SetNommageParties(nommage);
      break;
    }
    case OrdreNommageGroupes: {
      TypeNommageGroupe nommage = FNommageGroupes;
      Cardinal pattern;
      if (AParametres.TryGetCardinal(String(NomPatternNom), pattern)) nommage.PatternNom = PatternDepuisCardinal(pattern);
      AParametres.TryGetChaine(String(NomSuffixeNom), nommage.SuffixeNom);
      SetNommageGroupes(nommage);
      break;
    }
    case OrdreQuotite: SetQuotiteProfesseurParDefaut(AParametres.GetReal(u"")); break;
    default: break;
  }
}

void TParametresRessources::SetNommageParties(const TypeNommagePartie& ANommage) {
  TableauParametres parametres;
  Integer nombre = 0;
  for (const ChampNommage& c : ChampsNommageParties) {
    if (c.Booleen && bool(ANommage.*c.Booleen) != bool(FNommageParties.*c.Booleen))
      AjouterParametre(parametres, CreerParametreBooleen(bool(ANommage.*c.Booleen), String(c.Nom)).get(), nombre);
    if (c.Texte && ANommage.*c.Texte != FNommageParties.*c.Texte)
      AjouterParametre(parametres, CreerParametreString(ANommage.*c.Texte, String(c.Nom)).get(), nombre);
  }
  if (nombre == 0) return;
  DebuterModification();
  FNommageParties = ANommage;
  if (!EnregistrementInutile()) EnregistrerModification(OrdreNommageParties, parametres, nombre);
  Publier(&FNommageParties, String());
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& ANommage) {
  TableauParametres parametres;
  Integer nombre = 0;
  if (ANommage.PatternNom != FNommageGroupes.PatternNom)
    AjouterParametre(parametres, CreerParametreCardinal(PatternEnCardinal(ANommage.PatternNom), String(NomPatternNom)).get(),
                     nombre);
  if (ANommage.SuffixeNom != FNommageGroupes.SuffixeNom)
    AjouterParametre(parametres, CreerParametreString(ANommage.SuffixeNom, String(NomSuffixeNom)).get(), nombre);
  if (nombre == 0) return;
  DebuterModification();
  FNommageGroupes = ANommage;
  if (!EnregistrementInutile()) EnregistrerModification(OrdreNommageGroupes, parametres, nombre);
  Publier(&FNommageGroupes, String());
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(Double AValeur) {
  ModifierValeur(FQuotiteProfesseurParDefaut.FValeur, AValeur, OrdreQuotite, u"");
}

}  // namespace ql
