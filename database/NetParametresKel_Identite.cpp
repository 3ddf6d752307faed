#include "database/NetParametresKel_Identite.h"

#include <vector>

#include "database/OutilsParametres.h"
#include "database/ParametresKel_Identite.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TNetParametresIdentite::TNetParametresIdentite(TNetBase* base, TParametresIdentite* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresIdentite::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  for (auto image : {TypeImageIdentite::Signature, TypeImageIdentite::SignatureAdj,
                     TypeImageIdentite::Cachet}) {
    TFluxSerialisable& flux = FJeu->GetImage(image);
    const Cardinal taille = Cardinal(flux.GetSize());
    f->EcrireCardinal(taille);
    if (taille) f->EcrireOctets(flux.Memory(), Integer(taille));
  }
}

void TNetParametresIdentite::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  for (auto image : {TypeImageIdentite::Signature, TypeImageIdentite::SignatureAdj,
                     TypeImageIdentite::Cachet}) {
    const Cardinal taille = OutilsParametres::LireCardinal(f);
    // The size is checked against the bytes left before anything is allocated.
    if (TStream* source = f->GetFlux())
      if (Int64(taille) > source->GetSize() - source->GetPosition()) throw EReadError(SErreurLectureFlux);
    std::vector<Byte> octets(taille);
    NetParametresBase::LireOctets(f, octets.data(), Integer(taille));
    TMemoryStream flux;
    if (taille) flux.Write(octets.data(), Integer(taille));
    flux.SetPosition(0);
    FJeu->SetImage(image, &flux);
  }
}

}  // namespace ql
