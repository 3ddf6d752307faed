#include "tables/types/Type_ModificationMotDePasseAuthentifiant.h"
