// The monthly table: positions, dates of cells, week titles, lines, colours, the two tables,
// the layout and the selection by clicks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "ui/CaptureControle.h"
#include "ui/dialogs/OvCheckBox.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/lists/EcnAffInternetAgenda.h"
#include "ui/lists/EcnAffInternetMenus.h"
#include "ui/lists/TymStringList.h"
#include "ui/lists/VclTableauMensuel.h"

namespace TableauMensuelTest {
using namespace ql;
namespace T = VclTableauMensuel;

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

TEST(VclTableauMensuel, ColonnesEtDates) {
  EXPECT_EQ(T::JourDeColonne(1, 1), 1);
  EXPECT_EQ(T::JourDeColonne(4, 2), 2);
  EXPECT_EQ(T::DemiJourneeDeColonne(4, 2, false, true), 2);
  EXPECT_EQ(T::DemiJourneeDeColonne(3, 2, false, true), 1);
  EXPECT_EQ(T::DemiJourneeDeColonne(3, 1, true, false), 2);  // one column for the evening
  EXPECT_EQ(T::DemiJourneeDeColonne(3, 1, false, false), 1);
  EXPECT_EQ(T::JourDeColonne(3, 0), 3);  // no column per day: taken as one, no division by zero
  EXPECT_EQ(T::DemiJourneeDeColonne(3, 0, false, false), 1);
  EXPECT_EQ(T::LundiDeLaSemaine(D(2024, 3, 3)), D(2024, 2, 26));  // a Sunday
  EXPECT_EQ(T::LundiDeLaSemaine(D(2024, 3, 4)), D(2024, 3, 4));
  // Row 1 is the first date's week; Wednesday of row 2; an evening is the day at noon.
  EXPECT_EQ(T::DateCellule(D(2024, 3, 1), 1, 1, 1), D(2024, 2, 26));
  EXPECT_EQ(T::DateCellule(D(2024, 3, 1), 3, 2, 1), D(2024, 3, 6));
  EXPECT_EQ(T::DateCellule(D(2024, 3, 1), 3, 2, 2).Valeur, D(2024, 3, 6).Valeur + 0.5);
  EXPECT_EQ(T::DateCellule(D(2024, 3, 1), 7, 1, 1), D(2024, 3, 3));
}

TEST(VclTableauMensuel, TitresLignesEtCouleurs) {
  EXPECT_EQ(T::TitreSemaine(D(2024, 2, 26)), u"Du 26 février\r\nau 3 mars");  // two months
  EXPECT_EQ(T::TitreSemaine(D(2024, 3, 4)), u"Du 4 mars\r\nau 10 mars");
  EXPECT_EQ(T::LigneSousPoint(5, 14, 14), 0);  // in the top band
  EXPECT_EQ(T::LigneSousPoint(14, 14, 14), 1);
  EXPECT_EQ(T::LigneSousPoint(28, 14, 14), 1);
  EXPECT_EQ(T::LigneSousPoint(29, 14, 14), 2);
  EXPECT_EQ(T::HauteurLigneTableau(14, 3, 14), 59);
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(clBlack), clWhite);
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(clWhite), clBlack);
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0x00FFFF), clBlack);  // yellow: hue 40
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0xFF8080), clBlack);   // light blue: lightness 180
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0xC00000), clWhite);   // dark blue
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0x00C000), clWhite);   // green: lightness 90
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0x808000), clWhite);   // teal: lightness 60
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0x909090), clWhite);   // grey: no hue (160), lightness 135
  EXPECT_EQ(T::ChoisirCouleurTexteSurFond(0x0080FF), clBlack);   // orange: hue 20, lightness 120
  EXPECT_EQ(T::CouleurFondCellule(true, true, false, 1, 2), clWhite);
  EXPECT_EQ(T::CouleurFondCellule(false, true, true, 1, 2), clWhite);
  EXPECT_EQ(T::CouleurFondCellule(false, true, false, 1, 2), TColor(1));
  EXPECT_EQ(T::CouleurFondCellule(false, false, true, 1, 2), TColor(2));
}

TEST(VclTableauMensuel, Tables) {
  TXiAffichageCellule cellules;
  TypeAffichageCellule c;
  c.Date = TDateTime(D(2024, 3, 6).Valeur + 0.5);
  c.RangMax = 3;
  cellules.Ajouter(c);
  cellules.Ajouter(c);  // one record per half day
  EXPECT_EQ(cellules.NombreArticles(), 1);
  ASSERT_NE(cellules.ChercherParDate(TDateTime(D(2024, 3, 6).Valeur + 0.5 + 1e-7)), nullptr);
  EXPECT_EQ(cellules.ChercherParDate(D(2024, 3, 6)), nullptr);
  TXiAffichageZone zones;
  for (const Char* titre : {u"Soupe", u"Entrée", u"dessert"}) {
    TypeAffichageZone z;
    z.Date = D(2024, 3, 6);
    z.Titre = titre;
    z.Rang = static_cast<Cardinal>(zones.NombreArticles() + 1);
    zones.Ajouter(z);
  }
  TypeAffichageZone autre;
  autre.Date = D(2024, 3, 5);
  zones.Ajouter(autre);
  const auto liste = zones.ListeParDate(D(2024, 3, 6));
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0]->Titre, u"dessert");  // the title compared as text, case ignored
  EXPECT_EQ(liste[1]->Titre, u"Entrée");
  EXPECT_EQ(liste[2]->Titre, u"Soupe");
  EXPECT_EQ(zones.ChercherParDateEtRang(D(2024, 3, 6), 2)->Titre, u"Entrée");
  EXPECT_EQ(zones.ChercherParDateEtRang(D(2024, 3, 6), 9), nullptr);
}

// A screen that fills an agenda with one event over two days and records the calls.
class TEcranEssai : public IEcranTableauMensuel {
 public:
  int Selections = 0, Editions = 0;
  std::vector<Cardinal> Supprimes;
  std::vector<Cardinal> ArticlesEdites;
  bool Accepter = true;
  bool SupprimerArticle(Cardinal AArticle) override {
    Supprimes.push_back(AArticle);
    return true;
  }
  void RemplirTables(TXiAffichageCellule& ACellules, TXiAffichageZone& AZones) override {
    TypeAffichageCellule c;
    c.Date = EncodeDate(2024, 3, 6);
    c.RangMax = 2;
    ACellules.Ajouter(c);
    for (Integer j = 0; j < 2; ++j) {
      TypeAffichageZone z;
      z.NumeroArticle = 12;
      z.Date = TDateTime(EncodeDate(2024, 3, 6).Valeur + j);
      z.Rang = 2;
      z.Debut = j == 0;
      z.Fin = j == 1;
      z.Couleur = 0xC08040;
      z.Texte = u"Sortie au musée";
      z.Publie = true;
      AZones.Ajouter(z);
    }
  }
  bool Editer(TDateTime, Cardinal AArticle) override {
    ArticlesEdites.push_back(AArticle);
    ++Editions;
    return Accepter;
  }
  void SelectionChangee() override { ++Selections; }
};

TEST(TTableauMensuel, DispositionEtSelection) {
  TEcranEssai ecran;
  TTableauMensuel t(nullptr);
  t.SetBounds(0, 0, 820, 360);
  t.Ecran = &ecran;
  t.PremiereDate = D(2024, 3, 1);
  t.NombreSemaines = 5;
  t.DateMinUtilisable = D(2024, 2, 26);
  t.DateMaxUtilisable = D(2024, 3, 31);
  t.Reconstruire();
  EXPECT_EQ(t.Cellules().NombreArticles(), 2 * 35 + 0);  // one every 12 hours, Feb 26 to Mar 31
  EXPECT_EQ(t.MaximumLignes(), 2);
  EXPECT_EQ(t.Liste()->DefaultRowHeight(), 14 + 2 * 15);
  EXPECT_EQ(t.NombreColonnesNommees(), 8);
  EXPECT_EQ(t.NomColonne(1), u"Jours");
  EXPECT_EQ(ecran.Selections, 1);
  // A press on Wednesday of the second week, on line 2 (through the list's mouse event): the
  // event is selected.
  const TRect cellule = t.CellRect(3, 2);
  ASSERT_TRUE(static_cast<bool>(t.Liste()->OnMouseDown));
  t.Liste()->OnMouseDown(t.Liste(), TMouseButton::mbLeft, TShiftState{}, cellule.Left + 30, cellule.Top + 14 + 15 + 3);
  EXPECT_EQ(t.ColonneSelectionnee(), 3);
  EXPECT_EQ(t.LigneSelectionnee(), 2);
  EXPECT_EQ(t.DateSelectionnee(), D(2024, 3, 6));
  EXPECT_EQ(t.LigneDansCellule(), 2);
  EXPECT_EQ(t.ArticleSelectionne(), 12u);
  // In the top band: the cell but no item.
  t.Cliquer(cellule.Left + 30, cellule.Top + 3);
  EXPECT_EQ(t.LigneDansCellule(), 0);
  EXPECT_EQ(t.ArticleSelectionne(), 0u);
  EXPECT_EQ(t.DateSelectionnee(), D(2024, 3, 6));
  // A double click without an item asks nothing (no creation allowed); with one it edits and
  // rebuilds the table when the screen accepts.
  t.DoubleCliquer();
  EXPECT_EQ(ecran.Editions, 0);
  t.Cliquer(cellule.Left + 30, cellule.Top + 14 + 15 + 3);
  t.DoubleCliquer();
  EXPECT_EQ(ecran.Editions, 1);
  EXPECT_EQ(ecran.Selections, 5);
  t.Widget()->show();
  essais::EnregistrerCapture(t, "TableauMensuel_agenda");
  // Outside the data cells the selection is cleared.
  t.Cliquer(5, 5);
  EXPECT_EQ(t.ColonneSelectionnee(), 0);
  EXPECT_TRUE(t.DateSelectionnee().EstVide());
  // Lunch and evening columns.
  t.ColonnesParJour = 2;
  t.JoursAffiches = {1, 2, 3, 4, 5};
  t.Mode = TypeModeTableauMensuel::tmMenus;
  t.Reconstruire();
  EXPECT_EQ(t.NombreColonnesNommees(), 11);
  EXPECT_EQ(t.DateDeCellule(6, 2).Valeur, D(2024, 3, 6).Valeur + 0.5);
  // The check boxes of the half days, shown on demand; a tick reaches the colour rule.
  ASSERT_NE(t.Coche(10), nullptr);
  EXPECT_EQ(t.Coche(11), nullptr);
  EXPECT_FALSE(t.Coche(1)->Visible());
  t.AfficherCoches(true);
  EXPECT_TRUE(t.Coche(1)->Visible());
  EXPECT_EQ(t.Coche(2)->BoundsRect().Left, t.CellRect(2, 0).Left + 2);
  t.Coche(2)->SetChecked(true);
  EXPECT_TRUE(t.JoursCoches[1]);
  t.Reconstruire();  // rebuilt: check boxes hidden and unticked
  EXPECT_FALSE(t.Coche(1)->Visible());
  EXPECT_FALSE(t.JoursCoches[1]);
  t.AfficherCoches(true);
  essais::EnregistrerCapture(t, "TableauMensuel_menus");
  // A weekday number outside 1 to 7 from a screen draws no name (and reads nothing out of the
  // names' table).
  t.ColonnesParJour = 1;
  t.JoursAffiches = {0, 9, -3};
  t.Reconstruire();
  EXPECT_TRUE(t.DateDeCellule(5, 1).EstVide());
  essais::EnregistrerCapture(t, "TableauMensuel_jours_invalides");
}

TEST(TTableauMensuel, CommandesDuMenuPrincipal) {
  // No agenda or menu screen in this edition: the commands do nothing and are disabled.
  for (TCommandesTableauMensuel* c : {&EcnAffInternetAgenda::Commandes(), &EcnAffInternetMenus::Commandes()}) {
    EXPECT_FALSE(c->CreerActif());
    EXPECT_FALSE(c->ModifierActif());
    EXPECT_FALSE(c->SupprimerActif());
    c->Creer();
    c->Modifier();
    c->Supprimer();
  }
  // With a screen: deleting asks first; "no" keeps the item, "yes" deletes it, forgets the
  // selection and rebuilds the table.
  TEcranEssai ecran;
  TTableauMensuel t(nullptr);
  t.SetBounds(0, 0, 820, 360);
  t.Ecran = &ecran;
  t.PremiereDate = D(2024, 3, 1);
  t.DateMinUtilisable = D(2024, 2, 26);
  t.DateMaxUtilisable = D(2024, 3, 31);
  t.Reconstruire();
  TCommandesTableauMensuel commandes(u"Voulez-vous vraiment supprimer cet événement ?");
  commandes.Ecran = &ecran;
  commandes.Tableau = &t;
  EXPECT_FALSE(commandes.CreerActif());
  const TRect cellule = t.CellRect(3, 2);
  t.Cliquer(cellule.Left + 30, cellule.Top + 14 + 15 + 3);
  EXPECT_TRUE(commandes.CreerActif());
  EXPECT_TRUE(commandes.SupprimerActif());
  std::vector<String> questions;
  Integer reponse = static_cast<Integer>(TModalResult::mrNo);
  const TProcAfficherBoiteMessage avant = ProcAfficherBoiteMessage;
  ProcAfficherBoiteMessage = [&](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage, TControle*, bool) {
    questions.emplace_back(texte);
    return reponse;
  };
  commandes.Supprimer();
  EXPECT_TRUE(ecran.Supprimes.empty());
  reponse = static_cast<Integer>(TModalResult::mrYes);
  commandes.Supprimer();
  ProcAfficherBoiteMessage = avant;
  EXPECT_EQ(questions, (std::vector<String>{u"Voulez-vous vraiment supprimer cet événement ?",
                                            u"Voulez-vous vraiment supprimer cet événement ?"}));
  EXPECT_EQ(ecran.Supprimes, (std::vector<Cardinal>{12}));
  EXPECT_EQ(t.ArticleSelectionne(), 0u);
  EXPECT_FALSE(commandes.SupprimerActif());
  // Creating asks the screen to edit without an item.
  t.Cliquer(cellule.Left + 30, cellule.Top + 3);
  commandes.Creer();
  EXPECT_EQ(ecran.ArticlesEdites, (std::vector<Cardinal>{0}));
}

// The base's services as the menus' helpers see them: a fake that records the calls and can be
// told to refuse.
class TServicesFactices : public IAlimentsInternetMenus, public IPublicationsInternetMenus {
 public:
  bool Refuser = false;
  std::vector<std::pair<String, Byte>> Crees;
  std::vector<Cardinal> Courants;
  std::vector<String> Journal;
  void Creer(const String& ANom, Byte APlat, Cardinal& ANumeroCree) override {
    if (Refuser) throw EArgumentException(u"Aliment refusé");
    Crees.emplace_back(ANom, APlat);
    ANumeroCree = 40 + Cardinal(Crees.size());
  }
  bool RendreCourant(Cardinal ANumero) override {
    Courants.push_back(ANumero);
    return true;
  }
  // Entries: parent 7 holds index 2 (record 12) and index 3 (record 13).
  Cardinal ChercherEntree(Cardinal AIdentPere, Cardinal AIndice) override {
    return AIdentPere == 7 && (AIndice == 2 || AIndice == 3) ? 10 + AIndice : 0;
  }
  void ModifierValeur(Cardinal ANumero, const String& AValeur, bool AModifie) override {
    if (Refuser) throw EArgumentException(u"Valeur refusée");
    Journal.push_back(u"valeur " + IntToStr(Integer(ANumero)) + u" " + AValeur + (AModifie ? u" modifiée" : u""));
  }
  void ModifierPublie(Cardinal ANumero, bool APublie, bool AModifie) override {
    if (Refuser) throw EArgumentException(u"Publication refusée");
    Journal.push_back(u"publie " + IntToStr(Integer(ANumero)) + (APublie ? u" oui" : u" non") +
                      (AModifie ? u" modifiée" : u""));
  }
};

TEST(EcnAffInternetMenus, AidesParLesServicesDeLaBase) {
  namespace M = EcnAffInternetMenus;
  // Nothing installed: every helper fails without effect.
  EXPECT_FALSE(M::CreerAliment(u"Carottes râpées", 0));
  EXPECT_FALSE(M::ModifierValeurPublication(7, 2, u"Arial"));
  TServicesFactices services;
  auto ancien = M::DefinirServices([&] { return M::TServicesMenus{&services, &services}; });
  // A food is created and becomes the cursor's current record.
  EXPECT_TRUE(M::CreerAliment(u"Carottes râpées", 0));
  EXPECT_TRUE(M::CreerAliment(u"Gratin", 1));
  EXPECT_EQ(services.Crees, (std::vector<std::pair<String, Byte>>{{u"Carottes râpées", 0}, {u"Gratin", 1}}));
  EXPECT_EQ(services.Courants, (std::vector<Cardinal>{41, 42}));
  // Entries found by parent and index number; the change is marked as the user's.
  EXPECT_TRUE(M::ModifierValeurPublication(7, 2, u"Verdana"));
  EXPECT_TRUE(M::ModifierPubliePublication(7, 3, false));
  EXPECT_EQ(services.Journal, (std::vector<String>{u"valeur 12 Verdana modifiée", u"publie 13 non modifiée"}));
  // No such entry: false, nothing changed.
  EXPECT_FALSE(M::ModifierValeurPublication(7, 9, u"x"));
  EXPECT_FALSE(M::ModifierPubliePublication(8, 2, true));
  EXPECT_EQ(services.Journal.size(), 2u);
  // A service that raises gives false.
  services.Refuser = true;
  EXPECT_FALSE(M::CreerAliment(u"Flan", 4));
  EXPECT_FALSE(M::ModifierValeurPublication(7, 2, u"x"));
  EXPECT_FALSE(M::ModifierPubliePublication(7, 2, true));
  EXPECT_EQ(services.Courants.size(), 2u);
  // A base whose services are not reachable.
  M::DefinirServices([] { return M::TServicesMenus{}; });
  EXPECT_FALSE(M::ModifierPubliePublication(7, 2, true));
  M::DefinirServices(std::move(ancien));
}

}  // namespace TableauMensuelTest
