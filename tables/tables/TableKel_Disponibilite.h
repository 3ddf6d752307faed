// Wishes, unavailabilities and priorities of teachers, classes, rooms and courses over slots,
// and the routines that pack such constraints into the 32-bit slot cells of the availability
// computations: bits 0 to 23 hold a value, bits 24 to 30 flags.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClasse;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

enum class TypeGenreArticleDispo : Byte { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
QL_ENUM(TypeGenreArticleDispo, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)

enum class TypeGenreDisponibilite : Byte {
  GD_Voeu,
  GD_IndisponibiliteSouple,
  GD_IndisponibiliteDure,
  GD_Priorite1,
  GD_Priorite2
};
QL_ENUM(TypeGenreDisponibilite, GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1, GD_Priorite2)

struct TypeDisponibilite {
  Cardinal Ident = 0;
  TypeGenreArticleDispo GenreArticle{};
  Cardinal NumeroArticle = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  TypeGenreDisponibilite GenreDisponibilite{};
  TypeDomaine DomaineDisponibilite;
};
QL_RECORD(TypeDisponibilite, Ident, GenreArticle, NumeroArticle, PlaceDebut, PlaceFin, GenreDisponibilite,
          DomaineDisponibilite)


class TXiDisponibilite_Base : public TXiClientServeur<TypeDisponibilite> {
  QL_CLASS(TXiDisponibilite_Base, TXiClientServeur<TypeDisponibilite>)

 public:
  // The tables are reached through the base's association by kind.
  TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TIndexComparaison<TypeDisponibilite>* IndexArticleGenreDisponibilite;  // N (GenreArticle, NumeroArticle, GenreDisponibilite)
};

class TXiDisponibilite : public TXiDisponibilite_Base {
  QL_CLASS(TXiDisponibilite, TXiDisponibilite_Base)

 public:
  using TXiDisponibilite_Base::TXiDisponibilite_Base;

  // By kind of availability.
  std::vector<Cardinal> ListeParGenreArticleArticle(Cardinal AArticle, TypeGenreArticleDispo AGenre);
  // Those whose weeks meet ADomaine (weeks 1 to 52).
  std::vector<Cardinal> SelectionParGenreArticleArticle(Cardinal AArticle, TypeGenreArticleDispo AGenre,
                                                        const TypeDomaine& ADomaine);
  std::vector<Cardinal> SelectionParGenreArticleArticleGenreDisponibilite(Cardinal AArticle,
                                                                          TypeGenreArticleDispo AGenre,
                                                                          TypeGenreDisponibilite AGenreDisponibilite,
                                                                          const TypeDomaine& ADomaine);
};

// --- Slot cells ----------------------------------------------------------------------------------

namespace TableKel_Disponibilite {
inline constexpr Cardinal MasqueValeurCellule = 0x00FFFFFF;     // bits 0 to 23
inline constexpr Cardinal MasqueDrapeauxCellule = 0x7F000000;   // bits 24 to 30
inline constexpr Cardinal DrapeauVoeu = 1u << 28;
// The flag of each kind of availability.
inline constexpr std::array<Cardinal, 5> DrapeauxGenreDisponibilite{1u << 28, 1u << 29, 1u << 30, 1u << 26, 1u << 25};
}  // namespace TableKel_Disponibilite

inline void IncrementerCompteur(Cardinal& ACompteur) { ++ACompteur; }
// The value replaces the low bits, the flags stay (the value is not masked).
inline void AffecterValeurCellule(Cardinal& ACellule, Cardinal AValeur) {
  ACellule = AValeur | (ACellule & TableKel_Disponibilite::MasqueDrapeauxCellule);
}
inline void ComposerCellule(Cardinal AValeur, Cardinal ADrapeaux, Cardinal& ACellule) { ACellule = AValeur | ADrapeaux; }
inline void DecomposerCellule(Cardinal ACellule, Cardinal& AValeur, Cardinal& ADrapeaux) {
  AValeur = ACellule & TableKel_Disponibilite::MasqueValeurCellule;
  ADrapeaux = ACellule & TableKel_Disponibilite::MasqueDrapeauxCellule;
}
inline void ComposerCelluleAvecVoeu(Cardinal AValeur, bool AVoeu, Cardinal ADrapeaux, Cardinal& ACellule) {
  ACellule = AValeur | ADrapeaux | (AVoeu ? TableKel_Disponibilite::DrapeauVoeu : 0);
}
inline bool DecomposerCelluleAvecVoeu(Cardinal ACellule, Cardinal& ADrapeaux, bool& AVoeu, Cardinal& AValeur) {
  DecomposerCellule(ACellule, AValeur, ADrapeaux);
  AVoeu = (ACellule & TableKel_Disponibilite::DrapeauVoeu) != 0;
  return AVoeu;
}

// Working buffers of the cells: zero-filled, owned by the caller.
using TypeTamponCellules = std::vector<Byte>;
TypeTamponCellules AllouerTampon(std::size_t ATaille);
void LibererTampon(TypeTamponCellules& ATampon);
// Zero-fills ANombre bytes from ADecalage; ERangeError when that runs past the buffer's end.
void EffacerTampon(std::size_t ADecalage, std::size_t ANombre, TypeTamponCellules& ATampon);

}  // namespace ql
