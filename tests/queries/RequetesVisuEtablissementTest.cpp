// Establishment texts: name with département, département-name-town, town with département,
// the full form with national number, acronym and town, the web site, and the name behind a
// base-establishment record.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_Etablissement.h"
#include "queries/texts/RequetesVisu_EtablissementBase.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuEtablissementTest {

using namespace BaseRequetesEssai;

TEST(RequetesVisuEtablissement, FormesDuNom) {
  Possede<TBaseXiVer> base = CreerBase();
  TBaseXiVer& b = *base;
  TypeDepartement d = b.XiDepartement->NouvelArticle();
  d.Code = u"69";
  d.Libelle = u"Rhône";
  const Cardinal rhone = Creer(b.XiDepartement, d);
  const auto ville = [&](const char16_t* ALibelle, Cardinal ADepartement) {
    TypeVille v = b.XiVille->NouvelArticle();
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return Creer(b.XiVille, v);
  };
  const auto coordonnees = [&](Cardinal AVille, const char16_t* ASite) {
    TypeCoordonnees c = b.XiCoordonnees->NouvelArticle();
    c.NumeroVille = AVille;
    c.NumeroDepartement = 0;
    c.NumeroPays = 0;
    c.SiteInternet = ASite;
    return Creer(b.XiCoordonnees, c);
  };
  const auto etablissement = [&](const char16_t* ANom, const char16_t* ASigle, const char16_t* ARNE,
                                 Cardinal ACoordonnees) {
    TypeEtablissement e = b.XiEtablissement->NouvelArticle();
    e.Nom = ANom;
    e.Sigle = ASigle;
    e.NumeroRNE = ARNE;
    e.NumeroCoordonnees = ACoordonnees;
    return Creer(b.XiEtablissement, e);
  };
  const Cardinal lycee =
      etablissement(u"Ampère", u"LYCEE", u"0691234A", coordonnees(ville(u"Lyon", rhone), u"  www.ampere.fr "));
  const Cardinal sansCode = etablissement(u"Victor Hugo", u"CLG", u"", coordonnees(ville(u"Lyon", 0), u""));
  const Cardinal nulle = etablissement(u"Jean Moulin", u"", u"0750002B", 0);
  const TRequetesVisuEtablissement& r = *b.RequetesVisuEtablissement;
  struct Cas {
    Cardinal Etablissement;
    const char16_t *NomEtDepartement, *DepartementNomEtVille, *Ville, *VilleEtDepartement, *Complet, *Court;
  };
  for (const Cas& k :
       {Cas{lycee, u"Ampère (69)", u"69-Ampère (Lyon)", u"Lyon", u"Lyon(69)", u"0691234A - LYCEE Ampère - Lyon",
            u"LYCEE Ampère"},
        Cas{sansCode, u"Victor Hugo", u"-Victor Hugo (Lyon)", u"Lyon", u"Lyon()", u"CLG Victor Hugo - Lyon",
            u"CLG Victor Hugo"},
        Cas{nulle, u"Jean Moulin", u"-Jean Moulin", u"", u"()", u"0750002B - Jean Moulin", u"Jean Moulin"},
        Cas{0, u"", u"", u"", u"", u"", u""}}) {
    EXPECT_EQ(r.StrNomEtDepartement(k.Etablissement), k.NomEtDepartement);
    EXPECT_EQ(r.StrDepartementNomEtVille(k.Etablissement), k.DepartementNomEtVille);
    EXPECT_EQ(r.StrVille(k.Etablissement), k.Ville);
    EXPECT_EQ(r.StrVilleEtDepartement(k.Etablissement), k.VilleEtDepartement);
    EXPECT_EQ(r.StrEtablissement(k.Etablissement, true, true), k.Complet);
    EXPECT_EQ(r.StrEtablissement(k.Etablissement, false, false), k.Court);
  }
  EXPECT_EQ(r.StrSiteInternet(lycee), u"www.ampere.fr");
  EXPECT_EQ(r.StrNom(lycee), u"Ampère");

  TypeEtablissementBase eb = b.XiEtablissementBase->NouvelArticle();
  eb.Rang = TypeRangEtablissement::Et_Principal;
  eb.NumeroEtablissement = lycee;
  const Cardinal principal = Creer(b.XiEtablissementBase, eb);
  EXPECT_EQ(b.RequetesVisuEtablissementBase->StrNomEtablissementDeLaBase(principal), u"Ampère");
  EXPECT_EQ(b.RequetesVisuEtablissementBase->StrNomEtablissementDeLaBase(0), u"");
}

}  // namespace RequetesVisuEtablissementTest
}  // namespace ql
