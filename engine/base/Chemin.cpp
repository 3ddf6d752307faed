#include "engine/base/Chemin.h"

#include "platform/rtl/FileUtils.h"

namespace ql {

namespace {
const String PointPoint = u"..";

// The components of the reference used as a folder: a final empty one is dropped.
std::vector<String> ComposantesDossier(const TChemin& reference) {
  std::vector<String> r = reference.Composantes();
  if (r.size() > 1 && r.back().empty()) r.pop_back();
  return r;
}
}  // namespace

String TChemin::GetEnChaine() const {
  String r;
  for (std::size_t i = 0; i < FComposantes.size(); ++i) {
    if (i > 0) r += PathDelim;
    r += FComposantes[i];
  }
  return r;
}

void TChemin::SetEnChaine(StringView AChemin) {
  FComposantes.clear();
  if (AChemin.empty()) return;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t p = AChemin.find(PathDelim, debut);
    if (p == StringView::npos) {
      FComposantes.emplace_back(AChemin.substr(debut));
      break;
    }
    FComposantes.emplace_back(AChemin.substr(debut, p - debut));
    debut = p + 1;
  }
}

String TChemin::GetLettrePartition() const {
  if (FComposantes.size() < 2 || !FComposantes[0].empty()) return {};
  const String reseau = ExtractFileDrive(GetEnChaine());
  return reseau.empty() ? String(1, PathDelim) : reseau;
}

Integer TChemin::GetGenre() const {
  return GetLettrePartition().empty() ? GenreRelatif : GenreAbsolu;
}

void TChemin::Insert(Integer AIndex, StringView AComposante) {
  FComposantes.insert(FComposantes.begin() + AIndex, String(AComposante));
}

void TChemin::Delete(Integer AIndex) { FComposantes.erase(FComposantes.begin() + AIndex); }

void TChemin::Simplifier() {
  const bool absolu = GetGenre() == GenreAbsolu;
  std::size_t i = 1;
  while (i < FComposantes.size()) {
    if (FComposantes[i] != PointPoint || FComposantes[i - 1] == PointPoint) {
      ++i;
    } else if (absolu && i == 1) {
      FComposantes.erase(FComposantes.begin() + 1);  // above the root stays at the root
    } else {
      FComposantes.erase(FComposantes.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                         FComposantes.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      if (i > 1) --i;
    }
  }
  // The root alone is written "/": the root and an empty last component.
  if (absolu && FComposantes.size() == 1) FComposantes.emplace_back();
}

void TChemin::ForcerGenre(Integer AGenre, const TChemin& AReference) {
  if (GetGenre() == AGenre) return;
  const std::vector<String> reference = ComposantesDossier(AReference);
  if (AGenre == GenreRelatif) {
    const String partition = GetLettrePartition();
    if (partition.empty() || partition != AReference.GetLettrePartition()) return;
    std::size_t communes = 0;
    while (communes < reference.size() && communes < FComposantes.size() &&
           FComposantes[communes] == reference[communes])
      ++communes;
    FComposantes.erase(FComposantes.begin(),
                       FComposantes.begin() + static_cast<std::ptrdiff_t>(communes));
    FComposantes.insert(FComposantes.begin(), reference.size() - communes, PointPoint);
  } else {
    FComposantes.insert(FComposantes.begin(), reference.begin(), reference.end());
    Simplifier();
  }
}

}  // namespace ql
