#include "tables/Chaines_Kelvra.h"
