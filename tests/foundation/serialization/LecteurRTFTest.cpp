// The RTF reader on RTF written by hand: paragraphs, character formats, the font and colour
// tables, escapes, tables, ignored destinations, and clear errors for malformed input.
#include <gtest/gtest.h>

#include <string>

#include "foundation/serialization/LecteurRTF.h"

namespace LecteurRTFTests {

using namespace ql;
using namespace ql::LecteurRTF;

const char* const Fiche =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\generator Un outil 1.0;}{\\info{\\title Titre cach\\'e9}}\r\n"
    "\\paperw4800\\paperh3000\r\n"
    "\\pard\\qc\\b Titre\\b0\\par\r\n"
    "\\pard\\li720\\fi-360\\sb120 Texte \\i italique\\i0 , \\ul soulign\\'e9\\ulnone  {\\cf1 rouge} fin\\par\r\n"
    "\\pard\\qr\\f1\\fs32 Grand\\line suite\\tab x\\par\r\n"
    "}";

TEST(LecteurRTF, ParagraphesEtFormats) {
  const TDocumentRTF doc = Lire(Fiche);
  ASSERT_EQ(doc.Polices.size(), 2u);
  EXPECT_EQ(doc.NomPolice(1), u"Times New Roman");
  EXPECT_EQ(doc.PoliceParDefaut, 0);
  ASSERT_EQ(doc.Couleurs.size(), 3u);
  EXPECT_EQ(doc.Couleurs[0], CouleurAuto);
  EXPECT_EQ(doc.Couleurs[1], 0x0000FF);  // red in the low byte
  EXPECT_EQ(doc.Couleurs[2], 0xFF0000);
  EXPECT_EQ(doc.LargeurPage, 4800);
  EXPECT_EQ(doc.HauteurPage, 3000);
  ASSERT_EQ(doc.Blocs.size(), 3u);
  const TParagraphe& titre = doc.Blocs[0].Paragraphe;
  EXPECT_EQ(titre.Alignement, TAlignementRTF::Centre);
  ASSERT_EQ(titre.Segments.size(), 1u);
  EXPECT_EQ(titre.Segments[0].Texte, u"Titre");
  EXPECT_TRUE(titre.Segments[0].Format.Gras);
  const TParagraphe& texte = doc.Blocs[1].Paragraphe;
  EXPECT_EQ(texte.Texte(), u"Texte italique, souligné rouge fin");
  EXPECT_EQ(texte.RetraitGauche, 720);
  EXPECT_EQ(texte.RetraitPremiereLigne, -360);
  EXPECT_EQ(texte.EspaceAvant, 120);
  EXPECT_FALSE(texte.Segments[0].Format.Gras);  // \b0 held
  EXPECT_TRUE(texte.Segments[1].Format.Italique);
  EXPECT_EQ(texte.Segments[1].Texte, u"italique");
  bool souligne = false, rouge = false;
  for (const TSegment& s : texte.Segments) {
    souligne |= s.Texte == u"souligné" && s.Format.Souligne;
    rouge |= s.Texte == u"rouge" && s.Format.Couleur == 0x0000FF;
  }
  EXPECT_TRUE(souligne);
  EXPECT_TRUE(rouge);
  EXPECT_EQ(texte.Segments.back().Format.Couleur, CouleurAuto);  // the group ended
  const TParagraphe& grand = doc.Blocs[2].Paragraphe;
  EXPECT_EQ(grand.Alignement, TAlignementRTF::Droite);
  EXPECT_EQ(grand.Texte(), u"Grand\u2028suite\tx");
  EXPECT_EQ(grand.Segments[0].Format.DemiPoints, 32);
  EXPECT_EQ(grand.Segments[0].Format.Police, 1);
}

TEST(LecteurRTF, Echappements) {
  struct Cas {
    const char* rtf;
    const char16_t* texte;
  };
  const Cas cas[] = {
      {"{\\rtf1 \\u233?cole}", u"école"},
      {"{\\rtf1 \\uc2\\u8364\\'80\\'80 fin}", u"€ fin"},           // two stand-ins skipped
      {"{\\rtf1 \\uc0\\u8364 x}", u"€x"},                            // none
      {"{\\rtf1 \\u-3913?}", u"\uF0B7"},                             // negative: the unit above 32767
      {"{\\rtf1 \\'80 \\'e8\\'9c\\'e9}", u"€ èœé"},                 // windows-1252
      {"{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\}", u"a\u00A0bc\u2011d{}\\"},
      {"{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}", u"—–•‘’“”"},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt lien}}}", u"lien"},
      {"{\\rtf1 a\\bin3 {}\\c}", u"ac"},                           // binary data passed over
      {"{\\rtf1 {\\*\\inconnu cache}{\\pict 0123}vu}", u"vu"},
      {"  {\\rtf1 x}", u"x"},
  };
  for (const Cas& c : cas) {
    const TDocumentRTF doc = Lire(c.rtf);
    ASSERT_EQ(doc.Blocs.size(), 1u) << c.rtf;
    EXPECT_EQ(doc.Blocs[0].Paragraphe.Texte(), c.texte) << c.rtf;
  }
}

TEST(LecteurRTF, Tableaux) {
  const TDocumentRTF doc = Lire(
      "{\\rtf1 Avant\\par\n"
      "\\trowd\\cellx1440\\cellx4320 \\pard\\intbl A\\cell \\b B\\b0\\cell\\row\n"
      "\\trowd\\cellx1440\\cellx4320 \\pard\\intbl C\\par C2\\cell D\\cell\\row\n"
      "\\pard Apr\\'e8s\\par}");
  ASSERT_EQ(doc.Blocs.size(), 3u);
  EXPECT_EQ(doc.Blocs[0].Paragraphe.Texte(), u"Avant");
  ASSERT_TRUE(doc.Blocs[1].EstTableau);
  const auto& lignes = doc.Blocs[1].Lignes;
  ASSERT_EQ(lignes.size(), 2u);
  ASSERT_EQ(lignes[0].Cellules.size(), 2u);
  EXPECT_EQ(lignes[0].Cellules[0].BordDroit, 1440);
  EXPECT_EQ(lignes[0].Cellules[1].BordDroit, 4320);
  EXPECT_EQ(lignes[0].Cellules[1].Paragraphes[0].Texte(), u"B");
  EXPECT_TRUE(lignes[0].Cellules[1].Paragraphes[0].Segments[0].Format.Gras);
  ASSERT_EQ(lignes[1].Cellules[0].Paragraphes.size(), 2u);  // two paragraphs in one cell
  EXPECT_EQ(lignes[1].Cellules[0].Paragraphes[1].Texte(), u"C2");
  EXPECT_EQ(doc.Blocs[2].Paragraphe.Texte(), u"Après");
}

TEST(LecteurRTF, DocumentsMalFormesRefusesClairement) {
  const std::string profond = "{\\rtf1 " + std::string(5000, '{') + std::string(5000, '}') + "}";
  const std::string ouvert = "{\\rtf1 " + std::string(200, '{');
  struct Cas {
    std::string rtf;
    const char16_t* message;
  };
  const Cas cas[] = {
      {"", u"pas un document RTF"},
      {"bonjour", u"pas un document RTF"},
      {"{\\rtf1 abc", u"1 groupe(s) non fermé(s)"},
      {"{\\rtf1 {\\b x}", u"1 groupe(s) non fermé(s)"},
      {ouvert, u"201 groupe(s) non fermé(s)"},
      {profond, u"groupes imbriqués"},
      {"{\\rtf1 \\fs99999999999 x}", u"nombre trop grand"},
      {"{\\rtf1 \\u4294967296 x}", u"nombre trop grand"},
      {"{\\rtf1 \\li-99999999999 x}", u"nombre trop grand"},
      {"{\\rtf1 x\\'4", u"tronquée"},
      {"{\\rtf1 x\\'", u"tronquée"},
      {"{\\rtf1 x\\'zz}", u"invalide"},
      {"{\\rtf1 x\\", u"tronquée"},
      {"{\\rtf1 \\bin999 x}", u"données binaires tronquées"},
      {"{\\rtf1 \\" + std::string(40, 'a') + " x}", u"mot de contrôle trop long"},
  };
  for (const Cas& c : cas) {
    try {
      Lire(c.rtf);
      ADD_FAILURE() << "accepted: " << c.rtf.substr(0, 60);
    } catch (const ERTFInvalide& e) {
      EXPECT_NE(e.Message().find(c.message), String::npos) << StringToUtf8(e.Message());
    }
  }
  // Large but sound values are kept to what a page shows.
  EXPECT_EQ(Lire("{\\rtf1 \\fs2000000000 x}").Blocs[0].Paragraphe.Segments[0].Format.DemiPoints, 3276);
  const TDocumentRTF mesures = Lire("{\\rtf1\\paperw2000000000\\li-2000000000\\sa2000000000 x}");
  EXPECT_EQ(mesures.LargeurPage, 31680);
  EXPECT_EQ(mesures.Blocs[0].Paragraphe.RetraitGauche, -31680);
  EXPECT_EQ(mesures.Blocs[0].Paragraphe.EspaceApres, 31680);
  // What follows the closing of the document is not read.
  EXPECT_EQ(Lire("{\\rtf1 x}}}garbage").Blocs[0].Paragraphe.Texte(), u"x");
}

}  // namespace LecteurRTFTests
