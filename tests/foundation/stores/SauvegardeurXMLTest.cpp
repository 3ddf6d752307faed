#include "foundation/stores/SauvegardeurXML.h"

#include <gtest/gtest.h>

using namespace ql;

namespace SauvegardeurXMLTests {
namespace {

using V = TProprietes::TypeValeurProp;
using K = TProprietes::TypeTypeProp;

// A document holding the tree written under a root element.
TDocumentXml Ecrit(TProprietes& arbre) {
  TDocumentXml doc;
  TSauvegardeurXML::EcrireXML(arbre, doc.CreerRacine(u"Options"));
  return doc;
}

TDocumentXml Document(const char* corps) {
  TDocumentXml doc;
  doc.ChargerTexte(u"<Options>" + S(corps) + u"</Options>");
  return doc;
}

}  // namespace

TEST(SauvegardeurXML, WritesOneElementPerEntryAndReadsAnEqualTree) {
  TProprietes t;
  const String texte = S("é & <fin");
  t.Ajouter(u"a", V::DepuisInteger(5));
  t.Ajouter(u"b.x", V::DepuisChaine(texte));
  TDocumentXml doc = Ecrit(t);

  const TElementXml racine = doc.Racine();
  const auto enfants = racine.Elements();
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_EQ(enfants[0].Nom(), u"Integer");
  EXPECT_EQ(enfants[0].Attribut(u"nom"), u"a");
  EXPECT_EQ(enfants[0].Attribut(u"val"), u"5");
  EXPECT_EQ(enfants[1].Nom(), u"Proprietes");
  EXPECT_EQ(enfants[1].Attribut(u"nom"), u"b");
  EXPECT_FALSE(enfants[1].AAttribut(u"val"));
  const TElementXml x = enfants[1].PremierElement();
  EXPECT_EQ(x.Nom(), u"String");
  EXPECT_EQ(x.Attribut(u"nom"), u"x");
  EXPECT_EQ(x.Texte(), texte);

  TDocumentXml relu;
  relu.ChargerOctets(doc.EnOctets());
  TProprietes lu;
  EXPECT_EQ(TSauvegardeurXML::LireXML(lu, relu.Racine()), 0);
  EXPECT_EQ(lu.Get(u"a", 0), 5);
  EXPECT_EQ(lu.Get(u"b.x", u""), texte);
  EXPECT_EQ(lu.NbProprietes(), 2);
}

TEST(SauvegardeurXML, EveryKindRoundTrips) {
  TProprietes t;
  t.Ajouter(u"i", V::DepuisInteger(-7));
  t.Ajouter(u"c", V::DepuisCardinal(4294967295u));
  t.Ajouter(u"l", V::DepuisInt64(-9000000000000LL));
  t.Ajouter(u"e", V::DepuisExtended(-1.25e-7L));
  t.Ajouter(u"s", V::DepuisChaine(u"ligne 1\r\nligne 2"));
  t.Ajouter(u"vrai", V::DepuisBoolean(true));
  t.Ajouter(u"faux", V::DepuisBoolean(false));
  t.Ajouter(u"d", V::DepuisTDateTime(TDateTime(45123.5)));
  const Byte ensemble[2] = {0x01, 0x80};
  t.AjouterSet(u"set", ensemble, 2);
  const Byte octets[2] = {1, 171};
  t.AjouterBlob(u"blob", octets, 2);
  t.AjouterBlob(u"vide", nullptr, 0);
  t.AjouterIntegers(u"tab", {3, 1, 2});
  TDocumentXml doc = Ecrit(t);

  const TElementXml r = doc.Racine();
  const auto valDe = [&](const char16_t* nom) {
    for (TElementXml e : r.Elements())
      if (e.Attribut(u"nom") == nom) return e;
    return TElementXml();
  };
  EXPECT_EQ(valDe(u"c").Attribut(u"val"), u"4294967295");
  EXPECT_EQ(valDe(u"e").Attribut(u"val"), u"-1.25E-7");
  EXPECT_EQ(valDe(u"vrai").Attribut(u"val"), u"-1");
  EXPECT_EQ(valDe(u"faux").Attribut(u"val"), u"0");
  EXPECT_EQ(valDe(u"d").Nom(), u"TDateTime");
  EXPECT_EQ(valDe(u"d").Attribut(u"val"), u"45123.5");
  EXPECT_EQ(valDe(u"set").Texte(), u"0180" + String(60, u'0'));
  EXPECT_EQ(valDe(u"blob").Texte(), u"01AB");
  EXPECT_EQ(valDe(u"vide").Texte(), u"");
  EXPECT_TRUE(valDe(u"vide").PremierElement().EstNul());

  TProprietes lu;
  TSauvegardeurXML::LireXML(lu, r);
  String nom;
  V attendu, obtenu;
  ASSERT_EQ(lu.NbProprietes(), t.NbProprietes());
  for (Integer n = 0; n < t.NbProprietes(); ++n) {
    t.GetPropNumero(n, nom, attendu);
    obtenu = lu.GetAvecException(nom);
    if (attendu.TypeProp == K::tvProprietes)
      EXPECT_EQ(obtenu.EnIntegers(), attendu.EnIntegers());
    else
      EXPECT_TRUE(obtenu == attendu) << StringToUtf8(nom);
  }
  EXPECT_EQ(lu.Get(u"d", TDateTime()), TDateTime(45123.5));
}

TEST(SauvegardeurXML, ReadsLooseValues) {
  TDocumentXml doc = Document(
      R"(<Boolean nom="un" val="1"/><Boolean nom="mot" val="tRUe"/>)"
      R"(<Boolean nom="non" val="False"/>)"
      R"(<Cardinal nom="c" val="4294967297"/><String nom="absent"/>)"
      R"(<String nom="lignes">a&#13;&#10;b&#10;c&#13;d</String>)"
      R"(<Integer nom="g.h.i" val="3"/>)");
  TProprietes t;
  TSauvegardeurXML::LireXML(t, doc.Racine());
  EXPECT_TRUE(t.Get(u"un", false));
  EXPECT_TRUE(t.Get(u"mot", false));
  EXPECT_FALSE(t.Get(u"non", true));
  EXPECT_EQ(t.Get(u"c", 0u), 1u) << "the low 32 bits";
  EXPECT_EQ(t.Get(u"absent", u"x"), u"");
  EXPECT_EQ(t.Get(u"lignes", u""), u"a\r\nb\r\nc\r\nd");
  EXPECT_EQ(t.Get(u"g.h.i", 0), 3) << "a dotted name makes sub-trees";
}

TEST(SauvegardeurXML, ReadingFailuresKeepWhatWasReadBefore) {
  struct Cas {
    const char* corps;
    const char* message;  // null: only the exception class is checked
  };
  const Cas cas[] = {
      {R"(<Integer nom="a" val="1"/><integer nom="b" val="2"/>)", "Tag de type inconnu : integer"},
      {R"(<Integer nom="a" val="1"/><Integer nom="b" val="x"/>)", nullptr},
      {R"(<Integer nom="a" val="1"/><Boolean nom="b" val="peut-être"/>)", nullptr},
      {R"(<Integer nom="a" val="1"/><Set nom="b">0G</Set>)", nullptr},
      {R"(<Integer nom="a" val="1"/><Set nom="b">)"
       "0000000000000000000000000000000000000000000000000000000000000000"
       "00</Set>", nullptr},  // 33 bytes: more than a set holds
      {R"(<Integer nom="a" val="1"/><Integer nom="A" val="2"/>)", "Doublons non autorisés"},
  };
  for (const Cas& c : cas) {
    TDocumentXml doc = Document(c.corps);
    TProprietes t;
    t.Ajouter(u"ancien", V::DepuisInteger(0));
    try {
      TSauvegardeurXML::LireXML(t, doc.Racine());
      ADD_FAILURE() << "accepted: " << c.corps;
    } catch (const EExceptionSauvegardeurXML& e) {
      EXPECT_EQ(e.Message(), S(c.message));
    } catch (const EConvertError&) {
      EXPECT_EQ(c.message, nullptr) << c.corps;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), S(c.message));
    }
    EXPECT_EQ(t.Get(u"a", 0), 1) << c.corps;
    EXPECT_FALSE(t.ProprieteExiste(u"ancien")) << "the tree is emptied first";
  }
}

TEST(SauvegardeurXML, MettreAJourKeepsUnknownPathsApart) {
  TDocumentXml doc = Document(R"(<Integer nom="x" val="10"/><Integer nom="y" val="20"/>)");
  TProprietes reference, autres;
  reference.Ajouter(u"x", V::DepuisInteger(1));
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(reference, doc.Racine(), &autres), 0);
  EXPECT_EQ(reference.Get(u"x", 0), 10);
  EXPECT_FALSE(reference.ProprieteExiste(u"y"));
  EXPECT_EQ(autres.Get(u"y", 0), 20);
  EXPECT_FALSE(autres.ProprieteExiste(u"x"));
}

}  // namespace SauvegardeurXMLTests
