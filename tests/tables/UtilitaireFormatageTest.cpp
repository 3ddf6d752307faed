// Text layouts, as exact texts.
#include "tables/tables/UtilitaireFormatage.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {
namespace UtilitaireFormatageTest {

using T = TUtilitaireTelephone;
using C = TUtilitaireChaine;

TEST(UtilitaireFormatageTest, Telephones) {
  const struct {
    String Numero, PourMasque, AvecEspaces, SansSeparateurs;
  } cas[] = {
      {u" 0123456789\t", u"0123456789  ", u"0123456789", u"0123456789"},
      {u"0123456789", u"0123456789  ", u"01 23 45 67 89", u"0123456789"},
      {u"0612", u"0612        ", u"06 12   ", u"0612"},
      {u"01234567890", u"01234567890 ", u"01234567890", u"01234567890"},
      {u"0123456789012", u"0123456789012", u"0123456789012", u"0123456789012"},
      {u"  \r\n ", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"01.23/45-67 89", u"01.23/45-67 89", u"01.23/45-67 89", u"0123456789"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit(c.Numero), c.PourMasque) << StringToUtf8(c.Numero);
    EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(c.Numero), c.AvecEspaces) << StringToUtf8(c.Numero);
    EXPECT_EQ(T::StrTelephoneToNumeroTelephone(c.Numero), c.SansSeparateurs) << StringToUtf8(c.Numero);
  }
  const struct {
    String Indicatif, Numero;
    bool AvecIndicatif;
    String Attendu;
  } portables[] = {{u" +33 ", u"0612345678", true, u"(+33) 06 12 34 56 78"},
                   {u"+33", u"0612345678", false, u"06 12 34 56 78"},
                   {u"  ", u"0612345678", true, u"06 12 34 56 78"},
                   {u"+33", u"  ", true, u""}};
  for (const auto& p : portables) {
    TypeTelephonePortable t;
    t.Indicatif = p.Indicatif;
    t.Numero = p.Numero;
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable(t, p.AvecIndicatif), p.Attendu);
  }
}

TEST(UtilitaireFormatageTest, FormatsDeDate) {
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), u"dd/mm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd/mm/yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), u"dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(false), u"dd mmmmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(true), u"dd mmmmm yyyy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(false), u"yyyymmdd");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(true), u"yyyymmddhhnn");
}

TEST(UtilitaireFormatageTest, Chaines) {
  EXPECT_EQ(C::EnleveRetourChariot(u"a\r\nb\r\n\r\nc\rd\ne"), u"a b  c\rd\ne");
  const struct {
    Integer Valeur, Longueur;
    String Attendu;
  } comparables[] = {{42, 5, u"00042"}, {42, 2, u"42"}, {42, 1, u"42"}, {0, 3, u"000"}, {-5, 3, u"0-5"}};
  for (const auto& c : comparables) EXPECT_EQ(C::StrIntegerToCompare(c.Valeur, c.Longueur), c.Attendu);
  EXPECT_EQ(C::StrIntegerToInverseCompare(0), u"2147483647");
  EXPECT_EQ(C::StrIntegerToInverseCompare(2147483647), u"0");
  EXPECT_EQ(C::StrIntegerToInverseCompare(-1), u"2147483648");
  EXPECT_EQ(C::StrIntegerToInverseCompare(-2147483647 - 1), u"4294967295");
}

TEST(UtilitaireFormatageTest, Elision) {
  for (const String debut : {u"a", u"à", u"â", u"ä", u"e", u"é", u"è", u"ê", u"ë", u"i", u"î",
                             u"ï", u"o", u"ô", u"ö", u"ò", u"u", u"û", u"ü", u"ù", u"y", u"h"}) {
    EXPECT_TRUE(C::CommenceParUneVoyelleOuH(debut + u"x")) << StringToUtf8(debut);
    EXPECT_TRUE(C::CommenceParUneVoyelleOuH(AnsiUpperCase(debut))) << StringToUtf8(debut);
  }
  for (const String autre : {u"", u"b", u"B", u"ç", u" a", u"1", u"œuvre", u"ÿ", u"á"})
    EXPECT_FALSE(C::CommenceParUneVoyelleOuH(autre)) << StringToUtf8(autre);
}

TEST(UtilitaireFormatageTest, ListesDeTextes) {
  EXPECT_FALSE(LibellesDifferents(u" Élève ", u"eleve"));
  EXPECT_FALSE(LibellesDifferents(u"", u" \t"));
  EXPECT_TRUE(LibellesDifferents(u"Élève", u"Élèves"));

  String liste;
  AjouterAvecSeparateur(liste, u"", u", ");
  EXPECT_EQ(liste, u"");
  AjouterAvecSeparateur(liste, u"élève", u", ");
  EXPECT_EQ(liste, u"Élève");
  AjouterAvecSeparateur(liste, u"professeur", u", ");
  AjouterAvecSeparateur(liste, u"", u", ");
  EXPECT_EQ(liste, u"Élève, professeur, ");

  String nombres;
  const struct {
    Integer Nombre;
    String Attendu;
  } cas[] = {{0, u"0 absence"}, {1, u"0 absence / 1 absence"}, {2, u"0 absence / 1 absence / 2 absences"}};
  for (const auto& c : cas) {
    AjouterNombreEtLibelle(nombres, c.Nombre, u"absence", u"absences", u" / ");
    EXPECT_EQ(nombres, c.Attendu);
  }
}

TEST(UtilitaireFormatageTest, StylesDePolice) {
  using S = TFontStyle;
  const TFontStyles styles[] = {{}, {S::fsItalic}, {S::fsBold}, {S::fsBold, S::fsItalic}, {S::fsUnderline},
                                {S::fsItalic, S::fsUnderline}, {S::fsBold, S::fsUnderline},
                                {S::fsBold, S::fsItalic, S::fsUnderline}};
  for (Integer i = 0; i < 8; ++i) {
    EXPECT_EQ(StylePoliceDepuisIndex(i), styles[i]) << i;
    EXPECT_EQ(IndexDepuisStylePolice(styles[i]), i);
  }
  EXPECT_EQ(IndexDepuisStylePolice({S::fsBold, S::fsStrikeOut}), 0);
  EXPECT_EQ(StylePoliceDepuisIndex(8), TFontStyles{});
  EXPECT_EQ(StylePoliceDepuisIndex(-1), TFontStyles{});
}

}  // namespace UtilitaireFormatageTest
}  // namespace ql
