// What the business wrappers use of the staff service (the service itself, and the rest of its
// operations, come with its own subsystem). Every array operation ends with its option and
// answers an IResultat.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "tables/types/Type_ModeCalculLogin.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypePersonnel;
struct TypeCoordonnees;
struct TypeAuthentifiant;

struct IServicePersonnel : virtual IInterface {
  QL_INTERFACE(IServicePersonnel, "{E6592149-5F80-40D7-B140-92A19E16BE52}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  // Always nil: failures are raised.
  virtual IPtr<IResultat> Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierSurModele(Cardinal ANumeroPersonnel, TypePersonnel& APersonnel) = 0;
  virtual void ModifierCivilite(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite) = 0;
  virtual IPtr<IResultat> ModifierCiviliteTableau(TTableau ATableauPersonnel, Cardinal ANumeroCivilite, TOption AOption) = 0;
  virtual void ModifierNom(Cardinal ANumeroPersonnel, const String& ANom) = 0;
  virtual void ModifierPrenom(Cardinal ANumeroPersonnel, const String& APrenom) = 0;
  virtual void ModifierFonction(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) = 0;
  virtual IPtr<IResultat> ModifierFonctionTableau(TTableau ATableauPersonnel, Cardinal ANumeroFonction, TOption AOption) = 0;
  virtual void ModifierAutorisation(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) = 0;
  virtual IPtr<IResultat> ModifierAutorisationTableau(TTableau ATableauPersonnel, Cardinal ANumeroAutorisation,
                                                      TOption AOption) = 0;
  virtual void ModifierAutoriseSanction(Cardinal ANumeroPersonnel, bool AAutoriseSanction) = 0;
  virtual IPtr<IResultat> ModifierAutoriseSanctionTableau(TTableau ATableauPersonnel, bool AAutoriseSanction,
                                                          TOption AOption) = 0;
  virtual void ModifierCoordonnees(Cardinal ANumeroPersonnel, TypeCoordonnees& ACoordonnees) = 0;
  virtual void ModifierAuthentifiant(Cardinal ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) = 0;
  // Logins and passwords as the hexadecimal text of their scrambled form.
  virtual void ModifierLoginInternet(Cardinal ANumeroPersonnel, const String& ALogin) = 0;
  virtual void ModifierMotDePasseInternet(Cardinal ANumeroPersonnel, const String& AMotDePasseInternet,
                                          bool AMasquerLeMot) = 0;
  virtual void ModifierLoginENT(Cardinal ANumeroPersonnel, const String& ALoginENT) = 0;
  virtual void ModifierLoginCAS(Cardinal ANumeroPersonnel, const String& ALoginCAS) = 0;
  virtual IPtr<IResultat> ModifierLoginENTTableau(TTableau ATableauPersonnel, TOption AOption) = 0;
  virtual void ModifierDestinataireInfosGenerales(Cardinal ANumeroPersonnel, bool AValeur) = 0;
  virtual IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(TTableau ATableauPersonnel, bool AValeur,
                                                                    TOption AOption) = 0;
  virtual void ModifierDestinataireInfosParent(Cardinal ANumeroPersonnel, bool AValeur) = 0;
  virtual IPtr<IResultat> ModifierDestinataireInfosParentTableau(TTableau ATableauPersonnel, bool AValeur,
                                                                 TOption AOption) = 0;
  virtual void ModifierAvecSMS(Cardinal ANumeroPersonnel, bool AAvecSMS) = 0;
  virtual IPtr<IResultat> ModifierAvecSMSTableau(TTableau ATableauPersonnel, bool AAvecSMS, TOption AOption) = 0;
  virtual void ModifierAccepteEmail(Cardinal ANumeroPersonnel, bool AAccepteEmail) = 0;
  virtual IPtr<IResultat> ModifierAccepteEmailTableau(TTableau ATableauPersonnel, bool AAccepteEmail, TOption AOption) = 0;
  virtual void ModifierAccepteCourrier(Cardinal ANumeroPersonnel, bool AAccepteCourrier) = 0;
  virtual IPtr<IResultat> ModifierAccepteCourrierTableau(TTableau ATableauPersonnel, bool AAccepteCourrier,
                                                         TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierPaysTableau(TTableau ATableauPersonnels, Cardinal ANumeroPays, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierLoginSelonModeTableau(TTableau ATableauPersonnel, TypeModeCalculLogin AMode,
                                                        TOption AOption) = 0;
  virtual IPtr<IResultat> AffecterMotDePasseAleatoireTableau(TTableau ATableauPersonnel, TOption AOption) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TTableau ATableauPersonnels, TOption AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServicePersonnel> GetServicePersonnel(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
