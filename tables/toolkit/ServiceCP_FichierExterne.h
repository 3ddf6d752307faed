// The external-file service as its callers see it: the local interface that creates, renames,
// rewrites and deletes the files kept beside a base together with their records, and the server
// interface that sends a file's content. The service itself is database/ImplServiceCP_FichierExterne.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

// Relative paths are taken under the directory of the kind; a path that is absolute or climbs
// with ".." is refused (Exception RS_CheminRelatifRefuse) and nothing is written.
struct IServiceFichierExterne : virtual IInterface {
  QL_INTERFACE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")
  // The record and the file, in one transaction.
  virtual void CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                            Cardinal& ANumeroCree) = 0;
  // The record alone; no file is touched.
  virtual void CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                                   const String& ACheckSum, Cardinal& ANumeroCree) = 0;
  // The record of a file that already lies at its place; nothing when no file is there.
  virtual void CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                          TFluxSerialisable* AStream, Cardinal& ANumeroCree) = 0;
  virtual void ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) = 0;
  // The file and, unless AFichierPhysiqueSeulement, its size and digest; when the record cannot
  // be written, the file's old content is put back.
  virtual void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                               bool AFichierPhysiqueSeulement) = 0;
  virtual bool ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) = 0;
  // True when the system moved the file; false for a path that is refused.
  virtual bool RenommerFichierPhysique(const String& AAncienFichierRelatif, const String& ANouveauFichierRelatif,
                                       Cardinal AGenre) = 0;
  virtual void GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) = 0;
  virtual void SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) = 0;
  virtual bool SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) = 0;
  virtual void SupprimerArticle(Cardinal ANumeroFichierExterne) = 0;
  // Deletes the files that no record describes, in the kinds that ask for it.
  virtual void SupprimerFichiersObsoletes() = 0;
  virtual void SupprimerRollBackInformations() = 0;
  // Writes back the contents kept before the first change of the transaction being undone.
  virtual void RollBack() = 0;
  virtual void GetStreamFichier(Cardinal ANumeroFichierExterne, Possede<TFluxSerialisable>& AStream) = 0;
};

struct IServiceFichierExterneServeur : virtual IInterface {
  QL_INTERFACE(IServiceFichierExterneServeur, "{586DBC57-E330-4A76-963C-0C97EF92B4DD}")
  virtual void GetStreamFichierServeur(Cardinal ANumeroFichierExterne, Possede<TFluxSerialisable>& AStream) = 0;
};

namespace ServiceCP_FichierExterne {
inline constexpr StringView RS_CheminRelatifRefuse_S = u"Chemin de fichier refusé : %s";
}  // namespace ServiceCP_FichierExterne

// The services registered in the list; nil when the list is nil or holds none.
IPtr<IServiceFichierExterne> GetServiceFichierExterne(const TListeProxiesServicesInvocables* AServices);
IPtr<IServiceFichierExterneServeur> GetServiceFichierExterneServeur(const TListeProxiesServicesInvocables* AServices);

}  // namespace ql
