// Printing options of report cards and transcripts ("IMP").
#pragma once

#include "database/parameters/Type_ConfigurationImpressionServiceBulletin.h"
#include "database/parameters/Type_ConfigurationImpressionServiceReleve.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresImpression : public TParametresBase {
  QL_CLASS(TParametresImpression, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  bool GetImprimerMoyenneGenerale() const { return FMoyenneGenerale; }
  bool GetImpressionAlarmeSurNombrePages() const { return FAlarme; }
  Cardinal GetImpressionSeuilAlarmeSurNombrePages() const { return FSeuilAlarme; }
  const TypeOptionsImpressionServiceReleve& GetOptionsServiceReleve() const { return FReleveService; }
  const TypeOptionsImpressionServiceReleve& GetOptionsSousServiceReleve() const { return FReleveSousService; }
  bool GetImprimerAnnotationReleve() const { return FReleveAnnotation; }
  const TypeOptionsImpressionServiceBulletin& GetOptionsServiceBulletin() const { return FBulletinService; }
  const TypeOptionsImpressionServiceBulletin& GetOptionsSousServiceBulletin() const { return FBulletinSousService; }
  bool GetImprimerAnnotationBulletin() const { return FBulletinAnnotation; }

  void SetImprimerMoyenneGenerale(bool valeur);                  // 0
  void SetImpressionAlarmeSurNombrePages(bool valeur);           // 1
  void SetImpressionSeuilAlarmeSurNombrePages(Cardinal valeur);  // 2
  // 3: "RIA", "ROIS", "ROISS" (the sets as cardinals), each only when it changes.
  void SetParamImpServicesReleve(bool annotation, const TypeOptionsImpressionServiceReleve& service,
                                 const TypeOptionsImpressionServiceReleve& sousService);
  // The same packed in 32 bits: service options in the low byte, sub-service options in the
  // next, the annotation flag in the third.
  void SetParamImpServicesReleve(Cardinal valeurs);
  // 4: "BIA", "BOIS", "BOISS", each only when it changes.
  void SetParamImpBulletin(bool annotation, const TypeOptionsImpressionServiceBulletin& service,
                           const TypeOptionsImpressionServiceBulletin& sousService);

 private:
  bool FMoyenneGenerale = false;
  bool FAlarme = false;
  Cardinal FSeuilAlarme = 0;
  TypeOptionsImpressionServiceReleve FReleveService, FReleveSousService;
  bool FReleveAnnotation = false;
  TypeOptionsImpressionServiceBulletin FBulletinService, FBulletinSousService;
  bool FBulletinAnnotation = false;
};

}  // namespace ql
