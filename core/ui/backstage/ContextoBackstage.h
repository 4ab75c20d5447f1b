#pragma once
#include <QDate>
#include <QString>

#include <functional>

class clsDB;
class clsEstacionDeTrabajo;
class clsOpcionManager;
class clsZelVuzazir;

// What the backstage pages use of the session: the program's database,
// common functions, option store and workstation (none owned; each may be
// missing, and the tool that needs it then does nothing).
struct ContextoBackstage {
  clsDB* db = nullptr;
  clsZelVuzazir* zel = nullptr;
  clsOpcionManager* opciones = nullptr;
  clsEstacionDeTrabajo* estacion = nullptr;
  // The program started for the scheduled maintenance; empty: this one.
  QString rutaPrograma;
  // The computer's date; empty: the system clock.
  std::function<QDate()> fechaLocal;

  // From the common-functions object, else the program's own names.
  QString producto() const;
  QString compania() const;
  QString programa() const;
  QDate hoy() const;
};
