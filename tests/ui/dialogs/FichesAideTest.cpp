// The rich-text frame, the help-sheet dialog, the translation editor and the help-sheet service:
// scroll bars by document height, sheet files, kinds of dialog by possibility, sheets read from
// their text form, titles read from the resource, a sheet shown and closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "../CaptureControle.h"
#include "platform/rtl/FileUtils.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "ui/dialogs/ImplMonsieurFiche.h"
#include "ui/dialogs/OvFormArrondie.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "foundation/serialization/LecteurRTF.h"
#include "ui/dialogs/OvCadreTraductionEditeur.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMrFicheEditeur.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"
#include "ui/dialogs/OvSkinCadreEditeur.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Ressources.h"

namespace FichesAideTests {

using namespace ql;
namespace fs = std::filesystem;

std::string RTFDeLignes(int ANombre) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (int i = 0; i < ANombre; ++i) rtf += "Ligne " + std::to_string(i + 1) + " de la fiche d'aide.\\par\n";
  return rtf + "}";
}

fs::path Dossier(const char* nom) {
  const fs::path d = fs::path(testing::TempDir()) / "fiches_aide" / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(OvSkinCadreEditeur, BarresSelonLaHauteurDuDocument) {
  using OvSkinCadreEditeur::CalculerBarres;
  const auto haut = CalculerBarres(300, 200, 500);
  EXPECT_TRUE(haut.Verticale);
  EXPECT_TRUE(haut.Horizontale);
  EXPECT_EQ(haut.LargeurEditeur, 282);
  EXPECT_EQ(haut.HauteurEditeur, 182);
  EXPECT_EQ(haut.HauteurBarreV, 182);
  EXPECT_EQ(haut.PageV, 72);  // 182 × 200 ÷ 500
  EXPECT_EQ(haut.MaxV, 390);  // 500 + 72 − 182
  EXPECT_EQ(haut.MaxH, 300);
  EXPECT_EQ(haut.PageH, 300);  // 282 × 300 ÷ 282
  const auto bas = CalculerBarres(300, 200, 150);
  EXPECT_FALSE(bas.Verticale);
  EXPECT_FALSE(bas.Horizontale);
  EXPECT_EQ(bas.LargeurEditeur, 300);
  EXPECT_EQ(OvSkinCadreEditeur::PixelsEnTwips(96, 96), 1440);
  EXPECT_EQ(OvSkinCadreEditeur::TwipsEnPixels(4800, 96), 320);

  Possede<TOvSkinCadreEditeur> cadre(Construire<TOvSkinCadreEditeur>(nullptr));
  cadre->SetBounds(0, 0, 300, 200);
  cadre->SetContenu(RTFDeLignes(40));
  EXPECT_GT(cadre->HauteurDocument(), 200);
  EXPECT_TRUE(cadre->ScrollBarVert()->Visible());
  EXPECT_TRUE(cadre->ScrollBarHor()->Visible());
  EXPECT_EQ(cadre->Editeur()->width(), 282);
  // The bar moves the editor.
  cadre->ScrollBarVert()->SetPosition(50);
  EXPECT_EQ(cadre->Editeur()->verticalScrollBar()->value(), 50);
  cadre->Widget()->show();
  essais::EnregistrerCapture(*cadre, "cadre_editeur_long");
  cadre->SetContenu(RTFDeLignes(2));
  EXPECT_FALSE(cadre->ScrollBarVert()->Visible());
  EXPECT_FALSE(cadre->ScrollBarHor()->Visible());
  EXPECT_EQ(cadre->Editeur()->width(), 300);
  // Viewing mode: read-only; design mode: editable, and the edit comes back as RTF.
  EXPECT_TRUE(cadre->Editeur()->isReadOnly());
  EXPECT_EQ(cadre->Contenu(), RTFDeLignes(2));
  cadre->SetMode(TOvModeEditeur::OvMConception);
  EXPECT_FALSE(cadre->Editeur()->isReadOnly());
  cadre->Editeur()->moveCursor(QTextCursor::End);
  cadre->Editeur()->insertPlainText(QStringLiteral("ajouté"));
  EXPECT_NE(LecteurRTF::Lire(cadre->Contenu()).TexteBrut().find(u"ajouté"), String::npos);
  // Malformed contents: a clear error and an empty frame.
  EXPECT_THROW(cadre->SetContenu("{\\rtf1 {"), ERTFInvalide);
  EXPECT_TRUE(cadre->Editeur()->document()->isEmpty());
  EXPECT_TRUE(cadre->Contenu().empty());
}

TEST(OvSkinCadreEditeur, OptionsDesObjetsSelonLeMode) {
  using namespace OvSkinCadreEditeur;
  using O = TOptionObjet;
  EXPECT_TRUE(OptionsObjets(TOvModeEditeur::OvMVisualisation).Empty());
  EXPECT_EQ(OptionsObjets(TOvModeEditeur::OvMConception).Count(), 6);
  const TOptionsObjets tout = OptionsObjets(TOvModeEditeur::OvMConception);
  EXPECT_EQ(TailleRedimensionnee({40, 20}, 20, 3, tout), (TSize{60, 30}));    // the height follows
  EXPECT_EQ(TailleRedimensionnee({40, 20}, -60, 0, tout), (TSize{1, 1}));     // never below 1
  EXPECT_EQ(TailleRedimensionnee({40, 20}, 20, 3, {O::ooRedimLargeur, O::ooRedimHauteur}), (TSize{60, 23}));
  EXPECT_EQ(TailleRedimensionnee({40, 20}, 20, 3, {O::ooRedimLargeur, O::ooGarderProportions}), (TSize{60, 20}));
  EXPECT_EQ(TailleRedimensionnee({40, 20}, 20, 3, {}), (TSize{40, 20}));
}

TEST(OvSkinCadreEditeur, ObjetsChoisisEtRedimensionnesEnConception) {
  TControle fenetre(nullptr);
  fenetre.SetBounds(0, 0, 320, 220);
  Possede<TOvSkinCadreEditeur> cadre(Construire<TOvSkinCadreEditeur>(nullptr));
  cadre->SetParent(&fenetre);
  cadre->SetBounds(0, 0, 300, 200);
  QTextEdit* e = cadre->Editeur();
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  e->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("image://essai")), image);
  QTextCursor c(e->document());
  c.insertText(QStringLiteral("Avant "));
  const int position = c.position();
  QTextImageFormat f;
  f.setName(QStringLiteral("image://essai"));
  f.setWidth(40);
  f.setHeight(20);
  c.insertImage(f);
  c.insertText(QStringLiteral(" après"));
  fenetre.Widget()->show();
  const TRect r = cadre->RectObjet(position);
  ASSERT_EQ(r.Width(), 40);
  ASSERT_EQ(r.Height(), 20);
  EXPECT_EQ(cadre->ObjetEn(r.Left + 5, r.Top + 5), position);
  EXPECT_EQ(cadre->ObjetEn(r.Right + 30, r.Top + 5), -1);
  QWidget* vue = e->viewport();
  const auto souris = [&](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent m(t, QPointF(p), QPointF(vue->mapToGlobal(p)), b, bs, Qt::NoModifier);
    QApplication::sendEvent(vue, &m);
  };
  const QPoint centre(r.Left + 10, r.Top + 10), coin(r.Right - 2, r.Bottom - 2);
  // Viewing mode: the picture is neither chosen nor resized.
  souris(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  souris(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(e->textCursor().hasSelection());
  // Design mode: the hand over it, a click chooses it, its corner resizes it in proportion.
  cadre->SetMode(TOvModeEditeur::OvMConception);
  souris(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(vue->cursor().shape(), Qt::PointingHandCursor);
  souris(QEvent::MouseMove, QPoint(r.Right + 40, r.Top + 5), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(vue->cursor().shape(), Qt::IBeamCursor);
  souris(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  souris(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(e->textCursor().selectionStart(), position);
  EXPECT_EQ(e->textCursor().selectionEnd(), position + 1);
  souris(QEvent::MouseButtonPress, coin, Qt::LeftButton, Qt::LeftButton);
  souris(QEvent::MouseMove, coin + QPoint(20, 3), Qt::NoButton, Qt::LeftButton);
  souris(QEvent::MouseButtonRelease, coin + QPoint(20, 3), Qt::LeftButton, Qt::NoButton);
  QTextCursor lu(e->document());
  lu.setPosition(position + 1);
  const QTextImageFormat apres = lu.charFormat().toImageFormat();
  EXPECT_EQ(apres.width(), 60);
  EXPECT_EQ(apres.height(), 30);
  essais::EnregistrerCapture(*cadre, "cadre_editeur_objet");
  // A chosen picture is deleted like a character.
  e->setTextCursor([&] {
    QTextCursor s(e->document());
    s.setPosition(position);
    s.setPosition(position + 1, QTextCursor::KeepAnchor);
    return s;
  }());
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(e, &suppr);
  EXPECT_EQ(e->toPlainText(), QStringLiteral("Avant  après"));
}

TEST(OvSkinCadreEditeur, FichierRTFDuDossierDesFiches) {
  const fs::path d = Dossier("rtf");
  std::ofstream(d / "aide.rtf", std::ios::binary) << "{\\rtf1 Une fiche\\par}";
  std::ofstream(d / "cassee.rtf", std::ios::binary) << "{\\rtf1 {";
  std::ofstream(d.parent_path() / "dehors.rtf", std::ios::binary) << "{\\rtf1 dehors}";
  OvSkinCadreEditeur::DefinirDossierFichiersRTF(CheminDepuisSysteme(d.string()));
  Possede<TOvSkinCadreEditeur> cadre(Construire<TOvSkinCadreEditeur>(nullptr));
  cadre->SetFichierRTF(u"aide");
  EXPECT_EQ(cadre->FichierRTF(), u"aide");
  EXPECT_EQ(cadre->Editeur()->toPlainText(), QStringLiteral("Une fiche"));
  for (const char16_t* nom : {u"absente", u"cassee", u"../dehors", u".."}) {
    cadre->SetFichierRTF(nom);
    EXPECT_TRUE(cadre->FichierRTF().empty()) << StringToUtf8(nom);
  }
  OvSkinCadreEditeur::DefinirDossierFichiersRTF(String());
}

const char* const FormeFiche =
    "object OvTraductionEditeur1: TOvTraductionEditeur\r\n"
    "  Left = 0\r\n"
    "  Top = 0\r\n"
    "  Header.PageWidth = 6000\r\n"
    "  Header.PageHeight = 3000\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 La saisie des notes se fait ' +\r\n"
    "    'par la liste.\\par}'\r\n"
    "  Titre = 'Aide sur les '#233'l'#232'ves'\r\n"
    "  Boite.Boutons = [OvBFermer, OvBOK]\r\n"
    "  Aide.Possible = True\r\n"
    "  object Enfant: TPanel\r\n"
    "    Titre = 'pas le mien'\r\n"
    "    Items = <\r\n"
    "      item\r\n"
    "        Caption = 'a'\r\n"
    "      end>\r\n"
    "  end\r\n"
    "  TypeCourant = OvAide\r\n"
    "end\r\n";

TEST(OvCadreTraductionEditeur, FormeTexte) {
  const auto proprietes = OvCadreTraductionEditeur::LireFormeTexte(CodePageToString(FormeFiche, CodePage::Windows1252));
  std::map<String, OvCadreTraductionEditeur::TProprieteForme> parNom;
  for (const auto& p : proprietes) parNom[p.Nom] = p;
  EXPECT_EQ(parNom.count(u"Items"), 0u);  // the nested object's
  EXPECT_EQ(parNom[u"Titre"].Texte, u"Aide sur les élèves");
  EXPECT_EQ(parNom[u"Header.PageWidth"].Entier, 6000);
  EXPECT_EQ(parNom[u"TexteRiche"].Texte,
            u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 La saisie des notes se fait par la liste.\\par}");
  EXPECT_EQ(parNom[u"Boite.Boutons"].Elements, (std::vector<String>{u"OvBFermer", u"OvBOK"}));
  EXPECT_EQ(parNom[u"TypeCourant"].Texte, u"OvAide");
  EXPECT_EQ(proprietes.back().Nom, u"TypeCourant");  // in the order written
  for (const char16_t* faux : {u"", u"Titre = 'x'", u"object A: TA\n  Titre = 'non termine\nend",
                               u"object A: TA\n  Titre = 'x'", u"object A: TA\n  sans egal\nend",
                               u"object A: TA\n  T = #\nend", u"object A: TA\n  L = <\n  item\n",
                               // a value announced for the next line, which is empty
                               u"object A: TA\n  Titre =\n\nend"})
    EXPECT_THROW(OvCadreTraductionEditeur::LireFormeTexte(faux), EFormeTexteInvalide) << StringToUtf8(faux);
}

TEST(ImplMonsieurFiche, TitreLuDansLaRessource) {
  struct Cas {
    const char16_t* texte;
    const char16_t* titre;
  };
  const Cas cas[] = {
      {u"object A: T\r\n  Titre = 'Les '#233'l'#232'ves'\r\nend", u"Les élèves"},
      {u"object A: T\n  Titre = 'Simple'\nend", u"Simple"},
      {u"object A: T\n  Titre = ' Espace'\nend", u"Espace"},      // one space after the quote skipped
      {u"object A: T\n  Titre = 'Fin'#33\nend", u"Fin!"},         // a code ends the line
      {u"object A: T\n  Titre = 'A'#66#67'D'\nend", u"ABCD"},
      {u"object A: T\n  Titre = 'L''apostrophe'\nend", u""},      // a doubled quote: empty
      {u"object A: T\n  Titre = 'Deux ' +\n    'lignes'\nend", u""},
      {u"object A: T\n  Titre = 'A'#6x'\nend", u""},
      {u"object A: T\n  Titre = 'non termine", u""},
      {u"object A: T\n  Autre = 'x'\nend", u""},
      {u"object A: T\n    Titre = 'trop loin'\nend", u""},         // four spaces: a nested object's
  };
  for (const Cas& c : cas) EXPECT_EQ(ImplMonsieurFiche::LireTitre(c.texte), c.titre) << StringToUtf8(c.texte);
}

TEST(OvTraductionEditeur, TypesSelonLesPossibilites) {
  Possede<TOvTraductionEditeur> editeur(Construire<TOvTraductionEditeur>(nullptr, true, nullptr));
  EXPECT_EQ(editeur->TypeCourant(), TOvTypeEditeur::OvAide);
  ASSERT_NE(dynamic_cast<TOvMrFicheEditeur*>(editeur->Dialogue()), nullptr);
  EXPECT_EQ(editeur->Dialogue()->Name(), u"BoiteDialogue");
  EXPECT_EQ(editeur->CadreEditeur()->TypeEditeur(), TOvTypeEditeur::OvAide);
  // A kind that may not be used: the first possible one stays.
  editeur->SetTypeCourant(TOvTypeEditeur::OvBoite);
  EXPECT_EQ(editeur->TypeCourant(), TOvTypeEditeur::OvAide);
  TEditeurPossible boite = editeur->Possibilite(TOvTypeEditeur::OvBoite);
  boite.FPossible = true;
  editeur->SetPossibilite(TOvTypeEditeur::OvBoite, boite);
  editeur->SetTitre(u"Une boîte");
  editeur->SetTexteRiche(u"{\\rtf1 Contenu gardé\\par}");
  editeur->SetTypeCourant(TOvTypeEditeur::OvBoite);
  ASSERT_NE(dynamic_cast<TOvSkinBoiteDeDialogue*>(editeur->Dialogue()), nullptr);
  EXPECT_EQ(editeur->Dialogue()->Caption(), u"Une boîte");
  EXPECT_TRUE(editeur->Dialogue()->Boutons().Contains(OvBFermer));
  EXPECT_EQ(editeur->CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Contenu gardé"));
  // New buttons for the current kind replace the dialog's.
  boite.FBoutons = {OvBOK, OvBCancel};
  editeur->SetPossibilite(TOvTypeEditeur::OvBoite, boite);
  EXPECT_TRUE(editeur->Dialogue()->Boutons().Contains(OvBOK));
  EXPECT_FALSE(editeur->Dialogue()->Boutons().Contains(OvBFermer));
  // Turning the current kind off: the first possible one (the help sheet).
  boite.FPossible = false;
  editeur->SetPossibilite(TOvTypeEditeur::OvBoite, boite);
  EXPECT_EQ(editeur->TypeCourant(), TOvTypeEditeur::OvAide);
  EXPECT_NE(dynamic_cast<TOvMrFicheEditeur*>(editeur->Dialogue()), nullptr);
  EXPECT_EQ(editeur->CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Contenu gardé"));
  // Nothing possible: no dialog, a frame of its own.
  TEditeurPossible aide = editeur->Possibilite(TOvTypeEditeur::OvAide);
  aide.FPossible = false;
  editeur->SetPossibilite(TOvTypeEditeur::OvAide, aide);
  EXPECT_EQ(editeur->TypeCourant(), TOvTypeEditeur::OvAucun);
  EXPECT_EQ(editeur->Dialogue(), nullptr);
  ASSERT_NE(editeur->CadreEditeur(), nullptr);
  EXPECT_TRUE(editeur->CadreEditeur()->Heberge);
  EXPECT_EQ(editeur->CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Contenu gardé"));
  EXPECT_EQ(editeur->TexteRiche(), u"{\\rtf1 Contenu gardé\\par}");
}

TEST(OvTraductionEditeur, FicheLueDepuisSaFormeTexte) {
  Possede<TOvTraductionEditeur> editeur(Construire<TOvTraductionEditeur>(nullptr, true, nullptr));
  editeur->ChargerDepuisTexte(CodePageToString(FormeFiche, CodePage::Windows1252));
  EXPECT_EQ(editeur->TypeCourant(), TOvTypeEditeur::OvAide);
  auto* aide = dynamic_cast<TOvMrFicheEditeur*>(editeur->Dialogue());
  ASSERT_NE(aide, nullptr);
  EXPECT_EQ(aide->Caption(), u"Aide sur les élèves");
  EXPECT_EQ(editeur->Possibilite(TOvTypeEditeur::OvBoite).FBoutons, (TOvBDBoutons{OvBFermer, OvBOK}));
  EXPECT_EQ(editeur->CadreEditeur()->Editeur()->toPlainText(),
            QStringLiteral("La saisie des notes se fait par la liste."));
  // The page: 6000 × 3000 twips is 400 × 200 pixels, which the dialog's content area takes.
  EXPECT_EQ(aide->ClientWidth(), 400);
  EXPECT_EQ(aide->ClientHeight(), 200);
  // A number beyond the integers is refused, not cut to its low 32 bits (6000 here).
  EXPECT_THROW(editeur->ChargerDepuisTexte(u"object A: TOvTraductionEditeur\n  Header.PageWidth = 4294973296\nend"),
               EFormeTexteInvalide);
}

TEST(OvTraductionEditeur, DialogueOuCadrePlacesDansLeComposant) {
  Possede<TOvTraductionEditeur> editeur(Construire<TOvTraductionEditeur>(nullptr));
  EXPECT_FALSE(editeur->Detache());
  ASSERT_NE(editeur->Dialogue(), nullptr);
  EXPECT_EQ(editeur->Dialogue()->Widget()->parentWidget(), editeur->Widget());
  EXPECT_TRUE(editeur->Dialogue()->Widget()->isVisibleTo(editeur->Widget()));
  EXPECT_TRUE(editeur->Dialogue()->NonStocke);
  // The page's size: the dialog's content takes it and the component the dialog's size.
  editeur->SetHeader(TTextHeader{4500, 1500});
  EXPECT_EQ(editeur->LargeurEditeur(), 300);
  EXPECT_EQ(editeur->HauteurEditeur(), 100);
  EXPECT_EQ(editeur->Width(), editeur->Dialogue()->Width());
  editeur->SetLargeurEditeur(360);
  EXPECT_EQ(editeur->LargeurEditeur(), 360);
  EXPECT_EQ(editeur->Width(), editeur->Dialogue()->Width());
  TEditeurPossible aide = editeur->Possibilite(TOvTypeEditeur::OvAide);
  aide.FPossible = false;
  editeur->SetPossibilite(TOvTypeEditeur::OvAide, aide);
  ASSERT_NE(editeur->CadreEditeur(), nullptr);
  EXPECT_EQ(editeur->CadreEditeur()->Parent(), editeur.get());
  EXPECT_TRUE(editeur->CadreEditeur()->Visible());
}

TEST(OvMrFicheEditeur, TitreEditableEnConception) {
  Possede<TOvMrFicheEditeur> fiche(
      Construire<TOvMrFicheEditeur>(nullptr, TOvModeEditeur::OvMConception, nullptr, String()));
  ASSERT_NE(fiche->EditTitre(), nullptr);
  fiche->SetCaption(u"Titre conçu");
  EXPECT_EQ(fiche->EditTitre()->text(), QStringLiteral("Titre conçu"));
  fiche->EditTitre()->setText(QStringLiteral("Changé"));
  EXPECT_EQ(fiche->Caption(), u"Changé");
  fiche->SetMode(TOvModeEditeur::OvMVisualisation);
  EXPECT_EQ(fiche->EditTitre(), nullptr);
  EXPECT_EQ(fiche->Caption(), u"Changé");
  EXPECT_TRUE(fiche->CadreEditeur()->Editeur()->isReadOnly());
  EXPECT_EQ(fiche->CadreEditeur()->TypeEditeur(), TOvTypeEditeur::OvAide);
  EXPECT_EQ(fiche->Boutons(), (TOvBDBoutons{OvBFermer}));
  // A sheet file named at construction is loaded into the frame.
  const fs::path d = Dossier("mr_fiche");
  std::ofstream(d / "notes.rtf", std::ios::binary) << "{\\rtf1 Les notes\\par}";
  OvSkinCadreEditeur::DefinirDossierFichiersRTF(CheminDepuisSysteme(d.string()));
  Possede<TOvMrFicheEditeur> avecFichier(
      Construire<TOvMrFicheEditeur>(nullptr, TOvModeEditeur::OvMVisualisation, nullptr, String(u"notes")));
  OvSkinCadreEditeur::DefinirDossierFichiersRTF(String());
  EXPECT_EQ(avecFichier->CadreEditeur()->FichierRTF(), u"notes");
  EXPECT_EQ(avecFichier->CadreEditeur()->Editeur()->toPlainText(), QStringLiteral("Les notes"));
  EXPECT_EQ(avecFichier->EditTitre(), nullptr);
}

TEST(MonsieurFiche, AfficherEtTitreDepuisLesRessources) {
  if (Ressources::ModuleLangue()) GTEST_SKIP() << "a language module is attached";
  const fs::path d = Dossier("ressources");
  std::ofstream(d / "AideNotes.dfm", std::ios::binary) << FormeFiche;
  std::ofstream(d / "Cassee.dfm", std::ios::binary) << "object A: TOvTraductionEditeur\n  Titre = 'x'\n";
  Ressources::DefinirModuleLangue(std::make_unique<TModuleRessourcesDossier>(CheminDepuisSysteme(d.string())));
  IPtr<IMonsieurFiche> service(Construire<TMonsieurFiche>());
  String titre = u"ancien";
  service->TitreFiche(u"AideNotes", titre);
  EXPECT_EQ(titre, u"Aide sur les élèves");
  service->TitreFiche(u"Absente", titre);
  EXPECT_TRUE(titre.empty());
  EXPECT_EQ(service->AfficherFiche(u""), 0);
  EXPECT_EQ(service->AfficherFiche(u"Absente"), 0);
  EXPECT_EQ(service->AfficherFiche(u"Cassee"), 0);
  // Shown, then closed with its "&Fermer" button.
  bool vue = false;
  BoucleQt::AppelDiffere([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* fiche = dynamic_cast<TOvMrFicheEditeur*>(TControle::DeWidget(w));
      if (!fiche || !w->isVisible()) continue;
      vue = fiche->CadreEditeur()->Editeur()->toPlainText().contains(QStringLiteral("saisie des notes"));
      essais::EnregistrerCapture(*fiche, "fiche_aide");
      fiche->ControleBouton(OvBFermer)->Click();
    }
  });
  EXPECT_EQ(service->AfficherFiche(u"AideNotes"), TOvCustomBoiteDeDialogue::ModalResultBouton(OvBFermer));
  EXPECT_TRUE(vue);
  Ressources::DefinirModuleLangue(nullptr);
}

// A help-sheet service that records what it is asked.
class TMonsieurFicheEssai : public TObjetInterfacable, public IMonsieurFiche {
 public:
  TMonsieurFicheEssai() : TObjetInterfacable(false) {}
  Integer AfficherFiche(const String& AIdentifiant) override {
    Affichees.push_back(AIdentifiant);
    return 1;
  }
  void TitreFiche(const String& AIdentifiant, String& ATitre) override { ATitre = u"Titre de " + AIdentifiant; }
  std::vector<String> Affichees;
};

TEST(MonsieurFiche, BandeauxEtBoutonAideDesDialogues) {
  Possede<TOvCustomBoiteDeDialogue> boite(Construire<TOvCustomBoiteDeDialogue>(nullptr));
  boite->SetAide(true);
  boite->IdentifiantAide = u"AideNotes";
  int evenements = 0;
  boite->OnBoutonAideTitreClick = [&](TObject*) { ++evenements; };
  Possede<TOvCustomFormArrondie> forme(Construire<TOvCustomFormArrondie>(nullptr));
  // Without the service: no hint, the dialog's own event.
  boite->PanelTitre()->SetIdentifiantAide(u"AideNotes");
  EXPECT_EQ(boite->PanelTitre()->HintBoutonAide(), u"");
  boite->PanelTitre()->OnAideClick(boite->PanelTitre());
  EXPECT_EQ(evenements, 1);
  // With it: the sheet's title as the hint, the sheet shown by the help button.
  TMonsieurFicheEssai service;
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, &service);
  boite->PanelTitre()->SetIdentifiantAide(u"AideNotes");
  EXPECT_EQ(boite->PanelTitre()->HintBoutonAide(), u"Titre de AideNotes");
  forme->SetIdentifiantAide(u"Fiche");
  EXPECT_EQ(forme->PanelTitre()->HintBoutonAide(), u"Titre de Fiche");
  forme->SetIdentifiantAide(u"");
  EXPECT_EQ(forme->PanelTitre()->HintBoutonAide(), u"");
  boite->PanelTitre()->OnAideClick(boite->PanelTitre());
  EXPECT_EQ(service.Affichees, (std::vector<String>{u"AideNotes"}));
  EXPECT_EQ(evenements, 1);
  boite->IdentifiantAide.clear();  // no identifier: the event again
  boite->PanelTitre()->OnAideClick(boite->PanelTitre());
  EXPECT_EQ(evenements, 2);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  EXPECT_EQ(GetMonsieurFiche(), nullptr);
}

// The help buttons of a band and of a rounded form show the sheet of their identifier.
TEST(MonsieurFiche, BoutonAideDuBandeauEtDeLaFormeArrondie) {
  TMonsieurFicheEssai service;
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, &service);
  Possede<TOvPanelTitre> bande(Construire<TOvPanelTitre>(nullptr));
  bande->SetBoutonAide(true);
  int evenementsBande = 0;
  bande->OnAideClick = [&](TObject*) { ++evenementsBande; };
  bande->Bouton(TOvCustomPanelTitre::btAide)->Click();
  EXPECT_EQ(evenementsBande, 1);  // no identifier: the band's event
  bande->SetIdentifiantAide(u"AideBande");
  bande->Bouton(TOvCustomPanelTitre::btAide)->Click();
  EXPECT_EQ(evenementsBande, 1);

  Possede<TOvCustomFormArrondie> forme(Construire<TOvCustomFormArrondie>(nullptr));
  forme->SetAide(true);
  int evenementsForme = 0;
  forme->OnBoutonAideTitreClick = [&](TObject*) { ++evenementsForme; };
  TOvFlatBoutonImage* aide = forme->PanelTitre()->Bouton(TOvCustomPanelTitre::btAide);
  aide->Click();
  EXPECT_EQ(evenementsForme, 1);
  forme->SetIdentifiantAide(u"AideForme");
  aide->Click();
  EXPECT_EQ(evenementsForme, 1);
  EXPECT_EQ(service.Affichees, (std::vector<String>{u"AideBande", u"AideForme"}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  // Without the service: the form's event.
  aide->Click();
  EXPECT_EQ(evenementsForme, 2);
}

}  // namespace FichesAideTests
