#include "database/InstanciateurBaseVer.h"

#include "database/BaseXiVer.h"
#include "database/ProxiesServicesLocaux.h"
#include "engine/formats/NetBaseClientServeurVER.h"
#include "engine/formats/NetFichierParametresKelvra.h"
#include "engine/formats/VerFormattersVerdane.h"
#include "engine/journal/Interlocuteur.h"

namespace ql {

TInstanciateurBaseVer::TInstanciateurBaseVer(bool avecServices, IPtr<IInterlocuteur> registre)
    : TCustomInstanciateurBase(avecServices), FRegistre(std::move(registre)) {}

void TInstanciateurBaseVer::Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) {
  Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(numeroBase));
  base = Construire<TNetBaseClientServeurVER>(numeroBase, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(),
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
