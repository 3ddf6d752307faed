#include "app/display/ImplGestionSkinKelvra.h"

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

void TGestionSkinKelvra::Initialiser() {
  for (Integer numero : {0, 1}) {
    TOvbsSkinData* s = CreerSkinData();
    DeclarerImages(s, numero);
    SetSkinData(numero, s);
  }
}

}  // namespace ql
