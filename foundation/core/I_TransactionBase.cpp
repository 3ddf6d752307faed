#include "foundation/core/I_TransactionBase.h"
