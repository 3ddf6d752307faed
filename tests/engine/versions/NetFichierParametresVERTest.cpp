#include "engine/versions/NetFichierParametresVER.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/values/NetException.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;
namespace Places = PlacesAnciennes;
using Jeu = TypeJeuParametres;
using Evenements = std::vector<std::string>;

namespace NetFichierParametresVERTests {
using namespace ql::essai_parametres;
namespace {

const std::vector<std::string> TousLesTags{"PROP", "GRL", "ANNEE", "LIBL", "PCF", "MON", "PTA",
                                           "PID", "CTCT", "IMP", "SIT", "CALC", "PGEP", "PRV",
                                           "RESS", "STAT", "ABS", "NOT", "BRE", "EXP"};

Possede<TBaseEssai> BaseVersion(std::vector<Byte> version) {
  Possede<TBaseEssai> base(Construire<TBaseEssai>());
  for (const std::string& tag : TousLesTags) base->AjouterBloc(Utf8ToString(tag));
  base->SetVersions(std::move(version), {20, 1, 2, 0});
  return base;
}

void EcrireIET(Banc& b) {
  b.Chaine("IET");
  for (int i = 0; i < 13; ++i) b.Chaine("x");
}

// The blocks read, "TYM" when the old grid block gave its calendar, "IET" when the old identity
// made its establishment.
Evenements Blocs(const Journal& j) {
  Evenements r;
  for (const std::string& e : j.Evenements) {
    if (e == "2:310") r.push_back("TYM");
    else if (e == "etab") r.push_back("IET");
    else if (std::all_of(e.begin(), e.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      r.push_back(e);
  }
  return r;
}

void Lire(TNetBase* base, Banc& banc) {
  banc.Debut();
  IPtr<IErreur> erreur;
  CreerPossede<TNetFichierParametresVER>(base, nullptr)->LireParametres(banc.F.get(), erreur);
}

}  // namespace

TEST(NetFichierParametresVER, TheLayoutFollowsTheMajorVersion) {
  struct Cas {
    Byte majeure;
    Evenements ordre;
  };
  const Cas cas[] = {
      {19, {"GRL", "PCF", "CTCT", "TYM", "ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP",
            "PROP", "PID", "MON"}},
      {12, {"GRL", "PCF", "CTCT", "TYM", "ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP",
            "PROP", "PID", "MON"}},
      {11, {"PCF", "TYM", "ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP", "PID",
            "IET", "MON"}},
      {20, TousLesTags},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.majeure));
    auto base = BaseVersion({c.majeure, 1});
    Banc banc;
    for (const std::string& tag : c.ordre) {
      if (tag == "TYM") EcrireTym(banc, c.majeure);
      else if (tag == "IET") EcrireIET(banc);
      else {
        banc.Chaine(tag);
        banc.U32(0);
      }
    }
    Lire(base.get(), banc);
    EXPECT_TRUE(banc.ToutLu());
    EXPECT_EQ(Blocs(base->J), c.ordre);
    // Reading state only while reading.
    EXPECT_EQ(base->GetOptions() & EtatsNetBase::Lecture, 0u);
  }
}

TEST(NetFichierParametresVER, TheTeachersSetIsReadLastInTheOldLayoutsToo) {
  Possede<TBaseEssaiQuillary> base(Construire<TBaseEssaiQuillary>());
  for (const std::string& tag : TousLesTags) base->AjouterBloc(Utf8ToString(tag));
  base->SetVersions({12}, {20, 1});
  base->EnregistrerParametresQuillary();
  Banc banc;
  for (const char* tag : {"GRL", "PCF", "CTCT"}) {
    banc.Chaine(tag);
    banc.U32(0);
  }
  EcrireTym(banc, 12);
  for (const char* tag : {"ANNEE", "LIBL", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP", "PID", "MON"}) {
    banc.Chaine(tag);
    banc.U32(0);
  }
  banc.Chaine("QUILLARY");
  Lire(base.get(), banc);
  EXPECT_TRUE(banc.ToutLu());
}

// The oldest layout (major below 11), written byte by byte.
TEST(NetFichierParametresVER, OldestLayoutFromBytesWrittenByHand) {
  auto base = BaseVersion({10, 0, 0, 0});
  Banc b;
  // 1. Block A: each word holds its own offset, the 32-bit values 1000 + offset; byte 50 = 0x50.
  // The 32-bit value at 28 holds the word at 30 in its high half, the one at 20 the word at 22.
  Byte a[64] = {};
  for (int o : {20, 28, 54}) {
    const Cardinal c = 1000 + o;
    std::memcpy(a + o, &c, 4);
  }
  for (int o : {8, 10, 12, 14, 16, 30, 32, 34, 36, 38, 40, 44, 46, 48, 24, 60}) {
    const Word w = static_cast<Word>(o);
    std::memcpy(a + o, &w, 2);
  }
  a[50] = 0x50;  // word at 22 left 0: given as 2
  b.Brut(a, 64);
  b.U32(0xDEADBEEF);  // 2. 10.0.0.0 is at or above 9.0.0.0
  Byte texte[41] = {45};  // 3. a length beyond the 40 places
  std::memset(texte + 1, 'T', 40);
  b.Brut(texte, 41);
  b.F64(40000);  // 4.
  b.F64(40001);
  for (double d : {41000.0, 41300.0, 41001.0, 41299.0}) b.F64(d);  // 5.
  const auto sous = [&](Jeu jeu, int n) { b.U32(static_cast<int>(jeu) * 100 + n); };
  sous(Jeu::Annee, 1);  // 6.
  sous(Jeu::Annee, 2);
  b.Zeros(256);
  Byte identite[950] = {};
  identite[0] = 3;
  std::memcpy(identite + 1, "CLG", 3);
  b.Brut(identite, 950);
  for (int i = 0; i < 20; ++i) b.U8(static_cast<Byte>(i));
  sous(Jeu::Annee, 3);
  sous(Jeu::Annee, 4);
  for (int i = 0; i < 14; ++i) b.U8(static_cast<Byte>(i + 1));  // 7.
  Byte grille[88] = {};  // 8.
  const Cardinal v4 = 480;
  std::memcpy(grille + 4, &v4, 4);
  b.Brut(grille, 88);
  b.Chaine("LIBH");  // 9. the old name of the labels' block
  b.U32(0);
  sous(Jeu::Identite, 1);
  sous(Jeu::Monoposte, 1);  // 10.
  sous(Jeu::Annee, 5);
  sous(Jeu::Propriete, 1);
  b.Zeros(2);
  b.Zeros(16);
  sous(Jeu::Configuration, 1);  // 11.
  sous(Jeu::Impression, 1);
  sous(Jeu::Impression, 2);
  sous(Jeu::Configuration, 2);
  b.Zeros(24);  // 12.
  b.Zeros(16);  // 13.
  b.Zeros(7);
  b.U32(77);
  b.Zeros(360);  // 14.
  sous(Jeu::Brevet, 1);
  sous(Jeu::Propriete, 2);
  sous(Jeu::Propriete, 3);
  b.Zeros(2 * 616);  // 15.
  sous(Jeu::Identite, 2);  // 16.
  Byte bb[64] = {};  // 17.
  for (int o : {12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}) {
    const Word w = static_cast<Word>(100 + o);
    std::memcpy(bb + o, &w, 2);
  }
  b.Brut(bb, 64);

  Lire(base.get(), b);
  EXPECT_TRUE(b.ToutLu());
  const Journal& j = base->J;

  // Block A's values in the stated order, each with its set, place and width.
  const auto cle = [](Jeu jeu, int place) {
    return std::to_string(static_cast<int>(jeu)) + ":" + std::to_string(place);
  };
  const Evenements blocA{cle(Jeu::Propriete, 8),      cle(Jeu::Propriete, 10),
                         cle(Jeu::Notation, 12),       cle(Jeu::Notation, 14),
                         cle(Jeu::Notation, 16),       cle(Jeu::Configuration, 20),
                         cle(Jeu::Configuration, 28),  cle(Jeu::Notation, 30),
                         cle(Jeu::Impression, 32),     cle(Jeu::AbsenceEleve, 34),
                         cle(Jeu::Grille, 38),         cle(Jeu::Grille, 40),
                         cle(Jeu::Notation, 46),       cle(Jeu::Brevet, 48),
                         cle(Jeu::Notation, 50),       cle(Jeu::Configuration, 54),
                         cle(Jeu::ReglagesBase, 22),   cle(Jeu::AbsenceEleve, 44),
                         cle(Jeu::Monoposte, 36),      cle(Jeu::ExportNotanet, 24),
                         cle(Jeu::ExportNotanet, Places::SecondeValeurExportNotanet),
                         cle(Jeu::Monoposte, 60)};
  ASSERT_GE(j.Evenements.size(), blocA.size());
  EXPECT_EQ(Evenements(j.Evenements.begin(), j.Evenements.begin() + blocA.size()), blocA);
  for (int o : {8, 12, 30, 46}) {
    const TValeurAncienne& v = j.Valeur(o == 8 ? Jeu::Propriete : Jeu::Notation, o);
    EXPECT_EQ(v.Genre, TypeValeurAncienne::Mot);
    EXPECT_EQ(v.Entier, static_cast<Cardinal>(o));
  }
  EXPECT_EQ(j.Valeur(Jeu::Configuration, 54).Genre, TypeValeurAncienne::DoubleMot);
  EXPECT_EQ(j.Valeur(Jeu::Configuration, 54).Entier, 1054u);
  EXPECT_EQ(j.Valeur(Jeu::Notation, 50).Genre, TypeValeurAncienne::Octet);
  EXPECT_EQ(j.Valeur(Jeu::Notation, 50).Entier, 0x50u);
  EXPECT_EQ(j.Valeur(Jeu::ReglagesBase, 22).Entier, 2u);
  EXPECT_EQ(j.Valeur(Jeu::ExportNotanet, Places::SecondeValeurExportNotanet).Entier, 0u);
  EXPECT_EQ(j.Valeur(Jeu::Monoposte, 60).Genre, TypeValeurAncienne::Booleen);
  EXPECT_EQ(j.Valeur(Jeu::Monoposte, 60).Entier, 1u);

  // The short text keeps its 40 places; the dates and bytes where they stand.
  EXPECT_EQ(j.Valeur(Jeu::Propriete, Places::TexteCourt).Texte, String(40, u'T'));
  EXPECT_EQ(j.Valeur(Jeu::Propriete, Places::Octets16 + 8).DateHeure.Valeur, 40001);
  EXPECT_EQ(j.Valeur(Jeu::Annee, Places::DatesAnnee + 24).DateHeure.Valeur, 41299);
  EXPECT_EQ(j.Valeur(Jeu::ReglagesBase, Places::Octets20).Octets.size(), 20u);
  EXPECT_EQ(j.Valeur(Jeu::ReglagesBase, Places::Octets20).Octets[19], 19);
  EXPECT_EQ(j.Valeur(Jeu::Grille, Places::DemiJournees).Octets,
            (Octets{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(j.Valeur(Jeu::Grille, Places::GrilleTym + 4).Entier, 480u);
  EXPECT_EQ(j.Valeur(Jeu::AbsenceEleve, Places::CardinalAbsence).Entier, 77u);
  ASSERT_EQ(j.Etablissements.size(), 1u);
  EXPECT_EQ(j.Etablissements[0].Nom, u"CLG");

  // Sub-blocks, the labels' block and the identity's result in file order.
  Evenements suite;
  for (const std::string& e : j.Evenements)
    if (e.rfind("sous:", 0) == 0 || e == "LIBH" || e == "LIBL" || e.rfind("etab", 0) == 0)
      suite.push_back(e);
  const auto s = [](Jeu jeu, int n) {
    return "sous:" + std::to_string(static_cast<int>(jeu)) + ":" + std::to_string(n);
  };
  EXPECT_EQ(suite, (Evenements{s(Jeu::Annee, 1), s(Jeu::Annee, 2), "etab", s(Jeu::Annee, 3),
                               s(Jeu::Annee, 4), "LIBL", s(Jeu::Identite, 1), "etabBase:7",
                               s(Jeu::Monoposte, 1), s(Jeu::Annee, 5), s(Jeu::Propriete, 1),
                               s(Jeu::Configuration, 1), s(Jeu::Impression, 1),
                               s(Jeu::Impression, 2), s(Jeu::Configuration, 2), s(Jeu::Brevet, 1),
                               s(Jeu::Propriete, 2), s(Jeu::Propriete, 3), s(Jeu::Identite, 2)}));

  // Block B, with the grid duration for a version below 11.0.
  const Evenements blocB{cle(Jeu::Configuration, 112), cle(Jeu::Configuration, 114),
                         cle(Jeu::Configuration, 116), cle(Jeu::Configuration, 118),
                         cle(Jeu::Impression, 120),    cle(Jeu::Impression, 122),
                         cle(Jeu::Grille, 124),        cle(Jeu::AbsenceEleve, 126),
                         cle(Jeu::AbsenceEleve, 128),  cle(Jeu::Configuration, 130),
                         cle(Jeu::Configuration, 132), cle(Jeu::AbsenceEleve, 134),
                         cle(Jeu::Brevet, 136)};
  EXPECT_EQ(Evenements(j.Evenements.end() - 1 - blocB.size(), j.Evenements.end() - 1), blocB);
  EXPECT_EQ(j.Valeur(Jeu::Brevet, 136).Entier, 136u);
  EXPECT_EQ(j.Evenements.back(), "apres");
}

TEST(NetFichierParametresVER, AShortBlockAGivesTodaysDatesAndBlockBIsSkippedWhenShort) {
  auto base = BaseVersion({10});
  Banc b;
  b.Zeros(40);
  const TDateTime avant = Date();
  try {
    Lire(base.get(), b);
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& e) {
    // The rest of the section is missing too.
    EXPECT_EQ(e.Message(),
              u"Erreur lors de la lecture des paramètres de la base: Erreur de lecture du flux");
  }
  const Journal& j = base->J;
  ASSERT_EQ(j.Evenements.size(), 2u);  // nothing of block A
  for (int place : {Places::Octets16, Places::Octets16 + 8}) {
    const TDateTime d = j.Valeur(Jeu::Propriete, place).DateHeure;
    EXPECT_TRUE(d == avant || d == Date());
  }
  EXPECT_EQ(base->GetOptions() & EtatsNetBase::Lecture, 0u);
}

namespace {

// The old teacher file's reader: reads the old area itself and fills one header per base number.
class TFormatterAncienEssai : public TBinaryFormatter, public virtual IFormatterQuillaryAncien {
  QL_CLASS(TFormatterAncienEssai, TBinaryFormatter)

 public:
  TFormatterAncienEssai(TStream* flux, Integer nombreEntetes)
      : TBinaryFormatter(TEncoding::UTF8(), true, flux, false), FNombre(nombreEntetes) {}
  void SetEnteteNombres(const TypeEnteteNombres& entete) override { Donne.push_back(entete[0]); }
  void GetEnteteNombres(TypeEnteteNombres& entete) override {}
  Cardinal GetNombre(const String& nom) override { return 0; }
  void LireParametresAnciens(TNetBase* base, std::vector<TypeEnteteNombres>& entetes) override {
    EnLecture = (base->GetOptions() & EtatsNetBase::Lecture) != 0;
    for (Integer i = 0; i < FNombre; ++i) {
      entetes.emplace_back();
      entetes.back()[0] = 100 + static_cast<Cardinal>(i);
    }
  }
  std::vector<Cardinal> Donne;
  bool EnLecture = false;

 private:
  Integer FNombre;
};

}  // namespace

TEST(NetFichierParametresVER, TheOldTeacherFileReadsItsOwnAreaAndGetsTheHeaderOfTheBasesNumber) {
  for (Integer nombre : {2, 0}) {
    auto base = BaseVersion({20, 1});
    TMemoryStream flux;
    auto* lecteur = Construire<TFormatterAncienEssai>(&flux, nombre);
    const IPtr<IFormatter> tenu(lecteur);
    IPtr<IErreur> erreur;
    CreerPossede<TNetFichierParametresVER>(base.get(), nullptr)->LireParametres(tenu.get(), erreur);
    EXPECT_TRUE(lecteur->EnLecture);
    EXPECT_EQ(base->GetOptions() & EtatsNetBase::Lecture, 0u);
    // Base number 0: the first header; none when the reader gave none.
    EXPECT_EQ(lecteur->Donne, nombre ? std::vector<Cardinal>{100} : std::vector<Cardinal>{});
    EXPECT_EQ(Blocs(base->J), Evenements{});
  }
}

}  // namespace NetFichierParametresVERTests
