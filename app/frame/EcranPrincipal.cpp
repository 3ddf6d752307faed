#include "app/frame/EcranPrincipal.h"

#include <QDialog>
#include <QVBoxLayout>

namespace ql {

TEcranPrincipal::TEcranPrincipal(TComposant* AOwner)
    : TFiche(AOwner), FPanneauClient(Construire<TControle>(this)) {
  SetName(u"EcranPrincipal");
  FPanneauClient->SetName(u"PanneauClient");
  QDialog* d = Dialogue();
  d->setWindowFlag(Qt::Window);
  d->setWindowFlag(Qt::WindowMinMaxButtonsHint);
  auto* disposition = new QVBoxLayout(d);  // owned by the window
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FPanneauClient->Widget());
  d->resize(1024, 746);
}

void TEcranPrincipal::AmenerAuPremierPlan() {
  QDialog* d = Dialogue();
  if (!d) return;
  if (d->isMinimized()) d->showNormal();
  d->show();
  d->raise();
  d->activateWindow();
}

}  // namespace ql
