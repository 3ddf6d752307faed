#include "print/engine/OptionsImpression.h"

#include <cmath>

#include "print/engine/Imprimante.h"

namespace ql {

namespace OptionsImpression {
// The current converter's resolution, the screen's without one.
TSize ResolutionCourante() {
  if (const TConvertisseurUnitesImp* c = DessinImp::ConvertisseurUnitesCourant()) return c->FPixelsPerInchPrinter;
  const Integer ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  return {ecran, ecran};
}
Integer ArrondiSuperieurDemi(Extended AValeur) { return static_cast<Integer>(std::floor(AValeur + 0.5L)); }
}  // namespace OptionsImpression

Integer TMargesBase::GetByIndex(Integer I) const {
  if (I < 0 || I > 3) return 0;
  const TSize ppi = OptionsImpression::ResolutionCourante();
  const Extended resolution = (I % 2 == 0) ? ppi.cx : ppi.cy;
  const Extended v = FVals[static_cast<std::size_t>(I)];
  switch (FUnite) {
    case TypeUniteImp::impCentimetre: return OptionsImpression::ArrondiSuperieurDemi(v * resolution / 2.54L);
    case TypeUniteImp::impInch: return OptionsImpression::ArrondiSuperieurDemi(v * resolution);
    case TypeUniteImp::impPixel: break;
  }
  return OptionsImpression::ArrondiSuperieurDemi(v);
}

Integer TPoliceImpression::TailleSouhaiteeEnPixels(Integer ADelta) const {
  const TSize ppi = OptionsImpression::ResolutionCourante();
  return DessinImp::Arrondi(static_cast<Extended>(FTailleSouhaitee + ADelta) * ppi.cy / 72.0L);
}

Integer TPoliceImpression::TailleMinEnPixels() const {
  const TSize ppi = OptionsImpression::ResolutionCourante();
  return DessinImp::Arrondi(static_cast<Extended>(FTailleMin) * ppi.cy / 72.0L);
}

bool TOptionsRapport::EnTetePagePresente() const {
  auto nonBlanc = [](const String& s) { return s.find_first_not_of(u' ') != String::npos; };
  return FAvecDate || FAvecPage || FAvecLogo || (FAvecBase && nonBlanc(FNomBase)) ||
         (FAvecEtablissement && nonBlanc(FEnteteGauche)) || FVersionTemporaireOrigineClientServeur;
}

Integer TOptionsImprimable::HauteurLigneStd(Integer ADeltaTaillePolice) const {
  return FPolice.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + FMargesTexte.GetByIndex(1) + FMargesTexte.GetByIndex(3);
}

void TOptionsCibleImprimante::CalculerMargesNonImprimable() {
  TImprimante& imprimante = Imprimante::Printer();
  if (imprimante.NombreImprimantes() == 0) return;
  const TPoint decalage = imprimante.DecalagePhysique();
  const TSize ppi = imprimante.Resolution();
  auto enCm = [](Integer pixels, Integer resolution) {
    if (resolution <= 0) return Extended(0);
    return std::ceil(pixels * 2.54L / resolution * 100.0L - 1e-9L) / 100.0L;
  };
  const Extended x = enCm(decalage.X, ppi.cx);
  const Extended y = enCm(decalage.Y, ppi.cy);
  FMargesNonImprimable = TMarges(x, y, x, y);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  FMargesNonImprimable = ASource.FMargesNonImprimable;
  FUnDocumentParRessource = ASource.FUnDocumentParRessource;
  FDeclencherAlerteCible = ASource.FDeclencherAlerteCible;
  FLimiteAlerteCible = ASource.FLimiteAlerteCible;
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  const auto* source = dynamic_cast<const TOptionsCibleImprimante*>(&ASource);
  if (!source) return;
  FNbCopies = source->FNbCopies;
  FFormatPapier = source->FFormatPapier;
  FCopiesTriees = source->FCopiesTriees;
  FQualite = source->FQualite;
  FFormatPapierDisponible = source->FFormatPapierDisponible;
  FNoirEtBlanc = source->FNoirEtBlanc;
}

String TOptionsCibleImprimante::GetTexteFormatPapier() const {
  for (const TFormatPapier& f : FFormatPapierDisponible)
    if (f.Code == FFormatPapier) return f.Nom;
  return {};
}

}  // namespace ql
