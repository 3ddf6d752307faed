#include "services/impl/ImplServiceKel_Devoir.h"

#include <vector>

#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_NoteDEleve.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "database/services/ServiceKel_RelationProfMetaMatiere.h"
#include "foundation/core/Trace.h"
#include "platform/rtl/BoucleEvenements.h"
#include "queries/data/Requetes_CalculMoyenne.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace ImplServiceKel_Devoir {
namespace {

// One of the three values an assignment adds into its relation's totals.
TypeValeurNote Produit(TypeNote AValeur, TypeNote ACoefficient) { return MultiplierNotes(AValeur, ACoefficient); }
TypeValeurNote Plus(TypeValeurNote ATotal, TypeValeurNote AValeur) { return AdditionnerValeursNotes(ATotal, AValeur); }
TypeValeurNote Moins(TypeValeurNote ATotal, TypeValeurNote AValeur) { return EcartValeursNotes(ATotal, AValeur); }

struct TValeursDevoir {
  TypeNote Moyenne;
  TypeNote EcartSup;
  TypeNote EcartInf;
};

}  // namespace
}  // namespace ImplServiceKel_Devoir

using namespace ImplServiceKel_Devoir;

TXiDevoir* TServiceDevoir::Devoirs() const { return OutilsServices::BaseEcole(*this).XiDevoir; }

void TServiceDevoir::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiDevoir* d = base.XiDevoir;
  TXiService* s = base.XiService;
  TXiPeriodeNotation* p = base.XiPeriodeNotation;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceDevoir>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(
      proxy, {{u"CreerSurModele", u"ANumeroCree", d},
              {u"CreerSimple", u"ANumeroService", s},
              {u"CreerSimple", u"ANumeroCree", d},
              {u"Creer", u"ANumeroService", s},
              {u"Creer", u"ATableauServices.Elements", s},
              {u"Creer", u"ATableauPeriodesNotation1.Elements", p},
              {u"Creer", u"ATableauPeriodesNotation2.Elements", p},
              {u"Creer", u"ANumeroCree", d},
              {u"Modifier", u"ANumeroDevoir", d},
              {u"ModifierService", u"ANumeroDevoir", d},
              {u"ModifierService", u"ANumeroService", s},
              {u"ModifierDate", u"ANumeroDevoir", d},
              {u"ModifierDatePublication", u"ANumeroDevoir", d},
              {u"ModifierCoefficient", u"ANumeroDevoir", d},
              {u"ModifierCommentaire", u"ANumeroDevoir", d},
              {u"ModifierBareme", u"ANumeroDevoir", d},
              {u"ModifierRamenerSur20", u"ANumeroDevoir", d},
              {u"ModifierModificationClient", u"ANumeroDevoir", d},
              {u"ModifierFaculatif", u"ANumeroDevoir", d},
              {u"ModifierFacultatifTableau", u"ATableauDevoirs.Elements", d},
              {u"ModifierVerrouillage", u"ANumeroDevoir", d},
              {u"ModifierVerrouillageTableau", u"ATableauDevoirs.Elements", d},
              {u"ModifierPeriode", u"ANumeroDevoir", d},
              {u"ModifierPeriode", u"ANumeroPeriodeNotation", p},
              {u"ModifierPeriodeTableau", u"ATableauDevoirs.Elements", d},
              {u"ModifierPeriodeTableau", u"ANumeroPeriodeNotation", p},
              {u"ModifierParametrage", u"ANumeroDevoir", d},
              {u"ModifierParametrage", u"ATableauServices.Elements", s},
              {u"ModifierParametrage", u"ATableauPeriodesNotation1.Elements", p},
              {u"ModifierParametrage", u"ATableauPeriodesNotation2.Elements", p},
              {u"CalculerMoyenneEtEcartType", u"ANumeroDevoir", d},
              {u"Supprimer", u"ANumeroDevoir", d},
              {u"SupprimerTableau", u"ATableauDevoirs.Elements", d}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ADevoir", d}, {u"Modifier", u"ADevoir", d}});
  EnregistrerProxy(IServiceDevoir::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceDevoir::CreerSurModele(TypeDevoir& ADevoir, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Devoirs(), ADevoir);
}

void TServiceDevoir::CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                                 bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme,
                                 bool ARamenerSur20, TDateTime ADatePublication, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiService->VerifierArticleExiste(ANumeroService, false);
  TypeDevoir devoir = base.XiDevoir->NouvelArticle();
  devoir.NumeroService = ANumeroService;
  devoir.DateDevoir = ADateDevoir;
  devoir.Coefficient = ACoefficient;
  devoir.Verrouille = AVerrouille;
  devoir.Facultatif = AFacultatif;
  devoir.Bonus = ABonus;
  devoir.Commentaire = ACommentaire;
  devoir.Bareme = ABareme;
  devoir.RamenerSur20 = ARamenerSur20;
  devoir.DatePublication = ADatePublication;
  // The loop's clock; the table moves the moment 1 ms on while the service holds it already
  // (it never waits for the clock).
  devoir.DateCreation = BoucleEvenements::Maintenant();
  base.XiDevoir->RendreDateCreationUnique(devoir, 0);
  ANumeroCree = base.XiDevoir->Creer(devoir);
}

void TServiceDevoir::Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication, Cardinal ANombreServices,
                           TOpenArray<Cardinal> ATableauServices, TOpenArray<Cardinal> ATableauPeriodesNotation1,
                           TOpenArray<Cardinal> ATableauPeriodesNotation2, Cardinal& ANumeroCree) {
  // The arrays are read up to ANombreServices: checked before anything is written.
  OutilsServices::VerifierLongueur(ATableauServices.size(), ANombreServices);
  OutilsServices::VerifierLongueur(ATableauPeriodesNotation1.size(), ANombreServices);
  OutilsServices::VerifierLongueur(ATableauPeriodesNotation2.size(), ANombreServices);
  TGardeTransaction transaction(*this);
  OutilsServices::BaseEcole(*this).XiService->VerifierArticleExiste(ANumeroService, false);
  Cardinal cree = 0;
  CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
              ARamenerSur20, ADatePublication, cree);
  const IPtr<IServiceRelationDevoirService> relations = ServiceRequis<IServiceRelationDevoirService>();
  for (Cardinal i = 0; i < ANombreServices; ++i) {
    Cardinal relation = 0;
    relations->AffecterDevoirAuService(cree, ATableauServices[i], ATableauPeriodesNotation1[i],
                                       ATableauPeriodesNotation2[i], relation);
  }
  CalculerMoyenneEtEcartType(cree);
  transaction.Valider();
  ANumeroCree = cree;
}

void TServiceDevoir::Modifier(Cardinal ANumeroDevoir, TypeDevoir& ADevoir) {
  OutilsServices::Remplacer(Devoirs(), ANumeroDevoir, ADevoir, &TypeDevoir::DateCreation);
}

Cardinal TServiceDevoir::TrouverOuCreerRelation(Cardinal ANumeroDevoir) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TRequetesServiceNotation& requetes = *base.RequetesServiceNotation;
  Cardinal service = 0;
  const Cardinal relation = requetes.GetRelationProfMetaMatiereDuDevoir(ANumeroDevoir, service);
  if (relation != 0 || service == 0 || !base.XiService->ArticleExiste(service)) return relation;
  TypeService s;
  base.XiService->LireVerifie(service, s);
  const Cardinal meta = base.XiService->NumeroMetaMatiere(service);
  const Cardinal niveau = requetes.GetNiveauDuService(service);
  // A service without teacher, subject equivalence or level has no totals to keep: creating
  // the relation would be refused and take the grade being entered down with it.
  if (s.NumeroProfesseur == 0 || meta == 0 || niveau == 0) return 0;
  Cardinal cree = 0;
  ServiceRequis<IServiceRelationProfMetaMatiere>()->Creer(s.NumeroProfesseur, meta, niveau, cree);
  return cree;
}

bool TServiceDevoir::EstModifiable(Cardinal ANumeroDevoir) {
  return OutilsServices::BaseEcole(*this).RequetesServiceNotation->DevoirModifiable(ANumeroDevoir);
}

void TServiceDevoir::CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TRequetesCalculMoyenne& calcul = *base.RequetesCalculMoyenne;
  TGardeTransaction transaction(*this);
  TypeDevoir devoir;
  base.XiDevoir->LireVerifie(ANumeroDevoir, devoir);
  const TValeursDevoir ancien{devoir.Moyenne, devoir.EcartSup, devoir.EcartInf};

  const TypeNote bareme = calcul.GetBaremeParDefaut();
  TypeTableauDeNotes notes;
  InitialiserTableauDeNotes(notes);
  TypeNoteDEleve note;
  for (const Cardinal n : base.XiNoteDEleve->ListeParDevoir(ANumeroDevoir)) {
    base.XiNoteDEleve->LireVerifie(n, note);
    calcul.AjouterNote(note.Note, 256, false, false, false, bareme, false, notes);
  }
  devoir.Moyenne = calcul.CalculerMoyenne(notes, false, 256, 256, TypeArrondi::PasDArrondi);
  calcul.CalculerEcartsMoyens(notes, devoir.EcartSup, devoir.EcartInf, devoir.Moyenne, TypeArrondi::PasDArrondi);
  base.XiDevoir->Modifier(ANumeroDevoir, devoir);

  const TValeursDevoir nouveau{devoir.Moyenne, devoir.EcartSup, devoir.EcartInf};
  const bool change = ancien.Moyenne != nouveau.Moyenne || ancien.EcartSup != nouveau.EcartSup ||
                      ancien.EcartInf != nouveau.EcartInf;
  const bool ancienneNote = EstNoteChiffree(ancien.Moyenne);
  const bool nouvelleNote = EstNoteChiffree(nouveau.Moyenne);
  if (change && (ancienneNote || nouvelleNote)) {
    const Cardinal numeroRelation = TrouverOuCreerRelation(ANumeroDevoir);
    TypeRelationProfMetaMatiere r;
    if (numeroRelation != 0 && base.XiRelationProfMetaMatiere->Lire(numeroRelation, r)) {
      const TypeNote coef = devoir.Coefficient;
      if (!ancienneNote) {
        r.Moyennes = Plus(r.Moyennes, Produit(nouveau.Moyenne, coef));
        r.EcartsSup = Plus(r.EcartsSup, Produit(nouveau.EcartSup, coef));
        r.EcartsInf = Plus(r.EcartsInf, Produit(nouveau.EcartInf, coef));
        r.Coefficients = Plus(r.Coefficients, coef);
      } else if (!nouvelleNote) {
        if (r.Coefficients == coef) {
          r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
        } else {
          r.Moyennes = Moins(r.Moyennes, Produit(ancien.Moyenne, coef));
          r.EcartsSup = Moins(r.EcartsSup, Produit(ancien.EcartSup, coef));
          r.EcartsInf = Moins(r.EcartsInf, Produit(ancien.EcartInf, coef));
          r.Coefficients = Moins(r.Coefficients, coef);
        }
      } else if (r.Coefficients == coef) {
        r.Moyennes = Produit(nouveau.Moyenne, coef);
        r.EcartsSup = Produit(nouveau.EcartSup, coef);
        r.EcartsInf = Produit(nouveau.EcartInf, coef);
      } else {
        r.Moyennes = Plus(Moins(r.Moyennes, Produit(ancien.Moyenne, coef)), Produit(nouveau.Moyenne, coef));
        r.EcartsSup = Plus(Moins(r.EcartsSup, Produit(ancien.EcartSup, coef)), Produit(nouveau.EcartSup, coef));
        r.EcartsInf = Plus(Moins(r.EcartsInf, Produit(ancien.EcartInf, coef)), Produit(nouveau.EcartInf, coef));
      }
      ServiceRequis<IServiceRelationProfMetaMatiere>()->Modifier(numeroRelation, r);
    }
  }
  transaction.Valider();
}

void TServiceDevoir::ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  TypeDevoir devoir;
  base.XiDevoir->LireVerifie(ANumeroDevoir, devoir);
  // A locked assignment, or one whose period is closed, keeps its coefficient: the operation
  // still succeeds.
  if (!EstModifiable(ANumeroDevoir) || ACoefficient == devoir.Coefficient) {
    if (ACoefficient != devoir.Coefficient)
      TTraceurParDefaut::Traceur()->TracerChaine(u"Devoir %d non modifiable : coefficient inchangé",
                                                 {Integer(ANumeroDevoir)});
    transaction.Valider();
    return;
  }
  const TypeNote ancien = devoir.Coefficient;
  if (!base.XiNoteDEleve->ListeParDevoir(ANumeroDevoir).empty() && EstNoteChiffree(devoir.Moyenne)) {
    const Cardinal numeroRelation = TrouverOuCreerRelation(ANumeroDevoir);
    TypeRelationProfMetaMatiere r;
    base.XiRelationProfMetaMatiere->LireVerifie(numeroRelation, r);
    if (r.Coefficients == ancien) {
      r.Moyennes = Produit(devoir.Moyenne, ACoefficient);
      r.EcartsSup = Produit(devoir.EcartSup, ACoefficient);
      r.EcartsInf = Produit(devoir.EcartInf, ACoefficient);
      r.Coefficients = ACoefficient;
    } else {
      r.Moyennes = Plus(Moins(r.Moyennes, Produit(devoir.Moyenne, ancien)), Produit(devoir.Moyenne, ACoefficient));
      r.EcartsSup = Plus(Moins(r.EcartsSup, Produit(devoir.EcartSup, ancien)), Produit(devoir.EcartSup, ACoefficient));
      r.EcartsInf = Plus(Moins(r.EcartsInf, Produit(devoir.EcartInf, ancien)), Produit(devoir.EcartInf, ACoefficient));
      r.Coefficients = Plus(Moins(r.Coefficients, ancien), ACoefficient);
    }
    ServiceRequis<IServiceRelationProfMetaMatiere>()->Modifier(numeroRelation, r);
  }
  devoir.Coefficient = ACoefficient;
  base.XiDevoir->Modifier(ANumeroDevoir, devoir);
  transaction.Valider();
}

void TServiceDevoir::ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  TypeDevoir devoir;
  base.XiDevoir->LireVerifie(ANumeroDevoir, devoir);
  const IPtr<IServiceNoteDEleve> notes = ServiceRequis<IServiceNoteDEleve>();
  TypeNoteDEleve note;
  for (const Cardinal n : base.XiNoteDEleve->ListeParDevoir(ANumeroDevoir)) {
    base.XiNoteDEleve->LireVerifie(n, note);
    if (EstNoteChiffree(note.Note) && note.Note > ABareme) notes->ModifierValeur(n, ABareme, false);
  }
  devoir.Bareme = ABareme;
  base.XiDevoir->Modifier(ANumeroDevoir, devoir);
  transaction.Valider();
}

void TServiceDevoir::ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) {
  TypeDevoir devoir;
  Devoirs()->LireVerifie(ANumeroDevoir, devoir);
  devoir.DateDevoir = ADate;
  if (devoir.DatePublication < ADate) devoir.DatePublication = ADate;
  Devoirs()->Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  OutilsServices::BaseEcole(*this).XiService->VerifierArticleExiste(ANumeroService, false);
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::NumeroService, ANumeroService);
}

void TServiceDevoir::ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) {
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::DatePublication, ADatePublication);
}

void TServiceDevoir::ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) {
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::Commentaire, ACommentaire);
}

void TServiceDevoir::ModifierRamenerSur20(Cardinal ANumeroDevoir, bool ARamenerSur20) {
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::RamenerSur20, ByteBool(ARamenerSur20));
}

void TServiceDevoir::ModifierModificationClient(Cardinal ANumeroDevoir, bool AModificationClient) {
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::ModificationClient,
                                ByteBool(AModificationClient));
}

void TServiceDevoir::ModifierFaculatif(Cardinal ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
  TypeDevoir devoir;
  Devoirs()->LireVerifie(ANumeroDevoir, devoir);
  devoir.Facultatif = AFacultatif;
  devoir.Bonus = AEstBonus;
  Devoirs()->Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::ModifierFacultatifTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AFacultatif,
                                                          bool AEstBonus, TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Modification, Devoirs(), ATableauDevoirs, AOption,
                                 OutilsServices::CompteSucces::Oui,
                                 [&](Cardinal n) { ModifierFaculatif(n, AFacultatif, AEstBonus); });
}

void TServiceDevoir::ModifierVerrouillage(Cardinal ANumeroDevoir, bool AVerrouiller) {
  OutilsServices::ModifierChamp(Devoirs(), ANumeroDevoir, &TypeDevoir::Verrouille, ByteBool(AVerrouiller));
}

IPtr<IResultat> TServiceDevoir::ModifierVerrouillageTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AVerrouiller,
                                                            TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Modification, Devoirs(), ATableauDevoirs, AOption,
                                 OutilsServices::CompteSucces::Oui,
                                 [&](Cardinal n) { ModifierVerrouillage(n, AVerrouiller); });
}

void TServiceDevoir::ModifierPeriode(Cardinal ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                     Cardinal ANumeroPeriodeNotation) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TypeDevoir devoir;
  base.XiDevoir->LireVerifie(ANumeroDevoir, devoir);
  if (devoir.Verrouille) {
    TTraceurParDefaut::Traceur()->TracerChaine(u"Devoir %d verrouillé : période inchangée", {Integer(ANumeroDevoir)});
    return;
  }
  const IPtr<IServiceRelationDevoirService> relations = ServiceRequis<IServiceRelationDevoirService>();
  for (const Cardinal r : base.XiRelationDevoirService->ListeParDevoir(ANumeroDevoir)) {
    if (AEstPeriodeNotationPrincipale)
      relations->ModifierPeriodePrincipale(r, ANumeroPeriodeNotation);
    else
      relations->ModifierPeriodeSecondaire(r, ANumeroPeriodeNotation);
  }
}

IPtr<IResultat> TServiceDevoir::ModifierPeriodeTableau(TOpenArray<Cardinal> ATableauDevoirs,
                                                       bool AEstPeriodeNotationPrincipale,
                                                       Cardinal ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(
      OutilsServices::GenreResultat::Modification, Devoirs(), ATableauDevoirs, AOption,
      OutilsServices::CompteSucces::Oui,
      [&](Cardinal n) { ModifierPeriode(n, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation); });
}

void TServiceDevoir::ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Word ACoefficient,
                                         bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                         Word ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                         TOpenArray<Cardinal> ATableauServices,
                                         TOpenArray<Cardinal> ATableauPeriodesNotation1,
                                         TOpenArray<Cardinal> ATableauPeriodesNotation2) {
  // One transaction over the steps: a failure part-way leaves nothing of the dialog applied.
  TGardeTransaction transaction(*this);
  ModifierCoefficient(ANumeroDevoir, ACoefficient);
  ModifierVerrouillage(ANumeroDevoir, AVerrouille);
  ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
  ModifierCommentaire(ANumeroDevoir, ACommentaire);
  ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
  ModifierDate(ANumeroDevoir, ADateDevoir);
  ModifierBareme(ANumeroDevoir, ABareme);
  ModifierDatePublication(ANumeroDevoir, ADatePublication);
  ServiceRequis<IServiceRelationDevoirService>()->ModifierPeriodesDuDevoirNumeroPourTableau(
      ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1, ATableauPeriodesNotation2,
      TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  CalculerMoyenneEtEcartType(ANumeroDevoir);
  transaction.Valider();
}

void TServiceDevoir::Supprimer(Cardinal ANumeroDevoir) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  base.XiDevoir->VerifierArticleExiste(ANumeroDevoir, false);
  const IPtr<IServiceRelationDevoirService> relations = ServiceRequis<IServiceRelationDevoirService>();
  for (const Cardinal r : base.XiRelationDevoirService->ListeParDevoir(ANumeroDevoir)) relations->Supprimer(r);
  const IPtr<IServiceNoteDEleve> notes = ServiceRequis<IServiceNoteDEleve>();
  for (const Cardinal n : base.XiNoteDEleve->ListeParDevoir(ANumeroDevoir)) notes->Supprimer(n, false);
  base.XiDevoir->TXiClientServeur_::Supprimer(ANumeroDevoir);
  transaction.Valider();
}

IPtr<IResultat> TServiceDevoir::SupprimerTableau(TOpenArray<Cardinal> ATableauDevoirs,
                                                 TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Devoirs(), ATableauDevoirs, AOption,
                                 OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
