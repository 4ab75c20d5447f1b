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
