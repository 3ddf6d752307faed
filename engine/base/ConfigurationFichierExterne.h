// Where the external files of each kind (attached documents, letters, import reports...) are
// kept on disk, per base.
#pragma once

#include "engine/base/Type_GestionFichiersExternes.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TAssociationCardinalObjet;

struct IConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IConfigurationFichierExterne, "{90BD8957-B3C7-4F73-8379-4976410209D9}")
  // The kind's information; nil when the kind is not configured.
  virtual TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) = 0;
  // The kinds by number (owned by the configuration).
  virtual TAssociationCardinalObjet* GetGenres() = 0;
  virtual void Initialiser() = 0;
  virtual String GetRepertoireRacineParDefaut() = 0;
};

class TConfigurationFichierExterne : public TObjetInterfacable,
                                     public IConfigurationFichierExterne {
  QL_CLASS(TConfigurationFichierExterne, TObjetInterfacable)

 public:
  // ATables: the tables of the base (not owned). Freed by its last release.
  explicit TConfigurationFichierExterne(TObject* ATables);
  ~TConfigurationFichierExterne() override;

  // Raises EInvalidCast when the value registered for the kind is not a kind's information.
  TInfosGenreFichierExterne* GetInfosGenre(Cardinal AGenre) override;
  TAssociationCardinalObjet* GetGenres() override;
  void Initialiser() override {}
  String GetRepertoireRacineParDefaut() override { return FRepertoireRacineParDefaut; }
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
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IInstanciateurConfigurationFichierExterne, "{E3A5E849-C694-4993-97A8-E2132569D2FE}")
  // A new configuration of the base (not yet initialised).
  virtual IPtr<IConfigurationFichierExterne> CreerConfiguration() = 0;
};

// Base of the instantiators: holds the tables of the base (not owned).
class TInstanciateurConfigurationFichierExterne
    : public TObjetInterfacable,
      public IInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)

 public:
  explicit TInstanciateurConfigurationFichierExterne(TObject* ATables)
      : TObjetInterfacable(true), FTables(ATables) {}
  TObject* Tables() const { return FTables; }

 protected:
  TObject* FTables;
};

}  // namespace ql
