// The menus form: its two menus and their commands, the process-wide accessor, the shared
// commands reaching the lists' context menus.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/display/VerGestionMenuContextuelListe.h"
#include "screens/EcnMenus.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/vcl/Actions.h"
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
  EcnMenus::DefinirFenetrePrincipale({[&poses](TOvMainMenu* m) { poses.push_back(m); }});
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

}  // namespace EcnMenusTests
}  // namespace ql
