// Internship tutor texts: names with civility, the postal address taken from the tutor's
// company (never the tutor's own), telephones and e-mail of the tutor's own details (the mobile
// never with its prefix), logins and password, the message interface, and the empty text of an
// unknown tutor.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_Entreprise.h"
#include "queries/texts/RequetesVisu_MaitreDeStage.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuMaitreDeStageTest {

using namespace BaseRequetesEssai;
using M = TypeModeNomEtPrenom;

class RequetesVisuMaitreDeStageTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  const TRequetesVisuMaitreDeStage& R = *Base->RequetesVisuMaitreDeStage;

  Cardinal Coordonnees(const char16_t* AAdresse1, const char16_t* AVille) {
    TypeCoordonnees c = B.XiCoordonnees->NouvelArticle();
    c.Adresse1 = AAdresse1;
    c.CodePostal = u"38000";
    c.NumeroVille = c.NumeroDepartement = c.NumeroPays = 0;
    c.TelephoneFixe = u"0476000000";
    c.TelephonePortable = {u"+33", u"0611223344"};
    c.AutreTelephone = u"0476111111";
    c.Email = u"tuteur@exemple.fr";
    TypeVille v = B.XiVille->NouvelArticle();
    v.Libelle = AVille;
    v.NumeroDepartement = 0;
    c.NumeroVille = Creer(B.XiVille, v);
    return Creer(B.XiCoordonnees, c);
  }
  Cardinal Entreprise(Cardinal ACoordonnees) {
    TypeEntreprise e = B.XiEntreprise->NouvelArticle();
    e.RaisonSociale = u"ATELIER";
    e.NumeroCoordonnees = ACoordonnees;
    e.NumeroDomaineProfessionnel = e.NumeroCiviliteResponsable = e.NumeroFonctionResponsable = 0;
    e.NumeroCompagnieAssurance = e.NumeroSiegeSocial = 0;
    return Creer(B.XiEntreprise, e);
  }
  Cardinal Authentifiant(const String& ALogin, TypeGenreAuthentifiant AGenre, bool AMasquer) {
    TypeAuthentifiant a = B.XiAuthentifiant->NouvelArticle();
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = TypeGenreConnexion::GConnex_MaitresStages;
    CrypterLogin(a.Login, ALogin);
    CrypterMotDePasse(a.MotDePasse, u"MDP123");
    a.MasquerMDP = AMasquer;
    return Creer(B.XiAuthentifiant, a);
  }
  TypeMaitreDeStage Maitre(const char16_t* ANom, const char16_t* APrenoms, Cardinal AEntreprise,
                           Cardinal ACoordonnees) {
    TypeMaitreDeStage m = B.XiMaitreDeStage->NouvelArticle();
    m.Nom = ANom;
    m.Prenoms = APrenoms;
    m.NumeroEntreprise = AEntreprise;
    m.NumeroCoordonnees = ACoordonnees;
    m.NumeroCivilite = m.NumeroFonctionEntreprise = 0;
    m.NumeroAuthentifiant = m.NumeroAuthentifiantENT = m.NumeroAuthentifiantCAS = 0;
    return m;
  }
};

TEST_F(RequetesVisuMaitreDeStageTest, AdresseDeLEntrepriseEtDetailsPropres) {
  TypeCivilite civ = B.XiCivilite->NouvelArticle();
  civ.Nom = u"Mme";
  const Cardinal propres = Coordonnees(u"5 rue du Tuteur", u"Voiron");
  const Cardinal atelier = Entreprise(Coordonnees(u"1 zone Nord", u"Grenoble"));
  const Cardinal sansAdresse = Entreprise(0);
  TypeMaitreDeStage m = Maitre(u"ROUX", u"Claire", atelier, propres);
  m.NumeroCivilite = Creer(B.XiCivilite, civ);
  m.NumeroAuthentifiant = Authentifiant(u"rouxcl", TypeGenreAuthentifiant::GAut_Kelvra, false);
  m.NumeroAuthentifiantENT = Authentifiant(u"ENT1", TypeGenreAuthentifiant::GAut_ENT, false);
  const Cardinal roux = Creer(B.XiMaitreDeStage, m);
  TypeMaitreDeStage cache = Maitre(u"NOIR", u"Luc", sansAdresse, propres);
  cache.NumeroAuthentifiant = Authentifiant(u"noirlu", TypeGenreAuthentifiant::GAut_Kelvra, true);
  const Cardinal noir = Creer(B.XiMaitreDeStage, cache);

  struct Cas {
    Cardinal Maitre;
    const char16_t *Nom, *Adresse1, *CodePostal, *Ville, *Email, *Portable, *Login, *LoginENT, *MotDePasse;
  };
  for (const Cas& k : {Cas{roux, u"Mme ROUX Claire", u"1 zone Nord", u"38000", u"Grenoble", u"tuteur@exemple.fr",
                           u"06 11 22 33 44", u"ROUXCL", u"ENT1", u"MDP123"},
                       // The company has no details: no address, even though the tutor's own hold one.
                       Cas{noir, u"NOIR Luc", u"", u"", u"", u"tuteur@exemple.fr", u"06 11 22 33 44", u"NOIRLU", u"",
                           u"*****"},
                       Cas{0, u"", u"", u"", u"", u"", u"", u"", u"", u""},
                       Cas{9999, u"", u"", u"", u"", u"", u"", u"", u"", u""}}) {
    SCOPED_TRACE(k.Maitre);
    EXPECT_EQ(R.StrNomEtPrenomDeMaitreDeStage(k.Maitre, M::MNP_Civ_Nom_Prenom), k.Nom);
    EXPECT_EQ(R.StrAdresse1(k.Maitre), k.Adresse1);
    EXPECT_EQ(R.StrCodePostal(k.Maitre), k.CodePostal);
    EXPECT_EQ(R.StrVille(k.Maitre), k.Ville);
    EXPECT_EQ(R.StrCodeDepartement(k.Maitre), u"");
    EXPECT_EQ(R.StrEmail(k.Maitre), k.Email);
    EXPECT_EQ(R.StrTelephonePortable(k.Maitre, true), k.Portable);
    EXPECT_EQ(R.StrLoginDeMaitreDeStage(k.Maitre), k.Login);
    EXPECT_EQ(R.StrLoginENTDeMaitreDeStage(k.Maitre), k.LoginENT);
    EXPECT_EQ(R.StrLoginCASDeMaitreDeStage(k.Maitre), u"");
    EXPECT_EQ(R.StrMotDePasseDeMaitreDeStage(k.Maitre), k.MotDePasse);
  }
  EXPECT_EQ(R.StrCiviliteDeMaitreDeStage(roux), u"Mme");
  EXPECT_EQ(R.StrTelephonePortable(roux, false), u"0611223344");
  EXPECT_EQ(R.StrTelephoneFixe(roux, true), u"04 76 00 00 00");
  EXPECT_EQ(R.StrAutreTelephone(m, true), u"04 76 11 11 11");
  EXPECT_EQ(R.StrNomEtPrenomSelonMode(m, M::MNP_Prenom_Nom), u"Claire ROUX");

  IRequetesVisuIndividuMessage& i = *Base->RequetesVisuMaitreDeStage;
  EXPECT_EQ(i.CiviliteIndividuNumero(roux), u"Mme");
  EXPECT_EQ(i.NomEtPrenomIndividuNumero(roux, Byte(M::MNP_Civ_Nom)), u"Mme ROUX");
  EXPECT_EQ(i.Adresse1IndividuNumero(roux), u"1 zone Nord");
  EXPECT_EQ(i.VilleIndividuNumero(roux), u"Grenoble");
  EXPECT_EQ(i.DepartementIndividuNumero(roux), u"");
  EXPECT_EQ(i.PaysIndividuNumero(9999), u"");
}

}  // namespace RequetesVisuMaitreDeStageTest
}  // namespace ql
