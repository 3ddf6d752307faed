// The single-file base: every data unit of the base (each table, each parameter unit) is a data
// block of the main data file. It also gives the two conversions between the identifiers that a
// base file stores and the record numbers that the memory tables hold, which every table file
// format uses.
#pragma once

#include "engine/base/NetBaseTrans.h"

namespace ql {

class TNetBaseMonoFichier : public TNetBaseTrans {
  QL_CLASS(TNetBaseMonoFichier, TNetBaseTrans)

 public:
  // The base object, then its main data file is kept.
  TNetBaseMonoFichier(Integer numeroBase, TClasseSessionDeTravail classeSession = nullptr,
                      TClasseNetFichier classeFichier = nullptr,
                      TMulticastEventsManager* evenementsProgramme = nullptr,
                      IPersonnalisationNetBase* instanciateur = nullptr,
                      TClasseFormatter classeFormatter = nullptr, Cardinal options = 0,
                      TBaseXi* tables = nullptr);

  // The inherited copy; then, when the other base's main file has another extension, this
  // base's main file takes it.
  void CopierReglagesDe(TNetBase* base) override;

  void AjouterDonneeAuFichierPrincipal(TCustomNetDonnee* donnee);
  // DeclarerTable into the main file; `nom` is the table's tag.
  TNetXi* DeclarerTableFichierPrincipal(TInstanciationNetXi instanciation, TClass classeTable,
                                        TOpenArray<Byte> version, const String& nom);
  String GetExtensionPrincipale() const;

  // Reading: the record number of the record of `table` whose identifier is `ident`. Identifier
  // 0 answers 0 unless `zeroErreur`; a missing record answers `defaut` when `absentDonneDefaut`,
  // otherwise 0 with an error added to `erreurs` under "Erreur conversion déserialisation %s"
  // (class of `tableLue`, "Table obsolète et supprimée" when it is nil). Never raises.
  static Cardinal IdentVersNumero(TXiClientServeur_* table, Cardinal ident, bool zeroErreur,
                                  Cardinal defaut, bool absentDonneDefaut, IPtr<IErreur>& erreurs,
                                  const TXiClientServeur_* tableLue);
  // Writing: the same from a record number to its identifier, under "Erreur conversion
  // sérialisation %s".
  static Cardinal NumeroVersIdent(TXiClientServeur_* table, Cardinal numero, bool zeroErreur,
                                  Cardinal defaut, bool absentDonneDefaut, IPtr<IErreur>& erreurs,
                                  const TXiClientServeur_* tableEcrite);

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  TNetFichier* FFichierPrincipal;  // the first element of the file list
};

}  // namespace ql
