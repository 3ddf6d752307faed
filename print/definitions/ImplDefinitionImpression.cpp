#include "print/definitions/ImplDefinitionImpression.h"

#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/SysUtils.h"
#include "print/engine/Imprimante.h"
#include "print/engine/ImpressionUtil.h"
#include "ui/dialogs/ImpressionOptionsCommun.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace ImplDefinitionImpression {
inline constexpr const char16_t* SImpAucunePropriete = u"ImpAucunePropriete";
inline constexpr const char16_t* SAucuneImprimante = u"Aucune imprimante n'est disponible";
// Leading and trailing characters below 33 removed.
String RognerControles(const String& s) {
  std::size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] < 33) ++debut;
  while (fin > debut && s[fin - 1] < 33) --fin;
  return s.substr(debut, fin - debut);
}
}  // namespace ImplDefinitionImpression

TDefinitionImpression::TDefinitionImpression() : TObjetInterfacable(true) {}

TDefinitionImpression::~TDefinitionImpression() = default;

void TDefinitionImpression::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  FOptionsCommunes.reset(CreerOptionsCommunes());
  DeclarerCles();
}

TOptionsImpressionCommun* TDefinitionImpression::CreerOptionsCommunes() { return Construire<TOptionsImpressionCommun>(); }

String TDefinitionImpression::ComposerAdresse(const std::vector<String>& AIdentifiants) {
  String r;
  bool commence = false;
  for (const String& i : AIdentifiants) {
    const String id = ImplDefinitionImpression::RognerControles(i);
    if (!commence) {
      r = id;
      commence = !r.empty();
    } else {
      r += u"." + id;
    }
  }
  return r;
}

std::vector<String> TDefinitionImpression::ScinderAdresse(const String& AAdresse) {
  std::vector<String> r;
  std::size_t debut = 0;
  while (debut <= AAdresse.size()) {
    std::size_t fin = AAdresse.find(u'.', debut);
    if (fin == String::npos) fin = AAdresse.size();
    const String piece = AAdresse.substr(debut, fin - debut);
    if (!Trim(piece).empty()) r.push_back(piece);
    debut = fin + 1;
  }
  return r;
}

bool TDefinitionImpression::DeclarerCle(const String& ACle) {
  if (ACle.empty() || ACle == ImplDefinitionImpression::SImpAucunePropriete) return false;
  for (const auto& [cle, props] : FProprietes)
    if (CompareText(cle, ACle) == 0) return false;
  FProprietes.emplace_back(ACle, nullptr);
  return true;
}

TProprietes* TDefinitionImpression::GetProprietes(const String& ACle) {
  if (ACle == ImplDefinitionImpression::SImpAucunePropriete) return nullptr;
  if (ACle.empty()) {
    auto* r = Construire<TProprietes>();
    for (const auto& [cle, props] : FProprietes)
      if (!cle.empty() && props) r->Ajouter(cle, TProprietes::TypeValeurProp::DepuisProprietes(props->CreerCopie()));
    return r;
  }
  for (auto& [cle, props] : FProprietes)
    if (CompareText(cle, ACle) == 0) {
      if (!props) props.reset(Construire<TProprietes>());
      return props.get();
    }
  return nullptr;
}

void TDefinitionImpression::ReinitialiserOptions() {
  FOptionsCommunes.reset(CreerOptionsCommunes());
  for (auto& [cle, props] : FProprietes) props.reset();
}

bool TDefinitionImpression::ImprimanteDisponible() {
  if (Imprimante::Printer().NombreImprimantes() > 0) return true;
  AfficherBoiteMessage(true, ImplDefinitionImpression::SAucuneImprimante, ImpressionUtil::SImpressionImpossible,
                       gbmInformation, Bouton(bmValider));
  return false;
}

bool TDefinitionImpression::Imprimer(const std::vector<String>& AIdentifiants, TObject* AAppelant) {
  // No print dialog is registered by address in this program: past the printer check (and its
  // message), nothing answers.
  ImprimanteDisponible();
  return false;
}

}  // namespace ql
