#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

#include "RegistroServicios.h"

class OpcionesMantenimiento;

// The maintenance options window of an interactive maintenance: the user
// reviews the settings read from the database, saves them and starts the
// maintenance now, only saves, or cancels. The window lives in ui/ and
// installs itself; without it nobody can answer and nothing starts.
class ZEL_DBCNXMANAGER_EXPORT IVentanaOpcionesMantenimiento {
 public:
  enum class Respuesta { Iniciar, SoloGuardado, Cancelado };

  virtual ~IVentanaOpcionesMantenimiento();
  // opciones holds what was read; the window saves through db itself.
  // recuperarEspacio: the one-time option of this session.
  virtual Respuesta Mostrar(OpcionesMantenimiento& opciones, QSqlDatabase& db, bool& recuperarEspacio) = 0;

  static std::shared_ptr<IVentanaOpcionesMantenimiento> CrearRespaldo();
};
