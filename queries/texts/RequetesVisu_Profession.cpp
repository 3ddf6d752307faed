#include "queries/texts/RequetesVisu_Profession.h"

#include "tables/tables/TableKel_Profession.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuProfession::StrProfession(Cardinal AProfession) const { return OutilsTables::Champ(*FTable, AProfession, &TypeProfession::LibelleLong); }

}  // namespace ql
