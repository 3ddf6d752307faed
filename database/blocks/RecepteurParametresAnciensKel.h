// Where a school base puts the values of the old parameter layouts (the timetabling product's
// settings block, the oldest single-file and teacher-file layouts): each value or old sub-block
// reaches the parameter set it belongs to, through the set's block and setters.
//
// Taken: the two week sets of the old calendar (the year's domains of the two fortnight places),
// the automatic-import record (taken from the automatic-tasks set, its fields replaced, stored
// back when complete), the grid's duration given in minutes; the sub-blocks of the year (1 the
// school-year label, 2 the six period end dates, 3 the worked days, 4 the free half-days, kept,
// 5 their conversion into the grid's table), of the single-user set (1 the passwords of 16 bytes
// with both modes' rights; 11 and 12 the 24-byte rights of mode 1 and of mode 2 alone), of the
// configuration (1 the import suspension, 2 the default service parameters), of printing (1 the
// transcript's service print, 2 the report card's), of the diploma (1 the two thresholds), of the
// properties (1 the carried record's oldest form, 2 the base's archiving, 3 its backup) and of
// the identity (1 the 624-byte header record, 2 the logo: both read, the header service that
// would create them is not there yet).
// Dropped: the values whose receiving setting the sets do not name (blocks A and B, the grid
// settings of the old grid part, the base's kept settings); the old establishment is not created
// (no establishment service yet). A sub-block the sets do not know stops the reading with the
// file-read error: its bytes cannot be passed over.
#pragma once

#include <memory>

#include "engine/base/NetParametresBaseKelvra.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TNetBaseKel;
struct TypeParametresLectureAutoTym;

class TRecepteurParametresAnciensKel : public TObjetInterfacable, public virtual IRecepteurParametresAnciens {
  QL_CLASS(TRecepteurParametresAnciensKel, TObjetInterfacable)

 public:
  static constexpr StringView RS_SousBlocInconnu = u"Sous-bloc de paramètres ancien inconnu (%d, %d)";

  // `base` (not owned) gives the blocks by tag. Freed on its last release.
  explicit TRecepteurParametresAnciensKel(TNetBaseKel* base);
  ~TRecepteurParametresAnciensKel() override;

  void RecevoirValeur(TypeJeuParametres jeu, Integer place, const TValeurAncienne& valeur) override;
  void LireSousBlocAncien(TypeJeuParametres jeu, Integer numero, IFormatter* lecteur) override;
  // No establishment service yet: nothing is created (0), nothing is changed.
  Cardinal CreerEtablissementAncien(const TypeInfosEtablissement& infos) override;
  void ModifierVilleDepartementEtablissement(Cardinal numero, Cardinal numeroVille,
                                             Cardinal numeroDepartement) override;
  void DefinirEtablissementBase(Cardinal numero) override;

 private:
  template <typename T>
  T* Bloc(StringView tag) const;
  void RecevoirLectureAuto(Integer decalage, const TValeurAncienne& valeur);

  TNetBaseKel* FBase;
  // The import record being filled, between its first field and its end.
  std::unique_ptr<TypeParametresLectureAutoTym> FLectureAuto;
};

namespace RecepteurParametresAnciensKel {
// Start-up: every school base gets its receiver; the end takes the installation back.
void Initialiser();
void Finaliser();
}  // namespace RecepteurParametresAnciensKel

}  // namespace ql
