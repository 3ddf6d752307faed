// What the business wrappers use of the teacher service (the service itself, and the rest of its
// operations, come with its own subsystem). Every array operation ends with its option and
// answers an IResultat.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "tables/types/Type_ModeCalculLogin.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeProfesseur;
struct TypeCoordonnees;
struct TypeAuthentifiant;

struct IServiceProfesseur : virtual IInterface {
  QL_INTERFACE(IServiceProfesseur, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  virtual void Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) = 0;
  virtual void ModifierSurModele(Cardinal ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) = 0;
  virtual void ModifierNom(Cardinal ANumeroProfesseur, const String& ANom) = 0;
  virtual void ModifierPrenom(Cardinal ANumeroProfesseur, const String& APrenom) = 0;
  virtual void ModifierEmail(Cardinal ANumeroProfesseur, const String& AEmail, bool ACorrectionAutorisee) = 0;
  virtual void ModifierCivilite(Cardinal ANumeroProfesseur, Cardinal ANumeroCivilite) = 0;
  virtual IPtr<IResultat> ModifierCiviliteTableau(TTableau ATableauProfesseurs, Cardinal ANumeroCivilite, TOption AOption) = 0;
  virtual void ModifierDiscipline(Cardinal ANumeroProfesseur, Cardinal ANumeroDiscipline) = 0;
  virtual IPtr<IResultat> ModifierDisciplineTableau(TTableau ATableauProfesseurs, Cardinal ANumeroDiscipline,
                                                    TOption AOption) = 0;
  virtual void ModifierDateNaissance(Cardinal ANumeroProfesseur, TDateTime ADateNaissance) = 0;
  virtual void ModifierVilleNaissance(Cardinal ANumeroProfesseur, Cardinal ANumeroVilleNaissance) = 0;
  virtual void ModifierNumeroInsee(Cardinal ANumeroProfesseur, const String& AInsee) = 0;
  virtual void ModifierCoordonnees(Cardinal ANumeroProfesseur, const TypeCoordonnees& ACoordonnees) = 0;
  virtual void ModifierAccepteSMS(Cardinal ANumeroProfesseur, bool AAccepteSMS) = 0;
  virtual IPtr<IResultat> ModifierAccepteSMSTableau(TTableau ATableauProfesseurs, bool AAccepteSMS, TOption AOption) = 0;
  virtual void ModifierAutorisation(Cardinal ANumeroProfesseur, Cardinal ANumeroAutorisation) = 0;
  virtual IPtr<IResultat> ModifierAutorisationTableau(TTableau ATableauProfesseurs,
                                                      Cardinal ANumeroAutorisationProfesseur, TOption AOption) = 0;
  virtual void ModifierPays(Cardinal ANumeroProfesseur, Cardinal ANumeroPays) = 0;
  virtual IPtr<IResultat> ModifierPaysTableau(TTableau ATableauProfesseurs, Cardinal ANumeroPays, TOption AOption) = 0;
  // The login as the 136 hexadecimal digits of its scrambled form.
  virtual void ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALoginHexa) = 0;
  virtual void ModifierNomJeuneFille(Cardinal ANumeroProfesseur, const String& ANomJeuneFille) = 0;
  virtual void ModifierInspecteur(Cardinal ANumeroProfesseur, Cardinal ANumeroInspecteur) = 0;
  // The password as the hexadecimal digits of its scrambled form.
  virtual void ModifierMotDePasseQuillary(Cardinal ANumeroProfesseur, const String& AMotDePasseHexa,
                                          bool AActualiser) = 0;
  virtual IPtr<IResultat> InitialiserMotDePasseQuillaryTableau(TTableau ATableauProfesseurs) = 0;
  virtual void ModifierNumeroGeneration(Cardinal ANumeroProfesseur, Cardinal ANumeroGeneration) = 0;
  virtual void ModifierNUMEN(Cardinal ANumeroProfesseur, const String& ANUMEN) = 0;
  virtual void ModifierAutorisationConsultationCDT(Cardinal ANumeroProfesseur, bool AAutoriser) = 0;
  virtual IPtr<IResultat> ModifierAutorisationConsultationCDTTableau(TTableau ATableauProfesseurs, bool AAutoriser,
                                                                     TOption AOption) = 0;
  virtual void RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TTableau ATableauProfesseurs, TOption AOption) = 0;
  virtual void ModifierAdresse1(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierAdresse2(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierAdresse3(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierAdresse4(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierCodePostal(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierVille(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierTelephoneFixe(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierIndicatif(Cardinal ANumeroProfesseur, const String& ATexte) = 0;
  virtual void ModifierAccepteEmail(Cardinal ANumeroProfesseur, bool AValeur) = 0;
  virtual void ModifierAccepteCourrier(Cardinal ANumeroProfesseur, bool AValeur) = 0;
  virtual void ModifierDestinataireInfosGenerales(Cardinal ANumeroProfesseur, bool AValeur) = 0;
  virtual void ModifierDestinataireInfosParent(Cardinal ANumeroProfesseur, bool AValeur) = 0;
  virtual void ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiser) = 0;
  virtual void ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiser) = 0;
  virtual void ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiser) = 0;
  virtual void ModifierAuthentifiantQuillary(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiser) = 0;
  // The login as the hexadecimal digits of its scrambled form.
  virtual void ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALoginHexa) = 0;
  // The login as the hexadecimal digits of its scrambled form.
  virtual void ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALoginHexa) = 0;
  // The password as the hexadecimal digits of its scrambled form.
  virtual void ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasseHexa, bool AValeur) = 0;
  virtual IPtr<IResultat> ModifierDiplomeTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierGradeTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierEchelonGradeTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierModaliteAffectationTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierModaliteServiceTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierDisciplineRecrutTableau(TTableau ATableauProfesseurs, Cardinal AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(TTableau ATableauProfesseurs, bool AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierDestinataireInfosParentTableau(TTableau ATableauProfesseurs, bool AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierAccepteEmailTableau(TTableau ATableauProfesseurs, bool AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierAccepteCourrierTableau(TTableau ATableauProfesseurs, bool AValeur, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierLoginInternetSelonModeTableau(TTableau ATableauProfesseurs, TypeModeCalculLogin AMode, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierLoginENTSelonModeTableau(TTableau ATableauProfesseurs, TypeModeCalculLogin AMode, TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierAleatoirementMotDePasseInternetTableau(TTableau ATableauProfesseurs, TOption AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
