#pragma once
#include <QString>
#include <QUrl>

#include <functional>

class IActualizadorBaseDeDatos;
class SincronizacionXML;
class clsZelInternet;

// The program update the exchange service orders in a session answer: the
// installer named by the answer's header is downloaded with its detached
// signature (the installer's address + ".sig"), checked (the publisher's
// Ed25519 signature against the key the program ships with, then the
// answer's MD5 digest) and handed to the connection manager, which
// publishes it in every database for the start-up updater.
//
// It runs as the preparation of the action, outside the answer's
// transaction: the wait for the connection and the download hold no lock,
// and the publication opens its own connections. Only an answer the
// service sent online over TLS may order it (an offline package never
// reaches here: the processor refuses it). The processor's
// ActualizacionOrdenada is set only when the installer was published;
// anything refused is deleted and recorded as "RBDE".
class ActualizacionProgramaVWEB {
 public:
  // What the update works with; an empty member takes the program's own
  // (the connection manager's publication, a TCP connection test, a real
  // pause).
  struct Piezas {
    IActualizadorBaseDeDatos* actualizador = nullptr;
    std::function<bool(const QUrl&)> probarConexion;
    std::function<void(qint32 ms)> pausar;
  };

  // The pause and the retries of the background wait for the connection.
  static constexpr qint32 kPausaEsperaMs = 5000;
  static constexpr qint32 kReintentosEspera = 8640;
  // The update page of a private update server.
  static QString RutaServidorPrivado() { return QStringLiteral("reportar/actualizacion.aspx"); }

  explicit ActualizacionProgramaVWEB(SincronizacionXML& procesador);
  ActualizacionProgramaVWEB(SincronizacionXML& procesador, Piezas piezas);
  ~ActualizacionProgramaVWEB();
  ActualizacionProgramaVWEB(const ActualizacionProgramaVWEB&) = delete;
  ActualizacionProgramaVWEB& operator=(const ActualizacionProgramaVWEB&) = delete;

  // Registers the update on the processor ("Descargar actualización del
  // programa"): the download and publication as the action's preparation,
  // and a handler with nothing of the answer's data to apply.
  static void Registrar(SincronizacionXML& procesador);
  static void Registrar(SincronizacionXML& procesador, Piezas piezas);

  // Downloads, checks and publishes the ordered installer. Nothing at all
  // happens when the answer did not come online over TLS, when the
  // background wait for the connection gives up or is cancelled, or when
  // the installer cannot be downloaded.
  void DescargarActualizacionPrograma();
  // Checks the downloaded installer `Archivo` (its signature file beside
  // it) and publishes it; Exito true when it was published. The file and
  // its signature are deleted afterwards in every case.
  void PublicarActualizacionDescargada(const QString& Archivo, bool& Exito);
  // True when the file's MD5 digest equals the answer's (MD5Hash,
  // deciphered); false for an answer without a digest.
  bool MD5OK(const QString& EXEActualizar) const;

  // Where the installer is downloaded from: the answer's Servidor and Ruta,
  // or the private server, its port and the update page when the answer
  // names one. Invalid when the answer names no usable server.
  QUrl DireccionInstalador() const;

 private:
  // One GET into a file; true with its path when a 2xx answer came whole.
  bool descargar(const QUrl& direccion, bool enBandeja, QString& ruta);
  bool esperarConexion(const QUrl& direccion);
  bool publicado() const;

  // The product's name, as the common-functions object gives it; only a
  // download names it, so an updater that does not download makes no such
  // object (it reads and stores the process's window settings).
  const QString& producto() const;

  SincronizacionXML& x_;
  Piezas piezas_;
  mutable QString producto_;
  // The transfer component while a download runs (its events are the
  // processor's).
  clsZelInternet* vIEvent_ = nullptr;
};
