#include "foundation/core/ListeString.h"

namespace ql {

String TypeListeString::Joindre(StringView separateur) const {
  const String* d = FItems.data();
  std::size_t taille = 0;
  for (Integer i = 0; i < FCount; ++i) taille += d[i].size();
  if (FCount > 1) taille += separateur.size() * std::size_t(FCount - 1);
  String r;
  r.reserve(taille);
  for (Integer i = 0; i < FCount; ++i) {
    if (i > 0) r += separateur;
    r += d[i];
  }
  return r;
}

}  // namespace ql
