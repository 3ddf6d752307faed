#include "foundation/stores/LoggerComposant.h"

#include "platform/rtl/MessageBox.h"

namespace ql {

void TMemoStorage::flush(const String& ligne) {
  if (FMemo) FMemo(ligne);
}

void TDialogStorage::flush(const String& ligne) {
  MessageBox::Afficher(u"Debug log", ligne, MB_OK | MB_ICONINFORMATION);
}

}  // namespace ql
