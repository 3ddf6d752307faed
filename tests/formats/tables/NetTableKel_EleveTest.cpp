// Pupils: the current layout's bytes written out by hand from the layout table (field by field,
// strings as a byte count and UTF-8), read back with its identifiers, the family bases' layout
// before 21, and the choice of layout by base.
#include <gtest/gtest.h>

#include "formats/tables/NetTableKel_Eleve.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_EleveTest {
using namespace ql;
using namespace ql::essai_formats;
using G = TypeGenreRepasEleve;

// The records a pupil names: civility 1, exit regime 1, authentications 1 and 2.
struct Base {
  BaseFormats B;
  Cardinal Civilite = 0, RegimeSortie = 0, Auth = 0, AuthENT = 0;
  Base(Integer genre, std::vector<Byte> version) : B(genre, std::move(version)) {
    TypeCivilite c = B.Tables->GetTable<TXiCivilite>()->NouvelArticle();
    c.Nom = u"Mme";
    Civilite = B.Tables->GetTable<TXiCivilite>()->Creer(c);
    TypeRegimeSortie r;
    r.Code = u"A";
    RegimeSortie = B.Tables->GetTable<TXiRegimeSortie>()->Creer(r);
    TypeAuthentifiant a = B.Tables->GetTable<TXiAuthentifiant>()->NouvelArticle();
    CrypterLogin(a.Login, u"ROY");
    Auth = B.Tables->GetTable<TXiAuthentifiant>()->Creer(a);
    a = B.Tables->GetTable<TXiAuthentifiant>()->NouvelArticle();
    a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
    AuthENT = B.Tables->GetTable<TXiAuthentifiant>()->Creer(a);
  }
  TXiEleve* Eleves() { return B.Tables->GetTable<TXiEleve>(); }
};

// Everything the hand-written bytes hold.
void Remplir(Base& b, TypeEleve& e) {
  e.NumeroCivilite = b.Civilite;
  e.Nom = u"Roy";
  e.Prenom = u"Léa";
  e.InfoNaissance.Date = TDateTime(40000.0);
  e.InfoNaissance.Sexe = true;
  e.ScolariteActive.Redoublant = true;
  e.ScolariteActive.NumeroRegimeSortie = b.RegimeSortie;
  e.ScolaritePrecedente.NomClasse = u"4A";
  e.NumeroDefautEtablissementBase = 0;
  e.InfoParents.Pupille = true;
  e.EstDelegue = true;
  e.RegimeHebdomadaire[0] = TypeRepasEleve{G::RepasMidi};
  e.RegimeHebdomadaire[1] = TypeRepasEleve{G::RepasMidi, G::RepasSoir};
  e.Appel = true;
  e.NumeroAuthentifiant = b.Auth;
  e.NumeroAuthentifiantENT = b.AuthENT;
  e.ASSR1 = TypeEtatAttestation::ATT_Delivree;
  e.ASSR2 = TypeEtatAttestation::ATT_NonDelivree;
  e.IdentSconet = 42;
  e.IdPrv = 5;
}

// The record as the layout table places it, before IdentVeraDud (the comments give the layout's
// offsets; each string's bytes follow its count, so the bytes after Nom lie further on).
Octets Article(Byte ident = 7) {
  return Octets{ident, 0, 0, 0} + Hex("01 00 00 00") +                        // 0 Ident, 4 IdentCivilite
         Hex("03 00 00 00 52 6F 79  04 00 00 00 4C C3 A9 61") +               // 8 Nom, 12 Prenom
         Hex("00 00 00 00  00 00 00 00  00 00 00 00") +                       // 16, 20, 24
         Hex("00 00 00 00 00 88 E3 40") + Zeros(12) + Hex("01") +             // 28 InfoNaissance
         Hex("00 00 00 00") +                                                 // 49 IdentCoordonnees
         Hex("00 00 00 00 01 00 00 00 00 01 00 00 00 00 00 00 00") + Zeros(16) +  // 53 ScolariteActive
         Zeros(28) + Hex("02 00 00 00 34 41") +                               // 86 ScolaritePrecedente, 114
         Zeros(4) + Zeros(16) + Zeros(12) +                                   // 118 to 149
         Hex("00 01  01 00") + Zeros(4) + Hex("00 00") +                      // 150 InfoParents to 159
         Hex("01 03 00 00 00 00 00") +                                        // 160 RegimeHebdomadaire
         Zeros(4) + Hex("01") + Hex("01 00 00 00  02 00 00 00") + Zeros(4) +  // 167 to 183
         Hex("00") + Zeros(9) + Hex("01") + Zeros(8) + Hex("02") + Zeros(8) + Zeros(9) + Zeros(9) +  // 184 to 229
         Zeros(4) + Zeros(4) + Zeros(4) + Zeros(4) +                          // 230 to 245
         Hex("2A 00 00 00") + Zeros(4) + Hex("05 00 00 00") + Zeros(8);       // 246 to 265
}

TEST(NetTableKel_Eleve, CurrentLayoutWrittenAndReadAsTheLayoutTableSays) {
  Base b(1, {21, 0, 0, 0});
  ASSERT_EQ(b.B.Classe(u"ELEVE"), u"TNetEleve");
  TypeEleve e = b.Eleves()->NouvelArticle();
  Remplir(b, e);
  b.Eleves()->Creer(e);
  // Created as the first pupil: identifier 1.
  EXPECT_EQ(b.B.Ecrire(u"ELEVE"), Hex("01 00 00 00  01 00 00 00") + ArTi + Article(1) + Zeros(4));

  // Read with identifier 7, kept.
  const Octets attendu = Hex("07 00 00 00  01 00 00 00") + ArTi + Article() + Zeros(4);
  Base autre(1, {21, 0, 0, 0});
  EXPECT_EQ(autre.B.Lire(u"ELEVE", attendu), nullptr);
  TypeEleve lu;
  ASSERT_TRUE(autre.Eleves()->Lire(autre.Eleves()->NumeroDepuisIdent(7), lu));
  TypeEleve attenduMem = autre.Eleves()->NouvelArticle();
  Remplir(autre, attenduMem);
  attenduMem.Ident = 7;
  attenduMem.NumeroDefautEtablissementBase = lu.NumeroDefautEtablissementBase;
  attenduMem.EstExportePostBac = lu.EstExportePostBac;
  attenduMem.EstExtrait = lu.EstExtrait;
  EXPECT_EQ(autre.Eleves()->GetInfosChamps()->StrContenu(&lu, true),
            autre.Eleves()->GetInfosChamps()->StrContenu(&attenduMem, true));
  EXPECT_EQ(autre.Eleves()->DernierIdent(), 7u);
}

TEST(NetTableKel_Eleve, FamilyBaseOf20ReadsTheLayoutWithoutVeraDud) {
  Base b(1, {20, 5, 0, 0});
  ASSERT_EQ(b.B.Classe(u"ELEVE"), u"TNetEleveAvant21");
  EXPECT_EQ(b.B.Lire(u"ELEVE", Hex("07 00 00 00  01 00 00 00") + ArTi + Article()), nullptr);
  TypeEleve lu;
  ASSERT_TRUE(b.Eleves()->Lire(b.Eleves()->NumeroDepuisIdent(7), lu));
  EXPECT_EQ(lu.Prenom, u"Léa");
  EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, b.RegimeSortie);
  EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, u"4A");
  EXPECT_EQ(lu.IdPrv, 5u);
  EXPECT_EQ(lu.NumeroVeraDud, 0u);
}

TEST(NetTableKel_Eleve, AMissingMandatoryReferenceIsReportedAndThePupilKept) {
  Base b(1, {21, 0, 0, 0});
  Octets article = Article();
  article[172 + 9] = 9;  // IdentAuthentifiant (after 9 bytes of strings): no such authentication
  const auto m = Messages(b.B.Lire(u"ELEVE", Hex("07 00 00 00  01 00 00 00") + ArTi + article + Zeros(4)).get());
  EXPECT_TRUE(Contient(m, u"Article inexistant TXiAuthentifiant - IDENT = 9"));
  TypeEleve lu;
  ASSERT_TRUE(b.Eleves()->Lire(b.Eleves()->NumeroDepuisIdent(7), lu));
  EXPECT_EQ(lu.NumeroAuthentifiant, 0u);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, b.AuthENT);
}

TEST(NetTableKel_Eleve, LayoutChosenByKindAndVersion) {
  struct Cas {
    Integer Genre;
    std::vector<Byte> Version;
    const char16_t* Classe;
  };
  const Cas cas[] = {{1, {21}, u"TNetEleve"},         {1, {20, 9}, u"TNetEleveAvant21"}, {1, {19}, u"TNetEleve"},
                     {4, {12}, u"TNetEleve"},         {2, {20}, u"TNetEleveAvant21"},    {3, {20, 0, 0, 0}, u"TNetEleveAvant21"},
                     {3, {21, 0, 0, 13}, u"TNetEleve"}};
  for (const Cas& c : cas) {
    BaseFormats b(c.Genre, c.Version);
    EXPECT_EQ(b.Classe(u"ELEVE"), String(c.Classe)) << c.Genre << " " << int(c.Version[0]);
  }
}

}  // namespace NetTableKel_EleveTest
