// The print exceptions, by what the user must understand of each, the one routine every print
// dialog hands a caught exception to, and a font saver used while drawing.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/Object.h"
#include "ui/vcl/Canvas.h"

namespace ql {

// Silent abandonment of a print.
class EAbortImpression : public EAbort { QL_EXCEPTION(EAbortImpression, EAbort) };
// One data source cannot be printed: the report skips it and goes on.
class EAbortImpressionSource : public EAbortImpression { QL_EXCEPTION(EAbortImpressionSource, EAbortImpression) };
// Base of the print errors; raised as such for a misuse of the engine.
class EExceptionImpression : public Exception { QL_EXCEPTION(EExceptionImpression, Exception) };
class EExceptionImpressionInterruption : public EExceptionImpression {
  QL_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression)
};
// An error whose message is meant for the user.
class EExceptionImpressionAnnoncee : public EExceptionImpression {
  QL_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
};
class EExceptionImpressionImpossibleEspace : public EExceptionImpressionAnnoncee {
  QL_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee)
};
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
  QL_EXCEPTION(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)

 public:
  EExceptionImpressionAucuneDonnee();
};
class EExceptionImpressionMessage : public EExceptionImpressionAnnoncee {
  QL_EXCEPTION(EExceptionImpressionMessage, EExceptionImpressionAnnoncee)
};
// A document's own error inside one block: the page loop swallows it.
class EExceptionImpressionErreur : public EExceptionImpressionAnnoncee {
  QL_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee)
};

namespace ImpressionUtil {
inline constexpr const char16_t* SAucuneDonneeAImprimer = u"Aucune donnée à imprimer !";
inline constexpr const char16_t* SInterruptionImpressionUtilisateur = u"Interruption impression utilisateur";
inline constexpr const char16_t* SEspaceTropRestreint = u"Espace trop restreint sur la page.";
inline constexpr const char16_t* SImpressionImpossible = u"Impression impossible !";
inline constexpr const char16_t* SBlocVerrouille = u"Bloc verrouillé demandé pour impression";
}  // namespace ImpressionUtil

class TExceptionImpression {
 public:
  TExceptionImpression() = delete;
  // Shows what the user must see of a print exception; true when E was one this routine handles.
  static bool Traiter(const std::exception& E);
};

// Gives the font back its attributes when it goes (a scope guard around drawing).
class TFontSauvegarde : public TObject {
  QL_CLASS(TFontSauvegarde, TObject)

 public:
  explicit TFontSauvegarde(TFont& AFont) : FFontReference(&AFont), FFontSauvegarde(AFont) {}
  ~TFontSauvegarde() override { *FFontReference = FFontSauvegarde; }
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

 private:
  TFont* FFontReference;
  TFont FFontSauvegarde;
};

}  // namespace ql
