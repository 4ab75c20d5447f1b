#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class IImpresoraFiscal;

// The printer commands of the options window. Each makes a driver of its
// own for the command (not the controller's), on the port chosen in the
// window whether saved or not, opens the port once without offering a
// retry, sends and releases the driver. The exchange runs on the printer's
// thread while the caller keeps serving its events.
class ComandosConfiguracionImpresora {
 public:
  enum class Resultado {
    NoDisponible,  // no driver for the type in this installation
    SinPuerto,     // the port did not open: nothing was sent
    Fallo,
    OK,
  };

  // The BMC/HKA payment media and display name.
  static Resultado Preconfigurar(const QString& puerto, const QString& nombreFiscal, const QString& nombreComercial);
  // The HKA112's data input; *entrada gets the input chosen.
  static Resultado SeleccionarEntrada(const QString& puerto, QString* entrada);
  static Resultado ImprimirConfiguracion(const QString& puerto);
  // The result text of the Bematech diagnosis (never empty), or the reason
  // the driver is not there.
  static QString DiagnosticoBematech();

  // The diagnosis text from the driver's two answers.
  static QString TextoDiagnosticoBematech(bool dll, const QString& version, bool impresora, const QString& texto);

 private:
  static Resultado ConDriver(qint32 tipo, const QString& puerto, const std::function<bool(IImpresoraFiscal&)>& orden);
};
