#include "engine/formats/VerGestionnaireFichierBaseAuxiliaire.h"
