// The format-unit toolkit: the descriptors' checks, the choice of layout by kind and version with
// its threshold edges, the reference conversions with their exact errors, and the registration of
// every table built so far compared with a table transcribed from the layouts' identities.
#include <gtest/gtest.h>

#include "engine/base/NetBaseKel.h"
#include "formats/tables/NetTableKel_Civilite.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tests/formats/FormatsEssai.h"

namespace ql {
struct TypeEssaiFormatAligne {
  Cardinal A = 0;
  Byte B = 0;
  Word C = 0;
  Double D = 0;
  Byte E = 0;
};
QL_RECORD(TypeEssaiFormatAligne, A, B, C, D, E)
QL_FORMAT_ALIGNE(TypeEssaiFormatAligne, 24, QL_CHAMP_FORMAT(TypeEssaiFormatAligne, A, 0, 4),
                 QL_CHAMP_FORMAT(TypeEssaiFormatAligne, B, 4, 1), QL_CHAMP_FORMAT(TypeEssaiFormatAligne, C, 6, 2),
                 QL_CHAMP_FORMAT(TypeEssaiFormatAligne, D, 8, 8), QL_CHAMP_FORMAT(TypeEssaiFormatAligne, E, 16, 1))

}  // namespace ql

namespace DeclarationFormatTest {
using namespace ql;
using namespace ql::essai_formats;

// ---- Descriptors: a slip in a transcription does not compile -----------------------------------

using C = Formats::TypeChampFormat;
// Name, position, width, C++ offset, C++ size, alignment, string.
constexpr C Empaquete[] = {{"A", 0, 4, 0, 4, 4, false}, {"B", 4, 4, 8, 32, 8, true}, {"C", 8, 1, 40, 1, 1, false}};
static_assert(Formats::VerifierEmpaquete(Empaquete, 9, 48));
constexpr C Trou[] = {{"A", 0, 4, 0, 4, 4, false}, {"C", 5, 1, 4, 1, 1, false}};
static_assert(!Formats::VerifierEmpaquete(Trou, 6, 8));  // a gap in a packed layout
constexpr C Large[] = {{"A", 0, 2, 0, 4, 4, false}};
static_assert(!Formats::VerifierEmpaquete(Large, 2, 4));  // a width that is not the type's
static_assert(!Formats::VerifierEmpaquete(Empaquete, 10, 48));  // a size off by one
constexpr C Impair[] = {{"A", 0, 1, 0, 1, 1, false}, {"W", 1, 2, 1, 2, 2, false}};
static_assert(!Formats::VerifierAligne(Impair, 4, 4));  // a word at an odd offset
constexpr C NonArrondi[] = {{"A", 0, 4, 0, 4, 4, false}, {"B", 4, 1, 4, 1, 1, false}};
static_assert(!Formats::VerifierAligne(NonArrondi, 5, 5));  // size not rounded up
static_assert(Formats::VerifierAligne(NonArrondi, 8, 8));

TEST(DeclarationFormat, DescriptorsNameEveryFieldOfTheRecordInOrder) {
  const auto verifier = [](PTypeInfo type, std::span<const Formats::TypeChampFormat> champs) {
    SCOPED_TRACE(std::string(type->Name));
    ASSERT_EQ(type->Fields.size(), champs.size());
    for (std::size_t i = 0; i < champs.size(); ++i) EXPECT_EQ(type->Fields[i].Name, champs[i].Nom);
  };
  verifier(TypeInfoOf<TypeEssaiFormatAligne>(), DescriptionFormatTrait<TypeEssaiFormatAligne>::Champs);
  verifier(TypeInfoOf<TypeNetCivilite>(), DescriptionFormatTrait<TypeNetCivilite>::Champs);
  verifier(TypeInfoOf<TypeNetCiviliteVERAvant12_0_0>(), DescriptionFormatTrait<TypeNetCiviliteVERAvant12_0_0>::Champs);
  verifier(TypeInfoOf<TypeNetCiviliteVERAvant11_0_0>(), DescriptionFormatTrait<TypeNetCiviliteVERAvant11_0_0>::Champs);
  verifier(TypeInfoOf<TypeNetCiviliteTYMAvant1600>(), DescriptionFormatTrait<TypeNetCiviliteTYMAvant1600>::Champs);
}

// ---- Choice of the layout --------------------------------------------------------------------

TNetXi* A(TNetBase*, TOpenArray<Byte>, const String&, TXiClientServeur_*, TBaseXi*) { return nullptr; }
TNetXi* B(TNetBase*, TOpenArray<Byte>, const String&, TXiClientServeur_*, TBaseXi*) { return nullptr; }
TNetXi* Q(TNetBase*, TOpenArray<Byte>, const String&, TXiClientServeur_*, TBaseXi*) { return nullptr; }
TNetXi* T(TNetBase*, TOpenArray<Byte>, const String&, TXiClientServeur_*, TBaseXi*) { return nullptr; }
TNetXi* Courante(TNetBase*, TOpenArray<Byte>, const String&, TXiClientServeur_*, TBaseXi*) { return nullptr; }

TEST(DeclarationFormat, FirstRuleThatHoldsChoosesAndThresholdsCompareAsVersions) {
  const Formats::TypeRegleFormat regles[] = {{3, 11, &Q, true}, {3, 11, &A}, {3, 12, &B}, {Formats::TousGenres, 20, &T}};
  const Formats::TypeVersionMinimale minimums[] = {{1, 20}, {3, 12}};
  const Formats::TypeDeclarationFormat d{u"ESSAI", u"", nullptr, minimums, regles, &Courante};
  struct Cas {
    Integer Genre;
    std::vector<Byte> Version;
    bool Quillary;
    TInstanciationNetXi Attendu;
  };
  const Cas cas[] = {
      {3, {10, 9, 9, 9}, false, &A}, {3, {10, 0}, true, &Q},  {3, {11}, false, &B},
      {3, {11, 0, 0, 0}, false, &B}, {3, {12}, false, &T},    {3, {19, 9}, false, &T},
      {3, {20}, false, &Courante},   {2, {10}, false, &T},    {1, {19, 9, 9, 9}, false, &T},
      {1, {20, 0, 0, 0}, false, &Courante},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Genre);
    SCOPED_TRACE(c.Version.size());
    EXPECT_EQ(Formats::ChoisirClasse(d, c.Genre, Type_Version::FabriqueVersion(c.Version, u""), c.Quillary),
              c.Attendu);
  }
  EXPECT_EQ(Formats::VersionMinimale(d, 1), (std::vector<Byte>{20, 0, 0, 0}));
  EXPECT_EQ(Formats::VersionMinimale(d, 3), (std::vector<Byte>{12, 0, 0, 0}));
  EXPECT_TRUE(Formats::VersionMinimale(d, 2).empty());
}

// ---- Registration of the tables built so far ---------------------------------------------------

// Transcribed from the layouts' identities: tag, own file, class by kind and data version ("" =
// no data in that base), and the format options then (markers, field by field, blank skipped).
struct Ligne {
  const char16_t* Tag;
  const char16_t* Extension;
  Integer Genre;
  std::vector<Byte> Version;
  const char16_t* Classe;
  bool Marqueurs, ChampParChamp, Vides;
};

const std::vector<Ligne>& Registrations() {
  static const std::vector<Ligne> lignes = {
      // Levels, options, groups, report-card templates, appreciations, mentions, orientations,
      // subject groupings, MEF.
      {u"NIVEAU", u".NIV", 1, {19, 9, 9, 9}, u"", true, true, false},
      {u"NIVEAU", u".NIV", 1, {20, 0, 0, 0}, u"TNetNiveauKelvraAvant21_0_0", true, true, false},
      {u"NIVEAU", u".NIV", 1, {21}, u"TNetNiveau", true, true, false},
      {u"NIVEAU", u".NIV", 3, {10, 5}, u"TNetNiveauVERAvant11_0_0", false, false, true},
      {u"NIVEAU", u".NIV", 3, {11, 0}, u"TNetNiveauVERAvant12_0_0", true, true, true},
      {u"NIVEAU", u".NIV", 3, {12}, u"TNetNiveauKelvraAvant21_0_0", true, true, false},
      {u"NIVEAU", u".NIV", 2, {15, 2}, u"TNetNiveauTYMAvant1600", false, true, true},
      {u"NIVEAU", u".NIV", 2, {16}, u"TNetNiveauKelvraAvant21_0_0", true, true, false},
      {u"NIVEAU", u".NIV", 2, {21}, u"TNetNiveau", true, true, false},
      {u"NIVEAU", u".NIV", 4, {9}, u"TNetNiveauKelvraAvant21_0_0", true, true, false},
      {u"OPTION", u".OPT", 1, {19}, u"", true, true, false},
      {u"OPTION", u".OPT", 2, {15, 9}, u"", true, true, false},
      {u"OPTION", u".OPT", 2, {16}, u"", true, true, false},  // [16] is below [16,0,0,0]
      {u"OPTION", u".OPT", 2, {16, 0, 0, 0}, u"TNetOptionKelAvant2000", true, true, false},
      {u"OPTION", u".OPT", 3, {10}, u"TNetOptionVERAvant11_0_0", false, false, true},
      {u"OPTION", u".OPT", 3, {11}, u"TNetOptionKelAvant2000", true, true, true},
      {u"OPTION", u".OPT", 3, {20}, u"TNetOption", true, true, false},
      {u"OPTION", u".OPT", 4, {20}, u"TNetOption", true, true, false},
      {u"GROUPE", u".GRO", 1, {19, 9, 9, 9}, u"", true, true, false},
      {u"GROUPE", u".GRO", 1, {20, 0, 0, 0}, u"TNetGroupeAvant21", true, true, false},
      {u"GROUPE", u".GRO", 1, {21}, u"TNetGroupe", true, true, false},
      {u"GROUPE", u".GRO", 2, {15}, u"TNetGroupeTYMAvantKelvra", false, true, true},
      {u"GROUPE", u".GRO", 2, {19}, u"TNetGroupeTYMAvantKelvra", true, true, false},
      {u"GROUPE", u".GRO", 2, {20}, u"TNetGroupeAvant21", true, true, false},
      {u"GROUPE", u".GRO", 3, {10, 5}, u"TNetGroupeVERAvant11_0_0", false, false, true},
      {u"GROUPE", u".GRO", 3, {11}, u"TNetGroupeVERAvant12_0_0", true, true, true},
      {u"GROUPE", u".GRO", 3, {12}, u"TNetGroupeVERAvantKelvra", true, true, false},
      {u"GROUPE", u".GRO", 3, {19, 9}, u"TNetGroupeVERAvantKelvra", true, true, false},
      {u"GROUPE", u".GRO", 3, {20}, u"TNetGroupeAvant21", true, true, false},
      {u"GROUPE", u".GRO", 3, {21}, u"TNetGroupe", true, true, false},
      {u"GROUPE", u".GRO", 4, {9}, u"TNetGroupeAvant21", true, true, false},
      {u"GROUPEGEP", u"", 1, {19}, u"", true, true, false},
      {u"GROUPEGEP", u"", 1, {20, 0, 0, 0}, u"TNetGroupeGEP", true, true, false},
      {u"GROUPEGEP", u"", 3, {11, 9}, u"", true, true, false},
      {u"GROUPEGEP", u"", 3, {12}, u"", true, true, false},
      {u"GROUPEGEP", u"", 3, {12, 0, 0, 0}, u"TNetGroupeGEPKelAvant2000", true, true, false},
      {u"GROUPEGEP", u"", 2, {15}, u"TNetGroupeGEPTYMAvant1600", false, true, true},
      {u"GROUPEGEP", u"", 2, {16}, u"TNetGroupeGEPKelAvant2000", true, true, false},
      {u"GROUPEGEP", u"", 2, {20}, u"TNetGroupeGEP", true, true, false},
      {u"GROUPEGEP", u"", 4, {19}, u"TNetGroupeGEPKelAvant2000", true, true, false},
      {u"BULLETIN", u".BUL", 1, {19}, u"", true, true, false},
      {u"BULLETIN", u".BUL", 1, {20, 0, 0, 0}, u"TNetBulletinAvant21_0_0", true, true, false},
      {u"BULLETIN", u".BUL", 2, {19, 9}, u"", true, true, false},
      {u"BULLETIN", u".BUL", 2, {20, 0, 0, 0}, u"TNetBulletinAvant21_0_0", true, true, false},
      {u"BULLETIN", u".BUL", 2, {21}, u"TNetBulletin", true, true, false},
      {u"BULLETIN", u".BUL", 3, {10}, u"TNetBulletinVERAvant11_0_0", false, false, true},
      {u"BULLETIN", u".BUL", 3, {11, 5}, u"TNetBulletinVERAvant12_0_0", true, true, true},
      {u"BULLETIN", u".BUL", 3, {12}, u"TNetBulletinVERAvantKelvra", true, true, false},
      {u"BULLETIN", u".BUL", 3, {20}, u"TNetBulletinAvant21_0_0", true, true, false},
      {u"BULLETIN", u".BUL", 3, {21}, u"TNetBulletin", true, true, false},
      {u"BULLETIN", u".BUL", 4, {9}, u"TNetBulletinAvant21_0_0", true, true, false},
      {u"APPRECIATION", u".APS", 1, {19}, u"", true, true, false},
      {u"APPRECIATION", u".APS", 1, {20, 0, 0, 0}, u"TNetAppreciation", true, true, false},
      {u"APPRECIATION", u".APS", 2, {16}, u"", true, true, false},
      {u"APPRECIATION", u".APS", 2, {20, 0, 0, 0}, u"TNetAppreciation", true, true, false},
      {u"APPRECIATION", u".APS", 3, {10}, u"TNetAppreciationVERAvant11_0_0", false, false, true},
      {u"APPRECIATION", u".APS", 3, {11}, u"TNetAppreciationVERAvantKelvra", true, true, true},
      {u"APPRECIATION", u".APS", 3, {19, 9}, u"TNetAppreciationVERAvantKelvra", true, true, false},
      {u"APPRECIATION", u".APS", 3, {20}, u"TNetAppreciation", true, true, false},
      {u"APPRECIATION", u".APS", 4, {9}, u"TNetAppreciation", true, true, false},
      {u"APPRECIATIONANNUELLE", u".APA", 2, {19}, u"", true, true, false},
      {u"APPRECIATIONANNUELLE", u".APA", 3, {10, 5}, u"TNetAppreciationAnnuelleVERAvant11_0_0", false, false, true},
      {u"APPRECIATIONANNUELLE", u".APA", 3, {12}, u"TNetAppreciationAnnuelleVERAvantKelvra", true, true, false},
      {u"APPRECIATIONANNUELLE", u".APA", 1, {20, 0, 0, 0}, u"TNetAppreciationAnnuelle", true, true, false},
      {u"APPRECIATIONGENERIQUE", u".AGN", 3, {10}, u"TNetAppreciationGeneriqueVERAvant11_0_0", false, false, true},
      {u"APPRECIATIONGENERIQUE", u".AGN", 3, {11}, u"TNetAppreciationGenerique", true, true, true},
      {u"APPRECIATIONGENERIQUE", u".AGN", 1, {20}, u"", true, true, false},
      {u"APPRECIATIONGENERIQUE", u".AGN", 2, {20, 0, 0, 0}, u"TNetAppreciationGenerique", true, true, false},
      {u"MENTION", u".MET", 3, {9, 9}, u"", true, true, false},
      {u"MENTION", u".MET", 3, {10}, u"", true, true, false},  // [10] is below [10,0,0,0]
      {u"MENTION", u".MET", 3, {10, 0, 0, 0}, u"TNetMentionVERAvant11_0_0", false, false, true},
      {u"MENTION", u".MET", 3, {11}, u"TNetMentionVERAvantKelvra", true, true, true},
      {u"MENTION", u".MET", 3, {20}, u"TNetMention", true, true, false},
      {u"MENTION", u".MET", 1, {19}, u"", true, true, false},
      {u"MENTION", u".MET", 2, {20, 0, 0, 0}, u"TNetMention", true, true, false},
      {u"MENTION", u".MET", 4, {9}, u"TNetMention", true, true, false},
      {u"NATURE", u".NAT", 3, {10}, u"TNetNatureVERAvant11_0_0", false, false, true},
      {u"NATURE", u".NAT", 3, {12}, u"TNetNatureVERAvantKelvra", true, true, false},
      {u"NATURE", u".NAT", 3, {20}, u"TNetNature", true, true, false},
      {u"NATURE", u".NAT", 2, {19}, u"", true, true, false},
      {u"NATURE", u".NAT", 1, {20, 0, 0, 0}, u"TNetNature", true, true, false},
      {u"NATURE", u".NAT", 5, {1}, u"TNetNature", true, true, false},
      {u"MODELEORIENTATION", u".MOO", 3, {10, 5}, u"TNetModeleOrientationVERAvant11_0_0", false, false, true},
      {u"MODELEORIENTATION", u".MOO", 3, {11}, u"TNetModeleOrientationVERAvantKelvra", true, true, true},
      {u"MODELEORIENTATION", u".MOO", 1, {19}, u"", true, true, false},
      {u"MODELEORIENTATION", u".MOO", 2, {20, 0, 0, 0}, u"TNetModeleOrientation", true, true, false},
      {u"MODELEORIENTATION", u".MOO", 3, {21}, u"TNetModeleOrientation", true, true, false},
      {u"AVISORIENTATION", u"", 1, {19}, u"", true, true, false},
      {u"AVISORIENTATION", u"", 1, {20, 0, 0, 0}, u"TNetAvisOrientation", true, true, false},
      {u"AVISORIENTATION", u"", 2, {15, 9}, u"", true, true, false},
      {u"AVISORIENTATION", u"", 2, {16, 0, 0, 0}, u"TNetAvisOrientation", true, true, false},
      {u"AVISORIENTATION", u"", 3, {11}, u"", true, true, false},
      {u"AVISORIENTATION", u"", 3, {12, 0, 0, 0}, u"TNetAvisOrientation", true, true, false},
      {u"AVISORIENTATION", u"", 4, {9}, u"TNetAvisOrientation", true, true, false},
      {u"AVISCHEFDETABLISSEMENT", u"", 3, {20, 9}, u"", true, true, false},
      {u"AVISCHEFDETABLISSEMENT", u"", 3, {21, 0, 0, 0}, u"TNetAvisChefDEtablissement", true, true, false},
      {u"AVISCHEFDETABLISSEMENT", u"", 1, {21}, u"", true, true, false},
      {u"AVISCHEFDETABLISSEMENT", u"", 4, {21, 0, 0, 0}, u"TNetAvisChefDEtablissement", true, true, false},
      {u"COMMENTAIREORIENTATION", u"", 2, {20}, u"", true, true, false},
      {u"COMMENTAIREORIENTATION", u"", 1, {21, 0, 0, 0}, u"TNetCommentaireOrientation", true, true, false},
      {u"METAMATIERE", u".MTM", 3, {10}, u"TNetMetaMatiereVERAvant11_0_0", false, false, true},
      {u"METAMATIERE", u".MTM", 3, {11, 5}, u"TNetMetaMatiereVERAvant12_0_0", true, true, true},
      {u"METAMATIERE", u".MTM", 3, {12}, u"TNetMetaMatiereVerAvant2000", true, true, false},
      {u"METAMATIERE", u".MTM", 3, {20}, u"TNetMetaMatiere", true, true, false},
      {u"METAMATIERE", u".MTM", 2, {15, 9}, u"", true, true, false},
      {u"METAMATIERE", u".MTM", 2, {16, 0, 0, 0}, u"TNetMetaMatiereTYMAvant20_0_0", true, true, false},
      {u"METAMATIERE", u".MTM", 2, {20}, u"TNetMetaMatiere", true, true, false},
      {u"METAMATIERE", u".MTM", 1, {19}, u"", true, true, false},
      {u"METAMATIERE", u".MTM", 1, {20, 0, 0, 0}, u"TNetMetaMatiere", true, true, false},
      {u"MEFSTAT4GEP", u"", 3, {11}, u"", true, true, false},
      {u"MEFSTAT4GEP", u"", 3, {12, 0, 0, 0}, u"TNetMEFStat4GEPKelAvant2000", true, true, false},
      {u"MEFSTAT4GEP", u"", 2, {15}, u"TNetMEFStat4GEPKelAvant2000", false, true, true},
      {u"MEFSTAT4GEP", u"", 1, {20, 0, 0, 0}, u"TNetMEFStat4GEP", true, true, false},
      {u"MEFGEP", u"", 3, {11, 9}, u"", true, true, false},
      {u"MEFGEP", u"", 3, {12, 0, 0, 0}, u"TNetMEFGEPKelAvant2000", true, true, false},
      {u"MEFGEP", u"", 2, {15}, u"TNetMEFGEPTYMAvant1600", false, true, true},
      {u"MEFGEP", u"", 2, {16}, u"TNetMEFGEPKelAvant2000", true, true, false},
      {u"MEFGEP", u"", 1, {19}, u"", true, true, false},
      {u"MEFGEP", u"", 4, {20}, u"TNetMEFGEP", true, true, false},
      {u"MEF", u".MEF", 3, {10, 0, 0, 9}, u"TNetMEFVERAvant10_0_1", false, false, true},
      {u"MEF", u".MEF", 3, {10, 0, 1}, u"TNetMEFVERAvant11_0_0", false, false, true},
      {u"MEF", u".MEF", 3, {11}, u"TNetMEFVERAvant12_0_0", true, true, true},
      {u"MEF", u".MEF", 3, {12}, u"TNetMEFVERAvant2000", true, true, false},
      {u"MEF", u".MEF", 3, {20}, u"TNetMEF", true, true, false},
      {u"MEF", u".MEF", 2, {15}, u"TNetMEFTYMAvant2000", false, true, true},
      {u"MEF", u".MEF", 2, {20}, u"TNetMEF", true, true, false},
      {u"MEF", u".MEF", 1, {19}, u"", true, true, false},
      {u"MEF", u".MEF", 1, {20, 0, 0, 0}, u"TNetMEF", true, true, false},
      {u"MEF", u".MEF", 4, {19}, u"TNetMEF", true, true, false},
      // (end of the block of levels to MEF)
      // The guardian pairs of older bases and the pupils' tables.
      {u"RESPONSABLES", u".REP", 3, {10, 9, 9, 9}, u"TNetResponsablesVERAvant11_0_0", false, false, true},
      {u"RESPONSABLES", u".REP", 2, {10}, u"TNetResponsablesVERAvant11_0_0", false, false, true},
      {u"RESPONSABLES", u".REP", 3, {11}, u"", true, true, false},
      {u"RESPONSABLES", u".REP", 1, {20, 0, 0, 0}, u"", true, true, false},
      {u"ELEVE", u".ELE", 1, {21}, u"TNetEleve", true, true, false},
      {u"ELEVE", u".ELE", 1, {20, 9, 9, 9}, u"TNetEleveAvant21", true, true, false},
      {u"ELEVE", u".ELE", 4, {19}, u"TNetEleve", true, true, false},
      {u"ELEVE", u".ELE", 2, {19}, u"", true, true, false},  // older layouts not read yet
      {u"ELEVE", u".ELE", 3, {12}, u"", true, true, false},
      {u"ELEVE", u".ELE", 3, {20}, u"TNetEleveAvant21", true, true, false},
      {u"MATIERE", u".MAT", 1, {20}, u"", true, true, false},
      {u"MATIERE", u".MAT", 1, {20, 0, 0, 0}, u"TNetMatiere", true, true, false},
      {u"MATIERE", u".MAT", 2, {15}, u"TNetMatiereTYMAvant1600", false, true, true},
      {u"MATIERE", u".MAT", 2, {16}, u"TNetMatiereTYMAvant2000", true, true, false},
      {u"MATIERE", u".MAT", 2, {20}, u"TNetMatiere", true, true, false},
      {u"MATIERE", u".MAT", 3, {11, 9}, u"", true, true, false},  // older layouts not read yet
      {u"MATIERE", u".MAT", 3, {12}, u"TNetMatiere", true, true, false},
      {u"MATIEREGEP", u"", 1, {20}, u"", true, true, false},
      {u"MATIEREGEP", u"", 1, {20, 0, 0, 0}, u"TNetMatiereGEP", true, true, false},
      {u"MATIEREGEP", u"", 3, {11, 9}, u"", true, true, false},
      {u"MATIEREGEP", u"", 3, {12, 0, 0, 0}, u"TNetMatiereGEPKelAvant20_0_0", true, true, false},
      {u"MATIEREGEP", u"", 2, {15}, u"TNetMatiereGEPTYMAvant1600", false, true, true},
      {u"MATIEREGEP", u"", 2, {16}, u"TNetMatiereGEPKelAvant20_0_0", true, true, false},
      {u"MATIEREGEP", u"", 4, {20}, u"TNetMatiereGEP", true, true, false},
      // The tables of the first format units.
      {u"CIVILITE", u".CIV", 1, {19, 9, 9, 9}, u"", true, true, false},
      {u"CIVILITE", u".CIV", 1, {20}, u"", true, true, false},  // [20] is below [20,0,0,0]
      {u"CIVILITE", u".CIV", 1, {20, 0, 0, 0}, u"TNetCivilite", true, true, false},
      {u"CIVILITE", u".CIV", 3, {10, 5}, u"TNetCiviliteVERAvant11_0_0", false, false, true},
      {u"CIVILITE", u".CIV", 3, {11, 0}, u"TNetCiviliteVERAvant12_0_0", true, true, true},
      {u"CIVILITE", u".CIV", 3, {12, 0}, u"TNetCivilite", true, true, false},
      {u"CIVILITE", u".CIV", 2, {15, 2}, u"TNetCiviliteTYMAvant1600", false, true, true},
      {u"CIVILITE", u".CIV", 2, {16, 0}, u"TNetCivilite", true, true, false},
      {u"CIVILITE", u".CIV", 4, {9}, u"TNetCivilite", true, true, false},
      {u"CIVILITE", u".CIV", 5, {1}, u"TNetCivilite", true, true, false},
      {u"CALENDRIER", u"", 1, {19, 9, 9, 9}, u"", true, true, false},
      {u"CALENDRIER", u"", 1, {20, 0, 0, 0}, u"TNetCalendrier", true, true, false},
      {u"CALENDRIER", u"", 3, {12}, u"", true, true, false},
      {u"CALENDRIER", u"", 3, {12, 0, 0, 0}, u"TNetCalendrierKelAvant2000", true, true, false},
      {u"CALENDRIER", u"", 2, {10}, u"TNetCalendrierKelAvant2000", false, false, true},
      {u"CALENDRIER", u"", 2, {20}, u"TNetCalendrier", true, true, false},
      {u"COMPAGNIEASSURANCE", u"", 2, {19}, u"", true, true, false},
      {u"COMPAGNIEASSURANCE", u"", 4, {20, 0, 0, 0}, u"TNetCompagnieAssurance", true, true, false},
      {u"COEFFICIENTGENERAL", u".COE", 3, {10}, u"TNetCoefficientGeneralVERAvant11_0_0", false, false, true},
      {u"COEFFICIENTGENERAL", u".COE", 3, {11}, u"TNetCoefficientGeneral", true, true, true},
      {u"COEFFICIENTGENERAL", u".COE", 2, {19}, u"", true, true, false},
      {u"COEFFICIENTGENERAL", u".COE", 1, {20, 0, 0, 0}, u"TNetCoefficientGeneral", true, true, false},
      {u"AUTHENTIFIANT", u"", 2, {15}, u"", true, true, false},
      {u"AUTHENTIFIANT", u"", 2, {16, 0, 0, 0}, u"TNetAuthentifiant", true, true, false},
      {u"AUTHENTIFIANT", u"", 3, {11}, u"", true, true, false},
      {u"AUTHENTIFIANT", u"", 3, {12, 0, 0, 0}, u"TNetAuthentifiant", true, true, false},
      {u"AUTHENTIFIANT", u"", 4, {8, 0, 2}, u"TNetAuthentifiant", true, true, false},
      {u"RAPPORTDIMPORT", u".RAI", 4, {9}, u"", true, true, false},
      {u"RAPPORTDIMPORT", u".RAI", 4, {10, 0, 0, 0}, u"TNetRapportDImport", true, true, false},
      {u"RAPPORTDIMPORT", u".RAI", 3, {19}, u"", true, true, false},
      {u"ANNEEPRECEDENTE", u"", 3, {19}, u"", true, true, false},
      {u"ANNEEPRECEDENTE", u"", 2, {20, 0, 0, 0}, u"TNetAnneePrecedente", true, true, false},
      {u"AHE", u"", 3, {19, 0, 0, 0}, u"TNetAHEKELAvant20_0_0", true, true, false},
      {u"AHE", u"", 2, {15}, u"TNetAHEKELAvant20_0_0", false, true, true},
      {u"AHE", u"", 1, {20, 0, 0, 0}, u"TNetAHE", true, true, false},
      {u"ALIGNEMENTPREVISIONNEL", u"", 3, {19}, u"", true, true, false},
      {u"ALIGNEMENTPREVISIONNEL", u"", 2, {14}, u"TNetAlignementPrevisionnel", false, false, true},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", u"", 1, {20, 0, 0, 0}, u"TNetAlignementMatierePrevisionnel", true, true, false},
      {u"SALLE", u"", 2, {15}, u"TNetSalleTYMAvant1600", false, true, true},
      {u"SALLE", u"", 2, {16}, u"TNetSalle", true, true, false},
      {u"SALLE", u"", 3, {11}, u"", true, true, false},
      {u"SALLEGEP", u"", 3, {19, 0, 0, 0}, u"TNetSalleGEPKelAvant20_0_0", true, true, false},
      {u"SALLEGEP", u"", 2, {20}, u"TNetSalleGEP", true, true, false},
      {u"RELATIONSALLES", u"", 2, {12}, u"TNetRelationSalles", false, false, true},
      {u"PAYS", u".PAY", 3, {10}, u"TNetPaysVERAvant11_0_0", false, false, true},
      {u"PAYS", u".PAY", 3, {11}, u"TNetPaysKelAvant2000", true, true, true},
      {u"PAYS", u".PAY", 1, {19}, u"", true, true, false},
      {u"PAYS", u".PAY", 2, {20}, u"TNetPays", true, true, false},
      {u"PROFESSION", u".PON", 3, {9}, u"", true, true, false},
      {u"PROFESSION", u".PON", 3, {10, 0, 0, 0}, u"TNetProfessionVERAvant11_0_0", false, false, true},
      {u"PROFESSION", u".PON", 2, {15}, u"TNetProfessionTYMAvant1600", false, true, true},
      {u"PROFESSION", u".PON", 2, {16}, u"TNetProfessionKelAvant2000", true, true, false},
      {u"PROVENANCE", u".PRV", 3, {10, 0, 0, 0}, u"TNetProvenanceAvantKelvra", false, false, true},
      {u"PROVENANCE", u".PRV", 2, {16}, u"TNetProvenanceKelAvant2000", true, true, false},
      {u"REGIMESORTIE", u"", 3, {12, 0, 0, 0}, u"TNetRegimeSortieKelAvant2000", true, true, false},
      {u"REGIMESORTIE", u"", 4, {20}, u"TNetRegimeSortie", true, true, false},
      {u"REGIMEELEVE", u".RGM", 3, {10}, u"TNetRegimeEleveVERAvant11_0_0", false, false, true},
      {u"REGIMEELEVE", u".RGM", 3, {11}, u"TNetRegimeEleveVERAvant12_0_0", true, true, true},
      {u"REGIMEELEVE", u".RGM", 2, {15}, u"TNetRegimeTYMAvant1600", false, true, true},
      {u"REGIMEELEVE", u".RGM", 1, {19}, u"", true, true, false},
      {u"REGIMEELEVE", u".RGM", 3, {12}, u"TNetRegimeEleve", true, true, false},
      {u"POLEDISCIPLINAIRE", u"", 2, {19}, u"TNetPoleDisciplinaireTYMAvantKelvra", true, true, false},
      {u"POLEDISCIPLINAIRE", u"", 2, {20}, u"TNetPoleDisciplinaire", true, true, false},
      {u"POLEDISCIPLINAIRE", u"", 3, {19, 9}, u"", true, true, false},
      {u"FICHIEREXTERNE", u".SFX", 3, {10}, u"", true, true, false},
      {u"FICHIEREXTERNE", u".SFX", 3, {11, 0, 0, 0}, u"TNetFichierExterneVERAvant12_0_0", true, true, true},
      {u"FICHIEREXTERNE", u".SFX", 3, {12}, u"TNetFichierExterne", true, true, false},
      {u"FICHIEREXTERNE", u".SFX", 2, {15}, u"", true, true, false},
      {u"FICHIEREXTERNE", u".SFX", 1, {20, 0, 0, 0}, u"TNetFichierExterne", true, true, false},
      {u"TEXTE", u".TLG", 3, {10}, u"TNetTexteVERAvant11_0_0", false, false, true},
      {u"TEXTE", u".TLG", 3, {11, 9}, u"TNetTexteVerAvant1200", true, true, true},
      {u"TEXTE", u".TLG", 3, {12}, u"", true, true, false},
      // Classes: current, earlier years' and forecast. Product bases before 20 and timetabling
      // bases before 16 declare no class file yet.
      {u"CLASSE", u".CLA", 3, {19, 9}, u"", true, true, false},
      {u"CLASSE", u".CLA", 3, {20}, u"TNetClasse", true, true, false},
      {u"CLASSE", u".CLA", 2, {15, 9}, u"", true, true, false},
      {u"CLASSE", u".CLA", 2, {16}, u"TNetClasseTYMAvantKelvra", true, true, false},
      {u"CLASSE", u".CLA", 2, {19, 9}, u"TNetClasseTYMAvantKelvra", true, true, false},
      {u"CLASSE", u".CLA", 2, {20}, u"TNetClasse", true, true, false},
      {u"CLASSE", u".CLA", 1, {19, 9, 9, 9}, u"", true, true, false},
      {u"CLASSE", u".CLA", 1, {20, 0, 0, 0}, u"TNetClasse", true, true, false},
      {u"CLASSE", u".CLA", 4, {19}, u"TNetClasse", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 3, {11, 9}, u"", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 3, {12}, u"", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 3, {12, 0, 0, 0}, u"TNetClasseHistorique", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 2, {15, 9}, u"", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 2, {16, 0, 0, 0}, u"TNetClasseHistoriqueTYMAvant20_0_0", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 2, {19, 9}, u"TNetClasseHistoriqueTYMAvant20_0_0", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 2, {20}, u"TNetClasseHistorique", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 1, {19}, u"", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 1, {20, 0, 0, 0}, u"TNetClasseHistorique", true, true, false},
      {u"CLASSEHISTORIQUE", u"", 4, {9}, u"TNetClasseHistorique", true, true, false},
      {u"CLASSEPREV", u"", 3, {11, 9}, u"", true, true, false},
      {u"CLASSEPREV", u"", 3, {12, 0, 0, 0}, u"TNetClassePrev", true, true, false},
      {u"CLASSEPREV", u"", 2, {15, 9}, u"TNetClassePrevTYMAvant1600", false, true, true},
      {u"CLASSEPREV", u"", 2, {16}, u"TNetClassePrev", true, true, false},
      {u"CLASSEPREV", u"", 1, {19}, u"", true, true, false},
      {u"CLASSEPREV", u"", 1, {20, 0, 0, 0}, u"TNetClassePrev", true, true, false},
      {u"CLASSEPREV", u"", 4, {9}, u"TNetClassePrev", true, true, false},
  };
  return lignes;
}

TEST(DeclarationFormat, InstantiatorsRegisterWhatTheLayoutTablesSay) {
  for (const Ligne& l : Registrations()) {
    String trace = String(l.Tag) + u" kind " + IntToStr(l.Genre) + u" version";
    for (const Byte v : l.Version) trace += u" " + IntToStr(v);
    SCOPED_TRACE(StringToUtf8(trace));
    // The base's declaration order knows the table under that tag and extension.
    bool connu = false;
    for (const TDeclarationTableKel& d : NetBaseKel::OrdreDeclaration())
      if (d.Tag == l.Tag) {
        connu = true;
        EXPECT_EQ(String(d.Extension), String(l.Extension));
      }
    EXPECT_TRUE(connu);
    BaseFormats b(l.Genre, l.Version);
    EXPECT_EQ(b.Classe(l.Tag), String(l.Classe));
    if (TNetXi* f = b.Fichier(l.Tag)) {
      EXPECT_EQ(f->GetOptions().MarqueursArticles, l.Marqueurs);
      EXPECT_EQ(f->GetOptions().SerialisateurType, l.ChampParChamp);
      EXPECT_EQ(f->GetOptions().IgnorerArticlesVides, l.Vides);
      EXPECT_FALSE(f->GetOptions().ArticlesBruts);
    }
  }
}

TEST(DeclarationFormat, ReferencesGiveTheExactErrorPairAndTheRecordStaysWithZero) {
  BaseFormats b(3, {21, 0, 0, 13});
  TNetXi* fichier = b.Fichier(u"CIVILITE");
  ASSERT_TRUE(fichier);
  IPtr<IErreur> erreur;
  Formats::TContexteConversion c{fichier, erreur, TypeNetCommande::C};
  struct Net {
    Cardinal IdentY;
  };
  struct Mem {
    Cardinal NumeroY = 99;
  };
  using Obligatoire = Formats::Reference<&Net::IdentY, &Mem::NumeroY, TXiCivilite>;
  using Optionnelle = Formats::Reference<&Net::IdentY, &Mem::NumeroY, TXiCivilite, Formats::TypeReference::Optionnelle>;
  using ParDefaut = Formats::Reference<&Net::IdentY, &Mem::NumeroY, TXiCivilite, Formats::TypeReference::ParDefaut, 7>;
  Mem m;
  Optionnelle::Lire(Net{0}, m, c);
  EXPECT_EQ(m.NumeroY, 0u);
  EXPECT_EQ(erreur, nullptr);
  ParDefaut::Lire(Net{42}, m, c);
  EXPECT_EQ(m.NumeroY, 7u);
  EXPECT_EQ(erreur, nullptr);
  m.NumeroY = 99;
  Obligatoire::Lire(Net{42}, m, c);
  EXPECT_EQ(m.NumeroY, 0u);
  ASSERT_TRUE(erreur);
  const IPtr<IResultat> r = QueryAs<IResultat>(erreur.get());
  const auto messages = Messages(r.get());
  EXPECT_EQ(messages[0], u"Erreur conversion déserialisation TXiCivilite");
  EXPECT_TRUE(Contient(messages, u"Article inexistant TXiCivilite - IDENT = 42"));
  erreur = nullptr;
  Obligatoire::Lire(Net{0}, m, c);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Contient(Messages(QueryAs<IResultat>(erreur.get()).get()), u"Article inexistant TXiCivilite - IDENT = 0"));

  // A record number written back as its identifier; the identifiers a read gave are kept.
  TypeCivilite civ;
  civ.Nom = u"Dr";
  const Cardinal n = b.Tables->GetTable<TXiCivilite>()->Creer(civ);
  Net net{0};
  erreur = nullptr;
  Obligatoire::Ecrire(Mem{n}, net, c);
  EXPECT_EQ(net.IdentY, b.Tables->GetTable<TXiCivilite>()->IdentDepuisNumero(n));
  EXPECT_EQ(erreur, nullptr);
}

}  // namespace DeclarationFormatTest
