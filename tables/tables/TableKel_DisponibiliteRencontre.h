// The minutes of a meeting session at which a participant (teacher, guardian, ...) is
// unavailable: one record per participant and session.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/SetOf.h"
#include "tables/types/Type_GenreRencontre.h"

namespace ql {

class TXiProfesseur;
class TXiRencontre;
class TXiResponsable;
class TXiSessionRencontre;

// Bit m (set m div 32, position m mod 32) for minute m of the day, 0 to 1439.
using TypeEnsembleMinutes = SetOf<Byte, 0, 31>;
using TypeIndisponibiliteRencontre = std::array<TypeEnsembleMinutes, 45>;
static_assert(sizeof(TypeIndisponibiliteRencontre) == 180);

namespace TableKel_DisponibiliteRencontre {
// Minutes outside the day are never unavailable and are not recorded.
bool EstMinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites, Cardinal AMinute);
void DefinirMinuteIndisponible(TypeIndisponibiliteRencontre& AIndisponibilites, Cardinal AMinute, bool AIndisponible);
}  // namespace TableKel_DisponibiliteRencontre

struct TypeDisponibiliteRencontre {
  Cardinal Ident = 0;
  Cardinal NumeroSessionRencontre = 0;
  Cardinal NumeroElement = 0;  // in the table of its kind
  TypeGenreRencontre GenreElement{};
  TypeIndisponibiliteRencontre Indisponibilites{};
};
QL_RECORD(TypeDisponibiliteRencontre, Ident, NumeroSessionRencontre, NumeroElement, GenreElement, Indisponibilites)

class TXiDisponibiliteRencontre_Base : public TXiClientServeur<TypeDisponibiliteRencontre> {
  QL_CLASS(TXiDisponibiliteRencontre_Base, TXiClientServeur<TypeDisponibiliteRencontre>)

 public:
  TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                 TXiResponsable* AResponsables, TXiSessionRencontre* ASessions);
  void DeclarerReferences() override;

 protected:
  TXiProfesseur* FProfesseurs;
  TXiRencontre* FRencontres;
  TXiResponsable* FResponsables;
  TXiSessionRencontre* FSessions;
  using TIndex = TIndexComparaison<TypeDisponibiliteRencontre>;
  TIndex* IndexSessionElement;  // U (NumeroSessionRencontre, GenreElement, NumeroElement)
  TIndex* IndexElementSession;  // N (GenreElement, NumeroElement, NumeroSessionRencontre)
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  QL_CLASS(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)

 public:
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

  Cardinal ChercherParSessionRencontreGenreElementElement(Cardinal ASession, TypeGenreRencontre AGenre,
                                                          Cardinal AElement);
  std::vector<Cardinal> ListeParSessionRencontre(Cardinal ASession);
  // By session.
  std::vector<Cardinal> ListeParGenreElementElement(Cardinal AElement, TypeGenreRencontre AGenre);
  // In number order, whatever the kind.
  std::vector<Cardinal> ListeParElement(Cardinal AElement);
};

}  // namespace ql
