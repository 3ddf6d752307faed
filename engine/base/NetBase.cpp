#include "engine/base/NetBase.h"

#include "engine/tables/BaseXi.h"
#include "engine/tables/InstanciateurBase.h"
#include "foundation/core/ProxyServiceInvocable.h"
#include "platform/rtl/FileUtils.h"

namespace ql {

TNetBase::TNetBase(Integer numeroBase, IPersonnalisationNetBase* instanciateur, Cardinal options,
                   TBaseXi* tables)
    : TObjetInterfacable(false),
      FInstanciateur(instanciateur),
      FOptions(options),
      FNumeroBase(numeroBase) {
  SetBaseXi(tables);
}

TNetBase::~TNetBase() {
  // Tables that outlive the base must not keep a list freed here.
  if (FBaseXi && FBaseXi->GetServices() &&
      (FBaseXi->GetServices() == FProxiesLocaux || FBaseXi->GetServices() == FProxiesClient))
    TSetupBaseXi::SetServices(*FBaseXi, nullptr);
  FProxiesEnUsage = nullptr;
  TObject::Free(FProxiesLocaux);
  TObject::Free(FProxiesClient);
  FProxiesLocaux = FProxiesClient = nullptr;
  SetBaseXi(nullptr);
}

void TNetBase::SetBaseXi(TBaseXi* tables) {
  FBaseXi = tables;
  ChoisirProxies();
}

void TNetBase::AjouterEtat(Integer bit) {
  if (bit < 0 || bit > 23) return;
  FOptions |= 1u << bit;
}

void TNetBase::RetirerEtat(Integer bit) {
  if (bit < 0 || bit > 23) return;
  FOptions &= ~(1u << bit);
}

bool TNetBase::SetNomFichier(const String& chemin, bool seulementNom) {
  FNomFichier = chemin.empty() ? String() : ExpandFileName(chemin);
  return true;
}

String TNetBase::GetNomAffiche() const {
  return FNomAffiche.empty() ? ExtractFileName(FNomFichier) : FNomAffiche;
}

void TNetBase::ChoisirProxies() {
  FProxiesEnUsage = FProxiesClient ? FProxiesClient : FProxiesLocaux;
  if (FBaseXi && (FOptions & EtatsNetBase::Copie) == 0)
    TSetupBaseXi::SetServices(*FBaseXi,
                              FProfondeurTransaction > 0 ? FProxiesLocaux : FProxiesEnUsage);
}

void TNetBase::SetProxiesLocaux(TListeProxiesServicesInvocables* proxies) {
  TListeProxiesServicesInvocables* ancienne = FProxiesLocaux;
  if (ancienne == proxies) return;
  FProxiesLocaux = proxies;
  ChoisirProxies();
  TObject::Free(ancienne);
}

}  // namespace ql
