// The RTF of a help sheet turned into the toolkit's document (paragraphs, alignment, fonts,
// sizes, colours, tables) and written back as RTF that reads the same.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <string>

#include "foundation/serialization/LecteurRTF.h"
#include "ui/dialogs/OvSkinCadreEditeur.h"

namespace DocumentRTFTests {

using namespace ql;
using namespace ql::LecteurRTF;

const char* const Fiche =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "\\pard\\qc\\b Titre\\b0\\par\r\n"
    "\\pard\\li720 Texte \\i italique\\i0  {\\cf1 rouge} fin\\par\r\n"
    "\\pard\\qr\\f1\\fs32 Grand\\line suite\\par}";

TEST(DocumentRTF, DocumentDeLaBoiteAOutilsEtRelecture) {
  QTextDocument document;
  OvSkinCadreEditeur::ChargerRTF(Fiche, document);
  EXPECT_EQ(document.blockCount(), 3);
  const QTextBlock titre = document.firstBlock();
  EXPECT_EQ(titre.text(), QStringLiteral("Titre"));
  EXPECT_TRUE(titre.blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_EQ(titre.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  const QTextBlock grand = titre.next().next();
  EXPECT_TRUE(grand.blockFormat().alignment() & Qt::AlignRight);
  const QTextCharFormat fGrand = grand.begin().fragment().charFormat();
  EXPECT_DOUBLE_EQ(fGrand.fontPointSize(), 16.0);
  EXPECT_EQ(fGrand.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
  // Written back and read again: the same text and formats.
  const std::string rtf = OvSkinCadreEditeur::EcrireRTF(document);
  const TDocumentRTF relu = Lire(rtf);
  const TDocumentRTF original = Lire(Fiche);
  EXPECT_EQ(relu.TexteBrut(), original.TexteBrut()) << rtf;
  ASSERT_EQ(relu.Blocs.size(), 3u);
  EXPECT_EQ(relu.Blocs[0].Paragraphe.Alignement, TAlignementRTF::Centre);
  EXPECT_TRUE(relu.Blocs[0].Paragraphe.Segments[0].Format.Gras);
  EXPECT_EQ(relu.Blocs[1].Paragraphe.RetraitGauche, 720);
  bool rouge = false;
  for (const TSegment& s : relu.Blocs[1].Paragraphe.Segments) rouge |= s.Texte == u"rouge" && s.Format.Couleur == 0x0000FF;
  EXPECT_TRUE(rouge) << rtf;
  EXPECT_EQ(relu.Blocs[2].Paragraphe.Segments[0].Format.DemiPoints, 32);
  EXPECT_EQ(relu.NomPolice(relu.Blocs[2].Paragraphe.Segments[0].Format.Police), u"Times New Roman");
  // Tables come through too.
  QTextDocument avecTableau;
  OvSkinCadreEditeur::ChargerRTF("{\\rtf1 \\trowd\\cellx1440\\cellx2880\\pard\\intbl A\\cell B\\cell\\row\\pard fin\\par}",
                                 avecTableau);
  QTextTable* tableau = nullptr;
  for (auto it = avecTableau.rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) tableau = t;
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->rows(), 1);
  EXPECT_EQ(tableau->columns(), 2);
  EXPECT_EQ(tableau->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("B"));
  const TDocumentRTF tableauRelu = Lire(OvSkinCadreEditeur::EcrireRTF(avecTableau));
  const TBlocRTF* tableauLu = nullptr;
  for (const TBlocRTF& b : tableauRelu.Blocs)
    if (b.EstTableau) tableauLu = &b;
  ASSERT_NE(tableauLu, nullptr);
  EXPECT_EQ(tableauLu->Lignes[0].Cellules[1].Paragraphes[0].Texte(), u"B");
  EXPECT_EQ(tableauRelu.Blocs.back().Paragraphe.Texte(), u"fin");
  // Written back and read again, documents with tables keep their paragraphs: none is added.
  for (const char* source : {"{\\rtf1 \\trowd\\cellx1440\\pard\\intbl A\\cell\\row\\pard fin\\par}",
                             "{\\rtf1 Avant\\par\\trowd\\cellx1440\\pard\\intbl A\\cell\\row\\trowd\\cellx1440\\pard\\intbl B\\cell\\row\\pard fin\\par}"}) {
    QTextDocument premier, second;
    OvSkinCadreEditeur::ChargerRTF(source, premier);
    const std::string ecrit = OvSkinCadreEditeur::EcrireRTF(premier);
    OvSkinCadreEditeur::ChargerRTF(ecrit, second);
    EXPECT_EQ(second.toPlainText(), premier.toPlainText()) << ecrit;
    EXPECT_EQ(OvSkinCadreEditeur::EcrireRTF(second), ecrit);
    EXPECT_FALSE(premier.toPlainText().contains(QStringLiteral("Avant\n\n"))) << ecrit;  // no empty line added
  }
  // Malformed RTF leaves a clear error, never a half-built document.
  EXPECT_THROW(OvSkinCadreEditeur::ChargerRTF("{\\rtf1 {", avecTableau), ERTFInvalide);
}

}  // namespace DocumentRTFTests
