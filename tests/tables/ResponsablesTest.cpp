// Guardians, their professions, situations and kinships, read through their contact details.
#include <gtest/gtest.h>

#include "platform/rtl/Ascii.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_RelationProfessionSituation.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Situation.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace ResponsablesTest {

constexpr Cardinal NonAttribue = TXiResponsable_Base::IdPrvNonAttribue;

class ResponsablesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ResponsablesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Liens.get(), Responsables.get()})
      t->DeclarerReferences();
    Contact->SetIndicatifTelephonique(u"+33");
  }
  Cardinal Authentifiant() {
    TypeAuthentifiant a{};
    CrypterLogin(a.Login, u"parent" + IntToStr(++NombreLogins));
    return Authentifiants->Creer(a);
  }
  Cardinal Coordonnees_(const String& AAdresse1, const String& AEmail = u"", Cardinal AVille = 0) {
    TypeCoordonnees c = Coordonnees->NouvelArticle();
    c.Adresse1 = AAdresse1;
    c.Email = AEmail;
    c.NumeroVille = AVille;
    return Coordonnees->Creer(c);
  }
  Cardinal Ajouter(const String& ANom, const String& APrenoms, Cardinal ACoordonnees = 0, Cardinal ACivilite = 0,
                   Cardinal AIdPrv = NonAttribue) {
    TypeResponsable r = Responsables->NouvelArticle();
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCoordonnees = ACoordonnees;
    r.NumeroCivilite = ACivilite;
    r.IdPrv = AIdPrv;
    r.NumeroAuthentifiant = Authentifiant();
    r.NumeroAuthentifiantENT = Authentifiant();
    return Responsables->Creer(r);
  }
  void Modifier(Cardinal AResponsable, void (*AChangement)(TypeResponsable&)) {
    TypeResponsable r;
    Responsables->Lire(AResponsable, r);
    AChangement(r);
    Responsables->Modifier(AResponsable, r);
  }

  Integer NombreLogins = 0;
  Possede<TXiProfession> Professions = CreerPossede<TXiProfession>();
  Possede<TXiSituation> Situations = CreerPossede<TXiSituation>();
  Possede<TXiLienParente> LiensParente = CreerPossede<TXiLienParente>();
  Possede<TXiRelationProfessionSituation> Liens =
      CreerPossede<TXiRelationProfessionSituation>(Professions.get(), Situations.get());
  Possede<TXiResponsable> Responsables = CreerPossede<TXiResponsable>(
      Authentifiants.get(), Civilites.get(), Coordonnees.get(), VeraDud.get(), Professions.get(), Situations.get());
};

TEST(ResponsablesNoms, FormeAsciiDesNomsFrancais) {
  // The one folding every tolerant search uses.
  for (const auto& [nom, cle] : {std::pair<String, String>{u"Hélène Lefèvre", u"Helene Lefevre"},
                                 {u"FRANÇOISE D'ÉPINAY", u"FRANCOISE D'EPINAY"},
                                 {u"Noël Gaëlle-Zoé", u"Noel Gaelle-Zoe"},
                                 {u"Jérôme Côté", u"Jerome Cote"},
                                 {u"Ysaÿe", u"Ysaye"}})
    EXPECT_EQ(OutilsTables::CleTolerante(nom), cle) << StringToUtf8(nom);
  for (Char c : OutilsTables::CleTolerante(u"Œillet « Lætitia »")) EXPECT_LT(c, 0x80);
}

TEST_F(ResponsablesTest, ListesDeLibelles) {
  TypeProfession p{0, u"Enseignant", u"Ens.", u"33"};
  const Cardinal enseignant = Professions->Creer(p);
  p.LibelleLong = u"ENSEIGNANT";
  EXPECT_THROW(Professions->Creer(p), EExceptionCreationImpossible);
  EXPECT_EQ(Professions->ChercherParLibelleLong(u"enseignant"), enseignant);
  TypeSituation s{0, u"Occupe un emploi", u"", u"1"};
  const Cardinal emploi = Situations->Creer(s);
  s.LibelleLong = u"Retraité";
  const Cardinal retraite = Situations->Creer(s);
  TypeLienParente l{0, u"Mère", u"", u"20"};
  EXPECT_EQ(LiensParente->ChercherParLibelleLong(u"MÈRE"), LiensParente->Creer(l));

  TypeRelationProfessionSituation r{0, enseignant, retraite};
  const Cardinal r2 = Liens->Creer(r);
  r.NumeroSituation = emploi;
  const Cardinal r1 = Liens->Creer(r);
  EXPECT_THROW(Liens->Creer(r), EExceptionCreationImpossible);
  EXPECT_EQ(Liens->ChercherParProfessionSituation(enseignant, emploi), r1);
  EXPECT_EQ(Liens->ListeParProfession(enseignant), (std::vector<Cardinal>{r1, r2}));
  EXPECT_EQ(Liens->ListeParSituation(retraite), std::vector<Cardinal>{r2});
  r.NumeroSituation = 0;
  EXPECT_THROW(Liens->Creer(r), EExceptionReferencementInvalide);
  EXPECT_THROW(Situations->Supprimer(emploi), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ResponsablesTest, NouveauResponsableEtIdentifiantDEchange) {
  const TypeResponsable r = Responsables->NouvelArticle();
  EXPECT_EQ(r.IdPrv, NonAttribue);
  EXPECT_TRUE(bool(r.EstExtrait) && bool(r.DestinataireInfosGenerales));
  EXPECT_FALSE(bool(r.EstDelegue));
  const Cardinal a = Ajouter(u"Martin", u"Paul");
  const Cardinal b = Ajouter(u"Martin", u"Anne");
  const Cardinal c = Ajouter(u"Durand", u"Luc", 0, 0, 17);
  EXPECT_THROW(Ajouter(u"Petit", u"Léa", 0, 0, 17), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"MARTIN", u"paul"), EExceptionCreationImpossible);  // same names, civility, details
  EXPECT_EQ(Responsables->ChercherParIdPrv(17), c);
  EXPECT_EQ(Responsables->ChercherParIdPrv(NonAttribue), 0u);
  EXPECT_EQ(Responsables->ListeTrieeParNom(), (std::vector<Cardinal>{c, b, a}));

  TypeResponsable sansLogin = Responsables->NouvelArticle();
  sansLogin.Nom = u"Sans";
  sansLogin.NumeroAuthentifiantENT = Authentifiant();
  EXPECT_THROW(Responsables->Creer(sansLogin), EExceptionReferencementInvalide);
  const Cardinal login = OutilsTables::Champ(*Responsables, a, &TypeResponsable::NumeroAuthentifiant);
  EXPECT_EQ(Responsables->ListeParAuthentifiant(login), std::vector<Cardinal>{a});
}

TEST_F(ResponsablesTest, CoordonneesEtDestinataires) {
  TypeVille v{};
  v.Libelle = u"Lyon";
  const Cardinal lyon = Villes->Creer(v);
  const Cardinal avec = Ajouter(u"Roux", u"Marie", Coordonnees_(u"3 rue Neuve", u" marie@exemple.fr ", lyon));
  const Cardinal sans = Ajouter(u"Blanc", u"Jean");
  TypeCoordonnees c;
  Responsables->LireCoordonnees(sans, c);
  EXPECT_TRUE(bool(c.CourrierPapierAutorise));
  EXPECT_FALSE(bool(c.SMSAutorise) || bool(c.EmailAutorise));
  EXPECT_EQ(Responsables->IndicatifTelephonePortable(sans), u"+33");
  EXPECT_EQ(Responsables->IndicatifTelephonePortable(99), u"+33");
  EXPECT_TRUE(Responsables->CourrierPapierAutorise(99));
  EXPECT_EQ(Responsables->Adresse1(avec), u"3 rue Neuve");
  EXPECT_EQ(Responsables->NumeroVille(avec), lyon);
  EXPECT_EQ(Responsables->Ville(avec), u"Lyon");
  EXPECT_EQ(Responsables->Ville(sans), u"");
  EXPECT_EQ(Responsables->Ville(99), u"");
  EXPECT_TRUE(Responsables->AEmail(avec));
  EXPECT_FALSE(Responsables->AEmail(sans) || Responsables->ATelephonePortable(avec));
  EXPECT_EQ(Responsables->ListeAvecEmail(), std::vector<Cardinal>{avec});
  EXPECT_EQ(Responsables->ListeSansEmail(), std::vector<Cardinal>{sans});
  EXPECT_EQ(Responsables->ListeParVille(lyon), std::vector<Cardinal>{avec});
  EXPECT_EQ(Responsables->ListeParVille(0), std::vector<Cardinal>{sans});

  Modifier(avec, [](TypeResponsable& r) { r.EstDelegue = true; r.DestinataireInfosGenerales = false; });
  EXPECT_TRUE(Responsables->EstDelegue(avec));
  EXPECT_FALSE(Responsables->EstDelegue(sans) || Responsables->EstDelegue(99));
  EXPECT_EQ(Responsables->NombreDelegues(), 1);
  EXPECT_FALSE(Responsables->EstDestinataireInfosGenerales(avec));
  EXPECT_THROW(Responsables->EstDestinataireInfosGenerales(99), EExceptionArticleInexistant);

  TypeVeraDud compte{};
  compte.Email = u"marie@exemple.fr";
  compte.Etat = TypeEtatVeraDud::ELE_Normal;
  CrypterMotDePasse(compte.MotDePasse, u"secret");
  const Cardinal n = VeraDud->Creer(compte);
  Modifier(avec, [](TypeResponsable& r) { r.NumeroVeraDud = 1; });
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(Responsables->EmailVeraDud(avec), u"marie@exemple.fr");
  EXPECT_EQ(Responsables->EtatVeraDud(avec), TypeEtatVeraDud::ELE_Normal);
  EXPECT_EQ(Responsables->EmailVeraDud(sans), u"");
  EXPECT_EQ(Responsables->EtatVeraDud(sans), TypeEtatVeraDud(0));
  TypeMotDePasseCrypte mdp;
  Responsables->LireMotDePasseVeraDud(avec, mdp);
  EXPECT_EQ(mdp.FValeurCryptee, compte.MotDePasse.FValeurCryptee);
  Responsables->LireMotDePasseVeraDud(sans, mdp);
  EXPECT_NE(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(DecrypterMotDePasse(mdp), u"");
  Responsables->LireMotDePasseVeraDud(99, mdp);
  EXPECT_EQ(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
}

TEST_F(ResponsablesTest, RecherchesParNomEtDoublons) {
  TypeCivilite civ{};
  civ.Nom = u"Mme";
  const Cardinal mme = Civilites->Creer(civ);
  const Cardinal helene = Ajouter(u"Lefèvre", u"Hélène", Coordonnees_(u"12 Allée des Érables"), mme);
  const Cardinal helene2 = Ajouter(u"Lefèvre", u"Hélène", Coordonnees_(u"1 place Vendôme"), mme);
  EXPECT_EQ(Responsables->ListeParNomPrenoms(u"lefèvre", u"HÉLÈNE", false), (std::vector<Cardinal>{helene, helene2}));
  EXPECT_TRUE(Responsables->ListeParNomPrenoms(u"LEFEVRE", u"HELENE", false).empty());
  EXPECT_EQ(Responsables->ListeParNomPrenoms(u"LEFEVRE", u"HELENE", true), (std::vector<Cardinal>{helene, helene2}));

  EXPECT_EQ(Responsables->ChercherResponsableIdentique(u"Lefèvre", u"Hélène", u"1 place Vendôme", mme, false), helene2);
  EXPECT_EQ(Responsables->ChercherResponsableIdentique(u"Lefèvre", u"Hélène", u"1 PLACE VENDOME", mme, false), 0u);
  EXPECT_EQ(Responsables->ChercherResponsableIdentique(u"LEFEVRE", u"HELENE", u" 1 PLACE VENDOME ", mme, true),
            helene2);
  EXPECT_EQ(Responsables->ChercherResponsableIdentique(u"LEFEVRE", u"HELENE", u"1 place Vendôme", 0, true), 0u);

  // The walk stops at the first record that differs: an unaccented name that sorts first hides
  // the accented one behind it.
  const Cardinal leon = Ajouter(u"Leon", u"Zoe");
  const Cardinal leonAccent = Ajouter(u"Léon", u"Zoé", Coordonnees_(u"2 rue Haute"));
  EXPECT_EQ(Responsables->ListeParNomPrenoms(u"LEON", u"ZOE", true), (std::vector<Cardinal>{leon, leonAccent}));
  Ajouter(u"Leon", u"Zoea");
  EXPECT_EQ(Responsables->ListeParNomPrenoms(u"LEON", u"ZOE", true), std::vector<Cardinal>{leon});
}

TEST_F(ResponsablesTest, AdresseDifferente) {
  TypeVille v{};
  v.Libelle = u"Lyon";
  const Cardinal lyon = Villes->Creer(v);
  auto responsable = [&](const String& ANom, const String& AAdresse1, const String& ACodePostal, Cardinal AVille) {
    TypeCoordonnees c = Coordonnees->NouvelArticle();
    c.Adresse1 = AAdresse1;
    c.CodePostal = ACodePostal;
    c.NumeroVille = AVille;
    c.Adresse3 = ANom;  // line 3 is never compared
    return Ajouter(ANom, u"", Coordonnees->Creer(c));
  };
  const Cardinal a = responsable(u"A", u"3 rue Neuve", u"69001", lyon);
  struct Cas {
    String Adresse1, CodePostal;
    Cardinal Ville;
    bool Differente;
  };
  Integer i = 0;
  for (const Cas& c : {
           Cas{u"", u"", 0, false},                  // nothing given
           Cas{u" 3 RUE NEUVE ", u"69001", lyon, false},
           Cas{u"4 rue Neuve", u"", 0, true},
           Cas{u"", u"69002", 0, true},
           Cas{u"", u"", lyon + 1, true},
           Cas{u"", u"", lyon, false},
       }) {
    const Cardinal b = responsable(u"B" + IntToStr(++i), c.Adresse1, c.CodePostal, c.Ville);
    EXPECT_EQ(Responsables->AdresseDifferente(a, b), c.Differente) << i;
  }
  EXPECT_TRUE(TXiResponsable::TextesDifferents(u"Eleve", u"Elevés"));
  EXPECT_FALSE(TXiResponsable::TextesDifferents(u" élève\t", u"ELEVE"));
}

}  // namespace ResponsablesTest
}  // namespace ql
