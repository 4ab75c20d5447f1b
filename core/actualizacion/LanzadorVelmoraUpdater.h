#pragma once
#include "actualizacion/ILanzadorActualizador.h"

class IEjecutorComandos;

// Starts "VelmoraUpdater" from the program's own folder (never from PATH),
// unelevated, without waiting, with a fixed list of separate arguments:
//
//   VelmoraUpdater --instalar <package> --firma <signature file>
//
// The updater runs as the user; only the installation helper it starts
// through pkexec runs as root.
class LanzadorVelmoraUpdater : public ILanzadorActualizador {
 public:
  static const QString kNombrePrograma;  // "VelmoraUpdater"

  // carpetaPrograma: empty for the folder of the running program.
  explicit LanzadorVelmoraUpdater(const QString& carpetaPrograma = QString());
  LanzadorVelmoraUpdater(const QString& carpetaPrograma, IEjecutorComandos& ejecutor);

  Resultado Lanzar(const QString& paquete, const QString& firma) override;
  QString RutaActualizador() const override;

  static QStringList Argumentos(const QString& paquete, const QString& firma);

 private:
  QString carpeta_;
  IEjecutorComandos* ejecutor_;
};
