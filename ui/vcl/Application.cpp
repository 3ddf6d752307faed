#include "ui/vcl/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

#include <cstdio>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"
#include "ui/vcl/PontQt.h"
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

namespace {
bool& SansPersonneCourant() {
  static bool sansPersonne = false;
  return sansPersonne;
}
}  // namespace
bool SansPersonne() { return SansPersonneCourant(); }
bool DefinirSansPersonne(bool AValeur) { return std::exchange(SansPersonneCourant(), AValeur); }

bool FenetreModaleSansReponse() {
  const TApplication* a = Courante();
  return SansPersonne() || (a && a->Terminated()) || QCoreApplication::closingDown();
}

void SignalerSansReponse(StringView ANature, StringView ATexte) {
  // Nobody will see the window: what it asked goes to the error output.
  std::fprintf(stderr, "[sans réponse] %s%s%s\n", StringToUtf8(ANature).c_str(), ANature.empty() ? "" : " : ",
               StringToUtf8(ATexte).c_str());
}

bool ChargerTraductionsToolkit(StringView ALangue) {
  auto* application = QCoreApplication::instance();
  if (!application) return false;
  const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString langue = PontQt::VersQString(ALangue);
  // "qt_<langue>" gathers the toolkit's modules installed; "qtbase_<langue>" alone will do.
  for (const char* nom : {"qt_", "qtbase_"}) {
    auto* traducteur = new QTranslator(application);  // lives as long as the application
    if (traducteur->load(QString::fromLatin1(nom) + langue, dossier) && !traducteur->isEmpty()) {
      QCoreApplication::installTranslator(traducteur);
      return true;
    }
    delete traducteur;
  }
  return false;
}

void FermerFenetresModales() {
  // Innermost first: each loop then ends as its window closes.
  while (QWidget* w = QApplication::activeModalWidget()) {
    auto* d = qobject_cast<QDialog*>(w);
    if (!d || !d->isVisible()) break;
    d->reject();
    if (d->isVisible()) d->hide();
  }
}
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
  // No one answers a window left open now: each answers Cancel.
  ApplicationVcl::FermerFenetresModales();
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
