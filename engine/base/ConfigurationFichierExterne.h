// Where the external files of each kind (attached documents, letters, import reports...) are
// kept on disk, per base.
#pragma once

#include "engine/base/I_ConfigurationFichierExterne.h"

namespace ql {

class TConfigurationFichierExterne : public TObjetInterfacable,
                                     public virtual IConfigurationFichierExterne {
  QL_CLASS(TConfigurationFichierExterne, TObjetInterfacable)

 public:
  // ATables: the tables of the base (not owned). Freed by its last release.
  explicit TConfigurationFichierExterne(TObject* ATables);
  ~TConfigurationFichierExterne() override;

  // Raises EInvalidCast when the value registered for the kind is not a kind's information.
  TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre) override;
  TAssociationCardinalObjet* Genres() override;
  void Initialiser(const String&) override {}
  String RepertoireApplication() override { return FRepertoireApplication; }
  // The root of the kinds that have no folder of their own.
  virtual String GetRepertoireRacineParDefaut() { return FRepertoireRacineParDefaut; }
  // Completes a kind before it is registered; nothing here.
  virtual void CompleterInfosGenre(TInfosGenreFichierExterne* AInfos) {}

  TObject* Tables() const { return FTables; }

 protected:
  // Builds a kind, lets CompleterInfosGenre complete it and registers it (replacing the kind's
  // earlier registration).
  void EnregistrerGenre(Cardinal AGenre, const String& ARepertoireRacine,
                        const String& ASousRepertoire, const String& ASousRepertoireOriginaux);

  TObject* FTables;
  Possede<TAssociationCardinalObjet> FGenres;
  String FRepertoireRacineParDefaut;
  String FRepertoireApplication;
};

}  // namespace ql
