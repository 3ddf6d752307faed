#include "app/display/Affichage.h"

#include <QImage>
#include <QPainter>

#include "app/display/CollectionAffichage.h"
#include "app/display/GroupeDeTravail.h"
#include "app/display/GroupesDeTravail.h"
#include "ui/vcl/PontQt.h"

namespace ql {

TAffichage::TAffichage(TObject* ACollection, String AIdentifiant)
    : TObjetAffichage(ACollection, std::move(AIdentifiant)) {}

TAffichage::~TAffichage() = default;

void TAffichage::AfterConstruction() {
  TObjetAffichage::AfterConstruction();
  InitialiserPossessionImage();
  if (FPossedeImage) FImage = std::make_shared<QImage>();
}

void TAffichage::SetImage(std::shared_ptr<QImage> AImage) {
  FImage = std::move(AImage);
  FPossedeImage = false;
  FImageMenu.reset();
}

void TAffichage::RemplacerImage(std::shared_ptr<QImage> AImage) {
  FImage = std::move(AImage);
  FImageMenu.reset();
}

String TAffichage::IdentifiantGroupeDeTravail() {
  auto* g = dynamic_cast<TGroupeDeTravail*>(Racine());
  return g && g != static_cast<TObjetAffichage*>(this) ? g->Identifiant() : String();
}

String TAffichage::AdresseOnglet() const {
  const TObjetAffichage* p = Parent();
  return p ? p->GetAdresse() : String();
}

bool TAffichage::EstAdresse(StringView AIDGroupe, StringView AIDOnglet,
                            StringView AIDAffichage) const {
  return GetAdresse() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, AIDAffichage);
}

TColor TAffichage::CouleurCourante() {
  auto* g = dynamic_cast<TGroupeDeTravail*>(Racine());
  return g && g != static_cast<TObjetAffichage*>(this) ? g->CouleurCourante() : 0;
}

const QImage* TAffichage::ImageMenu() {
  if (FImageMenu) return FImageMenu.get();
  if (!FImage || FImage->isNull()) return nullptr;
  const int h = FImage->height();
  QImage carre(h, h, QImage::Format_ARGB32);
  carre.fill(PontQt::VersQColor(CouleurTransparente));
  QPainter p(&carre);
  p.drawImage(QPoint(0, 0), FImage->convertToFormat(QImage::Format_ARGB32), QRect(3 * h, 0, h, h));
  p.end();
  FImageMenu = std::make_unique<QImage>(std::move(carre));
  return FImageMenu.get();
}

}  // namespace ql
