// The edition's base-file managers over real school bases in a temporary folder: the backup every
// sixth save, the refusal to save a base other than the interface's, who saved last, the steps
// after loading (caption, session, criteria, another teacher, a removable drive), the version of
// an old base in its history, the compatibility warning and the factory of the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/frame/ApplicationVerdoBase.h"
#include "app/frame/FichiersEdition.h"
#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_Progression.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "screens/files/GestionnaireFichierQuillary.h"
#include "screens/files/InstanciateurGestionnaireFichierQuillary.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {
namespace GestionnaireFichierQuillaryTests {

// The interaction of the tests: records the errors and the save-as asked, and answers a save-as
// with the name it is given (none: the user gives up).
class TIHMEssai : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QL_CLASS(TIHMEssai, TObjetInterfacable)

 public:
  TIHMEssai() : TObjetInterfacable(true) {}
  void CreerProgression(const String&, Byte, IPtr<IProgression>& AProgression) override { AProgression = nullptr; }
  bool TraiterException(const std::exception& e) override {
    Erreurs.push_back(Utf8ToString(e.what()));
    return true;
  }
  void AfficherErreur(const String& ATexte, const String&) override {
    if (!ATexte.empty()) Erreurs.push_back(ATexte);
  }
  bool DemanderNomNouvelleBase(String&, const String&, const String&) override { return false; }
  bool ConfirmerRemplacement() override { return false; }
  TInfosFichierEnregistrerSous* GetInfosEnregistrerSous(const String& ARepertoireInitial) override {
    ++EnregistrerSousDemandes;
    FInfos.reset(Construire<TInfosFichierEnregistrerSous>());
    if (NomEnregistrerSous.empty()) FInfos->InitChoixUtilisateur(ARepertoireInitial);
    else FInfos->InitChoixImpose(NomEnregistrerSous, true);
    return FInfos.get();
  }

  std::vector<String> Erreurs;
  int EnregistrerSousDemandes = 0;
  String NomEnregistrerSous;

 private:
  Possede<TInfosFichierEnregistrerSous> FInfos;
};

struct TMessage {
  String Texte;
  String Titre;
  GenreBoiteMessage Genre;
};

class GestionnaireQuillary : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = std::filesystem::path(racine ? racine : ::testing::TempDir()) /
              ("edition-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseVer>());
    ihm = IPtr<IIHMGestionFichier>(Essai = Construire<TIHMEssai>());
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::Seams().EstSurDisqueAmovible = [this](const String& nom) {
      return !Amovible.empty() && nom == Amovible;
    };
    GestionnaireFichierClients::ReinitialiserSeams();
    // The program's factory, as the application registers it.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        IPtr<IInstanciateurGestionnaireFichier>(Construire<TInstanciateurGestionnaireFichierQuillary>()).get());
    GestionnaireFichierClients::Seams().UnAutreProfesseurEstConnecte = [this] { return AutreProfesseur; };
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView titre, GenreBoiteMessage genre,
                                      BoutonsMessage, TControle*, bool) {
      Messages.push_back({String(texte), String(titre), genre});
      return Integer(6);
    };
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    ProcAfficherBoiteMessage = nullptr;
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    VerGestionnaireFichier::ReinitialiserSeams();
    GestionnaireFichierClients::ReinitialiserSeams();
    std::filesystem::remove_all(Dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((Dossier / nom).string()); }
  // A new base file at that number, made through this edition's manager.
  TNetBase* Creer(const String& nom, Integer numero = 0) {
    TNetBase* base = ListeNetBases::ObtenirNetBase(numero);
    TGestionnaireFichierQuillary gestionnaire(String(), ihm.get(), base);
    EXPECT_TRUE(gestionnaire.CreerBase(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
    return base;
  }
  bool Enregistrer(TNetBase* base) {
    TGestionnaireFichierQuillary gestionnaire(String(), ihm.get(), base);
    return gestionnaire.EnregistrerLaBaseCourante();
  }
  static TBaseXiVer& Tables(TNetBase* base) { return *dynamic_cast<TBaseXiVer*>(base->GetBaseXi()); }
  bool ExisteSauvegarde(const char* nom) const {
    return std::filesystem::exists(Dossier / (std::string(nom) + ".sauv"));
  }

  std::filesystem::path Dossier;
  TIHMEssai* Essai = nullptr;
  IPtr<IIHMGestionFichier> ihm;
  bool AutreProfesseur = false;
  String Amovible;
  std::vector<TMessage> Messages;
};

TEST(AvertissementCompatibilite, TexteEtCondition) {
  EXPECT_EQ(GestionnaireFichierQuillary::TexteAvertissementCompatibilite(),
            u"Veuillez vérifier que votre établissement dispose de VERDANE 2011\r\nDans le cas contraire, les "
            u"données de votre base ne pourront pas être récupérées par votre établissement si vous les "
            u"enregistrez avec la version Quillary que vous utilisez actuellement.");
  struct Cas {
    bool AutreProfesseur;
    std::vector<Byte> Version;
    bool Avertir;
  };
  for (const Cas& c : std::vector<Cas>{{true, {20, 9, 9, 9}, true},
                                       {true, {9, 0}, true},
                                       {true, {21, 0, 0, 0}, false},
                                       {true, {21, 0, 5}, false},
                                       {true, {22}, false},
                                       {false, {20, 0}, false},
                                       {false, {21, 0, 0, 15}, false}}) {
    SCOPED_TRACE(::testing::Message() << c.AutreProfesseur << " " << int(c.Version[0]));
    EXPECT_EQ(GestionnaireFichierQuillary::DoitAvertirCompatibilite(
                  c.AutreProfesseur, Type_Version::FabriqueVersion(c.Version, u"Quillary")),
              c.Avertir);
  }
}

TEST(VersionEnregistree, SousVingtEtUn) {
  struct Cas {
    std::vector<Byte> Version;
    bool Enregistrer;
  };
  for (const Cas& c : std::vector<Cas>{{{20, 255, 255, 255}, true},
                                       {{11, 0}, true},
                                       {{21, 0, 0, 0}, false},
                                       {{21, 0, 0, 15}, false},
                                       {{21, 0, 1}, false},
                                       {{21}, false}}) {
    SCOPED_TRACE(int(c.Version[0]));
    EXPECT_EQ(GestionnaireFichierClients::VersionAEnregistrer(Type_Version::FabriqueVersion(c.Version, u"V")),
              c.Enregistrer);
  }
}

TEST_F(GestionnaireQuillary, LaSixiemeEtLaDouziemeSauvegardeEcriventLaCopie) {
  TNetBase* base = Creer(Chemin("Classe4B - 2011.vqx"));
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Enregistrer(base));
    EXPECT_EQ(Tables(base).ParametresMonoposte->GetNombreEnregistrements(), Cardinal(i));
    // The copy made at the sixth save is taken away: only the twelfth writes it again.
    EXPECT_EQ(ExisteSauvegarde("Classe4B - 2011"), i == 6 || i == 12);
    if (i == 6) std::filesystem::remove(Dossier / "Classe4B - 2011.sauv");
  }
  EXPECT_FALSE(std::filesystem::exists(Dossier / "Classe4B - 2011.$$$"));
  EXPECT_TRUE(Essai->Erreurs.empty());
}

TEST_F(GestionnaireQuillary, UneBaseAutreQueCelleDeLInterfaceNEstPasEnregistree) {
  TNetBase* base = Creer(Chemin("autre.vqx"), 1);
  const auto avant = std::filesystem::last_write_time(Dossier / "autre.vqx");
  const auto tailleAvant = std::filesystem::file_size(Dossier / "autre.vqx");
  EXPECT_FALSE(Enregistrer(base));
  ASSERT_EQ(Essai->Erreurs.size(), 1u);
  EXPECT_EQ(Essai->Erreurs[0], GestionnaireFichierClients::SErreurEnregistrement);
  EXPECT_EQ(std::filesystem::last_write_time(Dossier / "autre.vqx"), avant);
  EXPECT_EQ(std::filesystem::file_size(Dossier / "autre.vqx"), tailleAvant);
  EXPECT_EQ(Tables(base).ParametresMonoposte->GetNombreEnregistrements(), 0u);
}

TEST_F(GestionnaireQuillary, LEnregistrementNoteSiUnAutreProfesseurEtaitConnecte) {
  TNetBase* base = Creer(Chemin("prof.vqx"));
  AutreProfesseur = true;
  ASSERT_TRUE(Enregistrer(base));
  EXPECT_TRUE(Tables(base).ParametresQuillary->GetBaseProfModifiee());
  AutreProfesseur = false;
  ASSERT_TRUE(Enregistrer(base));
  EXPECT_FALSE(Tables(base).ParametresQuillary->GetBaseProfModifiee());
}

// The steps after loading, in their order, with doubles for what is not built here.
TEST_F(GestionnaireQuillary, ApresChargement) {
  std::vector<std::string> etapes;
  String titre;
  auto& clients = GestionnaireFichierClients::Seams();
  clients.RafraichirMenusBase = [&] { etapes.push_back("menus"); };
  clients.DefinirTitreBase = [&](const String& t) {
    etapes.push_back("titre");
    titre = t;
  };
  clients.ReinitialiserCriteresListes = [&] { etapes.push_back("criteres"); };
  VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction = [&] { etapes.push_back("vie scolaire"); };
  clients.MettreAJourModeAcces = [&](bool autre) { etapes.push_back(autre ? "mode autre" : "mode"); };
  TNetBase* abonnee = nullptr;
  clients.AbonnerReglesSuppression = [&](TNetBase* b) {
    etapes.push_back("regles");
    abonnee = b;
  };

  TNetBase* base = Creer(Chemin("Classe4B - 2011.vqx"));
  EXPECT_EQ(etapes, (std::vector<std::string>{"menus", "titre", "criteres", "vie scolaire", "regles"}));
  EXPECT_EQ(titre, u"Classe4B.vqx");
  EXPECT_EQ(base->GetNomAffiche(), u"Classe4B.vqx");
  EXPECT_EQ(abonnee, base);

  etapes.clear();
  AutreProfesseur = true;
  TGestionnaireFichierQuillary(String(), ihm.get(), base).MAJApresChargementDeBase();
  EXPECT_EQ(etapes, (std::vector<std::string>{"mode autre", "menus", "titre", "criteres", "vie scolaire", "regles"}));
  EXPECT_EQ(Essai->EnregistrerSousDemandes, 0);
}

// A file on a removable drive: the save-as is asked at once, and the steps run for the new file.
TEST_F(GestionnaireQuillary, UnFichierSurDisqueAmovibleDemandeEnregistrerSous) {
  std::vector<String> titres;
  int regles = 0;
  GestionnaireFichierClients::Seams().DefinirTitreBase = [&](const String& t) { titres.push_back(t); };
  GestionnaireFichierClients::Seams().AbonnerReglesSuppression = [&](TNetBase*) { ++regles; };
  Amovible = Chemin("cle.vqx");
  Essai->NomEnregistrerSous = Chemin("disque.vqx");
  TNetBase* base = Creer(Amovible);
  EXPECT_EQ(Essai->EnregistrerSousDemandes, 1);
  EXPECT_EQ(base->GetNomFichier(), Chemin("disque.vqx"));
  EXPECT_TRUE(std::filesystem::exists(Dossier / "disque.vqx"));
  EXPECT_EQ(titres, std::vector<String>{u"disque.vqx"});
  EXPECT_EQ(regles, 1);
}

TEST_F(GestionnaireQuillary, LaVersionDUneAncienneBaseVaDansSonHistorique) {
  TNetBase* base = Creer(Chemin("ancienne.vqx"));
  TXiInformationBase* historique = Tables(base).XiInformationBase;
  ASSERT_NE(historique, nullptr);
  const auto lignes = [historique] {
    std::size_t n = 0;
    for ([[maybe_unused]] Cardinal numero : *historique) ++n;
    return n;
  };
  const std::size_t avant = lignes();
  ASSERT_TRUE(GestionnaireFichierClients::CreerInformationBaseVersion(
      base, 3, Type_Version::FabriqueVersion({20, 1, 2, 3}, u"Ancienne")));
  ASSERT_EQ(lignes(), avant + 1);
  bool trouve = false;
  for (Cardinal n : *historique) {
    const auto* ligne = static_cast<const TypeInformationBase*>(historique->ContenuDe(n));
    if (ligne->Operation != TypeInfoBaseOperation::IBO_Conversion) continue;
    trouve = true;
    EXPECT_EQ(ligne->ResultatOperation, TypeInfoBaseResultatOperation::IBR_Ok);
    EXPECT_EQ(ligne->BaseInfo.NomApplication, u"Ancienne");
    EXPECT_EQ(ligne->BaseInfo.NoVersion, 20u);
    EXPECT_EQ(ligne->BaseInfo.NoSousVersion, 1u);
    EXPECT_EQ(ligne->BaseInfo.NoRelease, 2u);
    EXPECT_EQ(ligne->BaseInfo.NoSousRelease, 3u);
  }
  EXPECT_TRUE(trouve);
  // Without a base, or a base without its services, nothing is written and the answer says so.
  EXPECT_FALSE(GestionnaireFichierClients::CreerInformationBaseVersion(nullptr, 3, Type_Version::FabriqueVersion({20}, u"")));
  const IPtr<IInstanciateurBase> sansServices(Construire<TInstanciateurBaseVer>(false));
  TNetBase* nue = ListeNetBases::ObtenirListeNetBases().GetNetBase(2, sansServices.get());
  ASSERT_NE(nue, nullptr);
  EXPECT_FALSE(GestionnaireFichierClients::CreerInformationBaseVersion(nue, 3, Type_Version::FabriqueVersion({20}, u"")));
}

// After reading: the version of an older base goes into its history with code 3, and only
// another teacher than the owner is warned about it. (Files written before 21.0 are not made
// here: the steps are run on the versions themselves.)
TEST_F(GestionnaireQuillary, ApresLectureDUneBaseAncienne) {
  struct Enregistrement {
    TNetBase* Base;
    Byte Code;
    TypeVersion Version;
  };
  std::vector<Enregistrement> enregistrees;
  GestionnaireFichierClients::Seams().EnregistrerVersion = [&](TNetBase* b, Byte code, const TypeVersion& v) {
    enregistrees.push_back({b, code, v});
    return true;
  };
  TNetBase* base = Creer(Chemin("ancienne.vqx"));
  const TypeVersion ancienne = Type_Version::FabriqueVersion({20, 0, 3, 7}, u"Quillary");
  const TypeVersion courante = Type_Version::FabriqueVersion({21, 0, 0, 15}, u"Quillary");
  EXPECT_TRUE(GestionnaireFichierClients::EnregistrerVersionAncienne(base, ancienne));
  EXPECT_FALSE(GestionnaireFichierClients::EnregistrerVersionAncienne(base, courante));
  EXPECT_FALSE(GestionnaireFichierClients::EnregistrerVersionAncienne(nullptr, ancienne));
  ASSERT_EQ(enregistrees.size(), 1u);
  EXPECT_EQ(enregistrees[0].Base, base);
  EXPECT_EQ(enregistrees[0].Code, 3);
  EXPECT_EQ(enregistrees[0].Version, ancienne);

  Messages.clear();
  EXPECT_FALSE(GestionnaireFichierQuillary::AvertirCompatibilite(ancienne));
  AutreProfesseur = true;
  EXPECT_FALSE(GestionnaireFichierQuillary::AvertirCompatibilite(courante));
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(GestionnaireFichierQuillary::AvertirCompatibilite(ancienne));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, GestionnaireFichierQuillary::TexteAvertissementCompatibilite());
  EXPECT_EQ(Messages[0].Genre, gbmInformation);
  EXPECT_TRUE(Messages[0].Titre.empty());
}

// A base of this version read back through the program's opening: the edition's manager reads
// it, records nothing and warns nobody, another teacher included.
TEST_F(GestionnaireQuillary, LectureDUneBaseCourante) {
  int enregistrees = 0;
  GestionnaireFichierClients::Seams().EnregistrerVersion = [&](TNetBase*, Byte, const TypeVersion&) {
    ++enregistrees;
    return true;
  };
  std::vector<String> titres;
  GestionnaireFichierClients::Seams().DefinirTitreBase = [&](const String& t) { titres.push_back(t); };
  const String nom = Chemin("Classe5C - 2011.vqx");
  ASSERT_TRUE(Enregistrer(Creer(nom)));
  for (const bool autre : {false, true}) {
    SCOPED_TRACE(autre);
    ListeNetBases::ObtenirListeNetBases().Vider();
    titres.clear();
    Messages.clear();
    AutreProfesseur = autre;
    ASSERT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(nom, 0, nullptr, ihm.get()));
    EXPECT_EQ(titres, std::vector<String>{u"Classe5C.vqx"});
    EXPECT_EQ(enregistrees, 0);
    EXPECT_TRUE(Messages.empty());
  }
}

// The steps after reading refuse a base that declares a predefined period away from its record,
// with the reason (the opening shows it and frees the base).
TEST_F(GestionnaireQuillary, UneBaseAuxPeriodesPredefiniesDeplaceesEstRefusee) {
  TNetBase* base = Creer(Chemin("periodes.vqx"));
  TGestionnaireFichierQuillary gestionnaire(String(), ihm.get(), base);
  EXPECT_NO_THROW(gestionnaire.TraiterApresLecture(false, String()));
  Tables(base).XiPeriodeNotation->AffecterPeriodePredefinie(7, 2);  // the third kind declared at record 7
  try {
    gestionnaire.TraiterApresLecture(false, String());
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"périodes de notation prédéfinies"), String::npos);
  }
}

TEST_F(GestionnaireQuillary, LaFabriqueDuProgrammeDonneLeGestionnaireDeLEdition) {
  const auto gestionnaire = TGestionnaireFichier::CreerDepuisApplication(String(), nullptr, ihm.get());
  EXPECT_NE(dynamic_cast<TGestionnaireFichierQuillary*>(gestionnaire.get()), nullptr);
}

// The start-up unit installs the opening of the named base: an existing file becomes the
// interface's base, a missing one is reported and nothing stays loaded.
TEST_F(GestionnaireQuillary, LaBaseNommeeALaLigneDeCommande) {
  const String nom = Chemin("Classe3A - 2011.vqx");
  ASSERT_TRUE(Enregistrer(Creer(nom)));
  ListeNetBases::ObtenirListeNetBases().Vider();
  ASSERT_TRUE(FichiersEdition::OuvrirBase(nom));
  TNetBase* base = ListeNetBases::ObtenirListeNetBases().GetNetBase(0);
  ASSERT_NE(base, nullptr);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base->GetNomFichier(), nom);

  ListeNetBases::ObtenirListeNetBases().Vider();
  Messages.clear();
  ASSERT_TRUE(FichiersEdition::OuvrirBase(Chemin("absente.vqx")));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].Texte.empty());
  TNetBase* absente = ListeNetBases::ObtenirListeNetBases().GetNetBase(0);
  EXPECT_TRUE(absente == nullptr || !absente->EstChargee());
}

}  // namespace GestionnaireFichierQuillaryTests
}  // namespace ql
