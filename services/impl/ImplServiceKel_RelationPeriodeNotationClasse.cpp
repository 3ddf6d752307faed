#include "services/impl/ImplServiceKel_RelationPeriodeNotationClasse.h"

#include "database/base/BaseXiVer.h"
#include "foundation/core/Trace.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {

using TRelPerCla = TypeRelationPeriodeNotationClasse;

TXiRelationPeriodeNotationClasse* TServiceRelationPeriodeNotationClasse::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationPeriodeNotationClasse;
}

template <typename F>
IPtr<IResultat> TServiceRelationPeriodeNotationClasse::Tableau(TTableau ATableauRelations, TOption AOption,
                                                               F&& AOperation) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Modification, Relations(), ATableauRelations, AOption,
                                 OutilsServices::CompteSucces::Oui, static_cast<F&&>(AOperation));
}

void TServiceRelationPeriodeNotationClasse::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationPeriodeNotationClasse* r = base.XiRelationPeriodeNotationClasse;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationPeriodeNotationClasse>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  const char16_t* const rel = u"ANumeroRelationPeriodeNotationClasse";
  const char16_t* const tab = u"ATableauRelations.Elements";
  OutilsServices::DeclarerNumeros(
      proxy, {{u"CreerSurModele", u"ANumeroCree", r},
              {u"Creer", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
              {u"Creer", u"ANumeroClasse", base.XiClasse},
              {u"Creer", u"ANumeroCree", r},
              {u"ModifierCoefficient", rel, r},
              {u"ModifierArrondi", rel, r},
              {u"ModifierNoteCloture", rel, r},
              {u"ModifierNoteClotureDuTableau", tab, r},
              {u"ModifierApprCloture", rel, r},
              {u"ModifierApprClotureDuTableau", tab, r},
              {u"ModifierB2ICloture", rel, r},
              {u"ModifierB2IClotureDuTableau", tab, r},
              {u"ModifierBulletin", rel, r},
              {u"ModifierBulletin", u"ANumeroBulletin", base.XiBulletin},
              {u"ModifierBulletinDuTableau", tab, r},
              {u"ModifierBulletinDuTableau", u"ANumeroBulletin", base.XiBulletin},
              {u"ModifierDateClotureVS", rel, r},
              {u"ModifierDateClotureVSDuTableau", tab, r},
              {u"ModifierDateClotureVSDuTableauParLaDateConseil", tab, r},
              {u"ModifierDateBulletin", rel, r},
              {u"ModifierTableauDatePublicationBulletin", tab, r},
              {u"ModifierPublierBulletin", rel, r},
              {u"ModifierTableauPublierBulletin", tab, r},
              {u"ModifierDateReleve", rel, r},
              {u"ModifierTableauDatePublicationReleve", tab, r},
              {u"ModifierPublierReleve", rel, r},
              {u"ModifierTableauPublierReleve", tab, r},
              {u"ModifierDateConseilClasse", u"ANumeroClasse", base.XiClasse},
              {u"ModifierDateConseilClasse", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
              {u"Supprimer", rel, r}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationPeriodeNotationClasse", r}});
  EnregistrerProxy(IServiceRelationPeriodeNotationClasse::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationPeriodeNotationClasse::CreerSurModele(TRelPerCla& ARelationPeriodeNotationClasse,
                                                           Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), ARelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasse::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                  Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiPeriodeNotation* periodes = base.XiPeriodeNotation;
  periodes->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  base.XiClasse->VerifierArticleExiste(ANumeroClasse, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TRelPerCla& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    if (ANumeroPeriodeNotation == 0) return;
    const TypeGenrePeriodeNotation genre = periodes->GenrePeriodePredefinie(ANumeroPeriodeNotation);
    if (genre != TypeGenrePeriodeNotation::pnUtilisateur)
      r.DateClotureVS = Parametres(base.ParametresAnnee)
                            .DateDebutPeriode(static_cast<TypePeriodeNotationOfficielle>(genre));
    r.DatePublicationReleve = periodes->DateDebut(ANumeroPeriodeNotation);
    r.DatePublicationBulletin = periodes->DateFin(ANumeroPeriodeNotation);
  });
}

void TServiceRelationPeriodeNotationClasse::ModifierCoefficient(Cardinal ANumero, Word ACoefficient) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::Coefficient, ACoefficient);
}

void TServiceRelationPeriodeNotationClasse::ModifierArrondi(Cardinal ANumero, TypeArrondi AArrondi) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::Arrondi, AArrondi);
}

void TServiceRelationPeriodeNotationClasse::ModifierNoteCloture(Cardinal ANumero, bool ACloturer) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::NoteCloturee, ByteBool(ACloturer));
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteClotureDuTableau(TTableau ATableauRelations,
                                                                                   bool ACloturer, TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) { ModifierNoteCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierApprCloture(Cardinal ANumero, bool ACloturer) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::AppCloturee, ByteBool(ACloturer));
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprClotureDuTableau(TTableau ATableauRelations,
                                                                                   bool ACloturer, TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) { ModifierApprCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierB2ICloture(Cardinal ANumero, bool ACloturer) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::B2ICloture, ByteBool(ACloturer));
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierB2IClotureDuTableau(TTableau ATableauRelations,
                                                                                  bool ACloturer, TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) { ModifierB2ICloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierBulletin(Cardinal ANumero, Cardinal ANumeroBulletin) {
  OutilsServices::BaseEcole(*this).XiBulletin->VerifierArticleExiste(ANumeroBulletin, false);
  TRelPerCla r;
  Relations()->LireVerifie(ANumero, r);
  if (r.NoteCloturee || r.AppCloturee) {
    // Reported as a success to the caller, as the screens expect; left in the trace.
    TTraceurParDefaut::Traceur()->TracerChaine(u"Relation période-classe %d clôturée : modèle de bulletin inchangé",
                                               {Integer(ANumero)});
    return;
  }
  r.NumeroBulletin = ANumeroBulletin;
  Relations()->Modifier(ANumero, r);
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletinDuTableau(TTableau ATableauRelations,
                                                                                Cardinal ANumeroBulletin,
                                                                                TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) { ModifierBulletin(n, ANumeroBulletin); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateClotureVS(Cardinal ANumero, TDateTime ADateClotureVS) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::DateClotureVS, ADateClotureVS);
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableau(TTableau ATableauRelations,
                                                                                     TDateTime ADateClotureVS,
                                                                                     TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) { ModifierDateClotureVS(n, ADateClotureVS); });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    TTableau ATableauRelations, TOption AOption) {
  return Tableau(ATableauRelations, AOption, [&](Cardinal n) {
    TRelPerCla r;
    Relations()->LireVerifie(n, r);
    if (r.DateConseilSaisie.Valeur > 0) ModifierDateClotureVS(n, r.DateConseilSaisie);
  });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateBulletin(Cardinal ANumero, TDateTime ADatePublicationBulletin) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::DatePublicationBulletin, ADatePublicationBulletin);
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationBulletin(TTableau ATableauRelations,
                                                                                  TDateTime ADatePublicationBulletin,
                                                                                  TOption) {
  for (const Cardinal n : ATableauRelations) ModifierDateBulletin(n, ADatePublicationBulletin);
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierBulletin(Cardinal ANumero, bool ABulletinPublie) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::BulletinPublie, ByteBool(ABulletinPublie));
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierBulletin(TTableau ATableauRelations,
                                                                          bool ABulletinPublie, TOption) {
  for (const Cardinal n : ATableauRelations) ModifierPublierBulletin(n, ABulletinPublie);
}

void TServiceRelationPeriodeNotationClasse::ModifierDateReleve(Cardinal ANumero, TDateTime ADatePublicationReleve) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::DatePublicationReleve, ADatePublicationReleve);
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationReleve(TTableau ATableauRelations,
                                                                                TDateTime ADatePublicationReleve,
                                                                                TOption) {
  for (const Cardinal n : ATableauRelations) ModifierDateReleve(n, ADatePublicationReleve);
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierReleve(Cardinal ANumero, bool ARelevePublie) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerCla::RelevePublie, ByteBool(ARelevePublie));
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierReleve(TTableau ATableauRelations, bool ARelevePublie,
                                                                        TOption) {
  for (const Cardinal n : ATableauRelations) ModifierPublierReleve(n, ARelevePublie);
}

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil,
                                                                      Cardinal ANumeroPeriodeNotation,
                                                                      bool ADateClotureVS) {
  TGardeTransaction transaction(*this);
  VerifierArticleModifiable(OutilsServices::BaseEcole(*this).XiClasse, ANumeroClasse);
  const Cardinal n = Relations()->ChercherRelation(ANumeroClasse, ANumeroPeriodeNotation);
  if (n != 0) {
    TRelPerCla r;
    Relations()->LireVerifie(n, r);
    // The closing date still follows the previous council date: it moves with it.
    if (ADateClotureVS && Double(Int64(r.DateClotureVS.Valeur)) == r.DateConseilSaisie.Valeur)
      r.DateClotureVS = ADateConseil;
    r.DateConseilSaisie = ADateConseil;
    Relations()->Modifier(n, r);
  }
  transaction.Valider();
}

void TServiceRelationPeriodeNotationClasse::Supprimer(Cardinal ANumero) {
  Relations()->VerifierArticleExiste(ANumero, false);
  Relations()->TXiClientServeur_::Supprimer(ANumero);
}

}  // namespace ql
