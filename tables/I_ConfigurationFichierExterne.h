// The external-file configuration of a base (the declared kinds and their directories) and the
// instantiator through which the external-file table obtains it.
#pragma once

#include <map>

#include "foundation/core/ObjetInterfacable.h"
#include "tables/Type_GestionFichiersExternes.h"

namespace ql {

class TBaseXi;

// The declared kinds, by kind; the configuration owns the descriptions.
using TGenresFichiersExternes = std::map<Cardinal, TInfosGenreFichierExterne*>;

struct IConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IConfigurationFichierExterne, "{7593656A-2E11-4115-8FCD-9F8E02B1C904}")
  // Nil when the kind is not declared.
  virtual TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre) = 0;
  virtual const TGenresFichiersExternes& Genres() = 0;
  // (Re)builds the declared kinds; ACheminBase is the path of the base being opened.
  virtual void Initialiser(const String& ACheminBase) = 0;
  virtual String RepertoireApplication() = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  QL_INTERFACE(IInstanciateurConfigurationFichierExterne, "{BF224183-B29F-4592-982E-F0E8ED7E8698}")
  virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)

 public:
  // The base is not owned.
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  IPtr<IConfigurationFichierExterne> Instancier() override = 0;

 protected:
  TBaseXi* FBase;
};

}  // namespace ql
