// Contact details and establishments: the department found through the town, the default
// record for a missing one, establishments found by national number or by name and town.
#include <gtest/gtest.h>

#include "queries/data/Requetes_EtablissementBase.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesCoordonneesTest {

using namespace BaseRequetesEssai;

class RequetesCoordonneesTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  Cardinal Departement(const char16_t* ACode) {
    TypeDepartement d = Base->XiDepartement->NouvelArticle();
    d.Code = ACode;
    d.Libelle = ACode;
    return Creer(Base->XiDepartement, d);
  }
  Cardinal Ville(const char16_t* ALibelle, Cardinal ADepartement) {
    TypeVille v = Base->XiVille->NouvelArticle();
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return Creer(Base->XiVille, v);
  }
  Cardinal Coordonnees(Cardinal AVille, const char16_t* AFixe = u"0102030405") {
    TypeCoordonnees c = Base->XiCoordonnees->NouvelArticle();
    c.Adresse1 = u"1 rue de la Paix";
    c.NumeroVille = AVille;
    c.NumeroDepartement = 0;
    c.NumeroPays = 0;
    c.TelephoneFixe = AFixe;
    c.Email = u"ecole@example.org";
    return Creer(Base->XiCoordonnees, c);
  }
  Cardinal Etablissement(const char16_t* ANom, const char16_t* ARNE, Cardinal ACoordonnees) {
    TypeEtablissement e = Base->XiEtablissement->NouvelArticle();
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    e.NumeroCoordonnees = ACoordonnees;
    e.Academie = u"Paris";
    return Creer(Base->XiEtablissement, e);
  }
};

TEST_F(RequetesCoordonneesTest, AdresseEtDepartementParLaVille) {
  const Cardinal d75 = Departement(u"75");
  const Cardinal paris = Ville(u"Paris", d75);
  const Cardinal c = Coordonnees(paris);
  TypeInfosAdresse a;
  Base->RequetesCoordonnees->GetInfosAdresse(c, a);
  EXPECT_EQ(a.Ville, u"Paris");
  EXPECT_EQ(a.NumeroDepartement, d75);
  EXPECT_EQ(a.CodeDepartement, u"75");
  EXPECT_EQ(a.Adresse1, u"1 rue de la Paix");
  // A missing record: the table's defaults.
  Base->RequetesCoordonnees->GetInfosAdresse(0, a);
  EXPECT_TRUE(a.CourrierPapierAutorise);
  EXPECT_EQ(a.NumeroDepartement, 0u);
  TypeInfosTelephone t;
  Base->RequetesCoordonnees->GetInfosTelephone(0, t);
  EXPECT_FALSE(t.SMSAutorise);
  EXPECT_EQ(t.IndicatifTelPortable, Base->XiCoordonnees->NouvelArticle().TelephonePortable.Indicatif);
  TypeInfosWeb w;
  Base->RequetesCoordonnees->GetInfosWeb(c, w);
  EXPECT_EQ(w.Email, u"ecole@example.org");
  Base->RequetesCoordonnees->GetInfosWeb(0, w);
  EXPECT_FALSE(w.EMailAutorise);
}

TEST_F(RequetesCoordonneesTest, EtablissementsParNumeroNomEtVille) {
  const Cardinal d = Departement(u"69");
  const Cardinal lyon = Ville(u"Lyon", d), paris = Ville(u"Paris", d);
  const Cardinal a = Etablissement(u"Collège Jean Moulin", u"0690001A", Coordonnees(lyon));
  const Cardinal b = Etablissement(u"Collège Jean Moulin", u"0750002B", Coordonnees(paris, u"0199"));
  TRequetesEtablissement& r = *Base->RequetesEtablissement;
  EXPECT_EQ(r.ChercherEtablissement(u"0750002B", u"", u""), b);
  EXPECT_EQ(r.ChercherEtablissement(u"9999999Z", u"Collège Jean Moulin", u"Lyon"), 0u);
  EXPECT_EQ(r.ChercherEtablissement(u"", u"Collège Jean Moulin", u"lyon"), a);
  EXPECT_EQ(r.ChercherEtablissement(u"", u"Collège Jean Moulin", u"PARIS"), b);
  EXPECT_EQ(r.ChercherEtablissementParVille(u"", u"Collège Jean Moulin", paris), b);
  EXPECT_EQ(r.NombreEtablissementsDeLaVille(lyon), 1);
  TypeInfosTelephoneEtablissement t;
  r.GetInfosTelephone(b, t);
  EXPECT_EQ(t.TelSecretariat, u"0199");
  // The base's own establishments by rank.
  TypeEtablissementBase eb = Base->XiEtablissementBase->NouvelArticle();
  eb.Rang = TypeRangEtablissement::Et_Principal;
  eb.NumeroEtablissement = a;
  Creer(Base->XiEtablissementBase, eb);
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = b;
  Creer(Base->XiEtablissementBase, eb);
  TRequetesEtablissementBase& base = *Base->RequetesEtablissementBase;
  EXPECT_EQ(base.StrNumeroRNE(), u"0690001A");
  EXPECT_EQ(base.StrNumeroRNEDuRang(TypeRangEtablissement::Et_Secondaire), u"0750002B");
  EXPECT_EQ(base.StrNomEtablissement(), u"Collège Jean Moulin");
  EXPECT_EQ(base.StrEMailEtablissement(), u"ecole@example.org");
  EXPECT_EQ(base.StrAcademie(), u"Paris");
  TypeCoordonneesEtablissement ce;
  base.GetCoordonneesEtablissementDeLaBase(999, ce);
  EXPECT_EQ(ce.TelSecretariat, u"");
  EXPECT_EQ(base.GetNumeroEtablissementDeLaBase(999), 0u);
}

}  // namespace RequetesCoordonneesTest
}  // namespace ql
