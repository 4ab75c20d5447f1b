#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "numeros/Monto.h"

class ControladorImpresoraFiscal;
class QObject;

// The few ways the rest of the system reaches fiscal printing without
// knowing the controller: whether a printer is enabled, releasing a
// controller a window keeps, the amount fields of the printer protocols,
// the message of a port that will not open and the cheque's MICR line.
// Stateless: a controller made here belongs to the caller's variable.
class basImpresoraFiscal {
 public:
  using Instancia = std::unique_ptr<ControladorImpresoraFiscal>;

  // ---- amount fields
  // A fixed-format numeric field: the integer part zero-filled and cut to
  // its rightmost digits (only trimmed with soloRecortar), the separator,
  // then exactly `decimales` digits, extra ones cut, never rounded, unless
  // `redondear` rounds the amount first to the currency's decimals (half
  // to even; 2 without a currency service). With anchoIncluyeDecimales the
  // width counts the decimals too. Callers pass non-negative amounts.
  static QString FormatearMonto(const Monto& monto, qint32 ancho, qint32 decimales, bool soloRecortar = false,
                                bool redondear = false, bool anchoIncluyeDecimales = false,
                                const QString& separador = QString());
  static QString FormatearMontoSinSeparador(const Monto& monto, qint32 ancho, qint32 decimales,
                                            bool soloRecortar = false, bool redondear = false);
  // The same field, or nothing when it cannot hold the amount: an integer
  // part wider than its width (which the unchecked call would cut to
  // another amount) or a negative amount. A driver builds every field of a
  // document with these before it sends its first frame, and refuses the
  // document when one answers nothing.
  static std::optional<QString> FormatearMontoComprobado(const Monto& monto, qint32 ancho, qint32 decimales,
                                                         bool soloRecortar = false, bool redondear = false,
                                                         bool anchoIncluyeDecimales = false,
                                                         const QString& separador = QString());
  static std::optional<QString> FormatearMontoSinSeparadorComprobado(const Monto& monto, qint32 ancho, qint32 decimales,
                                                                     bool soloRecortar = false, bool redondear = false);

  // ---- the port
  // Asks, through the prompt service, what to do about a port the printer
  // or a device cannot open; the answer is vb::Retry or vb::Cancel.
  // `puerto` is the port as the settings name it ("COM1", "/dev/ttyUSB0").
  static int MensajePuertoNoDisponible(const QString& puerto);
  static int MensajePuertoNoDisponible(qint32 numeroPuerto);
  static QString TextoPuertoNoDisponible(const QString& puerto);
  static QString TituloPuertoNoDisponible(const QString& puerto);

  // ---- the controller instance of a window
  // True when option 70 (read live, so a change made on this workstation
  // since start-up counts) is 1. Then, unless soloPrueba, an empty
  // variable gets a new controller (not shown); one already there stays.
  // Any other value leaves the variable alone.
  static bool ImpresoraFiscalHabilitada(Instancia& instancia, bool soloPrueba = false);
  // Empties the variable; releasing never fails the caller.
  static void LiberarImpresoraFiscal(Instancia& instancia);

  // ---- cheques
  // The cheque window reads the cheque's MICR line when the fiscal printer
  // handles cheques and the user accepts; only then is `micr` changed.
  // Without a cheque window installed nothing shows.
  static void LeerMICRCheque(QObject* propietario, const Monto& monto, QString& micr);

  // How option 70 is read (tests; the application's options otherwise).
  static void EstablecerLectorOpcion(std::function<std::optional<qint32>()> lector);
  // How a controller is made (tests; the workstation's settings otherwise).
  static void EstablecerFabrica(std::function<Instancia()> fabrica);
};
