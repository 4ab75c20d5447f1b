#pragma once
// A restore run in a child process that is killed with SIGKILL the moment
// the restore reaches a named step, as a power cut or a kill -9 would stop
// it there: nothing the restore would do afterwards runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RespaldoMariaDB.h"

// The restore stands at the step (`detenerse`) or goes on past it; the
// test's process kills it once `listo` (asked every 20 ms, for at most 20
// s) says it stands where the test wants it.
inline ::testing::AssertionResult RestauracionMatada(const char* paso, const std::function<void()>& restaurar,
                                                     bool detenerse, const std::function<bool()>& listo) {
  int tubo[2];
  if (pipe(tubo) != 0) return ::testing::AssertionFailure() << "no pipe";
  const pid_t hijo = fork();
  if (hijo < 0) return ::testing::AssertionFailure() << "no fork";
  if (hijo == 0) {
    close(tubo[0]);
    const std::string objetivo = paso;
    RespaldoMariaDB::EstablecerPaso([&](const char* actual) {
      if (objetivo != actual) return;
      const char x = 'x';
      (void)!write(tubo[1], &x, 1);
      if (detenerse)
        for (;;) pause();
    });
    restaurar();
    if (detenerse) _exit(3);
    // Ended before the test killed it: the test is told so.
    close(tubo[1]);
    for (;;) pause();
  }
  close(tubo[1]);
  char x = 0;
  const bool llego = read(tubo[0], &x, 1) == 1;
  close(tubo[0]);
  bool estaba = false;
  for (int i = 0; llego && i < 1000 && !(estaba = listo()); ++i) usleep(20000);
  kill(hijo, SIGKILL);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  if (!llego) return ::testing::AssertionFailure() << "the restore did not reach the step " << paso;
  if (!WIFSIGNALED(estado)) return ::testing::AssertionFailure() << "the restore ended before its kill";
  if (!estaba) return ::testing::AssertionFailure() << "the restore never stood where the test wanted it";
  return ::testing::AssertionSuccess();
}

template <class Restaurar>
::testing::AssertionResult RestauracionMatadaEnPaso(const char* paso, Restaurar&& restaurar) {
  return RestauracionMatada(paso, restaurar, true, [] { return true; });
}

// The same, but the restore goes on past the step and is killed once
// `listo` says it stands where the test wants it: inside a statement that
// waits on the server, say.
template <class Restaurar, class Listo>
::testing::AssertionResult RestauracionMatadaTrasPaso(const char* paso, Restaurar&& restaurar, Listo&& listo) {
  return RestauracionMatada(paso, restaurar, false, listo);
}
