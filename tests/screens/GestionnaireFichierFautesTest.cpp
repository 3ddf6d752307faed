// Faults of the base-file manager that lose or damage a base or report a failure as success:
// closing after a save that did not go through, renaming over the files of another base, a year
// transition saved over last year's file, backups and creations that fail midway.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/frame/CmdLine.h"
#include "app/frame/ObjRegistre.h"
#include "database/base/BaseXiVer.h"
#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresKelvra.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/PannesFichiers.h"
#include "screens/files/IHMGestionFichier.h"
#include "screens/files/VerFichier.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace GestionnaireFichierFautesTests {

using namespace ql;
namespace fs = std::filesystem;

String S(const fs::path& p) { return CheminDepuisSysteme(p.string()); }

std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Ecrire(const fs::path& p, const std::string& texte) { std::ofstream(p, std::ios::binary) << texte; }

// A work session that opens at the first change: the base then counts as modified.
class TSessionOuvrableFautes : public TNetSessionDeTravail {
  QL_CLASS(TSessionOuvrableFautes, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

class TInstanciateurBaseFautes : public TInstanciateurBaseVer {
  QL_CLASS(TInstanciateurBaseFautes, TInstanciateurBaseVer)

 public:
  void Instancier(Integer ANumero, TBaseXi*& ATables, TNetBase*& ABase) override {
    Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(ANumero));
    ABase = Construire<TNetBaseClientServeurVER>(ANumero, ClasseSessionDeTravail<TSessionOuvrableFautes>(),
                                                 ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr,
                                                 static_cast<IPersonnalisationNetBase*>(this), 0,
                                                 static_cast<TBaseXi*>(ecole.get()));
    ATables = ecole.release();
  }
};

class GestionnaireFichierFautes : public testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(testing::TempDir()) / "gestionnaire_fichier_fautes" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "exe");
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::Seams().RepertoireApplication = [this] { return S(Dossier / "exe") + u"/"; };
    VerGestionnaireFichier::Seams().RepertoireDonneesUtilisateur = [this] { return S(Dossier / "donnees") + u"/"; };
    VerGestionnaireFichier::Seams().RepertoireBasesReglage = [] { return String(); };
    VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
    CmdLine::DefinirArguments({u"quillary"});
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseFautes>());
    ListeNetBases::ChangerBaseCourante(0);
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage,
                                      TControle*, bool) {
      Textes.emplace_back(texte);
      if (Reponses.empty()) return IDOK;
      const Integer r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
    ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
    // Every dialog is cancelled.
    DialoguesAnciens = DialoguesFichiers::DefinirExecution([](TOpenDialog&, QFileDialog&) { return false; });
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    DialoguesFichiers::DefinirExecution(std::move(DialoguesAnciens));
    ObjRegistre::LibererRegistre();
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    ListeNetBases::ChangerBaseCourante(0);
    ProcAfficherBoiteMessage = nullptr;
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
    CmdLine::DefinirArguments({});
    fs::remove_all(Dossier);
  }

  // A new base file created in base number 0 and left loaded there.
  String CreerBaseEssai(const char* ANom) {
    const String chemin = S(Dossier / ANom);
    const auto gestionnaire = CreerPossede<TGestionnaireFichier>(String(), nullptr, ListeNetBases::ObtenirNetBase(0));
    EXPECT_TRUE(gestionnaire->CreerBase(chemin));
    return chemin;
  }
  String Erreur(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (Exception& e) {
      return e.Message();
    }
    return {};
  }

  fs::path Dossier;
  std::vector<String> Textes;
  std::deque<Integer> Reponses;
  DialoguesFichiers::TExecution DialoguesAnciens;
};

// Yes to "save before closing" whose save fails: the base stays open with its changes, else
// they are lost with the closing.
TEST_F(GestionnaireFichierFautes, ClosingStopsWhenTheSaveAskedForFails) {
  CreerBaseEssai("Fermeture.ver");
  const std::string avant = Contenu(Dossier / "Fermeture.ver");
  ListeNetBases::ObtenirNetBase(0)->Ouvrir();
  ASSERT_TRUE(ListeNetBases::EstNetBaseModifiee(0));
  Reponses = {IDYES};
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, true);
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(false));
  PannesFichiers::Desarmer();
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_TRUE(ListeNetBases::EstNetBaseModifiee(0));
  EXPECT_EQ(Contenu(Dossier / "Fermeture.ver"), avant);

  // A save that works closes as before.
  Reponses = {IDYES};
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false));
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
}

// A base never saved goes to save-as; cancelling that dialog is no save.
TEST_F(GestionnaireFichierFautes, ClosingStopsWhenTheSaveAsIsCancelled) {
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  IPtr<IErreur> erreur;
  base->CreerDonneesVides({}, true, erreur);
  ASSERT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(true);
  Reponses = {IDYES};
  EXPECT_FALSE(VerFichier::DemanderEnregistrementModifications());
  Reponses = {IDYES};
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(false));
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_TRUE(VerGestionnaireFichier::GenerationNonEnregistree());
}

// Renaming onto the name of another base: the file system would replace that base (and its
// companions) in one step; the renaming is refused before anything moves, and a companion whose
// new name is taken stays where it is.
TEST_F(GestionnaireFichierFautes, RenamingNeverReplacesAnotherBasesFiles) {
  const fs::path d = Dossier / "r";
  fs::create_directories(d);
  for (const char* nom : {"Ancien.ver", "Ancien.cfg", "Autre.ver", "Autre.cfg", "Libre.cfg"}) Ecrire(d / nom, nom);
  const auto g = CreerPossede<TGestionnaireFichier>(String(), nullptr, nullptr);

  EXPECT_EQ(Erreur([&] { g->RenommerLaBase(S(d / "Ancien.ver"), S(d / "Autre.ver")); }),
            u"Impossible de renommer la base");
  for (const char* nom : {"Ancien.ver", "Ancien.cfg", "Autre.ver", "Autre.cfg"})
    EXPECT_EQ(Contenu(d / nom), nom) << nom;

  // A link of the new name counts as taken too.
  fs::create_symlink(d / "Autre.ver", d / "Lien.ver");
  EXPECT_EQ(Erreur([&] { g->RenommerLaBase(S(d / "Ancien.ver"), S(d / "Lien.ver")); }),
            u"Impossible de renommer la base");
  EXPECT_EQ(Contenu(d / "Autre.ver"), "Autre.ver");
  EXPECT_TRUE(fs::is_symlink(d / "Lien.ver"));

  // A free main name whose companion name is taken: the main file moves, the other file stays.
  EXPECT_EQ(Erreur([&] { g->RenommerLaBase(S(d / "Ancien.ver"), S(d / "Libre.ver")); }), u"");
  EXPECT_EQ(Contenu(d / "Libre.ver"), "Ancien.ver");
  EXPECT_EQ(Contenu(d / "Libre.cfg"), "Libre.cfg");
  EXPECT_EQ(Contenu(d / "Ancien.cfg"), "Ancien.cfg");
}

// Next year's base is saved under a new name. Choosing last year's own file (Yes to "replace?"),
// or the same name in other capitals (which the base takes for a save in place, without any
// question), would save the emptied base over the only copy of the year just closed. Such a
// choice is refused and last year's file stays as it was.
TEST_F(GestionnaireFichierFautes, YearTransitionNeverSavesOverLastYearsBase) {
  const String chemin = CreerBaseEssai("Annee.ver");
  ListeNetBases::LibererNetBase(0);
  const std::string avant = Contenu(Dossier / "Annee.ver");
  auto& seams = VerGestionnaireFichier::Seams();
  seams.DemanderOptionsNettoyage = [](TGestionnaireFichier&) { return true; };
  auto& services = NetBaseClientServeurVER::Services();
  auto dialogueAvant = services.DialogueEnregistrement;
  auto boiteAvant = MessageBox::DefinirProcedure([](const TMessageBoxDemande&) { return IDYES; });
  String nomChoisi;
  services.DialogueEnregistrement = [&](NetBaseClientServeurVER::TDialogueEnregistrement& d) {
    d.RepertoireChoisi = d.RepertoireInitial;
    d.NomChoisi = nomChoisi;
    return true;
  };
  for (const char16_t* nom : {u"Annee.ver", u"ANNEE.VER"}) {
    SCOPED_TRACE(StringToUtf8(String(nom)));
    nomChoisi = nom;
    const auto g = CreerPossede<TGestionnaireFichier>(chemin, nullptr, ListeNetBases::ObtenirNetBase(0));
    EXPECT_FALSE(g->LireLaBase(true, String()));
    EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
    EXPECT_TRUE(Contenu(Dossier / "Annee.ver") == avant);
  }
  // Another name goes through, and last year's base is still there as it was.
  nomChoisi = u"Suivante.ver";
  const auto g = CreerPossede<TGestionnaireFichier>(chemin, nullptr, ListeNetBases::ObtenirNetBase(0));
  EXPECT_TRUE(g->LireLaBase(true, String()));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), S(Dossier / "Suivante.ver"));
  EXPECT_TRUE(Contenu(Dossier / "Annee.ver") == avant);
  services.DialogueEnregistrement = std::move(dialogueAvant);
  MessageBox::DefinirProcedure(std::move(boiteAvant));
}

// A backup whose write, flush or rename fails at any step answers false and keeps the old
// backup whole, unless the write's retry mended the failure: then it answers true with the new
// backup. No temporary file stays behind.
TEST_F(GestionnaireFichierFautes, FailedBackupKeepsTheOldOne) {
  CreerBaseEssai("Sauvee.ver");
  const auto g = CreerPossede<TGestionnaireFichier>(String(), nullptr, ListeNetBases::ObtenirNetBase(0));
  for (const TypeOperationFichier op :
       {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage, TypeOperationFichier::ofRenommage,
        TypeOperationFichier::ofSynchronisation, TypeOperationFichier::ofCreation}) {
    for (Integer rang = 1; rang <= 6; ++rang) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(op) << " #" << rang);
      Ecrire(Dossier / "Sauvee.sauv", "ancienne sauvegarde");
      PannesFichiers::Armer(op, rang);
      const bool reussie = g->EnregistrerFichierSauvegarde(true, false);
      const bool panne = PannesFichiers::Declenchee();
      PannesFichiers::Desarmer();
      EXPECT_FALSE(fs::exists(Dossier / "Sauvee.$$$"));
      if (panne && !reussie) {
        EXPECT_EQ(Contenu(Dossier / "Sauvee.sauv"), "ancienne sauvegarde");
      } else {
        EXPECT_TRUE(reussie);
        EXPECT_NE(Contenu(Dossier / "Sauvee.sauv"), "ancienne sauvegarde");
      }
    }
  }
  // A failure the retry cannot mend is always reported, the old backup whole.
  for (const TypeOperationFichier op : {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
                                        TypeOperationFichier::ofRenommage, TypeOperationFichier::ofCreation}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(op) << " from #1 on");
    Ecrire(Dossier / "Sauvee.sauv", "ancienne sauvegarde");
    PannesFichiers::Armer(op, 1, true);
    const bool reussie = g->EnregistrerFichierSauvegarde(true, false);
    PannesFichiers::Desarmer();
    EXPECT_FALSE(reussie);
    EXPECT_EQ(Contenu(Dossier / "Sauvee.sauv"), "ancienne sauvegarde");
    EXPECT_FALSE(fs::exists(Dossier / "Sauvee.$$$"));
  }
  // The new backup's bytes are on disk before it takes the old one's name.
  Ecrire(Dossier / "Sauvee.sauv", "ancienne sauvegarde");
  PannesFichiers::Desarmer();
  ASSERT_TRUE(g->EnregistrerFichierSauvegarde(true, false));
  EXPECT_GT(PannesFichiers::Nombre(TypeOperationFichier::ofVidage), 0);
}

// A save whose write, flush, rename, folder sync or creation fails at any step never passes for
// a success: a false keeps the base counted as modified (a later step may fail after the new file
// took its name), a true clears it; either way the file on disk reads as a base.
TEST_F(GestionnaireFichierFautes, SaveFailingMidwayNeverPassesForASuccess) {
  const String chemin = CreerBaseEssai("Enregistree.ver");
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  for (const TypeOperationFichier op :
       {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage, TypeOperationFichier::ofRenommage,
        TypeOperationFichier::ofSynchronisation, TypeOperationFichier::ofCreation}) {
    for (Integer rang = 1; rang <= 6; ++rang) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(op) << " #" << rang);
      base->Ouvrir();
      const auto g = CreerPossede<TGestionnaireFichier>(String(), nullptr, base);
      PannesFichiers::Armer(op, rang);
      const bool reussie = g->EnregistrerLaBaseCourante();
      PannesFichiers::Desarmer();
      EXPECT_EQ(ListeNetBases::EstNetBaseModifiee(0), !reussie);
      Integer genre = 0;
      TGestionnaireFichier::TClasseNetFormatter classe = nullptr;
      TypeVersion version;
      EXPECT_EQ(base->DetecterFichier(chemin, classe, genre, version), 1);
    }
  }
}

// A creation that cannot write leaves nothing loaded at the number.
TEST_F(GestionnaireFichierFautes, FailedCreationLeavesNoBaseLoaded) {
  const auto g = CreerPossede<TGestionnaireFichier>(String(), nullptr, ListeNetBases::ObtenirNetBase(0));
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, true);
  EXPECT_FALSE(g->CreerBase(S(Dossier / "Nouvelle.ver")));
  PannesFichiers::Desarmer();
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
}

}  // namespace GestionnaireFichierFautesTests
