#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "RegistroServicios.h"

// The unattended backup or restore a backup command file (".velcmd")
// orders, carried out by the backup manager (clsManejadorRespaldo), which
// installs itself here. Its answer is how the operation ended, not only
// that it started. Until it is installed nothing runs and the answer is
// False.
class ZEL_DBCNXMANAGER_EXPORT IRespaldoAutomatico {
 public:
  struct Orden {
    // 0 backup, 1 restore.
    int Tipo = 0;
    QString CadenaConexion;
    QString Catalogo;
    QString Archivo;
    // Lower case, as every archive password.
    QString Password;
    bool AvisarRespaldoOK = false;
    bool AvisarRespaldoError = false;
    // What a command file may do by itself: back up. A restore still needs
    // the restore right and the confirmation the backup window asks for.
    bool PermisoRespaldar = true;
    bool PermisoRestaurar = false;
  };

  virtual ~IRespaldoAutomatico();
  virtual bool Ejecutar(const Orden& orden) = 0;

  static std::shared_ptr<IRespaldoAutomatico> CrearRespaldo();
};
