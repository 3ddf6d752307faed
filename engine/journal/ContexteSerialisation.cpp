#include "engine/journal/ContexteSerialisation.h"

#include "engine/tables/BaseXi.h"
#include "engine/tables/XiCS.h"
#include "foundation/serialization/Formatter.h"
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

namespace ContexteSerialisation {

TXiClientServeur_* TableDeNom(IFormatter* formateur, const String& nom) {
  if (nom.empty()) return nullptr;
  const IPtr<IContexteSerialisation> contexte = QueryAs<IContexteSerialisation>(formateur->GetContexte());
  // Without a base to look in, identifiers cannot become record numbers again.
  if (!contexte) ErreurIntrouvable();
  if (auto* base = dynamic_cast<TBaseXi*>(contexte->GetObjet(u"BaseXi"))) {
    for (Integer i = 0; i < base->NombreTables(); ++i) {
      TXiClientServeur_* table = base->GetTableParIndice(i);
      if (table && table->ClassName() == nom) return table;
    }
  }
  ErreurIntrouvable();
}

}  // namespace ContexteSerialisation

}  // namespace ql
