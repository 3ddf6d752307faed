#include "tables/TableKel_MailType.h"
