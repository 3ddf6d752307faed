#include "tables/Type_TableauTentativeConnexionCompte.h"
