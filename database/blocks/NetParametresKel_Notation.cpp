#include "database/blocks/NetParametresKel_Notation.h"

#include "database/parameters/OutilsParametres.h"
#include "tables/parameters/ParametresKel_Notation.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresNotation::TNetParametresNotation(TNetBase* base, TParametresNotation* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresNotation::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresNotation& j = *FJeu;
  f->EcrireCardinal(Cardinal(j.GenreSurmarkParDefaut()));
  f->EcrireCardinal(j.EcartSurmarkHaut());
  f->EcrireCardinal(j.EcartSurmarkBas());
  f->EcrireCardinal(Cardinal(j.NotationParDefaut()));
  EcrireBooleen(f, j.AfficherMoyenneGenerale());
  EcrireBooleen(f, j.ResultatAfficherRegroupement());
  f->EcrireCardinal(j.BaremeServiceNotation());
  for (Cardinal taille : j.TaillesMaxAppreciation().Valeurs) {
    NetParametresBase::EcrireMarqueSection(f);
    f->EcrireCardinal(taille);
    NetParametresBase::EcrireMarqueSection(f);
  }
  EcrireBooleen(f, j.AfficherMoyenneAnnuelleDesServices());
  EcrireBooleen(f, j.AfficherMoyenneGeneraleSuiviPluriannuel());
  EcrireBooleen(f, j.AfficherAbbreviationNiveauDAcquisition());
}

void TNetParametresNotation::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresNotation& j = *FJeu;
  const TypeVersion version = GetVersionBase();
  j.SetGenreSurmarkParDefaut(EnumDepuisCardinal<TypeGenreSurmark>(LireCardinal(f)));
  j.SetEcartSurmarkHaut(LireCardinal(f));
  j.SetEcartSurmarkBas(LireCardinal(f));
  j.SetNotationParDefaut(EnumDepuisCardinal<TypeGenreNotation>(LireCardinal(f)));
  j.SetAfficherMoyenneGenerale(LireBooleen(f));
  j.SetResultatAfficherRegroupement(LireBooleen(f));
  if (VersionAvant(version, 12)) return;
  j.SetBaremeServiceNotation(LireCardinal(f));
  TypeTaillesMaxAppreciation tailles = j.TaillesMaxAppreciation();
  for (Cardinal& taille : tailles.Valeurs) {
    NetParametresBase::LireMarqueSection(f);
    taille = LireCardinal(f);
    NetParametresBase::LireMarqueSection(f);
  }
  j.SetTaillesMaxAppreciation(tailles);
  if (VersionAvant(version, 21)) return;
  j.SetAfficherMoyenneAnnuelleDesServices(LireBooleen(f));
  j.SetAfficherMoyenneGeneraleSuiviPluriannuel(LireBooleen(f));
  j.SetAfficherAbbreviationNiveauDAcquisition(LireBooleen(f));
}

}  // namespace ql
