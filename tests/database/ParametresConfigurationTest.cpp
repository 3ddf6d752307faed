// The base's configuration set and its block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresConfigurationTests {
using namespace ql::essai_jeux;
using J = TParametresConfiguration;

TEST(ParametresConfiguration, SettersOrdersReplayBlockAndRollback) {
  TypeDomaine semaines;
  semaines.Inclure(3);
  semaines.Inclure(4);
  VerifierJeu<J, TNetParametresConfiguration>({
      {"by pupils", [](J& j) { j.SetGestionParEleves(true); }, 0, {u""}},
      {"new kind, same rank",
       [](J& j) { j.SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve::greElevesDeNiveau, 0); },
       1, {u"GA"}},
      {"kind", [](J& j) { j.SetAffichageRessourceEleve(TypeGenreAffichageRessourceEleve::greElevesDeGroupe); },
       2, {u""}},
      {"rank", [](J& j) { j.SetRangRessourceEleve(-3); }, 3, {u""}},
      {"sequences", [](J& j) { j.SetAfficherSequences(true); }, 4, {u""}},
      {"discipline", [](J& j) { j.SetDisciplineProfesseurAffichee(true); }, 5, {u""}},
      {"comment", [](J& j) { j.SetCommentaireBase(u"Année 2026"); }, 6, {u""}},
      {"HTML root", [](J& j) { j.SetFichierRacineHTML(u"index.html"); }, 7, {u""}},
      {"locked weeks", [semaines](J& j) { j.SetVerrouillageSemaines(semaines, false); }, 8,
       {u"DomaineVerrou"}},
      {"DOS names", [](J& j) { j.SetNomFichierDOS(true); }, 9, {u""}},
      {"compression", [](J& j) { j.SetCompresserFichierDeNotes(false); }, 10, {u""}},
      {"streams", [](J& j) { j.SetGestionFilieres(true); }, 11, {u""}},
      {"suspension window 2",
       [](J& j) {
         TypeSuspensionImport s = j.GetSuspensionImport();
         s.Creneaux[1].Active = true;
         s.DateFin = TDateTime(46000);
         j.SetSuspensionImport(s);
       },
       12, {u"DFSI", u"SA2"}},
      {"letter number", [](J& j) { j.SetNumeroCourrier(17); }, 13, {u""}},
      {"companies", [](J& j) { j.SetGestionEntrepriseActive(false); }, 14, {u""}},
      {"digital workspace", [](J& j) { j.SetGestionENTActive(true); }, 15, {u""}},
      {"roll calls", [](J& j) { j.SetGestionAppelsNonFaits(false); }, 16, {u""}},
      {"evening meal", [](J& j) { j.SetActivationRepas(TypeGenreRepasEleve::RepasSoir, true); }, 17, {u"ADPS"}},
      {"service layout",
       [](J& j) {
         TypeParametresServiceParDefaut s = j.GetParametresServiceParDefaut();
         s.ProfResponsable = false;
         s.MatiereProfSurMemeLigne = true;
         j.SetParametresServiceParDefaut(s);
       },
       18, {u"PR", u"MPSML"}},
      {"disconnection delay", [](J& j) { j.SetDeconnexionAutomatique(false, 600); }, 19, {u"DELAI"}},
      {"attachment size", [](J& j) { j.SetTailleMaxDocJointEtablissement(2048); }, 20, {u""}},
      {"lock signed logs", [](J& j) { j.SetVerrouillerCDTVises(true); }, 21, {u""}},
      {"calendar weeks", [](J& j) { j.SetSemainesCalendaires(true); }, 22, {u""}},
      {"B2I", [](J& j) { j.SetGestionB2I(true); }, 23, {u""}},
      {"ECTS", [](J& j) { j.SetGestionECTS(true); }, 24, {u""}},
      {"diploma update", [](J& j) { j.SetMiseAJourBrevet(true); }, 25, {u""}},
  });
}

struct Notifications {
  std::vector<String> Noms;
  void Recevoir(TPublisher*, TypeCheminEvenement chemin, void*) {
    Noms.push_back(chemin.back());
  }
};

TEST(ParametresConfiguration, DefaultsNotificationsAndWeeksBeyond52) {
  BancJeu<J, TNetParametresConfiguration> b;
  EXPECT_EQ(b.Jeu->GetCommentaireBase(), u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
  EXPECT_EQ(b.Jeu->GetDelaiDeconnexionAutomatique(), 3600u);
  EXPECT_TRUE(b.Jeu->GetParametresServiceParDefaut().MatiereSousService);
  EXPECT_EQ(b.Jeu->GetSuspensionImport().Creneaux[1].HeureDebut, EncodeTime(14, 0, 0, 0));
  // Weeks past 52 do not count in the comparison.
  TypeDomaine au53;
  au53.Inclure(53);
  b.Jeu->SetVerrouillageSemaines(au53, false);
  EXPECT_EQ(b.P->Debuts, 0);
  // The notifications go also when the change stays local.
  Possede<TPublisherParametresBase> publieur(Construire<TPublisherParametresBase>());
  Notifications n;
  b.Jeu->SetPublisher(publieur.get());
  for (const char16_t* nom : {u"FILIERE", u"SEMAINESCALENDAIRES", u"DECONNEXION", u"TAILLEMAXDOCJOINTETABLISSEMENT"})
    publieur->GestionAbonnementParametreBase(true, J::ClassInfo(), TypeOperation::cNotifApresModification,
                                             nom, TypeCallbackNotification(&n, &Notifications::Recevoir));
  b.P->Locale = true;
  b.Jeu->SetSemainesCalendaires(true);
  b.Jeu->SetGestionFilieres(!b.Jeu->GetGestionFilieres());
  b.Jeu->SetDeconnexionAutomatique(true, 3600);
  b.Jeu->SetTailleMaxDocJointEtablissement(1);
  b.Jeu->SetTailleMaxDocJointEtablissement(1);
  EXPECT_TRUE(b.P->Ordres.empty());
  EXPECT_EQ(n.Noms, (std::vector<String>{u"SEMAINESCALENDAIRES", u"FILIERE", u"DECONNEXION",
                                          u"TAILLEMAXDOCJOINTETABLISSEMENT"}));
  b.Jeu->SetPublisher(nullptr);
  // A kind out of range is refused.
  TDictionnaireParametres d;
  d.AddOrSetValue(u"", TParametresBase::CreerParametreCardinal(4, u"").get());
  EXPECT_THROW(b.Jeu->AppliquerParametre(2, d), ERangeError);
}

}  // namespace ParametresConfigurationTests

namespace ParametresConfigurationTests {

// A year from Monday 7 September 2026 over the default grid, a clock fixed by the test.
class ClotureAutomatique : public ::testing::Test {
 protected:
  void SetUp() override {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 7), EncodeDate(2027, 7, 3), true);
    Jeu->InitialiserParDefaut();
    Jeu->SetPersistance(P.get());
  }
  void TearDown() override {
    Jeu->SetPersistance(nullptr);
    BoucleEvenements::Definir(Precedente);
  }
  void Aujourdhui(Word annee, Word mois, Word jour) {
    Boucle.DefinirHeure(TDateTime(EncodeDate(annee, mois, jour).Valeur + 0.5));
  }
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  Possede<TParametresAnnee> Annee = CreerPossede<TParametresAnnee>(Grille.get());
  Possede<J> Jeu = CreerPossede<J>(Annee.get());
  Possede<TPersistanceEnregistreuse> P = CreerPossede<TPersistanceEnregistreuse>();
};

TEST_F(ClotureAutomatique, ElapsedWeeksJoinTheLockedOnesOnce) {
  TypeDomaine verrouillees;
  verrouillees.Inclure(20);
  Jeu->SetVerrouillageSemaines(verrouillees, true);
  const std::size_t ordres = P->Ordres.size();
  Aujourdhui(2026, 11, 12);  // a Thursday of week 10
  Jeu->MAJSemainesClotureesSiClotureAutomatique();
  TypeDomaine attendu = verrouillees;
  attendu.InclureIntervalle(1, 9);
  EXPECT_EQ(Jeu->GetDomaineVerrouillage(), attendu);
  ASSERT_EQ(P->Ordres.size(), ordres + 1);
  EXPECT_EQ(NomsDe(P->Ordres.back().Valeurs), std::vector<String>{u"DomaineVerrou"});
  Jeu->MAJSemainesClotureesSiClotureAutomatique();  // the same week again: nothing
  EXPECT_EQ(P->Ordres.size(), ordres + 1);
}

TEST_F(ClotureAutomatique, NothingWithoutClosingBeforeTheYearOrInItsFirstWeek) {
  struct Cas {
    const char* Nom;
    bool Cloture;
    Word A, M, J;
  };
  for (const Cas& c : {Cas{"closing off", false, 2027, 1, 15}, Cas{"before the year", true, 2026, 8, 20},
                       Cas{"first week", true, 2026, 9, 9}}) {
    SCOPED_TRACE(c.Nom);
    Jeu->SetVerrouillageSemaines(TypeDomaine(), c.Cloture);
    const std::size_t ordres = P->Ordres.size();
    Aujourdhui(c.A, c.M, c.J);
    Jeu->MAJSemainesClotureesSiClotureAutomatique();
    EXPECT_TRUE(Jeu->GetDomaineVerrouillage().EstVide());
    EXPECT_EQ(P->Ordres.size(), ordres);
  }
  // After the year: every week up to the last one's.
  Jeu->SetVerrouillageSemaines(TypeDomaine(), true);
  Aujourdhui(2027, 8, 30);
  Jeu->MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(Jeu->GetDomaineVerrouillage().PremiereSemaine(), 1);
  EXPECT_EQ(Jeu->GetDomaineVerrouillage().DerniereSemaine(), Annee->SemaineCourante() - 1);
  EXPECT_LE(Jeu->GetDomaineVerrouillage().DerniereSemaine(), 52);
}

}  // namespace ParametresConfigurationTests

namespace ParametresConfigurationTests {

// Row n of the block as written by hand, each away from its default; before 11 rows 14 and 20
// are fixed records.
Octets Ligne(int n, bool brut) {
  const Octets creneaux1 = Bool(true), creneaux2 = Bool(false);
  switch (n) {
    case 2: case 5: case 6: case 10: case 12: case 17: case 22: case 23: case 24: case 25: case 26:
      return Bool(true);
    case 11: case 16: case 18: return Bool(false);
    case 3: return U32(3);
    case 4: return U32(7);
    case 7: return Chaine("C");
    case 8: return Bool(true) + U32(1u << 5) + U32(0);
    case 9: return Chaine("r.html");
    case 13: return U32(99);
    case 14:
      if (brut)
        return Reel(46000) + Bool(true) + Octets(7, '\0') + Reel(0.25) + Reel(0.5) + Bool(false) + Octets(7, '\0') +
               Reel(0.5) + Reel(0.75);
      return Canary + Reel(46000) + Bool(true) + Reel(0.25) + Reel(0.5) + Bool(false) + Reel(0.5) + Reel(0.75) +
             Canary;
    case 15: return U32(42);
    case 19: return Canary + Bool(false) + Bool(true) + Canary;
    case 20: {
      Octets drapeaux;
      const TypeParametresServiceParDefaut defaut;
      for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i) drapeaux += Bool(!defaut.Drapeau(i));
      return brut ? drapeaux : Canary + drapeaux + Canary;
    }
    case 21: return Canary + Bool(true) + U32(60) + Canary;
    case 100: return Reel(100) + Reel(200);  // the properties block's two dates
    case 101: return Bool(true) + U32(33);   // the printing set's page alarm
  }
  return {};
}

// Whether row n's value was read.
bool Lu(const J& j, int n) {
  switch (n) {
    case 2: return j.GetGestionParEleves();
    case 3: return j.GetGenreAffichageRessourceEleve() == TypeGenreAffichageRessourceEleve::greElevesDeNiveau;
    case 4: return j.GetRangRessourceEleve() == 7;
    case 5: return j.GetAfficherSequences();
    case 6: return j.GetDisciplineProfesseurAffichee();
    case 7: return j.GetCommentaireBase() == u"C";
    case 8: return j.GetClotureAutomatique() && j.GetDomaineVerrouillage().Contient(5);
    case 9: return j.GetFichierRacineHTML() == u"r.html";
    case 10: return j.GetNomFichierDOS();
    case 11: return !j.GetCompresserFichierDeNotes();
    case 12: return j.GetGestionFilieres();
    case 13: return j.GetTailleMaxDocJointEtablissement() == 99;
    case 14: {
      const TypeSuspensionImport& s = j.GetSuspensionImport();
      return s.DateFin == TDateTime(46000) && s.Creneaux[0].Active && s.Creneaux[0].HeureFin == TDateTime(0.5) &&
             !s.Creneaux[1].Active && s.Creneaux[1].HeureFin == TDateTime(0.75);
    }
    case 15: return j.GetNumeroCourrier() == 42;
    case 16: return !j.GetGestionEntrepriseActive();
    case 17: return j.GetGestionENTActive();
    case 18: return !j.GetGestionAppelsNonFaits();
    case 19: return !j.GetActivationRepas(TypeGenreRepasEleve::RepasMidi) && j.GetActivationRepas(TypeGenreRepasEleve::RepasSoir);
    case 20: return !j.GetParametresServiceParDefaut().AvecSousServices && j.GetParametresServiceParDefaut().MatiereProfSurMemeLigne;
    case 21: return j.GetActivationDeconnexionAutomatique() && j.GetDelaiDeconnexionAutomatique() == 60;
    case 22: return j.GetVerrouillerCDTVises();
    case 23: return j.GetSemainesCalendaires();
    case 24: return j.GetGestionB2I();
    case 25: return j.GetGestionECTS();
    case 26: return j.GetMiseAJourBrevet();
  }
  return false;
}

TEST(ParametresConfiguration, OlderLayoutsByProductAndVersion) {
  struct Cas {
    const char* Nom;
    Integer Code;
    std::vector<Byte> Version;
    const char* NomBloc;
    std::vector<int> Lignes;
  };
  const std::vector<Cas> cas = {
      {"current", 3, {21, 0, 0, 0}, "PCF", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
      {"other base before 21", 2, {20, 5}, "PCF", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
      {"product 15", 3, {15}, "CFG", {10, 11, 12, 13, 100, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
      {"product 11", 3, {11, 2}, "CFG", {10, 11, 12, 100, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"product 10, fixed records", 3, {10}, "CFG", {10, 11, 12, 100, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"timetabling product 19", 2, {19}, "PCF", {2, 3, 4, 5, 6, 7, 101}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Possede<TTablesJeuxEssai> tables(Construire<TTablesJeuxEssai>([] {
      return std::vector<TParametresBase*>{Construire<TParametresImpression>(), Construire<TParametresPropriete>(),
                                           Construire<J>()};
    }));
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(c.Code, c.Version, tables.get()));
    J& j = *tables->Jeu<J>();
    Possede<TNetParametresConfiguration> net(Construire<TNetParametresConfiguration>(base.get(), &j));
    const bool brut = c.Version[0] < 11;
    Octets octets = Chaine(c.NomBloc);
    for (int n : c.Lignes) octets += Ligne(n, brut);
    LireBloc(*net, octets);
    for (int n = 2; n <= 26; ++n)
      EXPECT_EQ(Lu(j, n), std::find(c.Lignes.begin(), c.Lignes.end(), n) != c.Lignes.end()) << "row " << n;
    const bool dates = std::find(c.Lignes.begin(), c.Lignes.end(), 100) != c.Lignes.end();
    EXPECT_EQ(tables->Jeu<TParametresPropriete>()->GetDatePortee(1), dates ? TDateTime(200) : TDateTime());
    const bool alarme = std::find(c.Lignes.begin(), c.Lignes.end(), 101) != c.Lignes.end();
    EXPECT_EQ(tables->Jeu<TParametresImpression>()->GetImpressionSeuilAlarmeSurNombrePages() == 33, alarme);
  }
}

}  // namespace ParametresConfigurationTests

namespace ParametresConfigurationTests {

TEST(ParametresConfiguration, SectionReadersOfOlderFilesFollowTheDataVersion) {
  for (const auto& [version, brut] : {std::pair{std::vector<Byte>{10, 9}, true}, std::pair{std::vector<Byte>{11, 0, 0, 0}, false}}) {
    BancJeu<J, TNetParametresConfiguration> b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>(version)));
    Possede<TNetParametresConfiguration> net(Construire<TNetParametresConfiguration>(base.get(), b.Jeu.get()));
    const Octets octets = Ligne(14, brut) + Ligne(20, brut);
    TMemoryStream flux;
    flux.Write(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    net->LireSuspensionImport(f.get());
    net->LireParametresServiceParDefaut(f.get());
    EXPECT_TRUE(Lu(*b.Jeu, 14));
    EXPECT_TRUE(Lu(*b.Jeu, 20));
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  }
}

}  // namespace ParametresConfigurationTests

namespace ParametresConfigurationServicesTests {

// A new teaching service copies eight of the eleven default service flags of the configuration.
TEST(ParametresConfiguration, UnNouveauServiceCopieLaMiseEnPageParDefaut) {
  TParametresConfiguration configuration;
  configuration.InitialiserParDefaut();
  TXiService services(&configuration, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  TypeParametresServiceParDefaut inverses;
  for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i) inverses.Drapeau(i) = !inverses.Drapeau(i);
  configuration.SetParametresServiceParDefaut(inverses);
  const TypeService s = services.NouvelArticle();
  EXPECT_EQ(bool(s.AfficherSousMatiere), inverses.AvecSousServices);
  EXPECT_EQ(bool(s.AfficherMoyenneSousMatiere), inverses.AvecMoyennesSousServices);
  EXPECT_EQ(bool(s.AvecMoyenneMatiere), inverses.AvecMoyenneMatiere);
  EXPECT_EQ(bool(s.AppreciationParSousService), inverses.AppreciationParSousService);
  EXPECT_EQ(bool(s.AfficherToutProfSurLigneResponsable), inverses.ToutProfSurLigneResponsable);
  EXPECT_EQ(bool(s.AfficherProfSousMatiere), inverses.ProfSousMatiere);
  EXPECT_EQ(bool(s.AfficherMatiereSousService), inverses.MatiereSousService);
  EXPECT_EQ(bool(s.AfficherMatiereProfSurMemeLigne), inverses.MatiereProfSurMemeLigne);
  // "PR" does not enter: the responsible teacher is always shown on a new service.
  EXPECT_TRUE(s.AfficherProfResponsable);
}

}  // namespace ParametresConfigurationServicesTests
