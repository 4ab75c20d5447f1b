#pragma once
#include "caja/SesionCaja.h"
#include "cuentas/IPreguntasNotaCuenta.h"

class QWidget;
class clsDB;

// The questions of a note or advance as the program puts them: the
// option box, the invoice search, the security check, the note amount
// dialog, the payment window and the credit days prompt; the messages and
// the voucher of report 21.
class PreguntasNotaCuentaQt : public IPreguntasNotaCuenta {
 public:
  PreguntasNotaCuentaQt(clsDB& db, SesionCaja sesion, QWidget* dueno) : db_(db), sesion_(std::move(sesion)), dueno_(dueno) {}

  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override;
  bool SeleccionarVentaAfectada(qint32& idVenta) override;
  bool Autorizar(qint32 permiso) override;
  bool SolicitarMontoNota(clsImpuesto& impuesto, QString& concepto, Monto& montoBruto, Monto& total,
                          bool sinImpuesto, bool esCredito, bool obligarImpuesto, bool mostrar) override;
  bool SolicitarFormaDePago(clsRenglonFormaDePago& pagos, const Monto& monto, qint32 origen,
                            QString& beneficiario) override;
  void PedirDiasCredito(typeMovimientoCuenta& m) override;
  void Avisar(const QString& texto, const QString& titulo) override;
  void Informar(const QString& texto, const QString& titulo) override;
  void ImprimirComprobante(ReciboCaja::Datos& datos) override;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  QWidget* dueno_;
};
