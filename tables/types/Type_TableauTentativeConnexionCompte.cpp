#include "tables/types/Type_TableauTentativeConnexionCompte.h"
