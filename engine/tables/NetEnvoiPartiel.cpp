#include "engine/tables/NetEnvoiPartiel.h"
