#include "engine/Demarrage.h"

#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/CommandeModificationParametreBase.h"
#include "engine/base/ContexteSerialisationNetBase.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "engine/base/Type_ChaineCourte10.h"
#include "engine/base/Type_ChaineCourte11.h"
#include "engine/base/Type_ChaineCourte13.h"
#include "engine/base/Type_ChaineCourte16.h"
#include "engine/base/Type_ChaineCourte25.h"
#include "engine/base/Type_ChaineCourte255.h"
#include "engine/base/Type_ChaineCourte30.h"
#include "engine/base/Type_ChaineCourte32.h"
#include "engine/base/Type_ChaineCourte5.h"
#include "engine/base/Type_ChaineCourte60.h"
#include "engine/base/Type_ChaineCourte8.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/FSModeReponse.h"
#include "engine/journal/FSModeRequete.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/journal/NetResultat.h"
#include "engine/journal/NotificationsReseau.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "engine/journal/TraceSimple.h"
#include "engine/tables/Stockage.h"
#include "engine/tables/XiCourant.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/Demarrage.h"
#include "platform/rtl/Systeme.h"
#include "platform/rtl/Units.h"

namespace ql::engine {
void DeclarerUnites() {
  foundation::DeclarerUnites();
  // Bases opened and saved again reuse the memory of the last ones (Systeme.h).
  DeclarerUnite({"MemoireProcessus", &Systeme::GarderMemoireLiberee, nullptr});
  // Fixed-size texts of the file records bind their comparers, serialisers and text forms.
  DeclarerUnite({"Type_ChaineCourte5", &Type_ChaineCourte5::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte8", &Type_ChaineCourte8::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte10", &Type_ChaineCourte10::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte11", &Type_ChaineCourte11::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte13", &Type_ChaineCourte13::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte16", &Type_ChaineCourte16::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte25", &Type_ChaineCourte25::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte30", &Type_ChaineCourte30::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte32", &Type_ChaineCourte32::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte60", &Type_ChaineCourte60::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte255", &Type_ChaineCourte255::Initialiser, nullptr});
  // The tables' start-up: the debugging hook does nothing; no last access yet.
  DeclarerUnite({"XiObj", nullptr, nullptr});
  DeclarerUnite({"XiCourant", &XiCourant::Initialiser, nullptr});
  // Named traces: the list of traces is freed after every unit that may write to them.
  DeclarerUnite({"TraceSimple", nullptr, &TraceSimple::Finaliser});
  // Order formats, the manager of peers, the serialisable orders.
  DeclarerUnite({"FSFichierCommandes", &FSFichierCommandes::Initialiser, nullptr});
  DeclarerUnite({"FSModeRequete", &FSModeRequete::Initialiser, nullptr});
  DeclarerUnite({"FSModeReponse", &FSModeReponse::Initialiser, nullptr});
  DeclarerUnite({"Interlocuteur", &Interlocuteur::Initialiser, &Interlocuteur::Finaliser});
  DeclarerUnite({"NotificationsReseau", &NotificationsReseau::Initialiser, nullptr});
  DeclarerUnite({"NetResultat", &NetResultat::Initialiser, nullptr});
  // The record command's metadata and its alias "MA", before any journal is read.
  DeclarerUnite({"CommandeModificationArticle", &CommandeModificationArticle::Initialiser,
                 nullptr});
  DeclarerUnite({"CommandeModificationParametreBase",
                 &CommandeModificationParametreBase::Initialiser, nullptr});
  DeclarerUnite({"Stockage", &Stockage::Initialiser, &Stockage::Finaliser});
  // Array-operation results are re-created by class name when a reply is read.
  DeclarerUnite({"ResultatOperationTableau", &ResultatOperationTableau::Initialiser, nullptr});
  DeclarerUnite({"DisqueVolumeInformations", &DisqueVolumeInformations::Initialiser,
                 &DisqueVolumeInformations::Finaliser});
  // A published base hands its serialisation context to the registry of peers.
  DeclarerUnite({"ContexteSerialisationNetBase", &ContexteSerialisationNetBase::Initialiser,
                 &ContexteSerialisationNetBase::Finaliser});
  // No old teacher file refused yet.
  DeclarerUnite({"VerOldFichier", &VerOldFichier::Initialiser, nullptr});
  DeclarerUnite({"VerFormattersQuillary", nullptr, nullptr});
}
}  // namespace ql::engine
