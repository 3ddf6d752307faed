#include "foundation/stores/TableauIndices.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/containers/OrdreNaturel.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

TTableauIndices::TTableauIndices(bool liberationAutomatique, Integer pas)
    : TObjetSerialisable(liberationAutomatique), FPas(pas > 0 ? pas : PasParDefaut) {}

void TTableauIndices::Vider() {
  FCount = 0;
  std::vector<Cardinal>().swap(FElements);
}

Cardinal TTableauIndices::Element(Integer index) const {
  if (index < 0 || index >= FCount) detail::ErreurEtendue();
  return FElements[static_cast<std::size_t>(index)];
}

TDynArray<Cardinal> TTableauIndices::EnTableau() const {
  return TDynArray<Cardinal>(TOpenArray<Cardinal>(FElements.data(), std::size_t(FCount)));
}

bool TTableauIndices::Chercher(Cardinal valeur, Integer& position) const {
  // Positions are 1-based; the first of equal values.
  const bool trouve = ChercherDichotomie(
      FCount,
      [&](Integer i) {
        const Cardinal e = FElements[static_cast<std::size_t>(i)];
        return e < valeur ? -1 : (e > valeur ? 1 : 0);
      },
      position, true);
  ++position;
  return trouve;
}

bool TTableauIndices::ChercherSequentiel(Cardinal valeur, Integer& position) const {
  const auto trouve = std::find(begin(), end(), valeur);
  position = trouve == end() ? 0 : static_cast<Integer>(trouve - begin()) + 1;
  return position != 0;
}

void TTableauIndices::Reserver(Integer nombre) {
  if (nombre <= Capacite()) return;
  // Rounded up to a whole number of steps.
  const Integer capacite = (nombre + FPas - 1) / FPas * FPas;
  FElements.resize(static_cast<std::size_t>(capacite));
}

void TTableauIndices::InsererA(Integer index, Cardinal valeur) {
  Reserver(FCount + 1);
  const auto debut = FElements.begin();
  std::move_backward(debut + index, debut + FCount, debut + FCount + 1);
  FElements[static_cast<std::size_t>(index)] = valeur;
  ++FCount;
}

bool TTableauIndices::Ajouter(Cardinal valeur) {
  Integer position;
  if (Chercher(valeur, position)) return false;
  InsererA(position - 1, valeur);
  return true;
}

void TTableauIndices::AjouterTableau(TOpenArray<Cardinal> valeurs) {
  for (const Cardinal v : valeurs) Ajouter(v);
}

bool TTableauIndices::AjouterALaFin(Cardinal valeur) {
  InsererA(FCount, valeur);
  return true;
}

void TTableauIndices::SupprimerA(Integer position) {
  if (position < 1 || position > FCount) detail::ErreurEtendue();
  const auto debut = FElements.begin();
  std::move(debut + position, debut + FCount, debut + position - 1);
  --FCount;
}

bool TTableauIndices::Supprimer(Cardinal valeur) {
  Integer position;
  if (!Chercher(valeur, position)) return false;
  SupprimerA(position);
  return true;
}

void TTableauIndices::EliminerDoublons() {
  std::unordered_set<Cardinal> vus;
  Integer garde = 0;
  for (Integer i = 0; i < FCount; ++i) {
    const Cardinal v = FElements[static_cast<std::size_t>(i)];
    if (vus.insert(v).second) FElements[static_cast<std::size_t>(garde++)] = v;
  }
  FCount = garde;
}

void TTableauIndices::Affecter(const TTableauIndices& autre) {
  if (&autre == this) return;
  FElements.assign(autre.begin(), autre.end());
  FCount = autre.FCount;
}

void TTableauIndices::Concatener(const TTableauIndices& autre) {
  const std::vector<Cardinal> ajout(autre.begin(), autre.end());  // the other may be this one
  Reserver(FCount + static_cast<Integer>(ajout.size()));
  std::copy(ajout.begin(), ajout.end(), FElements.begin() + FCount);
  FCount += static_cast<Integer>(ajout.size());
}

void TTableauIndices::Fusionner(const TTableauIndices& autre) {
  std::vector<Cardinal> fusion;
  fusion.reserve(static_cast<std::size_t>(FCount + autre.FCount));
  std::set_union(begin(), end(), autre.begin(), autre.end(), std::back_inserter(fusion));
  fusion.erase(std::unique(fusion.begin(), fusion.end()), fusion.end());
  FCount = static_cast<Integer>(fusion.size());
  FElements = std::move(fusion);
}

void TTableauIndices::Soustraire(const TTableauIndices& autre) {
  if (&autre == this) {
    FCount = 0;
    return;
  }
  std::vector<Cardinal> retires(autre.begin(), autre.end());
  std::sort(retires.begin(), retires.end());
  const auto fin = std::remove_if(
      FElements.begin(), FElements.begin() + FCount,
      [&retires](Cardinal v) { return std::binary_search(retires.begin(), retires.end(), v); });
  FCount = static_cast<Integer>(fin - FElements.begin());
}

bool TTableauIndices::ContientUnDe(const TTableauIndices& autre) const {
  const Cardinal* a = begin();
  const Cardinal* b = autre.begin();
  while (a != end() && b != autre.end()) {
    if (*a == *b) return true;
    if (*a < *b)
      ++a;
    else
      ++b;
  }
  return false;
}

Possede<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& autre) const {
  Possede<TTableauIndices> resultat = CreerPossede<TTableauIndices>(false, autre.FPas);
  std::vector<Cardinal> communs;
  std::set_intersection(begin(), end(), autre.begin(), autre.end(), std::back_inserter(communs));
  communs.erase(std::unique(communs.begin(), communs.end()), communs.end());
  for (const Cardinal v : communs) resultat->AjouterALaFin(v);
  return resultat;
}

void TTableauIndices::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireInteger(FCount);
  for (const Cardinal v : *this) formateur->EcrireCardinal(v);
}

void TTableauIndices::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  if (FPas <= 0) FPas = PasParDefaut;
  Integer nombre = 0;
  std::vector<Cardinal> lus;
  if (formateur->LireInteger(nombre) >= 0) {
    // Nothing is reserved from the count read: a corrupt count ends at the first failed read.
    for (Integer i = 0; i < nombre; ++i) {
      Cardinal v;
      if (formateur->LireCardinal(v) < 0) break;
      lus.push_back(v);
    }
  }
  FCount = static_cast<Integer>(lus.size());
  FElements = std::move(lus);
  FElements.resize(static_cast<std::size_t>((FCount + FPas - 1) / FPas * FPas));
}

void TTableauIndices::DeclarerMetaInfoClasse(TClasseObjetSerialisable classe,
                                             IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> pourInstancier(Construire<TInstanciateurTableauIndices>());
  metaInfo->Etendre(IInstanciateur::IID, pourInstancier.get());
  const IPtr<IAvecConteneur> pourSerialisable(Construire<TInstanciateurTableauIndices>());
  metaInfo->Etendre(IInstanciateurObjetSerialisable::IID, pourSerialisable.get());
}

TObjetSerialisable* TInstanciateurTableauIndices::Instancier(bool liberationAutomatique) {
  return Construire<TTableauIndices>(liberationAutomatique, TTableauIndices::PasParDefaut);
}

namespace TableauIndices {
void Initialiser() { TObjetSerialisable::GetMetaInfoClasse(TTableauIndices::ClasseSerialisable()); }
}  // namespace TableauIndices

}  // namespace ql
