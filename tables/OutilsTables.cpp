#include "tables/OutilsTables.h"

#include "platform/rtl/Ascii.h"
#include "platform/rtl/CollationFrancaise.h"

namespace ql::OutilsTables {

String CleTolerante(StringView ATexte) { return ConvertirEnAscii(ATexte); }

bool MemeTexteTolerant(StringView A, StringView B) { return CollationFrancaise::MemeTexteSansAccents(A, B); }

}  // namespace ql::OutilsTables
