// The product base object: the refusals by formatter class, save-as naming, the side files of
// an older base, the recent bases, the teachers'-edition hook, the display of errors, the steps
// around reading and creating, and the read-only auxiliary base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/ListeNetFormatterClass.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "engine/versions/VerNetBaseAuxiliaire.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/MessageBox.h"

using namespace ql;
namespace fs = std::filesystem;

namespace NetBaseClientServeurVERTests {
using namespace ql::NetBaseClientServeurVER;
namespace {

TypeVersion V(std::vector<Byte> numeros) { return Type_Version::FabriqueVersion(numeros, u""); }

// Keeps the process-wide settings a test changes and puts them back.
class NetBaseClientServeurVER_ : public ::testing::Test {
 protected:
  void SetUp() override {
    FServices = Services();
    FAdresse = VerOldFichier::DefinirAdresseTelechargement(u"www.exemple.fr");
    FBoite = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& demande) {
      Boites.push_back(demande);
      return Reponse;
    });
    NetBase::DefinirAjoutBaseRecente(&NoterBaseRecente);
    gRecentes = &Recentes;
  }
  void TearDown() override {
    Services() = FServices;
    VerOldFichier::DefinirAdresseTelechargement(FAdresse);
    MessageBox::DefinirProcedure(FBoite);
    NetBase::DefinirAjoutBaseRecente(nullptr);
    gRecentes = nullptr;
  }

  static void NoterBaseRecente(TNetBase*, const String& nom) { gRecentes->push_back(nom); }
  static inline std::vector<String>* gRecentes = nullptr;

  std::vector<TMessageBoxDemande> Boites;
  Integer Reponse = IDYES;
  std::vector<String> Recentes;

 private:
  TServicesProduitVer FServices;
  String FAdresse;
  TProcedureMessageBox FBoite;
};

TEST_F(NetBaseClientServeurVER_, VersionCheckByFormatterClass) {
  const String ancienne =
      u"Base illisible\r\nLes bases d'une version inférieure à VERDANE 2008 ne sont pas lisibles "
      u"par cette version.\r\nEn cas de besoin, vous pouvez utiliser la version d'évaluation de "
      u"VERDANE 2008 téléchargeable sur www.exemple.fr (menu \"Télécharger > Anciennes versions\") "
      u"afin de convertir votre base pour pouvoir l'ouvrir";
  const String sauvegarde =
      u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à VERDANE 2008 ne "
      u"sont "
      u"pas lisibles par cette version.\r\nEn cas de besoin, vous pouvez utiliser la version "
      u"d'évaluation de VERDANE %s téléchargeable sur www.exemple.fr (menu \"Télécharger > "
      u"Anciennes versions\") afin de convertir votre base pour pouvoir l'ouvrir.";
  struct Cas {
    TClasseNetFormatter Classe;
    std::vector<Byte> Version;
    Integer Resultat;
    String Message;
  };
  const Cas cas[] = {
      {TVerFormatterFichierVer::ClasseNetFormatter(), {9, 5, 0, 3}, -1, ancienne},
      {TVerFormatterFichierVer::ClasseNetFormatter(), {10, 0, 0, 0}, 1, u""},
      {TVerFormatterFichierVerAncien::ClasseNetFormatter(), {9, 0}, -1, ancienne},
      {TVerFormatterQuillaryAncien::ClasseNetFormatter(), {8, 2}, -1, ancienne},
      {TVerFormatterQuillaryAncien::ClasseNetFormatter(), {10, 1}, 1, u""},
      {TVerFormatterVERMonoFichier::ClasseNetFormatter(), {21, 0, 0, 13}, 1, u""},
      {TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter(),
       {9, 0},
       -1,
       Format(sauvegarde, {String(u"2007")})},
      {TVerFormatterFichierVerAgrege::ClasseNetFormatter(),
       {9, 0},
       -1,
       Format(sauvegarde, {String(u"2008")})},
      {TVerFormatterQuillaryMonoFichier::ClasseNetFormatter(),
       {21, 0, 0, 2},
       -1,
       u"Chargement impossible !\r\nLe fichier notes - 3B.vqx est issu de Quillary, veuillez "
       u"utiliser Quillary pour le lire !"},
      // A later version is refused by the inherited rule before any class is looked at.
      {TVerFormatterFichierVer::ClasseNetFormatter(),
       {21, 1},
       -1,
       u"Lecture de base ultérieure impossible"},
      {TVerFormatterVERMonoFichier::ClasseNetFormatter(),
       {21, 0, 1},
       -1,
       u"Lecture de base ultérieure impossible"},
      // No rule of the product for an unknown class.
      {nullptr, {10, 0}, 0, u""},
  };
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  for (const Cas& c : cas) {
    IPtr<IErreur> erreur;
    base->SetNomFichier(u"/tmp/eleves/notes - 3B.vqx", true);
    const Integer resultat = base->VerifierVersion(1, c.Classe, erreur, V(c.Version));
    const std::string quoi =
        StringToUtf8((c.Classe ? c.Classe->Classe->ClassName() : String(u"aucune")) + u" " +
                     Type_Version::VersionEnTexte(V(c.Version), u".", 0));
    EXPECT_EQ(resultat, c.Resultat) << quoi;
    EXPECT_EQ(erreur ? erreur->GetMessage() : String(), c.Message) << quoi;
  }
}

// Opening a real file of the old multi-file generation (first word 0xFF00, version 9.5 in its
// 276-byte header, by hand): the product's refusal stops the reading before any data.
TEST_F(NetBaseClientServeurVER_, OpeningAnOldBaseIsRefusedBeforeReading) {
  const fs::path dossier = fs::path(::testing::TempDir()) / "ouverture_ver";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  std::string octets{'\x00', '\xFF', 1, 0};
  octets += std::string(256, '\0');
  for (std::uint32_t numero : {9u, 5u, 0u, 0u})
    for (int i = 0; i < 4; ++i) octets += static_cast<char>((numero >> (8 * i)) & 0xFF);
  octets += std::string(40, '\0');
  std::ofstream(dossier / "ancienne.ver", std::ios::binary) << octets;

  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  base->SetGestionnaireFichier(
      IPtr<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVerdane>()).get());
  IPtr<IResultat> resultat;
  try {
    base->LireBase(Utf8ToString((dossier / "ancienne.ver").string()), {}, resultat, nullptr, 0, 0,
                   nullptr);
    ADD_FAILURE() << "lue";
  } catch (EExceptionNet& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), MessageVersionInferieure2008());
  }
  EXPECT_FALSE(base->EstChargee());
  fs::remove_all(dossier);
}

TEST_F(NetBaseClientServeurVER_, ProgramVersionIsTheProductsUnlessTheApplicationSetsOne) {
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  EXPECT_EQ(Type_Version::VersionEnTexte(base->GetVersionApplication(), u".", 0), u"21.0.0.13");
  NetBase::DefinirVersionProgramme(V({22, 1}));
  EXPECT_EQ(Type_Version::VersionEnTexte(base->GetVersionApplication(), u".", 0), u"22.1");
  NetBase::DefinirVersionProgramme(TypeVersion{});
}

class Dialogue {
 public:
  bool Executer(TDialogueEnregistrement& d) {
    Demandes.push_back(d);
    d.RepertoireChoisi = Repertoire;
    d.NomChoisi = Nom;
    return Confirme;
  }
  std::vector<TDialogueEnregistrement> Demandes;
  String Repertoire, Nom;
  bool Confirme = true;
};

TEST_F(NetBaseClientServeurVER_, SaveAsProposesVqxAndKeepsItForATypedName) {
  const fs::path dossier = fs::path(::testing::TempDir()) / "enregistrersous_ver";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const String repertoire = Utf8ToString(dossier.string());
  std::ofstream(dossier / "existante.vqx") << "x";

  Dialogue dialogue;
  Services().DialogueEnregistrement = [&](TDialogueEnregistrement& d) {
    return dialogue.Executer(d);
  };
  Services().RepertoireBasesParDefaut = u"/srv/bases";
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  String nom;
  bool remplacer = true;

  // No file name: "Sans_Nom.vqx" in the default folder; a name typed without extension.
  dialogue.Repertoire = repertoire;
  dialogue.Nom = u"nouvelle";
  ASSERT_TRUE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  const TDialogueEnregistrement& premiere = dialogue.Demandes.back();
  EXPECT_EQ(premiere.NomFichier, u"Sans_Nom.vqx");
  EXPECT_EQ(premiere.RepertoireInitial, u"/srv/bases");
  EXPECT_EQ(premiere.Titre, u"Enregistrer sous...");
  EXPECT_EQ(premiere.Filtre, u"(*.vqx)|*.vqx");
  EXPECT_EQ(nom, repertoire + u"/nouvelle.vqx");
  EXPECT_FALSE(remplacer);
  EXPECT_TRUE(Boites.empty());

  // A base with a file: its name and folder are proposed.
  base->SetNomFichier(u"/srv/ecole/college.ver", true);
  ASSERT_TRUE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  EXPECT_EQ(dialogue.Demandes.back().NomFichier, u"college.vqx");
  EXPECT_EQ(dialogue.Demandes.back().RepertoireInitial, u"/srv/ecole");
  // The initial folder argument's name part comes first.
  ASSERT_TRUE(base->ChoisirNomEnregistrement(u"/srv/archives/lycee.ver", nom, remplacer));
  EXPECT_EQ(dialogue.Demandes.back().NomFichier, u"lycee.vqx");
  EXPECT_EQ(dialogue.Demandes.back().RepertoireInitial, u"/srv/archives/lycee.ver");

  // An existing file: the question; No refuses, Yes asks to replace.
  dialogue.Nom = u"existante";
  Reponse = IDNO;
  EXPECT_FALSE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Le fichier existe déjà, voulez-vous le remplacer ?");
  EXPECT_EQ(Boites[0].Options & MB_TYPEMASK, MB_YESNO);
  Reponse = IDYES;
  EXPECT_TRUE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  EXPECT_EQ(nom, repertoire + u"/existante.vqx");
  EXPECT_TRUE(remplacer);

  // Cancelled, or no dialog at all (headless).
  dialogue.Confirme = false;
  EXPECT_FALSE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  Services().DialogueEnregistrement = nullptr;
  EXPECT_FALSE(base->ChoisirNomEnregistrement(u"", nom, remplacer));
  EXPECT_TRUE(nom.empty());
  fs::remove_all(dossier);
}

TEST_F(NetBaseClientServeurVER_, OnlyTheMainBaseJoinsTheRecentBases) {
  Possede<TNetBaseClientServeurVER> principale(Construire<TNetBaseClientServeurVER>(0));
  Possede<TNetBaseClientServeurVER> secondaire(Construire<TNetBaseClientServeurVER>(1));
  Possede<TVerNetBaseAuxiliaire> auxiliaire(Construire<TVerNetBaseAuxiliaire>(0));
  for (TNetBase* base :
       std::vector<TNetBase*>{principale.get(), secondaire.get(), auxiliaire.get()}) {
    base->SetNomFichier(u"/srv/" + IntToStr(Integer(Recentes.size())) + base->ClassName() + u".ver",
                        true);
    base->ApresEnregistrement();
  }
  EXPECT_EQ(Recentes, (std::vector<String>{u"/srv/0TNetBaseClientServeurVER.ver"}));
}

TEST_F(NetBaseClientServeurVER_, BaseNumberDecidesTheUserAndAbsenceSteps) {
  std::vector<std::string> journal;
  Services().EffacerUtilisateurConnecte = [&] { journal.push_back("utilisateur"); };
  Services().ReinitialiserAffichageAbsences = [&] { journal.push_back("affichage"); };
  Services().ReinitialiserReglagesAbsences = [&](TNetBaseClientServeurVER* b) {
    journal.push_back("reglages" + std::to_string(b->GetNumeroBase()));
  };
  Services().ViderCacheGrilleAbsences = [&] { journal.push_back("grille"); };
  for (Integer numero : {1, 0}) {
    Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(numero));
    IPtr<IErreur> erreur;
    base->CreerDonneesVides({}, false, erreur);
    base->FermerBaseXi();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"reglages1", "reglages0", "affichage", "utilisateur",
                                               "grille"}));
}

TEST_F(NetBaseClientServeurVER_, OlderBaseFilesIncludeTheCompanionFiles) {
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  base->SetNomFichier(u"/srv/ecole/college.ver", true);
  std::vector<String> fichiers{u"/srv/ecole/college.ver"};
  base->TraiterFichiersAnciens(fichiers);
  EXPECT_EQ(fichiers, (std::vector<String>{u"/srv/ecole/college.ver", u"/srv/ecole/college.EVE",
                                           u"/srv/ecole/college.CGS", u"/srv/ecole/college.EXC"}));
}

TEST_F(NetBaseClientServeurVER_, AbandonTextsAreSilentOnlyWhenAsked) {
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  String titre, texte;
  EXPECT_FALSE(base->GetTexteCauseAbandon(TypeCauseAbandonLecture::ResterSilencieux, titre, texte));
  EXPECT_TRUE(texte.empty());
  for (TypeCauseAbandonLecture cause :
       {TypeCauseAbandonLecture::VersionUlterieure, TypeCauseAbandonLecture::ErreurInconnue}) {
    EXPECT_TRUE(base->GetTexteCauseAbandon(cause, titre, texte));
    EXPECT_EQ(texte, TNetBase::GetMessageCauseAbandon(cause));
  }
}

TEST_F(NetBaseClientServeurVER_, TeachersHookAnswersForTheBaseAndGoesOnClose) {
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  EXPECT_FALSE(Supports<INetBaseQuillary>(static_cast<TNetBase*>(base.get())));
  base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(base.get())));
  EXPECT_TRUE(Supports<INetBaseQuillary>(static_cast<TNetBase*>(base.get())));
  // Declaring the data registers the edition's block after the others.
  base->SetVersionDonnees(V({21, 0, 0, 13}), true);
  EXPECT_NE(base->GetNetParametres(u"QUILLARY"), nullptr);

  // A copy of a teachers' base gets a hook of its own, and its block.
  Possede<TNetBase> copie(base->CreerCopie());
  const IPtr<INetBaseQuillary> crochetCopie = QueryAs<INetBaseQuillary>(copie.get());
  ASSERT_TRUE(crochetCopie);
  EXPECT_NE(crochetCopie.get(), base->GetCrochetQuillary());
  EXPECT_NE(crochetCopie->GetNetParametresQuillary(), nullptr);

  base->FermerBase();
  EXPECT_EQ(base->GetCrochetQuillary(), nullptr);
  EXPECT_FALSE(Supports<INetBaseQuillary>(static_cast<TNetBase*>(base.get())));
}

TEST_F(NetBaseClientServeurVER_, ErrorsAreShownOnlyWithAUserInterface) {
  IPtr<IErreur> erreur(Construire<TErreur>(String(u"Erreur lecture base")));
  TNetBaseClientServeurVER::AfficherErreur(erreur.get());
  EXPECT_TRUE(Boites.empty());
  Services().InterfaceUtilisateur = true;
  Integer attentes = 0;
  Services().MasquerAttente = [&] { ++attentes; };
  TNetBaseClientServeurVER::AfficherErreur(nullptr);
  EXPECT_TRUE(Boites.empty());
  TNetBaseClientServeurVER::AfficherErreur(erreur.get());
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Titre, u"Erreur Base de données");
  EXPECT_EQ(Boites[0].Texte, u"Erreur lecture base");
  EXPECT_EQ(attentes, 1);
}

TEST_F(NetBaseClientServeurVER_, LoadingEndsWithTheProductsStepsInOrder) {
  std::vector<std::string> journal;
  Services().SynchroniserCopiesUtilisateurs = [&](TNetBaseClientServeurVER*) {
    journal.push_back("copies");
  };
  Services().TraitementsApresChargement = [&](TNetBaseClientServeurVER*, const TypeVersion& v) {
    journal.push_back("traitements " + StringToUtf8(Type_Version::VersionEnTexte(v, u".", 0)));
  };
  Services().CorrectionsApresChargement.push_back(
      [&](TNetBaseClientServeurVER*, const TypeVersion& v) {
        journal.push_back("correction " + StringToUtf8(Type_Version::VersionEnTexte(v, u".", 0)));
      });
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(0));
  base->AjouterEtat(3);
  EXPECT_TRUE(base->TerminerLecture(V({12, 0}), nullptr));
  EXPECT_EQ(journal, (std::vector<std::string>{"copies", "traitements 12.0", "correction 12.0"}));
  EXPECT_EQ(base->GetOptions() & (1u << 3), 0u);
}

TEST_F(NetBaseClientServeurVER_, AuxiliaryBaseOpensReadOnly) {
  Possede<TVerNetBaseAuxiliaire> auxiliaire(Construire<TVerNetBaseAuxiliaire>(1));
  TModeOuvertureFichierDynArray modes;
  auxiliaire->GetModesOuvertureParDefaut(modes);
  EXPECT_EQ(modes, TModeOuvertureFichierDynArray{TypeModeOuvertureFichier::GOF_LectureSeule});
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(1));
  base->GetModesOuvertureParDefaut(modes);
  EXPECT_EQ(modes, TModeOuvertureFichierDynArray{TypeModeOuvertureFichier::GOF_LectureEcriture});
}

}  // namespace

}  // namespace NetBaseClientServeurVERTests
