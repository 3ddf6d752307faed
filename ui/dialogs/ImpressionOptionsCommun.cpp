#include "ui/dialogs/ImpressionOptionsCommun.h"

#include "foundation/stores/SauvegardeurProprietes.h"
#include "ui/dialogs/OvDialogueSystemeFichiers.h"

namespace ql {

namespace ImpressionOptionsCommun {
namespace {
constexpr StringView CleRepertoirePDF = u"RepertoirePDF";
constexpr StringView CleRepertoireICAL = u"RepertoireICAL";
constexpr StringView ClePublipostageAvecEtiquettes = u"PublipostageAvecEtiquettes";
constexpr StringView CleNumeroEnteteRemplace = u"NumeroEnteteRemplace";
constexpr StringView CleObjetMailPublipostage = u"ObjetMailPublipostage";
}  // namespace
}  // namespace ImpressionOptionsCommun

TOptionsImpressionCommun::TOptionsImpressionCommun()
    : FRepertoirePDF(TOvDialogueFichiers::RepertoireFichierLocalParDefaut(u"pdf")),
      FRepertoireICAL(TOvDialogueFichiers::RepertoireFichierLocalParDefaut(u"ical")) {}

void TOptionsImpressionCommun::LireOptions(const TProprietes& AProps) {
  using namespace ImpressionOptionsCommun;
  if (AProps.ProprieteExiste(CleRepertoirePDF)) FRepertoirePDF = AProps.GetAvecException(CleRepertoirePDF).EnChaine();
  if (AProps.ProprieteExiste(ClePublipostageAvecEtiquettes))
    FPublipostageAvecEtiquettes = AProps.GetAvecException(ClePublipostageAvecEtiquettes).EnBoolean();
  if (AProps.ProprieteExiste(CleRepertoireICAL))
    FRepertoireICAL = AProps.GetAvecException(CleRepertoireICAL).EnChaine();
  if (AProps.ProprieteExiste(CleNumeroEnteteRemplace))
    FNumeroEnteteRemplace = AProps.GetAvecException(CleNumeroEnteteRemplace).EnCardinal();
  if (AProps.ProprieteExiste(CleObjetMailPublipostage))
    FObjetMailPublipostage = AProps.GetAvecException(CleObjetMailPublipostage).EnChaine();
}

void TOptionsImpressionCommun::EcrireOptions(TProprietes& AProps) const {
  using namespace ImpressionOptionsCommun;
  using V = TProprietes::TypeValeurProp;
  AProps.Ajouter(CleRepertoirePDF, V::DepuisChaine(FRepertoirePDF));
  AProps.Ajouter(CleRepertoireICAL, V::DepuisChaine(FRepertoireICAL));
  AProps.Ajouter(ClePublipostageAvecEtiquettes, V::DepuisBoolean(FPublipostageAvecEtiquettes));
  AProps.Ajouter(CleNumeroEnteteRemplace, V::DepuisCardinal(FNumeroEnteteRemplace));
  AProps.Ajouter(CleObjetMailPublipostage, V::DepuisChaine(FObjetMailPublipostage));
}

}  // namespace ql
