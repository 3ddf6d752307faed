// The in-place entry's shared vocabulary: how an entry ended (the final key), the process-wide
// end-of-entry flags and the interface of an open entry field.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/Types.h"
#include "ui/vcl/Clavier.h"

namespace ql {

enum class TypeToucheDeValidation : Byte {
  tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas,
  tvDebut, tvFin, tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

// Bits of EtatSaisie.
inline constexpr Byte esValidee = 1;
inline constexpr Byte esAnnulee = 2;
inline constexpr Byte esErreur = 4;
inline constexpr Byte esNavigation = 8;
inline constexpr Byte esSortie = 16;

// 0 while an entry runs; the entry's loop ends as soon as it is not 0.
extern Byte EtatSaisie;

struct IControleDynamiqueSaisie : virtual IInterface {
  QL_INTERFACE(IControleDynamiqueSaisie, "{555EFEB2-738D-4642-888D-2F81E08011BB}")
  // Ends the entry from outside (validated unless required and empty, else cancelled).
  virtual void Terminer(bool AValider) = 0;
  virtual bool EstVisible() = 0;
};

// A key handler of the entry fields: true when the key ends the entry (AToucheFinale set).
using ProcedureToucheSaisie = bool (*)(Word AKey, TShiftState AShift, bool ACurseurAuDebut,
                                       TypeToucheDeValidation& AToucheFinale, bool ACurseurALaFin);

}  // namespace ql
