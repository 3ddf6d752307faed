#include "engine/tables/GestionnaireArticlesInitiaux.h"
