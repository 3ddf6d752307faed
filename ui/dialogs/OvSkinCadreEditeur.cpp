#include "ui/dialogs/OvSkinCadreEditeur.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/rtl/FileUtils.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "foundation/serialization/LecteurRTF.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/lists/DessinImp.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvSkinCadreEditeur {

namespace {
String& DossierRTF() {
  static String dossier;
  return dossier;
}

// Paragraph measures of the document are kept at 96 pixels per inch (15 twips a pixel).
constexpr Integer PpiDocument = 96;

QColor VersCouleur(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QTextCharFormat FormatCaracteres(const LecteurRTF::TDocumentRTF& ADoc, const LecteurRTF::TFormatCaracteres& f) {
  QTextCharFormat cf;
  cf.setFontWeight(f.Gras ? QFont::Bold : QFont::Normal);
  cf.setFontItalic(f.Italique);
  cf.setFontUnderline(f.Souligne);
  cf.setFontStrikeOut(f.Barre);
  cf.setFontPointSize(f.DemiPoints / 2.0);
  const String nom = ADoc.NomPolice(f.Police >= 0 ? f.Police : ADoc.PoliceParDefaut);
  if (!nom.empty()) cf.setFontFamilies(QStringList{PontQt::VersQString(nom)});
  if (f.Couleur != LecteurRTF::CouleurAuto) cf.setForeground(VersCouleur(f.Couleur));
  if (f.Fond != LecteurRTF::CouleurAuto) cf.setBackground(VersCouleur(f.Fond));
  return cf;
}

QTextBlockFormat FormatParagraphe(const LecteurRTF::TParagraphe& p) {
  QTextBlockFormat bf;
  switch (p.Alignement) {
    case LecteurRTF::TAlignementRTF::Gauche: bf.setAlignment(Qt::AlignLeft); break;
    case LecteurRTF::TAlignementRTF::Droite: bf.setAlignment(Qt::AlignRight); break;
    case LecteurRTF::TAlignementRTF::Centre: bf.setAlignment(Qt::AlignHCenter); break;
    case LecteurRTF::TAlignementRTF::Justifie: bf.setAlignment(Qt::AlignJustify); break;
  }
  bf.setLeftMargin(TwipsEnPixels(p.RetraitGauche, PpiDocument));
  bf.setRightMargin(TwipsEnPixels(p.RetraitDroit, PpiDocument));
  bf.setTextIndent(TwipsEnPixels(p.RetraitPremiereLigne, PpiDocument));
  bf.setTopMargin(TwipsEnPixels(p.EspaceAvant, PpiDocument));
  bf.setBottomMargin(TwipsEnPixels(p.EspaceApres, PpiDocument));
  return bf;
}

// Writes the paragraphs at the cursor; the cursor's own empty block takes the first one.
void EcrireParagraphes(const LecteurRTF::TDocumentRTF& ADoc, const std::vector<LecteurRTF::TParagraphe>& AParagraphes,
                       QTextCursor& ACurseur, bool& ABlocLibre) {
  for (const LecteurRTF::TParagraphe& p : AParagraphes) {
    if (ABlocLibre)
      ACurseur.setBlockFormat(FormatParagraphe(p));
    else
      ACurseur.insertBlock(FormatParagraphe(p));
    ABlocLibre = false;
    for (const LecteurRTF::TSegment& s : p.Segments)
      ACurseur.insertText(PontQt::VersQString(s.Texte), FormatCaracteres(ADoc, s.Format));
  }
}

// RTF writing.
void EcrireTexte(std::string& ASortie, const QString& ATexte) {
  for (const QChar ch : ATexte) {
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      ASortie += '\\';
      ASortie += static_cast<char>(u);
    } else if (u == u'\t') {
      ASortie += "\\tab ";
    } else if (u == 0x2028 || u == 0x2029 || u == u'\n') {
      ASortie += "\\line ";
    } else if (u < 0x20) {
      continue;
    } else if (u < 0x80) {
      ASortie += static_cast<char>(u);
    } else {
      ASortie += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
    }
  }
}

struct TTables {
  std::map<QString, int> Polices;
  std::map<QRgb, int> Couleurs;  // index from 1 (0 is the automatic colour)
  int Police(const QString& ANom) { return Polices.emplace(ANom, static_cast<int>(Polices.size())).first->second; }
  int Couleur(const QColor& c) {
    return Couleurs.emplace(c.rgb(), static_cast<int>(Couleurs.size()) + 1).first->second;
  }
};

void EcrireBloc(std::string& ASortie, const QTextBlock& ABloc, TTables& ATables, bool ADansTableau) {
  const QTextBlockFormat bf = ABloc.blockFormat();
  ASortie += ADansTableau ? "\\pard\\intbl" : "\\pard";
  const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignRight) ASortie += "\\qr";
  else if (a & Qt::AlignHCenter) ASortie += "\\qc";
  else if (a & Qt::AlignJustify) ASortie += "\\qj";
  const auto twips = [](qreal px) { return std::to_string(PixelsEnTwips(static_cast<Integer>(std::lround(px)), PpiDocument)); };
  if (bf.leftMargin() != 0) ASortie += "\\li" + twips(bf.leftMargin());
  if (bf.rightMargin() != 0) ASortie += "\\ri" + twips(bf.rightMargin());
  if (bf.textIndent() != 0) ASortie += "\\fi" + twips(bf.textIndent());
  if (bf.topMargin() != 0) ASortie += "\\sb" + twips(bf.topMargin());
  if (bf.bottomMargin() != 0) ASortie += "\\sa" + twips(bf.bottomMargin());
  ASortie += ' ';
  for (auto it = ABloc.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    const QTextCharFormat cf = fragment.charFormat();
    std::string format = "{\\plain";
    if (cf.fontWeight() >= QFont::Bold) format += "\\b";
    if (cf.fontItalic()) format += "\\i";
    if (cf.fontUnderline()) format += "\\ul";
    if (cf.fontStrikeOut()) format += "\\strike";
    if (cf.fontPointSize() > 0) format += "\\fs" + std::to_string(std::lround(cf.fontPointSize() * 2));
    const QStringList familles = cf.fontFamilies().toStringList();
    if (!familles.isEmpty()) format += "\\f" + std::to_string(ATables.Police(familles.front()));
    if (cf.hasProperty(QTextFormat::ForegroundBrush))
      format += "\\cf" + std::to_string(ATables.Couleur(cf.foreground().color()));
    if (cf.hasProperty(QTextFormat::BackgroundBrush))
      format += "\\cb" + std::to_string(ATables.Couleur(cf.background().color()));
    ASortie += format + ' ';
    EcrireTexte(ASortie, fragment.text());
    ASortie += '}';
  }
}

void EcrireTableau(std::string& ASortie, QTextTable& ATableau, TTables& ATables) {
  const QTextTableFormat tf = ATableau.format();
  const QList<QTextLength> largeurs = tf.columnWidthConstraints();
  for (int r = 0; r < ATableau.rows(); ++r) {
    ASortie += "\\trowd";
    int bord = 0;
    for (int c = 0; c < ATableau.columns(); ++c) {
      const qreal largeur = c < largeurs.size() && largeurs[c].type() == QTextLength::FixedLength
                                ? largeurs[c].rawValue()
                                : 96.0;
      bord += PixelsEnTwips(static_cast<Integer>(std::lround(largeur)), PpiDocument);
      ASortie += "\\cellx" + std::to_string(bord);
    }
    ASortie += '\n';
    for (int c = 0; c < ATableau.columns(); ++c) {
      const QTextTableCell cellule = ATableau.cellAt(r, c);
      bool premier = true;
      for (auto it = cellule.begin(); !it.atEnd(); ++it) {
        if (!it.currentBlock().isValid()) continue;
        if (!premier) ASortie += "\\par\n";
        EcrireBloc(ASortie, it.currentBlock(), ATables, true);
        premier = false;
      }
      ASortie += "\\cell\n";
    }
    ASortie += "\\row\n";
  }
}
}  // namespace

Integer PixelsEnTwips(Integer APixels, Integer APpi) {
  return static_cast<Integer>(static_cast<long long>(APixels) * 1440 / std::max<Integer>(1, APpi));
}
Integer TwipsEnPixels(Integer ATwips, Integer APpi) {
  return static_cast<Integer>(static_cast<long long>(ATwips) * std::max<Integer>(1, APpi) / 1440);
}

TEtatBarres CalculerBarres(Integer ALargeurCadre, Integer AHauteurCadre, Integer AHauteurDocument) {
  TEtatBarres e;
  e.Verticale = AHauteurCadre < AHauteurDocument;
  e.Horizontale = e.Verticale;
  e.LargeurEditeur = e.Verticale ? ALargeurCadre - EpaisseurBarre : ALargeurCadre;
  e.HauteurEditeur = e.Horizontale ? AHauteurCadre - EpaisseurBarre : AHauteurCadre;
  if (e.Verticale) {
    e.HauteurBarreV = e.Horizontale ? AHauteurCadre - EpaisseurBarre : AHauteurCadre;
    e.PageV = AHauteurDocument > 0
                  ? static_cast<Integer>(static_cast<long long>(e.HauteurBarreV) * AHauteurCadre / AHauteurDocument)
                  : 0;
    e.MaxV = AHauteurDocument + e.PageV - e.HauteurEditeur;
  }
  if (e.Horizontale) {
    e.LargeurBarreH = e.Verticale ? ALargeurCadre - EpaisseurBarre : ALargeurCadre;
    e.MaxH = ALargeurCadre;
    e.PageH = e.LargeurEditeur > 0
                  ? static_cast<Integer>(static_cast<long long>(e.LargeurBarreH) * ALargeurCadre / e.LargeurEditeur)
                  : 0;
  }
  return e;
}

void RemplirDocument(const LecteurRTF::TDocumentRTF& ASource, QTextDocument& ADocument) {
  ADocument.clear();
  QTextCursor curseur(&ADocument);
  bool blocLibre = true;
  for (const LecteurRTF::TBlocRTF& bloc : ASource.Blocs) {
    if (!bloc.EstTableau) {
      EcrireParagraphes(ASource, {bloc.Paragraphe}, curseur, blocLibre);
      continue;
    }
    std::size_t colonnes = 1;
    for (const LecteurRTF::TLigneRTF& l : bloc.Lignes) colonnes = std::max(colonnes, l.Cellules.size());
    QTextTableFormat tf;
    tf.setCellPadding(2);
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Column widths from the first row's right edges.
    QList<QTextLength> largeurs;
    const LecteurRTF::TLigneRTF& premiere = bloc.Lignes.front();
    Integer gauche = 0;
    for (std::size_t c = 0; c < colonnes; ++c) {
      const Integer bord = c < premiere.Cellules.size() ? premiere.Cellules[c].BordDroit : 0;
      if (bord > gauche) {
        largeurs << QTextLength(QTextLength::FixedLength, TwipsEnPixels(bord - gauche, PpiDocument));
        gauche = bord;
      } else {
        largeurs << QTextLength();
      }
    }
    tf.setColumnWidthConstraints(largeurs);
    // The toolkit puts the table after the cursor's block.
    QTextTable* tableau =
        curseur.insertTable(static_cast<int>(bloc.Lignes.size()), static_cast<int>(colonnes), tf);
    for (std::size_t r = 0; r < bloc.Lignes.size(); ++r)
      for (std::size_t c = 0; c < bloc.Lignes[r].Cellules.size(); ++c) {
        QTextCursor dansCellule = tableau->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
        bool celluleLibre = true;
        EcrireParagraphes(ASource, bloc.Lignes[r].Cellules[c].Paragraphes, dansCellule, celluleLibre);
      }
    curseur.movePosition(QTextCursor::End);
    blocLibre = true;  // the empty block the toolkit keeps after a table
  }
  ADocument.setModified(false);
}

void ChargerRTF(std::string_view ARTF, QTextDocument& ADocument) {
  const LecteurRTF::TDocumentRTF source = LecteurRTF::Lire(ARTF);
  RemplirDocument(source, ADocument);
}

std::string EcrireRTF(const QTextDocument& ADocument) {
  TTables tables;
  std::string corps;
  for (auto it = ADocument.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* cadre = it.currentFrame()) {
      if (auto* tableau = qobject_cast<QTextTable*>(cadre)) EcrireTableau(corps, *tableau, tables);
      continue;
    }
    const QTextBlock bloc = it.currentBlock();
    if (!bloc.isValid()) continue;
    // The empty block the toolkit keeps in front of a table is no paragraph of the text.
    auto suivant = it;
    ++suivant;
    if (bloc.length() <= 1 && !suivant.atEnd() && qobject_cast<QTextTable*>(suivant.currentFrame())) continue;
    EcrireBloc(corps, bloc, tables, false);
    corps += "\\par\n";
  }
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  std::vector<std::pair<int, QString>> polices;
  for (const auto& [nom, n] : tables.Polices) polices.emplace_back(n, nom);
  std::sort(polices.begin(), polices.end());
  for (const auto& [n, nom] : polices) {
    rtf += "{\\f" + std::to_string(n) + " ";
    EcrireTexte(rtf, nom);
    rtf += ";}";
  }
  rtf += "}{\\colortbl;";
  std::vector<std::pair<int, QRgb>> couleurs;
  for (const auto& [c, n] : tables.Couleurs) couleurs.emplace_back(n, c);
  std::sort(couleurs.begin(), couleurs.end());
  for (const auto& [n, c] : couleurs)
    rtf += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
           std::to_string(qBlue(c)) + ";";
  rtf += "}\n" + corps + "}";
  return rtf;
}

String DossierFichiersRTF() {
  if (!DossierRTF().empty()) return DossierRTF();
  const QString programme = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  return IncludeTrailingPathDelimiter(PontQt::DepuisQString(programme)) + u"RTF";
}

void DefinirDossierFichiersRTF(const String& ADossier) { DossierRTF() = ADossier; }

}  // namespace OvSkinCadreEditeur

// ---------------------------------------------------------------------------------------------

namespace OvSkinCadreEditeur {

TOptionsObjets OptionsObjets(TOvModeEditeur AMode) {
  if (AMode != TOvModeEditeur::OvMConception) return {};
  return {TOptionObjet::ooDeplacement, TOptionObjet::ooRedimLargeur, TOptionObjet::ooRedimHauteur,
          TOptionObjet::ooGarderProportions, TOptionObjet::ooSelection, TOptionObjet::ooSuppression};
}

TSize TailleRedimensionnee(TSize AOrigine, Integer ADx, Integer ADy, TOptionsObjets AOptions) {
  const bool largeur = AOptions.Contains(TOptionObjet::ooRedimLargeur);
  const bool hauteur = AOptions.Contains(TOptionObjet::ooRedimHauteur);
  TSize t{largeur ? std::max<Integer>(1, AOrigine.cx + ADx) : AOrigine.cx,
          hauteur ? std::max<Integer>(1, AOrigine.cy + ADy) : AOrigine.cy};
  if (largeur && hauteur && AOptions.Contains(TOptionObjet::ooGarderProportions) && AOrigine.cx > 0)
    t.cy = std::max<Integer>(1, MulDiv(t.cx, AOrigine.cy, AOrigine.cx));
  return t;
}

}  // namespace OvSkinCadreEditeur

// The viewport's mouse, for the objects of the document.
struct TOvSkinCadreEditeur::TFiltreObjets : QObject {
  explicit TFiltreObjets(TOvSkinCadreEditeur& ACadre) : Cadre(ACadre) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    return Cadre.SourisObjets(AEvenement) || QObject::eventFilter(AObjet, AEvenement);
  }
  TOvSkinCadreEditeur& Cadre;
};

namespace OvSkinCadreEditeur {
namespace {
// The picture format of the character at that position, or none.
QTextImageFormat FormatImageEn(const QTextDocument& ADocument, int APosition) {
  if (APosition < 0 || APosition >= ADocument.characterCount() - 1) return {};
  QTextCursor c(const_cast<QTextDocument*>(&ADocument));
  c.setPosition(APosition);
  c.setPosition(APosition + 1, QTextCursor::KeepAnchor);
  const QTextCharFormat f = c.charFormat();
  return f.isImageFormat() ? f.toImageFormat() : QTextImageFormat();
}

TSize TailleImage(const QTextDocument& ADocument, const QTextImageFormat& AFormat) {
  if (AFormat.width() > 0 && AFormat.height() > 0) return {Integer(AFormat.width()), Integer(AFormat.height())};
  const QVariant ressource = ADocument.resource(QTextDocument::ImageResource, QUrl(AFormat.name()));
  const QImage image = ressource.value<QImage>();
  return {AFormat.width() > 0 ? Integer(AFormat.width()) : image.width(),
          AFormat.height() > 0 ? Integer(AFormat.height()) : image.height()};
}
}  // namespace
}  // namespace OvSkinCadreEditeur

TRect TOvSkinCadreEditeur::RectObjet(Integer APosition) const {
  const QTextDocument& d = *FEditeur->document();
  const QTextImageFormat f = OvSkinCadreEditeur::FormatImageEn(d, APosition);
  if (!f.isValid()) return {};
  const TSize t = OvSkinCadreEditeur::TailleImage(d, f);
  QTextCursor c(FEditeur->document());
  c.setPosition(APosition);
  const QRect avant = FEditeur->cursorRect(c);
  // A picture stands on its line's base: its bottom at the line's.
  return Bounds(avant.left(), avant.bottom() + 1 - t.cy, t.cx, t.cy);
}

Integer TOvSkinCadreEditeur::ObjetEn(Integer X, Integer Y) const {
  const QTextCursor c = FEditeur->cursorForPosition(QPoint(X, Y));
  for (const int p : {c.position() - 1, c.position()})
    if (RectObjet(p).Contient({X, Y})) return p;
  return -1;
}

bool TOvSkinCadreEditeur::SourisObjets(QEvent* AEvenement) {
  using namespace OvSkinCadreEditeur;
  const TOptionsObjets options = OptionsObjets(FMode);
  const QEvent::Type t = AEvenement->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
  const auto* e = static_cast<QMouseEvent*>(AEvenement);
  const QPoint p = e->position().toPoint();
  if (t == QEvent::MouseMove && FObjetRedimensionne >= 0) {
    const TSize taille = TailleRedimensionnee(FTailleOrigine, p.x() - FPointOrigine.X, p.y() - FPointOrigine.Y, options);
    QTextCursor c(FEditeur->document());
    c.setPosition(FObjetRedimensionne);
    c.setPosition(FObjetRedimensionne + 1, QTextCursor::KeepAnchor);
    QTextImageFormat f = c.charFormat().toImageFormat();
    f.setWidth(taille.cx);
    f.setHeight(taille.cy);
    c.setCharFormat(f);
    return true;
  }
  if (t == QEvent::MouseButtonRelease && FObjetRedimensionne >= 0) {
    FObjetRedimensionne = -1;
    return true;
  }
  const Integer objet = ObjetEn(p.x(), p.y());
  if (t == QEvent::MouseMove && e->buttons() == Qt::NoButton) {
    // Over an object of an editable document the hand; elsewhere the mode's own cursor.
    const Qt::CursorShape forme = objet >= 0 && options.Contains(TOptionObjet::ooSelection) ? Qt::PointingHandCursor
                                  : FMode == TOvModeEditeur::OvMConception                  ? Qt::IBeamCursor
                                                                                           : Qt::ArrowCursor;
    FEditeur->viewport()->setCursor(forme);
    return false;
  }
  if (t != QEvent::MouseButtonPress || e->button() != Qt::LeftButton || objet < 0) return false;
  if (!options.Contains(TOptionObjet::ooSelection)) return false;
  const TRect r = RectObjet(objet);
  const QTextCursor courant = FEditeur->textCursor();
  const bool dejaChoisi = courant.selectionStart() == objet && courant.selectionEnd() == objet + 1;
  // The bottom-right corner of a chosen object resizes it.
  const bool coin = p.x() >= r.Right - 6 && p.y() >= r.Bottom - 6;
  if (dejaChoisi && coin &&
      (options.Contains(TOptionObjet::ooRedimLargeur) || options.Contains(TOptionObjet::ooRedimHauteur))) {
    FObjetRedimensionne = objet;
    FTailleOrigine = {r.Width(), r.Height()};
    FPointOrigine = {p.x(), p.y()};
    return true;
  }
  // A chosen object is dragged by the editor itself (moved) when moving is allowed.
  if (dejaChoisi) return !options.Contains(TOptionObjet::ooDeplacement);
  QTextCursor c(FEditeur->document());
  c.setPosition(objet);
  c.setPosition(objet + 1, QTextCursor::KeepAnchor);
  FEditeur->setTextCursor(c);
  return true;
}

struct TOvSkinCadreEditeur::TFiltre : QObject {
  explicit TFiltre(TOvSkinCadreEditeur& ACadre) : Cadre(ACadre) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Resize && AObjet == Cadre.Widget()) Cadre.Disposer();
    return QObject::eventFilter(AObjet, AEvenement);
  }
  TOvSkinCadreEditeur& Cadre;
};

TOvSkinCadreEditeur::TOvSkinCadreEditeur(TComposant* AOwner)
    : TOvFrame(AOwner), FFiltre(std::make_unique<TFiltre>(*this)), FFiltreObjets(std::make_unique<TFiltreObjets>(*this)) {
  SetName(u"OvSkinCadreEditeur");
  FEditeur = new QTextEdit(Widget());
  FEditeur->setObjectName(QStringLiteral("Editeur"));
  FEditeur->setFrameShape(QFrame::NoFrame);
  FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->move(0, 0);
  FScrollBarVert = Construire<TOvbsSkinScrollBar>(this, true);
  FScrollBarVert->SetName(u"FScrollBarVert");
  FScrollBarVert->SetParent(this);
  FScrollBarHor = Construire<TOvbsSkinScrollBar>(this, false);
  FScrollBarHor->SetName(u"FScrollBarHor");
  FScrollBarHor->SetParent(this);
  FScrollBarVert->SetVisible(false);
  FScrollBarHor->SetVisible(false);
  FScrollBarVert->OnChange = [this](TObject*) { BarreVerticaleChangee(); };
  FScrollBarHor->OnChange = [this](TObject*) { BarreHorizontaleChangee(); };
  // The editor's own scrolling moves the visible bars with it.
  QObject::connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, FEditeur, [this](int AValeur) {
    if (!FScrollBarVert->Visible()) return;
    FDansBarreV = true;
    FScrollBarVert->SetPosition(AValeur);
    FDansBarreV = false;
  });
  QObject::connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, FEditeur, [this](int AValeur) {
    if (!FScrollBarHor->Visible()) return;
    FDansBarreH = true;
    FScrollBarHor->SetPosition(AValeur);
    FDansBarreH = false;
  });
  QObject::connect(FEditeur, &QTextEdit::cursorPositionChanged, FEditeur, [this] { ChangementCurseur(); });
  Widget()->installEventFilter(FFiltre.get());
  FEditeur->viewport()->setMouseTracking(true);
  FEditeur->viewport()->installEventFilter(FFiltreObjets.get());
  const Integer ppi = TConvertisseurUnitesImp::PixelsPerInchScreen();
  FHeader.PageWidth = OvSkinCadreEditeur::PixelsEnTwips(Width(), ppi);
  FHeader.PageHeight = OvSkinCadreEditeur::PixelsEnTwips(Height(), ppi);
  SetMode(TOvModeEditeur::OvMVisualisation);
  Disposer();
}

TOvSkinCadreEditeur::~TOvSkinCadreEditeur() {
  if (Widget()) Widget()->removeEventFilter(FFiltre.get());
  if (Widget() && FEditeur) FEditeur->viewport()->removeEventFilter(FFiltreObjets.get());
  // The editor goes with the frame's widget: nothing it sends may reach the frame any more. A
  // widget already freed with its parent's took the editor and its connections along.
  if (Widget() && FEditeur) {
    QObject::disconnect(FEditeur->verticalScrollBar(), nullptr, FEditeur, nullptr);
    QObject::disconnect(FEditeur->horizontalScrollBar(), nullptr, FEditeur, nullptr);
    QObject::disconnect(FEditeur, nullptr, FEditeur, nullptr);
  }
}

void TOvSkinCadreEditeur::SetMode(TOvModeEditeur AMode) {
  FMode = AMode;
  if (FMode == TOvModeEditeur::OvMConception) {
    FEditeur->setReadOnly(false);
    FEditeur->setTextInteractionFlags(Qt::TextEditorInteraction);
    FEditeur->setFocusPolicy(Qt::StrongFocus);
    FEditeur->viewport()->setCursor(Qt::IBeamCursor);
  } else {
    // Viewing: no selection, no caret, no focus; links stay usable.
    FEditeur->setReadOnly(true);
    FEditeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    FEditeur->setFocusPolicy(Qt::NoFocus);
    FEditeur->viewport()->setCursor(Qt::ArrowCursor);
  }
}

void TOvSkinCadreEditeur::SetFichierRTF(const String& ANom) {
  FFichierRTF = ANom;
  if (ANom.empty()) return;
  // The name stays inside the folder of sheets.
  const bool nomSimple = ANom.find(u'/') == String::npos && ANom.find(u'\\') == String::npos && ANom != u".." &&
                         ANom != u".";
  const String fichier = IncludeTrailingPathDelimiter(OvSkinCadreEditeur::DossierFichiersRTF()) + ANom + u".rtf";
  if (!nomSimple || !FileExists(fichier)) {
    FFichierRTF.clear();
    return;
  }
  std::ifstream flux(CheminSysteme(fichier), std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  try {
    SetContenu(octets);
  } catch (ERTFInvalide&) {
    FFichierRTF.clear();
  }
  AjusterALaPage();
  Invalidate();
}

void TOvSkinCadreEditeur::SetHeader(const TTextHeader& AHeader) {
  FHeader = AHeader;
  AjusterALaPage();
}

std::string TOvSkinCadreEditeur::Contenu() const {
  if (!FEditeur->document()->isModified()) return FContenu;
  return OvSkinCadreEditeur::EcrireRTF(*FEditeur->document());
}

void TOvSkinCadreEditeur::SetContenu(const std::string& ARTF) {
  try {
    if (ARTF.empty())
      FEditeur->document()->clear();
    else
      OvSkinCadreEditeur::ChargerRTF(ARTF, *FEditeur->document());
  } catch (...) {
    FEditeur->document()->clear();
    FContenu.clear();
    FEditeur->document()->setModified(false);
    MettreAJourBarres();
    throw;
  }
  FContenu = ARTF;
  FEditeur->document()->setModified(false);
  MettreAJourBarres();
}

Integer TOvSkinCadreEditeur::HauteurDocument() const {
  // Laid out at the editor's width (the editor may not have been shown yet).
  QTextDocument* document = FEditeur->document();
  document->setTextWidth(std::max(1, FEditeur->width()));
  return static_cast<Integer>(std::ceil(document->size().height()));
}

void TOvSkinCadreEditeur::AjusterALaPage() {
  const Integer ppi = TConvertisseurUnitesImp::PixelsPerInchScreen();
  const Integer largeur = OvSkinCadreEditeur::TwipsEnPixels(FHeader.PageWidth, ppi);
  const Integer hauteur = OvSkinCadreEditeur::TwipsEnPixels(FHeader.PageHeight, ppi);
  if (largeur > 0 && hauteur > 0) {
    FEditeur->resize(largeur, hauteur);
    if (FType == TOvTypeEditeur::OvAucun) {
      const TRect r = BoundsRect();
      SetBounds(r.Left, r.Top, largeur, hauteur);
    } else if (TOvCustomBoiteDeDialogue* boite = TOvCustomBoiteDeDialogue::BoiteDeDialogueDe(this)) {
      boite->SetClientWidth(largeur);
      boite->SetClientHeight(hauteur);
    }
  }
  Disposer();
}

void TOvSkinCadreEditeur::Disposer() {
  if (FDansDisposition) return;
  FDansDisposition = true;
  const Integer w = Width(), h = Height();
  const Integer e = OvSkinCadreEditeur::EpaisseurBarre;
  FScrollBarVert->SetVisible(false);
  FScrollBarHor->SetVisible(false);
  FScrollBarVert->SetBounds(w - e, 0, e, h);
  FScrollBarHor->SetBounds(0, h - e, w, e);
  const Integer ppi = TConvertisseurUnitesImp::PixelsPerInchScreen();
  FHeader.PageWidth = OvSkinCadreEditeur::PixelsEnTwips(w, ppi);
  FHeader.PageHeight = OvSkinCadreEditeur::PixelsEnTwips(h, ppi);
  FEditeur->setGeometry(0, 0, w, h);
  FDansDisposition = false;
  MettreAJourBarres();
}

void TOvSkinCadreEditeur::MettreAJourBarres() {
  const Integer w = Width(), h = Height();
  // The document is laid out at the width it would have beside a bar, then measured.
  const OvSkinCadreEditeur::TEtatBarres etat = OvSkinCadreEditeur::CalculerBarres(w, h, HauteurDocument());
  const bool changeV = etat.Verticale != FScrollBarVert->Visible();
  FEditeur->resize(etat.LargeurEditeur, etat.HauteurEditeur);
  if (changeV) {
    FScrollBarVert->SetVisible(etat.Verticale);
    FScrollBarHor->SetVisible(etat.Horizontale);
  }
  if (etat.Verticale) {
    const TRect r = FScrollBarVert->BoundsRect();
    FScrollBarVert->SetBounds(r.Left, 0, OvSkinCadreEditeur::EpaisseurBarre, etat.HauteurBarreV);
    FDansBarreV = true;
    FScrollBarVert->SetRange(0, std::max<Integer>(0, etat.MaxV), std::max<Integer>(0, etat.PageV),
                             FEditeur->verticalScrollBar()->value());
    FDansBarreV = false;
  }
  if (etat.Horizontale) {
    const TRect r = FScrollBarHor->BoundsRect();
    FScrollBarHor->SetBounds(0, r.Top, etat.LargeurBarreH, OvSkinCadreEditeur::EpaisseurBarre);
    FDansBarreH = true;
    FScrollBarHor->SetRange(0, std::max<Integer>(0, etat.MaxH), std::max<Integer>(0, etat.PageH),
                            FEditeur->horizontalScrollBar()->value());
    FDansBarreH = false;
  }
  FDerniereHauteur = HauteurDocument();
}

void TOvSkinCadreEditeur::ChangementCurseur() {
  if (HauteurDocument() != FDerniereHauteur) {
    MettreAJourBarres();
    return;
  }
  FDansBarreV = FDansBarreH = true;
  if (FScrollBarVert->Visible()) FScrollBarVert->SetPosition(FEditeur->verticalScrollBar()->value());
  if (FScrollBarHor->Visible()) FScrollBarHor->SetPosition(FEditeur->horizontalScrollBar()->value());
  FDansBarreV = FDansBarreH = false;
}

void TOvSkinCadreEditeur::BarreVerticaleChangee() {
  if (!FDansBarreV) FEditeur->verticalScrollBar()->setValue(FScrollBarVert->Position());
}

void TOvSkinCadreEditeur::BarreHorizontaleChangee() {
  if (!FDansBarreH) FEditeur->horizontalScrollBar()->setValue(FScrollBarHor->Position());
}

void TOvSkinCadreEditeur::OuvrirLien(StringView ALien) {
  if (ALien.find(u"http:") == StringView::npos) return;
  QDesktopServices::openUrl(QUrl(PontQt::VersQString(ALien)));
}

}  // namespace ql
