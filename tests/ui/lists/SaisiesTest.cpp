// The integer, real and time edits key by key, and the in-place entries: key handlers, the
// entry states, bounds, placeholders, and an entry open over a list cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "platform/rtl/MessageBox.h"
#include "ui/CaptureControle.h"
#include "platform/rtl/Units.h"
#include "ui/lists/Saisies.h"
#include "ui/lists/TymStringList.h"

namespace ql {
namespace {

using T = TypeToucheDeValidation;
using S = TShiftStateItem;

Integer Bips = 0;
struct TSansBip {
  OvEditEntier::TBip Avant;
  TSansBip() : Avant(OvEditEntier::DefinirBip(+[] { ++Bips; })) { Bips = 0; }
  ~TSansBip() { OvEditEntier::DefinirBip(Avant); }
};

void Taper(TEditLigne& e, StringView texte) {
  for (Char c : texte) e.Taper(c);
}

// The entry-field and list-control units are part of the visual layer's start-up.
TEST(Saisies, UnitesDemarrees) {
  EXPECT_TRUE(UniteDemarree("Saisies"));
  EXPECT_TRUE(UniteDemarree("VCLListe"));
}

TEST(OvEditEntier, FiltreEtLongueur) {
  struct Cas {
    bool negatif;
    Integer min, max;
    const char16_t* texte;
    const char16_t* attendu;
  };
  for (const Cas& c : {Cas{false, 0, 0, u"123456789", u"123456789"}, Cas{false, 0, 0, u"-12", u"12"},
                       Cas{false, 1, 20, u"250", u"25"}, Cas{true, -5, 10, u"-5", u"-5"},
                       Cas{true, -5, 10, u"-9", u"-9"}, Cas{true, -5, 10, u"-10", u"-1"},
                       Cas{false, -5, 10, u"-3", u"3"}, Cas{true, 0, 0, u"1-2", u"12"}, Cas{true, 0, 0, u"--4", u"-4"}}) {
    TSansBip sansBip;
    TOvEditEntier e(nullptr);
    e.DefinirBornes(c.negatif, c.min, c.max);
    Taper(e, c.texte);
    EXPECT_EQ(e.Text(), c.attendu) << std::string(c.texte, c.texte + std::char_traits<char16_t>::length(c.texte)).size();
    EXPECT_EQ(Bips, static_cast<Integer>(std::char_traits<char16_t>::length(c.texte) -
                                         std::char_traits<char16_t>::length(c.attendu)));
  }
  TOvEditEntier e(nullptr);
  e.DefinirBornes(true, 1, 20);
  EXPECT_FALSE(e.AutoriserNegatif);
  Taper(e, u"25");
  EXPECT_EQ(e.Valeur, 25);
  EXPECT_FALSE(e.DansBornes());
}

TEST(OvEditEntier, ChangementsEtSortie) {
  TSansBip sansBip;
  TOvEditEntier e(nullptr);
  e.DefinirBornes(true, 0, 0);
  e.SetValeur(42);
  e.SetText(u"");
  EXPECT_EQ(e.Text(), u"42");  // no empty state: the last value comes back
  e.SetText(u"abc");
  EXPECT_EQ(e.Text(), u"42");
  e.SetText(u"-");
  EXPECT_EQ(e.Text(), u"-");
  EXPECT_EQ(e.Valeur, 42);
  e.Sortir();
  EXPECT_EQ(e.Text(), u"42");
  e.SetText(u"007");
  e.Sortir();
  EXPECT_EQ(e.Text(), u"7");
  e.AutoriserVide = true;
  e.SetText(u"");
  EXPECT_EQ(e.Valeur, 0);
  EXPECT_EQ(e.Text(), u"");
  e.AfficherTexteSpecial(u"");
  EXPECT_TRUE(e.EstTexteSpecial());
  e.Sortir();
  EXPECT_EQ(e.Text(), u"XXX");
}

TEST(OvEditReel, DecimalesEtSeparateur) {
  TSansBip sansBip;
  TOvEditReel e(nullptr);
  e.DefinirBornes(false, 2, 0, 0);
  EXPECT_EQ(e.FormatAffichage, u"0.00");
  Taper(e, u"12.345");
  EXPECT_EQ(e.Text(), u"12,34");
  EXPECT_EQ(Bips, 1);
  EXPECT_DOUBLE_EQ(e.Valeur, 12.34);
  e.SetValeur(3.5);
  EXPECT_EQ(e.Text(), u"3,50");
  // Without decimals fixed: the general form, any number of decimals.
  TOvEditReel g(nullptr);
  g.DefinirBornes(true, 0, 0, 0);
  EXPECT_EQ(g.FormatAffichage, u"");
  Taper(g, u"-1,23456");
  EXPECT_EQ(g.Text(), u"-1,23456");
  g.SetValeur(0.25);
  EXPECT_EQ(g.Text(), u"0,25");
  // With a range, the whole part is no longer than the bound's.
  TOvEditReel b(nullptr);
  b.DefinirBornes(false, 1, 0, 20);
  Taper(b, u"205");
  EXPECT_EQ(b.Text(), u"20");
  // A pasted negative number is refused when negatives are not allowed.
  b.SetText(u"-3");
  EXPECT_EQ(b.Text(), u"20,0");
  // Whole parts beyond the 64-bit integers are measured too: 27 digits exceed a bound of 26, 26
  // do not; a number too long to be one is refused.
  const String vingtSix = u"1" + String(25, u'2');
  EXPECT_TRUE(OvEditReel::TexteValide(vingtSix, false, 2, 0, 5e25));
  EXPECT_FALSE(OvEditReel::TexteValide(vingtSix + u"2", false, 2, 0, 5e25));
  EXPECT_FALSE(OvEditReel::TexteValide(String(400, u'9'), false, 2, 0, 5e25));
  EXPECT_FALSE(OvEditReel::TexteValide(u"-" + vingtSix, true, 2, -5e24, 5e25));
  EXPECT_TRUE(OvEditReel::TexteValide(u"-" + vingtSix.substr(1), true, 2, -5e24, 5e25));
}

TEST(OvEditHeure, FrappesEtLecture) {
  TOvEditHeure e(nullptr);
  e.SetSeparateur(u':');
  auto frappe = [&](const char16_t* depart, Integer curseur, Char c) {
    e.SetText(depart);
    e.SetSelection(curseur, 0);
    e.Taper(c);
    return e.Text();
  };
  EXPECT_EQ(frappe(u"15:00", 0, u'2'), u"23:00");
  EXPECT_EQ(frappe(u"15:00", 0, u'7'), u"23:00");
  EXPECT_EQ(frappe(u"05:00", 0, u'1'), u"15:00");
  EXPECT_EQ(frappe(u"15:00", 3, u'6'), u"15:00");
  EXPECT_EQ(frappe(u"15:00", 3, u'4'), u"15:40");
  EXPECT_EQ(frappe(u"15:00", 2, u'3'), u"15:30");
  EXPECT_EQ(frappe(u"15:00", 0, u'a'), u"15:00");
  e.SetText(u" 9:30");
  const TDateTime h = e.GetHeure();
  EXPECT_NEAR(h.Valeur, 9.5 / 24.0, 1e-9);
  EXPECT_EQ(e.Text(), u"09:30");
  e.SetSeparateur(u'h');
  e.SetHeure(TDateTime(9.0 / 24.0 + 5.0 / 1440.0));
  EXPECT_EQ(e.Text(), u"09h05");
}

TEST(Saisies, ValiderSurNavigation) {
  struct Cas {
    Word touche;
    TShiftState etat;
    bool debut, fin, termine;
    T attendu;
  };
  for (const Cas& c : {Cas{VK_TAB, {}, false, false, true, T::tvTabulationAvant},
                       Cas{VK_TAB, {S::ssShift}, false, false, true, T::tvTabulationArriere},
                       Cas{VK_RETURN, {}, false, false, true, T::tvRetour},
                       Cas{VK_RETURN, {S::ssShift}, false, false, false, T::tvAucune},
                       Cas{VK_PRIOR, {}, false, false, true, T::tvPageHaut},
                       Cas{VK_NEXT, {}, false, false, true, T::tvPageBas},
                       Cas{VK_END, {S::ssCtrl}, false, false, true, T::tvFin},
                       Cas{VK_END, {}, false, false, false, T::tvAucune},
                       Cas{VK_HOME, {S::ssCtrl}, false, false, true, T::tvDebut},
                       Cas{VK_LEFT, {}, true, false, true, T::tvFlecheGauche},
                       Cas{VK_LEFT, {}, false, false, false, T::tvAucune},
                       Cas{VK_RIGHT, {}, false, true, true, T::tvFlecheDroite},
                       Cas{VK_RIGHT, {}, false, false, false, T::tvAucune},
                       Cas{VK_RIGHT, {S::ssCtrl}, false, false, true, T::tvFlecheDroite},
                       Cas{VK_UP, {}, false, false, true, T::tvFlecheHaut},
                       Cas{VK_DOWN, {S::ssShift}, false, false, false, T::tvAucune}}) {
    T t = T::tvAucune;
    EXPECT_EQ(ValiderSurNavigation(c.touche, c.etat, c.debut, t, c.fin), c.termine) << c.touche;
    EXPECT_EQ(t, c.attendu) << c.touche;
  }
}

// A scripted loop: each step runs the next action on the open field.
struct TScript {
  std::vector<std::function<void(TEditLigne&)>> Actions;
  std::size_t Suivante = 0;
  Saisies::TPasSaisie Avant;
  TScript() {
    Avant = Saisies::DefinirPas([this](TEditLigne& c) {
      if (Suivante >= Actions.size()) return false;
      Actions[Suivante++](c);
      return true;
    });
  }
  ~TScript() { Saisies::DefinirPas(Avant); }
};

struct TMessages {
  std::vector<std::pair<String, String>> Vus;
  TProcedureMessageBox Avant;
  TMessages() {
    Avant = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      Vus.push_back({d.Titre, d.Texte});
      return 1;
    });
  }
  ~TMessages() { MessageBox::DefinirProcedure(Avant); }
};

TEST(Saisies, TexteObligatoire) {
  TCadre hote(nullptr);
  hote.SetBounds(0, 0, 200, 50);
  auto essai = [&](std::vector<std::function<void(TEditLigne&)>> actions, String& texte) {
    TScript s;
    s.Actions = std::move(actions);
    T touche = T::tvAucune;
    return EditerDansRectangle(&hote, Rect(0, 0, 100, 20), 0, touche, true, nullptr, true, false, texte);
  };
  String texte;
  // Enter on an empty text does nothing (the entry stays open), Escape cancels.
  bool vuOuverte = false;
  EXPECT_FALSE(essai({[](TEditLigne& c) { c.Taper(static_cast<Char>(VK_RETURN)); },
                      [&](TEditLigne&) { vuOuverte = EtatSaisie == 0 && SaisieEnCours::ControleCourant() != nullptr; },
                      [](TEditLigne& c) { c.Taper(static_cast<Char>(VK_ESCAPE)); }},
                     texte));
  EXPECT_TRUE(vuOuverte);
  EXPECT_EQ(EtatSaisie, esAnnulee);
  EXPECT_EQ(SaisieEnCours::ControleCourant(), nullptr);
  // Leaving on an empty text cancels.
  EXPECT_FALSE(essai({[](TEditLigne& c) { c.Sortir(); }}, texte));
  // Typed (the caret starts at the start) then Enter through the default key handler.
  texte = u"a";
  EXPECT_TRUE(essai({[](TEditLigne& c) { Taper(c, u"bc"); }, [](TEditLigne& c) { c.Touche(VK_RETURN, {}); }}, texte));
  EXPECT_EQ(texte, u"bca");
  EXPECT_EQ(EtatSaisie, esValidee | esNavigation);
}

TEST(Saisies, ToucheDuClavierSurLeChamp) {
  TCadre hote(nullptr);
  TScript s;
  T touche = T::tvAucune;
  String texte;
  auto envoyer = [](TEditLigne& c, int cle, const QString& t) {
    QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, t);
    QApplication::sendEvent(c.Widget(), &e);
  };
  // Typed through the toolkit's key events; Enter claimed by no handler validates as a character.
  s.Actions = {[&](TEditLigne& c) { envoyer(c, Qt::Key_A, u8"a"); }, [&](TEditLigne& c) { envoyer(c, Qt::Key_B, u8"b"); },
               [&](TEditLigne& c) { envoyer(c, Qt::Key_Return, u8"\r"); }};
  EXPECT_TRUE(EditerDansRectangle(&hote, Rect(0, 0, 100, 20), 0, touche, false, &ValiderSurTabulation, false, false, texte));
  EXPECT_EQ(texte, u"ab");
  EXPECT_EQ(EtatSaisie, esValidee);
  // Escape cancels.
  TScript s2;
  s2.Actions = {[&](TEditLigne& c) { envoyer(c, Qt::Key_Escape, u8"\x1b"); }};
  EXPECT_FALSE(EditerDansRectangle(&hote, Rect(0, 0, 100, 20), 0, touche, false, nullptr, false, false, texte));
}

TEST(Saisies, NavigationDansLeTexte) {
  TCadre hote(nullptr);
  TScript s;
  T touche = T::tvAucune;
  String texte = u"abc";
  bool ouverteApresFlecheAuMilieu = false;
  s.Actions = {[](TEditLigne& c) { c.SetSelection(1, 0); }, [](TEditLigne& c) { c.Touche(VK_RIGHT, {}); },
               [&](TEditLigne& c) { ouverteApresFlecheAuMilieu = EtatSaisie == 0 && c.SelStart() == 2; },
               [](TEditLigne& c) { c.Touche(VK_RETURN, {S::ssShift}); },
               [](TEditLigne& c) { c.Touche(VK_RIGHT, {}); },
               [](TEditLigne& c) { c.Touche(VK_RIGHT, {}); }};
  EXPECT_TRUE(EditerDansRectangle(&hote, Rect(0, 0, 100, 20), 0, touche, false, &ValiderSurNavigation, false, false, texte));
  EXPECT_TRUE(ouverteApresFlecheAuMilieu);
  EXPECT_EQ(touche, T::tvFlecheDroite);
}

TEST(Saisies, EntierHorsBornesPuisTexteSpecial) {
  TCadre hote(nullptr);
  TMessages m;
  T touche = T::tvAucune;
  Integer valeur = 5;
  {
    TScript s;
    s.Actions = {[](TEditLigne& c) { Taper(c, u"25"); }, [](TEditLigne& c) { c.Taper(static_cast<Char>(VK_RETURN)); },
                 [](TEditLigne& c) {
                   EXPECT_EQ(c.SelLength(), 2);  // the whole text selected again
                   Taper(c, u"12");
                 },
                 [](TEditLigne& c) { c.Touche(VK_RETURN, {}); }};
    EXPECT_TRUE(EditerEntierDansRectangle(&hote, Rect(0, 0, 60, 20), false, 1, 20, true, false, nullptr, touche, valeur,
                                          false, u""));
  }
  EXPECT_EQ(valeur, 12);
  ASSERT_EQ(m.Vus.size(), 1u);
  EXPECT_EQ(m.Vus[0].first, u"Saisie incorrecte");
  EXPECT_EQ(m.Vus[0].second, u"Le nombre saisi doit être compris entre 1 et 20.");
  // Opened on the placeholder, Enter without typing cancels.
  {
    TScript s;
    s.Actions = {[](TEditLigne& c) { c.Touche(VK_RETURN, {}); }};
    EXPECT_FALSE(EditerEntierDansRectangle(&hote, Rect(0, 0, 60, 20), false, 1, 20, true, false, nullptr, touche, valeur,
                                           true, u""));
  }
  EXPECT_EQ(valeur, 12);
  // A rectangle without area: the field stays hidden while the loop runs.
  {
    TScript s;
    bool cache = false;
    s.Actions = {[&](TEditLigne& c) { cache = !c.Visible(); }, [](TEditLigne& c) { dynamic_cast<IControleDynamiqueSaisie&>(c).Terminer(true); }};
    EXPECT_TRUE(EditerEntierDansRectangle(&hote, Rect(0, 0, 0, 0), false, 0, 0, false, false, nullptr, touche, valeur,
                                          false, u""));
    EXPECT_TRUE(cache);
  }
  // A real out of its bounds: the message gives them with two decimals.
  {
    TScript s;
    double reel = 1;
    s.Actions = {[](TEditLigne& c) { Taper(c, u"9"); }, [](TEditLigne& c) { c.Taper(static_cast<Char>(VK_RETURN)); },
                 [](TEditLigne& c) { c.Taper(static_cast<Char>(VK_ESCAPE)); }};
    EXPECT_FALSE(EditerReelDansRectangle(&hote, Rect(0, 0, 60, 20), false, 10, 20, 1, false, nullptr, touche, reel,
                                         false, u""));
    EXPECT_EQ(m.Vus.back().second, u"Le nombre saisi doit être compris entre 10,00 et 20,00.");
  }
}

TEST(Saisies, UneSeuleSaisieALaFois) {
  TCadre hote(nullptr);
  TScript s;
  T touche = T::tvAucune;
  String texte;
  bool refusee = true;
  s.Actions = {[&](TEditLigne&) {
    String autre;
    T t2 = T::tvAucune;
    refusee = !EditerDansControle(&hote, 0, false, false, nullptr, t2, autre);
  }};
  EXPECT_TRUE(EditerDansRectangle(&hote, Rect(0, 0, 50, 20), 0, touche, false, nullptr, false, false, texte));
  EXPECT_TRUE(refusee);
  EXPECT_EQ(EtatSaisie, esValidee | esNavigation | esSortie);
}

TEST(Saisies, TexteSurPlusieursLignes) {
  TTymStringList l(nullptr);
  l.DeclarerColonne(u"Appreciation", 150, nullptr, nullptr, nullptr, nullptr, u"");
  l.InitialiserLignes(5, 0, 0);
  l.SetBounds(0, 0, 200, 150);
  l.RecevoirTaille(200, 150);
  T touche = T::tvAucune;
  String texte = u"Bon";
  {
    // Shift+Enter starts a new line through a handler that leaves it alone; Enter validates.
    TScript s;
    s.Actions = {[](TEditLigne& c) { c.SetSelection(3, 0); },
                 [](TEditLigne& c) { c.Touche(VK_RETURN, {S::ssShift}); },
                 [](TEditLigne& c) { Taper(c, u"élève"); },
                 [](TEditLigne& c) {
                   c.Touche(VK_RETURN, {});
                   c.Taper(static_cast<Char>(VK_RETURN));
                 }};
    EXPECT_TRUE(EditerCelluleMultiLigne(&l, 0, 2, 0, false, false, false, &ValiderSurNavigation, touche, texte));
    EXPECT_EQ(texte, u"Bon\r\nélève");
    EXPECT_EQ(touche, T::tvRetour);
  }
  {
    // Required and empty: Enter is a new line; leaving with a text validates with esSortie.
    TScript s;
    String vide;
    s.Actions = {[](TEditLigne& c) { c.Taper(static_cast<Char>(VK_RETURN)); },
                 [](TEditLigne& c) { c.Sortir(); }};
    EXPECT_TRUE(EditerCelluleMultiLigne(&l, 0, 2, 0, true, false, false, &ValiderSurNavigation, touche, vide));
    EXPECT_EQ(vide, u"\r\n");
    EXPECT_EQ(EtatSaisie, esValidee | esSortie);
  }
}

TEST(Saisies, HauteurNecessaire) {
  EXPECT_EQ(Saisies::HauteurNecessaire(8, 13, 0, true, 120, 30, Rect(0, 0, 120, 20), false), 45);
  EXPECT_EQ(Saisies::HauteurNecessaire(8, 13, 0, true, 120, 30, Rect(0, 0, 120, 20), true), 20);
  EXPECT_EQ(Saisies::HauteurNecessaire(8, 13, 0, true, 120, 0, Rect(0, 0, 120, 20), false), 20);
  EXPECT_EQ(Saisies::HauteurNecessaire(8, 13, 250, false, 120, 0, Rect(0, 0, 120, 20), false), 3 * 19);
}

TEST(Saisies, CreationDansUneListeAvecCapture) {
  TTymStringList l(nullptr);
  std::vector<String> valeurs{u"", u""};
  for (Integer k = 0; k < 2; ++k)
    l.DeclarerColonne(k == 0 ? u"Nom" : u"Prenom", 100, TTymDrawCellProcObj(), TTymDrawCellProcObj(),
                      TTymDrawCellProcObj(),
                      [&valeurs, k](TTymStringList* s, Integer c, Integer r, T& touche, bool& continuer) {
                        String t = valeurs[static_cast<std::size_t>(k)];
                        continuer = EditerCellule(s, c, r, 30, true, false, nullptr, touche, t);
                        if (continuer) valeurs[static_cast<std::size_t>(k)] = t;
                      },
                      u"");
  l.InitialiserLignes(6, 0, 0);
  l.SetFixedRows(2);
  l.SetTymOptions({TTymOption::AvecCreation});
  l.SetBounds(0, 0, 230, 150);
  l.Widget()->show();
  l.RecevoirTaille(230, 150);
  l.SurTerminerCreation = [](TObject*) { return false; };
  TScript s;
  s.Actions = {[](TEditLigne& c) { Taper(c, u"Durand"); },
               [&](TEditLigne& c) {
                 EXPECT_TRUE(c.Visible());
                 EXPECT_EQ(c.BoundsRect(), l.CellRect(0, 1));
                 essais::EnregistrerCapture(l, "liste_saisie_ouverte");
                 c.Touche(VK_RETURN, {});
               },
               [](TEditLigne& c) { Taper(c, u"Léa"); }, [](TEditLigne& c) { c.Touche(VK_RETURN, {}); }};
  l.MouseDown(TMouseButton::mbLeft, {}, l.CellRect(0, 1).Left + 5, l.CellRect(0, 1).Top + 5);
  EXPECT_EQ(valeurs, (std::vector<String>{u"Durand", u"Léa"}));
  EXPECT_EQ(l.ModeEnCours, 0);
  EXPECT_EQ(SaisieEnCours::ControleCourant(), nullptr);
}

}  // namespace
}  // namespace ql
