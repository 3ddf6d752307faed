#include "tables/toolkit/Chaines_Kelvra.h"
