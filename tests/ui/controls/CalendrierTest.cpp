// Month calendars and the date edit: forbidden days, the months offered, the grid, the rings,
// date-text acceptance; the calendar and its drop-down under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "ui/CaptureControle.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/controls/OvbsCalendar.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinBoxCtrlsEx.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"

namespace CalendrierTest {
using namespace ql;

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

TEST(EnsembleDateTime, TrieSansDoublonEtExtraction) {
  TypeEnsembleDateTime e;
  for (const TDateTime d : {D(2024, 3, 5), D(2024, 1, 2), D(2024, 3, 5), D(2023, 12, 31), D(2024, 2, 29)}) e.Ajouter(d);
  ASSERT_EQ(e.Count(), 4);
  EXPECT_EQ(e.Element(0), D(2023, 12, 31));
  EXPECT_EQ(e.Element(-1), D(2024, 3, 5));
  EXPECT_FALSE(e.Ajouter(D(2024, 1, 2)));
  Integer i = -1;
  EXPECT_FALSE(e.Chercher(D(2024, 2, 1), i));
  EXPECT_EQ(i, 2);
  EXPECT_EQ(e.Extraire(-1), D(2024, 3, 5));
  EXPECT_EQ(e.Count(), 3);
  EXPECT_TRUE(e.Retirer(D(2024, 1, 2)));
  EXPECT_FALSE(e.Retirer(D(2024, 1, 2)));
  EXPECT_THROW(e.Element(5), ERangeError);
  EXPECT_THROW(e.Extraire(2), ERangeError);
}

TEST(OvbsCalendar, JoursInterdits) {
  using OvbsCalendar::EstDateInterdite;
  TypeEnsembleDateTime dates;
  dates.Ajouter(D(2024, 3, 20));
  const TbsDaysOfWeeks weekend{TbsDaysOfWeek::Sat, TbsDaysOfWeek::Sun};
  const TDateTime min = D(2024, 3, 15), max = D(2024, 3, 28);
  struct Cas {
    TDateTime date;
    bool interdit;
  };
  for (const Cas& c : {Cas{D(2024, 3, 14), true}, Cas{TDateTime(D(2024, 3, 15).Valeur + 0.75), false},
                       Cas{D(2024, 3, 16), true} /* Saturday */, Cas{D(2024, 3, 17), true} /* Sunday */,
                       Cas{D(2024, 3, 18), false}, Cas{TDateTime(D(2024, 3, 20).Valeur + 0.5), true},
                       Cas{TDateTime(D(2024, 3, 28).Valeur + 0.9), false}, Cas{D(2024, 3, 29), true}})
    EXPECT_EQ(EstDateInterdite(c.date, min, max, weekend, &dates), c.interdit) << StringToUtf8(FormatDateTime(u"dd/mm/yyyy", c.date));
  EXPECT_FALSE(EstDateInterdite(D(1900, 1, 1), TDateTime(), TDateTime(), {}, nullptr));
  EXPECT_EQ(OvbsCalendar::BornerDate(D(2024, 3, 1), min, max), min);
  EXPECT_EQ(OvbsCalendar::BornerDate(D(2024, 4, 1), min, max), max);
  EXPECT_EQ(OvbsCalendar::BornerDate(D(2024, 4, 1), TDateTime(), TDateTime()), D(2024, 4, 1));
}

TEST(OvbsCalendar, MoisProposes) {
  const TDateTime min = D(2024, 3, 15);
  const auto m2024 = OvbsCalendar::MoisProposes(2024, min, TDateTime());
  EXPECT_EQ(m2024, (std::array<Byte, 12>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0}));
  EXPECT_EQ(OvbsCalendar::MoisProposes(2025, min, TDateTime()),
            (std::array<Byte, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  const auto court = OvbsCalendar::MoisProposes(2024, min, D(2024, 5, 2));
  EXPECT_EQ(court, (std::array<Byte, 12>{3, 4, 5}));
  EXPECT_EQ(OvbsCalendar::IndexMoisDansListe(court, 4), 1);
  EXPECT_EQ(OvbsCalendar::IndexMoisDansListe(court, 1), 0);   // before every offered month
  EXPECT_EQ(OvbsCalendar::IndexMoisDansListe(court, 11), 2);  // after them
  EXPECT_EQ(OvbsCalendar::IndexMoisDansListe(std::array<Byte, 12>{}, 4), -1);
}

TEST(OvbsCalendar, ChangementDeMoisEtDAnnee) {
  EXPECT_EQ(OvbsCalendar::DateAvecMois(D(2024, 1, 31), 2), D(2024, 2, 29));
  EXPECT_EQ(OvbsCalendar::DateAvecMois(D(2024, 3, 10), 7), D(2024, 7, 10));
  TDateTime r;
  ASSERT_TRUE(OvbsCalendar::DateAvecAnnee(D(2024, 2, 29), 2025, r));
  EXPECT_EQ(r, D(2025, 2, 28));
  r = TDateTime();
  EXPECT_FALSE(OvbsCalendar::DateAvecAnnee(D(2024, 2, 29), 1760, r));
  EXPECT_FALSE(OvbsCalendar::DateAvecAnnee(D(2024, 2, 29), 10000, r));
  EXPECT_TRUE(r.EstVide());
  EXPECT_TRUE(OvbsCalendar::DateAvecAnnee(D(2024, 2, 29), 1761, r));
}

TEST(OvbsCalendar, PremiereCelluleDeLaGrille) {
  using OvbsCalendar::PremiereCellule;
  // 1 March 2024 is a Friday: c = 5, the grid starts on Monday 26 February.
  EXPECT_EQ(PremiereCellule(2024, 3, TbsDaysOfWeek::Mon), D(2024, 2, 26));
  // 1 April 2024 is a Monday: the grid starts on the 1st.
  EXPECT_EQ(PremiereCellule(2024, 4, TbsDaysOfWeek::Mon), D(2024, 4, 1));
  // 1 September 2024 is a Sunday: six days before.
  EXPECT_EQ(PremiereCellule(2024, 9, TbsDaysOfWeek::Mon), D(2024, 8, 26));
  EXPECT_EQ(PremiereCellule(2024, 9, TbsDaysOfWeek::Sun), D(2024, 9, 1));
  // Sunday first: a month whose 1st is a Saturday starts six days before.
  EXPECT_EQ(PremiereCellule(2024, 6, TbsDaysOfWeek::Sun), D(2024, 5, 26));
  for (Word m = 1; m <= 12; ++m) {
    const TDateTime p = PremiereCellule(2025, m, TbsDaysOfWeek::Mon);
    EXPECT_EQ(DayOfWeek(p), 2);  // always a Monday
    const double ecart = D(2025, m, 1).Valeur - p.Valeur;
    EXPECT_GE(ecart, 0);
    EXPECT_LE(ecart, 6);
  }
}

TEST(OvbsCalendar, GeometrieEtClics) {
  const auto g = OvbsCalendar::Geometrie(Rect(0, 0, 200, 150), 29, 14);
  EXPECT_EQ(g.LargeurCellule, 28);
  EXPECT_EQ(g.Gauche, 2);
  EXPECT_EQ(g.YJours, 37);
  EXPECT_EQ(g.YTrait, 52);
  EXPECT_EQ(g.HauteurLigne, 15);
  EXPECT_EQ(g.HautPremiereLigne, 55);
  Integer col = -1, ligne = -1;
  EXPECT_FALSE(OvbsCalendar::CelluleEn(g, 50, 40, col, ligne));  // on the weekday names
  ASSERT_TRUE(OvbsCalendar::CelluleEn(g, 1, 55, col, ligne));    // clicks count from one pixel further left
  EXPECT_EQ(col, 0);
  EXPECT_EQ(ligne, 0);
  ASSERT_TRUE(OvbsCalendar::CelluleEn(g, 1 + 28 * 6 + 27, 55 + 15 * 5 + 14, col, ligne));
  EXPECT_EQ(col, 6);
  EXPECT_EQ(ligne, 5);
  EXPECT_FALSE(OvbsCalendar::CelluleEn(g, 1 + 28 * 7, 60, col, ligne));
  EXPECT_FALSE(OvbsCalendar::CelluleEn(g, 10, 55 + 15 * 6, col, ligne));
  EXPECT_EQ(OvbsCalendar::RectCellule(g, 1, 2), Rect(30, 85, 58, 100));
}

TEST(OvbsCalendar, StylesDesJours) {
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
  using OvbsCalendar::StyleJour;
  const auto interdit = StyleJour(true, true, true, true, j);  // forbidden wins over current
  EXPECT_EQ(interdit.Couleur, j.CouleurClaire);
  EXPECT_TRUE(interdit.Italique);
  EXPECT_FALSE(interdit.AnneauSelection);
  const auto courant = StyleJour(false, true, true, true, j);
  EXPECT_EQ(courant.Couleur, clWhite);
  EXPECT_TRUE(courant.Gras);
  EXPECT_TRUE(courant.AnneauSelection);
  EXPECT_FALSE(StyleJour(false, true, true, false, j).Gras);
  EXPECT_EQ(StyleJour(false, false, true, true, j).Couleur, j.CouleurFoncee);
  EXPECT_FALSE(StyleJour(false, false, true, true, j).Italique);
  EXPECT_EQ(StyleJour(false, false, false, true, j).Couleur, j.CouleurMoyen2);
  EXPECT_TRUE(StyleJour(false, false, false, true, j).Italique);
  EXPECT_EQ(OvbsCalendar::CouleurNomJour(true, j), j.CouleurLegere);
  EXPECT_EQ(OvbsCalendar::CouleurNomJour(false, j), clBlack);
}

TEST(OvbsCalendar, Anneaux) {
  EXPECT_EQ(OvbsCalendar::RectanglesAnneau(true).size(), 18u);
  EXPECT_EQ(OvbsCalendar::RectanglesAnneau(false).size(), 17u);
  EXPECT_EQ(OvbsCalendar::RectanglesAnneau(false).back(), Rect(-16, -7, 3, -5));
  // The selection ring is closed: its inside is filled from (-11, +1) and never leaks out.
  const auto interieur = OvbsCalendar::InterieurAnneauSelection();
  ASSERT_FALSE(interieur.empty());
  bool graine = false;
  for (const TRect& r : interieur) {
    EXPECT_EQ(r.Height(), 1);
    EXPECT_GT(r.Left, -16);
    EXPECT_LT(r.Right, 14);
    if (r.Top == 1 && r.Left <= -11 && r.Right > -11) graine = true;
  }
  EXPECT_TRUE(graine);
}

TEST(OvbsSkinDateEdit, AcceptationDuTexte) {
  const TFormatSettings fr = TFormatSettings::Francais();
  const auto samediInterdit = [](TDateTime d) { return DayOfWeek(d) == 7; };
  struct Cas {
    const Char* texte;
    bool accepte;
  };
  for (const Cas& c : {Cas{u"15/03/2024", true}, Cas{u"31/02/2024", false} /* no such day */,
                       Cas{u"16/03/2024", false} /* a Saturday */, Cas{u"1 /  /    ", true}, Cas{u"12/0 /    ", true},
                       Cas{u"3 /1 /2   ", true}, Cas{u"4 /  /    ", true} /* the blank keeps it open */,
                       Cas{u"32/  /    ", false}, Cas{u"00/  /    ", false}, Cas{u"15/13/    ", false},
                       Cas{u"15/2/2024", false} /* a one-character month must be below 2 */,
                       Cas{u"15/1/2024", true}, Cas{u"5/03/2024", false}, Cas{u"15/03/0", false},
                       Cas{u"15/03/10000", false}, Cas{u"15/03/99999999999999999999", false},
                       Cas{u"15/03/02024", true}, Cas{u"15 mars 2024", false} /* letters vs digits */,
                       Cas{u"15/03/2024/1", false}, Cas{u"", false}, Cas{u"29/02/2023", false},
                       Cas{u"29/02/2024", true}, Cas{u"  /  /    ", true}})
    EXPECT_EQ(OvbsSkinBoxCtrls::TexteDateAcceptable(c.texte, fr, samediInterdit), c.accepte)
        << StringToUtf8(c.texte);
  // A month written in letters (a format with the long month name).
  TFormatSettings lettres = fr;
  lettres.ShortDateFormat = u"dd/mmmm/yyyy";
  EXPECT_TRUE(OvbsSkinBoxCtrls::TexteDateAcceptable(u"15/mars/2024", lettres, nullptr));
  EXPECT_FALSE(OvbsSkinBoxCtrls::TexteDateAcceptable(u"15/03/2024", lettres, nullptr));
  EXPECT_FALSE(OvbsSkinBoxCtrls::TexteDateAcceptable(u"15/brumaire/2024", lettres, nullptr));
  TDateTime d;
  ASSERT_TRUE(OvbsSkinBoxCtrls::DateDuTexte(u"15/Mars/2024", lettres, d));
  EXPECT_EQ(d, D(2024, 3, 15));
  EXPECT_FALSE(OvbsSkinBoxCtrls::DateDuTexte(u"15/03/20 4", fr, d));
}

TEST(TOvbsSkinMonthCalendar, BornesMoisEtClics) {
  Possede<TOvbsSkinMonthCalendar> c(Construire<TOvbsSkinMonthCalendar>(nullptr));
  EXPECT_EQ(c->Width(), 200);
  EXPECT_EQ(c->Height(), 150);
  EXPECT_EQ(c->Entete()->BoundsRect(), Rect(1, 1, 200, 30));
  EXPECT_EQ(c->ListeMois()->BoundsRect().Left, 8);
  EXPECT_EQ(c->SpinAnnee()->BoundsRect().Left, 116);
  c->SetDate(D(2024, 3, 1));
  c->SetDateMin(D(2024, 3, 15));
  EXPECT_EQ(c->Date(), D(2024, 3, 15));
  EXPECT_EQ(c->ListeMois()->ItemCount(), 10);
  EXPECT_EQ(c->ListeMois()->Item(0), u"mars");
  EXPECT_EQ(c->ListeMois()->ItemIndex(), 0);
  c->SetDate(D(2025, 6, 10));
  EXPECT_EQ(c->ListeMois()->ItemCount(), 12);
  EXPECT_EQ(c->ListeMois()->ItemIndex(), 5);
  c->SetDate(D(2023, 6, 10));  // raised to the minimum
  EXPECT_EQ(c->Date(), D(2024, 3, 15));

  // Choosing a month or a year fires the click; a year outside the range is refused.
  int clics = 0, nombres = 0;
  c->OnClick = [&](TObject*) { ++clics; };
  c->OnNumberClick = [&](TObject*) { ++nombres; };
  c->ListeMois()->SetItemIndexAvecEvenements(2);  // May
  EXPECT_EQ(c->Date(), D(2024, 5, 15));
  EXPECT_EQ(clics, 1);
  c->SpinAnnee()->SetValue(2026);
  EXPECT_EQ(c->Date(), D(2026, 5, 15));
  EXPECT_EQ(clics, 2);

  // Saturdays and Sundays forbidden: clicking one does nothing, a weekday is taken.
  c->SetJoursInterdits(TbsDaysOfWeeks{TbsDaysOfWeek::Sat, TbsDaysOfWeek::Sun});
  c->SetDate(D(2024, 3, 18));
  const auto g = c->GeometrieCourante();
  const TRect samedi = OvbsCalendar::RectCellule(g, 5, 3);  // 23 March 2024
  c->MouseUp(TMouseButton::mbLeft, samedi.Left + 5, samedi.Top + 5);
  EXPECT_EQ(c->Date(), D(2024, 3, 18));
  const TRect jeudi = OvbsCalendar::RectCellule(g, 3, 3);  // 21 March 2024
  c->MouseUp(TMouseButton::mbLeft, jeudi.Left + 5, jeudi.Top + 5);
  EXPECT_EQ(c->Date(), D(2024, 3, 21));
  EXPECT_EQ(nombres, 1);
  c->MouseUp(TMouseButton::mbLeft, 50, g.YJours + 2);  // on the weekday names
  EXPECT_EQ(c->Date(), D(2024, 3, 21));
  EXPECT_EQ(nombres, 1);
  EXPECT_TRUE(c->AjouterDateInterdite(TDateTime(D(2024, 3, 22).Valeur + 0.3)));
  EXPECT_FALSE(c->AjouterDateInterdite(D(2024, 3, 22)));
  c->AjouterPeriodeInterdite(D(2024, 3, 26), D(2024, 3, 27));
  EXPECT_TRUE(c->EstDateInterdite(D(2024, 3, 27)));
  const TRect vendredi = OvbsCalendar::RectCellule(g, 4, 3);
  c->MouseUp(TMouseButton::mbLeft, vendredi.Left + 5, vendredi.Top + 5);
  EXPECT_EQ(c->Date(), D(2024, 3, 21));
  c->DefinirDatesInterdites({D(2024, 3, 25)});
  EXPECT_FALSE(c->EstDateInterdite(D(2024, 3, 22)));
  EXPECT_EQ(c->DatesInterdites().Count(), 1);
  // A period reaching beyond the dates (where a day more is the same number, or without end)
  // adds the days within them, and ends.
  c->AjouterPeriodeInterdite(TDateTime(1e17), TDateTime(1e17 + 64));
  EXPECT_EQ(c->DatesInterdites().Count(), 1);
  c->AjouterPeriodeInterdite(D(9999, 12, 30), TDateTime(HUGE_VAL));
  EXPECT_EQ(c->DatesInterdites().Count(), 3);
  c->AjouterPeriodeInterdite(TDateTime(-HUGE_VAL), TDateTime(-1e17));
  EXPECT_EQ(c->DatesInterdites().Count(), 3);
  c->DefinirDatesInterdites({D(2024, 3, 25)});
  c->Widget()->show();
  essais::EnregistrerCapture(*c, "OvbsSkinMonthCalendar");
}

TEST(TOvbsSkinMonthCalendar, CouleursDuSkin) {
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  Possede<TOvbsSkinPopupMonthCalendar> c(Construire<TOvbsSkinPopupMonthCalendar>(nullptr));
  c->SetOvSkinData(&donnees);
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
  EXPECT_EQ(c->Color, j.CouleurLight);
  EXPECT_EQ(c->Entete()->Color, j.CouleurFoncee);
  EXPECT_EQ(c->GetCouleurBordure()->GetCouleur(true), j.CouleurFoncee);
  c->SetDate(D(2024, 3, 12));
  c->Deroulee(TPoint{10, 10});
  EXPECT_TRUE(c->Visible());
  essais::EnregistrerCapture(*c, "OvbsSkinPopupMonthCalendar");
  c->MouseDown(TMouseButton::mbLeft, 20, 80);  // inside: stays
  EXPECT_TRUE(c->Visible());
  c->MouseDown(TMouseButton::mbLeft, -5, 40);  // a click elsewhere hides it
  EXPECT_FALSE(c->Visible());
}

TEST(TOvbsSkinDateEdit, SaisieEtCalendrier) {
  Possede<TOvbsSkinDateEdit> e(Construire<TOvbsSkinDateEdit>(nullptr));
  int changements = 0;
  e->OnChange = [&](TObject*) { ++changements; };
  e->SetJoursInterdits(TbsDaysOfWeeks{TbsDaysOfWeek::Sun});
  EXPECT_EQ(e->Calendrier()->JoursInterdits(), (TbsDaysOfWeeks{TbsDaysOfWeek::Sun}));
  e->AjouterJourInterdit(TbsDaysOfWeek::Sat);
  EXPECT_TRUE(e->JoursInterdits().Contains(TbsDaysOfWeek::Sat));
  EXPECT_TRUE(e->Calendrier()->JoursInterdits().Contains(TbsDaysOfWeek::Sat));
  e->SetMinDate(D(2024, 1, 1));
  EXPECT_EQ(e->Calendrier()->DateMin(), D(2024, 1, 1));
  e->AjouterDateInterdite(D(2024, 3, 14));
  EXPECT_TRUE(e->EstDateInterdite(D(2024, 3, 14)));
  EXPECT_TRUE(e->Taper(u"1 /  /    "));
  EXPECT_TRUE(e->Date().EstVide());
  EXPECT_TRUE(e->Taper(u"15/03/2024"));
  EXPECT_EQ(e->Date(), D(2024, 3, 15));
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(e->Taper(u"16/03/2024"));  // a Saturday
  EXPECT_FALSE(e->Taper(u"14/03/2024"));  // a forbidden date
  EXPECT_FALSE(e->Taper(u"15/03/2023"));  // before the minimum
  EXPECT_EQ(e->Date(), D(2024, 3, 15));
  e->SetDateSansEvenement(D(2024, 4, 2));
  EXPECT_EQ(changements, 1);
  EXPECT_TRUE(static_cast<bool>(e->OnChange));
  EXPECT_EQ(static_cast<QLineEdit*>(e->Widget())->text(), QStringLiteral("02/04/2024"));
  // A refused keystroke puts the last accepted text back.
  auto* ligne = static_cast<QLineEdit*>(e->Widget());
  ligne->setFocus();
  ligne->setCursorPosition(0);
  ligne->selectAll();
  ligne->insert(QStringLiteral("31022024"));
  EXPECT_EQ(e->Date(), D(2024, 4, 2));
  // The drop-down calendar: a chosen day becomes the edit's date.
  e->DeroulerCalendrier();
  EXPECT_EQ(std::floor(e->Calendrier()->Date().Valeur), D(2024, 4, 2).Valeur);
  const auto g = e->Calendrier()->GeometrieCourante();
  const TRect cellule = OvbsCalendar::RectCellule(g, 2, 0);  // Wednesday 3 April 2024
  e->Calendrier()->MouseUp(TMouseButton::mbLeft, cellule.Left + 4, cellule.Top + 4);
  EXPECT_EQ(e->Date(), D(2024, 4, 3));
  EXPECT_FALSE(e->Calendrier()->Visible());
  EXPECT_EQ(changements, 2);
  e->Widget()->show();
  essais::EnregistrerCapture(*e, "OvbsSkinDateEdit");
}

TEST(TOvbsSkinDateEdit, MoisEnLettresSansMasque) {
  // A short date with the month in letters: no input mask of digits (the letters of the longest
  // date would be fixed in it, some read as the mask's own codes), a month typed in full is kept.
  const TFormatSettings avant = TFormatSettings::Courant();
  TFormatSettings lettres = TFormatSettings::Francais();
  lettres.ShortDateFormat = u"dd/mmmm/yyyy";
  TFormatSettings::DefinirCourant(lettres);
  struct TRestaure {
    const TFormatSettings& Avant;
    ~TRestaure() { TFormatSettings::DefinirCourant(Avant); }
  } restaure{avant};
  Possede<TOvbsSkinDateEdit> e(Construire<TOvbsSkinDateEdit>(nullptr));
  auto* ligne = static_cast<QLineEdit*>(e->Widget());
  EXPECT_TRUE(ligne->inputMask().isEmpty());
  EXPECT_TRUE(e->Taper(u"15/mars/2024"));
  EXPECT_EQ(ligne->text(), QStringLiteral("15/mars/2024"));
  EXPECT_EQ(e->Date(), D(2024, 3, 15));
  e->SetDate(D(2024, 4, 2));
  EXPECT_EQ(ligne->text(), QStringLiteral("02/avril/2024"));
  // Digits only: the mask of the longest date, its blanks shown as spaces.
  TFormatSettings::DefinirCourant(TFormatSettings::Francais());
  Possede<TOvbsSkinDateEdit> chiffres(Construire<TOvbsSkinDateEdit>(nullptr));
  EXPECT_EQ(static_cast<QLineEdit*>(chiffres->Widget())->displayText(), QStringLiteral("  /  /    "));
}

TEST(TOvbsSkinDateEdit, FormeArrondieAvecLeSkin) {
  TOvbsSkinData donnees(nullptr);
  Possede<TOvbsSkinDateEdit> e(Construire<TOvbsSkinDateEdit>(nullptr));
  e->SetBounds(0, 0, 100, 20);
  // Without the skin: the plain rectangle.
  EXPECT_TRUE(e->Widget()->mask().isEmpty());
  e->SetSkinDataPack(&donnees);
  const QRegion forme = e->Widget()->mask();
  ASSERT_FALSE(forme.isEmpty());
  // The corners are cut, the middle and the edges' middles kept, as the shape's pixel test says.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {99, 0}, {0, 19}, {99, 19}, {50, 10}, {0, 10}, {99, 10}, {50, 0}, {50, 19}})
    EXPECT_EQ(forme.contains(QPoint(x, y)), OvbsSkinCtrls::DansFormeArrondie(100, 20, x, y)) << x << ", " << y;
  EXPECT_FALSE(forme.contains(QPoint(0, 0)));
  EXPECT_TRUE(forme.contains(QPoint(50, 10)));
  // A new size takes a new shape (in a window: a top-level widget takes no mask offscreen).
  TControle fenetre(nullptr);
  fenetre.SetBounds(0, 0, 200, 100);
  e->SetParent(&fenetre);
  fenetre.Widget()->show();
  e->SetBounds(0, 0, 60, 24);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {60, 24}, {59, 23}, {58, 12}, {30, 0}, {99, 10}})
    EXPECT_EQ(e->Widget()->mask().contains(QPoint(x, y)), OvbsSkinCtrls::DansFormeArrondie(60, 24, x, y)) << x << ", " << y;
  EXPECT_FALSE(e->Widget()->mask().contains(QPoint(99, 10)));  // the former width
  e->SetSkinDataPack(nullptr);
  EXPECT_TRUE(e->Widget()->mask().isEmpty());
}

}  // namespace CalendrierTest
