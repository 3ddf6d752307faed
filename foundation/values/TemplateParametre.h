// The template of typed parameters: a named value of the type of a methods class M (see
// CustomMethodes.h) on top of the parameter base. Each parameter unit derives its public class
// from it and declares QL_PARAMETRE.
#pragma once

#include <utility>

#include "foundation/serialization/CustomParametre.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

template <typename M>
class TParametreValeur : public TCustomParametre {
 public:
  using TypeValeur = typename M::TypeValeur;
  using Methodes = M;

  // The virtual constructor: an empty name and the empty value.
  explicit TParametreValeur(bool liberationAutomatique)
      : TCustomParametre(liberationAutomatique), FValeur() {}
  // Frees itself on its last release.
  TParametreValeur(const String& nom, TypeValeur valeur)
      : TCustomParametre(nom, true), FValeur(std::move(valeur)) {}
  ~TParametreValeur() override { M::Vider(FValeur, FPossedeValeur); }

  // The source must be a parameter of the same member, else EInvalidCast. The value held so
  // far is emptied first, so that an owned one is not lost.
  void Assigner(TCustomParametre* source) override {
    if (!source) return;
    auto* s = dynamic_cast<TParametreValeur*>(source);
    if (!s) throw EInvalidCast(STranstypageIncorrect);
    if (s == this) return;
    M::Vider(FValeur, FPossedeValeur);
    TCustomParametre::Assigner(source);
    FValeur = s->FValeur;
  }

  String TracerValeur(TCustomTraceur* traceur) override {
    String resultat = TCustomParametre::TracerValeur(traceur);
    if (GetTracable()) resultat += M::Tracer(FValeur, true, traceur);
    return resultat;
  }

  virtual TypeValeur GetValeur() { return FValeur; }
  virtual void SetValeur(TypeValeur valeur) {
    M::Vider(FValeur, FPossedeValeur);
    FValeur = std::move(valeur);
  }

  void SerialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) override {
    M::Serialiser(FValeur, formateur, format);
  }
  void DeserialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) override {
    TypeValeur lue = M::Deserialiser(formateur, format);
    M::Vider(FValeur, FPossedeValeur);
    FValeur = std::move(lue);
  }

  static IPtr<IMetaInfo> GetMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }

 protected:
  TypeValeur FValeur;
};

}  // namespace ql
