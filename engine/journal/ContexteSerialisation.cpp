#include "engine/journal/ContexteSerialisation.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {
[[noreturn]] void ErreurIntrouvable() { throw EListError(SElementIntrouvable); }
}  // namespace

TContexteSerialisation::~TContexteSerialisation() = default;

TObject* TContexteSerialisation::GetObjet(const String& cle) {
  const auto it = FObjets.find(cle);
  if (it == FObjets.end()) ErreurIntrouvable();
  return it->second;
}

void TContexteSerialisation::SetObjet(const String& cle, TObject* objet) {
  if (objet)
    FObjets[cle] = objet;
  else
    FObjets.erase(cle);
}

IPtr<IInterface> TContexteSerialisation::GetInterface(const String& cle) {
  const auto it = FInterfaces.find(cle);
  if (it == FInterfaces.end()) ErreurIntrouvable();
  return it->second;
}

void TContexteSerialisation::SetInterface(const String& cle, IInterface* valeur) {
  if (valeur)
    FInterfaces[cle] = IPtr<IInterface>(valeur);
  else
    FInterfaces.erase(cle);
}

}  // namespace ql
