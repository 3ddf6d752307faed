#include "app/display/AffichageCommun.h"
