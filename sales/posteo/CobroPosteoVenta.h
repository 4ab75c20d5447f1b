#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "posteo/ICobroPosteoVenta.h"

// The money of a posted sale: the payments of a cash sale become cash
// movements of this workstation's box, which must be open as read now on
// the posting's own connection (never as remembered); a sale on credit
// becomes a receivable of the customer, a return on credit the customer's
// credit. The terms of the credit are the only question, asked before the
// transaction; the rows are written inside it and never ask.
class CobroPosteoVenta : public ICobroPosteoVenta {
 public:
  using FuenteSesion = std::function<SesionCaja()>;

  // Without a session source, the application's.
  explicit CobroPosteoVenta(FuenteSesion sesion = {}, CacheCaja& cache = CacheCaja::Proceso());

  ResultadoPasoVenta PrepararCuentaPorCobrar(clsDB& db, const EncabezadoVenta& encabezado,
                                             AcuerdoCreditoVenta& acuerdo) override;
  // The session user's rights 610 (back through the box) and 285 (the
  // customer's account), asked silently; with both, the user is asked.
  ResultadoPasoVenta DestinoDevolucion(const EncabezadoVenta& encabezado, const Monto& aDevolver, bool touch,
                                       DestinoDevolucionVenta::Destino& destino) override;
  ResultadoPasoVenta RegistrarPagos(clsDB& db, const EncabezadoVenta& encabezado, const PagosVenta& pagos,
                                    bool ventaNueva) override;
  ResultadoPasoVenta RegistrarCuentaPorCobrar(clsDB& db, EncabezadoVenta& encabezado,
                                              const AcuerdoCreditoVenta& acuerdo, clsImpuesto& impuestos) override;
  // A refund gives back in cash no more than the drawer of this
  // workstation's box holds.
  ResultadoPasoVenta EfectivoAlcanza(clsDB& db, const EncabezadoVenta& encabezado, const PagosVenta& pagos,
                                     const Monto& total, bool aCuentaDelCliente = false) override;
  ResultadoPasoVenta EfectivoParaDevolver(clsDB& db, const EncabezadoVenta& encabezado, const Monto& devolver,
                                          bool soloEfectivo) override;
  // The cash the lines give back (above 0), their cash and change lines
  // together.
  static Monto EfectivoDevuelto(const PagosVenta& lineas);
  // Each payment as its form's first 3 letters, the bank's first 5, the
  // reference, ": " and the amount in the money mask.
  QString DetallesPago(const PagosVenta& pagos, const QString& separador) override;

  // One cash movement of a sale's payment, in the company's currency.
  struct Fila {
    QString idFormaDePago;
    QString idBanco;
    QString Documento;
    ::Monto Monto;
  };
  // The lines that pay `total`, their change settled without a word: the
  // payment lines, or one cash line of what was tendered (the total when
  // nothing was) when there are none or the quick cash amount is taken.
  // The change comes off the cash (a line of its own when no payment is
  // cash and a form gives change), so the lines add up to the total.
  // False with the reason when the payments fall short or the change is
  // refused.
  static bool LineasPago(const PagosVenta& pagos, const Monto& total, PagosVenta& lineas, QString& motivo);
  // The rows those lines become.
  static bool FilasPago(const PagosVenta& pagos, const Monto& total, std::vector<Fila>& filas, QString& motivo);

  // Terms agreed before the save, which spare the charge-to-account window.
  CreditoPreestablecido Preestablecido;
  // The charge-to-account window may not change the customer.
  bool ClienteFijo = false;

 private:
  // The other forms a refund of the sale may go back by, read when asked.
  static std::function<QStringList()> otrasFormas(clsDB& db, const SesionCaja& s, const EncabezadoVenta& e);
  // The session with the sale's own date and one upload lot for all rows,
  // read on the posting's connection.
  SesionCaja sesion(clsDB& db, const EncabezadoVenta& e) const;

  FuenteSesion fuente_;
  CacheCaja& cache_;
};
