// The three pictures printed on official documents ("PID"): the signature, the deputy's
// signature and the stamp. A picture is held as its stored bitmap stream; an empty stream is no
// picture.
#pragma once

#include "foundation/containers/FluxSerialisable.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

enum class TypeImageIdentite : Byte { Signature, SignatureAdj, Cachet };

class TParametresIdentite : public TParametresBase {
  QL_CLASS(TParametresIdentite, TParametresBase)

 public:
  TParametresIdentite();
  ~TParametresIdentite() override;

  // Three empty pictures, without order.
  void InitialiserParDefaut() override;
  // 15, 16, 17: the unnamed object parameter holding the picture's stream; an order without it
  // or with another object is refused (EInvalidCast).
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  TFluxSerialisable& GetImage(TypeImageIdentite image) const { return *FImages[Byte(image)]; }
  const TFluxSerialisable& GetBitmapSignature() const { return GetImage(TypeImageIdentite::Signature); }
  const TFluxSerialisable& GetBitmapSignatureAdj() const { return GetImage(TypeImageIdentite::SignatureAdj); }
  const TFluxSerialisable& GetBitmapCachet() const { return GetImage(TypeImageIdentite::Cachet); }

  // Nil or empty stores an empty picture. The rollback copy is taken like every other value;
  // unless local, the order carries a copy of the stored stream.
  void SetImage(TypeImageIdentite image, TStream* contenu);
  void SetBitmapSignature(TStream* contenu) { SetImage(TypeImageIdentite::Signature, contenu); }
  void SetBitmapSignatureAdj(TStream* contenu) { SetImage(TypeImageIdentite::SignatureAdj, contenu); }
  void SetBitmapCachet(TStream* contenu) { SetImage(TypeImageIdentite::Cachet, contenu); }

 private:
  Possede<TFluxSerialisable> FImages[3];
};

}  // namespace ql
