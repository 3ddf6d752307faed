// The base-file manager over real school bases written to a temporary folder: create, save,
// save-as, copy, read back, refusals, closing, backups, removal and renaming. Message boxes go
// through the scripted procedure, dialogs through the scripted runner; nothing waits.
#include "screens/files/VerGestionnaireFichier.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/frame/ApplicationVerdoBase.h"
#include "app/frame/CmdLine.h"
#include "app/frame/ObjRegistre.h"
#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresKelvra.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_Progression.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Systeme.h"
#include "screens/files/VerFichier.h"
#include "screens/files/VerGestionnaireFichierBaseAuxiliaire.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace VerGestionnaireFichierTests {

using namespace ql;
namespace fs = std::filesystem;

String S(const fs::path& p) { return CheminDepuisSysteme(p.string()); }

std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Ecrire(const fs::path& p, const std::string& texte) { std::ofstream(p, std::ios::binary) << texte; }

// The user-interaction double: records what the manager shows and answers as told.
class TIHMEssai : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QL_CLASS(TIHMEssai, TObjetInterfacable)

 public:
  TIHMEssai() : TObjetInterfacable(true) {}

  void CreerProgression(const String& ATexte, Byte AMode, IPtr<IProgression>& AProgression) override {
    Progressions.emplace_back(ATexte, AMode);
    AProgression = nullptr;
  }
  bool TraiterException(const std::exception& AException) override {
    Exceptions.push_back(MessageException(AException));
    return true;
  }
  void AfficherErreur(const String& ATexte, const String& ATitre) override {
    if (!ATexte.empty()) Erreurs.emplace_back(ATexte, ATitre);
  }
  bool DemanderNomNouvelleBase(String& ANom, const String& ARepertoireInitial, const String& AExtension) override {
    RepertoireDemande = ARepertoireInitial;
    ExtensionDemandee = AExtension;
    ANom = NomNouvelleBase;
    return !NomNouvelleBase.empty();
  }
  bool ConfirmerRemplacement() override {
    ++Confirmations;
    return Remplacer;
  }
  TInfosFichierEnregistrerSous* GetInfosEnregistrerSous(const String& ARepertoireInitial) override {
    if (!Infos) Infos = CreerPossede<TInfosFichierEnregistrerSous>();
    // No name: the user's own choice, which nobody answers here (a cancel).
    if (NomEnregistrerSous.empty())
      Infos->InitChoixUtilisateur(ARepertoireInitial);
    else
      Infos->InitChoixImpose(NomEnregistrerSous, true);
    return Infos.get();
  }

  std::vector<std::pair<String, Byte>> Progressions;
  std::vector<String> Exceptions;
  std::vector<std::pair<String, String>> Erreurs;
  String NomNouvelleBase, RepertoireDemande, ExtensionDemandee, NomEnregistrerSous;
  bool Remplacer = true;
  Integer Confirmations = 0;
  Possede<TInfosFichierEnregistrerSous> Infos;
};

// Notes the steps the manager runs; can add data files that are missing on disk before the
// missing-files check.
class TGestionnaireNotant : public TGestionnaireFichier {
  QL_CLASS(TGestionnaireNotant, TGestionnaireFichier)

 public:
  using TGestionnaireFichier::TGestionnaireFichier;

  void TraiterApresLecture(bool AAvecNettoyage, const String& ANom) override {
    Etapes.push_back("ApresLecture");
    for (Integer i = 0; i < FichiersAbsents; ++i)
      GetNetBase()->AjouterDonneeAuFichier(u".ab" + IntToStr(i), nullptr);
    TGestionnaireFichier::TraiterApresLecture(AAvecNettoyage, ANom);
  }
  void TraiterApresEnregistrerSous() override {
    Etapes.push_back("ApresEnregistrerSous");
    TGestionnaireFichier::TraiterApresEnregistrerSous();
  }
  void TraiterApresCreation() override {
    Etapes.push_back("ApresCreation");
    TGestionnaireFichier::TraiterApresCreation();
  }
  void TraiterAvantEnregistrement() override {
    Etapes.push_back("AvantEnregistrement");
    TGestionnaireFichier::TraiterAvantEnregistrement();
  }
  void TraiterApresEnregistrement() override {
    Etapes.push_back("ApresEnregistrement");
    TGestionnaireFichier::TraiterApresEnregistrement();
  }
  void TraiterAvantFermeture() override { Etapes.push_back("AvantFermeture"); }
  void MAJApresChargementDeBase() override { Etapes.push_back("MAJ"); }

  std::vector<std::string> Etapes;
  Integer FichiersAbsents = 0;
};

// The edition's factory as the application registers it: makes notating managers.
class TInstanciateurEssai : public TInstanciateurGestionnaireFichier {
  QL_CLASS(TInstanciateurEssai, TInstanciateurGestionnaireFichier)

 public:
  TGestionnaireFichier* Instancier(const String& ANom, TNetBase* ABase, IIHMGestionFichier* AIHM) override {
    ++Appels;
    return Construire<TGestionnaireNotant>(ANom, AIHM, ABase);
  }
  Integer Appels = 0;
};

// A work session that opens at the first change, as the product's will: the base then counts as
// modified until it is saved.
class TSessionOuvrable : public TNetSessionDeTravail {
  QL_CLASS(TSessionOuvrable, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// The product's school bases with that session.
class TInstanciateurBaseEssai : public TInstanciateurBaseVer {
  QL_CLASS(TInstanciateurBaseEssai, TInstanciateurBaseVer)

 public:
  void Instancier(Integer ANumero, TBaseXi*& ATables, TNetBase*& ABase) override {
    Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(ANumero));
    ABase = Construire<TNetBaseClientServeurVER>(ANumero, ClasseSessionDeTravail<TSessionOuvrable>(),
                                                 ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr,
                                                 static_cast<IPersonnalisationNetBase*>(this), 0,
                                                 static_cast<TBaseXi*>(ecole.get()));
    ATables = ecole.release();
  }
};

struct Boite {
  String Texte, Titre;
  GenreBoiteMessage Genre;
  BoutonsMessage Boutons;
};

class GestionnaireFichier : public testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(testing::TempDir()) / "gestionnaire_fichier" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "exe");
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::Seams().RepertoireApplication = [this] { return S(Dossier / "exe") + u"/"; };
    VerGestionnaireFichier::Seams().RepertoireDonneesUtilisateur = [this] { return S(Dossier / "donnees") + u"/"; };
    VerGestionnaireFichier::Seams().RepertoireBasesReglage = [] { return String(); };
    VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
    CmdLine::DefinirArguments({u"quillary"});
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseEssai>());
    ListeNetBases::ChangerBaseCourante(0);
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView titre, GenreBoiteMessage genre,
                                      BoutonsMessage boutons, TControle*, bool) {
      Boites.push_back({String(texte), String(titre), genre, boutons});
      BasesCourantesPendantBoites.push_back(ListeNetBases::BaseCourante());
      if (Reponses.empty()) return IDOK;
      const Integer r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
    Ihm = Construire<TIHMEssai>();
    IhmRef = IPtr<IIHMGestionFichier>(Ihm);
    ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
    // Every dialog is cancelled unless a test answers it.
    DialoguesAnciens = DialoguesFichiers::DefinirExecution([this](TOpenDialog& d, QFileDialog&) {
      TitresDialogues.push_back(d.Title);
      return false;
    });
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    DialoguesFichiers::DefinirExecution(std::move(DialoguesAnciens));
    ObjRegistre::LibererRegistre();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    ListeNetBases::ChangerBaseCourante(0);
    ProcAfficherBoiteMessage = nullptr;
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
    CmdLine::DefinirArguments({});
  }

  // A new base file created in base number 0 and left loaded there.
  String CreerBaseEssai(const char* ANom) {
    const String chemin = S(Dossier / ANom);
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
    EXPECT_TRUE(gestionnaire->CreerBase(chemin));
    EXPECT_TRUE(Ihm->Exceptions.empty()) << (Ihm->Exceptions.empty() ? "" : StringToUtf8(Ihm->Exceptions[0]));
    return chemin;
  }
  // A base file written and closed, its number freed.
  String EcrireBaseFermee(const char* ANom) {
    const String chemin = CreerBaseEssai(ANom);
    ListeNetBases::LibererNetBase(0);
    return chemin;
  }
  Integer LignesHistorique(Integer ANumero = 0) {
    auto* ecole = dynamic_cast<TBaseXiVer*>(ListeNetBases::ObtenirBaseXi(ANumero));
    return ecole && ecole->XiInformationBase ? ecole->XiInformationBase->NombreArticles() : -1;
  }

  fs::path Dossier;
  std::vector<Boite> Boites;
  std::vector<Integer> BasesCourantesPendantBoites;
  std::deque<Integer> Reponses;
  TIHMEssai* Ihm = nullptr;
  IPtr<IIHMGestionFichier> IhmRef;
  DialoguesFichiers::TExecution DialoguesAnciens;
  std::vector<String> TitresDialogues;
};

TEST_F(GestionnaireFichier, CreatesSavesAndReadsBack) {
  const String chemin = CreerBaseEssai("Classe.ver");
  ASSERT_TRUE(FileExists(chemin));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  // The creation is in the base's history.
  EXPECT_EQ(LignesHistorique(), 1);

  {
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
    EXPECT_TRUE(gestionnaire->EnregistrerLaBaseCourante());
    EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"AvantEnregistrement", "ApresEnregistrement"}));
  }
  // The copy taken before the save.
  EXPECT_TRUE(FileExists(ChangeFileExt(chemin, u".bak")));
  EXPECT_TRUE(Ihm->Erreurs.empty());

  ASSERT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false));
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));

  // Identification of the file, then reading into a fresh base object.
  const auto lecteur = CreerPossede<TGestionnaireNotant>(chemin, Ihm, ListeNetBases::ObtenirNetBase(0));
  EXPECT_FALSE(lecteur->GetEchecOuverture());
  ASSERT_NE(lecteur->GetClassFormatter(), nullptr);
  EXPECT_EQ(lecteur->GetVersion().Numeros, (std::vector<Byte>{21, 0, 0, 13}));
  EXPECT_TRUE(lecteur->LireLaBase(false, String()));
  EXPECT_EQ(lecteur->Etapes, (std::vector<std::string>{"ApresLecture", "MAJ"}));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), chemin);
  EXPECT_TRUE(Ihm->Erreurs.empty());
}

TEST_F(GestionnaireFichier, OpensThroughTheEditionsFactoryAndClosesWithoutQuestionWhenUnchanged) {
  const String chemin = EcrireBaseFermee("Ouverte.ver");
  auto* fabrique = Construire<TInstanciateurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionnaireFichier::IID, fabrique);
  EXPECT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(chemin, 0, nullptr, Ihm));
  EXPECT_EQ(fabrique->Appels, 1);
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  // Opening another one closes this one first: nothing was changed, nothing is asked.
  EXPECT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(chemin, 0, nullptr, Ihm));
  EXPECT_TRUE(Boites.empty());
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
  // Nothing at number 0: nothing to do.
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 3));
}

TEST_F(GestionnaireFichier, SaveAsTakesTheNewNameAndItsCompanions) {
  const String chemin = CreerBaseEssai("Avant.ver");
  Ecrire(Dossier / "Avant.txt", "compagnon");
  Ecrire(Dossier / "Avant.sem", "technique");
  const String nouveau = S(Dossier / "Apres.ver");
  Ihm->NomEnregistrerSous = nouveau;
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  ASSERT_TRUE(gestionnaire->EnregistrerLaBaseSous(S(Dossier)));
  EXPECT_EQ(gestionnaire->GetNomFichier(), nouveau);
  EXPECT_NE(gestionnaire->GetClassFormatter(), nullptr);
  EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"ApresEnregistrerSous", "MAJ"}));
  EXPECT_TRUE(FileExists(nouveau));
  EXPECT_EQ(Contenu(Dossier / "Apres.txt"), "compagnon");
  // The side files of the base layer stay behind.
  EXPECT_FALSE(FileExists(S(Dossier / "Apres.sem")));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), nouveau);
  EXPECT_TRUE(Ihm->Erreurs.empty());
  EXPECT_TRUE(FileExists(chemin));
}

TEST_F(GestionnaireFichier, NeverSavedBaseGoesToSaveAsAndACancelSaysNothing) {
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  IPtr<IErreur> erreur;
  base->CreerDonneesVides({}, true, erreur);
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, base);
  EXPECT_FALSE(gestionnaire->EnregistrerLaBaseCourante());
  EXPECT_EQ(TitresDialogues, (std::vector<String>{u"Enregistrer sous..."}));
  EXPECT_TRUE(Ihm->Erreurs.empty());
  EXPECT_TRUE(Ihm->Exceptions.empty());
  EXPECT_TRUE(Boites.empty());
  // With a name, the same save writes the base there.
  Ihm->NomEnregistrerSous = S(Dossier / "Neuve.ver");
  EXPECT_TRUE(gestionnaire->EnregistrerLaBaseCourante());
  EXPECT_TRUE(FileExists(S(Dossier / "Neuve.ver")));
}

TEST_F(GestionnaireFichier, UnreadableFilesAreRefusedAndReleaseTheBase) {
  struct Cas {
    const char* Nom;
    std::string Octets;  // empty: no file
    const char16_t* Message;
  };
  const Cas cas[] = {{"Absente.ver", "", u"Le fichier n'existe pas !"},
                     {"Texte.ver", "ceci n'est pas une base", u"Fichier invalide"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Ihm->Erreurs.clear();
    if (!c.Octets.empty()) Ecrire(Dossier / c.Nom, c.Octets);
    const auto gestionnaire =
        CreerPossede<TGestionnaireNotant>(S(Dossier / c.Nom), Ihm, ListeNetBases::ObtenirNetBase(0));
    EXPECT_TRUE(gestionnaire->GetEchecOuverture());
    ASSERT_EQ(Ihm->Erreurs.size(), 1u);
    EXPECT_EQ(Ihm->Erreurs[0].first, String(c.Message));
    EXPECT_EQ(Ihm->Erreurs[0].second, u"");
    EXPECT_FALSE(gestionnaire->LireLaBase(false, String()));
    EXPECT_EQ(gestionnaire->GetNetBase(), nullptr);
    EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
    EXPECT_TRUE(gestionnaire->Etapes.empty());
  }
}

TEST_F(GestionnaireFichier, LaterVersionsAreRefusedFromTheFourthNumberOn) {
  struct Cas {
    std::vector<Byte> Version;
    bool Lisible;
  };
  const Cas cas[] = {{{21, 0, 0, 200}, true}, {{21, 0, 1, 0}, false}, {{22, 0, 0, 0}, false}};
  Integer n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(n);
    Ihm->Erreurs.clear();
    NetBase::DefinirVersionProgramme(Type_Version::FabriqueVersion(c.Version, u""));
    const String chemin = EcrireBaseFermee(("Version" + std::to_string(n++) + ".ver").c_str());
    NetBase::DefinirVersionProgramme(TypeVersion{});
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(chemin, Ihm, ListeNetBases::ObtenirNetBase(0));
    EXPECT_EQ(gestionnaire->LireLaBase(false, String()), c.Lisible);
    EXPECT_EQ(ListeNetBases::EstNetBaseAssignee(0), c.Lisible);
    if (c.Lisible) {
      EXPECT_TRUE(Ihm->Erreurs.empty());
      ListeNetBases::LibererNetBase(0);
    } else {
      ASSERT_EQ(Ihm->Erreurs.size(), 1u);
      EXPECT_EQ(Ihm->Erreurs[0].first, u"Cette base est illisible car enregistrée avec une version ultérieure !");
      EXPECT_EQ(Ihm->Erreurs[0].second, u"Lecture de la base impossible");
    }
  }
}

TEST_F(GestionnaireFichier, MissingDataFilesAreAskedAbout) {
  const String chemin = EcrireBaseFermee("Incomplete.ver");
  {
    // No: a quiet failure, nothing loaded.
    Reponses = {IDNO};
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(chemin, Ihm, ListeNetBases::ObtenirNetBase(0));
    gestionnaire->FichiersAbsents = 2;
    EXPECT_FALSE(gestionnaire->LireLaBase(false, String()));
    ASSERT_EQ(Boites.size(), 1u);
    EXPECT_EQ(Boites[0].Texte,
              u"2 fichier(s) sont manquants, les données qu'ils contiennent ne seront pas présentes dans la base. "
              u"\r\nÊtes-vous sûr de vouloir ouvrir la base ?");
    EXPECT_EQ(Boites[0].Titre, u"Base de données incomplète");
    EXPECT_EQ(Boites[0].Genre, gbmConfirmation);
    EXPECT_EQ(Boites[0].Boutons, Bouton(bmOui) | Bouton(bmNon));
    EXPECT_TRUE(Ihm->Erreurs.empty());
    EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
    EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"ApresLecture"}));
  }
  {
    Reponses = {IDYES};
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(chemin, Ihm, ListeNetBases::ObtenirNetBase(0));
    gestionnaire->FichiersAbsents = 1;
    EXPECT_TRUE(gestionnaire->LireLaBase(false, String()));
    EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"ApresLecture", "MAJ"}));
    EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  }
  // The message boxes are shown with the current base number at 0.
  for (Integer n : BasesCourantesPendantBoites) EXPECT_EQ(n, 0);
}

TEST_F(GestionnaireFichier, ClosingAsksToSaveUnlessUnitTests) {
  const String chemin = CreerBaseEssai("Fermee.ver");
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  const std::string avant = Contenu(Dossier / "Fermee.ver");

  // Changed: the question; Cancel keeps the base open.
  base->Ouvrir();
  Reponses = {IDCANCEL};
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(false));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Voulez-vous enregistrer les modifications ?");
  EXPECT_EQ(Boites[0].Titre, u"");
  EXPECT_EQ(Boites[0].Boutons, Bouton(bmOui) | Bouton(bmNon) | Bouton(bmAnnuler));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));

  // Under "UnitTests": never asked, never saved.
  CmdLine::DefinirArguments({u"quillary", u"-UnitTests"});
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(true);
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(true));
  EXPECT_EQ(Boites.size(), 1u);
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
  EXPECT_FALSE(VerGestionnaireFichier::GenerationNonEnregistree());
  EXPECT_EQ(Contenu(Dossier / "Fermee.ver"), avant);
  EXPECT_FALSE(FileExists(ChangeFileExt(chemin, u".bak")));
}

TEST_F(GestionnaireFichier, UnsavedGenerationAsksItsOwnQuestionAndYesSaves) {
  const String chemin = CreerBaseEssai("Generee.ver");
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(true);
  Reponses = {IDYES};
  EXPECT_TRUE(VerFichier::DemanderEnregistrementModifications());
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte,
            u"Les modifications de la base n'ont pas été enregistrées. Voulez-vous sauvegarder ces données avant "
            u"fermeture ?");
  // Yes saved the base (the ".bak" of the save is there) and cleared the flag.
  EXPECT_TRUE(FileExists(ChangeFileExt(chemin, u".bak")));
  EXPECT_FALSE(VerGestionnaireFichier::GenerationNonEnregistree());
  // No: true, nothing saved.
  ListeNetBases::ObtenirNetBase(0)->Ouvrir();
  Reponses = {IDNO};
  EXPECT_TRUE(VerFichier::DemanderEnregistrementModifications());
  EXPECT_TRUE(ListeNetBases::EstNetBaseModifiee(0));
}

TEST_F(GestionnaireFichier, FailedWriteLeavesTheBaseFileAsItWas) {
  CreerBaseEssai("Panne.ver");
  const std::string avant = Contenu(Dossier / "Panne.ver");
  ASSERT_FALSE(avant.empty());
  ListeNetBases::ObtenirNetBase(0)->Ouvrir();
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, true);
  EXPECT_FALSE(gestionnaire->EnregistrerLaBaseCourante());
  PannesFichiers::Desarmer();
  ASSERT_EQ(Ihm->Erreurs.size(), 1u);
  EXPECT_EQ(Ihm->Erreurs[0].first, u"Ecriture du fichier en erreur");
  EXPECT_EQ(Ihm->Erreurs[0].second, u"");
  EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"AvantEnregistrement"}));
  EXPECT_EQ(Contenu(Dossier / "Panne.ver"), avant);
  EXPECT_TRUE(ListeNetBases::EstNetBaseModifiee(0));
}

TEST_F(GestionnaireFichier, CreationAsksTheNameAndReplacesAfterConfirmation) {
  const String existante = S(Dossier / "Existante.ver");
  Ecrire(Dossier / "Existante.ver", "ancienne");
  Ihm->NomNouvelleBase = existante;
  Ihm->Remplacer = false;
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCreerBase(0, Ihm, nullptr));
  EXPECT_EQ(Ihm->Confirmations, 1);
  EXPECT_EQ(Contenu(Dossier / "Existante.ver"), "ancienne");
  // The folder proposed is the user's bases folder; the extension the product's.
  EXPECT_EQ(Ihm->RepertoireDemande, S(Dossier / "donnees" / "Bases de données") + u"/");
  EXPECT_TRUE(DirectoryExists(Ihm->RepertoireDemande));
  EXPECT_EQ(LowerCase(Ihm->ExtensionDemandee), u".ver");

  Ihm->Remplacer = true;
  EXPECT_TRUE(TGestionnaireFichier::DemanderEtCreerBase(0, Ihm, nullptr));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_NE(Contenu(Dossier / "Existante.ver"), "ancienne");
  EXPECT_EQ(VerGestionnaireFichier::GenreConstructionBase(), 0);
  // Refused name: nothing happens.
  Ihm->NomNouvelleBase.clear();
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCreerBase(0, Ihm, nullptr));
}

TEST_F(GestionnaireFichier, BackupGoesThroughATemporaryFile) {
  const String chemin = CreerBaseEssai("Sauvee.ver");
  Ecrire(Dossier / "Sauvee.sauv", "ancienne sauvegarde");
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  base->Ouvrir();
  ASSERT_TRUE(gestionnaire->EnregistrerFichierSauvegarde(true, true));
  EXPECT_NE(Contenu(Dossier / "Sauvee.sauv"), "ancienne sauvegarde");
  EXPECT_FALSE(fs::exists(Dossier / "Sauvee.$$$"));
  // The unit of work goes on.
  EXPECT_TRUE(base->EstOuverte());
  // The backup reads as a base.
  Integer genre = 0;
  TGestionnaireFichier::TClasseNetFormatter classe = nullptr;
  TypeVersion version;
  EXPECT_EQ(base->DetecterFichier(S(Dossier / "Sauvee.sauv"), classe, genre, version), 1);

  // A copy that fails: the box when asked, no ".$$$", the old backup kept.
  const std::string sauvegarde = Contenu(Dossier / "Sauvee.sauv");
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, true);
  EXPECT_FALSE(gestionnaire->EnregistrerFichierSauvegarde(true, true));
  PannesFichiers::Desarmer();
  EXPECT_FALSE(fs::exists(Dossier / "Sauvee.$$$"));
  EXPECT_EQ(Contenu(Dossier / "Sauvee.sauv"), sauvegarde);
  ASSERT_FALSE(Boites.empty());
  EXPECT_EQ(Boites.back().Texte, u"Erreur de la génération du fichier de sauvegarde");
  EXPECT_EQ(Boites.back().Genre, gbmInformation);
  EXPECT_EQ(Ihm->Erreurs.size(), 1u);  // the copy's own error
  EXPECT_TRUE(FileExists(chemin));
}

TEST_F(GestionnaireFichier, BackupOfABaseOnARemovableDriveGoesBesideTheExecutable) {
  CreerBaseEssai("Amovible.ver");
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  VerGestionnaireFichier::Seams().EstSurDisqueAmovible = [](const String&) { return true; };
  String nom;
  gestionnaire->NomFichierAssocie(u".sauv", false, nom);
  EXPECT_EQ(nom, S(Dossier / "exe" / "Amovible.sauv"));
  gestionnaire->NomFichierAssocie(u".sauv", true, nom);
  EXPECT_EQ(nom, S(Dossier / "Amovible.sauv"));
  EXPECT_TRUE(gestionnaire->EnregistrerFichierSauvegarde(false, false));
  EXPECT_TRUE(fs::exists(Dossier / "exe" / "Amovible.sauv"));
  // Without a file the name is empty and there is no backup.
  const auto vide = CreerPossede<TGestionnaireNotant>(String(), Ihm, nullptr);
  vide->NomFichierAssocie(u".sauv", true, nom);
  EXPECT_TRUE(nom.empty());
  EXPECT_FALSE(vide->EnregistrerFichierSauvegarde(true, false));
}

TEST_F(GestionnaireFichier, CopyOfTheBaseAskedThroughTheDialog) {
  CreerBaseEssai("Source.ver");
  fs::create_directories(Dossier / "copies");
  ObjRegistre::EcrireValeurSession(u"RepertoireCopieDeBase", u"");
  String titre, proposition, initial, filtre;
  auto ancienne = DialoguesFichiers::DefinirExecution([&](TOpenDialog& d, QFileDialog&) {
    titre = d.Title;
    proposition = d.FileName();
    initial = d.InitialDir;
    filtre = d.Filter();
    d.SetFileName(S(Dossier / "copies" / "Copie"));
    return true;
  });
  const bool copie = TGestionnaireFichier::DemanderEtCopierBase(0);
  DialoguesFichiers::DefinirExecution(std::move(ancienne));
  EXPECT_TRUE(copie);
  EXPECT_EQ(titre, u"Créer une copie de la base");
  EXPECT_EQ(proposition, u"Copie_Source.ver");
  EXPECT_EQ(initial, S(Dossier) + u"/");
  EXPECT_EQ(filtre, u"(*.ver)|*.ver");
  EXPECT_TRUE(fs::exists(Dossier / "copies" / "Copie.ver"));
  EXPECT_EQ(ObjRegistre::LireValeurSession(u"RepertoireCopieDeBase"), S(Dossier / "copies"));
}

TEST_F(GestionnaireFichier, CopyToTheBaseItselfIsRefusedWithItsMessage) {
  const String chemin = CreerBaseEssai("Meme.ver");
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  String erreur;
  EXPECT_FALSE(gestionnaire->CreerCopieDeLaBase(chemin, u"Copie de la base", erreur));
  EXPECT_EQ(erreur, u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
  ASSERT_EQ(Ihm->Erreurs.size(), 1u);
  EXPECT_EQ(Ihm->Erreurs[0].first, erreur);
}

// ---- Removal and renaming: names only ----

class SuppressionBase : public GestionnaireFichier {
 protected:
  // The age of a file as the rule sees it: the clock moved to its creation time plus AAge.
  void Vieillir(const fs::path& AFichier, Int64 AAge) {
    TInfosFichier infos;
    ASSERT_EQ(Systeme::InfosFichier(S(AFichier), infos), 0);
    const Int64 cree = infos.NaissanceConnue ? infos.NaissanceSecondes : infos.ModificationSecondes;
    VerGestionnaireFichier::Seams().Maintenant = [cree, AAge] { return cree + AAge; };
  }
  String Erreur(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (Exception& e) {
      return e.Message();
    }
    return {};
  }
  Possede<TGestionnaireFichier> G = CreerPossede<TGestionnaireFichier>(String(), nullptr, nullptr);
};

TEST_F(SuppressionBase, RefusalsComeBeforeAnythingIsRemoved) {
  fs::create_directories(Dossier / "b");
  Ecrire(Dossier / "b" / "Base.txt", "x");
  struct Cas {
    fs::path Nom;
    const char16_t* Message;
  };
  const Cas cas[] = {
      {Dossier / "aucun" / "Base.ver", u"Impossible de supprimer la base (répertoire inexistant)"},
      {Dossier / "b" / "Base.txt", u"Suppression impossible : Le nom de fichier n'est pas celui d'une base verdane"},
      {Dossier / "b" / "Base.ver", u"Suppression impossible : la base n'existe pas"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Erreur([&] { G->SupprimerLaBase(S(c.Nom)); }), String(c.Message));
  EXPECT_TRUE(fs::exists(Dossier / "b" / "Base.txt"));
}

TEST_F(SuppressionBase, RecentBackupsAndArchivesAreKept) {
  fs::create_directories(Dossier / "s");
  const Int64 jour = 86400;
  struct Cas {
    const char* Nom;
    Int64 Age;
    bool Supprimee;
  };
  const Cas cas[] = {{"A.sauv", 15 * jour + 23 * 3600, false}, {"B.sauv", 16 * jour, true},
                     {"C.ARCH", 2 * jour, false},             {"D.arch", 17 * jour, true},
                     {"E.ver", 0, true},                       {"F.hver", 0, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const fs::path f = Dossier / "s" / c.Nom;
    Ecrire(f, "base");
    Vieillir(f, c.Age);
    const String erreur = Erreur([&] { G->SupprimerLaBase(S(f)); });
    EXPECT_EQ(erreur.empty(), c.Supprimee) << StringToUtf8(erreur);
    if (!c.Supprimee) {
      EXPECT_EQ(erreur, u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
    }
    EXPECT_EQ(fs::exists(f), !c.Supprimee);
  }
}

TEST_F(SuppressionBase, CompanionsGoAndTheEmptyFolderToo) {
  const fs::path d = Dossier / "Lycee";
  fs::create_directories(d / "sous");
  for (const char* nom : {"Lycee.ver", "Lycee.cfg", "Lycee.bak", "Lycee", "Autre.ver"}) Ecrire(d / nom, "x");
  G->SupprimerLaBase(S(d / "Lycee.ver"));
  for (const char* nom : {"Lycee.ver", "Lycee.cfg", "Lycee.bak", "Lycee"}) EXPECT_FALSE(fs::exists(d / nom)) << nom;
  EXPECT_TRUE(fs::exists(d / "Autre.ver"));
  EXPECT_TRUE(fs::exists(d / "sous"));
  // Once nothing else is left, the folder goes with the last base.
  fs::remove(d / "sous");
  G->SupprimerLaBase(S(d / "Autre.ver"));
  EXPECT_FALSE(fs::exists(d));
}

TEST_F(SuppressionBase, ABackupBesideItsBaseGoesAlone) {
  const fs::path d = Dossier / "aCote";
  fs::create_directories(d);
  for (const char* nom : {"Lycee.ver", "Lycee.cfg", "Lycee.sauv", "Lycee.arch"}) Ecrire(d / nom, "x");
  Vieillir(d / "Lycee.sauv", 20 * 86400);
  G->SupprimerLaBase(S(d / "Lycee.sauv"));
  EXPECT_FALSE(fs::exists(d / "Lycee.sauv"));
  for (const char* nom : {"Lycee.ver", "Lycee.cfg", "Lycee.arch"}) EXPECT_TRUE(fs::exists(d / nom)) << nom;
}

// A provider that reserves one folder.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IFournisseurRepertoiresReserves {
  QL_CLASS(TRepertoiresEssai, TObjetInterfacable)

 public:
  explicit TRepertoiresEssai(String ADossier) : TObjetInterfacable(true), FDossier(std::move(ADossier)) {}
  String Repertoire(const String& ACle) override { return ACle == u"SAUVEGARDE" ? FDossier : String(); }

 private:
  String FDossier;
};

TEST_F(SuppressionBase, ReservedFoldersStay) {
  const fs::path d = Dossier / "reserve";
  fs::create_directories(d);
  Ecrire(d / "Base.ver", "x");
  EXPECT_FALSE(TGestionnaireFichier::EstRepertoireReserve(S(d)));
  TSingletonDictionnaireExtensions::AjouterExtension(IFournisseurRepertoiresReserves::IID,
                                                     Construire<TRepertoiresEssai>(S(d) + u"/"));
  EXPECT_TRUE(TGestionnaireFichier::EstRepertoireReserve(S(d)));
  G->SupprimerLaBase(S(d / "Base.ver"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurRepertoiresReserves::IID);
  EXPECT_FALSE(fs::exists(d / "Base.ver"));
  EXPECT_TRUE(fs::exists(d));
}

TEST_F(SuppressionBase, RenamingMovesTheCompanions) {
  const fs::path d = Dossier / "r";
  fs::create_directories(d);
  for (const char* nom : {"Ancien.ver", "Ancien.cfg", "Ancien.sauv", "Autre.cfg"}) Ecrire(d / nom, nom);
  EXPECT_EQ(Erreur([&] { G->RenommerLaBase(S(d / "Ancien.sauv"), S(d / "Nouveau.sauv")); }),
            u"Le nom de fichier n'est pas celui d'une base verdane");
  EXPECT_EQ(Erreur([&] { G->RenommerLaBase(S(Dossier / "aucun" / "A.ver"), S(d / "B.ver")); }),
            u"Impossible de renommer la base (répertoire inexistant)");
  EXPECT_EQ(Erreur([&] { G->RenommerLaBase(S(d / "Absent.ver"), S(d / "B.ver")); }), u"La base n'existe pas");
  EXPECT_TRUE(fs::exists(d / "Ancien.sauv"));

  G->RenommerLaBase(S(d / "Ancien.ver"), S(d / "Nouveau.ver"));
  EXPECT_EQ(Contenu(d / "Nouveau.ver"), "Ancien.ver");
  EXPECT_EQ(Contenu(d / "Nouveau.cfg"), "Ancien.cfg");
  EXPECT_EQ(Contenu(d / "Nouveau.sauv"), "Ancien.sauv");
  EXPECT_FALSE(fs::exists(d / "Ancien.cfg"));
  EXPECT_TRUE(fs::exists(d / "Autre.cfg"));
}

TEST_F(GestionnaireFichier, BasesFolderIsTheUsersUnlessTheInstallationOrTheSettingsKeepOne) {
  // Nothing beside the program: the user's data folder (the program's may not be writable).
  String dossier;
  VerFichier::RepertoireBases(u"Classe.ver", dossier);
  EXPECT_EQ(dossier, S(Dossier / "donnees" / "Bases de données" / "Classe"));
  EXPECT_TRUE(DirectoryExists(dossier));
  // An installation that keeps its bases beside the program, the older layout first.
  fs::create_directories(Dossier / "exe" / "Bases de données");
  VerFichier::RepertoireBases(u"Classe.ver", dossier);
  EXPECT_EQ(dossier, S(Dossier / "exe" / "Bases de données" / "Classe"));
  fs::create_directories(Dossier / "exe" / "Base de données");
  VerFichier::RepertoireBases(String(), dossier);
  EXPECT_EQ(dossier, S(Dossier / "exe" / "Base de données") + u"/");
  VerFichier::RepertoireBases(u"Sans", dossier);
  EXPECT_EQ(dossier, S(Dossier / "exe" / "Base de données" / "Sans"));
  // A folder the settings name comes first (a relative one is not taken).
  VerGestionnaireFichier::Seams().RepertoireBasesReglage = [] { return String(u"relatif/bases"); };
  VerFichier::RepertoireBases(String(), dossier);
  EXPECT_EQ(dossier, S(Dossier / "exe" / "Base de données") + u"/");
  VerGestionnaireFichier::Seams().RepertoireBasesReglage = [this] { return S(Dossier / "reglage"); };
  VerFichier::RepertoireBases(u"Classe.ver", dossier);
  EXPECT_EQ(dossier, S(Dossier / "reglage" / "Bases de données" / "Classe"));
  EXPECT_TRUE(Boites.empty());
  // A folder that cannot be made: the executable's folder, with the message.
  VerGestionnaireFichier::Seams().RepertoireBasesReglage = [] { return String(); };
  Ecrire(Dossier / "exe" / "Base de données" / "Fichier", "x");
  VerFichier::RepertoireBases(u"Fichier/Dessous.ver", dossier);
  EXPECT_EQ(dossier, S(Dossier / "exe") + u"/");
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte,
            u"La création de dossiers étant impossible, votre base de données sera enregistrée dans le dossier de "
            u"l'exécutable VERDANE.");
}

TEST_F(GestionnaireFichier, AuxiliaryManagerReadsQuietly) {
  const String chemin = EcrireBaseFermee("Aux.ver");
  const Integer numero = 2;
  const auto gestionnaire =
      CreerPossede<TGestionnaireFichierBaseAuxiliaire>(chemin, Ihm, ListeNetBases::ObtenirNetBase(numero));
  EXPECT_TRUE(gestionnaire->LireLaBase(false, String()));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(numero));
  EXPECT_TRUE(Boites.empty());
  EXPECT_TRUE(Ihm->Erreurs.empty());
}

}  // namespace VerGestionnaireFichierTests

namespace VerGestionnaireFichierTests {

// The year transition's frame: the options screen and the clean-up are the seams' doubles.
TEST_F(GestionnaireFichier, YearTransitionBuildsAndSavesUnderANewNameOrLeavesNothingOpen) {
  const String chemin = EcrireBaseFermee("Annee.ver");
  Integer reinitialisations = 0, nettoyages = 0;
  bool accepter = false;
  auto& seams = VerGestionnaireFichier::Seams();
  seams.ReinitialiserCriteresExtraction = [&] { ++reinitialisations; };
  seams.DemanderOptionsNettoyage = [&](TGestionnaireFichier&) { return accepter; };
  seams.NettoyerBasePourAnneeSuivante = [&](TNetBase* base) {
    ++nettoyages;
    EXPECT_EQ(base, ListeNetBases::ObtenirNetBase(0));
  };
  struct Cas {
    bool Accepter;
    const char* NouveauNom;  // empty: the save-as is cancelled
    const char16_t* Message;
  };
  const Cas cas[] = {
      {false, "", u"Annulation de la construction de la base à partir de celle de l'année précédente"},
      {true, "", u"Echec de la construction de la base à partir de celle de l'année précédente"},
      {true, "Suivante.ver", nullptr}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.NouveauNom);
    accepter = c.Accepter;
    reinitialisations = nettoyages = 0;
    Ihm->Erreurs.clear();
    Ihm->NomEnregistrerSous = *c.NouveauNom ? S(Dossier / c.NouveauNom) : String();
    const auto gestionnaire = CreerPossede<TGestionnaireNotant>(chemin, Ihm, ListeNetBases::ObtenirNetBase(0));
    const bool lue = gestionnaire->LireLaBase(true, String());
    EXPECT_EQ(nettoyages, c.Accepter ? 1 : 0);
    if (c.Message) {
      EXPECT_FALSE(lue);
      ASSERT_EQ(Ihm->Erreurs.size(), 1u);
      EXPECT_EQ(Ihm->Erreurs[0].first, String(c.Message));
      EXPECT_EQ(Ihm->Erreurs[0].second, u"Lecture de la base impossible");
      // Reset by the build, then by the release of the base.
      EXPECT_EQ(reinitialisations, 2);
      EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
    } else {
      EXPECT_TRUE(lue) << (Ihm->Erreurs.empty() ? "" : StringToUtf8(Ihm->Erreurs[0].first));
      EXPECT_EQ(gestionnaire->GetNomFichier(), S(Dossier / c.NouveauNom));
      EXPECT_TRUE(FileExists(S(Dossier / c.NouveauNom)));
      // The creation from the old base is in the new base's history.
      auto* ecole = dynamic_cast<TBaseXiVer*>(ListeNetBases::ObtenirBaseXi(0));
      ASSERT_NE(ecole, nullptr);
      bool trouvee = false;
      for (const Cardinal n : ecole->XiInformationBase->ListeNumerosArticles()) {
        TypeInformationBase ligne;
        ecole->XiInformationBase->Lire(n, ligne);
        trouvee = trouvee || ligne.Operation == TypeInfoBaseOperation::IBO_CreationDepuisAncienneBase;
      }
      EXPECT_TRUE(trouvee);
      // No missing-files question and no update step in a year transition.
      EXPECT_EQ(gestionnaire->Etapes, (std::vector<std::string>{"ApresLecture", "ApresEnregistrerSous", "MAJ"}));
      EXPECT_TRUE(Boites.empty());
    }
  }
}

TEST_F(GestionnaireFichier, ClosingFreesTheNumberAndWhatHangsOnIt) {
  CreerBaseEssai("Liberee.ver");
  Integer reinitialisations = 0;
  std::vector<Integer> assistants;
  VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction = [&] { ++reinitialisations; };
  VerGestionnaireFichier::Seams().LibererEvenementsAssistantAppreciation = [&](Integer n) { assistants.push_back(n); };
  auto* fabrique = Construire<TInstanciateurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionnaireFichier::IID, fabrique);
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_EQ(fabrique->Appels, 1);
  EXPECT_EQ(reinitialisations, 1);
  EXPECT_EQ(assistants, (std::vector<Integer>{0}));
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
  // Nothing is saved by a closing: no ".bak" was taken.
  EXPECT_FALSE(fs::exists(Dossier / "Liberee.bak"));
}

TEST_F(GestionnaireFichier, WithoutAFactoryThePlainManagerServes) {
  const auto gestionnaire = TGestionnaireFichier::CreerDepuisApplication(String(), nullptr, Ihm);
  ASSERT_NE(gestionnaire.get(), nullptr);
  EXPECT_EQ(gestionnaire->ClassType(), TGestionnaireFichier::ClassInfo());
  EXPECT_EQ(gestionnaire->GetIHMGestionFichier(), static_cast<IIHMGestionFichier*>(Ihm));
}

// ---- The default interaction object ----

TEST_F(GestionnaireFichier, DefaultInteractionAsksTheNewBasesName) {
  String titre, proposition, initial, filtre;
  String reponse = u"Nouvelle";
  auto ancienne = DialoguesFichiers::DefinirExecution([&](TOpenDialog& d, QFileDialog&) {
    titre = d.Title;
    proposition = d.FileName();
    initial = d.InitialDir;
    filtre = d.Filter();
    d.SetFileName(reponse);
    return true;
  });
  const IPtr<IIHMGestionFichier> ihm = TGestionnaireFichier::CreerIHMParDefaut();
  String nom;
  EXPECT_TRUE(ihm->DemanderNomNouvelleBase(nom, S(Dossier) + u"/", u".ver"));
  EXPECT_EQ(titre, u"Enregistrer la nouvelle base sous");
  EXPECT_EQ(proposition, u"Sans_Nom");
  EXPECT_EQ(initial, S(Dossier) + u"/");
  EXPECT_EQ(filtre, u"(*.ver)|*.ver");
  EXPECT_EQ(nom, S(Dossier / "Nouvelle.ver"));
  // A name with its own extension keeps it.
  reponse = S(Dossier / "Autre.vqx");
  EXPECT_TRUE(ihm->DemanderNomNouvelleBase(nom, S(Dossier), u".ver"));
  EXPECT_EQ(nom, S(Dossier / "Autre.vqx"));
  DialoguesFichiers::DefinirExecution(std::move(ancienne));
  // Cancelled (the fixture's runner): false.
  EXPECT_FALSE(ihm->DemanderNomNouvelleBase(nom, S(Dossier), u".ver"));
}

TEST_F(GestionnaireFichier, DefaultInteractionMessages) {
  const IPtr<IIHMGestionFichier> ihm = TGestionnaireFichier::CreerIHMParDefaut();
  Reponses = {IDNO, IDYES};
  EXPECT_FALSE(ihm->ConfirmerRemplacement());
  EXPECT_TRUE(ihm->ConfirmerRemplacement());
  ASSERT_EQ(Boites.size(), 2u);
  EXPECT_EQ(Boites[0].Texte, u"Le fichier existe déjà, voulez-vous le remplacer ?");
  EXPECT_EQ(Boites[0].Boutons, Bouton(bmOui) | Bouton(bmNon));
  Boites.clear();

  ihm->AfficherErreur(String(), u"Titre");
  EXPECT_TRUE(Boites.empty());
  ListeNetBases::ChangerBaseCourante(2);
  ihm->AfficherErreur(u"Texte", u"Titre");
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Titre, u"Titre");
  EXPECT_EQ(BasesCourantesPendantBoites.back(), 0);
  EXPECT_EQ(ListeNetBases::BaseCourante(), 2);
  ListeNetBases::ChangerBaseCourante(0);

  Boites.clear();
  try {
    LeverAvecMessage<EExceptionNet>(u"Erreur du résultat");
  } catch (EExceptionNet& e) {
    EXPECT_TRUE(ihm->TraiterException(e));
  }
  EXPECT_TRUE(ihm->TraiterException(Exception(u"Simple message")));
  ASSERT_EQ(Boites.size(), 2u);
  EXPECT_EQ(Boites[0].Texte, u"Erreur du résultat");
  EXPECT_EQ(Boites[1].Texte, u"Simple message");

  // One choices object per interaction object, pointed at the folder of each call.
  TInfosFichierEnregistrerSous* infos = ihm->GetInfosEnregistrerSous(u"/un");
  EXPECT_EQ(ihm->GetInfosEnregistrerSous(u"/deux"), infos);
  EXPECT_TRUE(infos->GetChoixUtilisateur());
  EXPECT_EQ(infos->GetInitialDir(), u"/deux");

  IPtr<IProgression> attente;
  ihm->CreerProgression(u"Enregistrement en cours ...", 0x20, attente);
  ASSERT_NE(attente.get(), nullptr);
  attente->Masquer();
}

}  // namespace VerGestionnaireFichierTests

namespace VerGestionnaireFichierTests {

// Before each save the base records its own file's name, unless a teacher is connected.
TEST_F(GestionnaireFichier, SaveRecordsTheBasesNameUnlessATeacherIsConnected) {
  const String chemin = CreerBaseEssai("Nommee.ver");
  auto* ecole = dynamic_cast<TBaseXiKel*>(ListeNetBases::ObtenirBaseXi(0));
  ASSERT_TRUE(ecole && ecole->ParametresPropriete);
  const auto nom = [&] { return ecole->ParametresPropriete->GetNomBaseVerdane(); };
  VerGestionnaireFichier::Seams().UnProfesseurEstConnecte = [] { return true; };
  const String avant = nom();
  EXPECT_TRUE(CreerPossede<TGestionnaireFichier>(String(), Ihm, ListeNetBases::ObtenirNetBase(0))
                  ->EnregistrerLaBaseCourante());
  EXPECT_EQ(nom(), avant);
  VerGestionnaireFichier::Seams().UnProfesseurEstConnecte = [] { return false; };
  EXPECT_TRUE(CreerPossede<TGestionnaireFichier>(String(), Ihm, ListeNetBases::ObtenirNetBase(0))
                  ->EnregistrerLaBaseCourante());
  EXPECT_EQ(nom(), chemin);
}

}  // namespace VerGestionnaireFichierTests

namespace VerGestionnaireFichierTests {

TEST_F(GestionnaireFichier, CopyOverAnExistingFileAsksFirst) {
  CreerBaseEssai("Origine.ver");
  ObjRegistre::EcrireValeurSession(u"RepertoireCopieDeBase", S(Dossier / "memorise"));
  fs::create_directories(Dossier / "memorise");
  Ecrire(Dossier / "memorise" / "Cible.ver", "ancienne copie");
  String initial;
  auto ancienne = DialoguesFichiers::DefinirExecution([&](TOpenDialog& d, QFileDialog&) {
    initial = d.InitialDir;
    d.SetFileName(u"Cible.ver");
    return true;
  });
  Reponses = {IDNO};
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCopierBase(0));
  EXPECT_EQ(initial, S(Dossier / "memorise"));
  EXPECT_EQ(Contenu(Dossier / "memorise" / "Cible.ver"), "ancienne copie");
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Le fichier existe déjà, voulez-vous le remplacer ?");
  Reponses = {IDYES};
  EXPECT_TRUE(TGestionnaireFichier::DemanderEtCopierBase(0));
  DialoguesFichiers::DefinirExecution(std::move(ancienne));
  EXPECT_NE(Contenu(Dossier / "memorise" / "Cible.ver"), "ancienne copie");
  // The current base's ".bak" under the target's name, taken before the copy.
  EXPECT_TRUE(fs::exists(Dossier / "memorise" / "Cible.bak"));
  // A number without a loaded base has nothing to copy.
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCopierBase(4));
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(4));
}

TEST_F(GestionnaireFichier, SaveAsThatCannotWriteSaysSo) {
  CreerBaseEssai("Source.ver");
  Ihm->NomEnregistrerSous = S(Dossier / "Ailleurs.ver");
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, true);
  EXPECT_FALSE(gestionnaire->EnregistrerLaBaseSous(String()));
  PannesFichiers::Desarmer();
  ASSERT_EQ(Ihm->Erreurs.size(), 1u);
  EXPECT_EQ(Ihm->Erreurs[0].first, u"Ecriture du fichier en erreur");
  EXPECT_TRUE(gestionnaire->Etapes.empty());
}

TEST_F(GestionnaireFichier, CreationThatFailsIsHandedToTheInteraction) {
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  EXPECT_FALSE(gestionnaire->CreerBase(S(Dossier / "aucun" / "dossier" / "Base.ver")));
  EXPECT_EQ(Ihm->Exceptions.size(), 1u);
  EXPECT_TRUE(gestionnaire->Etapes.empty());
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
}

TEST_F(GestionnaireFichier, OpeningStopsWhenTheCurrentBaseStaysOpen) {
  const String premiere = CreerBaseEssai("Premiere.ver");
  const String seconde = S(Dossier / "Seconde.ver");
  fs::copy_file(Dossier / "Premiere.ver", Dossier / "Seconde.ver");
  ListeNetBases::ObtenirNetBase(0)->Ouvrir();
  Reponses = {IDCANCEL};
  EXPECT_FALSE(TGestionnaireFichier::OuvrirBaseDansInterface(seconde, 0, nullptr, Ihm));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), premiere);
  // No: the changes are dropped and the other base opens.
  Reponses = {IDNO};
  EXPECT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(seconde, 0, nullptr, Ihm));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), seconde);
  EXPECT_FALSE(ListeNetBases::EstNetBaseModifiee(0));
}

}  // namespace VerGestionnaireFichierTests

namespace VerGestionnaireFichierTests {

TEST_F(GestionnaireFichier, BackupThatCannotTakeItsNameLeavesNoTemporaryFile) {
  CreerBaseEssai("Bloquee.ver");
  const auto gestionnaire = CreerPossede<TGestionnaireNotant>(String(), Ihm, ListeNetBases::ObtenirNetBase(0));
  // The old backup cannot be deleted (a folder stands in its place).
  fs::create_directories(Dossier / "Bloquee.sauv" / "dedans");
  EXPECT_FALSE(gestionnaire->EnregistrerFichierSauvegarde(true, true));
  EXPECT_FALSE(fs::exists(Dossier / "Bloquee.$$$"));
  EXPECT_TRUE(fs::exists(Dossier / "Bloquee.sauv" / "dedans"));
  fs::remove_all(Dossier / "Bloquee.sauv");

  // The last rename (temporary file to backup) fails.
  Ecrire(Dossier / "Bloquee.sauv", "ancienne");
  PannesFichiers::Desarmer();
  ASSERT_TRUE(gestionnaire->EnregistrerFichierSauvegarde(true, true));
  const Integer renommages = PannesFichiers::Nombre(TypeOperationFichier::ofRenommage);
  ASSERT_GT(renommages, 0);
  Ecrire(Dossier / "Bloquee.sauv", "ancienne");
  PannesFichiers::Armer(TypeOperationFichier::ofRenommage, renommages);
  EXPECT_FALSE(gestionnaire->EnregistrerFichierSauvegarde(true, true));
  EXPECT_TRUE(PannesFichiers::Declenchee());
  PannesFichiers::Desarmer();
  EXPECT_FALSE(fs::exists(Dossier / "Bloquee.$$$"));
  // The previous backup is still there.
  EXPECT_EQ(Contenu(Dossier / "Bloquee.sauv"), "ancienne");
}

}  // namespace VerGestionnaireFichierTests
