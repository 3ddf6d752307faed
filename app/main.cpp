// The program: runs the start-up sequence of the units built so far, reports its version and
// shuts them down in reverse order.
#include <cstdio>
#include <exception>

#include "engine/Demarrage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Units.h"

#ifndef QL_VERSION
#define QL_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
  try {
    ql::engine::DeclarerUnites();
    ql::DemarrerUnites();
    std::printf("Quillary %s\n", QL_VERSION);
    ql::ArreterUnites();
    return 0;
  } catch (const ql::EAbort&) {
    ql::ArreterUnites();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Quillary: %s\n", e.what());
    ql::ArreterUnites();
    return 1;
  }
}
