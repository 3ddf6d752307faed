// The external-file service: the only writer of the files kept beside a base and of their
// records. It keeps the old content of each file changed in a base transaction in a rollback
// folder of its own, so that the transaction's rollback can write it back.
//
// The rollback folder lies in the user's data folder, one per service (that is per open base):
// "<data folder>/_SysTransaction/<process>-<base number>", made private to the user.
#pragma once

#include "database/services/ServicesBaseTransactionnel.h"
#include "tables/toolkit/ServiceCP_FichierExterne.h"

namespace ql {

class TBaseXi;
class TStream;
class TXiFichierExterne;
struct IControleBase;
struct TypeFichierExterne;

namespace ImplServiceCP_FichierExterne {
// The user's data folder ($XDG_DATA_HOME/quillary, else ~/.local/share/quillary); tests put
// another in its place (empty: the default again).
String DossierDonnees();
void DefinirDossierDonnees(const String& ADossier);
}  // namespace ImplServiceCP_FichierExterne

class TServiceFichierExterne : public TServicesBaseTransactionnel,
                               public virtual IServiceFichierExterne,
                               public virtual IServiceFichierExterneServeur {
  QL_CLASS(TServiceFichierExterne, TServicesBaseTransactionnel)

 public:
  // The registry and the table are not owned; the control is a counted reference (nil: old
  // contents are kept, as when its first flag is off).
  TServiceFichierExterne(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase, IControleBase* AControle,
                         TXiFichierExterne* ATable);
  ~TServiceFichierExterne() override;

  // The folder of this service's rollback copies.
  const String& RepertoireRollBack() const { return FRepertoireRollBack; }

  // ---- IServiceFichierExterne ----
  void CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                    Cardinal& ANumeroCree) override;
  void CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                           const String& ACheckSum, Cardinal& ANumeroCree) override;
  void CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                  Cardinal& ANumeroCree) override;
  void ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) override;
  void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                       bool AFichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) override;
  bool RenommerFichierPhysique(const String& AAncienFichierRelatif, const String& ANouveauFichierRelatif,
                               Cardinal AGenre) override;
  void GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) override;
  void SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
  bool SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) override;
  void SupprimerArticle(Cardinal ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;
  void GetStreamFichier(Cardinal ANumeroFichierExterne, Possede<TFluxSerialisable>& AStream) override;

  // ---- IServiceFichierExterneServeur ----
  void GetStreamFichierServeur(Cardinal ANumeroFichierExterne, Possede<TFluxSerialisable>& AStream) override;

 protected:
  // The local interface (local only), then the server one unless a proxy serves it already.
  void EnregistrerProxies() override;
  // Told before a file's content is written (creation, recording, rewrite); nothing here.
  virtual void AvantEcritureFichier(const String& ACheminRelatif, TStream* AStream) {}

 private:
  // The record's content, or "Article Inexistant" raised as a result.
  void LireVerifie(Cardinal ANumero, TypeFichierExterne& AContenu);
  Cardinal CreerArticle(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille, const String& ACheckSum);
  // The file's content as its record describes it, for the rollback copy: nothing when the base
  // control follows the modifications or the file cannot be loaded.
  Possede<TFluxSerialisable> LireAncienContenu(Cardinal ANumero);
  // Once per record and transaction: the first copy stays. Made before the change, so that a
  // copy that cannot be written stops the change while the old content is still in place; the
  // path of the copy made now (empty when none was), to remove should the change fail.
  String SauverCopieRollBack(Cardinal AIdent, TFluxSerialisable* AAncienContenu);
  // Folder made with its parents (kind 7 with the folder when it cannot be), then the whole
  // stream written without ever truncating a file already there.
  void EcrireFichier(const String& ACheminComplet, TStream* AStream);
  // The full path of a relative path of a kind; raises when the path or the kind is refused.
  String CheminCompletVerifie(Cardinal AGenre, const String& ACheminRelatif);

  TXiFichierExterne* FTable;
  IPtr<IControleBase> FControle;
  String FRepertoireRollBack;
};

}  // namespace ql
