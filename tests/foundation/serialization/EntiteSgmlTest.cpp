#include <gtest/gtest.h>

#include "foundation/serialization/EntiteSgml.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace EntiteSgmlTests {
namespace {

template <typename E, typename F>
String MessageDe(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no exception";
  return {};
}

}  // namespace

TEST(EntiteSgml, TablesDeBase) {
  const TEntitesSgml sgml;
  const TEntitesXml xml;
  struct Cas {
    Char c;
    const char16_t* sgml;
    const char16_t* xml;
  };
  for (const Cas& cas : {Cas{u'"', u"&quot;", u"&quot;"}, Cas{u'&', u"&amp;", u"&amp;"},
                         Cas{u'<', u"&lt;", u"&lt;"}, Cas{u'>', u"&gt;", u"&gt;"},
                         Cas{u'\'', u"&#39;", u"&apos;"}, Cas{u'é', u"&#233;", u"&#233;"}}) {
    EXPECT_EQ(sgml.EntiteDuCaractere(cas.c), cas.sgml);
    EXPECT_EQ(xml.EntiteDuCaractere(cas.c), cas.xml);
  }
  Cardinal code = 0;
  EXPECT_TRUE(xml.CodeDeLEntite(u"&apos;", code));
  EXPECT_EQ(code, 39u);
  EXPECT_FALSE(sgml.CodeDeLEntite(u"&apos;", code));
  EXPECT_FALSE(sgml.CodeDeLEntite(u"&AMP;", code));  // names are case-sensitive
}

TEST(EntiteSgml, AjouterEntiteRemplaceLesDeuxSens) {
  TEntitesSgml t;
  t.AjouterEntite(233, u"&eacute;");
  t.AjouterEntite(38, u"&et;");
  EXPECT_EQ(t.EntiteDuCaractere(u'é'), u"&eacute;");
  EXPECT_EQ(t.EntiteDuCaractere(u'&'), u"&et;");
  Cardinal code = 0;
  EXPECT_TRUE(t.CodeDeLEntite(u"&et;", code));
  EXPECT_EQ(code, 38u);
  EXPECT_EQ(t.RemplacerCodesEntitesParNoms(u"&#38;&#233;"), u"&et;&eacute;");
}

TEST(EntiteSgml, NomsVersCodes) {
  const TEntitesXml xml;
  struct Cas {
    const char16_t* entree;
    const char16_t* attendu;
  };
  for (const Cas& cas : {
           Cas{u"", u""},
           Cas{u"sans entité", u"sans entité"},
           Cas{u"a &lt; b &amp;&amp; c", u"a &#60; b &#38;&#38; c"},
           Cas{u"&apos;x&quot;", u"&#39;x&#34;"},
           Cas{u"&#233; et &#x41; restent", u"&#233; et &#x41; restent"},
           Cas{u"&#65535;", u"&#65535;"},
       })
    EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(cas.entree), cas.attendu);
}

TEST(EntiteSgml, CodesVersNoms) {
  const TEntitesXml xml;
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(u"&#60;b&#62; &#39; &#233; &eacute; &#x26;"),
            u"&lt;b&gt; &apos; &#233; &eacute; &amp;");
}

TEST(EntiteSgml, Erreurs) {
  const TEntitesXml xml;
  // Missing from the XML table.
  EXPECT_EQ(MessageDe<EConvertError>([&] { xml.RemplacerNomsEntitesParCodes(u"a&nbsp;b"); }),
            u"L'entité '&nbsp;' est inconnue");
  EXPECT_EQ(MessageDe<EConvertError>([&] { xml.RemplacerNomsEntitesParCodes(u"ab & c"); }),
            u"Une entité n'est pas terminée dans la chaîne 'ab & c' à la position 4");
  EXPECT_EQ(MessageDe<EConvertError>([&] { xml.RemplacerCodesEntitesParNoms(u"x&#65536;"); }),
            u"L'entité '&#65536;' est invalide, chaîne 'x&#65536;', position 2");
  for (const char16_t* invalide : {u"&#;", u"&#abc;", u"&#-1;", u"&#99999999999;"}) {
    EXPECT_THROW(xml.RemplacerNomsEntitesParCodes(invalide), EConvertError);
    EXPECT_THROW(xml.RemplacerCodesEntitesParNoms(invalide), EConvertError);
  }
  EXPECT_THROW(xml.RemplacerCodesEntitesParNoms(u"fin &amp"), EConvertError);
  // Unknown names are left alone when going from codes to names.
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(u"&nbsp;"), u"&nbsp;");
}

}  // namespace EntiteSgmlTests
