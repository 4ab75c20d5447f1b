#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class clsDB;
class clsZelVuzazir;

// The start of a background transmission: a second instance of the program
// with a transmission switch, which runs the transmission and ends, so the
// user's own session never waits for the service. Also the main window's
// automatic-transmission hook and the after-sale trigger, which both start
// such an instance unattended.
//
// Two transmissions on one computer are kept apart by the transmission
// mark (ReservaTransmisionVWEB): while it is held nothing is started, so a
// second launch never stacks another instance behind the running one.
class basConexionAutomaticaVWEB {
 public:
  // What starts the instance: the program file, its arguments (each one
  // whole, never through a shell) and the working folder; true when it
  // started.
  using Arrancador =
      std::function<bool(const QString& programa, const QStringList& argumentos, const QString& carpeta)>;
  // The workstation's fiscal-printer switch (system option 70).
  using LectorOpcion = std::function<qint32()>;

  // None given: QProcess::startDetached and the program's option store. A
  // test gives its own.
  static void EstablecerArrancador(Arrancador a);
  static void EstablecerLectorOpcion(LectorOpcion l);

  // The exchange server's address as the stored settings give it (the
  // database variable, else the old registry value moved there); kept as
  // the module's last read address. `zel` may be missing: then only the
  // database variable counts.
  static QString LeerServidorB2B(clsDB& db, const clsZelVuzazir* zel);
  static QString Servidor();

  // The main window's timer hook: only the fourth call of the process goes
  // on, and it starts an unattended transmission for every company when
  // option 70 is set and a server other than "localhost" (in any case) is
  // configured. Says nothing.
  static void ComprobarTransmisionAutomatica();
  // The calls counted so far; a test starts the count again.
  static qint32 Llamadas();
  static void ReiniciarLlamadas();

  // After a back-office sales window closed: with documents issued and the
  // point's flag to connect after a sale, an unattended transmission of the
  // current company. Says nothing.
  static void TransmitirDespuesDeVenta(bool huboDocumentos);

  // The switch ("2" appended with a window) and, when given, the company
  // code, trimmed: "/reportarventas2", "/reportarventas2 DEF".
  static QStringList Argumentos(bool mostrarVentana, const QString& interruptor, const QString& codigoCompania);
  // Starts the background instance with those arguments from the program's
  // own executable, in the program's folder, and does not wait. False
  // (nothing started) while a transmission holds the mark, or when the
  // program could not be started.
  static bool EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                              const QString& codigoCompania);
};
