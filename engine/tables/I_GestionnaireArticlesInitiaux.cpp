#include "engine/tables/I_GestionnaireArticlesInitiaux.h"
