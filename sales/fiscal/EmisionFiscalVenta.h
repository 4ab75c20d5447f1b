#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "fiscal/IImpresoraFiscalVenta.h"
#include "fiscal/IRegistroDocumentoFiscal.h"
#include "numeros/Monto.h"
#include "encabezado/EncabezadoVenta.h"

class clsDB;
class ContadoresImpresoraFiscal;
class clsRenglonFactura;
class EntornoVenta;

// Issues a saved sale on the fiscal printer and registers the printed
// document. A document is never printed twice: before printing the sale is
// taken (a DocumentosFiscalesPendientes row, which a second station cannot
// take too), as soon as the printer has printed the row gets the number,
// and the transaction that registers the document removes it; a retry of a
// pending one only registers. The printer's last number is read first: a
// taken sale whose print outcome was lost (a killed program) is printed
// when the printer's memory shows nothing after it, registered when it
// does; a number beyond the stored counter with nothing taken is asked
// about instead of printed over.
class EmisionFiscalVenta {
 public:
  enum class Estado {
    Registrado,
    // Printed, the registration failed: a retry registers without printing.
    ImpresoSinRegistrar,
    NoImpreso,
    // Refused before printing (already issued, no right, capabilities).
    Rechazado,
    // Printed and left to others (skipped, fiscal queue, no printer type).
    SinRegistrar,
  };
  struct Opciones {
    // No messages from the annulment check; print without the window; a
    // lost print found by the printer's number is not asked about.
    bool Directo = false;
    bool ServidorCola = false;
    bool Resetear = false;
    bool OmitirPermiso = false;
    // The annulment credit note of an annulled sale.
    bool ParaAnular = false;
  };

  EmisionFiscalVenta(clsDB& db, std::shared_ptr<EntornoVenta> entorno,
                     std::shared_ptr<IImpresoraFiscalVenta> impresora = nullptr,
                     std::shared_ptr<IRegistroDocumentoFiscal> registro = nullptr);

  // One attempt. True when nothing is left to retry (registered, left to
  // others, or refused with its message); False when the print or the
  // registration failed. Abortar: the caller must stop retrying. The
  // header's totals are rewritten from the lines: Descuentos the lines'
  // discounts, OtroDescuento the document's.
  bool GenerarDocumentoFiscal(qint32 idVenta, const Monto& DescuentoGlobal, const QString& Notas,
                              EncabezadoVenta& Encabezado, const clsRenglonFactura& Renglones, const Opciones& op,
                              bool& Abortar);
  // Attempts until one reports nothing left to retry or the user gives up.
  // An annulment inverts the lines and the discount first.
  bool EmitirDocumentoFiscal(qint32 idVenta, Monto& DescuentoGlobal, const QString& Notas,
                             EncabezadoVenta& Encabezado, clsRenglonFactura& Renglones, const Opciones& op);
  // The annulment credit note may be issued (the lines and discount are
  // inverted when so); True at once when ParaAnular is False.
  bool AnulacionFiscalPermitida(qint32 idVenta, const EncabezadoVenta& Encabezado, clsRenglonFactura& Renglones,
                                bool ParaAnular, bool Silencioso, Monto& DescuentoGlobal);
  bool VentaAnuladaSinNotaCredito(qint32 idVenta);

  // The sale has a printed document of the kind not yet registered.
  bool DocumentoPendiente(qint32 idVenta, qint32 tipo);

  Estado UltimoEstado() const { return estado_; }
  // The fiscal number of the last document printed (or found pending).
  qint32 UltimoNumero() const { return numero_; }

  // What the shop is told when the printer (or the electronic invoice)
  // refused the sale's document for good, with the printer's reason.
  static QString TextoNoEmitido(qint32 tipoImpresora, qint32 idVenta, const QString& motivo);

  // Waits between registration attempts (2 s); tests do not wait.
  std::function<void(int milisegundos)> Esperar;
  // The system's event log (type 1 error, 2 warning).
  std::function<void(int tipo, const QString& texto)> RegistrarMensaje;

 private:
  bool YaEmitido(qint32 idVenta, qint32 tipo);
  // The pending row of the sale and kind; NumeroFiscal -1 while taken for
  // printing, antes the printer's last number when it was taken (-1 unknown).
  // A document only owed (no print begun) is no pending print.
  bool LeerPendiente(qint32 idVenta, qint32 tipo, IRegistroDocumentoFiscal::Documento& d, qint32* antes = nullptr);
  // Taken before printing (the owed row the posting left, or a new one);
  // false when another station holds it.
  bool TomarPendiente(qint32 idVenta, qint32 tipo, const QString& serial, qint32 antes);
  // The print's outcome written into the taken row.
  bool CompletarPendiente(const IRegistroDocumentoFiscal::Documento& d);
  // Let go of a row taken for a print that did not happen.
  void SoltarPendiente(qint32 idVenta, qint32 tipo);
  // A taken row's document found in the printer's memory: its number, and
  // the printer's counter with it.
  bool AsignarNumeroPendiente(IRegistroDocumentoFiscal::Documento& d, qint32 numero);
  // Registers a pending document; told as pending when it fails.
  bool RegistrarPendiente(const IRegistroDocumentoFiscal::Documento& d);
  // At most five attempts, each in one transaction with the removal of the
  // pending row.
  bool Registrar(const IRegistroDocumentoFiscal::Documento& d, QString& motivo);
  // After the commit: the stored electronic invoice goes to be stamped.
  void TimbrarSiCorresponde(const IRegistroDocumentoFiscal::Documento& d);
  void Avisar(const QString& texto) const;
  // The number of a document the printer gave none for: the counter's
  // next, asked of the user when the counter says so (always for a printer
  // without a serial); -1 when cancelled or unreadable. Asked with no
  // transaction open; the counter is written with the pending row.
  qint32 ObtenerNumeroSinImpresora(ContadoresImpresoraFiscal& correlativos, const QString& serial, qint32 tipo);

  clsDB& db_;
  std::shared_ptr<EntornoVenta> entorno_;
  std::shared_ptr<IImpresoraFiscalVenta> impresora_;
  std::shared_ptr<IRegistroDocumentoFiscal> registro_;
  Estado estado_ = Estado::NoImpreso;
  qint32 numero_ = -1;
};
