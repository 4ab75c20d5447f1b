#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class clsDB;
class clsRenglonFactura;
class EntornoVenta;
class IImpresoraFiscalVenta;
class IRegistroDocumentoFiscal;
struct EncabezadoVenta;

// Prints a stored sale on the workstation's fiscal printer: the sale is
// read as it is stored, issued through the sale's fiscal issue (which
// checks it may be issued and repeats the attempt as the user decides) and,
// once issued, its account movement lists the document.
class ImpresionVentaFiscal {
 public:
  // The printer, the registration and the environment are the installed
  // ones when not given.
  explicit ImpresionVentaFiscal(clsDB& db, std::shared_ptr<IImpresoraFiscalVenta> impresora = nullptr,
                                std::shared_ptr<IRegistroDocumentoFiscal> registro = nullptr,
                                std::shared_ptr<EntornoVenta> entorno = nullptr);

  // True when the fiscal document was issued. anulacion: the annulment
  // credit note of an annulled sale. A sale that cannot be read says so
  // and prints nothing.
  bool ImprimirVentaFiscal(qint32 idVenta, bool anulacion = false);

  // The stored sale as the fiscal issue takes it; false with *motivo.
  static bool CargarVenta(clsDB& db, qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas,
                          QString* motivo = nullptr);

  // Waits between registration attempts (tests do not wait).
  std::function<void(int milisegundos)> Esperar;

 private:
  clsDB& db_;
  std::shared_ptr<IImpresoraFiscalVenta> impresora_;
  std::shared_ptr<IRegistroDocumentoFiscal> registro_;
  std::shared_ptr<EntornoVenta> entorno_;
};
