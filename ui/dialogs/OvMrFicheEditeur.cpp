#include "ui/dialogs/OvMrFicheEditeur.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

#include "ui/controls/OvPanelArrondi.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/vcl/PontQt.h"

namespace ql {

TOvMrFicheEditeur::TOvMrFicheEditeur(TComposant* AOwner, TOvModeEditeur AMode, TOvbsSkinData* ASkinData,
                                     const String& AFichier)
    : TOvCustomMrFiche(AOwner, ASkinData, ClasseDeCadre<TOvSkinCadreEditeur>(), u""), FMode(AMode), FFichier(AFichier) {}

TOvMrFicheEditeur::~TOvMrFicheEditeur() = default;

void TOvMrFicheEditeur::AfterConstruction() {
  TOvCustomMrFiche::AfterConstruction();
  // The frame exists once the box is set up.
  if (TOvSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetTypeEditeur(TOvTypeEditeur::OvAide);
  SetMode(FMode);
  if (!FFichier.empty())
    if (TOvSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetFichierRTF(FFichier);
  OnShow = [this](TObject*) { Montrer(); };
}

TOvSkinCadreEditeur* TOvMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TOvSkinCadreEditeur*>(Cadre()); }

String TOvMrFicheEditeur::Caption() const {
  if (FEditTitre) return PontQt::DepuisQString(FEditTitre->text());
  return TOvCustomMrFiche::Caption();
}

void TOvMrFicheEditeur::SetCaption(StringView ACaption) {
  TOvCustomMrFiche::SetCaption(ACaption);
  if (FEditTitre) FEditTitre->setText(PontQt::VersQString(ACaption));
}

void TOvMrFicheEditeur::SetMode(TOvModeEditeur AMode) {
  FMode = AMode;
  if (TOvSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetMode(AMode);
  TOvCustomPanelTitre* bande = PanelTitre();
  if (AMode == TOvModeEditeur::OvMConception) {
    if (FEditTitre || !bande) return;
    // A borderless edit over the band's text, in the band's font and colour.
    const String caption = TOvCustomMrFiche::Caption();
    FEditTitre = new QLineEdit(bande->Widget());
    FEditTitre->setObjectName(QStringLiteral("EditTitre"));
    FEditTitre->setFrame(false);
    FEditTitre->setFont(PontQt::VersQFont(bande->Font()));
    FEditTitre->setStyleSheet(QStringLiteral("background: transparent;"));
    FEditTitre->setGeometry(24, 2, std::max<Integer>(0, bande->Width() - 32), std::max<Integer>(0, bande->Height() - 2));
    FEditTitre->setText(PontQt::VersQString(caption));
    FEditTitre->show();
    return;
  }
  if (!FEditTitre) return;
  const String texte = PontQt::DepuisQString(FEditTitre->text());
  delete FEditTitre;
  FEditTitre = nullptr;
  TOvCustomMrFiche::SetCaption(texte);
}

void TOvMrFicheEditeur::Montrer() {
  FocaliserBouton(OvBFermer);
  if (PanneauInterieur()) PanneauInterieur()->Invalidate();
}

}  // namespace ql
