#pragma once
#include <QString>

#include <memory>

#include "actualizacion/VersionPrograma.h"

// What the "/actualizarlan" run and the backup notice need from parts of
// the program that plug in later: the external reference database's
// published version, the HTTP download, the business event log and the
// Azure check. Until they are installed every answer is the truthful
// "not available": no published version, no download, no event, not Azure.
class IServiciosActualizacionLAN {
 public:
  virtual ~IServiciosActualizacionLAN();

  // Opens the active external reference database and reads the version it
  // publishes with its deciphered MD5 digest; false when the database
  // cannot be opened or the row cannot be read.
  virtual bool LeerVersionPublicada(const VersionPrograma& versionPrograma, VersionPrograma& publicada,
                                    QString& digestMD5) = 0;
  // Downloads rutaRemota (the installer, then its signature file) from the
  // download site into a local file; HTTPS unless the configured address
  // says "http://" (DescargadorHTTP does it so). False on any failure.
  virtual bool Descargar(const QString& host, const QString& rutaRemota, const QString& tituloBandeja,
                         QString& rutaArchivoDescargado) = 0;
  virtual void RegistrarEvento(int tipo, const QString& codigo, const QString& descripcion) = 0;
  virtual bool EsSQLAzure() = 0;

  static std::unique_ptr<IServiciosActualizacionLAN> NoDisponibles();
};
