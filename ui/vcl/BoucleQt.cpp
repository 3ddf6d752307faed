#include "ui/vcl/BoucleQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>

#include "platform/rtl/Object.h"

namespace ql {

TBoucleEvenementsQt::TBoucleEvenementsQt() : FContexte(std::make_unique<QObject>()) {
  if (auto* d = QAbstractEventDispatcher::instance())
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, FContexte.get(),
                     [this] { SurInactivite(); });
}

TBoucleEvenementsQt::~TBoucleEvenementsQt() {
  FMinuteries.clear();
  FContexte.reset();  // disconnects the idle hook
}

void TBoucleEvenementsQt::SurInactivite() {
  if (FDansInactivite) return;
  FDansInactivite = true;
  ++FNombreInactivites;
  try {
    BoucleEvenements::ExecuterTraitementsInactifs();
  } catch (...) {
    FDansInactivite = false;
    throw;
  }
  FDansInactivite = false;
}

TDateTime TBoucleEvenementsQt::Maintenant() {
  const QDateTime t = QDateTime::currentDateTime();
  const QDate d = t.date();
  const QTime h = t.time();
  return TDateTime(EncodeDate(static_cast<Word>(d.year()), static_cast<Word>(d.month()),
                               static_cast<Word>(d.day())).Valeur +
                    EncodeTime(static_cast<Word>(h.hour()), static_cast<Word>(h.minute()),
                               static_cast<Word>(h.second()), static_cast<Word>(h.msec())).Valeur);
}

TIdentifiantBoucle TBoucleEvenementsQt::InstallerMinuterie(Cardinal intervalleMs,
                                                           TActionBoucle action) {
  const TIdentifiantBoucle id = BoucleEvenements::NouvelIdentifiant();
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(static_cast<int>(std::max<Cardinal>(intervalleMs, 1)));
  QObject::connect(timer.get(), &QTimer::timeout, FContexte.get(),
                   [a = std::move(action)] { a(); });
  timer->start();
  FMinuteries[id] = std::move(timer);
  return id;
}

void TBoucleEvenementsQt::RetirerMinuterie(TIdentifiantBoucle identifiant) {
  const auto it = FMinuteries.find(identifiant);
  if (it == FMinuteries.end()) return;
  // A timer removed from its own action must outlive the signal being delivered.
  it->second->stop();
  it->second.release()->deleteLater();
  FMinuteries.erase(it);
}

namespace BoucleQt {

void AppelDiffere(std::function<void()> action, QObject* garde) {
  QObject* cible = garde ? garde : QCoreApplication::instance();
  if (!cible) return;
  QMetaObject::invokeMethod(cible, [a = std::move(action)] { a(); }, Qt::QueuedConnection);
}

void LibererPlusTard(TObject* objet) {
  AppelDiffere([objet] { TObject::Free(objet); });
}

void TraiterMessagesEnAttente() { QCoreApplication::processEvents(); }

}  // namespace BoucleQt
}  // namespace ql
