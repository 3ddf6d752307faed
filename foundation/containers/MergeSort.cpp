#include "foundation/containers/MergeSort.h"

#include "platform/rtl/Exception.h"

namespace ql::MergeSort {

void Erreur(const char16_t* message) { throw Exception(message); }

}  // namespace ql::MergeSort
