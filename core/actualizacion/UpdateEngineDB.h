#pragma once
#include <QByteArray>
#include <QString>

#include "actualizacion/VersionPrograma.h"

class clsDB;
class IActualizadorBaseDeDatos;
class IServiciosActualizacionLAN;

// The "/actualizarlan" run, by which an installation learns from its
// external reference database that a newer program exists, downloads that
// installer with its signature file, checks both (the publisher's signature
// and the published digest) and has the connection manager publish it; and
// the start page's notice about the last backup.
//
// The signature travels beside the installer as "<file>.sig" while the
// connection manager publishes it, so that it lands in BinariosAct.Firma;
// a workstation installs nothing without it.
class UpdateEngineDB {
 public:
  static const QString kRutaInstalador;  // "/descargas/actvelmorahalvex.exe"
  static const QString kRutaFirmaInstalador;  // the same + ".sig"

  UpdateEngineDB(clsDB& db, IServiciosActualizacionLAN& servicios, IActualizadorBaseDeDatos& actualizador,
                 const VersionPrograma& versionPrograma, const QString& nombreProducto,
                 const QString& hostDescargas);

  // Does nothing more when the published version cannot be read: a failed
  // read is never an update.
  void DescargarActualizacionLAN(bool silencioso);
  bool DescargarInstalador();
  bool PublicarInstalador(const QString& rutaArchivoDescargado);
  // The published digest matches and the signature file beside it
  // ("<file>.sig") verifies against the publisher key.
  bool VerificarDescarga(const QString& rutaArchivo) const;

  // The publisher key downloads are checked against; the shipped key unless
  // set (ClavePublicador::Actual gives the installation's setting).
  void EstablecerClavePublica(const QByteArray& clave) { clavePublica_ = clave; }

  // Empty on SQL Azure, in the development environment, on any engine
  // without SQL Server's backup history, and on any failure.
  QString AvisoRespaldo(bool ParaXML);
  // The notice for the values the backup query returns.
  static QString TextoAvisoRespaldo(const QString& DiasRespaldo, const QString& UltimaFecha, bool ParaXML);

  bool EnEntornoDesarrollo = false;
  const VersionPrograma& VersionPublicada() const { return publicada_; }

 private:
  clsDB& db_;
  IServiciosActualizacionLAN& servicios_;
  IActualizadorBaseDeDatos& actualizador_;
  VersionPrograma version_;
  QString producto_;
  QString host_;
  bool silencioso_ = false;
  VersionPrograma publicada_;
  QString digest_;
  QByteArray clavePublica_;
};
