#pragma once
// A restore run in a child process that is killed with SIGKILL the moment
// the restore reaches a named step, as a power cut or a kill -9 would stop
// it there: nothing the restore would do afterwards runs.
#include <gtest/gtest.h>

#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RespaldoMariaDB.h"

template <class Restaurar>
::testing::AssertionResult RestauracionMatadaEnPaso(const char* paso, Restaurar&& restaurar) {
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
      for (;;) pause();
    });
    restaurar();
    _exit(3);
  }
  close(tubo[1]);
  char x = 0;
  const bool llego = read(tubo[0], &x, 1) == 1;
  close(tubo[0]);
  kill(hijo, SIGKILL);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  if (!llego) return ::testing::AssertionFailure() << "the restore did not reach the step " << paso;
  if (!WIFSIGNALED(estado)) return ::testing::AssertionFailure() << "the restore ended before its kill";
  return ::testing::AssertionSuccess();
}

// The same, but the restore goes on past the step and is killed once
// `listo` (asked in the test's process every 20 ms, for at most 20 s) says
// it stands where the test wants it: inside a statement that waits on the
// server, say.
template <class Restaurar, class Listo>
::testing::AssertionResult RestauracionMatadaTrasPaso(const char* paso, Restaurar&& restaurar, Listo&& listo) {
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
    });
    restaurar();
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
  if (!estaba) return ::testing::AssertionFailure() << "the restore never stood where the test wanted it";
  return ::testing::AssertionSuccess();
}
