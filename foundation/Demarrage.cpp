#include "foundation/Demarrage.h"

#include "foundation/containers/ArrayOfNumero.h"
#include "foundation/values/Duree.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/containers/Times.h"
#include "foundation/core/ClasseFinalisable.h"
#include "foundation/values/Domaine.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/ExceptionSerialisable.h"
#include "foundation/serialization/FSTraceInfoInvocation.h"
#include "foundation/values/NetException.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "foundation/values/Resultat.h"
#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "foundation/serialization/EntiteHtml.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/serialization/FSElements.h"
#include "foundation/serialization/SerialisationParametres.h"
#include "foundation/stores/DbgLogger.h"
#include "foundation/stores/GlobalesTravail.h"
#include "foundation/stores/OptionsCommunProduits.h"
#include "foundation/stores/OptionsCommunProduitsFichiersInternet.h"
#include "foundation/stores/OptionsWrapperCommunProduits.h"
#include "foundation/stores/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "foundation/stores/OptionsWrapperLibrairies.h"
#include "foundation/stores/TableauIndices.h"
#include "foundation/stores/Type_ChaineCourte12.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "foundation/stores/Type_ChaineCourte200.h"
#include "foundation/stores/Type_ChaineCourte50.h"
#include "foundation/stores/Types_ParametreAbsence.h"
#include "foundation/stores/Logger.h"
#include "platform/Demarrage.h"
#include "platform/rtl/Units.h"

namespace ql::foundation {
void DeclarerUnites() {
  platform::DeclarerUnites();
  // First declared, last finalised: singleton holders release their state after every other
  // unit has shut down.
  DeclarerUnite({"ClasseFinalisable", nullptr, &ClasseFinalisable::FinaliserClasses});
  DeclarerUnite({"OptionsLibrairies", &OptionsLibrairies::Initialiser, nullptr});
  DeclarerUnite({"OptionsCommunProduits", &OptionsCommunProduits::Initialiser, nullptr});
  DeclarerUnite({"OptionsCommunProduitsFichiersInternet",
                 &OptionsCommunProduitsFichiersInternet::Initialiser, nullptr});
  DeclarerUnite({"OptionsWrapperLibrairies", &OptionsWrapperLibrairies::Initialiser, nullptr});
  DeclarerUnite(
      {"OptionsWrapperCommunProduits", &OptionsWrapperCommunProduits::Initialiser, nullptr});
  DeclarerUnite({"OptionsWrapperCommunProduitsFichiersInternet",
                 &OptionsWrapperCommunProduitsFichiersInternet::Initialiser, nullptr});
  DeclarerUnite({"EntiteHtml", nullptr, &EntiteHtml::Finaliser});
  DeclarerUnite({"Logger", &Logger::Initialiser, &Logger::Finaliser});
  DeclarerUnite({"DbgLogger", &DbgLogger::Initialiser, &DbgLogger::Finaliser});
  // Comparers, serialisers and text forms by type; the week-set domain binds its own facets,
  // before anything caches the entries of its type.
  DeclarerUnite({"BaseSerializer", &BaseSerializer::Initialiser, &BaseSerializer::Finaliser});
  DeclarerUnite({"BaseStringRepr", &BaseStringRepr::Initialiser, &BaseStringRepr::Finaliser});
  DeclarerUnite({"BaseComparer", &BaseComparer::Initialiser, &BaseComparer::Finaliser});
  DeclarerUnite({"Duree", &Duree::Initialiser, nullptr});
  DeclarerUnite({"Domaine", &Domaine::Initialiser, nullptr});
  DeclarerUnite({"Times", &Times::Initialiser, nullptr});
  // Short strings bind their facets once the registries exist; the working values follow.
  DeclarerUnite({"Type_ChaineCourte20", &Type_ChaineCourte20::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte12", &Type_ChaineCourte12::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte50", &Type_ChaineCourte50::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte200", &Type_ChaineCourte200::Initialiser, nullptr});
  DeclarerUnite({"Types_ParametreAbsence", nullptr, &Types_ParametreAbsence::Finaliser});
  DeclarerUnite({"GlobalesTravail", &GlobalesTravail::Initialiser, &GlobalesTravail::Finaliser});
  // The serialisation formats' meta-information, then the serialisable exceptions and results
  // that are re-created by class name.
  DeclarerUnite({"FSComplet", &FSComplet::Initialiser, nullptr});
  DeclarerUnite({"FSElements", &FSElements::Initialiser, nullptr});
  DeclarerUnite({"FluxSerialisable", &FluxSerialisable::Initialiser, nullptr});
  DeclarerUnite({"FSTraceInfoInvocation", &FSTraceInfoInvocation::Initialiser, nullptr});
  DeclarerUnite({"ExceptionSerialisable", &ExceptionSerialisable::Initialiser, nullptr});
  DeclarerUnite({"Resultat", &Resultat::Initialiser, nullptr});
  DeclarerUnite({"Erreur", &Erreur::Initialiser, nullptr});
  DeclarerUnite({"NetException", &NetException::Initialiser, nullptr});
  // Service-parameter serialisers and arrays of numbers, re-created by class name when read.
  DeclarerUnite({"SerialisationParametres", &SerialisationParametres::Initialiser, nullptr});
  DeclarerUnite({"ArrayOfNumero", &ArrayOfNumero::Initialiser, nullptr});
  DeclarerUnite({"TableauIndices", &TableauIndices::Initialiser, nullptr});
  // Service proxies read back by class name, with the callers of the interfaces described here.
  DeclarerUnite({"ProxyAutoServiceInvocable", &DescriptionInvocable::Initialiser, nullptr});
}
}  // namespace ql::foundation
