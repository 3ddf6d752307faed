// Staff and inspector texts: names with civility and function, the levels and classes a staff
// member follows, the profile, the address, the pick list of inspectors, and the empty text of
// a number that designates nobody.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_InspecteurPedagogique.h"
#include "queries/texts/RequetesVisu_Personnel.h"
#include "tables/tables/TableKel_AutorisationPersonnel.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_RelationPersonnelRessource.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuPersonnelTest {

using namespace BaseRequetesEssai;
using M = TypeModeNomEtPrenom;

class RequetesVisuPersonnelTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  const TRequetesVisuPersonnel& R = *Base->RequetesVisuPersonnel;
  Cardinal Mme = Civilite(u"Mme"), Monsieur = Civilite(u"M.");

  Cardinal Civilite(const char16_t* ANom) {
    TypeCivilite c = B.XiCivilite->NouvelArticle();
    c.Nom = ANom;
    return Creer(B.XiCivilite, c);
  }
  Cardinal Personnel(const char16_t* ANom, const char16_t* APrenom, Cardinal ACivilite, Cardinal AFonction = 0,
                     Cardinal ACoordonnees = 0, Cardinal AAutorisation = 0) {
    TypePersonnel p = B.XiPersonnel->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ACivilite;
    p.NumeroFonction = AFonction;
    p.NumeroCoordonnees = ACoordonnees;
    p.NumeroAutorisation = AAutorisation;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantCAS = 0;
    p.NumeroVeraDud = p.NumeroCopieUtilisateur = 0;
    return Creer(B.XiPersonnel, p);
  }
  void Suit(Cardinal APersonnel, Cardinal AClasse) {
    TypeRelationPersonnelRessource r = B.XiRelationPersonnelRessource->NouvelArticle();
    r.NumeroPersonnel = APersonnel;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = AClasse;
    Creer(B.XiRelationPersonnelRessource, r);
  }
  Cardinal Niveau(const char16_t* ALibelle) {
    TypeNiveau n = B.XiNiveau->NouvelArticle();
    n.Libelle = ALibelle;
    return Creer(B.XiNiveau, n);
  }
};

TEST_F(RequetesVisuPersonnelTest, NomsFonctionProfilEtAdresse) {
  TypeFonctionPersonnel f = B.XiFonctionPersonnel->NouvelArticle();
  f.Nom = u"CPE";
  const Cardinal cpe = Creer(B.XiFonctionPersonnel, f);
  TypeAutorisationPersonnel a = B.XiAutorisationPersonnel->NouvelArticle();
  a.Libelle = u"Vie scolaire";
  const Cardinal profil = Creer(B.XiAutorisationPersonnel, a);
  TypeCoordonnees c = B.XiCoordonnees->NouvelArticle();
  c.Adresse1 = u"1 place de la Mairie";
  c.CodePostal = u"13001";
  const Cardinal coordonnees = Creer(B.XiCoordonnees, c);
  const Cardinal durand = Personnel(u"DURAND", u"Anne", Mme, cpe, coordonnees, profil);
  const Cardinal petit = Personnel(u"PETIT", u"Marc", Monsieur);
  struct Cas {
    Cardinal Personnel;
    M Mode;
    const char16_t *Nom, *NomEtFonction;
  };
  for (const Cas& k : {Cas{durand, M::MNP_Civ_Nom, u"Mme DURAND", u"Mme DURAND (CPE)"},
                       Cas{petit, M::MNP_Nom_Prenom, u"PETIT Marc", u"PETIT Marc"},  // no function
                       Cas{0, M::MNP_Nom, u"", u""}}) {
    EXPECT_EQ(R.StrNomEtPrenomDePersonnel(k.Personnel, k.Mode), k.Nom);
    EXPECT_EQ(R.StrNomEtFonctionDePersonnel(k.Personnel, k.Mode), k.NomEtFonction);
  }
  EXPECT_EQ(R.StrNomDePersonnel(durand), u"DURAND");
  EXPECT_EQ(R.StrPrenomDePersonnel(durand), u"Anne");
  EXPECT_EQ(R.StrCiviliteDePersonnel(durand), u"Mme");
  EXPECT_EQ(R.StrFonctionDePersonnel(durand), u"CPE");
  EXPECT_EQ(R.StrFonctionDePersonnel(petit), u"");
  EXPECT_EQ(R.StrProfilAutorisation(durand), u"Vie scolaire");
  EXPECT_EQ(R.StrProfilAutorisation(petit), u"");
  EXPECT_EQ(R.StrAdresse1(durand), u"1 place de la Mairie");
  EXPECT_EQ(R.StrCodePostal(durand), u"13001");
  EXPECT_EQ(R.StrAdresse1(0), u"");
  EXPECT_EQ(R.StrCiviliteDePersonnel(0), u"");
  IRequetesVisuIndividuMessage& message = *Base->RequetesVisuPersonnel;
  EXPECT_EQ(message.CiviliteIndividuNumero(durand), u"Mme");
  EXPECT_EQ(message.NomEtPrenomIndividuNumero(durand, Byte(M::MNP_Civ_Nom)), u"Mme DURAND");
  EXPECT_EQ(message.Adresse1IndividuNumero(durand), u"1 place de la Mairie");
}

TEST_F(RequetesVisuPersonnelTest, NiveauxEtClassesSuivis) {
  const Cardinal n3 = Niveau(u"3EME"), n4 = Niveau(u"4EME");
  const Cardinal c3a = Classe(B, u"3A", TypeGenreNotation::Trimestrielle, n3);
  const Cardinal c3b = Classe(B, u"3B", TypeGenreNotation::Trimestrielle, n3);
  const Cardinal c4a = Classe(B, u"4A", TypeGenreNotation::Trimestrielle, n4);
  Classe(B, u"4B", TypeGenreNotation::Trimestrielle, n4);
  const Cardinal tout3 = Personnel(u"A", u"a", 0), partiel = Personnel(u"B", u"b", 0), aucun = Personnel(u"C", u"c", 0);
  Suit(tout3, c4a);
  Suit(tout3, c3a);
  Suit(tout3, c3b);
  Suit(partiel, c4a);
  Suit(partiel, c3a);
  EXPECT_EQ(R.StrNiveauxEtClassesDePersonnel(tout3), u"3EME, 4A");
  EXPECT_EQ(R.StrNiveauxEtClassesDePersonnel(partiel), u"3A, 4A");
  EXPECT_EQ(R.StrNiveauxEtClassesDePersonnel(aucun), u"");
  EXPECT_EQ(R.StrNiveauxEtClassesDePersonnel(0), u"");
}

TEST_F(RequetesVisuPersonnelTest, Inspecteurs) {
  const TRequetesVisuInspecteurPedagogique& r = *Base->RequetesVisuInspecteurPedagogique;
  TypeListeTextesNumeros liste{{u"avant", 0}};
  r.RemplirListeInspecteurs(liste);
  EXPECT_EQ(liste, (TypeListeTextesNumeros{{u"avant", 0}}));  // nothing added, nothing cleared
  const auto inspecteur = [&](const char16_t* ANom, const char16_t* APrenom, Cardinal ACivilite) {
    TypeInspecteurPedagogique i = B.XiInspecteurPedagogique->NouvelArticle();
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroCivilite = ACivilite;
    i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = i.NumeroAuthentifiantCAS = i.NumeroCoordonnees = 0;
    return Creer(B.XiInspecteurPedagogique, i);
  };
  const Cardinal martin = inspecteur(u"MARTIN", u"Paul", Monsieur), dupont = inspecteur(u"dupont", u"Anne", Mme);
  r.RemplirListeInspecteurs(liste);
  EXPECT_EQ(liste, (TypeListeTextesNumeros{{u"avant", 0}, {u"Mme dupont Anne", dupont}, {u"M. MARTIN Paul", martin}}));
  EXPECT_EQ(r.StrNomEtPrenomDInspecteur(martin, M::MNP_Nom_Prenom), u"MARTIN Paul");
  EXPECT_EQ(r.StrCiviliteDInspecteur(dupont), u"Mme");
  EXPECT_EQ(r.StrNomEtPrenomDInspecteur(0, M::MNP_Nom), u"");
  EXPECT_EQ(r.StrAdresse1(0), u"");
}

}  // namespace RequetesVisuPersonnelTest
}  // namespace ql
