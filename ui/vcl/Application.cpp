#include "ui/vcl/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace ApplicationVcl {
namespace {
TApplication*& Courante() {
  static TApplication* a = nullptr;
  return a;
}
}  // namespace
TApplication* Application() { return Courante(); }
TApplication* Definir(TApplication* AApplication) {
  TApplication* ancienne = Courante();
  Courante() = AApplication;
  return ancienne;
}
}  // namespace ApplicationVcl

TApplication::TApplication() : TComposant(nullptr) {}

TApplication::~TApplication() {
  if (ApplicationVcl::Application() == this) ApplicationVcl::Definir(nullptr);
}

void TApplication::HandleException(const std::exception& AErreur) {
  if (dynamic_cast<const EAbort*>(&AErreur)) return;
  MessageBox::Afficher(Title, MessageException(AErreur), MB_OK | MB_ICONERROR);
}

void TApplication::Inactivite() {
  if (FDansInactivite || !OnIdle) return;
  FDansInactivite = true;
  bool fait = true;
  try {
    OnIdle(this, fait);
  } catch (...) {
    FDansInactivite = false;
    throw;
  }
  FDansInactivite = false;
}

struct TApplicationQt::TEtat {
  std::unique_ptr<QObject> Contexte = std::make_unique<QObject>();
  QMetaObject::Connection FinPrincipale;
};

TApplicationQt::TApplicationQt() : FEtat(std::make_unique<TEtat>()) {
  if (auto* d = QAbstractEventDispatcher::instance())
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, FEtat->Contexte.get(),
                     [this] { Inactivite(); });
}

TApplicationQt::~TApplicationQt() = default;

void TApplicationQt::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplicationQt::Terminate() {
  TApplication::Terminate();
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void TApplicationQt::ChargerIcone(StringView ANomRessource) {
  if (!Ressources::ImageExiste(ANomRessource)) return;
  TApplication::ChargerIcone(ANomRessource);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Ressources::Image(ANomRessource))));
}

void TApplicationQt::SetMainForm(TFiche* AFiche) {
  QObject::disconnect(FEtat->FinPrincipale);
  TApplication::SetMainForm(AFiche);
  if (AFiche && AFiche->Dialogue())
    FEtat->FinPrincipale = QObject::connect(AFiche->Dialogue(), &QDialog::finished,
                                            FEtat->Contexte.get(), [this](int) { Terminate(); });
}

}  // namespace ql
