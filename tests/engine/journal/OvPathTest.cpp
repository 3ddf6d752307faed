#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/journal/OvPath.h"
#include "platform/rtl/FileUtils.h"

using namespace ql;

namespace OvPathTests {
namespace {

String Dossier() {
  const char* t = std::getenv("QL_TEST_TMP");
  String d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"ovpath/";
  ForceDirectories(d);
  return d;
}

TEST(OvPath, MakeJointLeDossierEtLeNom) {
  struct Cas {
    const char16_t* dossier;
    const char16_t* nom;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"/base/dossier", u"eleves.ver", u"/base/dossier/eleves.ver"},
      {u"/base/dossier/", u"eleves.ver", u"/base/dossier/eleves.ver"},
      {u"/base/dossier", u"/autre/eleves.ver", u"/autre/eleves.ver"},
      {u"/base/dossier", u"//serveur/partage/eleves.ver", u"//serveur/partage/eleves.ver"},
      {u"", u"eleves.ver", u"eleves.ver"},
      {u"relatif", u"sous/eleves.ver", u"relatif/sous/eleves.ver"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.dossier) + " + " + StringToUtf8(c.nom));
    EXPECT_EQ(TPath::Make(c.dossier, c.nom), c.attendu);
  }
}

TEST(OvPath, MakeEtenduRendLeCheminAbsolu) {
  EXPECT_EQ(TPath::Make(u"/x/y", u"../f.txt", true), u"/x/f.txt");
  EXPECT_EQ(TPath::Make(u"a", u"b.txt", true),
            IncludeTrailingPathDelimiter(GetCurrentDir()) + u"a/b.txt");
}

TEST(OvPath, CorrespondentTableDeCas) {
  struct Cas {
    const char16_t* a;
    const char16_t* b;
    bool attendu;
  };
  const Cas cas[] = {
      {u"*.TXT", u"notes.txt", true},        // asterisk, case ignored
      {u"notes.txt", u"*.TXT", true},        // either side may hold the pattern
      {u"A?C", u"ABD", false},               // differs in the last letter
      {u"A?C", u"abc", true},
      {u"abc", u"abd", false},
      {u"abc", u"abc", true},
      {u"abc", u"abcd", true},               // a prefix without asterisk matches
      {u"ab*", u"ab", true},
      {u"a*z", u"abcz", true},
      {u"a*z", u"abcy", false},              // the backward pass compares the ends
      {u"*", u"n'importe quoi", true},
      {u"*.*", u"sansextension", true},
      {u"?", u"", true},                     // empty text: prefix of anything
      {u"ÉTÉ.TXT", u"été.txt", true},        // upper case beyond ASCII
      {u"/x/*.txt", u"/x/y.txt", true},      // both hold a folder: full paths compared
      {u"/x/*.txt", u"/y/a.txt", false},
      {u"/x/*.txt", u"a.txt", true},         // only one holds a folder: names compared
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.a) + " ~ " + StringToUtf8(c.b));
    EXPECT_EQ(TPath::Correspondent(c.a, c.b), c.attendu);
  }
}

TEST(OvPath, CorrespondentTextesNeChangePasLaCasse) {
  EXPECT_FALSE(OvPath::CorrespondentTextes(u"a*", u"A"));
  EXPECT_TRUE(OvPath::CorrespondentTextes(u"a*", u"abc"));
}

TEST(OvPath, SubstituerVariablesDEnvironnement) {
  ::setenv("QL_ESSAI_OVPATH", "/srv/donnees", 1);
  ::unsetenv("QL_ESSAI_OVPATH_ABSENTE");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%QL_ESSAI_OVPATH%/bases"),
            u"/srv/donnees/bases");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%QL_ESSAI_OVPATH_ABSENTE%/x/%QL_ESSAI_OVPATH%"),
            u"%QL_ESSAI_OVPATH_ABSENTE%/x//srv/donnees");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"100% sûr"), u"100% sûr");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%%"), u"%%");
}

TEST(OvPath, ExistsPourFichiersEtDossiers) {
  const String d = Dossier();
  std::ofstream(CheminSysteme(d + u"present.txt")) << "x";
  EXPECT_TRUE(TPath::Exists(d + u"present.txt"));
  EXPECT_TRUE(TPath::Exists(d));
  EXPECT_FALSE(TPath::Exists(d + u"absent.txt"));
  EXPECT_FALSE(TPath::Exists(u""));
}

}  // namespace

}  // namespace OvPathTests
