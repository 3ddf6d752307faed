#include "platform/xml/DocumentXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace ql;
namespace fs = std::filesystem;

namespace {

class DocumentXmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "documentxml" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override { fs::remove_all(dossier); }
  String Chemin(const char* nom) const { return Utf8ToString((dossier / nom).string()); }
  void Ecrire(const char* nom, const std::string& contenu) const {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }
  std::string Lire(const char* nom) const {
    std::ifstream f(dossier / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path dossier;
};

}  // namespace

TEST_F(DocumentXmlTest, BuildsSavesAsIndentedUtf8AndReadsBack) {
  TDocumentXml doc;
  EXPECT_TRUE(doc.Racine().EstNul());
  TElementXml racine = doc.CreerRacine(u"Options");
  TElementXml a = racine.AjouterElement(u"Integer");
  a.DefinirAttribut(u"nom", u"a \"b\" & c");
  a.DefinirAttribut(u"val", u"5");
  TElementXml s = racine.AjouterElement(u"String");
  s.DefinirTexte(S("é & < > \r\n fin"));
  racine.AjouterElement(u"Vide");

  const std::string octets = doc.EnOctets();
  EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>\n  <Integer ", 0),
            0u)
      << octets;
  EXPECT_NE(octets.find("&amp; &lt; &gt;"), std::string::npos) << octets;
  EXPECT_NE(octets.find("\xC3\xA9"), std::string::npos) << "UTF-8, not a character reference";

  doc.SauverFichier(Chemin("o.xml"));
  EXPECT_EQ(Lire("o.xml"), octets);

  TDocumentXml relu;
  relu.ChargerFichier(Chemin("o.xml"));
  TElementXml r = relu.Racine();
  ASSERT_FALSE(r.EstNul());
  EXPECT_EQ(r.Nom(), u"Options");
  const auto enfants = r.Elements();
  ASSERT_EQ(enfants.size(), 3u);
  EXPECT_EQ(enfants[0].Nom(), u"Integer");
  EXPECT_EQ(enfants[0].Attribut(u"nom"), u"a \"b\" & c");
  EXPECT_EQ(enfants[0].Attribut(u"val"), u"5");
  EXPECT_EQ(enfants[1].Texte(), S("é & < > \r\n fin"));
  EXPECT_EQ(enfants[2].Texte(), u"");
  EXPECT_EQ(r.Element(u"String"), enfants[1]);
  EXPECT_TRUE(r.Element(u"Absent").EstNul());
}

TEST_F(DocumentXmlTest, WalksElementsOnlyAndAnswersMissingParts) {
  TDocumentXml doc;
  doc.ChargerTexte(
      u"<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
      u"<r>texte<!-- note --><a x=\"1\"/>\n  <?pi ok?><b><![CDATA[<brut>]]></b></r>");
  TElementXml r = doc.Racine();
  TElementXml a = r.PremierElement();
  EXPECT_EQ(a.Nom(), u"a");
  EXPECT_TRUE(a.AAttribut(u"x"));
  EXPECT_FALSE(a.AAttribut(u"y"));
  EXPECT_EQ(a.Attribut(u"y"), u"");
  EXPECT_EQ(a.Texte(), u"");
  TElementXml b = a.ElementSuivant();
  EXPECT_EQ(b.Nom(), u"b");
  EXPECT_EQ(b.Texte(), u"<brut>");
  EXPECT_TRUE(b.ElementSuivant().EstNul());
  EXPECT_TRUE(b.PremierElement().EstNul());
  EXPECT_TRUE(TElementXml().Texte().empty());
}

TEST_F(DocumentXmlTest, BytesFollowTheirDeclaredEncoding) {
  TDocumentXml doc;
  doc.ChargerOctets("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9t\xE9</r>");
  EXPECT_EQ(doc.Racine().Texte(), S("été"));
  doc.ChargerOctets("<r>\xC3\xA9</r>");
  EXPECT_EQ(doc.Racine().Texte(), S("é"));
}

TEST_F(DocumentXmlTest, NeverLoadsExternalEntitiesOrDtds) {
  Ecrire("secret.txt", "SECRET");
  Ecrire("defauts.dtd", "<!ATTLIST r a CDATA \"defaut\">");
  const std::string secret = "file://" + (dossier / "secret.txt").string();
  const std::string dtd = (dossier / "defauts.dtd").string();
  const std::string cas[] = {
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret + "\">]><r>&x;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + secret + "\"> %p;]><r/>",
      "<!DOCTYPE r SYSTEM \"" + dtd + "\"><r/>",
      "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\"><r/>",
  };
  for (const std::string& texte : cas) {
    TDocumentXml doc;
    try {
      doc.ChargerOctets(texte);
    } catch (const EDocumentXml&) {
      continue;  // refusing the document is as safe as ignoring the reference
    }
    EXPECT_EQ(StringToUtf8(doc.Racine().Texte()).find("SECRET"), std::string::npos) << texte;
    EXPECT_FALSE(doc.Racine().AAttribut(u"a")) << texte;
  }
}

TEST_F(DocumentXmlTest, MalformedTextRaisesWithLineAndLeavesTheDocumentEmpty) {
  TDocumentXml doc;
  doc.ChargerTexte(u"<r/>");
  for (const char16_t* texte : {u"<r>\n<a></r>", u"", u"pas du xml"}) {
    try {
      doc.ChargerTexte(texte);
      ADD_FAILURE() << "accepted: " << StringToUtf8(texte);
    } catch (const EDocumentXml& e) {
      EXPECT_NE(e.Message().find(u"ligne"), String::npos);
    }
    EXPECT_TRUE(doc.Racine().EstNul());
  }
  EXPECT_THROW(doc.ChargerFichier(Chemin("absent.xml")), EDocumentXml);
}

TEST_F(DocumentXmlTest, RefusesNamesThatAreNotXmlNames) {
  TDocumentXml doc;
  EXPECT_THROW(doc.CreerRacine(u"a b"), EDocumentXml);
  TElementXml r = doc.CreerRacine(u"r");
  EXPECT_THROW(r.AjouterElement(u""), EDocumentXml);
  EXPECT_THROW(r.AjouterElement(u"1x"), EDocumentXml);
  EXPECT_THROW(r.DefinirAttribut(u"a<", u"v"), EDocumentXml);
  EXPECT_TRUE(r.PremierElement().EstNul());
}

TEST_F(DocumentXmlTest, NewRootReplacesTheOldOne) {
  TDocumentXml doc;
  doc.CreerRacine(u"a").AjouterElement(u"x");
  doc.CreerRacine(u"b");
  EXPECT_EQ(doc.Racine().Nom(), u"b");
  EXPECT_TRUE(doc.Racine().PremierElement().EstNul());
}

TEST_F(DocumentXmlTest, SaveReplacesWholeFileAndFailsCleanly) {
  Ecrire("o.xml", std::string(5000, 'x'));
  fs::permissions(dossier / "o.xml", fs::perms(0640));
  TDocumentXml doc;
  doc.CreerRacine(u"r");
  doc.SauverFichier(Chemin("o.xml"));
  EXPECT_EQ(Lire("o.xml"), doc.EnOctets());
  EXPECT_EQ(fs::status(dossier / "o.xml").permissions(), fs::perms(0640));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1)
      << "no temporary file left behind";

  EXPECT_THROW(doc.SauverFichier(Chemin("absent/o.xml")), EDocumentXml);
  EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST_F(DocumentXmlTest, ForbiddenCharactersAreWrittenAsSpaces) {
  // A manual line break pasted from a word processor, other controls, and the two non-characters.
  const String sale = u"a\u000Bb\u0001c\u001Fd\uFFFEe\uFFFFf\u0008g";
  const String propre = u"a b c d e f g";
  TDocumentXml doc;
  TElementXml racine = doc.CreerRacine(u"Options");
  racine.AjouterElement(u"String").DefinirTexte(sale + u"\t\nh");
  racine.DefinirAttribut(u"nom", sale);
  const std::string octets = doc.EnOctets();
  for (const char interdit : {'\x0B', '\x01', '\x1F', '\x08'})
    EXPECT_EQ(octets.find(interdit), std::string::npos);
  EXPECT_EQ(octets.find("\xEF\xBF\xBE"), std::string::npos);
  EXPECT_EQ(octets.find("\xEF\xBF\xBF"), std::string::npos);
  doc.SauverFichier(Chemin("options.xml"));

  TDocumentXml relu;
  relu.ChargerFichier(Chemin("options.xml"));
  EXPECT_EQ(relu.Racine().Attribut(u"nom"), propre);
  // Tab and line breaks are allowed and kept in text.
  EXPECT_EQ(relu.Racine().Element(u"String").Texte(), propre + u"\t\nh");
}

TEST_F(DocumentXmlTest, ExternalEntityDeclarationsAreRefused) {
  const std::string refuses[] = {
      // The document that read as <r></r>: the entity's text silently missing.
      R"(<!DOCTYPE r [<!ENTITY x SYSTEM "valeur.txt">]><r>&x;</r>)",
      R"(<!DOCTYPE r [<!ENTITY x PUBLIC "-//X//Y" "valeur.txt">]><r/>)",
      R"(<!DOCTYPE r [<!ENTITY % p SYSTEM "p.dtd">]><r/>)",
      R"(<!DOCTYPE r [<!NOTATION n SYSTEM "n"><!ENTITY i SYSTEM "i.png" NDATA n>]><r/>)",
  };
  for (const std::string& texte : refuses) {
    TDocumentXml doc;
    try {
      doc.ChargerOctets(texte);
      ADD_FAILURE() << "accepted: " << texte;
    } catch (const EDocumentXml& e) {
      EXPECT_NE(e.Message().find(u"entité externe"), String::npos) << texte;
    }
    EXPECT_TRUE(doc.Racine().EstNul());
  }
  // Internal entities are still read.
  TDocumentXml doc;
  doc.ChargerOctets(R"(<!DOCTYPE r [<!ENTITY x "interne">]><r>&x;</r>)");
  EXPECT_EQ(doc.Racine().Texte(), u"interne");
}

TEST(DocumentXmlSelection, XPathSelectsElementsInDocumentOrder) {
  TDocumentXml doc;
  doc.ChargerTexte(
      u"<racine><calendrier><zone libelle=\"A\"><vacances n=\"1\"/>texte<vacances n=\"2\"/></zone>"
      u"<zone libelle=\"Réunion\"><vacances n=\"3\"/></zone></calendrier>"
      u"<calendrier><zone libelle=\"A\"><vacances n=\"4\"/></zone></calendrier></racine>");
  const auto numeros = [&](StringView expression) {
    String r;
    for (const TElementXml& e : doc.SelectionnerElements(expression)) r += e.Attribut(u"n");
    return r;
  };
  EXPECT_EQ(numeros(u"//calendrier/zone[@libelle=\"A\"]/vacances"), u"124");
  EXPECT_EQ(numeros(u"//calendrier/zone[@libelle=\"Réunion\"]/vacances"), u"3");
  EXPECT_EQ(numeros(u"//calendrier/zone[@libelle=\"B\"]/vacances"), u"");
  // Attributes and texts are not elements.
  EXPECT_EQ(numeros(u"//vacances/@n"), u"");
  EXPECT_THROW(doc.SelectionnerElements(u"//zone[@libelle="), EDocumentXml);
  // An empty document selects nothing.
  EXPECT_TRUE(TDocumentXml().SelectionnerElements(u"//zone").empty());
}

namespace {
TEST(DocumentXmlSuppression, RemovesAnElementWithItsContent) {
  TDocumentXml doc;
  doc.ChargerTexte(u"<ROOT><A><B/></A><C/></ROOT>");
  TElementXml a = doc.Racine().Element(u"A");
  a.Supprimer();
  EXPECT_TRUE(a.EstNul());
  EXPECT_TRUE(doc.Racine().Element(u"A").EstNul());
  EXPECT_EQ(doc.Racine().PremierElement().Nom(), u"C");
  TElementXml nul;
  nul.Supprimer();
}
}  // namespace
