// A tab of the graphic client: keeps the pictures of its displays' buttons by name.
#pragma once

#include <map>
#include <memory>

#include "app/display/Onglet.h"

class QImage;

namespace ql {

class TOvOnglet : public TOnglet {
  QL_CLASS(TOvOnglet, TOnglet)

 public:
  // Asks the root before any activation.
  TOvOnglet(TObject* ACollection, String AIdentifiant);
  ~TOvOnglet() override;

  // The picture of that name from the resources, loaded on the first request and kept.
  std::shared_ptr<QImage> GetImage(StringView ANom);

 private:
  std::map<String, std::shared_ptr<QImage>> FImages;
};

}  // namespace ql
