#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/values/FormateurDuree.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace FormateurDureeTests {
namespace {

constexpr Double Heure = 1.0 / 24;
const Double Infini = std::numeric_limits<Double>::infinity();

TypeDuree D(Double jours) { return TypeDuree::CreerDepuisValeur(jours); }
TypeDuree HM(Integer heures, Integer minutes) {
  return TypeDuree::CreerDepuisQuotient(heures * 60 + minutes, 1440);
}

std::string U8(const String& s) { return StringToUtf8(s); }

String Message(StringView texte, const String& detail = String()) {
  String m = Format(FormateurDuree_RS_ErreurChaineEnDuree_S, {texte});
  return detail.empty() ? m : m + u" " + detail;
}

// Hours unit "h", no minutes unit, as the shared formatter; a space or a comma between
// thousands.
struct Formateurs {
  Possede<TFormateurDureeEnHeuresEtMinutes> Espace =
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>(u"h", u"", u" ");
  Possede<TFormateurDureeEnHeuresEtMinutes> Virgule =
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>(u"h", u"", u",");
  Possede<TFormateurDureeEnHeuresEtMinutes> AvecMinutes =
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>(u"h", u"mn", u",");
  Possede<TFormateurDureeEnHeuresEtMinutesEtSecondes> Secondes =
      CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>(u"h", u"mn", u"s", u" ");
};

}  // namespace

TEST(FormateurDuree, HoursAndMinutesText) {
  Formateurs f;
  struct Cas {
    TCustomFormateurDuree* Formateur;
    TypeDuree Duree;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {f.Espace.get(), HM(1, 30), u"1h30"},
      {f.Espace.get(), HM(1234, 5), u"1 234h05"},
      {f.Espace.get(), -HM(0, 15), u"- 0h15"},
      {f.Espace.get(), DureeZero, u"0h00"},
      {f.Espace.get(), HM(999, 59), u"999h59"},
      {f.Virgule.get(), HM(1234567, 0), u"1,234,567h00"},
      {f.AvecMinutes.get(), HM(2, 5), u"2h05mn"},
      {f.Espace.get(), DureeNulle, u""},
      {f.Espace.get(), D(Infini), u""},
      {f.Espace.get(), D(-Infini), u""},
      {f.Secondes.get(), TypeDuree::CreerDepuisQuotient(3723, 86400), u"1h 02mn 03s"},
      {f.Secondes.get(), -TypeDuree::CreerDepuisQuotient(3723, 86400), u"- 1h 02mn 03s"},
      {f.Secondes.get(), TypeDuree::CreerDepuisQuotient(1234 * 3600 + 5, 86400),
       u"1 234h 00mn 05s"},
  };
  for (const Cas& c : cas) EXPECT_EQ(U8(c.Formateur->DureeEnChaine(c.Duree)), U8(c.Attendu));
}

TEST(FormateurDuree, HoursAndMinutesParse) {
  Formateurs f;
  struct Cas {
    TCustomFormateurDuree* Formateur;
    const char16_t* Texte;
    Integer Minutes;
  };
  const Cas cas[] = {
      {f.Espace.get(), u"1h30", 90},        {f.Espace.get(), u"1 h 30", 90},
      {f.Espace.get(), u"45", 45},          {f.Espace.get(), u"-2h", -120},
      {f.Espace.get(), u"(1h30)", 90},      {f.Virgule.get(), u" ( -1h30 ) ", -90},
      {f.Espace.get(), u"+1h", 60},         {f.Espace.get(), u"2H", 120},
      {f.Espace.get(), u"1 234h05", 74045}, {f.Virgule.get(), u"1,5h", 900},
      {f.AvecMinutes.get(), u"1h05mn", 65}, {f.AvecMinutes.get(), u"5MN", 5},
      {f.Secondes.get(), u"1h 2mn 3s", 62},  // 3723 seconds, checked below
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(U8(c.Texte));
    TypeDuree d = D(123);
    const IPtr<IErreur> erreur = c.Formateur->TryChaineEnDuree(c.Texte, d);
    ASSERT_FALSE(erreur) << U8(erreur->GetMessage());
    EXPECT_EQ(d.EnEntier(1440), c.Minutes);
  }
  TypeDuree d;
  ASSERT_FALSE(f.Secondes->TryChaineEnDuree(u"1h 2mn 3s", d));
  EXPECT_EQ(d.EnEntier(86400), 3723);
  ASSERT_FALSE(f.Secondes->TryChaineEnDuree(u"-45", d));
  EXPECT_EQ(d.EnEntier(86400), -45);
}

TEST(FormateurDuree, ParseErrorsLeaveTheEmptyDuration) {
  Formateurs f;
  struct Cas {
    TCustomFormateurDuree* Formateur;
    const char16_t* Texte;
    String Attendu;
  };
  const Cas cas[] = {
      {f.Espace.get(), u"75", Message(u"75", u"Nombre de minutes incorrect \"75\".")},
      {f.Espace.get(), u"30h1h", Message(u"30h1h")},
      {f.Virgule.get(), u"30 1h", Message(u"30 1h")},  // hours after minutes
      {f.Espace.get(), u"1h30) x",
       Message(u"1h30) x", u"Caractère inattendu \")\" après \"1h30\".")},
      {f.Virgule.get(), u"1h3,0", Message(u"1h3,0", u"Caractère inattendu \",\" après \"1h3\".")},
      {f.Espace.get(), u"", Message(u"")},
      {f.Espace.get(), u" ( ", Message(u" ( ")},
      {f.Espace.get(), u"2hh",
       Message(u"2hh", u"Séparateur horaire inconnu \"hh\" au lieu de \"h\".")},
      {f.Espace.get(), u"2x", Message(u"2x")},
      {f.Espace.get(), u"99999999999h", Message(u"99999999999h")},
      {f.AvecMinutes.get(), u"2hmn",
       Message(u"2hmn", u"Unité inconnue \"hmn\", les unités connues sont \"h\" et \"mn\".")},
      {f.Secondes.get(), u"3s 2mn", Message(u"3s 2mn")},
      {f.Secondes.get(), u"1h 60mn", Message(u"1h 60mn", u"Nombre de minutes incorrect \"60\".")},
      {f.Secondes.get(), u"61", Message(u"61", u"Nombre de secondes incorrect \"61\".")},
      {f.Secondes.get(), u"2ms",
       Message(u"2ms", u"Unité inconnue \"ms\", les unités connues sont \"h\", \"mn\" et \"s\".")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(U8(c.Texte));
    TypeDuree d = D(1);
    const IPtr<IErreur> erreur = c.Formateur->TryChaineEnDuree(c.Texte, d);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(U8(erreur->GetMessage()), U8(c.Attendu));
    EXPECT_TRUE(erreur->EstErreur());
    EXPECT_TRUE(d.EstNulle());
  }
}

TEST(FormateurDuree, ParseWithDefaultOrException) {
  Formateurs f;
  EXPECT_EQ(f.Espace->ChaineEnDureeDef(u"1h30", DureeZero).EnEntier(1440), 90);
  EXPECT_EQ(f.Espace->ChaineEnDureeDef(u"75", HM(9, 0)).EnEntier(1440), 540);
  EXPECT_EQ(f.Espace->ChaineEnDuree(u"2h").EnEntier(1440), 120);
  try {
    f.Espace->ChaineEnDuree(u"75");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(U8(e.Message()), U8(Message(u"75", u"Nombre de minutes incorrect \"75\".")));
  }
}

TEST(FormateurDuree, DecimalHoursAndHundredths) {
  TFormatSettings::DefinirCourant(TFormatSettings::Francais());
  const auto decimal = CreerPossede<TFormateurDureeEnNombreDecimalDHeures>();
  const auto centiemes = CreerPossede<TFormateurDureeEnHeuresEtCentiemes>();

  EXPECT_EQ(U8(decimal->DureeEnChaine(HM(1, 30))), "1,50");
  EXPECT_EQ(U8(decimal->DureeEnChaine(-HM(1, 30))), "-1,50");
  EXPECT_EQ(U8(decimal->DureeEnChaine(DureeNulle)), "");
  EXPECT_EQ(U8(decimal->DureeEnChaine(D(Infini))), "");
  TypeDuree d;
  ASSERT_FALSE(decimal->TryChaineEnDuree(u"2,25", d));
  EXPECT_EQ(d.EnEntier(1440), 135);
  const IPtr<IErreur> erreur = decimal->TryChaineEnDuree(u"2h", d);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(U8(erreur->GetMessage()), U8(Message(u"2h")));
  EXPECT_TRUE(d.EstNulle());

  EXPECT_EQ(U8(centiemes->DureeEnChaine(HM(1, 1))), "1,02");
  EXPECT_EQ(U8(centiemes->DureeEnChaine(HM(1, 3))), "1,05");
  EXPECT_EQ(U8(centiemes->DureeEnChaine(DureeNulle)), "");
  ASSERT_FALSE(centiemes->TryChaineEnDuree(u"1,02", d));
  EXPECT_EQ(d.EnEntier(1440), 61);
  ASSERT_TRUE(centiemes->TryChaineEnDuree(u"x", d));
  EXPECT_TRUE(d.EstNulle());
  // Every minute shown in hundredths reads back as the same minute.
  for (Integer m = -180; m <= 600; ++m) {
    const TypeDuree duree = TypeDuree::CreerDepuisQuotient(m, 1440);
    ASSERT_FALSE(centiemes->TryChaineEnDuree(centiemes->DureeEnChaine(duree), d)) << m;
    ASSERT_EQ(d.EnEntier(1440), m);
  }
}

TEST(FormateurDuree, DebuggingForm) {
  const auto f = CreerPossede<TFormateurDureePourDebogage>();
  struct Cas {
    TypeDuree Duree;
    const char* Attendu;
  };
  const Cas cas[] = {
      {D(1.5), "1.5 soit 1 jour 12 heures"},
      {D(0.5), "0.5 soit 12 heures"},
      {D(1.0), "1 soit 1 jour"},
      {D(2.75), "2.75 soit 2 jours 18 heures"},
      {D(-1.5), "-1.5 soit-  1 jour 12 heures"},
      {DureeNulle, "NAN"},
      {D(Infini), "+ infini"},
      {D(-Infini), "- infini"},
      {DureeZero, "0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(U8(f->DureeEnChaine(c.Duree)), c.Attendu);

  TypeDuree d;
  ASSERT_FALSE(f->TryChaineEnDuree(u"1.5 soit 1 jour 12 heures", d));
  EXPECT_EQ(d.Valeur(), 1.5);
  ASSERT_FALSE(f->TryChaineEnDuree(u"-0.25", d));
  EXPECT_EQ(d.Valeur(), -0.25);
  ASSERT_FALSE(f->TryChaineEnDuree(u"NAN", d));
  EXPECT_TRUE(d.EstNulle());
  ASSERT_FALSE(f->TryChaineEnDuree(u"+ infini", d));
  EXPECT_EQ(d.Valeur(), Infini);
  ASSERT_FALSE(f->TryChaineEnDuree(u"- infini", d));
  EXPECT_EQ(d.Valeur(), -Infini);
  const IPtr<IErreur> erreur = f->TryChaineEnDuree(u"1,5 soit", d);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(U8(erreur->GetMessage()), U8(Message(u"1,5 soit")));
  EXPECT_TRUE(d.EstNulle());
}

}  // namespace FormateurDureeTests
