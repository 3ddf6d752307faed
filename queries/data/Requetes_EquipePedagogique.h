// The teaching team's companion: the weeks already counted for each course and teacher while
// a team's hours are summed, so that a teacher reached through several resources counts once.
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Object.h"
#include "foundation/values/Domaine.h"

namespace ql {

using TDicProfDomaine = std::unordered_map<Cardinal, TypeDomaine>;
// Course number -> owned map of teacher number -> weeks; removing a course frees its map.
using TDicCoursProfDomaine = std::unordered_map<Cardinal, std::unique_ptr<TDicProfDomaine>>;

class TListeCoursProfDomaine : public TObject {
  QL_CLASS(TListeCoursProfDomaine, TObject)

 public:
  // Unites the weeks with those already recorded for the teacher in the course.
  void AjouterUnDomaineAuProfPourLeCours(Cardinal ACours, Cardinal AProfesseur, const TypeDomaine& ADomaine);
  // The empty domain when none is recorded.
  TypeDomaine DomainePourLeProfesseurEtLeCours(Cardinal ACours, Cardinal AProfesseur) const;
  void Vider();

 private:
  TDicCoursProfDomaine FListeCours;
};

}  // namespace ql
