#include "ui/controls/OvHtmlLite.h"

#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvHtmlLite {

// The viewer's widget: every resource the document names (pictures, style sheets, linked
// pages) is refused, so nothing outside the given text is ever read.
class TNavigateurTexte : public QTextBrowser {
 public:
  int Refusees = 0;
  QVariant loadResource(int type, const QUrl&) override {
    ++Refusees;
    // An empty answer would let the document read a local file itself (an absolute path, a
    // "file:" address or a name relative to its base): answer a placeholder of the kind asked.
    if (type == QTextDocument::ImageResource) {
      QImage vide(1, 1, QImage::Format_ARGB32);
      vide.fill(Qt::transparent);
      return vide;
    }
    return QByteArray();
  }
};

TNavigateurTexte* Navigateur(const TControle* c) { return static_cast<TNavigateurTexte*>(c->Widget()); }

}  // namespace OvHtmlLite

TOvhtmlLite::TOvhtmlLite(TComposant* AOwner) : TControle(AOwner, std::make_unique<OvHtmlLite::TNavigateurTexte>()) {
  auto* n = OvHtmlLite::Navigateur(this);
  n->setOpenLinks(false);
  n->setOpenExternalLinks(false);
  n->setFrameShape(QFrame::NoFrame);
  n->setReadOnly(true);
  n->setUndoRedoEnabled(false);
  SetScrollBars(0);
  SetColor(FCouleur);
}

TOvhtmlLite::~TOvhtmlLite() = default;

void TOvhtmlLite::AfficherTexte(StringView ATexte) {
  auto* n = OvHtmlLite::Navigateur(this);
  n->document()->setBaseUrl(QUrl());
  n->setHtml(PontQt::VersQString(ATexte));
}

void TOvhtmlLite::SetScrollBars(Integer) {
  auto* n = OvHtmlLite::Navigateur(this);
  n->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TOvhtmlLite::AvecBarresDefilement() const {
  auto* n = OvHtmlLite::Navigateur(this);
  return n->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
         n->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void TOvhtmlLite::SetColor(TColor ACouleur) {
  FCouleur = ACouleur;
  auto* n = OvHtmlLite::Navigateur(this);
  QPalette p = n->palette();
  p.setColor(QPalette::Base, PontQt::VersQColor(ACouleur));
  n->setPalette(p);
  n->viewport()->setAutoFillBackground(true);
}

void TOvhtmlLite::CouleurParentChangee(TColor ACouleur) {
  if (ParentColor) SetColor(ACouleur);
}

void TOvhtmlLite::PoliceParentChangee(const TFont& APolice) {
  if (!ParentFont) return;
  SetFont(APolice);
  OvHtmlLite::Navigateur(this)->document()->setDefaultFont(PontQt::VersQFont(APolice));
  QPalette p = OvHtmlLite::Navigateur(this)->palette();
  p.setColor(QPalette::Text, PontQt::VersQColor(APolice.Color));
  OvHtmlLite::Navigateur(this)->setPalette(p);
}

void TOvhtmlLite::SetParent(TControle* AParent) {
  TControle::SetParent(AParent);
  if (AParent) PoliceParentChangee(AParent->Font());
}

TColor TOvhtmlLite::FondParDefaut() const {
  return PontQt::DepuisQColor(OvHtmlLite::Navigateur(this)->palette().color(QPalette::Base));
}

TFont TOvhtmlLite::PoliceParDefaut() const {
  const auto* n = OvHtmlLite::Navigateur(this);
  const QFont f = n->document()->defaultFont();
  TFont t;
  t.Name = PontQt::DepuisQString(f.family());
  t.Size = f.pointSize();
  t.Color = PontQt::DepuisQColor(n->palette().color(QPalette::Text));
  return t;
}

Integer TOvhtmlLite::RessourcesRefusees() const { return OvHtmlLite::Navigateur(this)->Refusees; }

String TOvhtmlLite::TextePlat() const { return PontQt::DepuisQString(OvHtmlLite::Navigateur(this)->toPlainText()); }

}  // namespace ql
