#include "app/display/OvOnglet.h"

#include <QImage>

#include "ui/vcl/Ressources.h"

namespace ql {

TOvOnglet::TOvOnglet(TObject* ACollection, String AIdentifiant)
    : TOnglet(ACollection, std::move(AIdentifiant)) {
  LierQueryActivationALaRacine();
}

TOvOnglet::~TOvOnglet() = default;

std::shared_ptr<QImage> TOvOnglet::GetImage(StringView ANom) {
  const String cle(ANom);
  auto it = FImages.find(cle);
  if (it == FImages.end())
    it = FImages.emplace(cle, std::make_shared<QImage>(Ressources::Image(ANom))).first;
  return it->second;
}

}  // namespace ql
