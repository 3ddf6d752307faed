#include "app/display/EcnAffichage.h"

#include <array>

#include "app/display/OvCompositionAffichage.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

void TSelElementEvents::FireEvents(Cardinal ANumeroSel) {
  // A handler may add or remove handlers: walk a copy.
  const std::vector<TSelElementEvent> items = FItems;
  for (const TSelElementEvent& h : items)
    if (h) h(ANumeroSel);
}

Integer TSelElementEvents::IndexOf(TSelElementEvent AHandler) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i] == AHandler) return Integer(i);
  return -1;
}

Integer TSelElementEvents::Remove(TSelElementEvent AHandler) {
  const Integer i = IndexOf(AHandler);
  if (i >= 0) FItems.erase(FItems.begin() + i);
  return i;
}

namespace EcnAffichage {

namespace {

std::array<TypeInfoListe, NombreGenresListe>& Table() {
  static std::array<TypeInfoListe, NombreGenresListe> table;
  return table;
}

template <TypeGenreListe G>
void SauverSelectionDuGenre(TypeEnsembleCardinal& ASelectionnes) {
  ASelectionnes = InfoListe(G).Selection;
}

template <TypeGenreListe G>
void RestaurerSelectionDuGenre(TypeEnsembleCardinal& ASelectionnes) {
  InfoListe(G).Selection = ASelectionnes;
}

template <TypeGenreListe G>
void InstallerDuGenre() {
  TypeInfoListe& info = InfoListe(G);
  if (!info.SauverSelection) info.SauverSelection = &SauverSelectionDuGenre<G>;
  if (!info.RestaurerSelection) info.RestaurerSelection = &RestaurerSelectionDuGenre<G>;
}

template <Byte... I>
void InstallerTous(std::integer_sequence<Byte, I...>) {
  (InstallerDuGenre<TypeGenreListe(I)>(), ...);
}

}  // namespace

TypeInfoListe& InfoListe(TypeGenreListe AGenre) { return Table()[std::size_t(VerifierGenreListe(Byte(AGenre)))]; }

void InstallerProceduresParDefaut() { InstallerTous(std::make_integer_sequence<Byte, NombreGenresListe>{}); }

TypeGenreListe VerifierGenreListe(Byte AValeur) {
  if (AValeur >= NombreGenresListe) throw ERangeError(SValeurHorsLimites);
  return TypeGenreListe(AValeur);
}

IPtr<IAffichageListe> GetAffichageListeCourante(const TypeInfoListe& AInfo) { return AInfo.FAffichageListeCourante; }

IPtr<IGestionMenuContextuelListe> GetGestionMenuContextuelListe() {
  return TSingletonDictionnaireExtensions::Extension<IGestionMenuContextuelListe>();
}

void DateEnChaineAAAAMMJJ(String& AResultat, TDateTime ADate) { AResultat = FormatDateTime(u"yyyymmdd", ADate); }

void Initialiser() { InstallerProceduresParDefaut(); }

void Finaliser() {
  for (TypeInfoListe& info : Table()) info = TypeInfoListe{};
}

}  // namespace EcnAffichage

}  // namespace ql
