// A list screen built on the list window's base alone: classes as the primary list and their
// pupils as the secondary list, docked by the engine in the main window. Selecting classes fills
// the table of current lists, reaches the selection handlers and rebuilds the pupils' list;
// undocking withdraws both kinds. The picture is written for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/display/CompositionAffichageClientGraphique.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/ObjRegistre.h"
#include "business/display/InfosColonnes.h"
#include "business/display/Type_PointeurAffichage.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"
#include "screens/lists/FicheEditionDesListes.h"
#include "screens/lists/FicheListeDeTable.h"
#include "screens/main/EcnPrincipal.h"
#include "ui/CaptureControle.h"
#include "ui/controls/OvSkinPanelArrondi.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace FicheListeDemoTests {

struct TypeClasseDemo {
  String Nom;
  String Niveau;
};
struct TypeEleveDemo {
  Cardinal Classe;
  String Nom;
  String Prenom;
};

const std::map<Cardinal, TypeClasseDemo>& Classes() {
  static const std::map<Cardinal, TypeClasseDemo> c = {
      {1, {u"6e B", u"Sixième"}}, {2, {u"6e A", u"Sixième"}}, {3, {u"3e C", u"Troisième"}}};
  return c;
}
const std::map<Cardinal, TypeEleveDemo>& Eleves() {
  static const std::map<Cardinal, TypeEleveDemo> e = {
      {11, {1, u"Martin", u"Léa"}},   {12, {1, u"Écuyer", u"Paul"}}, {13, {1, u"durand", u"Inès"}},
      {21, {2, u"Petit", u"Hugo"}},   {22, {2, u"Bernard", u"Zoé"}}, {31, {3, u"Leroy", u"Jules"}},
      {32, {3, u"Élie", u"Chloé"}}};
  return e;
}

class TGestionClassesDemo : public TGestionAffichageListeDeTable {
 public:
  TGestionClassesDemo() : TGestionAffichageListeDeTable({u"ColClasseNom", u"ColClasseNiveau"}) {}
  void CreerPointeurDAffichage() override {
    TypeAffichage ligne;
    for (const auto& [numero, c] : Classes()) {
      ligne.Numero = numero;
      TableDAffichage__()->Creer(ligne);
    }
  }
  void ValeurChaineDeLaColonne(const String& ANomColonne, Cardinal ANumero, String& AValeur, bool) override {
    const TypeClasseDemo& c = Classes().at(ANumero);
    AValeur = ANomColonne == u"ColClasseNom" ? c.Nom : c.Niveau;
  }
};

class TGestionElevesDemo : public TGestionAffichageListeSecondaire {
 public:
  TGestionElevesDemo() : TGestionAffichageListeSecondaire({u"NomEleve", u"Prenom"}) {}
  void ConstruireLaListeDesArticlesFils(const TArrayOfNumero& APeres) override {
    TypeListeCardinal l;
    for (Integer i = 0; i < APeres.GetNombreElements(); ++i) l.Ajouter(APeres.GetElement(i));
    ConstruireLaListeDesArticlesFils(l);
  }
  void ConstruireLaListeDesArticlesFils(const TypeListeCardinal& APeres) override {
    TabArticlesFils().SetNombreElements(0);
    for (Cardinal p : APeres)
      for (const auto& [numero, e] : Eleves())
        if (e.Classe == p) TabArticlesFils().Ajouter(numero);
    ConstruirePointeurDAffichage();
  }
  void ValeurChaineDeLaColonne(const String& ANomColonne, Cardinal ANumero, String& AValeur, bool) override {
    const TypeEleveDemo& e = Eleves().at(ANumero);
    AValeur = ANomColonne == u"NomEleve" ? e.Nom : e.Prenom;
  }
};

std::vector<Cardinal>& CurseurClasses() {
  static std::vector<Cardinal> c;
  return c;
}

class TListeClassesDemo : public TFicheListeDeTable {
 public:
  explicit TListeClassesDemo(TComposant* AOwner)
      : TFicheListeDeTable(AOwner, TypeGenreListe::GL_Classe,
                           Possede<TGestionAffichageListeDeTable>(Construire<TGestionClassesDemo>())) {
    DeclarerColonne(u"ColClasseNom", 70, u"Classe");
    DeclarerColonne(u"ColClasseNiveau", 110, u"Niveau");
  }

 protected:
  void AccederAuPremierDuGenre() override { CurseurClasses().push_back(0); }
  String* ColonneTriMemorisee() override { return &InfosColonnes::ColonnesTri().GColonneTriClasses; }
  void RendreCourant(Cardinal ANumero) override { CurseurClasses().push_back(ANumero); }
};

class TListeElevesDemo : public TFicheListeDeTable {
 public:
  explicit TListeElevesDemo(TComposant* AOwner)
      : TFicheListeDeTable(AOwner, TypeGenreListe::GL_Eleve,
                           Possede<TGestionAffichageListeDeTable>(Construire<TGestionElevesDemo>())) {
    DeclarerColonne(u"NomEleve", 90, u"Nom");
    DeclarerColonne(u"Prenom", 90, u"Prénom");
  }

 protected:
  // The pupils of the classes selected in the primary list.
  void ConstruireLignes() override {
    TypeListeCardinal classes;
    for (Cardinal n : EcnAffichage::InfoListe(TypeGenreListe::GL_Classe).Selection) classes.Ajouter(n);
    static_cast<TGestionElevesDemo*>(Gestion())->ConstruireLaListeDesArticlesFils(classes);
  }
};

class TFicheDemo : public TCustomControl, public virtual IAffichage {
 public:
  explicit TFicheDemo(TComposant* o) : TCustomControl(o) { Caption = u"Fiche de la classe"; }
  TControle* Controle() override { return this; }
  void Inserer(TControle* p) override { SetParent(p); }
  void Retirer() override { SetParent(nullptr); }
  void Dimensionner(Word, TSize& T) override { T.cx = std::min<Integer>(T.cx, 400); }
  void Placer(Word, TSize& T, TPoint& O) override { SetBounds(O.X, O.Y, T.cx, T.cy); }
  void Actualiser() override {}
  void Paint() override { PeindreFondEtTitre(0xF4E8DC); }
};

class TRacineDemo : public TGroupesDeTravailQuillary {
 public:
  using TGroupesDeTravailQuillary::TGroupesDeTravailQuillary;
  void Init() override {
    TGroupesDeTravailQuillary::Init();
    auto* g = static_cast<TOvGroupeDeTravail*>(Chercher(u"DONNEES"));
    TJeuxCouleurs j;
    j.CouleurLight = 0xF4F4F4;
    j.CouleurMoyen1 = 0xA06030;
    j.CouleurFoncee = 0x502818;
    g->SetJeuCouleurs(j);
    auto* o = Construire<TOvOnglet>(g->Enfants(), String(u"CLASSES"));
    o->Libelle = u"Classes";
    auto* af = Construire<TOvAffichage>(o->Enfants(), String(u"LISTE"));
    af->Libelle = u"Liste";
    af->ClasseListePrincipale = &CreerComposant<TListeClassesDemo>;
    af->ClasseListeSecondaire = &CreerComposant<TListeElevesDemo>;
    af->ClasseFichePrincipale = &CreerComposant<TFicheDemo>;
    af->ListesSansSeparateur = false;
    af->PositionSeparateurListes = 160;
  }
};

struct TRecepteur {
  std::vector<Cardinal> Recus;
  void Recevoir(Cardinal n) { Recus.push_back(n); }
};

class ListeDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    FAnciennePause = TOvControleOngletsEtAffichages::DefinirPause([](Integer) {});
    const IPtr<IInformationApplicationVD> information(Construire<TInformationApplicationVD>(
        u"Quillary", TypeInfoBaseTypeApplication::IBTA_Quillary, u"Quillary", u"MONOPOSTE"));
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationVD::IID},
                                                       static_cast<IInformationApplication*>(information.get()));
    ObjRegistre::InitialiserRegistre(information->GetVersion(), 10);
    const IPtr<IProprietesAffichage> proprietes(Construire<TProprietesAffichage>());
    TSingletonDictionnaireExtensions::AjouterExtension(IProprietesAffichage::IID, proprietes.get());
    auto possedee = std::make_unique<TCompositionAffichageClientGraphique>();
    composition = possedee.get();
    moteur = IPtr<IMoteurAffichage>(
        Construire<TMoteurAffichage>(Construire<TRacineDemo>(nullptr), String(), nullptr, std::move(possedee)));
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
    Ressources::DefinirModuleProgramme(
        std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
    ecran = Construire<TEcranPrincipal>(nullptr);
    CurseurClasses().clear();
  }
  void TearDown() override {
    ecran->WMActiverAffichage(nullptr);
    TObject::Free(ecran);
    for (const TGUID& g : {IMoteurAffichage::IID, IProprietesAffichage::IID, IInformationApplication::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
    moteur = nullptr;
    ObjRegistre::LibererRegistre();
    Ressources::DefinirModuleProgramme(nullptr);
    TOvControleOngletsEtAffichages::DefinirPause(std::move(FAnciennePause));
    for (TypeGenreListe g : {TypeGenreListe::GL_Classe, TypeGenreListe::GL_Eleve})
      EcnAffichage::InfoListe(g).Selection.Vider();
    QApplication::processEvents();
  }
  TOvAffichage* Affichage() const {
    return static_cast<TOvAffichage*>(
        moteur->GetGroupesDeTravail()->Chercher(u"DONNEES")->Enfants()->Chercher(u"CLASSES")->Enfants()->Chercher(
            u"LISTE"));
  }
  static std::vector<Cardinal> Lignes(TFicheListeDeTable* AListe) {
    TypeListeCardinal l;
    AListe->Gestion()->GetListeDeTousLesArticlesDApresAffichage(l);
    std::vector<Cardinal> r;
  for (Cardinal n : l) r.push_back(n);
  return r;
  }

  TEcranPrincipal* ecran = nullptr;
  IPtr<IMoteurAffichage> moteur;
  TCompositionAffichageClientGraphique* composition = nullptr;

 private:
  TOvControleOngletsEtAffichages::TPause FAnciennePause;
};

TEST_F(ListeDemo, LaSelectionDesClassesSuitJusquAuxEleves) {
  ecran->Show();
  ecran->Dialogue()->resize(1000, 650);
  QApplication::processEvents();
  ecran->WMActiverAffichage(Affichage());
  TypeInfoListe& classes = EcnAffichage::InfoListe(TypeGenreListe::GL_Classe);
  TypeInfoListe& eleves = EcnAffichage::InfoListe(TypeGenreListe::GL_Eleve);
  ASSERT_NE(classes.FAffichageListeCourante, nullptr);
  ASSERT_NE(eleves.FAffichageListeCourante, nullptr);
  auto* listeClasses = dynamic_cast<TListeClassesDemo*>(classes.FAffichageListeCourante.get());
  auto* listeEleves = dynamic_cast<TListeElevesDemo*>(eleves.FAffichageListeCourante.get());
  ASSERT_NE(listeClasses, nullptr);
  ASSERT_NE(listeEleves, nullptr);
  EXPECT_EQ(classes.Liste, listeClasses->Liste());
  EXPECT_EQ(eleves.Liste, listeEleves->Liste());
  // Docked in the main window's client zone; what the screens ask of the engine.
  EXPECT_EQ(listeClasses->Controle()->Parent(), composition->PanelZoneClient());
  namespace ICG = ImplFormAffichageClientGraphique;
  EXPECT_EQ(ICG::GetGenreListePrincipale(), TypeGenreListe::GL_Classe);
  EXPECT_TRUE(ICG::EstListePrincipale(&CreerComposant<TListeClassesDemo>));
  EXPECT_TRUE(ICG::EstListeSecondaire(&CreerComposant<TListeElevesDemo>));
  EXPECT_FALSE(ICG::EstListePrincipale(&CreerComposant<TListeElevesDemo>));
  EXPECT_TRUE(ICG::AvecListeSecondaire());
  EXPECT_EQ(ICG::GetCouleurGroupeDeTravail(), TColor(0xA06030));
  EXPECT_TRUE(ICG::EstAffichageCourant(u"DONNEES", u"CLASSES", u"LISTE"));
  EXPECT_EQ(ICG::GetLargeurZoneClient(), composition->PanelZoneClient()->Width());
  // Classes in reading order; nothing selected yet: the kind's cursor went to its first record.
  EXPECT_EQ(Lignes(listeClasses), (std::vector<Cardinal>{3, 2, 1}));
  EXPECT_EQ(CurseurClasses().front(), 0u);
  EXPECT_TRUE(Lignes(listeEleves).empty());

  TRecepteur recepteur;
  listeClasses->EvenementsSelection().Add(TSelElementEvent(&recepteur, &TRecepteur::Recevoir));
  // The user selects 6e A and 6e B (rows 2 and 3).
  TypeEnsembleCardinal lignes;
  lignes.Ajouter(2);
  lignes.Ajouter(3);
  listeClasses->Liste()->DefinirSelection(lignes);
  listeClasses->Liste()->NotifierSelection();
  EXPECT_TRUE(classes.Selection.EgalTableau({1, 2}));
  EXPECT_EQ(recepteur.Recus, (std::vector<Cardinal>{2}));
  EXPECT_EQ(CurseurClasses().back(), 1u);
  // The secondary list shows their pupils, in reading order.
  EXPECT_EQ(Lignes(listeEleves), (std::vector<Cardinal>{22, 13, 12, 11, 21}));
  essais::EnregistrerCapture(*ecran, "liste_demo_classes_eleves");

  // A refresh keeps the selection on the rebuilt rows and leaves its sort column for the prints.
  InfosColonnes::ColonnesTri().GColonneTriClasses.clear();
  listeClasses->Actualiser();
  EXPECT_EQ(InfosColonnes::ColonnesTri().GColonneTriClasses, u"ColClasseNom");
  EXPECT_TRUE(classes.Selection.EgalTableau({1, 2}));
  EXPECT_EQ(listeClasses->Liste()->NombreLignesSelectionnees(), 2);

  // The column window over the docked class list: the class name is fixed and stays shown, the
  // level goes to the hidden columns and leaves the list at once.
  namespace FEL = FicheEditionDesListes;
  InfosColonnes::InitialiserPreferences();
  OvSkinTransfert::TTransfertElements colonnes;
  colonnes.SurRequetePassage = &FEL::PeutChangerDeCote;
  colonnes.OnListeChange = [&] { FEL::AppliquerChangementVisibilite(colonnes, listeClasses->Liste()); };
  FEL::InitialiserTransfert(colonnes, TypeEnumereListe::ListeAffichageClasse);
  for (const Char* nom : {u"ColClasseNom", u"ColClasseNiveau"}) {
    ASSERT_TRUE(InfosColonnes::AccederInfosColonne(TypeEnumereListe::ListeAffichageClasse, nom));
    const auto& d = colonnes.ElementsDestination;
    const auto it = std::find(d.begin(), d.end(), InfosColonnes::NumeroCourant());
    ASSERT_NE(it, d.end());
    colonnes.SelectionDestination.Ajouter(Cardinal(it - d.begin() + 1));
  }
  colonnes.TransfererVersOrigine(false);
  EXPECT_TRUE(listeClasses->Liste()->ColonneNommeeVisible(u"ColClasseNom"));
  EXPECT_FALSE(listeClasses->Liste()->ColonneNommeeVisible(u"ColClasseNiveau"));
  essais::EnregistrerCapture(*ecran, "liste_demo_colonne_cachee");
  InfosColonnes::InitialiserPreferences();

  // Another display: both kinds withdrawn; the selection outlives the window.
  ecran->WMActiverAffichage(nullptr);
  EXPECT_EQ(classes.FAffichageListeCourante, nullptr);
  EXPECT_EQ(classes.Liste, nullptr);
  EXPECT_EQ(eleves.FAffichageListeCourante, nullptr);
  EXPECT_TRUE(classes.Selection.EgalTableau({1, 2}));
  EXPECT_EQ(ICG::GetGenreListePrincipale(), TypeGenreListe::GL_Aucune);
  EXPECT_EQ(ICG::GetCouleurGroupeDeTravail(), TColor(0xFFFFFF));
  EXPECT_FALSE(ICG::AvecListeSecondaire());
}

}  // namespace FicheListeDemoTests
}  // namespace ql
