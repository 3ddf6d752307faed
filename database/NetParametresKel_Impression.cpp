#include "database/NetParametresKel_Impression.h"

#include "database/OutilsParametres.h"
#include "database/ParametresKel_Impression.h"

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
  {
    const bool annotation = LireBooleen(f);
    const Cardinal service = LireCardinal(f), sousService = LireCardinal(f);
    FJeu->SetParamImpServicesReleve(annotation, Releve::CardinalEnEnsemble(service),
                                    Releve::CardinalEnEnsemble(sousService));
  }
  NetParametresBase::LireMarqueSection(f);
  NetParametresBase::LireMarqueSection(f);
  const bool annotation = LireBooleen(f);
  const Cardinal service = LireCardinal(f), sousService = LireCardinal(f);
  FJeu->SetParamImpBulletin(annotation, Bulletin::CardinalEnEnsemble(service),
                            Bulletin::CardinalEnEnsemble(sousService));
  NetParametresBase::LireMarqueSection(f);
}

}  // namespace ql
