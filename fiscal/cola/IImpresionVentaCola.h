#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The fiscal printer as the queue server drives it: the sales floor puts
// the issue of a sale (print, then register) behind it, the tests a fake
// printer. Every call talks to the printer of this machine; the
// implementation runs the exchanges on the thread that owns the port.
class IImpresionVentaCola {
 public:
  // What one print of a queued entry came to.
  struct Resultado {
    // The document came out of the printer and is registered.
    bool Impreso = false;
    // Not printed and never to be: the entry goes (the sale has its
    // document already, the printer cannot print what it needs, or the
    // print failed in a way that may not be retried). Not printed without
    // it: the entry waits again and the queue pauses.
    bool Descartar = false;
    // The document came out and its registration failed: the entry stays
    // taken and the queue pauses; resuming settles it by the printer's
    // memory, so that it is registered and never printed again.
    bool ImpresoSinRegistrar = false;
    // The number the printer gave and its serial, when printed.
    qint32 Numero = -1;
    QString Serial;
  };

  virtual ~IImpresionVentaCola() = default;

  // Prints the sale's invoice, or the credit note of its annulment, and
  // registers the document.
  virtual Resultado Imprimir(qint32 idVenta, bool esAnulacion) = 0;
  virtual QString NumeroSerialImpresora() = 0;
  // Reads the printer's serial and last numbers anew: the queue starts, or
  // resumes after the operator may have reset or replaced the printer.
  // True when the printer told its serial.
  virtual bool ConocerImpresora() { return !NumeroSerialImpresora().trimmed().isEmpty(); }
  // The number of the last document of the kind in the printer's memory;
  // nothing when the printer cannot tell.
  virtual std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) = 0;
  // Registers a document of the kind (0 invoice, 6 credit note) the
  // printer printed under that number whose registration was lost, without
  // printing it again.
  virtual bool RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 tipo, qint32 numero,
                                const QString& serial) = 0;
  virtual bool Resetear() = 0;
  virtual bool ReporteZ() = 0;

  // Until the sales floor installs its own: the printer is not available,
  // nothing prints and every entry stays queued.
  static std::shared_ptr<IImpresionVentaCola> CrearRespaldo();
};
