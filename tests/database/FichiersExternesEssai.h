// What the tests of the services over external files share: a provider of root directories
// under one test folder, and a stream made of given bytes.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ConfigurationFichierExterneVer.h"
#include "foundation/containers/FluxSerialisable.h"

namespace ql::essai_fichiers_externes {

// Every key gets the folder of its name under the root ("Defaut" for the empty key).
class TRepertoiresRacineEssai : public TObjetInterfacable, public virtual IRepertoireRacineParCle {
 public:
  explicit TRepertoiresRacineEssai(String ARacine) : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  String GetRepertoireRacine(const String& ACle) override {
    return FRacine + u"/" + (ACle.empty() ? String(u"Defaut") : ACle) + u"/";
  }

 private:
  String FRacine;
};

inline Possede<TFluxSerialisable> Flux(const std::string& AOctets) {
  Possede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
  flux->Adopter(std::vector<Byte>(AOctets.begin(), AOctets.end()));
  return flux;
}

}  // namespace ql::essai_fichiers_externes
