#include "engine/base/NetBaseMonoFichier.h"

#include "engine/base/NetXi.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/tables/XiCS.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

// A reference that could not be converted: `texte` (with the referenced table's class and the
// value) under the heading `titre` (with the converting table's class).
void AjouterErreurConversion(StringView titre, StringView texte, const TXiClientServeur_* table,
                             Cardinal valeur, IPtr<IErreur>& erreurs,
                             const TXiClientServeur_* tableConvertie) {
  const String article =
      Format(u"Article inexistant %s", {table ? String(table->ClassName()) : String()});
  // The value is printed unsigned: identifiers and numbers above 2^31 stay readable.
  IPtr<IErreur> erreur(Construire<TErreur>(Format(texte, {article, Int64(valeur)})));
  CustomNetDonnee::AjouterErreurAuResultat(
      erreur.get(), erreurs, titre,
      {tableConvertie ? String(tableConvertie->ClassName())
                      : String(u"Table obsolète et supprimée")});
}

}  // namespace

TNetBaseMonoFichier::TNetBaseMonoFichier(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                         TClasseNetFichier classeFichier,
                                         TMulticastEventsManager* evenementsProgramme,
                                         IPersonnalisationNetBase* instanciateur,
                                         TClasseFormatter classeFormatter, Cardinal options,
                                         TBaseXi* tables)
    : TNetBaseTrans(numeroBase, classeSession, classeFichier, evenementsProgramme, instanciateur,
                    classeFormatter, options, tables),
      FFichierPrincipal(GetFichier(0)) {
  // The orders of a single-file base are appended to its one file.
  SetFichierCommandes(FFichierPrincipal);
}

TNetBase* TNetBaseMonoFichier::CreerInstance(
    Integer numeroBase, TClasseSessionDeTravail classeSession, TClasseNetFichier classeFichier,
    TMulticastEventsManager* evenementsProgramme, IPersonnalisationNetBase* instanciateur,
    TClasseFormatter classeFormatter, Cardinal options, TBaseXi* tables) {
  return Construire<TNetBaseMonoFichier>(numeroBase, classeSession, classeFichier,
                                         evenementsProgramme, instanciateur, classeFormatter,
                                         options, tables);
}

void TNetBaseMonoFichier::CopierReglagesDe(TNetBase* base) {
  TNetBaseTrans::CopierReglagesDe(base);
  TNetFichier* autre = base ? base->GetFichierPrincipal() : nullptr;
  if (!autre || !FFichierPrincipal) return;
  const String extension = autre->GetExtension();
  if (extension != FFichierPrincipal->GetExtension()) FFichierPrincipal->SetExtension(extension);
}

String TNetBaseMonoFichier::GetExtensionPrincipale() const {
  return FFichierPrincipal ? FFichierPrincipal->GetExtension() : String();
}

void TNetBaseMonoFichier::AjouterDonneeAuFichierPrincipal(TCustomNetDonnee* donnee) {
  AjouterDonneeAuFichier(GetExtensionPrincipale(), donnee);
}

TNetXi* TNetBaseMonoFichier::DeclarerTableFichierPrincipal(TInstanciationNetXi instanciation,
                                                           TClass classeTable,
                                                           TOpenArray<Byte> version,
                                                           const String& nom) {
  return DeclarerTable(instanciation, classeTable, version, GetExtensionPrincipale(), nom);
}

Cardinal TNetBaseMonoFichier::IdentVersNumero(TXiClientServeur_* table, Cardinal ident,
                                              bool zeroErreur, Cardinal defaut,
                                              bool absentDonneDefaut, IPtr<IErreur>& erreurs,
                                              const TXiClientServeur_* tableLue) {
  if (ident != 0) {
    if (const Cardinal numero = table ? table->NumeroDepuisIdent(ident) : 0) return numero;
  } else if (!zeroErreur) {
    return 0;
  }
  if (absentDonneDefaut) return defaut;
  AjouterErreurConversion(u"Erreur conversion déserialisation %s", u"%s - IDENT = %d", table, ident,
                          erreurs, tableLue);
  return 0;
}

Cardinal TNetBaseMonoFichier::NumeroVersIdent(TXiClientServeur_* table, Cardinal numero,
                                              bool zeroErreur, Cardinal defaut,
                                              bool absentDonneDefaut, IPtr<IErreur>& erreurs,
                                              const TXiClientServeur_* tableEcrite) {
  if (numero != 0) {
    if (const Cardinal ident = table ? table->IdentDepuisNumero(numero) : 0) return ident;
  } else if (!zeroErreur) {
    return 0;
  }
  if (absentDonneDefaut) return defaut;
  AjouterErreurConversion(RS_ErreurConversionSerialisation, u"%s - Numero = %d", table, numero,
                          erreurs, tableEcrite);
  return 0;
}

}  // namespace ql
