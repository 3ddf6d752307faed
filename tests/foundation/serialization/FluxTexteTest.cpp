#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/serialization/EntiteHtml.h"
#include "foundation/serialization/FluxTexte.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace FluxTexteTests {
using namespace ql::FluxTexte;
namespace {

std::string Contenu(const TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()),
                     static_cast<std::size_t>(const_cast<TMemoryStream&>(flux).GetSize()));
}

void Remplir(TMemoryStream& flux, std::string_view octets) {
  flux.Clear();
  flux.WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
}

std::filesystem::path Temporaire(const char* nom) {
  const char* dossier = std::getenv("QL_TEST_TMP");
  return std::filesystem::path(dossier ? dossier : testing::TempDir()) / nom;
}

}  // namespace

TEST(FluxTexte, LireContenuDetecteLaMarque) {
  struct Cas {
    std::string octets;
    const TEncoding* defaut;
    String texte;
    const TEncoding* effectif;
  };
  const Cas cas[] = {
      {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", TEncoding::ANSI(), u"été", TEncoding::UTF8()},
      {std::string("\xFF\xFE\xE9\x00\xAC\x20", 6), TEncoding::ANSI(), u"é€", EncodageUnicode()},
      {std::string("\xFE\xFF\x00\xE9\x20\xAC", 6), TEncoding::UTF8(), u"é€",
       EncodageBigEndianUnicode()},
      {"\xE9t\xE9 \x80", TEncoding::ANSI(), u"été €", TEncoding::ANSI()},
      {"\xC3\xA9t\xC3\xA9", TEncoding::UTF8(), u"été", TEncoding::UTF8()},
      {"\xE9", nullptr, u"é", TEncoding::ANSI()},
      {"\xEF\xBB\xBF", TEncoding::ANSI(), u"", TEncoding::UTF8()},
  };
  for (const Cas& c : cas) {
    TFluxMemoireTexte flux;
    Remplir(flux, c.octets);
    String texte = u"ancien";
    const TEncoding* effectif = nullptr;
    EXPECT_EQ(flux.LireContenu(texte, c.defaut, &effectif), static_cast<Int64>(c.octets.size()));
    EXPECT_EQ(texte, c.texte);
    EXPECT_EQ(effectif, c.effectif);
  }
}

TEST(FluxTexte, LireContenuRelitDepuisLeDebut) {
  TFluxMemoireTexte flux;
  Remplir(flux, "abc");
  String texte;
  EXPECT_EQ(flux.LireContenu(texte, TEncoding::UTF8()), 3);
  EXPECT_EQ(texte, u"abc");
  EXPECT_EQ(flux.LireContenu(texte, TEncoding::UTF8()), 3);  // position at the end before
  EXPECT_EQ(texte, u"abc");

  TFluxMemoireTexte vide;
  texte = u"x";
  EXPECT_EQ(vide.LireContenu(texte, TEncoding::UTF8()), 0);
  EXPECT_EQ(texte, u"");
}

TEST(FluxTexte, EcrireContenuAvecMarque) {
  struct Cas {
    const TEncoding* encodage;
    std::string octets;
  };
  const Cas cas[] = {
      {TEncoding::UTF8(), "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"},
      {TEncoding::ANSI(), "\xE9t\xE9"},
      {EncodageUnicode(), std::string("\xFF\xFE\xE9\x00t\x00\xE9\x00", 8)},
      {EncodageBigEndianUnicode(), std::string("\xFE\xFF\x00\xE9\x00t\x00\xE9", 8)},
  };
  for (const Cas& c : cas) {
    TFluxMemoireTexte flux;
    Remplir(flux, "un contenu plus long qui doit disparaître");
    EXPECT_EQ(flux.EcrireContenu(u"été", c.encodage), static_cast<Int64>(c.octets.size()));
    EXPECT_EQ(Contenu(flux), c.octets);
    String relu;
    flux.LireContenu(relu, TEncoding::ANSI());
    EXPECT_EQ(relu, u"été");
  }
}

TEST(FluxTexte, EcrireTexteVideVideLeFlux) {
  TFluxMemoireTexte flux;
  Remplir(flux, "ancien");
  EXPECT_EQ(flux.EcrireContenu(u"", TEncoding::UTF8()), 0);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(FluxTexte, FichierTexte) {
  const auto chemin = Temporaire("FluxTexteTest.txt");
  const String nom = Utf8ToString(chemin.string());
  {
    TFichierTexte fichier(nom, fmCreate);
    EXPECT_EQ(fichier.EcrireContenu(u"Élève\r\nœuvre", TEncoding::UTF8()), 3 + 15);
  }
  {
    TFichierTexte fichier(nom, fmOpenRead);
    String texte;
    const TEncoding* effectif = nullptr;
    EXPECT_EQ(fichier.LireContenu(texte, TEncoding::ANSI(), &effectif), 18);
    EXPECT_EQ(texte, u"Élève\r\nœuvre");
    EXPECT_EQ(effectif, TEncoding::UTF8());
  }
  {
    TFichierTexte fichier(nom, fmOpenReadWrite);
    EXPECT_EQ(fichier.EcrireContenu(u"", TEncoding::UTF8()), 0);
  }
  EXPECT_EQ(std::filesystem::file_size(chemin), 0u);
  std::filesystem::remove(chemin);
}

TEST(FluxTexte, EncodagesUtf16) {
  EXPECT_EQ(EncodageUnicode()->GetString(std::string("A\x00\x3D\xD8\x00\xDE", 6)),
            u"A\U0001F600");
  EXPECT_EQ(EncodageBigEndianUnicode()->GetString(std::string("\x00" "A\x00", 3)), u"A\uFFFD");
  EXPECT_EQ(EncodageBigEndianUnicode()->GetBytes(u"\U0001F600"), std::string("\xD8\x3D\xDE\x00", 4));
}

TEST(FluxTexte, EchapperTexteXml) {
  EXPECT_EQ(EchapperTexteXml(u"a<b & \"c\">", false), u"a&lt;b &amp; \"c\"&gt;");
  EXPECT_EQ(EchapperTexteXml(u"a<b & \"c\">", true), u"a&lt;b &amp; &quot;c&quot;&gt;");
  // Already escaped text is escaped again, once.
  EXPECT_EQ(EchapperTexteXml(u"&lt;", false), u"&amp;lt;");
  EXPECT_EQ(EchapperTexteXml(u"", true), u"");
}

TEST(FluxTexte, RemplacerEntites) {
  const TEntitesXml xml;
  const TEntitesHtml& html = TEntitesHtml::GetInstance();
  struct Cas {
    const TEntitesSgml* table;
    bool garderAscii;
    const char16_t* entree;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {&xml, false, u"a &lt; b &amp; &#233;t&#xE9;", u"a < b & été"},
      {&xml, true, u"a &lt; b &amp; &#233;t&#xE9;", u"a &lt; b &amp; été"},
      {&xml, true, u"&#65;&#200;", u"&#65;È"},
      {&html, false, u"caf&eacute; &euro;&nbsp;!", u"café €\u00A0!"},
      {&html, true, u"&quot;caf&eacute;&quot;", u"&quot;café&quot;"},
      {&xml, false, u"rien", u"rien"},
  };
  for (const Cas& c : cas) EXPECT_EQ(RemplacerEntites(c.entree, *c.table, c.garderAscii), c.attendu);
  EXPECT_THROW(RemplacerEntites(u"&eacute;", xml, false), EConvertError);
  EXPECT_THROW(RemplacerEntites(u"a & b", xml, true), EConvertError);
}

TEST(FluxTexte, EncoderCaracteresHorsCodage) {
  const TEntitesXml xml;
  const TEntitesHtml& html = TEntitesHtml::GetInstance();
  const String texte = u"café α € β α";
  EXPECT_EQ(EncoderCaracteresHorsCodage(texte, *TEncoding::ANSI(), xml),
            u"café &#945; € &#946; &#945;");
  EXPECT_EQ(EncoderCaracteresHorsCodage(texte, *TEncoding::ANSI(), html),
            u"café &alpha; € &beta; &alpha;");
  EXPECT_EQ(EncoderCaracteresHorsCodage(texte, *TEncoding::UTF8(), xml), texte);
  // A lone surrogate cannot go through UTF-8.
  EXPECT_EQ(EncoderCaracteresHorsCodage(String(u"a") + Char(0xD800), *TEncoding::UTF8(), xml),
            u"a&#55296;");
  const TMBCSEncoding cp850(CodePage::Cp850);
  EXPECT_EQ(EncoderCaracteresHorsCodage(u"€é", cp850, html), u"&euro;é");
}

TEST(FluxTexte, SautsDeLigne) {
  EXPECT_EQ(SautsDeLigneEnBr(u"a\r\nb\nc\r\n"), u"a<br>\r\nb\nc<br>\r\n");
  const String texte = u"a\r\nb\rc\nd\n\re\r\n\r\n";
  EXPECT_EQ(NormaliserSautsDeLigne(texte, TypeStyleSautDeLigne::sslCRLF),
            u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n");
  EXPECT_EQ(NormaliserSautsDeLigne(texte, TypeStyleSautDeLigne::sslLF), u"a\nb\nc\nd\n\ne\n\n");
  EXPECT_EQ(NormaliserSautsDeLigne(texte, TypeStyleSautDeLigne::sslCR), u"a\rb\rc\rd\r\re\r\r");
  EXPECT_EQ(TexteSautDeLigne(TypeStyleSautDeLigne::sslCRLF), u"\r\n");
  EXPECT_EQ(TexteSautDeLigne(TypeStyleSautDeLigne::sslLF), u"\n");
  EXPECT_EQ(TexteSautDeLigne(TypeStyleSautDeLigne::sslCR), u"\r");
}

TEST(FluxTexte, CouperLignes) {
  struct Cas {
    const char16_t* texte;
    const char16_t* separateur;
    Integer largeur;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"court", u"|", 5, u"court"},
      {u"abcdefghij", u"|", 4, u"abcd|efgh|ij"},           // no space: cut at the width
      {u"un deux trois", u"|", 8, u"un deux |trois"},       // the space stays on the line
      {u"un deux trois", u"|", 7, u"un |deux |trois"},
      {u"aaaa bbbb|cc dd", u"|", 5, u"aaaa |bbbb|cc dd"},  // existing separators kept
      {u"ab||cd", u"||", 3, u"ab||cd"},
      {u"abcdef", u"", 2, u"abcdef"},
      {u" abcdef", u"|", 3, u" |abc|def"},
      {u"abc", u"|", 0, u"abc"},
      {u"abc", u"|", -4, u"abc"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperLignes(c.texte, c.separateur, c.largeur), c.attendu);
  EXPECT_EQ(CouperLignesStyle(u"abc def", 4, TypeStyleSautDeLigne::sslCRLF), u"abc \r\ndef");
}

TEST(FluxTexte, CouperUnLongTexte) {
  // A mail body of many lines: every line at most 998 characters plus the break.
  String texte;
  for (int i = 0; i < 20000; ++i) texte += u"mot" + String(i % 7, u'x') + u" ";
  const String coupe = CouperLignes(texte, u"\r\n", 998);
  std::size_t debut = 0;
  std::size_t lignes = 0;
  for (;;) {
    const std::size_t fin = coupe.find(u"\r\n", debut);
    const std::size_t longueur = (fin == String::npos ? coupe.size() : fin) - debut;
    EXPECT_LE(longueur, 998u);
    ++lignes;
    if (fin == String::npos) break;
    debut = fin + 2;
  }
  EXPECT_GT(lignes, 100u);
  EXPECT_EQ(StringReplace(coupe, u"\r\n", u"", ReplaceFlags::All), texte);
}

}  // namespace FluxTexteTests
