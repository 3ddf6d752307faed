#include "foundation/stores/Type_GroupeAutorisationsProfesseur.h"
