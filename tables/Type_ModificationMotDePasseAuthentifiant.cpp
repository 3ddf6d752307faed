#include "tables/Type_ModificationMotDePasseAuthentifiant.h"
