#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

#include "impresora/BitacoraRutinaFiscal.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"

// What the sale routines of the older printer families (Epson, NPF542,
// Bematech, VMAX) share: the log, the lost-reply retry, the port, the
// serial texts of a line, the payments, the discount percentage and the
// read-back of the document's numbers. Each family's routine drives its own
// order of steps. A routine runs on the printer's worker thread and reads
// only the request.
class RutinaVentaFamilia {
 public:
  RutinaVentaFamilia(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno);
  virtual ~RutinaVentaFamilia() = default;

  virtual ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido) = 0;

  // 100 x |Descuentos| / |SubTotal|, four decimals half to even; 0 when
  // either is 0.
  static Monto PorcentajeDescuento(const EncabezadoVentaFiscal& e);
  // The payments array: slot 0 is the cash the customer handed over for a
  // sale (the printer gives the change) and the cash applied for a credit
  // note, each counted once. No payment rows: a direct payment of the whole
  // (code 2 for a sale, 1 for a credit note).
  static PagosFiscales Pagos(const VentaFiscal& v, bool esDevolucion, qint32* formaDePagoDirecto);

  // How one family writes the serials of a line.
  enum class EstiloSeriales {
    Epson,     // serial, CR and its text; serials apart by CR
    Bematech,  // serial, blank and its text; serials apart by a blank
    VMAX,      // serial, blank and its text; serials apart by CR LF
  };
  // The serials 1 to |Cant| (half to even) of a serialised line, each cut
  // at its first blank; empty when the line needs none or "Seriales" is off.
  static QString TextoSeriales(const RenglonVentaFiscal& r, bool seriales, EstiloSeriales estilo);

 protected:
  void Log(const QString& texto);
  void LogOK();
  void LogError();
  // ERROR, then the printer's status and error texts.
  void LogErrorImpresora();

  // The step's operation, resent on the user's word after a lost reply.
  template <class F>
  bool Paso(F&& operacion) {
    return BitacoraRutinaFiscal(e_, d_).Paso(std::forward<F>(operacion));
  }

  // The numbering capabilities of the driver, for the caller.
  void CopiarCapacidades(ResultadoImpresionFiscal& r);
  // The protocol's line, the refusal of an exchange of goods, the default
  // rate and the capabilities. False when the routine stops here.
  bool Comenzar(const PedidoImpresionFiscal& p, const QString& protocolo, ResultadoImpresionFiscal& r);
  // The customer as the header prints it, with the invoice a credit note
  // affects where the family prints it.
  static EncabezadoDocumentoFiscal Encabezado(const PedidoImpresionFiscal& p, bool conFacturaAfectada);
  // A line's description, rate, price, unit discount, exemption, full
  // description flag and serial texts; its quantity with its sign. Each
  // family adds what its printer prints beyond that.
  static LineaDocumentoFiscal Linea(const PedidoImpresionFiscal& p, const RenglonVentaFiscal& rv, EstiloSeriales e);
  // The lines a document sends, with the item of each.
  struct LineasDocumento {
    std::vector<LineaDocumentoFiscal> lineas;
    std::vector<QString> items;
  };
  using CompletarLinea = std::function<void(LineaDocumentoFiscal&, const RenglonVentaFiscal&)>;
  // The sale's lines not removed, each as Linea gives it and then with what
  // the family adds (`completar`, when given).
  static LineasDocumento Lineas(const PedidoImpresionFiscal& p, EstiloSeriales e, const CompletarLinea& completar = {});
  // What the Epson and Bematech families print beyond the common line: the
  // variants after the serials (apart by `separador`), the unit and the
  // item code; the quantity without sign, as the document says it.
  static void AgregarUnidadYVariantes(LineaDocumentoFiscal& l, const RenglonVentaFiscal& rv, QChar separador);
  // The printer's date and time, when it gives them.
  void LeerFecha(ResultadoImpresionFiscal& r);
  // The refusal of a figure that does not fit, before anything is sent.
  // False when refused (the result then says not to retry).
  bool Preparado(const EncabezadoDocumentoFiscal& h, const std::vector<LineaDocumentoFiscal>& lineas,
                 const PagosFiscales& pagos, const Monto& porcentaje, ResultadoImpresionFiscal& r);
  // "Iniciar Documento Fiscal": AbrirCF with its OK or the printer's error.
  bool IniciarDocumento();
  // A figure that does not fit the printer's fields refuses the document
  // before anything is sent (the driver tells). False when refused.
  bool CamposAdmitidos(const EncabezadoDocumentoFiscal& h, const std::vector<LineaDocumentoFiscal>& lineas,
                       const PagosFiscales& pagos, const Monto& porcentaje);
  // The port line, then LoopAbrirPuerto.
  bool AbrirPuerto(const QString& texto);
  // Closes the document; the notes and the discount amount only where the
  // driver takes them.
  bool Totalizar(bool dev, qint32 directo, const PagosFiscales& pagos, const Monto& porcentaje,
                 const QString& notas, const Monto& montoDescuento);
  // "Obtener Datos de Ultima Transacción": LeerInfo and the numbers; the
  // credit-note counter when ncPropio and the document is a credit note.
  void LeerUltimaTransaccion(ResultadoImpresionFiscal& r, bool dev, bool ncPropio);
  // Sends the lines in order; false at the first refused one.
  bool PasarLineas(const std::vector<LineaDocumentoFiscal>& lineas, const std::vector<QString>& items);

  IImpresoraFiscal& d_;
  IEntornoImpresionFiscal& e_;
};
