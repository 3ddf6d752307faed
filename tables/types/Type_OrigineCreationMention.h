// The origin of a mention: a user's, or one of the four predefined distinctions and warnings.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMention : Byte {
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
QL_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
        OCMent_Expl_AvertissementDeTravail, OCMent_Expl_AvertissementDeConduite)

}  // namespace ql
