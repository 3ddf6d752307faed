#include "engine/base/ConfigurationFichierExterne.h"

#include "foundation/containers/AssociationCardinalObjet.h"
#include "platform/rtl/Exception.h"

namespace ql {

TConfigurationFichierExterne::TConfigurationFichierExterne(TObject* ATables)
    : TObjetInterfacable(true),
      FTables(ATables),
      FGenres(Construire<TAssociationCardinalObjet>(true, false)) {}

TConfigurationFichierExterne::~TConfigurationFichierExterne() = default;

TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosGenre(Cardinal AGenre) {
  TObject* o = FGenres->GetValeur(AGenre);
  if (!o) return nullptr;
  if (!EstDeClasse<TInfosGenreFichierExterne>(o)) throw EInvalidCast(u"Transtypage incorrect");
  return static_cast<TInfosGenreFichierExterne*>(o);
}

TAssociationCardinalObjet* TConfigurationFichierExterne::Genres() { return FGenres.get(); }

void TConfigurationFichierExterne::EnregistrerGenre(Cardinal AGenre,
                                                    const String& ARepertoireRacine,
                                                    const String& ASousRepertoire,
                                                    const String& ASousRepertoireOriginaux) {
  Possede<TInfosGenreFichierExterne> infos = CreerPossede<TInfosGenreFichierExterne>();
  infos->FGenre = AGenre;
  infos->FRepertoireRacinePrincipal = ARepertoireRacine;
  infos->FSousRepertoireGenre = ASousRepertoire;
  infos->FSousRepertoireOriginaux = ASousRepertoireOriginaux;
  CompleterInfosGenre(infos.get());
  // A kind registered again replaces its former information, which the map does not free.
  TObject* ancien = FGenres->GetValeur(AGenre);
  FGenres->Associer(AGenre, infos.get());
  infos.release();  // the map owns it now
  TObject::Free(ancien);
}

}  // namespace ql
