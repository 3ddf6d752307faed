// The pupil rules: look-ups, counts and the texts shown for a pupil.
#include <gtest/gtest.h>

#include <vector>

#include "business/rules/VerEleve.h"
#include "business/toolkit/Parcours.h"
#include "engine/tables/XiObj.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/business/BaseCouranteEssai.h"

namespace EleveTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerEleve;

class Eleves : public ::testing::Test {
 protected:
  Cardinal Eleve(const String& ANom, const String& APrenom, const std::function<void(TypeEleve&)>& AAutres = {}) {
    return BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      if (AAutres) AAutres(e);
    });
  }
  Cardinal Courant() const { return Parcours::NumeroCourant(B.Base->XiEleve); }
  TypeEleve Lire(Cardinal ANumero) const {
    TypeEleve e;
    B.Base->XiEleve->Lire(ANumero, e);
    return e;
  }
  BaseCouranteEssai B;
};

TEST_F(Eleves, GetArticleNumeroExigeLesTroisChamps) {
  const TDateTime naissance = EncodeDate(2010, 3, 5);
  const Cardinal a = Eleve(u"Martin", u"Léa", [&](TypeEleve& e) { e.InfoNaissance.Date = naissance; });
  TypeEleve cherche = Lire(a);
  EXPECT_EQ(TEleve::GetArticleNumero(cherche), a);
  EXPECT_EQ(TEleve::GetArticleNumero(0, cherche), a);
  EXPECT_EQ(TEleve::GetArticleNumero(7, cherche), 0u);  // no base at that number
  cherche.InfoNaissance.Date = EncodeDate(2010, 3, 6);
  EXPECT_EQ(TEleve::GetArticleNumero(cherche), 0u);
  cherche = Lire(a);
  cherche.Prenom = u"LÉA";
  EXPECT_EQ(TEleve::GetArticleNumero(cherche), 0u);
}

TEST_F(Eleves, IneValid) {
  for (const auto& [ine, valide] : {std::pair<String, bool>{u"", false},
                                    {u" \t\r\n", false},
                                    {u" 1234567890A ", true},
                                    {u"x", true}})
    EXPECT_EQ(TEleve::IneValid(ine), valide) << StringToUtf8(ine);
}

TEST_F(Eleves, LesLecturesQuiLevent) {
  const Cardinal a = Eleve(u"Durand", u"Paul", [](TypeEleve& e) { e.OptionLangueRegionaleA2 = true; });
  const Cardinal b = Eleve(u"Petit", u"Anne");
  EXPECT_EQ(TEleve::StrNomEtPrenom(a), u"Durand Paul");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(a), u"O");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(b), u"N");
  const std::vector<Cardinal> tableau{b, a};
  EXPECT_EQ(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(tableau), (std::vector<Cardinal>{a}));
  EXPECT_THROW(TEleve::StrNomEtPrenom(999), EExceptionArticleInexistant);
  EXPECT_THROW(TEleve::StrOptionLangueRegionaleActive(999), EExceptionArticleInexistant);
  const std::vector<Cardinal> avecManquant{a, 999};
  EXPECT_THROW(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(avecManquant), EExceptionArticleInexistant);
}

TEST_F(Eleves, RecherchesEtComptes) {
  const Cardinal a = Eleve(u"Blanc", u"Luc", [](TypeEleve& e) { e.NumeroNational = u"123AB"; });
  const Cardinal b = Eleve(u"Noir", u"Eva");
  EXPECT_EQ(V::NombreDEleves(), 2);
  std::vector<Cardinal> tous{42};
  EXPECT_EQ(V::ListeTousLesEleves(tous), 2);
  EXPECT_EQ(tous, (std::vector<Cardinal>{a, b}));

  Parcours::Acceder(B.Base->XiEleve, a);
  EXPECT_EQ(V::NumeroEleveParNumeroNational(u"123AB"), a);
  EXPECT_EQ(V::NumeroEleveParNumeroNational(u"123ab"), 0u);
  EXPECT_EQ(V::NumeroEleveParNumeroNational(u""), 0u);
  ASSERT_TRUE(V::ChercherEleveParIdent(Lire(b).Ident));
  EXPECT_EQ(Courant(), b);
  EXPECT_FALSE(V::ChercherEleveParIdent(0));
  EXPECT_FALSE(V::ChercherEleveParIdent(987654));
  ASSERT_TRUE(V::ChercherEleveParNumeroNational(u"123AB"));
  EXPECT_EQ(Courant(), a);
  EXPECT_FALSE(V::ChercherEleveParNumeroNational(u"999"));

  EXPECT_EQ(V::NombreDElevesExtraits(), 0);
  B.Base->XiEleve->ModifierExtrait({b}, 0, true);
  EXPECT_EQ(V::NombreDElevesExtraits(), 1);
  B.Base->XiEleve->ModifierExtrait({a}, 0, true);
  EXPECT_EQ(V::NombreDElevesExtraits(), 2);

  TypeEnsembleCardinal ensemble;
  EXPECT_FALSE(V::AjouterEleveCourant(&ensemble));
  EXPECT_TRUE(ensemble.Contient(a));
}

// The texts by number leave the caller's cursor where it stood; a missing pupil gives empty.
TEST_F(Eleves, TextesParNumero) {
  const Cardinal mef = BaseCouranteEssai::Creer<TypeMEF>(B.Base->XiMEF, [](TypeMEF& m) { m.LibelleLong = u"5EME"; });
  const Cardinal interne = BaseCouranteEssai::Creer<TypeRegimeEleve>(
      B.Base->XiRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = u"Interne externé"; });
  const Cardinal externe = BaseCouranteEssai::Creer<TypeRegimeEleve>(
      B.Base->XiRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = u"Externe"; });
  const Cardinal ville = BaseCouranteEssai::Creer<TypeVille>(B.Base->XiVille, [](TypeVille& v) { v.Libelle = u"Brest"; });
  const Cardinal a = Eleve(u"Roux", u"Jade", [&](TypeEleve& e) {
    e.NumeroNational = u"77X";
    e.InfoNaissance.NumeroVilleNaissance = ville;
    e.InfoNaissance.Date = EncodeDate(2009, 11, 2);
    e.ScolariteActive.NumeroMEF = mef;
    e.ScolariteActive.NumeroRegimeEleve = interne;
    e.DateSortieEtablissement = EncodeDate(2011, 1, 10);
  });
  const Cardinal b = Eleve(u"Gris", u"Tom", [&](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = externe; });
  Parcours::Acceder(B.Base->XiEleve, b);
  Parcours::Acceder(B.Base->XiRegimeEleve, externe);
  EXPECT_EQ(V::StrNumeroNationalEleve(a), u"77X");
  EXPECT_EQ(V::StrDateDeNaissanceEleve(a), u"02/11/2009");
  EXPECT_EQ(V::StrDateDeNaissanceEleve(b), u"");
  EXPECT_EQ(V::StrVilleNaissanceEleve(a), u"Brest");  // no department
  EXPECT_EQ(V::StrVilleNaissanceEleve(b), u"");
  EXPECT_EQ(V::StrMEFEleve(a), u"5EME");
  EXPECT_EQ(V::StrMEFEleve(b), u"");
  EXPECT_EQ(V::StrRegimeEleve(a, true, true), u"(Interne externé)");
  EXPECT_EQ(V::StrRegimeEleve(a, false, false), u"Interne externé");
  EXPECT_EQ(V::StrRegimeEleve(b, true, true), u"");  // no boarding text: no parentheses either
  EXPECT_EQ(V::StrRegimeEleve(b, false, true), u"(Externe)");
  for (const Cardinal manquant : {0u, 999u}) {
    EXPECT_EQ(V::StrNumeroNationalEleve(manquant), u"");
    EXPECT_EQ(V::StrRegimeEleve(manquant, false, true), u"");
    EXPECT_EQ(V::StrDateDeNaissanceEleve(manquant), u"");
  }
  EXPECT_EQ(Courant(), b);
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiRegimeEleve), externe);
  EXPECT_FALSE(V::EleveCourantAQuitteLEtablissement());
  Parcours::Acceder(B.Base->XiEleve, a);
  EXPECT_TRUE(V::EleveCourantAQuitteLEtablissement());
}

TEST_F(Eleves, NiveauASSR) {
  for (const auto& [niveau, texte] : {std::pair<Integer, const char16_t*>{1, u"Niveau 1"},
                                      {2, u"Niveau 2"},
                                      {3, u"Niveaux 1 et 2"},
                                      {0, u"Aucune"},
                                      {4, u"Aucune"},
                                      {-1, u"Aucune"}})
    EXPECT_EQ(V::StrNiveauASSR(niveau), texte) << niveau;
}

TEST_F(Eleves, DecouperEnTroisMots) {
  struct Cas {
    const char16_t *Texte, *Mot1, *Mot2, *Mot3;
  };
  for (const Cas& c : {Cas{u"Jean", u"Jean", u"", u""},
                       Cas{u"Jean Paul", u"Jean", u"Paul", u""},
                       Cas{u"Jean Paul Marie Luc", u"Jean", u"Paul", u"Marie Luc"},
                       Cas{u" Jean Paul", u" Jean Paul", u"", u""},
                       Cas{u"Jean  Paul", u"Jean", u" Paul", u""},
                       Cas{u"", u"", u"", u""}}) {
    String m1 = u"x", m2 = u"y", m3 = u"z";
    V::DecouperEnTroisMots(c.Texte, m1, m2, m3);
    EXPECT_EQ(m1, c.Mot1) << StringToUtf8(c.Texte);
    EXPECT_EQ(m2, c.Mot2) << StringToUtf8(c.Texte);
    EXPECT_EQ(m3, c.Mot3) << StringToUtf8(c.Texte);
  }
}

TEST_F(Eleves, ExamenSCP) {
  using O = TypeOrigineCreationExamenScolaire;
  auto examen = [&](O AOrigine) {
    return BaseCouranteEssai::Creer<TypeExamenScolaire>(B.Base->XiExamenScolaire, [&](TypeExamenScolaire& x) {
      x.OrigineCreation = AOrigine;
      x.LibelleLong = u"Série " + IntToStr(Integer(AOrigine));  // the labels are unique
    });
  };
  const Cardinal scp = examen(O::OCES_Pre_BrevetSP_SCP), dpro = examen(O::OCES_Pre_BrevetSPDPRO_SCP),
                 autre = examen(O::OCES_Utilisateur);
  const Cardinal a = Eleve(u"A", u"a", [&](TypeEleve& e) { e.NumeroExamenScolaire = scp; });
  const Cardinal b = Eleve(u"B", u"b", [&](TypeEleve& e) { e.NumeroExamenScolaire = dpro; });
  const Cardinal c = Eleve(u"C", u"c", [&](TypeEleve& e) { e.NumeroExamenScolaire = autre; });
  const Cardinal d = Eleve(u"D", u"d");
  Parcours::Acceder(B.Base->XiEleve, d);
  EXPECT_TRUE(V::EleveAUnExamenSCP(a));
  EXPECT_TRUE(V::EleveAUnExamenSCP(b));
  EXPECT_FALSE(V::EleveAUnExamenSCP(c));
  EXPECT_FALSE(V::EleveAUnExamenSCP(d));
  EXPECT_FALSE(V::EleveAUnExamenSCP(999));
  EXPECT_EQ(Courant(), d);
}

TEST_F(Eleves, LoginEtMotDePasseAffiche) {
  TypeLoginCrypte login;
  CrypterLogin(login, u"lmartin");
  TypeMotDePasseCrypte mdp;
  CrypterMotDePasse(mdp, u"s3cret");
  const auto authentifiant = [&](bool AMasquer) {
    return BaseCouranteEssai::Creer<TypeAuthentifiant>(B.Base->XiAuthentifiant, [&](TypeAuthentifiant& a) {
      a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Kelvra;
      a.Login = login;
      if (AMasquer) CrypterLogin(a.Login, u"lmartin2");
      a.MotDePasse = mdp;
      a.MasquerMDP = AMasquer;
    });
  };
  const Cardinal visible = authentifiant(false);
  const Cardinal a = Eleve(u"Martin", u"Léa", [&](TypeEleve& e) { e.NumeroAuthentifiant = visible; });
  const Cardinal sans = Eleve(u"Petit", u"Jean");
  ASSERT_NE(B.Base->RequetesAuthentifiantEleve, nullptr);
  Parcours::Acceder(B.Base->XiEleve, sans);
  EXPECT_EQ(DecrypterLogin(V::LoginEleve(a)), DecrypterLogin(login));
  EXPECT_EQ(MotDePasseCrypteEnHexa(V::MotDePasseAfficheEleve(a)), MotDePasseCrypteEnHexa(mdp));
  EXPECT_EQ(Courant(), sans);  // the by-number forms put the cursor back
  EXPECT_EQ(DecrypterLogin(V::LoginEleve(999)), u"");
  EXPECT_FALSE(V::MotDePasseMasqueEleveCourant());
  Parcours::Acceder(B.Base->XiEleve, a);
  EXPECT_FALSE(V::MotDePasseMasqueEleveCourant());
  TypeEleve e = Lire(a);
  e.NumeroAuthentifiant = authentifiant(true);
  B.Base->XiEleve->Modifier(a, e);
  EXPECT_TRUE(V::MotDePasseMasqueEleveCourant());
  // A hidden password shows as stars, never as itself.
  EXPECT_NE(MotDePasseCrypteEnHexa(V::MotDePasseAfficheEleveCourant()), MotDePasseCrypteEnHexa(mdp));
}

}  // namespace EleveTest
