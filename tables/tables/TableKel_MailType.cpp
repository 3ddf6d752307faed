#include "tables/tables/TableKel_MailType.h"
