#include "ui/vcl/Messages.h"

#include <QPointer>
#include <QWidget>

#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Controles.h"

namespace ql::Messages {

Int64 SendMessage(TControle* ACible, Cardinal AMsg, Int64 AWParam, Int64 ALParam) {
  auto* recepteur = dynamic_cast<IRecepteurMessages*>(ACible);
  if (!recepteur) return 0;
  TMessage m{AMsg, AWParam, ALParam, 0};
  recepteur->TraiterMessage(m);
  return m.Result;
}

bool PostMessage(TControle* ACible, Cardinal AMsg, Int64 AWParam, Int64 ALParam) {
  QWidget* fenetre = ACible ? ACible->Widget() : nullptr;
  if (!fenetre) return false;
  // The control is found again from its window when the message comes: a control freed in
  // between takes its window with it, and the message is dropped.
  QPointer<QWidget> garde(fenetre);
  BoucleQt::AppelDiffere(
      [garde, AMsg, AWParam, ALParam] {
        if (garde) SendMessage(TControle::DeWidget(garde.data()), AMsg, AWParam, ALParam);
      },
      fenetre);
  return true;
}

}  // namespace ql::Messages
