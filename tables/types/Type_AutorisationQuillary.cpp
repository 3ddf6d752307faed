#include "tables/types/Type_AutorisationQuillary.h"

namespace ql::Type_AutorisationQuillary {

// The older forms hold the same bytes: plain copies.
void ConvertirAutorisationProfPrincipalTYMAvant20(const TypeNetAutorisationProfPrincipalTYMAvant20& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationProfPrincipalVERAvant12(const TypeNetAutorisationProfPrincipalVERAvant12& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationProfPrincipalVERAvant11(const TypeNetAutorisationProfPrincipalVERAvant11& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationQuillaryTYMAvant20(const TypeNetAutorisationQuillaryTYMAvant20& AAncien,
                                             TypeAutorisationQuillary& ANouveau) {
  ANouveau = AAncien;
  ConvertirAutorisationProfPrincipalTYMAvant20(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}
void ConvertirAutorisationQuillaryVERAvant12(const TypeNetAutorisationQuillaryVERAvant12& AAncien,
                                             TypeAutorisationQuillary& ANouveau) {
  ANouveau = AAncien;
  ConvertirAutorisationProfPrincipalVERAvant12(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}
void ConvertirAutorisationQuillaryVERAvant11(const TypeNetAutorisationQuillaryVERAvant11& AAncien,
                                             TypeAutorisationQuillary& ANouveau) {
  ANouveau = AAncien;
  ConvertirAutorisationProfPrincipalVERAvant11(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}

}  // namespace ql::Type_AutorisationQuillary
