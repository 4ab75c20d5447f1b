/*
 * Locates the updater program and starts it with a package and its signature file. Lanzar gets the
 * path from RutaActualizador, checks the file there and passes the command to an executor.
 */
#include "actualizacion/LanzadorVelmoraUpdater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "sistema/EjecutorComandos.h"

const QString LanzadorVelmoraUpdater::kNombrePrograma = QStringLiteral("VelmoraUpdater");

// The executor stays null here, so Lanzar asks for the current one at launch time.
LanzadorVelmoraUpdater::LanzadorVelmoraUpdater(const QString& carpetaPrograma)
    : carpeta_(carpetaPrograma), ejecutor_(nullptr) {}

// The executor is kept by address and must outlive this object.
LanzadorVelmoraUpdater::LanzadorVelmoraUpdater(const QString& carpetaPrograma, IEjecutorComandos& ejecutor)
    : carpeta_(carpetaPrograma), ejecutor_(&ejecutor) {}

QString LanzadorVelmoraUpdater::RutaActualizador() const {
  const QString carpeta = carpeta_.isEmpty() ? QCoreApplication::applicationDirPath() : carpeta_;
  return QDir(carpeta).absoluteFilePath(kNombrePrograma);
}

QStringList LanzadorVelmoraUpdater::Argumentos(const QString& paquete, const QString& firma) {
  return {QStringLiteral("--instalar"), paquete, QStringLiteral("--firma"), firma};
}

ILanzadorActualizador::Resultado LanzadorVelmoraUpdater::Lanzar(const QString& paquete, const QString& firma) {
  const QFileInfo programa(RutaActualizador());
  // A folder, or a file without execute permission, also counts as not found, and nothing is
  // started.
  if (!programa.isFile() || !programa.isExecutable()) return Resultado::NoEncontrado;
  IEjecutorComandos& ejecutor = ejecutor_ ? *ejecutor_ : EjecutorComandos::actual();
  return ejecutor.iniciar(programa.absoluteFilePath(), Argumentos(paquete, firma)).iniciado() ? Resultado::Iniciado
                                                                                             : Resultado::NoIniciado;
}
