#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/journal/FormateurXml.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace FormateurXmlTests {
namespace {

const std::string EnTete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TFormateurXml>(u"Essai", &Flux)) {}
  explicit Banc(const std::string& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  std::string Ecrit() {
    return std::string(reinterpret_cast<const char*>(Flux.Memory()),
                       static_cast<std::size_t>(Flux.GetSize()));
  }
};

String MessageDe(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

}  // namespace

TEST(FormateurXmlTest, BlocksBecomeElementsAndTextIsEscaped) {
  Banc b;
  b.Formateur->DebuterEcritureBloc(u"a");
  b.Formateur->EcrireString(u"x<y");
  b.Formateur->TerminerEcritureBloc();
  EXPECT_EQ(b.Ecrit(), EnTete + "<a>x&lt;y</a>");

  Banc c;
  c.Formateur->DebuterEcritureBloc(u"Valeurs");
  c.Formateur->DebuterEcritureBloc(u"Texte");
  c.Formateur->EcrireString(u"\"é\" & >");
  c.Formateur->TerminerEcritureBloc();
  c.Formateur->DebuterEcritureBloc(u"Drapeau");
  c.Formateur->EcrireBoolean(true);
  c.Formateur->TerminerEcritureBloc();
  c.Formateur->TerminerEcritureBloc();
  EXPECT_EQ(c.Ecrit(), EnTete +
                           "<Valeurs><Texte>\"\xC3\xA9\" &amp; &gt;</Texte>"
                           "<Drapeau>true</Drapeau></Valeurs>");
}

TEST(FormateurXmlTest, ClosingWithNoOpenElementRaises) {
  Banc b;
  EXPECT_EQ(MessageDe([&] { b.Formateur->TerminerEcritureBloc(); }),
            u"Des balises XML ouvrantes et fermantes ne concordent pas.");
}

TEST(FormateurXmlTest, ReadingWalksElementsAndTextsInDocumentOrder) {
  Banc b(EnTete + "<a>x&lt;y</a>");
  b.Formateur->DebuterLectureBloc(u"a");
  String s;
  b.Formateur->LireString(s);
  EXPECT_EQ(s, u"x<y");
  EXPECT_EQ(MessageDe([&] { b.Formateur->DebuterLectureBloc(u"b"); }),
            u"Type de noeud inattendu");

  Banc c("<r><n>42</n><vide/><d>false</d></r>");
  c.Formateur->DebuterLectureBloc(u"r");
  // An element where a value is expected: the empty text, and the element is still there.
  c.Formateur->LireString(s);
  EXPECT_EQ(s, u"");
  c.Formateur->DebuterLectureBloc(u"n");
  Integer n = 0;
  c.Formateur->LireInteger(n);
  EXPECT_EQ(n, 42);
  c.Formateur->TerminerLectureBloc();
  c.Formateur->DebuterLectureBloc(u"vide");
  c.Formateur->LireString(s);
  EXPECT_EQ(s, u"");
  c.Formateur->DebuterLectureBloc(u"d");
  ByteBool d = true;
  c.Formateur->LireBoolean(d);
  EXPECT_FALSE(d);
  // Past the last node.
  EXPECT_EQ(MessageDe([&] { c.Formateur->DebuterLectureBloc(u"r"); }), u"Type de noeud inattendu");
}

TEST(FormateurXmlTest, ADocumentThatDoesNotParseRaises) {
  for (const std::string& texte : {std::string("<a>"), std::string("pas du xml"),
                                   std::string("<!DOCTYPE a [<!ENTITY e SYSTEM "
                                               "\"file:///etc/passwd\">]><a>&e;</a>")}) {
    SCOPED_TRACE(texte);
    Banc b(texte);
    const String message = MessageDe([&] { b.Formateur->DebuterLectureBloc(u"a"); });
    if (texte.find("ENTITY") == std::string::npos) {
      EXPECT_EQ(message, u"XML mal formé");
    } else {
      // External entities are never fetched: either refused or left empty.
      String s;
      if (message == u"(aucune exception)") b.Formateur->LireString(s);
      EXPECT_EQ(s.find(u"root"), String::npos);
    }
  }
}

TEST(FormateurXmlTest, EmptyProxyRegistryDump) {
  TListeProxiesServicesInvocables proxies;
  TMemoryStream flux;
  FormateurXml::EcrireProxiesXml(proxies, &flux, 0xFFFFFFFFu);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(flux.Memory()),
                        static_cast<std::size_t>(flux.GetSize())),
            EnTete + "<Proxies></Proxies>");
}

}  // namespace FormateurXmlTests
