#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Why a workstation cannot reach its database, step by step: Internet
// access, the server's name and address, whether its port answers, and a
// real connection with the checks of ValidacionConexion. It changes
// nothing. Every test's result goes to the system log; the connection
// string's password never appears in a line.
class ZEL_DBCNXMANAGER_EXPORT DiagnosticoConexion {
 public:
  enum Numero { kInternet = 0, kResolucionNombre = 1, kConexionIP = 2, kBaseDeDatos = 3 };

  struct Prueba {
    int numero = 0;
    QString titulo;
    bool ejecutada = false;
    bool exito = false;
    QString detalle;
    // What goes to the system log besides the detail: the driver's own
    // words, which the window does not show.
    QString registro;
  };

  struct DatosServidor {
    QString Servidor;
    quint16 Puerto = 0;
    QString Socket;
    QString DireccionIP;
    QString DireccionMAC;
  };

  explicit DiagnosticoConexion(const QString& cadenaConexion);

  // The site whose reachability says that this computer has Internet
  // access: setting "Diagnostico"/"Sitio Internet" of the program's
  // machine keys, "deb.debian.org:80" unless set; the environment variable
  // VELMORA_SITIO_INTERNET comes first.
  static QString SitioInternet();

  // The server value of a connection string: Server, Host or Data Source,
  // with its port; a socket means this computer.
  static DatosServidor ExtraerServidor(const QString& cadena);
  // The hardware address of an IPv4 address this computer has talked to
  // (from the system's neighbour table); empty when unknown.
  static QString ObtenerMAC(const QString& ip);

  Prueba PruebaInternet();
  Prueba PruebaResolucionNombre();
  Prueba PruebaConexionIP();
  Prueba PruebaConexionBaseDeDatos();

  // 0 and 1 always; 2 and 3 only when 1 passed (else they stay not run).
  QList<Prueba> EjecutarDiagnostico();

  const DatosServidor& Servidor() const { return datos_; }
  void TiempoEsperaMs(int ms) { tiempoMs_ = ms; }

  static QString Titulo(int numero);

  // Why a connection to a server did not open, in words a person reads:
  // the login refused, nothing answering at host:port, a name not found,
  // a database missing or out of the login's reach. It names the server
  // (host:port), the database and the login, never the password; the
  // server's own text follows in brackets. Empty for an error it does not
  // know (the caller keeps the server's text then).
  static QString ExplicarFallo(const QString& cadenaConexion, int numeroError, const QString& textoServidor = {});

 private:
  void Registrar(const Prueba& p) const;

  QString cadena_;
  DatosServidor datos_;
  int tiempoMs_ = 3000;
};
