// The pupil regimes (day pupil, half-board, boarding): which regimes are boarding or half-board
// ones, whether pupils use them, the texts shown, and the set of regimes in use.
#pragma once

#include <vector>

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/String.h"

namespace ql {

class TRegimeEleve {
 public:
  // The regime exists and at least one pupil has it.
  static bool ArticleReference(Cardinal ANumero);
  static bool EstUnRegimeInternat(Cardinal ANumero);
  static bool EstUnRegimeDPMidi(Cardinal ANumero);
  static bool EstUnRegimeDPSoir(Cardinal ANumero);
  // In long-label order.
  static std::vector<Cardinal> GetTableauArticleInternat();
  static std::vector<Cardinal> GetTableauArticleDPMidi();
  static std::vector<Cardinal> GetTableauArticleDPSoir();
  static bool UnEleveReferenceUnRegimeInternat();
  static bool UnEleveReferenceUnRegimeDPMidi();
  static bool UnEleveReferenceUnRegimeDPSoir();
};

namespace VerRegimeEleve {
bool RegimeCourantEstReference();
Integer NombreDeRegimes();
bool RegimeEstUtilise(Cardinal ANumero);
// With AInternatSeul, only a long label beginning with "INTERNE" (any case) is given.
String StrRegimeCourant(bool AInternatSeul);
String StrCodeInternatRegime(Cardinal ANumero);
String StrLibelleLongRegime(Cardinal ANumero);
// The identifier (not the record number) of the regime of exactly that long label; 0 when none.
Cardinal IdentRegimeParLibelleLong(const String& ALibelle);
// The regimes used by at least one pupil, plus 0 when a pupil has none. Refilled when forced,
// when empty, and when the current base is not the one it was computed for.
void CalculerRegimesUtilises(bool AForcer);
const TypeEnsembleCardinal& RegimesUtilises();
void Reinitialiser();
}  // namespace VerRegimeEleve

namespace VerExamenScolaire {
String StrAbreviationExamenCourant();
String StrSerieExamenCourant(bool ACourt);
String StrOptionExamenCourant();
}  // namespace VerExamenScolaire

}  // namespace ql
