#pragma once
#include <QString>
#include <QtGlobal>

class ControlAperturaVenta;
class clsSQLSyntaxEngine;

// The statements of the sales window's review menu, one per search mode.
// Every list carries the open check's filter (company, branch, no
// point-of-sale sale, only the window's documents), newest first, and
// lists a sale once however many documents of a kind it holds.
class ConsultasAperturaVenta {
 public:
  enum Modo : qint32 {
    kDirecto = -1,
    kEnEspera = 0,
    kPorValidar = 1,
    kRealizadas = 3,
    kSinFactura = 4,
    kCodigoBarras = 5,
    kAnuladas = 7,
    kDevoluciones = 8,
    kFacturas = 10,
    kNotasCredito = 11,
    kNotasEntrega = 12,
    kPresupuestos = 13,
    kPedidos = 14,
    kPorCliente = 16,
    kPorOrdenCompra = 17,
    kNumeroPresupuesto = 20,
    kNumeroPedido = 21,
    kNumeroFactura = 22,
    kNumeroNotaEntrega = 23,
    kNumeroNotaCredito = 24,
  };
  enum class Clase { Ninguna, General, PorTipo, PorNumero, CodigoBarras, Directo };
  static constexpr qint32 kMaximoFilas = 2500;

  static Clase ClaseDe(qint32 modo);
  // The document kind (Documentos.Tipo) a mode lists or searches; -1 for
  // the modes that have none.
  static qint32 TipoDocumentoDe(qint32 modo);

  struct Parametros {
    // The web-exchange server orders by creation date, any other by number.
    bool servidorVWeb = false;
    // Whether the cloud upload lots are kept in this database.
    bool conLotes = false;
    // Mode 16: the customer chosen; empty for every customer.
    QString idCliente;
    // Mode 17: the purchase document number (below 1: any); modes 20 to
    // 24: the document number.
    qint64 numero = 0;
  };

  // The statement of a listing mode; empty for any other mode.
  static QString Sql(const clsSQLSyntaxEngine& s, const ControlAperturaVenta& control, qint32 modo,
                     const Parametros& p);
  // The column widths handed to the search window.
  static QString AnchosColumnas(qint32 modo);
};
