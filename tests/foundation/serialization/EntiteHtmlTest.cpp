#include <gtest/gtest.h>

#include "foundation/serialization/EntiteHtml.h"

using namespace ql;

TEST(EntiteHtml, EntitesDuCaractere) {
  const TEntitesHtml& html = TEntitesHtml::GetInstance();
  EXPECT_EQ(&html, &TEntitesHtml::GetInstance());
  struct Cas {
    Char c;
    const char16_t* entite;
  };
  for (const Cas& cas : {
           Cas{u'&', u"&amp;"},        Cas{u'"', u"&quot;"},       Cas{u'\'', u"&#39;"},
           Cas{0xA0, u"&nbsp;"},       Cas{u'é', u"&eacute;"},     Cas{u'ÿ', u"&yuml;"},
           Cas{u'ƒ', u"&fnof;"},       Cas{u'Α', u"&Alpha;"},      Cas{u'Ω', u"&Omega;"},
           Cas{0x3A2, u"&#930;"},      Cas{u'ς', u"&sigmaf;"},     Cas{u'ϑ', u"&thetasym;"},
           Cas{u'•', u"&bull;"},       Cas{u'ℑ', u"&image;"},      Cas{u'⇔', u"&hArr;"},
           Cas{u'⋅', u"&sdot;"},       Cas{9001, u"&lang;"},        Cas{u'♦', u"&diams;"},
           Cas{u'Œ', u"&OElig;"},      Cas{u'Ÿ', u"&Yuml;"},       Cas{0x200D, u"&zwj;"},
           Cas{u'‰', u"&permil;"},     Cas{u'€', u"&euro;"},       Cas{u'A', u"&#65;"},
       })
    EXPECT_EQ(html.EntiteDuCaractere(cas.c), cas.entite);
}

TEST(EntiteHtml, ToutesLesEntitesAllerRetour) {
  const TEntitesHtml& html = TEntitesHtml::GetInstance();
  // 4 entries of the base and the 248 of HTML 4.01, each name with its own code.
  int nombre = 0;
  for (Cardinal code = 0; code <= 0xFFFF; ++code) {
    const String entite = html.EntiteDuCaractere(static_cast<Char>(code));
    if (entite.starts_with(u"&#")) continue;
    ++nombre;
    Cardinal relu = 0;
    EXPECT_TRUE(html.CodeDeLEntite(entite, relu));
    EXPECT_EQ(relu, code);
  }
  EXPECT_EQ(nombre, 252);
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(u"&Auml;&auml;&lArr;&larr;"),
            u"&#196;&#228;&#8656;&#8592;");
}
