#include "database/services/InstanciateurBaseVer.h"

#include "database/base/BaseXiVer.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresKelvra.h"
#include "engine/versions/VerFormattersVerdane.h"

namespace ql {

namespace InstanciateurBaseVer {
// The product's work session: a change of the data opens it, so the base counts as modified until
// its next complete write; what the base does to itself while it reads, creates, converts or copies
// its file is not a change of the user's.
class TSessionDeTravailVer : public TNetSessionDeTravail {
  QL_CLASS(TSessionDeTravailVer, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override {
    auto* base = dynamic_cast<TNetBase*>(GetProprietaire());
    return base && (base->GetOptions() & (EtatsNetBase::Lecture | EtatsNetBase::Creation | EtatsNetBase::Conversion |
                                          EtatsNetBase::Copie | EtatsNetBase::LectureEnregistrerSous |
                                          EtatsNetBase::LectureFlux)) == 0;
  }
};
}  // namespace InstanciateurBaseVer

TInstanciateurBaseVer::TInstanciateurBaseVer(bool avecServices, IPtr<IInterlocuteur> registre)
    : TCustomInstanciateurBase(avecServices), FRegistre(std::move(registre)) {}

void TInstanciateurBaseVer::Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) {
  Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(numeroBase));
  base = Construire<TNetBaseClientServeurVER>(numeroBase,
                                              ClasseSessionDeTravail<InstanciateurBaseVer::TSessionDeTravailVer>(),
                                              ClasseNetFichier<TNetFichierParametresKelvra>(),
                                              nullptr, static_cast<IPersonnalisationNetBase*>(this), 0,
                                              static_cast<TBaseXi*>(ecole.get()));
  tables = ecole.release();
}

void TInstanciateurBaseVer::EtapeOuverture(TNetBase* base) {
  TCustomInstanciateurBase::EtapeOuverture(base);
  InstanciateurBaseVer::InstallerServicesLocaux(base);
}

IPtr<IInterface> TInstanciateurBaseVer::GetGestionnaireFichier() {
  return IPtr<IInterface>(static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
}

namespace InstanciateurBaseVer {

void InstallerServicesLocaux(TNetBase* ABase) {
  if (!ABase || (ABase->GetOptions() & EtatsNetBase::Copie) != 0) return;
  auto* ecole = dynamic_cast<TBaseXiVer*>(ABase->GetBaseXi());
  if (!ecole) return;
  ABase->SetProxiesLocaux(Construire<TProxiesServicesLocauxVer>(ecole, ABase));
}

}  // namespace InstanciateurBaseVer

}  // namespace ql
