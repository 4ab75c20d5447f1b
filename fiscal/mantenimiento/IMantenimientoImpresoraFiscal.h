#pragma once
#include <QDateTime>
#include <QString>

// The maintenance side of an older printer family's driver (Epson/PnP,
// Bematech): the interface families reach the same commands through
// IImpresoraFiscal. A driver that also offers IInterfazImpresoraFiscal
// gives its status and error texts after a refused command.
class IMantenimientoImpresoraFiscal {
 public:
  virtual ~IMantenimientoImpresoraFiscal() = default;

  // "COM" and the port number.
  virtual void Puerto(const QString& valor) = 0;
  // Makes the port ready, offering the driver's own retry; false when the
  // user gave up.
  virtual bool LoopAbrirPuerto() = 0;
  virtual bool ResetearImpresora() = 0;
  // Sets the printer's clock; a family without the command answers false.
  virtual bool ReestablecerFecha(const QDateTime& fechaHora) = 0;
  // The X or Z report ("X" / "Z") of range 0 (daily).
  virtual bool ReporteCierre(const QString& XZ, qint32 Rango) = 0;
};
