#include "database/services/ImplServiceKel_ParametresAbsenceEleve.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/services/SerialisateursParametresServices.h"
#include "database/services/ServiceKel_AbsenceEleve.h"
#include "database/services/ServiceKel_AutorisationProfesseur.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {

void TServiceParametresAbsenceEleve::EnregistrerProxies() {
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceParametresAbsence>();
  const IPtr<IProxyServiceInvocable> garde(proxy);  // freed should a declaration raise
  // The form-letter and SMS-model numbers travel as identifiers.
  for (const char16_t* methode : {u"ModifierLettreTypeAbsenceDeMotifInconnu", u"ModifierLettreTypeRetardDeMotifInconnu"})
    DeclarerParametreNumeroArticle(proxy, methode, u"ANumeroLettreType", TableLettresTypes());
  for (const char16_t* methode : {u"ModifierSMSTypeAbsenceDeMotifInconnu", u"ModifierSMSTypeRetardDeMotifInconnu"})
    DeclarerParametreNumeroArticle(proxy, methode, u"ANumeroSMSType", TableSMSTypes());
  EnregistrerProxy(IServiceParametresAbsence::IID, proxy, TypeDeClient::Ordinaire);
}

TXiClientServeur_* TServiceParametresAbsenceEleve::TableLettresTypes() const { return GetBaseKel()->GetTableHeritee(TXiLettreType::ClassInfo()); }

TXiClientServeur_* TServiceParametresAbsenceEleve::TableSMSTypes() const { return GetBaseKel()->GetTableHeritee(TXiSMSType::ClassInfo()); }

Cardinal TServiceParametresAbsenceEleve::IdentDe(TXiClientServeur_* ATable, Cardinal ANumero) {
  if (ANumero == 0) return 0;
  if (!ATable) throw EExceptionArticleInexistant(nullptr, ANumero);
  ATable->VerifierArticleExiste(ANumero, false);
  return ATable->IdentDepuisNumeroVerifie(ANumero);
}

void TServiceParametresAbsenceEleve::ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetDemiJourneeBruteBulletin(ADemiJourneeBruteBulletin);
}

void TServiceParametresAbsenceEleve::ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetReglementAbsenceAuto(AReglementAbsenceAuto);
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetModeleMotifInconnu(IdentDe(TableLettresTypes(), ANumeroLettreType), P.GetLettreTypeRetardDeMotifInconnu(),
                          P.GetSMSTypeAbsenceDeMotifInconnu(), P.GetSMSTypeRetardDeMotifInconnu());
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetModeleMotifInconnu(P.GetLettreTypeAbsenceDeMotifInconnu(), IdentDe(TableLettresTypes(), ANumeroLettreType),
                          P.GetSMSTypeAbsenceDeMotifInconnu(), P.GetSMSTypeRetardDeMotifInconnu());
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetModeleMotifInconnu(P.GetLettreTypeAbsenceDeMotifInconnu(), P.GetLettreTypeRetardDeMotifInconnu(),
                          IdentDe(TableSMSTypes(), ANumeroSMSType), P.GetSMSTypeRetardDeMotifInconnu());
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetModeleMotifInconnu(P.GetLettreTypeAbsenceDeMotifInconnu(), P.GetLettreTypeRetardDeMotifInconnu(),
                          P.GetSMSTypeAbsenceDeMotifInconnu(), IdentDe(TableSMSTypes(), ANumeroSMSType));
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetPriseEnCompteCoursCalculDansDJ(APriseEnCompteCoursCalculDansDJ);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) {
  // The flag, the authorisations and the absences closed change together or not at all.
  TGardeTransaction transaction(*this);
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee);
  // Every teacher authorisation follows, in teacher mode and on the web.
  if (TXiClientServeur_* table = GetBaseKel()->GetTableHeritee(TXiAutorisationProfesseur::ClassInfo())) {
    IPtr<IServiceAutorisationProfesseur> service;
    for (const Cardinal numero : table->ListeNumerosArticles()) {
      TypeAutorisationProfesseur a = *static_cast<const TypeAutorisationProfesseur*>(table->ContenuDe(numero));
      a.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      a.AutInternet.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      if (!service) service = ServiceRequis<IServiceAutorisationProfesseur>();
      service->ModifierSurModele(numero, a);
    }
  }
  // Open absences may no longer be: each one still open ends where it is now.
  if (!ASaisieAbsOuverteAutorisee)
    if (auto* absences = GetBaseKel()->GetTable<TXiAbsenceEleve>()) {
      IPtr<IServiceAbsenceEleve> service;
      for (const Cardinal numero : absences->ListeNumerosArticles()) {
        if (!absences->EstSansPlaceFin(numero)) continue;
        if (!service) service = ServiceRequis<IServiceAbsenceEleve>();
        service->Fermer(numero, 0);
      }
    }
  transaction.Valider();
}

void TServiceParametresAbsenceEleve::ModifierDureeRetardDefaut(Cardinal ADureeRetardDefaut) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetDureeRetardDefaut(ADureeRetardDefaut);
}

void TServiceParametresAbsenceEleve::ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetAutorisationProfASupprimerAbsenceVS(AAutoriser);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetSaisieAbsDElevesEnStageAutorise(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) {
  TParametresAbsenceEleve& P = Parametres(GetBaseKel()->ParametresAbsenceEleve);
  P.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AValeur);
}

}  // namespace ql
