#include "engine/base/NetFormatter.h"

#include "engine/base/NetBase.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FichierReseau.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace {
// Sets the encoding of the data file's open file and answers its stream.
TStream* FluxDuFichier(INetFichier* fichier, const TEncoding* encodage) {
  TFichierReseau* ouvert = fichier ? fichier->GetFichierReseau() : nullptr;
  if (!ouvert) throw EInvalidOperation(u"Le fichier n'est pas ouvert");
  ouvert->SetEncoding(encodage);
  return ouvert->GetFlux();
}
}  // namespace

TNetFormatter::TNetFormatter(INetFichier* fichier, const TEncoding* encodage)
    : TBinaryFormatter(encodage, true, FluxDuFichier(fichier, encodage), false),
      FFichier(fichier) {}

TNetFormatter::TNetFormatter(IBinaryFormatter* formatter)
    : TBinaryFormatter(formatter->GetEncoding(), true, formatter->GetFlux(), false) {}

TNetFormatter::~TNetFormatter() = default;

void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) {
  donnee = nullptr;
  erreur = nullptr;
}

void TNetFormatter::LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) {
  commande = nullptr;
  erreur = nullptr;
}

TNetBase* TNetFormatter::NetBase() {
  if (const auto contexte = QueryAs<IContexteSerialisation>(GetContexte().get())) {
    try {
      if (auto* base = dynamic_cast<TNetBase*>(contexte->GetObjet(u"NetBase"))) return base;
    } catch (EListError&) {
      // No base in this context.
    }
  }
  return FFichier ? FFichier->GetNetBase() : nullptr;
}

}  // namespace ql
