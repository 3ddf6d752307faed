// The teacher grade file through the real base object and the edition's managers, in a
// temporary folder: a new file in the teacher format owned by the teacher with empty names,
// its save with its copy and its side file, its reopening by the connected owner, the password
// asked at the opening, and the files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_Progression.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "screens/files/GestionnaireFichierQuillary.h"
#include "screens/files/GestionnaireResultatVerrouillageFichier.h"
#include "screens/files/InstanciateurGestionnaireFichierQuillary.h"
#include "screens/files/NetChargeurNetBases.h"
#include "screens/files/UtilitaireParametresBaseKel.h"
#include "screens/files/VerNetBaseQuillary.h"
#include "screens/files/VerParametresUtilisateur.h"
#include "screens/files/VerSauvegardeAutomatique.h"
#include "screens/main/EcnMenus.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/types/Type_Note.h"
#include "tests/qt/EnvironnementQt.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace ql {
namespace FichierNotesTests {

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
    FInfos.reset(Construire<TInfosFichierEnregistrerSous>());
    FInfos->InitChoixUtilisateur(ARepertoireInitial);
    return FInfos.get();
  }
  std::vector<String> Erreurs;

 private:
  Possede<TInfosFichierEnregistrerSous> FInfos;
};

std::string LireOctets(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class FichierNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = std::filesystem::path(racine ? racine : ::testing::TempDir()) /
              ("notes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Precedente = BoucleEvenements::Definir(&Boucle);
    VerSauvegardeAutomatique::Finaliser();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseQuillary>());
    ihm = IPtr<IIHMGestionFichier>(Essai = Construire<TIHMEssai>());
    VerGestionnaireFichier::ReinitialiserSeams();
    VerNetBaseQuillary::ReinitialiserSeams();
    VerParametresUtilisateur::ReinitialiserSeams();
    VerNetBaseQuillary::Seams().DemanderMotDePasseOuverture = [this](String& m) {
      ++MotsDePasseDemandes;
      m = MotDePasse;
      return !MotDePasse.empty();
    };
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        IPtr<IInstanciateurGestionnaireFichier>(Construire<TInstanciateurGestionnaireFichierQuillary>()).get());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    VerGestionnaireFichier::ReinitialiserSeams();
    VerNetBaseQuillary::ReinitialiserSeams();
    VerParametresUtilisateur::ReinitialiserSeams();
    VerSauvegardeAutomatique::Finaliser();
    BoucleEvenements::Definir(Precedente);
    std::filesystem::remove_all(Dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((Dossier / nom).string()); }
  static TBaseXiVer& Tables(TNetBase* base) { return *dynamic_cast<TBaseXiVer*>(base->GetBaseXi()); }

  TNetBase* Creer(const String& nom) {
    TNetBase* base = ListeNetBases::ObtenirNetBase(0);
    TGestionnaireFichierQuillary g(String(), ihm.get(), base);
    EXPECT_TRUE(g.CreerBase(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
    return base;
  }
  bool Enregistrer() {
    TGestionnaireFichierQuillary g(String(), ihm.get(), ListeNetBases::ObtenirNetBase(0));
    return g.EnregistrerLaBaseCourante();
  }
  void Fermer() {
    ASSERT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
    if (ListeNetBases::EstNetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
  }
  bool Ouvrir(const String& nom) {
    TNetBase* base = ListeNetBases::ObtenirNetBase(0);
    TGestionnaireFichierQuillary g(nom, ihm.get(), base);
    return g.LireLaBase(false, String());
  }
  Cardinal ProfesseurVide(TNetBase* base) { return Tables(base).XiProfesseur->ChercherParNomPrenom(String(), String()); }

  std::filesystem::path Dossier;
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  TIHMEssai* Essai = nullptr;
  IPtr<IIHMGestionFichier> ihm;
  String MotDePasse;
  int MotsDePasseDemandes = 0;
};

TEST_F(FichierNotes, NouveauEnregistreFermeRouvert) {
  ASSERT_NE(dynamic_cast<TVerNetBaseQuillary*>(ListeNetBases::ObtenirNetBase(0)), nullptr);
  const String nom = Chemin("Essai.vqx");
  TNetBase* base = Creer(nom);
  const std::string octets = LireOctets(Dossier / "Essai.vqx");
  ASSERT_GE(octets.size(), 2u);
  EXPECT_EQ(Byte(octets[0]), 0x46);
  EXPECT_EQ(Byte(octets[1]), 0x0B);
  const Cardinal vide = ProfesseurVide(base);
  ASSERT_NE(vide, 0u);
  TypeProfesseur proprietaire;
  ASSERT_TRUE(Tables(base).XiProfesseur->Lire(vide, proprietaire));
  EXPECT_EQ(Tables(base).ParametresPropriete->GetIdentProfesseurProprietaire(), proprietaire.Ident);
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), vide);

  VerParametresUtilisateur::Courants().TrisListes[0] = u"préférence";
  ASSERT_TRUE(Enregistrer());
  EXPECT_TRUE(std::filesystem::exists(Dossier / "Essai.bak"));
  const std::string cfg = LireOctets(Dossier / "Essai.CFG");
  ASSERT_GE(cfg.size(), 16u);
  EXPECT_EQ(cfg.substr(0, 16), std::string("\x15\0\0\0\0\0\0\0\0\0\0\0\x0f\0\0\0", 16));
  for (const auto& e : std::filesystem::directory_iterator(Dossier)) {
    const std::string n = e.path().filename().string();
    EXPECT_TRUE(n == "Essai.vqx" || n == "Essai.bak" || n == "Essai.CFG") << n;
  }
  EXPECT_FALSE(ListeNetBases::EstNetBaseModifiee(0));

  Fermer();
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), 0u);
  {
    // A fresh manager over another base of the list identifies the teacher format.
    TGestionnaireFichier frais(nom, ihm.get(), ListeNetBases::ObtenirNetBase(1));
    ASSERT_NE(frais.GetClassFormatter(), nullptr);
    EXPECT_EQ(frais.GetClassFormatter()->Classe, TVerFormatterQuillaryMonoFichier::ClassInfo());
  }
  ListeNetBases::LibererNetBase(1);
  VerParametresUtilisateur::Courants().TrisListes[0].clear();
  ASSERT_TRUE(Ouvrir(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
  base = ListeNetBases::ObtenirNetBase(0);
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), ProfesseurVide(base));
  EXPECT_EQ(VerNetBaseQuillary::IdentProfesseurDuFichier(), proprietaire.Ident);
  EXPECT_EQ(VerParametresUtilisateur::Courants().TrisListes[0], u"préférence");
  EXPECT_EQ(MotsDePasseDemandes, 0);
  EXPECT_TRUE(Essai->Erreurs.empty());
}

TEST_F(FichierNotes, MotDePasseDuProprietaire) {
  const String nom = Chemin("Secret.vqx");
  TNetBase* base = Creer(nom);
  TBaseXiVer& t = Tables(base);
  TypeAuthentifiant identite = t.XiAuthentifiant->NouvelArticle();
  CrypterMotDePasse(identite.MotDePasse, u"secret");
  const Cardinal numeroIdentite = t.XiAuthentifiant->Creer(identite);
  ASSERT_NE(numeroIdentite, 0u);
  const Cardinal vide = ProfesseurVide(base);
  ASSERT_NE(vide, 0u);
  TypeProfesseur p;
  ASSERT_TRUE(t.XiProfesseur->Lire(vide, p)) << vide;
  p.NumeroAuthentifiantQuillary = numeroIdentite;
  ASSERT_TRUE(t.XiProfesseur->RemplacerArticle(vide, p));
  ASSERT_TRUE(Enregistrer());
  Fermer();
  for (const char16_t* essai : {u"faux", u""}) {
    SCOPED_TRACE(StringToUtf8(essai));
    MotDePasse = essai;
    MotsDePasseDemandes = 0;
    EXPECT_FALSE(Ouvrir(nom));
    EXPECT_EQ(MotsDePasseDemandes, 1);
    EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
    EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), 0u);
    // Abandoned silently: the message of an abandon without cause is empty.
    for (const String& e : Essai->Erreurs) EXPECT_TRUE(e.empty()) << StringToUtf8(e);
    if (ListeNetBases::EstNetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
  }
  MotDePasse = u"secret";
  ASSERT_TRUE(Ouvrir(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), ProfesseurVide(ListeNetBases::ObtenirNetBase(0)));
}

TEST_F(FichierNotes, FichiersRefuses) {
  // A grade file whose owner was taken away.
  {
    const String nom = Chemin("SansProprietaire.vqx");
    TNetBase* base = Creer(nom);
    Tables(base).ParametresPropriete->SetIdentProfesseurProprietaire(0);
    ASSERT_TRUE(Enregistrer());
    Fermer();
    Essai->Erreurs.clear();
    EXPECT_FALSE(Ouvrir(nom));
    EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
    ASSERT_EQ(Essai->Erreurs.size(), 1u);
    EXPECT_EQ(Essai->Erreurs[0], u"Chargement impossible !\r\nLe fichier SansProprietaire.vqx n'est pas un fichier Quillary");
    if (ListeNetBases::EstNetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
  }
  // A school base.
  {
    const String nom = Chemin("Ecole.vqx");
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseVer>());
    Creer(nom);
    Fermer();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseQuillary>());
    Essai->Erreurs.clear();
    EXPECT_FALSE(Ouvrir(nom));
    EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
    ASSERT_EQ(Essai->Erreurs.size(), 1u);
    EXPECT_EQ(Essai->Erreurs[0], u"Chargement impossible !\r\nLe fichier Ecole.vqx n'est pas un fichier Quillary");
    if (ListeNetBases::EstNetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
  }
}

TEST_F(FichierNotes, ControleDeFormat) {
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  auto* notes = dynamic_cast<TVerNetBaseQuillary*>(base);
  ASSERT_NE(notes, nullptr);
  const auto monofichier = TVerFormatterQuillaryMonoFichier::ClasseNetFormatter();
  const auto ancien = TVerFormatterQuillaryAncien::ClasseNetFormatter();
  struct Cas {
    const TInfoClasseNetFormatter* Classe;
    std::vector<Byte> Version;
    Integer Reponse;
    String Message;
  };
  for (const Cas& c : std::vector<Cas>{
           {monofichier, {21, 0, 0, 13}, 1, String()},
           {monofichier, {21, 0, 9, 9}, 1, String()},
           {monofichier, {22, 0}, -1, String(VerNetBaseQuillary::RS_VersionPlusRecente)},
           {ancien, {10, 0}, 1, String()},
           {ancien, {9, 0}, -1, VerNetBaseQuillary::MessageFichierAncien()},
       }) {
    SCOPED_TRACE(::testing::Message() << int(c.Version[0]));
    IPtr<IErreur> erreur;
    EXPECT_EQ(notes->VerifierVersion(0, c.Classe, erreur, Type_Version::FabriqueVersion(c.Version, u"")), c.Reponse);
    EXPECT_EQ(erreur ? erreur->GetMessage() : String(), c.Message);
  }
}

TEST_F(FichierNotes, EnregistrementEnPanneAChaqueOperation) {
  const String nom = Chemin("Panne.vqx");
  Creer(nom);
  ASSERT_TRUE(Enregistrer());
  for (const TypeOperationFichier op : {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
                                        TypeOperationFichier::ofRenommage, TypeOperationFichier::ofSynchronisation,
                                        TypeOperationFichier::ofCreation}) {
    for (Integer rang = 1; rang < 100; ++rang) {
      SCOPED_TRACE(::testing::Message() << int(op) << " " << rang);
      VerParametresUtilisateur::Courants().TrisListes[1] = IntToStr(rang);
      PannesFichiers::Armer(op, rang);
      Enregistrer();
      const bool panne = PannesFichiers::Declenchee();
      PannesFichiers::Desarmer();
      // No partial or temporary file is left, and the side file holds a whole stream or the
      // previous one.
      for (const auto& e : std::filesystem::directory_iterator(Dossier)) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n == "Panne.vqx" || n == "Panne.bak" || n == "Panne.CFG" || n == "Panne.sauv") << n;
      }
      const std::string cfg = LireOctets(Dossier / "Panne.CFG");
      ASSERT_GE(cfg.size(), 16u);
      EXPECT_EQ(cfg[0], '\x15');
      if (!panne) break;
    }
  }
  Fermer();
  ASSERT_TRUE(Ouvrir(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
}

// Yes, then OK at every readiness prompt.
std::vector<Integer> JamaisPret() {
  std::vector<Integer> r(40, 1);
  r[0] = 6;
  return r;
}

TEST_F(FichierNotes, CopieVersLeLecteurDOrigine) {
  TNetBase* base = Creer(Chemin("Usb.vqx"));
  auto* notes = dynamic_cast<TVerNetBaseQuillary*>(base);
  ASSERT_NE(notes, nullptr);
  std::vector<Integer> reponses;
  std::vector<String> textes;
  std::vector<String> copies;
  bool accessible = false;
  auto& seams = VerNetBaseQuillary::Seams();
  seams.AfficherMessage = [&](Byte, const String& texte, const String&, Byte) {
    textes.push_back(texte);
    if (reponses.empty()) return Integer(2);
    const Integer r = reponses.front();
    reponses.erase(reponses.begin());
    return r;
  };
  Integer essais = 0;
  seams.DossierAccessible = [&](const String&) { return ++essais >= 2 && accessible; };
  seams.CopierBase = [&](TNetBase*, const String& n) {
    copies.push_back(n);
    return true;
  };
  notes->SetCheminAmovibleDOrigine(u"/media/cle/Usb.vqx");
  char avant[4096];
  ASSERT_NE(::getcwd(avant, sizeof avant), nullptr);
  struct Cas {
    const char* Nom;
    std::vector<Integer> Reponses;
    bool Accessible;
    std::size_t Questions;
    bool Copie;
  };
  for (const Cas& c : std::vector<Cas>{{"non", {7}, true, 1, false},
                                       {"prêt au deuxième essai", {6, 1, 1}, true, 3, true},
                                       {"annulé", {6, 1, 2}, false, 3, false},
                                       {"jamais prêt", JamaisPret(), false, 21, false}}) {
    SCOPED_TRACE(c.Nom);
    reponses = c.Reponses;
    accessible = c.Accessible;
    essais = 0;
    textes.clear();
    copies.clear();
    notes->SauvegarderSurLecteurDOrigine();
    EXPECT_EQ(textes.size(), c.Questions);
    EXPECT_EQ(textes[0], u"Voulez-vous sauvegarder votre base sur le lecteur d'origine (USB) ?");
    if (textes.size() > 1) {
      EXPECT_EQ(textes[1], u"Vérifiez que le lecteur (USB) de destination ( /media/cle ) est prêt.");
    }
    EXPECT_EQ(copies.size(), c.Copie ? 1u : 0u);
    if (c.Copie) {
      EXPECT_EQ(copies[0], u"/media/cle/Usb.vqx");
    }
  }
  char apres[4096];
  ASSERT_NE(::getcwd(apres, sizeof apres), nullptr);
  EXPECT_STREQ(avant, apres);
}

TEST_F(FichierNotes, EnregistrerSousDepuisUnDisqueAmovible) {
  const String nom = Chemin("Cle.vqx");
  TNetBase* base = Creer(nom);
  auto* notes = dynamic_cast<TVerNetBaseQuillary*>(base);
  VerGestionnaireFichier::Seams().EstSurDisqueAmovible = [&](const String& n) { return n == nom; };
  std::vector<String> textes;
  VerNetBaseQuillary::Seams().AfficherMessage = [&](Byte, const String& texte, const String&, Byte) {
    textes.push_back(texte);
    return Integer(7);
  };
  String choisi;
  bool supprimer = true;
  EXPECT_FALSE(notes->ChoisirNomEnregistrement(String(), choisi, supprimer));
  EXPECT_TRUE(choisi.empty());
  EXPECT_EQ(notes->GetCheminAmovibleDOrigine(), nom);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].substr(0, 75),
            String(u"Confirmez-vous l'enregistrement de votre fichier de notes sur le disque dur ?").substr(0, 75));
}

// Records added as a school's writer would, with their identifiers.
template <typename X, typename T>
Cardinal Ajouter(X* table, T contenu) {
  contenu.Ident = table->DernierIdent() + 1;
  const Cardinal numero = table->AjouterArticle(contenu);
  table->FixerDernierIdent(contenu.Ident);
  return numero;
}

TEST_F(FichierNotes, NotesModifieesEtSupprimeesRelues) {
  const String nom = Chemin("Notes.vqx");
  TNetBase* base = Creer(nom);
  {
    TBaseXiVer& t = Tables(base);
    const Cardinal eleve = Ajouter(t.XiEleve, TypeEleve{});
    const Cardinal devoir = Ajouter(t.XiDevoir, TypeDevoir{});
    TypeNoteDEleve n{};
    n.NumeroEleve = eleve;
    n.NumeroDevoir = devoir;
    n.Note = ComposerNote(12, 50);
    Ajouter(t.XiNoteDEleve, n);
    // A second pupil's grade: one grade per pupil and assignment.
    n.NumeroEleve = Ajouter(t.XiEleve, TypeEleve{});
    n.Note = ComposerNote(9, 0);
    Ajouter(t.XiNoteDEleve, n);
  }
  ASSERT_TRUE(Enregistrer());
  Fermer();
  ASSERT_TRUE(Ouvrir(nom));
  base = ListeNetBases::ObtenirNetBase(0);
  {
    TBaseXiVer& t = Tables(base);
    const auto notes = t.XiNoteDEleve->ListeNumerosParIdent();
    ASSERT_EQ(notes.size(), 2u);
    TypeNoteDEleve n;
    ASSERT_TRUE(t.XiNoteDEleve->Lire(notes[0], n));
    EXPECT_EQ(n.Note, ComposerNote(12, 50));
    n.Note = ComposerNote(15, 50);
    ASSERT_TRUE(t.XiNoteDEleve->RemplacerArticle(notes[0], n));
    ASSERT_TRUE(t.XiNoteDEleve->Supprimer(notes[1]));
  }
  VerParametresUtilisateur::Courants().TrisListes[2] = u"changé";
  ASSERT_TRUE(Enregistrer());
  Fermer();
  VerParametresUtilisateur::Courants().TrisListes[2].clear();
  ASSERT_TRUE(Ouvrir(nom));
  base = ListeNetBases::ObtenirNetBase(0);
  const auto notes = Tables(base).XiNoteDEleve->ListeNumerosParIdent();
  ASSERT_EQ(notes.size(), 1u);
  TypeNoteDEleve n;
  ASSERT_TRUE(Tables(base).XiNoteDEleve->Lire(notes[0], n));
  EXPECT_EQ(n.Note, ComposerNote(15, 50));
  EXPECT_EQ(VerParametresUtilisateur::Courants().TrisListes[2], u"changé");
}

TEST_F(FichierNotes, CompteursDIdentifiantsMemorises) {
  TNetBase* base = Creer(Chemin("Compteurs.vqx"));
  auto* notes = dynamic_cast<TVerNetBaseQuillary*>(base);
  ASSERT_NE(notes, nullptr);
  TBaseXiVer& t = Tables(base);
  Ajouter(t.XiEleve, TypeEleve{});
  Ajouter(t.XiEleve, TypeEleve{});
  notes->MemoriserCompteursIdent();
  ASSERT_NE(t.ParametresQuillary, nullptr);
  EXPECT_EQ(t.ParametresQuillary->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiEleve"), t.XiEleve->DernierIdent());
  EXPECT_EQ(t.ParametresQuillary->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiProfesseur"),
            t.XiProfesseur->DernierIdent());
}

// The File menu's own commands, with the file dialogs scripted: a new grade file named in the
// save dialog, saved, closed and opened again from the open dialog.
TEST_F(FichierNotes, NouveauFichierParLeMenu) {
  const String nom = Chemin("Essai.vqx");
  std::vector<bool> sauvegardes;
  const auto avant = DialoguesFichiers::DefinirExecution([&](TOpenDialog& d, QFileDialog&) {
    sauvegardes.push_back(d.EstSauvegarde());
    d.SetFileName(nom);
    return true;
  });
  essais::Boites().Vider();
  std::vector<String> messages;
  const TProcAfficherBoiteMessage avantMessages = ProcAfficherBoiteMessage;
  ProcAfficherBoiteMessage = [&messages](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage,
                                         TControle*, bool) {
    messages.emplace_back(texte);
    return static_cast<Integer>(TModalResult::mrOk);
  };
  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  fiche->Item(u"Nouvellebase1")->Click();
  EXPECT_EQ(messages, std::vector<String>{}) << "creation";
  ASSERT_EQ(sauvegardes, std::vector<bool>{true});
  ASSERT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  const std::string octets = LireOctets(Dossier / "Essai.vqx");
  ASSERT_GE(octets.size(), 2u);
  EXPECT_EQ(Byte(octets[0]), 0x46);
  EXPECT_EQ(Byte(octets[1]), 0x0B);
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  const Cardinal vide = ProfesseurVide(base);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), vide);
  // The external files have their folders' configuration.
  EXPECT_NE(Tables(base).XiFichierExterne->Configuration(), nullptr);

  VerParametresUtilisateur::Courants().TrisListes[3] = u"par le menu";
  fiche->Action(u"CmdEnregistrer")->Execute();
  EXPECT_TRUE(std::filesystem::exists(Dossier / "Essai.CFG"));
  EXPECT_FALSE(ListeNetBases::EstNetBaseModifiee(0));
  EXPECT_EQ(messages, std::vector<String>{}) << "save";
  fiche->Action(u"CmdFermerBase")->Execute();
  EXPECT_EQ(messages, std::vector<String>{}) << "close";
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), 0u);

  VerParametresUtilisateur::Courants().TrisListes[3].clear();
  fiche->Item(u"Chargerunebase1")->Click();
  ASSERT_EQ(sauvegardes, (std::vector<bool>{true, false}));
  ASSERT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_EQ(VerNetBaseQuillary::NumeroProfesseurConnecte(), ProfesseurVide(ListeNetBases::ObtenirNetBase(0)));
  EXPECT_EQ(VerParametresUtilisateur::Courants().TrisListes[3], u"par le menu");
  // Nothing went wrong, so nothing was said.
  EXPECT_TRUE(essais::Boites().Montrees.empty());
  EXPECT_EQ(messages, std::vector<String>{});
  fiche.reset();
  ProcAfficherBoiteMessage = avantMessages;
  DialoguesFichiers::DefinirExecution(avant);
}

TEST(MessageVerrouillage, SelonLaCauseEtLeNombreDeFichiers) {
  using namespace GestionnaireResultatVerrouillageFichier;
  using C = TypeCauseVerrouillage;
  struct Cas {
    Integer Nombre;
    std::vector<TFichierVerrouille> Fichiers;
    const char16_t* Attendu;
  };
  const std::vector<Cas> cas = {
      {1, {{u"/n/A.vqx", C::cvUtilise}}, u"la base A.vqx est en cours d'utilisation."},
      {3, {{u"/n/1", C::cvUtilise}, {u"/n/2", C::cvUtilise}}, u"2/3 fichiers de la base A.vqx sont en cours d'utilisation."},
      {1, {{u"/n/A.vqx", C::cvLectureSeule}}, u"la base A.vqx est en lecture seule."},
      {3, {{u"/n/1", C::cvLectureSeule}}, u"1/3 fichiers de la base A.vqx sont en lecture seule."},
      // Files in use are told before read-only ones; a file the user may not write, before all.
      {3, {{u"/n/1", C::cvLectureSeule}, {u"/n/2", C::cvUtilise}}, u"1/3 fichiers de la base A.vqx sont en cours d'utilisation."},
      {3, {{u"/n/1", C::cvUtilise}, {u"/n/2", C::cvSansDroits}}, u"Vous ne possédez pas les droits permettant d'écrire le fichier /n/2"},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageVerrouillage(u"A.vqx", c.Nombre, c.Fichiers), c.Attendu);
}

// A grade file another opener holds: the opening stops with the common report, and nothing is
// loaded.
TEST_F(FichierNotes, FichierEnCoursDUtilisation) {
  const String nom = Chemin("Tenu.vqx");
  Creer(nom);
  ASSERT_TRUE(Enregistrer());
  Fermer();
  {
    // Another program reads it and lets no one write it.
    TFileStream tenu(nom, fmOpenRead | fmShareDenyWrite);
    Essai->Erreurs.clear();
    EXPECT_FALSE(Ouvrir(nom));
    EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
    ASSERT_EQ(Essai->Erreurs.size(), 1u);
    EXPECT_EQ(Essai->Erreurs[0], u"la base Tenu.vqx est en cours d'utilisation.");
    if (ListeNetBases::EstNetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
  }
  Essai->Erreurs.clear();
  ASSERT_TRUE(Ouvrir(nom)) << (Essai->Erreurs.empty() ? "" : StringToUtf8(Essai->Erreurs[0]));
}

// The grade file's decision, by the base's state, the mode that failed and whether another
// mode follows.
TEST_F(FichierNotes, DecisionSurUnEchecDOuverture) {
  const String nom = Chemin("Decision.vqx");
  TNetBase* base = Creer(nom);
  ASSERT_TRUE(Enregistrer());
  const auto avant = GestionnaireResultatVerrouillageFichier::DefinirCause(
      [](const String&) { return GestionnaireResultatVerrouillageFichier::TypeCauseVerrouillage::cvUtilise; });
  using M = TypeModeOuvertureFichier;
  struct Cas {
    Integer Etat;  // bit of the base's state set for the call, -1 for none
    M Mode;
    bool Suivant;
    const char16_t* Message;
  };
  const String commun = u"la base Decision.vqx est en cours d'utilisation.";
  const std::vector<Cas> cas = {
      {-1, M::GOF_LectureEcriture, false, commun.c_str()},
      {-1, M::GOF_LectureSeule, false, u""},
      {-1, M::GOF_LectureEcritureExclusive, false, u""},
      {-1, M::GOF_LectureEcriture, true, u""},
      // Created, copied or read for a save-as: the common report whatever the mode.
      {2, M::GOF_LectureSeule, true, commun.c_str()},
      {9, M::GOF_LectureSeule, false, commun.c_str()},
      {10, M::GOF_LectureSeule, false, commun.c_str()},
  };
  const IPtr<TGestionnaireResultatVerrouillageFichierQuillary> gestion(
      Construire<TGestionnaireResultatVerrouillageFichierQuillary>());
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.Etat << " " << int(c.Mode) << " " << c.Suivant);
    if (c.Etat >= 0) base->AjouterEtat(c.Etat);
    bool leve = false;
    try {
      gestion->SignalerEchec(base, c.Mode, {nom}, c.Suivant ? M::GOF_LectureSeule : M::GOF_Aucun);
    } catch (EExceptionVerrouillageFichier& e) {
      leve = true;
      const IPtr<IResultat> r = e.GetResultat();
      EXPECT_EQ(r ? r->GetMessage() : String(), c.Message);
    }
    if (c.Etat >= 0) base->RetirerEtat(c.Etat);
    EXPECT_TRUE(leve);
  }
  GestionnaireResultatVerrouillageFichier::DefinirCause(avant);
}

// The parameters of another grade file read beside the open one: the auxiliary base is current
// while it lives, the open base, its preferences and its automatic save are left as they were.
TEST_F(FichierNotes, ParametresDUnAutreFichier) {
  const String autre = Chemin("Autre.vqx");
  TNetBase* base = Creer(autre);
  const Cardinal proprietaireAutre = Tables(base).ParametresPropriete->GetIdentProfesseurProprietaire();
  VerParametresUtilisateur::Courants().TrisListes[4] = u"de l'autre";
  ASSERT_TRUE(Enregistrer());
  Fermer();
  base = Creer(Chemin("Courant.vqx"));
  VerParametresUtilisateur::Courants().TrisListes[4] = u"du courant";
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(true);
  {
    TUtilitaireParametresBase lecteur(autre, nullptr);
    EXPECT_EQ(lecteur.GetRangBase(), 1);
    EXPECT_EQ(ListeNetBases::BaseCourante(), 1);
    ASSERT_TRUE(lecteur.LireParametres());
    ASSERT_NE(lecteur.GetBaseXiKel(), nullptr);
    EXPECT_EQ(lecteur.GetBaseXiKel()->ParametresPropriete->GetIdentProfesseurProprietaire(), proprietaireAutre);
    EXPECT_EQ(ListeNetBases::ObtenirNetBase(1)->GetModeOuverture(), TypeModeOuvertureFichier::GOF_LectureSeule);
  }
  EXPECT_EQ(ListeNetBases::BaseCourante(), 0);
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(1));
  EXPECT_EQ(ListeNetBases::ObtenirNetBase(0), base);
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_EQ(VerParametresUtilisateur::Courants().TrisListes[4], u"du courant");
  EXPECT_TRUE(TGestionSauvegardeAuto::SauvegardeAutomatiqueActive());
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  // A file that is not a base: false, and the previous base current again.
  std::ofstream(Dossier / "illisible.vqx") << "x";
  {
    TUtilitaireParametresBase lecteur(Chemin("illisible.vqx"), nullptr);
    EXPECT_FALSE(lecteur.LireParametres());
  }
  EXPECT_EQ(ListeNetBases::BaseCourante(), 0);
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(1));
}

// Bases kept under names: choosing one makes its number current; the loader's end gives base 0
// back.
TEST_F(FichierNotes, BasesChargeesSousDesNoms) {
  const String nom = Chemin("Chargee.vqx");
  Creer(nom);
  ASSERT_TRUE(Enregistrer());
  {
    TNetChargeurNetBases chargeur(u"principale");
    chargeur.AjouterNetBase(u"seconde");
    TNetBase* seconde = chargeur.ChoisirNetBase(u"seconde");
    ASSERT_NE(seconde, nullptr);
    EXPECT_EQ(ListeNetBases::BaseCourante(), 1);
    EXPECT_EQ(seconde, ListeNetBases::ObtenirNetBase(1));
    EXPECT_EQ(chargeur.ChoisirNetBase(u"inconnue"), nullptr);
    EXPECT_EQ(ListeNetBases::BaseCourante(), 1);
    EXPECT_EQ(chargeur.ChoisirNetBase(u"principale"), ListeNetBases::ObtenirNetBase(0));
    EXPECT_EQ(ListeNetBases::BaseCourante(), 0);
    chargeur.RetirerNetBase(u"seconde");
    EXPECT_EQ(chargeur.ChoisirNetBase(u"seconde"), nullptr);
    chargeur.ChoisirNetBase(u"principale");
    chargeur.AjouterNetBase(u"troisieme");
    EXPECT_EQ(chargeur.ChoisirNetBase(u"troisieme"), ListeNetBases::ObtenirNetBase(2));
    // Each base known is closed with its own number current, in name order.
    chargeur.FermerNetBases();
    EXPECT_EQ(ListeNetBases::BaseCourante(), 2);
  }
  EXPECT_EQ(ListeNetBases::BaseCourante(), 0);
  for (Integer n : {1, 2})
    if (ListeNetBases::EstNetBaseAssignee(n)) ListeNetBases::LibererNetBase(n);
}

// Writes a new grade file where QL_FICHIER_NOTES_PROGRAMME names it, for the run of the program
// over it (the "quillary_fichier_notes" test); nothing without that variable.
TEST_F(FichierNotes, FichierPourLeProgramme) {
  const char* cible = std::getenv("QL_FICHIER_NOTES_PROGRAMME");
  if (!cible) GTEST_SKIP();
  const String nom = Utf8ToString(cible);
  std::filesystem::create_directories(std::filesystem::path(cible).parent_path());
  std::filesystem::remove(cible);
  Creer(nom);
  ASSERT_TRUE(Enregistrer());
  Fermer();
}

}  // namespace FichierNotesTests
}  // namespace ql
