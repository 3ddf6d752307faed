// The menus form: its two menus and their commands, the process-wide accessor, the shared
// commands reaching the lists' context menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/ObjRegistre.h"
#include "engine/base/InstanciateurBase.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/Interlocuteur.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/files/VerFichier.h"
#include "screens/main/EcnMenus.h"
#include "tests/engine/BaseXiVide.h"
#include "tests/qt/EnvironnementQt.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/lists/ControleurListe.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/DialoguesFichiers.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace EcnMenusTests {

// Walks every item under a root.
template <typename F>
void Parcourir(const TMenuItem* ARacine, F&& f) {
  for (Integer i = 0; i < ARacine->Count(); ++i) {
    f(ARacine->Items(i));
    Parcourir(ARacine->Items(i), f);
  }
}

std::vector<String> Libelles(const TMenuItem* m) {
  std::vector<String> l;
  for (Integer i = 0; i < m->Count(); ++i) l.push_back(m->Items(i)->Caption);
  return l;
}

class FicheMenus : public ::testing::Test {
 protected:
  void SetUp() override { fiche.reset(Construire<TFicheMenus>(nullptr)); }
  Possede<TFicheMenus> fiche;
};

struct TCasItem {
  const char16_t* Nom;
  const char16_t* Parent;  // "MenuDebut" / "MenuCharge" for an item of the bar
  const char16_t* Libelle;
  const char16_t* Raccourci;
  Integer Tag;
  bool Commande;
};

TEST_F(FicheMenus, ItemsDesDeuxMenus) {
  const TCasItem cas[] = {
      {u"Fichier1", u"MenuDebut", u"&Fichier", u"", 0, false},
      {u"Chargerunebase1", u"Fichier1", u"&Ouvrir un fichier de notes ...", u"Ctrl+O", 0, true},
      {u"RecuprerUneBaseCompacteeDeb", u"Fichier1", u"Récupérer un fichier de notes compacté", u"", 1, true},
      {u"ArchiverEtcompacterUnebaseDeb", u"Fichier1", u"Archiver et compacter un fichier de notes", u"", 0, true},
      {u"ConstruireBaseDepuisTym1", u"CmdTymDebut", u"Construire une base", u"", 2, true},
      {u"ConstruireBaseDepuisZT1", u"CmdZTDebut", u"Construire une base à partir d'ZENTARO ...", u"", 3, true},
      {u"Rechercherunebase", u"CmdUtilitairesDebut", u"Rechercher un fichier de notes", u"", 0, true},
      {u"Quitter1", u"Fichier1", u"&Quitter", u"Ctrl+Q", 0, true},
      {u"Apropos2", u"Aide2", u"A propos ...", u"", 0, true},
      {u"FileMenu", u"MenuCharge", u"&Fichier", u"", 0, false},
      {u"CmdChargerBase", u"FileMenu", u"&Ouvrir un fichier de notes ...", u"Ctrl+O", 0, true},
      {u"CmdEnregistrer", u"FileMenu", u"&Enregistrer", u"Ctrl+E", 0, true},
      {u"CmdEnregistrerSous", u"FileMenu", u"Enregistrer &sous ...", u"", 0, true},
      {u"CmdBaseProfSelectionne", u"CmdEchangeQuillary", u"Générer les fichiers de notes des professeurs sélectionnés", u"Ctrl+G", 0, true},
      {u"CmdImporterCopieProf", u"CmdEchangeQuillary", u"Récupérer les fichiers de notes des professeurs", u"Ctrl+P", 0, true},
      {u"CmdImpressionContexte", u"FileMenu", u"&Imprimer", u"Ctrl+I", 0, true},
      {u"ImpressionPlanning", u"CmdImpression1", u"Plannin&g", u"", 99, false},
      {u"ImpressionCoursNonAssuresClasse", u"ImpressionCoursNonAssures", u"par classe", u"", 57, false},
      {u"CmdFermerBase", u"FileMenu", u"Fermer le fichier de notes", u"", 0, true},
      {u"CmdQuitter", u"FileMenu", u"&Quitter", u"Ctrl+Q", 0, true},
      {u"Editer1", u"MenuCharge", u"&Éditer", u"", 0, false},
      {u"CmdToutSelectionner", u"Editer1", u"&Tout sélectionner", u"Ctrl+A", 0, true},
      {u"CmdCopierPressePapier", u"Editer1", u"Copier les notes dans le presse-papiers", u"", 2, true},
      {u"CmdAffecterExamenScolaireAClasse", u"CmdAffecterExamenScolaire", u"Aux classes sélectionnées", u"", 0, true},
      {u"CmdAffecterASSR", u"Editer1",
       u"Attribuer une Attestation Scolaire de Sécurité Routière aux élèves sélectionnés", u"", 10, true},
      {u"CmdAffecterResponsable2", u"CmdAffecterResponsables", u"2nd responsable", u"", 2, true},
      {u"MenuExtraction", u"MenuCharge", u"E&xtraire", u"", 0, false},
      {u"CmdDefinirExtraction", u"MenuExtraction", u"Définir une extraction", u"Ctrl+F", 0, true},
      {u"CmdToutExtraire", u"MenuExtraction", u"&Tout extraire", u"Ctrl+T", 0, true},
      {u"CmdExtraireSelection", u"MenuExtraction", u"E&xtraire la sélection", u"Ctrl+X", 0, true},
      {u"CmdEnleverSelection", u"MenuExtraction", u"Enle&ver la sélection", u"", 0, true},
      {u"CmdModesConsultation", u"Options1", u"M&odes de consultation ...", u"", 0, true},
      {u"CmdTelechargerManuel", u"MenuAssistance", u"Télécharger le guide de l'enseignant", u"", 0, true},
      {u"CmdTestAffichagesStopper", u"CmdTestAffichages", u"Stopper", u"", 0, true},
      {u"Resolution1600", u"MenuResolution", u"1600*1200", u"", 4, true},
  };
  for (const TCasItem& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.Nom));
    const TOvMenuItem* item = fiche->Item(c.Nom);
    ASSERT_NE(item, nullptr);
    const String parent(c.Parent);
    const TMenuItem* attendu = parent == u"MenuDebut"    ? fiche->MenuDebut->Items()
                               : parent == u"MenuCharge" ? fiche->MenuCharge->Items()
                                                         : fiche->Item(parent);
    EXPECT_EQ(item->Parent(), attendu);
    EXPECT_EQ(item->Caption, c.Libelle);
    EXPECT_EQ(item->ShortCutText, c.Raccourci);
    EXPECT_EQ(fiche->TagItem(c.Nom), c.Tag);
    // A command item follows its action of the same name.
    EXPECT_EQ(item->Action() != nullptr, c.Commande);
    EXPECT_EQ(item->Action(), fiche->Action(c.Nom));
    if (c.Commande) {
      EXPECT_EQ(fiche->Action(c.Nom)->Name(), c.Nom);
    }
  }
  EXPECT_EQ(fiche->Item(u"Inconnu"), nullptr);
  EXPECT_EQ(fiche->Action(u"Fichier1"), nullptr);
}

TEST_F(FicheMenus, OrdreDesBarresEtDuMenuFichier) {
  EXPECT_EQ(Libelles(fiche->MenuDebut->Items()),
            (std::vector<String>{u"&Fichier", u"Assistance", u"?", u"Menu ORVANE", u"Debug"}));
  EXPECT_EQ(Libelles(fiche->MenuCharge->Items()),
            (std::vector<String>{u"&Fichier", u"&Éditer", u"E&xtraire", u"&Paramètres", u"Assistance", u"?",
                                 u"Menu ORVANE", u"Debug", u"Résolution Ecran"}));
  const std::vector<String> debut = Libelles(fiche->Item(u"Fichier1"));
  EXPECT_EQ(debut.front(), u"&Ouvrir un fichier de notes ...");
  EXPECT_EQ(debut.back(), u"&Quitter");
  const std::vector<String> fichier = Libelles(fiche->FileMenu);
  ASSERT_EQ(fichier.size(), 48u);
  EXPECT_EQ(fichier[0], u"&Ouvrir un fichier de notes ...");
  EXPECT_EQ(fichier[8], u"&Enregistrer");
  EXPECT_EQ(fichier[39], u"&Imprimer");
  EXPECT_EQ(fichier[46], u"Fermer le fichier de notes");
  EXPECT_EQ(fichier[47], u"&Quitter");
  // The Extract menu starts with its separator and its hidden title.
  EXPECT_TRUE(fiche->MenuExtraction->Items(0)->EstSeparateur());
  EXPECT_FALSE(fiche->Item(u"TitreRessources")->Visible);
  EXPECT_TRUE(TStyleMenuDessine::EstTitre(fiche->Item(u"TitreRessources")));
}

TEST_F(FicheMenus, IndicateursDeMenuContextuel) {
  const std::set<String> attendus = {
      u"CmdSupprimerSelection", u"CmdToutSelectionner", u"CmdSupprimerSelectionHistorique",
      u"CmdToutSelectionnerHistorique", u"Trait1Editer", u"CmdAffecterMetaMatiere", u"CmdAffecterNiveau",
      u"CmdAffecterFiliere", u"CmdAffecterLaNotation", u"CmdAffecterMaquetteReleve", u"CmdAffecterExamenScolaire",
      u"CmdAffecterProfPrincipal", u"CmdAffecterDateConseil", u"CmdAffecterCompetences", u"CmdAffecterLaCivilite",
      u"Affecterunecouleur1", u"CmdAffecterFamille", u"CmdAffecterDiscipline", u"CmdAffecterAutorisation",
      u"CmdAffecterUnefonction", u"Trait2Editer", u"Trait6Editer", u"CmdModifierMenuJourSelectionne",
      u"CmdSupprimerMenuJourSelectionne", u"CmdToutExtraire", u"CmdExtraireSelection", u"CmdEnleverSelection"};
  std::set<const TMenuItem*> marques;
  for (const TOvMainMenu* menu : {fiche->MenuDebut, fiche->MenuCharge})
    Parcourir(menu->Items(), [&marques](const TMenuItem* i) {
      const auto* ov = dynamic_cast<const TOvMenuItem*>(i);
      ASSERT_NE(ov, nullptr);
      if (ov->MenuContextuel()) marques.insert(i);
    });
  std::set<const TMenuItem*> attendusItems;
  for (const String& n : attendus) attendusItems.insert(fiche->Item(n));
  EXPECT_EQ(marques, attendusItems);
}

TEST_F(FicheMenus, MenusEtActionsPartagees) {
  EXPECT_EQ(fiche->MenuCharge->Tag, 1);
  EXPECT_EQ(fiche->MenuDebut->Tag, 0);
  EXPECT_EQ(fiche->MenuCharge->Images(), fiche->ImagesMenu);
  EXPECT_EQ(fiche->Commandes->Images, fiche->ImagesMenu);
  EXPECT_EQ(fiche->Editer1, fiche->Item(u"Editer1"));
  EXPECT_EQ(fiche->MenuExtraction, fiche->Item(u"MenuExtraction"));
  const std::pair<TAction*, const char16_t*> partagees[] = {
      {fiche->CmdAffecterExamenScolaire, u"CmdAffecterExamenScolaire"},
      {fiche->CmdSupprimerSelection, u"CmdSupprimerSelection"},
      {fiche->CmdToutSelectionner, u"CmdToutSelectionner"},
      {fiche->CmdToutExtraire, u"CmdToutExtraire"},
      {fiche->CmdExtraireSelection, u"CmdExtraireSelection"},
      {fiche->CmdEnleverSelection, u"CmdEnleverSelection"}};
  for (const auto& [action, nom] : partagees) {
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(fiche->Item(nom)->Action(), action);
  }
  const auto& m = fiche->MenusFiche();
  EXPECT_EQ(m.Editer1, fiche->Editer1);
  EXPECT_EQ(m.MenuExtraction, fiche->MenuExtraction);
  EXPECT_EQ(m.CmdEnleverSelection, fiche->CmdEnleverSelection);
  EXPECT_EQ(m.Images, fiche->ImagesMenu);
}

// A command whose screen is not there has no handler: the class layer's update disables it, so
// the menu shows it greyed and a click does nothing.
TEST_F(FicheMenus, CommandeSansGestionnaireDesactiveeALOuverture) {
  TOvMenuItem* item = fiche->Item(u"CmdAffecterNiveau");
  EXPECT_TRUE(item->Enabled);
  fiche->Editer1->InitiateActions();
  EXPECT_FALSE(item->Enabled);
  EXPECT_FALSE(fiche->Action(u"CmdAffecterNiveau")->Enabled());
}

TEST(FicheMenusAccesseur, NilAvantCreationEtApresLiberation) {
  EXPECT_EQ(EcnMenus::FicheMenus(), nullptr);
  std::vector<TOvMainMenu*> poses;
  EcnMenus::TFenetrePrincipale fenetre;
  fenetre.PoserMenu = [&poses](TOvMainMenu* m) { poses.push_back(m); };
  EcnMenus::DefinirFenetrePrincipale(fenetre);
  {
    Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
    EXPECT_EQ(EcnMenus::FicheMenus(), fiche.get());
    EXPECT_EQ(fiche->Name(), u"FicheMenus");
    // The start menu is the main window's menu from the creation on.
    EXPECT_EQ(poses, std::vector<TOvMainMenu*>{fiche->MenuDebut});
    EXPECT_EQ(fiche->MenuCourant(), fiche->MenuDebut);
  }
  EXPECT_EQ(EcnMenus::FicheMenus(), nullptr);
  EcnMenus::DefinirFenetrePrincipale({});
}

TEST(FicheMenusAccesseur, CreeeParLaFonctionDeConstruction) {
  Possede<TFiche> fiche(TFicheMenus::Creer(nullptr));
  EXPECT_EQ(EcnMenus::FicheMenus(), fiche.get());
}

// The shared commands of the lists' context menus are the form's actions.
TEST(FicheMenusContextuel, EntreesPartageesSurLesActionsDeLaFiche) {
  TOvPopupMenu popupAvant(nullptr);
  {
    // Before the form exists the manager adds nothing.
    const IPtr<IGestionMenuContextuelListe> gestionnaire(Construire<TGestionnaireMenuContextuelListe>());
    auto* contextuel = Construire<TMenuContextuel>(&popupAvant);
    const IPtr<IInterface> reference(contextuel);
    gestionnaire->AjouterGroupes({1, 2, 3}, contextuel);
    EXPECT_EQ(contextuel->Entrees().Count(), 0);
  }

  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  std::vector<TObject*> executees;
  for (TAction* a : {fiche->CmdSupprimerSelection, fiche->CmdToutSelectionner, fiche->CmdEnleverSelection})
    a->OnExecute = [&executees, a](TObject*) { executees.push_back(a); };
  const IPtr<IGestionMenuContextuelListe> gestionnaire(Construire<TGestionnaireMenuContextuelListe>());
  gestionnaire->ReinitialiserCibles();
  TOvPopupMenu popup(nullptr);
  auto* contextuel = Construire<TMenuContextuel>(&popup);
  const IPtr<IInterface> reference(contextuel);
  gestionnaire->AjouterGroupes({2}, contextuel);
  ASSERT_EQ(contextuel->Entrees().Count(), 2);
  EXPECT_EQ(contextuel->Entrees().Items(0)->FMenuItem->Action(), fiche->CmdSupprimerSelection);
  EXPECT_EQ(contextuel->Entrees().Items(1)->FMenuItem->Action(), fiche->CmdToutSelectionner);
  EXPECT_EQ(contextuel->Entrees().ImageList, fiche->ImagesMenu);
  contextuel->Remplir();
  ASSERT_EQ(popup.Items()->Count(), 2);
  EXPECT_EQ(popup.Items()->Items(0)->Caption, u"&Supprimer la sélection");
  popup.Items()->Items(1)->Click();
  EXPECT_EQ(executees, std::vector<TObject*>{fiche->CmdToutSelectionner});

  // The lists' actions go into the form's edit menu, and come out again.
  const Integer avant = fiche->Editer1->Count();
  TActionList liste(nullptr);
  Construire<TAction>(&liste)->SetCaption(u"Commande de la liste");
  gestionnaire->AjouterActionsEditer(u"", &liste);
  ASSERT_GT(fiche->Editer1->Count(), avant + 1);
  EXPECT_TRUE(fiche->Editer1->Items(avant)->EstSeparateur());
  EXPECT_EQ(fiche->Editer1->Items(fiche->Editer1->Count() - 1)->Caption, u"Commande de la liste");
  gestionnaire->RetirerActions();
  EXPECT_EQ(fiche->Editer1->Count(), avant);
}


// The refresh reads a scripted state. The commands it rules whose screens are not built get a
// handler here so that their enabling shows (a command without handler stays disabled whatever
// the rule says); the File commands have their own.
class RafraichissementMenus : public FicheMenus {
 protected:
  void SetUp() override {
    FicheMenus::SetUp();
    ancien = EcnMenus::DefinirLecteurEtat([this] { return etat; });
    for (const char16_t* nom : {u"CmdToutExtraire", u"CmdExtraireSelection",
                                u"CmdEnleverSelection", u"CmdImpressionContexte"})
      fiche->Action(nom)->OnExecute = [](TObject*) {};
  }
  void TearDown() override {
    EcnMenus::DefinirLecteurEtat(std::move(ancien));
    EcnMenus::DefinirFenetrePrincipale({});
    EcnMenus::EffacerCommandeDifferee();
  }
  bool Visible(const char16_t* nom) const { return fiche->Item(nom)->Visible; }
  bool Actif(const char16_t* nom) const { return fiche->Item(nom)->Enabled; }
  EcnMenus::TEtatMenus etat;
  EcnMenus::TLecteurEtat ancien;
};

TEST_F(RafraichissementMenus, SansBase) {
  Integer logos = 0;
  EcnMenus::TFenetrePrincipale fenetre;
  fenetre.ActualiserLogo = [&logos] { ++logos; };
  EcnMenus::DefinirFenetrePrincipale(fenetre);
  fiche->Action(u"CmdPasserEnModeConseilDeClasse")->SetVisible(true);
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(logos, 1);
  EXPECT_FALSE(Visible(u"CmdPasserEnModeConseilDeClasse"));
  EXPECT_EQ(fiche->Item(u"CmdAfficherInformationBase")->Caption, u"A propos de ");
  // The start menu without the product sub-menus.
  for (const char16_t* nom : {u"CmdTymDebut", u"CmdZTDebut", u"STSWEB1", u"CmdVerdaneDebut",
                              u"AssistantDeConstructionDeBase1", u"MenuAssistanceBaseNonChargee", u"MenuDebugD"}) {
    SCOPED_TRACE(StringToUtf8(nom));
    EXPECT_FALSE(Visible(nom));
  }
  for (const char16_t* nom : {u"Chargerunebase1", u"Nouvellebase1", u"ArchiverEtcompacterUnebaseDeb",
                              u"Trait1MenuDebut", u"Trait5MenuDebut", u"Quitter1"})
    EXPECT_TRUE(Visible(nom));
  EXPECT_TRUE(Visible(u"Apropos1"));
  EXPECT_FALSE(Visible(u"CmdInfosClient"));
  // The recent files' list is always there: at least its settings item.
  EXPECT_TRUE(Visible(u"ReouvrirUneBaseDebut"));
  const TOvMenuItem* reouvrir = fiche->Item(u"ReouvrirUneBaseDebut");
  ASSERT_GE(reouvrir->Count(), 1);
  EXPECT_EQ(reouvrir->Items(reouvrir->Count() - 1)->Caption, u"Paramétrage...");
}

struct TCasFichier {
  const char* Nom;
  std::function<void(EcnMenus::TEtatMenus&)> Etat;
  std::vector<std::pair<const char16_t*, bool>> Visibles, Actifs;
};

TEST_F(RafraichissementMenus, MenuFichierSelonLaBaseEtLUtilisateur) {
  const TCasFichier cas[] = {
      {"base chargee, non modifiee",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = true; },
       {{u"CmdFermerBase", true}, {u"CmdEnregistrer", true}, {u"CmdMailerBase", false}, {u"CmdHebergement", false},
        {u"CmdRechercherAppreciation", false}, {u"AssistantDeConstructionDeBase", true},
        {u"CmdImpressionContexte", false}, {u"Trait9Fichier", false}, {u"CmdEchangeQuillary", false},
        {u"CmdFusionnerAvec", false}, {u"CmdPasserEnModeConseilDeClasse", false}},
       {{u"CmdFermerBase", true}, {u"CmdEnregistrer", false}}},
      {"base modifiee",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.BaseModifiee = true; },
       {{u"CmdEnregistrer", true}},
       {{u"CmdEnregistrer", true}}},
      {"fichiers generes a enregistrer",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.FichiersGeneresAEnregistrer = true; },
       {},
       {{u"CmdEnregistrer", true}}},
      {"un professeur connecte",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.UnProfesseurEstConnecte = e.UnAutreProfesseurEstConnecte = true; },
       // Sending by e-mail has no handler here: shown, but disabled.
       {{u"CmdMailerBase", true}, {u"CmdRechercherAppreciation", true}, {u"AssistantDeConstructionDeBase", false}},
       {{u"CmdMailerBase", false}}},
      {"l'administrateur connecte",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.UnProfesseurEstConnecte = e.EstProprietaireDuFichier = true; },
       {{u"CmdHebergement", true}, {u"CmdMailerBase", false}},
       {}},
      {"impression permise",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.ImpressionAutorisee = true; },
       {{u"CmdImpressionContexte", true}, {u"Trait9Fichier", true}},
       {{u"CmdImpressionContexte", false}}},
      {"impression permise sur un affichage imprimable",
       [](EcnMenus::TEtatMenus& e) { e.BaseChargee = e.ImpressionAutorisee = e.AffichageImprimable = true; },
       {},
       {{u"CmdImpressionContexte", true}}},
  };
  for (const TCasFichier& c : cas) {
    SCOPED_TRACE(c.Nom);
    etat = {};
    c.Etat(etat);
    fiche->ActualiserMenuGeneral();
    for (const auto& [nom, v] : c.Visibles) EXPECT_EQ(Visible(nom), v) << StringToUtf8(nom);
    for (const auto& [nom, v] : c.Actifs) EXPECT_EQ(Actif(nom), v) << StringToUtf8(nom);
  }
}

TEST_F(RafraichissementMenus, LibellesSelonLEtat) {
  etat.BaseChargee = true;
  etat.NomBase = u"Notes de 4e B";
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdAfficherInformationBase")->Caption, u"A propos de Notes de 4e B");
  EXPECT_EQ(fiche->Item(u"CmdChangerMotDePasse")->Caption, u"Définir un mot de passe...");
  EXPECT_EQ(fiche->Item(u"CmdImprimerDocSpecial")->Caption, u"Imprimer les mots de passe des responsables");
  etat.MotDePasseDefini = true;
  etat.GenreListeCourant = 5;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdChangerMotDePasse")->Caption, u"Modifier le mot de passe...");
  EXPECT_EQ(fiche->Item(u"CmdImprimerDocSpecial")->Caption, u"Imprimer les mots de passe des élèves");
}

TEST_F(RafraichissementMenus, CommandeConseilDeClasseCopieLeBouton) {
  EcnMenus::TFenetrePrincipale fenetre;
  fenetre.BoutonConseilDeClasse = [](bool& v, bool& a, String& l) {
    v = a = true;
    l = u"Passer en mode conseil";
    return true;
  };
  Integer clics = 0;
  fenetre.BtnConseilDeClasseClick = [&clics] { ++clics; };
  EcnMenus::DefinirFenetrePrincipale(fenetre);
  etat.BaseChargee = true;
  fiche->ActualiserMenuGeneral();
  EXPECT_TRUE(Visible(u"CmdPasserEnModeConseilDeClasse"));
  EXPECT_TRUE(Actif(u"CmdPasserEnModeConseilDeClasse"));
  EXPECT_EQ(fiche->Item(u"CmdPasserEnModeConseilDeClasse")->Caption, u"Passer en mode conseil");
  fiche->Item(u"CmdPasserEnModeConseilDeClasse")->Click();
  EXPECT_EQ(clics, 1);
  // A window without the click: the command stays disabled.
  fenetre.BtnConseilDeClasseClick = nullptr;
  EcnMenus::DefinirFenetrePrincipale(fenetre);
  fiche->ActualiserMenuGeneral();
  EXPECT_TRUE(Visible(u"CmdPasserEnModeConseilDeClasse"));
  EXPECT_FALSE(Actif(u"CmdPasserEnModeConseilDeClasse"));
}

TEST_F(RafraichissementMenus, SelectionCourante) {
  struct TCas {
    bool Devoirs, SelDevoirs, SelListe, Recap, SelRecap, Attendu;
  };
  const TCas cas[] = {
      {false, false, false, false, false, false}, {false, false, true, false, false, true},
      {true, false, true, false, false, false},   {true, true, false, false, false, true},
      {false, false, false, true, true, true},    {false, false, false, true, false, false},
  };
  for (const TCas& c : cas) {
    etat = {};
    etat.ListeDevoirsActive = c.Devoirs;
    etat.SelectionDevoirs = c.SelDevoirs;
    etat.SelectionListeCourante = c.SelListe;
    etat.RecapBrevetActif = c.Recap;
    etat.SelectionRecapBrevet = c.SelRecap;
    fiche->ActualiserMenuGeneral();
    EXPECT_EQ(EcnMenus::SelectionCouranteNonVide(), c.Attendu);
  }
}

TEST_F(RafraichissementMenus, ExtractionSurLaListeDesDevoirsEtSurLesEleves) {
  etat.BaseChargee = true;
  etat.GroupeActif = 3;
  etat.Groupe = u"NOTES";
  etat.Onglet = u"DEVOIRS";
  etat.ListeDevoirsActive = true;
  etat.SelectionDevoirs = true;
  fiche->ActualiserMenuGeneral();
  for (const char16_t* nom : {u"CmdToutExtraire", u"CmdExtraireSelection", u"CmdEnleverSelection"}) {
    EXPECT_TRUE(Visible(nom)) << StringToUtf8(nom);
    EXPECT_TRUE(Actif(nom)) << StringToUtf8(nom);
  }
  EXPECT_TRUE(Actif(u"MenuExtraction"));
  EXPECT_TRUE(Visible(u"CmdDefinirExtraction"));
  EXPECT_EQ(fiche->Item(u"CmdDefinirExtraction")->ShortCutText, u"Ctrl+F");

  // The pupils' list of the data workspace extracts through its own commands.
  etat = {};
  etat.BaseChargee = true;
  etat.GroupeActif = 1;
  etat.Groupe = u"DONNEES";
  etat.Onglet = u"ELEVE";
  etat.Affichage = u"LISTE";
  etat.GenreListeCourant = 5;
  etat.SelectionListeCourante = true;
  fiche->ActualiserMenuGeneral();
  for (const char16_t* nom : {u"CmdToutExtraire", u"CmdExtraireSelection", u"CmdEnleverSelection",
                              u"CmdDefinirExtraction", u"Trait3Extraction"})
    EXPECT_FALSE(Visible(nom)) << StringToUtf8(nom);
  EXPECT_TRUE(Actif(u"MenuExtraction"));

  // The groups' list: its own caption and title.
  etat.Onglet = u"AUTRE";
  etat.GenreListeCourant = 4;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdExtraireRessourcesNonUtilisees")->Caption, u"Extraire les groupes non utilisés");
  EXPECT_EQ(fiche->Item(u"TitreRessources")->Caption, u"                         ------GROUPES------");
  EXPECT_FALSE(Visible(u"TitreRessources"));

  // Nothing to extract on a class-council display.
  etat = {};
  etat.BaseChargee = true;
  etat.Groupe = u"CONSEILDECLASSE";
  etat.GenreListeCourant = 5;
  fiche->ActualiserMenuGeneral();
  EXPECT_FALSE(Actif(u"MenuExtraction"));
}

TEST_F(RafraichissementMenus, RaccourciColler) {
  etat.BaseChargee = true;
  etat.GenreListeCourant = 5;
  etat.ListeCouranteAControle = true;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdImporterLePressePapier")->ShortCutText, u"Ctrl+V");
  // Not while an entry is being edited, nor on a list kind that takes no paste.
  etat.InterfaceOccupee = true;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdImporterLePressePapier")->ShortCutText, u"");
  etat.InterfaceOccupee = false;
  etat.GenreListeCourant = 6;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(fiche->Item(u"CmdImporterLePressePapier")->ShortCutText, u"");
}

TEST_F(RafraichissementMenus, BaseCouranteRendueMemeSurErreur) {
  ListeNetBases::ChangerBaseCourante(3);
  Integer baseLue = -1;
  EcnMenus::DefinirLecteurEtat([&baseLue] {
    baseLue = ListeNetBases::BaseCourante();
    return EcnMenus::TEtatMenus{};
  });
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(baseLue, 0);
  EXPECT_EQ(ListeNetBases::BaseCourante(), 3);
  EcnMenus::DefinirLecteurEtat([]() -> EcnMenus::TEtatMenus { throw Exception(u"règle"); });
  EXPECT_THROW(fiche->ActualiserMenuGeneral(), Exception);
  EXPECT_EQ(ListeNetBases::BaseCourante(), 3);
  ListeNetBases::ChangerBaseCourante(0);
}

TEST_F(RafraichissementMenus, CommandeDiffereeAuRepos) {
  std::vector<TObject*> emetteurs;
  TOvMenuItem* item = fiche->Item(u"CmdNouvelleBase");
  EcnMenus::DiffererCommande([&emetteurs](TObject* s) { emetteurs.push_back(s); }, item);
  etat.InterfaceOccupee = true;
  fiche->ActualiserMenuGeneral();
  EXPECT_TRUE(emetteurs.empty());
  etat.InterfaceOccupee = false;
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(emetteurs, std::vector<TObject*>{item});
  // Still queued until a command that opens a base clears it.
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(emetteurs.size(), 2u);
  EcnMenus::EffacerCommandeDifferee();
  EXPECT_FALSE(EcnMenus::CommandeDiffereeEnAttente());
  fiche->ActualiserMenuGeneral();
  EXPECT_EQ(emetteurs.size(), 2u);
}

// The class library's application object with no loop of its own.
struct TApplicationEssai : TApplication {
  void HandleMessage() override {}
};

TEST_F(FicheMenus, QuitterFermeLaFenetrePrincipale) {
  TApplicationEssai application;
  TApplication* ancienne = ApplicationVcl::Definir(&application);
  Possede<TFiche> principale(Construire<TFiche>(nullptr));
  Integer demandes = 0;
  principale->OnCloseQuery = [&demandes](TFiche*) {
    ++demandes;
    return false;
  };
  principale->Show();
  application.SetMainForm(principale.get());
  for (const char16_t* nom : {u"CmdQuitter", u"Quitter1"}) {
    fiche->Item(nom)->InitiateAction();
    EXPECT_TRUE(fiche->Item(nom)->Enabled);
    fiche->Item(nom)->Click();
  }
  EXPECT_EQ(demandes, 2);
  application.SetMainForm(nullptr);
  ApplicationVcl::Definir(ancienne);
}

TEST_F(FicheMenus, RaccourcisDuMenuAffiche) {
  const Word ctrlQ = ShortCut(u'Q', TShiftState{TShiftStateItem::ssCtrl});
  const Word ctrlE = ShortCut(u'E', TShiftState{TShiftStateItem::ssCtrl});
  std::vector<String> executees;
  for (const char16_t* nom : {u"Quitter1", u"CmdQuitter", u"CmdEnregistrer"})
    fiche->Action(nom)->OnExecute = [&executees, nom](TObject*) { executees.emplace_back(nom); };
  // The start menu is shown: its own quit runs, the base menu's save does not.
  EXPECT_TRUE(fiche->IsShortCut(ctrlQ));
  EXPECT_FALSE(fiche->IsShortCut(ctrlE));
  EXPECT_FALSE(fiche->IsShortCut(0));
  fiche->PoserMenu(fiche->MenuCharge);
  EXPECT_TRUE(fiche->IsShortCut(ctrlE));
  EXPECT_TRUE(fiche->IsShortCut(ctrlQ));
  EXPECT_EQ(executees, (std::vector<String>{u"Quitter1", u"CmdEnregistrer", u"CmdQuitter"}));
  // A disabled command keeps its key but does not run; a hidden one does not answer.
  fiche->Action(u"CmdEnregistrer")->SetEnabled(false);
  EXPECT_TRUE(fiche->IsShortCut(ctrlE));
  fiche->Action(u"CmdQuitter")->SetVisible(false);
  EXPECT_FALSE(fiche->IsShortCut(ctrlQ));
  EXPECT_EQ(executees.size(), 3u);
}

TEST(FicheMenusEtat, LecteurParDefautSansBase) {
  const EcnMenus::TEtatMenus e = EcnMenus::EtatParDefaut();
  EXPECT_FALSE(e.BaseChargee);
  EXPECT_FALSE(e.BaseModifiee);
  EXPECT_TRUE(e.NomBase.empty());
  EXPECT_FALSE(e.UnProfesseurEstConnecte);
  EXPECT_FALSE(e.FichiersGeneresAEnregistrer);
  // Generated grade files waiting to be saved, a connected teacher: as the base-file life cycle
  // knows them.
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(true);
  VerGestionnaireFichier::Seams().UnProfesseurEstConnecte = [] { return true; };
  const EcnMenus::TEtatMenus apres = EcnMenus::EtatParDefaut();
  EXPECT_TRUE(apres.FichiersGeneresAEnregistrer);
  EXPECT_TRUE(apres.UnProfesseurEstConnecte);
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
  VerGestionnaireFichier::ReinitialiserSeams();
}

class TRacineMenus : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    auto* donnees = Construire<TOvGroupeDeTravail>(this, u"DONNEES");
    auto* eleve = Construire<TOvOnglet>(donnees->Enfants(), u"ELEVE");
    Construire<TOvAffichage>(eleve->Enfants(), u"VIESCLOLAIREELEVES");
  }
};

struct TCompositionMenus : TOvCompositionAffichage {
  TOvAffichage* Affiche = nullptr;
  void ChangerAffichage(TOvAffichage* a, TControle*) override { Affiche = a; }
  TOvAffichage* AffichageCourant() const override { return Affiche; }
  Word ClasseTaille(Integer, Integer) override { return 0; }
};

TEST(FicheMenusEtat, LecteurParDefautSurLAffichageCourant) {
  const IPtr<IMoteurAffichage> moteur(Construire<TMoteurAffichage>(
      Construire<TRacineMenus>(nullptr), String(), nullptr, std::make_unique<TCompositionMenus>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
  GroupesDeTravailQuillary::DefinirCodeGroupeActif(1);
  TAffichage* vieScolaire = moteur->GetGroupesDeTravail()->Affichage(u"DONNEES", u"ELEVE", u"VIESCLOLAIREELEVES");
  ASSERT_TRUE(vieScolaire->Activer(true, false));
  SaisieEnCours::CelluleEnEdition = true;
  const EcnMenus::TEtatMenus e = EcnMenus::EtatParDefaut();
  EXPECT_EQ(e.Groupe, u"DONNEES");
  EXPECT_EQ(e.Onglet, u"ELEVE");
  EXPECT_EQ(e.Affichage, u"VIESCLOLAIREELEVES");
  EXPECT_EQ(e.GroupeActif, 1);
  EXPECT_EQ(e.GenreListeCourant, 0);
  EXPECT_TRUE(e.InterfaceOccupee);
  SaisieEnCours::CelluleEnEdition = false;
  EXPECT_FALSE(EcnMenus::EtatParDefaut().InterfaceOccupee);
  GroupesDeTravailQuillary::DefinirCodeGroupeActif(0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
}

}  // namespace EcnMenusTests
}  // namespace ql

namespace ql {
namespace EcnMenusFichierTests {

namespace fs = std::filesystem;

// The File commands, with the session's recent files in the tests' own settings and the dialogs
// and message boxes scripted.
class CommandesFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
    dossier = fs::path(::testing::TempDir()) / "menus_fichier";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    avantMessages = ProcAfficherBoiteMessage;
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage,
                                      TControle*, bool) {
      messages.emplace_back(texte);
      return static_cast<Integer>(TModalResult::mrOk);
    };
    avantDialogues = DialoguesFichiers::DefinirExecution([this](TOpenDialog& d, QFileDialog&) {
      dialogues.push_back({d.InitialDir, d.FileName(), d.Filter(), d.FilterIndex, d.EstSauvegarde()});
      return false;
    });
    fiche.reset(Construire<TFicheMenus>(nullptr));
  }
  void TearDown() override {
    fiche.reset();
    DialoguesFichiers::DefinirExecution(std::move(avantDialogues));
    ProcAfficherBoiteMessage = avantMessages;
    ObjRegistre::EcrireValeurSession(u"Base 1", u"");
    ObjRegistre::LibererRegistre();
    fs::remove_all(dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((dossier / nom).string()); }
  void Ecrire(const char* nom) const { std::ofstream(dossier / nom) << "x"; }

  struct TDialogue {
    String Dossier, Fichier, Filtre;
    Integer IndiceFiltre;
    bool Sauvegarde;
  };
  fs::path dossier;
  std::vector<String> messages;
  std::vector<TDialogue> dialogues;
  TProcAfficherBoiteMessage avantMessages;
  DialoguesFichiers::TExecution avantDialogues;
  Possede<TFicheMenus> fiche;
};

TEST_F(CommandesFichier, DernierFichierOuvert) {
  Ecrire("classe.vqx");
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("classe.vqx"));
  EXPECT_EQ(EcnMenus::DernierFichierOuvert(u".vqx"), Chemin("classe.vqx"));
  // The file is gone: its folder with the pattern.
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("parti.vqx"));
  EXPECT_EQ(EcnMenus::DernierFichierOuvert(u".vqx"), Chemin("*.vqx"));
  // The folder is gone too, or nothing was ever opened.
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("supprime/parti.vqx"));
  EXPECT_EQ(EcnMenus::DernierFichierOuvert(u".vqx"), u"*.vqx");
  ObjRegistre::EcrireValeurSession(u"Base 1", u"");
  EXPECT_EQ(EcnMenus::DernierFichierOuvert(u".vqx"), u"*.vqx");
}

TEST_F(CommandesFichier, OuvrirProposeLeDernierFichier) {
  const String filtre =
      u"Fichiers de Notes Quillary (*.vqx)|*.vqx|Versions précédentes (*.bak)|*.bak|Sauvegardes (*.sauv)|*.sauv";
  Ecrire("classe.vqx");
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("classe.vqx"));
  fiche->Item(u"CmdChargerBase")->Click();
  // The recent file's folder was removed: no name.
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("supprime/parti.vqx"));
  fiche->Item(u"Chargerunebase1")->Click();
  ASSERT_EQ(dialogues.size(), 2u);
  EXPECT_EQ(dialogues[0].Dossier, Chemin(""));
  EXPECT_EQ(dialogues[0].Fichier, Chemin("classe.vqx"));
  EXPECT_EQ(dialogues[0].Filtre, filtre);
  EXPECT_EQ(dialogues[0].IndiceFiltre, 1);
  EXPECT_FALSE(dialogues[0].Sauvegarde);
  // Then Open starts in the user's bases folder, not the working folder.
  String bases;
  VerFichier::RepertoireBases(String(), bases);
  EXPECT_EQ(dialogues[1].Dossier, bases);
  EXPECT_EQ(dialogues[1].Fichier, u"");
  // Cancelled: nothing opened, nothing said.
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
}

TEST_F(CommandesFichier, BaseDeLAnneePrecedente) {
  Ecrire("2025.vqx");
  ObjRegistre::EcrireValeurSession(u"Base 1", Chemin("2025.vqx"));
  Integer appels = 0;
  EcnMenus::DiffererCommande([&appels](TObject*) { ++appels; }, nullptr);
  fiche->Action(u"CmdNettoyerLaBaseDebut")->Execute();
  EXPECT_FALSE(EcnMenus::CommandeDiffereeEnAttente());
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0].Fichier, Chemin("2025.vqx"));
  EXPECT_EQ(dialogues[0].Filtre, u"Bases VERDANE (*.vqx)|*.vqx");
  // Cancelled: nothing read.
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_TRUE(messages.empty());
}

TEST_F(CommandesFichier, FichierInaccessible) {
  // A missing file, a network path, a position without a recent file: reported, nothing opened.
  EXPECT_FALSE(fiche->CmdChargerBaseAvecLeNom(Chemin("absent.vqx")));
  ObjRegistre::EcrireValeurSession(u"Base 1", u"\\\\serveur\\notes\\classe.vqx");
  fiche->RechargerBaseNumero(1);
  fiche->RechargerBaseNumero(7);
  // A relative name given to the command is taken from the current folder.
  const fs::path courant = fs::current_path();
  fs::current_path(dossier);
  const bool relatif = fiche->CmdChargerBaseAvecLeNom(u"absent.vqx");
  fs::current_path(courant);
  EXPECT_FALSE(relatif);
  // A local file that is not there says so; a network path or no name at all is not reachable.
  EXPECT_EQ(messages, (std::vector<String>{u"Le fichier n'existe pas !", u"Ce fichier de notes n'est pas accessible.",
                                           u"Ce fichier de notes n'est pas accessible.", u"Le fichier n'existe pas !"}));
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
}

TEST_F(CommandesFichier, OuvrirEtFermerEffacentLaCommandeDifferee) {
  Integer appels = 0;
  for (const char16_t* nom : {u"CmdChargerBase", u"CmdFermerBase"}) {
    EcnMenus::DiffererCommande([&appels](TObject*) { ++appels; }, nullptr);
    fiche->Item(nom)->Click();
    EXPECT_FALSE(EcnMenus::CommandeDiffereeEnAttente()) << StringToUtf8(nom);
  }
  EXPECT_EQ(appels, 0);
}

TEST_F(CommandesFichier, FermerCoteProfesseurRevientAuMenuDeDebut) {
  std::vector<TOvMainMenu*> poses;
  EcnMenus::TFenetrePrincipale fenetre;
  fenetre.PoserMenu = [&poses](TOvMainMenu* m) { poses.push_back(m); };
  EcnMenus::DefinirFenetrePrincipale(fenetre);
  EcnMenus::TEtatMenus etat;
  etat.UnProfesseurEstConnecte = etat.UnAutreProfesseurEstConnecte = true;
  const EcnMenus::TLecteurEtat ancien = EcnMenus::DefinirLecteurEtat([etat] { return etat; });
  fiche->PoserMenu(fiche->MenuCharge);
  fiche->Item(u"CmdFermerBase")->Click();
  EXPECT_EQ(poses, (std::vector<TOvMainMenu*>{fiche->MenuCharge, fiche->MenuDebut}));
  EXPECT_EQ(fiche->MenuCourant(), fiche->MenuDebut);
  EcnMenus::DefinirLecteurEtat(ancien);
  EcnMenus::DefinirFenetrePrincipale({});
}

// A fresh base object in each slot, never saved.
class TInstanciateurMenus : public TCustomInstanciateurBase {
  QL_CLASS(TInstanciateurMenus, TCustomInstanciateurBase)

 public:
  TInstanciateurMenus() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer numero, TBaseXi*& tables, TNetBase*& base) override {
    ++Appels;
    tables = Construire<TBaseXiVide>(numero);
    base = Construire<TNetBase>(numero, nullptr, nullptr, nullptr, static_cast<IPersonnalisationNetBase*>(this));
  }
  IPtr<IInterlocuteur> GetRegistre() override { return nullptr; }
  Integer Appels = 0;
};

TEST_F(CommandesFichier, OuvrirUnFichierQuiNEstPasUneBase) {
  const IPtr<TInstanciateurMenus> instanciateur(Construire<TInstanciateurMenus>());
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(instanciateur.get());
  Ecrire("illisible.vqx");
  DialoguesFichiers::DefinirExecution([this](TOpenDialog& d, QFileDialog&) {
    d.SetFileName(Chemin("illisible.vqx"));
    return true;
  });
  essais::Boites().Vider();
  fiche->Item(u"CmdChargerBase")->Click();
  // The manager reads it, says why it cannot, and no base is loaded.
  EXPECT_EQ(messages.size() + essais::Boites().Montrees.size(), 1u);
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
  // The same file named from its folder reaches the manager too.
  const fs::path courant = fs::current_path();
  fs::current_path(dossier);
  EXPECT_FALSE(fiche->CmdChargerBaseAvecLeNom(u"illisible.vqx"));
  fs::current_path(courant);
  EXPECT_EQ(messages.size() + essais::Boites().Montrees.size(), 2u);
  for (const String& m : messages) EXPECT_NE(m, u"Ce fichier de notes n'est pas accessible.");
  essais::Boites().Vider();
  ListeNetBases::LibererNetBase(0);
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
}

TEST_F(CommandesFichier, NouveauFichierAbandonne) {
  const IPtr<TInstanciateurMenus> instanciateur(Construire<TInstanciateurMenus>());
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(instanciateur.get());
  ASSERT_NE(ListeNetBases::ObtenirNetBase(0), nullptr);
  EcnMenus::DiffererCommande([](TObject*) {}, nullptr);
  fiche->Item(u"Nouvellebase1")->Click();
  EXPECT_FALSE(EcnMenus::CommandeDiffereeEnAttente());
  // The name of the new file is asked in a save dialog; given up, the slot holds a fresh base
  // object, not loaded.
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_TRUE(dialogues[0].Sauvegarde);
  EXPECT_TRUE(ListeNetBases::EstNetBaseAssignee(0));
  EXPECT_EQ(instanciateur->Appels, 2);
  EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
  ListeNetBases::LibererNetBase(0);
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
}

TEST_F(CommandesFichier, ListeDesFichiersRecents) {
  Ecrire("classe.vqx");
  ObjRegistre::EcrireValeurSession(u"NombreBasesMemorisees", u"5");
  ObjRegistre::LireNombreBasesMemorisees(10);
  ObjRegistre::EcrireValeurSession(u"Base 1", u"\\\\serveur\\notes\\4B.vqx");
  ObjRegistre::EcrireValeurSession(u"Base 2", Chemin("efface.vqx"));
  ObjRegistre::EcrireValeurSession(u"Base 3", Chemin("classe.vqx"));
  fiche->ReconstruireListesReouvrir();
  // Each entry with its file's date; a file gone is left out and the stored list closes up.
  const TOvMenuItem* liste = fiche->Item(u"ReouvrirUneBase");
  ASSERT_GE(liste->Count(), 3);
  EXPECT_TRUE(liste->Items(0)->Visible);
  EXPECT_NE(liste->Items(0)->Caption.find(u" - \\\\serveur"), String::npos);
  EXPECT_TRUE(liste->Items(1)->Visible);
  EXPECT_NE(liste->Items(1)->Caption.find(u" - " + Chemin("classe.vqx")), String::npos);
  EXPECT_FALSE(liste->Items(2)->Visible);
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(2), Chemin("classe.vqx"));
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(3), u" ");
  // Clicking the start menu's first entry opens it, or says it cannot be reached.
  fiche->Item(u"ReouvrirUneBaseDebut")->Items(0)->Click();
  EXPECT_EQ(messages, std::vector<String>{u"Ce fichier de notes n'est pas accessible."});
  for (const char16_t* n : {u"Base 2", u"Base 3"}) ObjRegistre::EcrireValeurSession(n, u"");
}

Integer NomsDemandes = 0;
bool RefuserNom(TNetBase*, const String&, String& nom, bool&) {
  ++NomsDemandes;
  nom.clear();
  return false;
}

TEST_F(CommandesFichier, EnregistrerUneBaseJamaisEnregistreePasseParEnregistrerSous) {
  const IPtr<TInstanciateurMenus> instanciateur(Construire<TInstanciateurMenus>());
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(instanciateur.get());
  NetBase::DefinirChoixNomEnregistrement(&RefuserNom);
  NomsDemandes = 0;
  ASSERT_NE(ListeNetBases::ObtenirNetBase(0), nullptr);
  fiche->Item(u"CmdEnregistrer")->Click();
  // The name of the new file is asked (and refused here): nothing is written, nothing reported.
  EXPECT_EQ(NomsDemandes, 1);
  EXPECT_TRUE(messages.empty());
  fiche->Item(u"CmdEnregistrerSous")->Click();
  EXPECT_EQ(NomsDemandes, 2);
  NetBase::DefinirChoixNomEnregistrement(nullptr);
  ListeNetBases::LibererNetBase(0);
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
}

}  // namespace EcnMenusFichierTests
}  // namespace ql
