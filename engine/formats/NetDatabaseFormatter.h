// The single-file base format: its header records.
#pragma once

#include "engine/base/Type_ChaineCourte255.h"

namespace ql {

// The version of a base in the file header: 272 bytes, little-endian, no padding.
struct TypeNetVersion {
  TypeChaineCourte255Ansi NomApplication;  // offset 0: length byte then 255 windows-1252 bytes
  Cardinal NoVersion = 0;                  // 256
  Cardinal NoSousVersion = 0;              // 260
  Cardinal NoRelease = 0;                  // 264
  Cardinal NoSousRelease = 0;              // 268
};
static_assert(sizeof(TypeNetVersion) == 272);
static_assert(offsetof(TypeNetVersion, NoVersion) == 256);
QL_RECORD(TypeNetVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)

}  // namespace ql
