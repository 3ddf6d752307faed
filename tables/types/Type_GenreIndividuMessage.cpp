#include "tables/types/Type_GenreIndividuMessage.h"

#include <iterator>

#include "platform/rtl/MessagesExceptions.h"

namespace ql {
namespace Type_GenreIndividuMessage {
namespace {
constexpr StringView Libelles[] = {RS_Professeur,    RS_Responsable, RS_Eleve,         RS_Personnel,
                                   RS_MaitreDeStage, RS_IPR,         RS_RespEntreprise};
constexpr Integer Maximum = Integer(TypeGenreIndividuMessage::GIM_RespEntreprise);
static_assert(std::size(Libelles) == std::size_t(Maximum) + 1);
constexpr Integer PremierCode = 100;
}  // namespace
}  // namespace Type_GenreIndividuMessage

String LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
  const Integer o = Integer(AGenre);
  return o <= Type_GenreIndividuMessage::Maximum ? String(Type_GenreIndividuMessage::Libelles[o]) : String();
}

Integer CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
  const Integer o = Integer(AGenre);
  return o <= Type_GenreIndividuMessage::Maximum ? Type_GenreIndividuMessage::PremierCode + o : 0;
}

Integer GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre) {
  const Integer o = Integer(Byte(AGenre));
  if (o > Type_GenreIndividuMessage::Maximum) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
