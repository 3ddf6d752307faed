// Civility, town and département texts, the pick list of towns, telephones in pairs.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_Ville.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuCoordonneesTest {

using namespace BaseRequetesEssai;
using V = TRequetesVisuCoordonnees;

class RequetesVisuCoordonneesTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  Cardinal Ville(const char16_t* ALibelle, const char16_t* ACode) {
    Cardinal d = 0;
    if (ACode) {
      TypeDepartement dep = Base->XiDepartement->NouvelArticle();
      dep.Code = ACode;
      dep.Libelle = ACode;
      d = Creer(Base->XiDepartement, dep);
    }
    TypeVille v = Base->XiVille->NouvelArticle();
    v.Libelle = ALibelle;
    v.NumeroDepartement = d;
    return Creer(Base->XiVille, v);
  }
};

TEST_F(RequetesVisuCoordonneesTest, TextesDesTelephones) {
  struct Cas {
    const char16_t* Entree;
    const char16_t* Sortie;
  };
  for (const Cas& c : {Cas{u"0123456789", u"01 23 45 67 89"}, Cas{u"12345", u"12 34 5  "},
                       Cas{u"06.12.34.56.78", u"06.12.34.56.78"}, Cas{u" 0612345678 ", u"0612345678"},
                       Cas{u"", u""}, Cas{u"   ", u""}})
    EXPECT_EQ(V::StrTelephoneFormate(c.Entree), c.Sortie) << StringToUtf8(c.Entree);
  EXPECT_EQ(V::StrTelephoneAvecIndicatif(u"0612345678", u" +33 ", true), u"(+33) 06 12 34 56 78");
  EXPECT_EQ(V::StrTelephoneAvecIndicatif(u"0612345678", u"", true), u"06 12 34 56 78");
  EXPECT_EQ(V::StrTelephoneAvecIndicatif(u"0612345678", u"+33", false), u"06 12 34 56 78");
  EXPECT_EQ(V::StrTelephoneAvecIndicatif(u"", u"+33", true), u"");
  TypeCoordonnees c = Base->XiCoordonnees->NouvelArticle();
  c.TelephonePortable = {u"+33", u"0612345678"};
  c.NumeroVille = c.NumeroDepartement = c.NumeroPays = 0;
  const Cardinal n = Creer(Base->XiCoordonnees, c);
  EXPECT_EQ(Base->RequetesVisuCoordonnees->StrTelephonePortable(n, 0), u"0612345678");
  EXPECT_EQ(Base->RequetesVisuCoordonnees->StrTelephonePortable(n, 2), u"(+33) 06 12 34 56 78");
}

TEST_F(RequetesVisuCoordonneesTest, VillesDepartementsEtCivilites) {
  for (auto [code, court] : {std::pair{u"075", u"75"}, {u"01", u"01"}, {u"0", u"0"}, {u"2A", u"2A"}, {u"971", u"971"}})
    EXPECT_EQ(TRequetesVisuVille::StrCodeDepartementCourt(code), court);
  TypeListeTextesNumeros liste;
  Base->RequetesVisuVille->RemplirListeVilles(liste, true, true);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0], std::make_pair(String(u"Aucune"), Cardinal(0)));
  const Cardinal ajaccio = Ville(u"Ajaccio", u"2A"), lyon = Ville(u"Lyon", u"069"), seule = Ville(u"Arles", nullptr);
  EXPECT_EQ(Base->RequetesVisuVille->StrVilleEtDepartement(ajaccio), u"Ajaccio (2A)");
  EXPECT_EQ(Base->RequetesVisuVille->StrVilleEtDepartement(lyon), u"Lyon (69)");
  EXPECT_EQ(Base->RequetesVisuVille->StrVilleEtDepartement(seule), u"Arles");
  EXPECT_EQ(Base->RequetesVisuVille->StrVilleEtDepartement(0), u"");
  liste.clear();
  Base->RequetesVisuVille->RemplirListeVilles(liste, false, false);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].second, ajaccio);
  EXPECT_EQ(liste[1].second, seule);
  EXPECT_EQ(liste[2].first, u"Lyon");
  TypeCivilite civ = Base->XiCivilite->NouvelArticle();
  civ.Nom = u" Mme ";
  const Cardinal mme = Creer(Base->XiCivilite, civ);
  ASSERT_NE(mme, 0u);
  EXPECT_EQ(Base->RequetesVisuCivilite->StrCivilite(mme), u"Mme");
  EXPECT_EQ(Base->RequetesVisuCivilite->StrCivilite(0), u"");
}

}  // namespace RequetesVisuCoordonneesTest
}  // namespace ql
