#include "database/parameters/ParametresKel_Identite.h"

#include <vector>

#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametreObject.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace ParametresKel_Identite {
namespace {
// The whole content, whatever the source's position, which is kept.
void Copier(TStream* source, TStream& cible) {
  cible.SetSize(0);
  if (!source || source->GetSize() == 0) return;
  std::vector<Byte> octets(static_cast<std::size_t>(source->GetSize()));
  const Int64 position = source->GetPosition();
  source->SetPosition(0);
  const Int64 lus = source->Read(octets.data(), Int64(octets.size()));
  source->SetPosition(position);
  cible.Write(octets.data(), lus);
  cible.SetPosition(0);
}
}  // namespace
}  // namespace ParametresKel_Identite

TParametresIdentite::TParametresIdentite() {
  for (auto& image : FImages) image.reset(Construire<TFluxSerialisable>());
}

TParametresIdentite::~TParametresIdentite() = default;

void TParametresIdentite::InitialiserParDefaut() {
  for (auto& image : FImages) image->SetSize(0);
}

void TParametresIdentite::SetImage(TypeImageIdentite image, TStream* contenu) {
  // No equality test: a picture set again is an order again.
  DebuterModification();
  TFluxSerialisable& stockee = *FImages[Byte(image)];
  ParametresKel_Identite::Copier(contenu, stockee);
  if (EnregistrementInutile()) return;
  auto* copie = Construire<TFluxSerialisable>();
  ParametresKel_Identite::Copier(&stockee, *copie);
  auto* parametre = Construire<TParametreObject>(String(), static_cast<TObject*>(copie));
  parametre->SetPossedeValeur(true);
  EnregistrerModification(15 + Integer(image), {IPtr<ICustomParametre>(parametre)});
}

void TParametresIdentite::AppliquerParametre(Integer identifiant,
                                             const TDictionnaireParametres& p) {
  if (identifiant < 15 || identifiant > 17) return;
  auto* parametre = dynamic_cast<TParametreObject*>(p.GetParametre(u""));
  TFluxSerialisable* flux = parametre ? dynamic_cast<TFluxSerialisable*>(parametre->GetValeur()) : nullptr;
  if (!flux) throw EInvalidCast(STranstypageIncorrect);
  flux->SetPosition(0);
  SetImage(TypeImageIdentite(identifiant - 15), flux);
}

}  // namespace ql
