#include "tables/types/Type_IdentiteViolation.h"

#include "foundation/serialization/AttributsRTTI.h"

namespace ql {

TComparerIdentiteViolation::TypeImage TComparerIdentiteViolation::ImageIdentite(const TypeIdentiteViolation& AIdentite) {
  TypeImage image{};
  const auto poserCardinal = [&image](std::size_t APosition, Cardinal AValeur) {
    for (std::size_t i = 0; i < 4; ++i) image[APosition + i] = Byte(AValeur >> (8 * i));
  };
  image[0] = Byte(AIdentite.FGenreRessource);
  poserCardinal(4, AIdentite.FNumeroRessource);
  image[8] = AIdentite.FPremierJour;
  image[9] = AIdentite.FDernierJour;
  image[10] = Byte(AIdentite.FPlage);
  image[12] = Byte(AIdentite.FDiagnostic);
  poserCardinal(16, AIdentite.FNumeroContrainteMatiere);
  return image;
}

Integer TComparerIdentiteViolation::ComparerIdentitesViolations(const void* A, const void* B) {
  const TypeImage a = ImageIdentite(*static_cast<const TypeIdentiteViolation*>(A));
  const TypeImage b = ImageIdentite(*static_cast<const TypeIdentiteViolation*>(B));
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

namespace Type_IdentiteViolation {
void Initialiser() {
  static const DefaultComparer comparer(TComparerIdentiteViolation::ClassInfo());
  static const bool attache = [] {
    AttribuerType(TypeInfoOf<TypeIdentiteViolation>(), &comparer);
    return true;
  }();
  (void)attache;
}
}  // namespace Type_IdentiteViolation

}  // namespace ql
