#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "encabezado/EncabezadoVenta.h"

class clsRenglonFactura;

// The fiscal printer controller as the issue of a sale uses it. The printer
// drivers install the real one; until then the fallback says the fiscal
// printer is not available and prints nothing.
class IImpresoraFiscalVenta {
 public:
  // What the printer is handed for one document.
  struct Pedido {
    // A copy of the header. Descuentos holds the lines' discounts (each
    // line already carries its own, so the printer never applies it again)
    // and OtroDescuento the document's discount, the one the printer gives
    // as a global discount.
    EncabezadoVenta Encabezado;
    const clsRenglonFactura* Renglones = nullptr;
    QString Notas;
    QString Vendedor;
    QString idCliente;
    QString idSede;
    bool EsDevolucion = false;
    bool EsNotaDeCreditoPorAnulacion = false;
    bool ServidorCola = false;
    bool Resetear = false;
    // Print without showing the controller window.
    bool Directo = false;
  };
  // What the printer tells after printing.
  struct Resultado {
    bool ImpresionFiscalOK = false;
    // Skipped on purpose: nothing is to be registered.
    bool FacturaSkipped = false;
    // Below 0 when the printer gave no number.
    qint32 NumeroCF = -1;
    QString NumeroSerialImpresora;
    qint32 UltimoZ = 0;
    bool FechaObtenida = false;
    QDateTime Fecha;
    QString RutaArchivoBinario;
    QString ClaseArchivoBinario;
    bool RequiereTimbrado = false;
    // Read back: this station prints for the fiscal queue.
    bool ServidorCola = false;
    bool PuedeReintentarImpresionFiscal = true;
    // Why the document was not issued, in the printer's words.
    QString Motivo;
  };

  virtual ~IImpresoraFiscalVenta() = default;

  // The printer type; -1 for none.
  virtual qint32 Tipo() = 0;
  // Shared through the fiscal queue.
  virtual bool Compartir() = 0;
  // Nothing for a printer type that does not tell.
  virtual std::optional<bool> PermiteDescuentoGlobal() = 0;
  virtual bool SoportaDevolucionMontoCero() = 0;
  virtual bool SoportaCambioMercancia() = 0;
  // The printer numbers documents of this kind itself.
  virtual bool CorrelativoAutomatico(qint32 tipo) = 0;
  virtual QString NumeroSerialImpresora() = 0;
  // The number of the last document of this kind in the printer's memory,
  // read before printing; nothing when the printer cannot tell.
  virtual std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) = 0;
  // The pending action of the controller (-1 once an attempt is over).
  virtual void Accion(qint32 accion) = 0;
  virtual Resultado Imprimir(const Pedido& pedido) = 0;

  static std::shared_ptr<IImpresoraFiscalVenta> CrearRespaldo();
};
