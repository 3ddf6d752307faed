// The base's properties set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "database/blocks/NetParametresKel_Propriete.h"
#include "database/parameters/CarteIdentiteKel.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/FileUtils.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresProprieteTests {
using namespace ql::essai_jeux;

struct Banc {
  Possede<TParametresPropriete> Jeu{Construire<TParametresPropriete>()};
  Possede<TPersistanceEnregistreuse> P{Construire<TPersistanceEnregistreuse>()};
  Possede<TPublisherParametresBase> Publieur{Construire<TPublisherParametresBase>()};
  std::vector<Cardinal> Notifies;
  Banc() {
    Jeu->InitialiserParDefaut();
    Jeu->SetPersistance(P.get());
    Jeu->SetPublisher(Publieur.get());
    Publieur->GestionAbonnementParametreBase(
        true, TParametresPropriete::ClassInfo(), TypeOperation::cNotifApresModification,
        u"PARIDENTIFICATEUR", TypeCallbackNotification(this, &Banc::Recevoir));
  }
  ~Banc() { Jeu->SetPersistance(nullptr); }
  void Recevoir(TPublisher*, TypeCheminEvenement, void* argument) {
    Notifies.push_back(*static_cast<Cardinal*>(argument));
  }
};

TEST(ParametresPropriete, SettersAndTheirOrders) {
  struct Cas {
    const char* Nom;
    std::function<void(TParametresPropriete&)> Changer;
    Integer Debuts, Ordres;  // added by the change
    Integer Identifiant;
  } cas[] = {
      {"identifier", [](auto& j) { j.SetIdentificateur(j.GetIdentificateur() + 1); }, 1, 1, 0},
      {"owner", [](auto& j) { j.SetIdentProfesseurProprietaire(12); }, 1, 1, 1},
      {"name", [](auto& j) { j.SetNomBaseVerdane(u"Collège"); }, 1, 1, 3},
      {"last change: copy, no order", [](auto& j) { j.SetDateDerniereModification(TDateTime(3)); }, 1, 0, -1},
      {"SMS", [](auto& j) { j.SetDateDerniereMAJSMS(TDateTime(4)); }, 1, 1, 5},
      {"data protection: no copy", [](auto& j) { j.SetDateCNIL(TDateTime(5)); }, 0, 0, -1},
      {"received: no copy", [](auto& j) { j.SetDateReceptCNIL(TDateTime(6)); }, 0, 0, -1},
      {"identity card: copy only", [](auto& j) { j.SetCarteIdentite(u"<CARTEIDENTITE/>"); }, 1, 0, -1},
  };
  Banc b;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Integer debuts = b.P->Debuts;
    const std::size_t ordres = b.P->Ordres.size();
    c.Changer(*b.Jeu);
    EXPECT_EQ(b.P->Debuts, debuts + c.Debuts);
    ASSERT_EQ(b.P->Ordres.size(), ordres + std::size_t(c.Ordres));
    if (c.Ordres) {
      EXPECT_EQ(b.P->Ordres.back().Identifiant, c.Identifiant);
    }
  }
  EXPECT_EQ(b.Jeu->GetDateCNIL(), TDateTime(5));
  EXPECT_EQ(b.Jeu->GetDateReceptCNIL(), TDateTime(6));
  // Replayed on a fresh set.
  Banc r;
  for (const auto& o : b.P->Ordres) {
    TDictionnaireParametres d;
    Remplir(d, o.Valeurs);
    r.Jeu->AppliquerParametre(o.Identifiant, d);
  }
  EXPECT_EQ(r.Jeu->GetIdentificateur(), b.Jeu->GetIdentificateur());
  EXPECT_EQ(r.Jeu->GetNomBaseVerdane(), u"Collège");
  EXPECT_EQ(r.Jeu->GetIdentProfesseurProprietaire(), 12u);
}

TEST(ParametresPropriete, IdentifierIsNotifiedEvenWhenLocalAndResetDrawsANewOne) {
  Banc b;
  const Cardinal id = b.Jeu->GetIdentificateur();
  EXPECT_LE(id, 65534u);
  b.Jeu->SetIdentificateur(id);
  EXPECT_TRUE(b.Notifies.empty());
  EXPECT_EQ(b.P->Debuts, 0);
  b.P->Locale = true;
  b.Jeu->SetIdentificateur(id + 1);
  EXPECT_TRUE(b.P->Ordres.empty());
  EXPECT_EQ(b.Notifies, std::vector<Cardinal>{id + 1});
  // The owner and the data-protection dates survive a reset.
  b.Jeu->SetIdentProfesseurProprietaire(3);
  b.Jeu->SetDateCNIL(TDateTime(9));
  b.Jeu->SetNomBaseVerdane(u"x");
  ParametresKel_Propriete::DefinirTirageIdentificateur(+[]() -> Cardinal { return 4242; });
  b.Jeu->InitialiserParDefaut();
  ParametresKel_Propriete::DefinirTirageIdentificateur(nullptr);
  EXPECT_EQ(b.Jeu->GetIdentificateur(), 4242u);
  EXPECT_EQ(b.Jeu->GetIdentProfesseurProprietaire(), 3u);
  EXPECT_EQ(b.Jeu->GetDateCNIL(), TDateTime(9));
  EXPECT_TRUE(b.Jeu->GetNomBaseVerdane().empty());
  // Two draws of the system's source differ (almost always: one chance in 65,535 of a repeat).
  const Cardinal a = ParametresKel_Propriete::TirerIdentificateur();
  Cardinal c = ParametresKel_Propriete::TirerIdentificateur();
  if (c == a) c = ParametresKel_Propriete::TirerIdentificateur();
  EXPECT_NE(a, c);
}

}  // namespace ParametresProprieteTests

namespace ParametresProprieteTests {

// A clock fixed by the test: the block writes the time of the write.
class BlocPropriete : public ::testing::Test {
 protected:
  void SetUp() override {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(TDateTime(46000.25));
    ParametresKel_Propriete::DefinirTirageIdentificateur([]() -> Cardinal { return 77; });
  }
  void TearDown() override {
    ParametresKel_Propriete::DefinirTirageIdentificateur(nullptr);
    BoucleEvenements::Definir(Precedente);
  }
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
};

Octets Porte() {
  return Canary + Bool(true) + Octets(8, '\0') + Bool(true) + U32(1) + U32(0xFFFFFFFE) + U32(3) + U32(4) + U32(5) +
         Canary;
}

Octets Fin(double precedente, double ecriture, const std::string& carte = "<CARTEIDENTITE/>") {
  return Reel(precedente) + Canary + Chaine(carte) + Canary + Bool(true) + Chaine("C1") + Bool(false) +
         U32(1) + Chaine("0751234A") + U32(2026) + U32(9) + Canary + U32(77) + U32(12) + Canary + Chaine("Lycée") +
         Reel(ecriture) + U32(3) + Chaine("ext4") + U32(0x10);
}

TEST_F(BlocPropriete, BytesAndTheTimeOfEachWrite) {
  BancJeu<TParametresPropriete, TNetParametresPropriete> b;
  TParametresPropriete& j = *b.Jeu;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{21, 0, 0, 0}));
  Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), &j));
  j.SetDatesPortees(TDateTime(10), TDateTime(20));
  TypeEnregistrementPorte e;
  e.Drapeaux[0] = e.Drapeaux[9] = true;
  e.Valeur1 = 1;
  e.Valeur2 = -2;
  e.Valeur3 = 3;
  e.Valeur4 = 4;
  e.Valeur5 = 5;
  j.SetEnregistrementPorte(e);
  j.SetCarteIdentite(u"<CARTEIDENTITE/>");
  TypeInfosOrigineClientServeur o;
  o.FOrigineClientServeur = true;
  o.FNumeroClient = u"C1";
  o.FInfosEtablissementSconet.push_back({u"0751234A", 2026, 9});
  j.SetInfosOrigineClientServeur(o);
  j.SetIdentProfesseurProprietaire(12);
  j.SetNomBaseVerdane(u"Lycée");
  j.SetDateDerniereModification(TDateTime(45000));
  j.SetTypeLecteur(3);
  j.SetNomSystemeFichiers(u"ext4");
  j.SetFlagsSystemeFichiers(0x10);
  const Octets tete = Chaine("PROP") + Reel(10) + Reel(20) + Canary + Porte() + Canary;
  // Outside the writing of the base's file (a rollback copy): the values as they stand.
  EXPECT_EQ(BlocDe(*net), tete + Fin(45000, 45000));
  EXPECT_EQ(j.GetDateDerniereModification(), TDateTime(45000));
  base->AjouterEtat(14);  // the base writes its file, with a new identity card (no tables here)
  const auto carte = [](double ecriture) { return StringToUtf8(CarteIdentiteKel::Calculer(nullptr, TDateTime(ecriture))); };
  EXPECT_EQ(BlocDe(*net), tete + Fin(45000, 46000.25, carte(46000.25)));
  // The second write carries the first one's time as the previous change.
  Boucle.DefinirHeure(TDateTime(46001.5));
  EXPECT_EQ(BlocDe(*net), tete + Fin(46000.25, 46001.5, carte(46001.5)));
  // Read back: every value, the date of the last change being the write's.
  BancJeu<TParametresPropriete, TNetParametresPropriete> relu;
  LireBloc(*relu.Net, tete + Fin(46000.25, 46001.5));
  EXPECT_EQ(relu.Jeu->GetEnregistrementPorte(), e);
  EXPECT_EQ(relu.Jeu->GetDatePortee(1), TDateTime(20));
  EXPECT_EQ(relu.Jeu->GetInfosOrigineClientServeur(), o);
  EXPECT_EQ(relu.Jeu->GetIdentProfesseurProprietaire(), 12u);
  EXPECT_EQ(relu.Jeu->GetDateDerniereModification(), TDateTime(46001.5));
  EXPECT_EQ(relu.Jeu->GetNomSystemeFichiers(), u"ext4");
  EXPECT_EQ(relu.Jeu->GetCarteIdentite(), u"<CARTEIDENTITE/>");
}

// Writing the base's own file asks the system for the volume that holds it: kind, file-system
// name and flags.
TEST_F(BlocPropriete, TheVolumeOfTheBaseFile) {
  BancJeu<TParametresPropriete, TNetParametresPropriete> b;
  TParametresPropriete& j = *b.Jeu;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{21, 0, 0, 0}));
  Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), &j));
  const char* tmp = std::getenv("QL_TEST_TMP");
  const String fichier = IncludeTrailingPathDelimiter(S(tmp ? tmp : "/tmp")) + u"volume-propriete.base";
  std::ofstream(CheminSysteme(fichier)) << "x";
  base->SetNomFichier(fichier);
  j.SetNomSystemeFichiers(u"avant");
  j.SetFlagsSystemeFichiers(0x10);
  base->AjouterEtat(14);  // the base writes its file
  String nom;
  Cardinal flags = 0;
  ASSERT_TRUE(TDisqueInfos::GetSystemeFichiers(fichier, nom, flags));
  const Octets attendu = U32(Cardinal(TDisqueInfos::GetTypeDisque(fichier, false))) + Chaine(StringToUtf8(nom)) + U32(flags);
  const Octets octets = BlocDe(*net);
  EXPECT_EQ(octets.substr(octets.size() - attendu.size()), attendu);
  EXPECT_EQ(j.GetNomSystemeFichiers(), nom);
  DeleteFile(fichier);
}

TEST_F(BlocPropriete, UnderTheOptionTheWriteHasNoTime) {
  BancJeu<TParametresPropriete, TNetParametresPropriete> b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(
      3, std::vector<Byte>{21, 0, 0, 0}, nullptr, TNetParametresPropriete::OptionSansDateEcriture));
  b.Jeu->SetPersistance(nullptr);
  Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), b.Jeu.get()));
  b.Jeu->SetDateDerniereModification(TDateTime(45000));
  base->AjouterEtat(14);  // the base writes its file
  const Octets octets = BlocDe(*net);
  // Row 15 is the 8 bytes before the volume (an Integer, "" and a Cardinal).
  EXPECT_EQ(octets.substr(octets.size() - 12 - 8, 8), Reel(0));
  EXPECT_EQ(b.Jeu->GetDateDerniereModification(), TDateTime());
}

TEST_F(BlocPropriete, OlderLayouts) {
  struct Cas {
    const char* Nom;
    std::vector<Byte> Version;
    Octets Porte;
    Integer Drapeaux;  // flags of the carried record read
  };
  for (const Cas& c :
       {Cas{"product 15", {15}, Canary + Bool(true) + Bool(false) + Bool(true) + U32(1) + U32(2) + U32(3) + U32(4) +
                                    U32(5) + Octets(4, '\0') + Bool(true) + Canary,
            9},
        Cas{"product 11", {11, 0, 0, 0}, Canary + Bool(true) + Bool(false) + Bool(true) + U32(1) + U32(2) + U32(3) + U32(4) +
                                    U32(5) + Octets(4, '\0') + Canary,
            3},
        Cas{"product 10", {10}, Octets(24, '\7'), 0}}) {
    SCOPED_TRACE(c.Nom);
    Possede<TTablesJeuxEssai> tables(Construire<TTablesJeuxEssai>([] {
      return std::vector<TParametresBase*>{Construire<TParametresPropriete>(), Construire<TParametresTachesAuto>()};
    }));
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, c.Version, tables.get()));
    TParametresPropriete& j = *tables->Jeu<TParametresPropriete>();
    Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), &j));
    const Octets octets = Chaine("PROP") + U32(5) + U32(12) + c.Porte + Canary +
                          // archiving: active, 8:00, 4 archives, folder with spaces, next, photos
                          Bool(true) + Reel(1 / 3.0) + U32(4) + Chaine("  /arch  ") + Reel(46001) + Bool(true) +
                          Bool(false) + Bool(false) + Canary +
                          // backup without folder: the task is off
                          Bool(true) + U32(12) + Chaine("   ") + U32(2) + Reel(45999) + Canary + Chaine("Nom") +
                          Reel(45000) + Reel(44000) + Chaine("<C/>") + U32(4) + Chaine("nfs") + U32(1);
    ASSERT_NO_THROW(LireBloc(*net, octets));
    EXPECT_EQ(j.GetIdentificateur(), 5u);
    EXPECT_EQ(j.GetIdentProfesseurProprietaire(), 12u);
    EXPECT_EQ(j.GetNomBaseVerdane(), u"Nom");
    EXPECT_EQ(j.GetDateDerniereMAJSMS(), TDateTime(44000));
    EXPECT_EQ(j.GetCarteIdentite(), u"<C/>");
    EXPECT_EQ(j.GetTypeLecteur(), 4);
    EXPECT_EQ(j.GetEnregistrementPorte().Valeur5, c.Drapeaux ? 5u : 0u);
    EXPECT_EQ(j.GetEnregistrementPorte().Drapeaux[7], c.Drapeaux == 9);
    const TParametresTachesAuto& t = *tables->Jeu<TParametresTachesAuto>();
    EXPECT_EQ(t.GetArchivageVerdane().RepertoireArchivage, u"/arch");
    EXPECT_TRUE(t.GetArchivageVerdane().ArchivageActif);
    EXPECT_EQ(t.GetArchivageVerdaneStocke().NombreArchives, 4u);
    EXPECT_FALSE(t.GetSauvegardeVerdane().SauvegardeActive);
    EXPECT_EQ(t.GetSauvegardeVerdane().FrequenceSauvegarde, 12);
  }
}

TEST_F(BlocPropriete, TimetablingBaseBefore20) {
  for (const auto& [version, origine] : {std::pair{std::vector<Byte>{16, 0, 1}, false},
                                         std::pair{std::vector<Byte>{19, 2}, true}}) {
    Possede<TTablesJeuxEssai> tables(Construire<TTablesJeuxEssai>([] {
      return std::vector<TParametresBase*>{Construire<TParametresPropriete>(), Construire<TParametresMonoposte>(),
                                           Construire<TParametresConfiguration>(), Construire<TParametresDEP>()};
    }));
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(2, std::vector<Byte>(version), tables.get()));
    TParametresPropriete& j = *tables->Jeu<TParametresPropriete>();
    TypeInfosOrigineClientServeur ancienne;
    ancienne.FNumeroClient = u"avant";
    j.SetInfosOrigineClientServeur(ancienne);
    Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), &j));
    TypeMotDePasseCrypte m;
    CrypterMotDePasse(m, u"CONSULT");
    Octets octets = Chaine("PROP") + Bool(true) + Reel(10) + Reel(20) +
                    Octets(reinterpret_cast<const char*>(m.FValeurCryptee.data()), 28) + Octets(28, '\0') + Canary;
    for (int mode = 0; mode < 2; ++mode) octets += Octets(9, '\1') + U32(7) + U32(8) + Octets(5, '\0');
    octets += Canary + Bool(true) + U32(1) + U32(2) + U32(3) + U32(4) + U32(5) + Octets(7, '\0') + Bool(true) +
              Chaine("index.html") + Canary + Reel(2.5) + Reel(45000) + Canary;
    if (origine)
      octets += Chaine("<C/>") + Canary + Bool(true) + Chaine("N") + Bool(true) + Chaine("A") + U32(2020) +
                Chaine("B") + U32(2021) + Canary;
    LireBloc(*net, octets);
    EXPECT_EQ(j.GetDatePortee(0), TDateTime(10));
    EXPECT_EQ(DecrypterMotDePasse(tables->Jeu<TParametresMonoposte>()->GetMotDePasseMode(1)), u"CONSULT");
    EXPECT_EQ(tables->Jeu<TParametresMonoposte>()->GetDroitsEtendusModeConsultation(1).Valeur2, 8u);
    EXPECT_EQ(tables->Jeu<TParametresConfiguration>()->GetFichierRacineHTML(), u"index.html");
    EXPECT_DOUBLE_EQ(tables->Jeu<TParametresDEP>()->GetSeuilDEP(), 2.5);
    EXPECT_EQ(j.GetDateDerniereModification(), TDateTime(45000));
    EXPECT_TRUE(j.GetEnregistrementPorte().Drapeaux[8]);
    const TypeInfosOrigineClientServeur& o = j.GetInfosOrigineClientServeur();
    if (origine) {
      ASSERT_EQ(o.FInfosEtablissementSconet.size(), 2u);
      EXPECT_EQ(o.FInfosEtablissementSconet[1].NumeroRNESconet, u"B");
      EXPECT_EQ(o.FInfosEtablissementSconet[1].Ident, 0u);
      EXPECT_EQ(j.GetCarteIdentite(), u"<C/>");
    } else {
      EXPECT_EQ(o, TypeInfosOrigineClientServeur{});  // reset
    }
  }
}

}  // namespace ParametresProprieteTests
