#include "database/blocks/NetParametresKel_Ressources.h"

#include "database/parameters/OutilsParametres.h"
#include "tables/parameters/ParametresKel_Ressources.h"

namespace ql {

using namespace OutilsParametres;

namespace NetParametresKel_Ressources {
namespace {
// The eight names of the parts and partitions, in the block's order.
constexpr String TypeNommagePartie::* NomsParties[] = {
    &TypeNommagePartie::FNomPartieFille,         &TypeNommagePartie::FNomPartieGarcon,
    &TypeNommagePartie::FNomPartie1Tiers,        &TypeNommagePartie::FNomPartie2Tiers,
    &TypeNommagePartie::FPartitionDedoublement,  &TypeNommagePartie::FPartitionUnTiersDeuxTiers,
    &TypeNommagePartie::FPartitionGarconsFilles, &TypeNommagePartie::FPartitionArbitraire};
}  // namespace
}  // namespace NetParametresKel_Ressources

TNetParametresRessources::TNetParametresRessources(TNetBase* base, TParametresRessources* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresRessources::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TypeNommagePartie& p = FJeu->NommageParties();
  EcrireBooleen(f, bool(p.FPrefixerAvecClasse));
  EcrireBooleen(f, bool(p.FPrefixerAvecMatiere));
  f->EcrireString(p.FPrefixeStd);
  f->EcrireString(String());  // a place older versions used; always empty
  for (const auto nom : NetParametresKel_Ressources::NomsParties) f->EcrireString(p.*nom);
  EcrireBooleen(f, bool(p.FPrefixerPartiesDblAvecClasse));
  f->EcrireString(p.FSuffixePartiesDbl);
  NetParametresBase::EcrireMarqueSection(f);
  const TypeNommageGroupe& g = FJeu->NommageGroupes();
  for (TEnumOptionsNomGroupe option : g.PatternNom) f->EcrireByte(Byte(option));
  f->EcrireString(g.SuffixeNom);
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireDouble(FJeu->QuotiteProfesseurParDefaut().Valeur());
}

void TNetParametresRessources::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TypeNommagePartie p = FJeu->NommageParties();
  p.FPrefixerAvecClasse = LireBooleen(f);
  p.FPrefixerAvecMatiere = LireBooleen(f);
  p.FPrefixeStd = LireChaine(f);
  LireChaine(f);
  for (const auto nom : NetParametresKel_Ressources::NomsParties) p.*nom = LireChaine(f);
  p.FPrefixerPartiesDblAvecClasse = LireBooleen(f);
  p.FSuffixePartiesDbl = LireChaine(f);
  FJeu->SetNommageParties(p);
  NetParametresBase::LireMarqueSection(f);
  TypeNommageGroupe g;
  for (TEnumOptionsNomGroupe& option : g.PatternNom)
    option = EnumDepuisCardinal<TEnumOptionsNomGroupe>(NetParametresBase::LireOctet(f));
  g.SuffixeNom = LireChaine(f);
  FJeu->SetNommageGroupes(g);
  NetParametresBase::LireMarqueSection(f);
  FJeu->SetQuotiteProfesseurParDefaut(LireDouble(f));
}

}  // namespace ql
