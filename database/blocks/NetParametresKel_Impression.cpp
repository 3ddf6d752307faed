#include "database/blocks/NetParametresKel_Impression.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "engine/base/I_NetBaseQuillary.h"
#include "engine/base/NetBase.h"

namespace ql {

using namespace OutilsParametres;
using Releve = TMethodesOptionsImpressionServiceReleve;
using Bulletin = TMethodesOptionsImpressionServiceBulletin;

TNetParametresImpression::TNetParametresImpression(TNetBase* base,
                                                   TParametresImpression* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresImpression::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  EcrireBooleen(f, FJeu->GetImprimerMoyenneGenerale());
  EcrireBooleen(f, FJeu->GetImpressionAlarmeSurNombrePages());
  f->EcrireCardinal(FJeu->GetImpressionSeuilAlarmeSurNombrePages());
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, FJeu->GetImprimerAnnotationReleve());
  f->EcrireCardinal(Releve::EnsembleEnCardinal(FJeu->GetOptionsServiceReleve()));
  f->EcrireCardinal(Releve::EnsembleEnCardinal(FJeu->GetOptionsSousServiceReleve()));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, FJeu->GetImprimerAnnotationBulletin());
  f->EcrireCardinal(Bulletin::EnsembleEnCardinal(FJeu->GetOptionsServiceBulletin()));
  f->EcrireCardinal(Bulletin::EnsembleEnCardinal(FJeu->GetOptionsSousServiceBulletin()));
  NetParametresBase::EcrireMarqueSection(f);
}

void TNetParametresImpression::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetImprimerMoyenneGenerale(LireBooleen(f));
  FJeu->SetImpressionAlarmeSurNombrePages(LireBooleen(f));
  FJeu->SetImpressionSeuilAlarmeSurNombrePages(LireCardinal(f));
  NetParametresBase::LireMarqueSection(f);
  LireParamImpServicesReleve(f);
  NetParametresBase::LireMarqueSection(f);
  NetParametresBase::LireMarqueSection(f);
  LireParamImpBulletin(f);
  NetParametresBase::LireMarqueSection(f);
}

bool TNetParametresImpression::FormeBrute() const {
  return CodeProduit(*this) == CodeProduitVer && VersionAvant(GetVersionBase(), 11);
}

void TNetParametresImpression::LireParamImpServicesReleve(IFormatter* f) {
  if (FormeBrute()) {
    // This edition's bases kept no transcript options in that record.
    if (QueryAs<INetBaseQuillary>(GetNetBase())) return;
    Byte r[17];
    NetParametresBase::LireOctets(f, r, 17);
    TypeOptionsImpressionServiceReleve service, sousService;
    for (Integer b = 0; b < 8; ++b) {
      if (r[2 * b]) service.Include(static_cast<TypeOptionImpressionServiceReleve>(b));
      if (r[2 * b + 1]) sousService.Include(static_cast<TypeOptionImpressionServiceReleve>(b));
    }
    FJeu->SetParamImpServicesReleve(r[16] != 0, service, sousService);
    return;
  }
  const bool annotation = LireBooleen(f);
  const Cardinal service = LireCardinal(f), sousService = LireCardinal(f);
  FJeu->SetParamImpServicesReleve(annotation, Releve::CardinalEnEnsemble(service),
                                  Releve::CardinalEnEnsemble(sousService));
}

void TNetParametresImpression::LireParamImpBulletin(IFormatter* f) {
  if (FormeBrute()) {
    // Options 0 to 6 in pairs, the flag, then options 7 and 8 (added after it).
    Byte r[19];
    NetParametresBase::LireOctets(f, r, 19);
    TypeOptionsImpressionServiceBulletin service, sousService;
    for (Integer b = 0; b < 9; ++b) {
      const Integer i = b < 7 ? 2 * b : 15 + 2 * (b - 7);
      if (r[i]) service.Include(static_cast<TypeOptionImpressionServiceBulletin>(b));
      if (r[i + 1]) sousService.Include(static_cast<TypeOptionImpressionServiceBulletin>(b));
    }
    FJeu->SetParamImpBulletin(r[14] != 0, service, sousService);
    return;
  }
  const bool annotation = LireBooleen(f);
  const Cardinal service = LireCardinal(f), sousService = LireCardinal(f);
  FJeu->SetParamImpBulletin(annotation, Bulletin::CardinalEnEnsemble(service),
                            Bulletin::CardinalEnEnsemble(sousService));
}

}  // namespace ql
