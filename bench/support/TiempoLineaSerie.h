#pragma once
// What a serial printer driver costs against the line it talks over: the
// calling thread's CPU time, and the time the bytes the simulator counted
// take at 9600 baud, in the same run.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <ctime>
#include <string>

// The calling thread's CPU clock, in seconds.
inline double CpuDelHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The run's counters: bytes a receipt, CPU per receipt (named `contador`),
// the wire time of those bytes at `bitsPorByte` (10 for 8N1, 11 for 8E1)
// and the CPU as a share of it ("proporcion_pct").
inline void PublicarProporcionLinea(benchmark::State& state, double cpu, qint64 bytes, double bitsPorByte,
                                    const std::string& contador = "cpu_driver_ms") {
  const double n = static_cast<double>(state.iterations());
  const double linea = static_cast<double>(bytes) * bitsPorByte / 9600.0;
  state.counters["bytes_recibo"] = static_cast<double>(bytes) / n;
  state.counters[contador] = cpu / n * 1e3;
  state.counters["tiempo_linea_ms"] = linea / n * 1e3;
  state.counters["proporcion_pct"] = linea > 0 ? 100.0 * cpu / linea : 0;
}
