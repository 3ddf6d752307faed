#include "tables/toolkit/OutilsTables.h"

#include <cstring>
#include <map>
#include <unordered_map>

#include "foundation/core/EnsembleCardinal.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/Ascii.h"
#include "platform/rtl/CollationFrancaise.h"
#include "platform/rtl/SysUtils.h"

namespace ql::OutilsTables {

String CleTolerante(StringView ATexte) { return ConvertirEnAscii(ATexte); }

namespace {
// The field descriptions of a record type, built once per type.
const TInfosChamps& ChampsDe(PTypeInfo AType) {
  static std::map<PTypeInfo, Possede<TInfosChamps>> champs;
  Possede<TInfosChamps>& c = champs[AType];
  if (!c) c = TInfosChamps::CreerDepuisTypeInfo(AType);
  return *c;
}

bool ChampSimple(const TInfoChamp& AChamp) {
  switch (AChamp.FTypeKind) {
    case TTypeKind::tkRecord:
    case TTypeKind::tkMRecord:
    case TTypeKind::tkUString:
    case TTypeKind::tkDynArray:
    case TTypeKind::tkInterface:
    case TTypeKind::tkClass:
    case TTypeKind::tkUnknown:
      return false;
    default:
      return AChamp.FSize > 0;
  }
}
}  // namespace

void CopierChampsDeMemeNom(PTypeInfo ATypeSource, const void* ASource, PTypeInfo ATypeDestination,
                           void* ADestination) {
  const TInfosChamps& source = ChampsDe(ATypeSource);
  for (const TInfoChamp* d : ChampsDe(ATypeDestination).GetListeChamps()) {
    if (!ChampSimple(*d)) continue;
    const TInfoChamp* s = source.GetInfoChamp(d->FNomChamp);
    if (!s || s->FTypeInfo != d->FTypeInfo || s->FSize != d->FSize) continue;
    std::memcpy(static_cast<Byte*>(ADestination) + d->FOffset, static_cast<const Byte*>(ASource) + s->FOffset,
                std::size_t(d->FSize));
  }
}

bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B) {
  return (A.BitsMasques() & B.BitsMasques()) != 0;
}

bool MemeTexteTolerant(StringView A, StringView B) { return CollationFrancaise::MemeTexteSansAccents(A, B); }

std::vector<Cardinal> NumerosDeEnsemble(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<Cardinal> numeros;
  numeros.reserve(std::size_t(AEnsemble.Count()));
  for (Integer i = 0; i < AEnsemble.Count(); ++i) numeros.push_back(AEnsemble.GetItem(i));
  return numeros;
}

void VerifierIndiceParametres(StringView AJeu, Int64 AValeur, Int64 AMin, Int64 AMax, StringView ANom) {
  if (AValeur < AMin || AValeur > AMax)
    throw ERangeError(Format(u"Paramètres %s : %s hors limites (%d, attendu de %d à %d)",
                             {String(AJeu), String(ANom), AValeur, AMin, AMax}));
}

bool LiensFormentUnCycle(const std::vector<std::pair<Cardinal, Cardinal>>& ALiens) {
  std::unordered_map<Cardinal, Cardinal> peres;
  for (const auto& [pere, fils] : ALiens) peres[fils] = pere;
  // 1: on the walk being made, 2: known to reach no loop.
  std::unordered_map<Cardinal, Byte> etats;
  std::vector<Cardinal> chemin;
  for (const auto& lien : peres) {
    Cardinal noeud = lien.first;
    while (etats[noeud] == 0) {
      etats[noeud] = 1;
      chemin.push_back(noeud);
      const auto pere = peres.find(noeud);
      if (pere == peres.end()) break;
      noeud = pere->second;
      if (etats[noeud] == 1) return true;
    }
    for (Cardinal n : chemin) etats[n] = 2;
    chemin.clear();
  }
  return false;
}

bool FormeraitUnCycle(Cardinal APere, Cardinal AFils,
                      const std::function<void(Cardinal, std::vector<Cardinal>&)>& APeresDe) {
  if (APere == 0 || AFils == 0) return false;
  std::vector<Cardinal> aVoir{APere};
  TypeEnsembleCardinal vus;
  while (!aVoir.empty()) {
    const Cardinal ancetre = aVoir.back();
    aVoir.pop_back();
    if (ancetre == AFils) return true;
    if (ancetre == 0 || !vus.Ajouter(ancetre)) continue;
    APeresDe(ancetre, aVoir);
  }
  return false;
}

bool FormeraitUnCyclePereUnique(Cardinal APere, Cardinal AFils, const std::function<Cardinal(Cardinal)>& APereDe) {
  return FormeraitUnCycle(APere, AFils, [&APereDe](Cardinal ANoeud, std::vector<Cardinal>& APeres) {
    if (const Cardinal pere = APereDe(ANoeud)) APeres.push_back(pere);
  });
}

}  // namespace ql::OutilsTables
