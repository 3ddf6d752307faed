#include "services/impl/ImplServiceKel_NoteDEleve.h"

#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Devoir.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"

namespace ql {

TXiNoteDEleve* TServiceNoteDEleve::Notes() const { return OutilsServices::BaseEcole(*this).XiNoteDEleve; }

void TServiceNoteDEleve::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceNoteDEleve>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroDevoir", base.XiDevoir},
                                          {u"Creer", u"ANumeroCree", base.XiNoteDEleve},
                                          {u"ModifierValeur", u"ANumeroNoteDEleve", base.XiNoteDEleve},
                                          {u"Supprimer", u"ANumeroNoteDEleve", base.XiNoteDEleve}});
  EnregistrerProxy(IServiceNoteDEleve::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceNoteDEleve::RecalculerDevoir(Cardinal ANumeroDevoir) {
  ServiceRequis<IServiceDevoir>()->CalculerMoyenneEtEcartType(ANumeroDevoir);
}

void TServiceNoteDEleve::Creer(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, bool AMAJDevoir,
                               Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, false);
  base.XiDevoir->VerifierArticleExiste(ANumeroDevoir, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(base.XiNoteDEleve, [&](TypeNoteDEleve& note) {
    note.Note = ANote;
    note.NumeroEleve = ANumeroEleve;
    note.NumeroDevoir = ANumeroDevoir;
  });
  if (AMAJDevoir) RecalculerDevoir(ANumeroDevoir);
  transaction.Valider();
}

void TServiceNoteDEleve::ModifierValeur(Cardinal ANumeroNoteDEleve, Word ANote, bool AMAJDevoir) {
  TGardeTransaction transaction(*this);
  TypeNoteDEleve note;
  Notes()->LireVerifie(ANumeroNoteDEleve, note);
  note.Note = ANote;
  Notes()->Modifier(ANumeroNoteDEleve, note);
  if (AMAJDevoir) RecalculerDevoir(note.NumeroDevoir);
  transaction.Valider();
}

void TServiceNoteDEleve::Supprimer(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  TGardeTransaction transaction(*this);
  Notes()->VerifierArticleExiste(ANumeroNoteDEleve, false);
  TypeNoteDEleve note;
  Notes()->LireVerifie(ANumeroNoteDEleve, note);
  Notes()->TXiClientServeur_::Supprimer(ANumeroNoteDEleve);
  if (AAvecMAJDevoir) RecalculerDevoir(note.NumeroDevoir);
  transaction.Valider();
}

}  // namespace ql
