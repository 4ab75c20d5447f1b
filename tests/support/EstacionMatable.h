#pragma once
#include <gtest/gtest.h>

#include <sys/types.h>

#include <functional>

class BaseDePruebas;
class clsDB;

// A second station in a child process, killed with SIGKILL where the test
// says, as a power cut or a killed program would leave it, while the test's
// own connection looks at what the database kept.
class EstacionMatable {
 public:
  // The station's work on its own connection. `detenerse` tells the test
  // the station stands where it should and waits there to be killed; a body
  // that returns without standing tells the test so.
  using Cuerpo = std::function<void(clsDB& db, const std::function<void()>& detenerse)>;

  EstacionMatable() = default;
  EstacionMatable(const EstacionMatable&) = delete;
  EstacionMatable& operator=(const EstacionMatable&) = delete;
  // A station still running is killed.
  ~EstacionMatable();

  // Starts the child process with a connection of its own to the test's
  // database.
  ::testing::AssertionResult Lanzar(BaseDePruebas& base, const Cuerpo& cuerpo);
  // Waits until the station stands, then kills it and waits for its end:
  // fails when it ended without standing or did not die of the signal.
  ::testing::AssertionResult MatarAlDetenerse();

 private:
  pid_t hijo_ = -1;
  int lectura_ = -1;
};
