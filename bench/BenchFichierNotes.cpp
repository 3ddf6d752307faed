// One teacher's grade file timed against SQLite: the school bench's program over a grade file's
// size and format (see BenchEcole.cpp).
#define QL_BENCH_FICHIER_NOTES
#include "bench/BenchEcole.cpp"
