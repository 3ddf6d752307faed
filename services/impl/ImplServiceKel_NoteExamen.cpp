#include "services/impl/ImplServiceKel_NoteExamen.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {

TXiNoteExamen* TServiceNoteExamen::Notes() const { return OutilsServices::BaseEcole(*this).XiNoteExamen; }

void TServiceNoteExamen::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiNoteExamen* n = base.XiNoteExamen;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceNoteExamen>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroMetaMatiere", base.XiMetaMatiere},
                                          {u"Creer", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
                                          {u"Creer", u"ANumeroCree", n},
                                          {u"CreerSurModele", u"ANumeroCree", n},
                                          {u"ModifierValeur", u"ANumeroNoteExamen", n},
                                          {u"ModifierValeurSurModele", u"ANumeroNoteExamen", n},
                                          {u"Supprimer", u"ANumeroNoteExamen", n},
                                          {u"SupprimerTableau", u"ATableauNoteExamen.Elements", n}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ANoteExamen", n},
                                           {u"ModifierValeurSurModele", u"ANoteExamen", n}});
  EnregistrerProxy(IServiceNoteExamen::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceNoteExamen::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPeriodeNotation,
                               Word ANote, Cardinal& ANumeroCree) {
  // The table's reference checks are the only checks.
  ANumeroCree = OutilsServices::CreerDepuisVide(Notes(), [&](TypeNoteExamen& n) {
    n.NumeroEleve = ANumeroEleve;
    n.NumeroMetaMatiere = ANumeroMetaMatiere;
    n.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    n.Note = ANote;
  });
}

void TServiceNoteExamen::CreerSurModele(TypeNoteExamen& ANoteExamen, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Notes(), ANoteExamen);
}

void TServiceNoteExamen::ModifierValeur(Cardinal ANumeroNoteExamen, Word ANote) {
  OutilsServices::ModifierChamp(Notes(), ANumeroNoteExamen, &TypeNoteExamen::Note, TypeNote(ANote),
                                OutilsServices::Verification::Modifiable);
}

void TServiceNoteExamen::ModifierValeurSurModele(Cardinal ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) {
  OutilsServices::Remplacer(Notes(), ANumeroNoteExamen, ANoteExamen);
}

void TServiceNoteExamen::Supprimer(Cardinal ANumeroNoteExamen) {
  VerifierArticleSupprimable(Notes(), ANumeroNoteExamen);
  Notes()->TXiClientServeur_::Supprimer(ANumeroNoteExamen);
}

IPtr<IResultat> TServiceNoteExamen::SupprimerTableau(TOpenArray<Cardinal> ATableauNoteExamen,
                                                     TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Notes(), ATableauNoteExamen, AOption,
                                 OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
