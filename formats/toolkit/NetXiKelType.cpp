#include "formats/toolkit/NetXiKelType.h"

#include "foundation/serialization/SerialisationParametres.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/SysUtils.h"

namespace ql::NetXiKelType {

void CreerSerialisateurArticle(const TypeOptionsFormat& options, PTypeInfo type, Integer taille,
                               IPtr<ISerialisateurParametre>& serialisateur) {
  if (options.SerialisateurType) {
    TCustomNetTable::CreerSerialisateurChamp(u"Article", type, taille, serialisateur);
    return;
  }
  // A layout holding strings has no byte image: its raw form would read pointers.
  if (type && type->Gere)
    LeverAvecMessage<EExceptionDeserialisationArticle>(
        Format(u"Format brut impossible pour %s", {Utf8ToString(std::string(type->Name))}));
  serialisateur = IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreRaw>(taille));
}

void LeverEcritureAncienne(const String& nomClasse) {
  LeverAvecMessage<EExceptionSerialisationArticle>(Format(u"Format ancien non écrit %s", {nomClasse}));
}

}  // namespace ql::NetXiKelType
