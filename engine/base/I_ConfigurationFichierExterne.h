// The external-file configuration of a base (the declared kinds and their directories) and the
// instantiator through which the external-file table obtains it.
#pragma once

#include "engine/base/Type_GestionFichiersExternes.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TAssociationCardinalObjet;

struct IConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IConfigurationFichierExterne, "{7593656A-2E11-4115-8FCD-9F8E02B1C904}")
  // Nil when the kind is not declared.
  virtual TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre) = 0;
  // Every declared kind to its description, ordered by kind (owned by the configuration).
  virtual TAssociationCardinalObjet* Genres() = 0;
  // (Re)builds the declared kinds; ACheminBase is the path of the base being opened.
  virtual void Initialiser(const String& ACheminBase) = 0;
  // The program's directory, fixed by Initialiser.
  virtual String RepertoireApplication() = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IInstanciateurConfigurationFichierExterne, "{BF224183-B29F-4592-982E-F0E8ED7E8698}")
  // A new configuration of the base (not yet initialised).
  virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

// Base of the instantiators: holds the tables of the base (not owned).
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)

 public:
  explicit TInstanciateurConfigurationFichierExterne(TObject* ATables)
      : TObjetInterfacable(true), FTables(ATables) {}
  IPtr<IConfigurationFichierExterne> Instancier() override = 0;
  TObject* Tables() const { return FTables; }

 protected:
  TObject* FTables;
};

}  // namespace ql
