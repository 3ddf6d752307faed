// What the business wrappers use of the pupil service (the service itself, and the rest of its
// operations, come with its own subsystem). Array operations end with their option and answer an
// IResultat; logins and passwords travel as the hexadecimal text of their scrambled form.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeEleve;

struct IServiceEleve : virtual IInterface {
  QL_INTERFACE(IServiceEleve, "{66101DE7-68FE-43DE-9B9E-8861782EB307}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  virtual void CreerDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                               Cardinal ANumeroClasse, Cardinal& ANumeroCree) = 0;
  virtual void ModifierSurModele(Cardinal ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                                 bool AGererSortieEtablissement) = 0;
  virtual void ModifierNom(Cardinal ANumeroEleve, const String& ANom) = 0;
  virtual void ModifierPrenom(Cardinal ANumeroEleve, const String& APrenom) = 0;
  virtual void ModifierEmail(Cardinal ANumeroEleve, const String& AEmail, bool ACorrDefautEmailAutorise) = 0;
  virtual void ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) = 0;
  virtual void ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, bool AMasquerMotDePasse) = 0;
  virtual void ModifierDateSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADate,
                                               bool ARepercuterAuxRessourcesDeLEleve) = 0;
  virtual void ModifierRegimeEleve(Cardinal ANumeroEleve, Cardinal ANumeroRegimeEleve) = 0;
  virtual void ModifierDateDebutScolariteActive(Cardinal ANumeroEleve, TDateTime ADate) = 0;
  virtual void ModifierDateDebutScolaritePrecedente(Cardinal ANumeroEleve, TDateTime ADate) = 0;
  virtual void ReserverIdPrvSiNonAttribue(Cardinal ANumeroEleve, Cardinal& AIdPrvTrouve) = 0;
  virtual IPtr<IResultat> ModifierRegimeTableau(TTableau ATableauEleves, Cardinal ANumeroRegimeEleve, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierSexeTableau(TTableau ATableauEleves, Byte ASexe, TOption AOption) = 0;
  virtual IPtr<IResultat> SupprimerLoginCASTableau(TTableau ATableauEleves, TOption AOption) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TTableau ATableauEleves, bool AGestionParEleve,
                                           bool ASupprimerResponsablesIsoles, TOption AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
