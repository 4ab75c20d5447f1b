#pragma once
// The questions of a note or advance answered by the test: each answer
// scripted, every question and message recorded with whether a
// transaction was open on the connection when it was put.
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

#include "clsDB.h"
#include "cuentas/IPreguntasNotaCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"
#include "cuentas/ui/frmPagoNDNC.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "pagos/ValoresLineaFormaDePago.h"
#include "ui/CamposFormulario.h"

class PreguntasGuionadas : public IPreguntasNotaCuenta {
 public:
  explicit PreguntasGuionadas(clsDB& db) : db_(db) {}

  struct Registro {
    QString que;  // "opcion:<title>", "venta", "permiso:<n>", "monto", "pago", "dias", "aviso", "info", "recibo"
    QString texto;
    bool enTransaccion;
  };

  // Answers.
  std::vector<qint32> opciones;        // in the order asked; 0 when they run out
  bool encuentraVenta = true;
  qint32 ventaAfectada = 0;
  std::set<qint32> permisos;           // the rights granted
  bool aceptaMonto = true;
  Monto monto = Monto(100);            // typed in the dialog (it shows the proposed one otherwise)
  bool teclearMonto = true;
  QString concepto = QStringLiteral("  nota de prueba ");
  std::function<void(clsImpuesto&)> desglose;  // the breakdown editor, when set
  bool sinVentana = false;  // off the GUI thread: the proposed amount taken as it is, without taxes
  bool completaPago = true;
  std::function<void(clsRenglonFormaDePago&)> alPagar;
  qint32 dias = 0;
  std::function<void()> mientrasPaga;  // runs while the payment window is up
  QString beneficiarioTecleado;         // the payee typed with the money (null: the proposal kept)

  // What the questions saw.
  std::vector<Registro> registro;
  bool banco = false, transferencia = false, soloEfectivo = false;
  qint32 origenPago = 0;
  Monto montoPago;
  QString beneficiarioPropuesto;
  ReciboCaja::Datos recibo;

  bool Pregunto(const QString& prefijo) const {
    for (const Registro& r : registro)
      if (r.que.startsWith(prefijo)) return true;
    return false;
  }
  bool Dijo(const QString& parte) const {
    for (const Registro& r : registro)
      if ((r.que == QLatin1String("aviso") || r.que == QLatin1String("info")) && r.texto.contains(parte)) return true;
    return false;
  }
  bool AlgoEnTransaccion() const {
    for (const Registro& r : registro)
      if (r.enTransaccion) return true;
    return false;
  }

  qint32 ElegirOpcion(const QString& titulo, const QStringList& o, qint32) override {
    anotar(QStringLiteral("opcion:") + titulo, o.join(QLatin1Char('|')));
    if (siguiente_ >= opciones.size()) return 0;
    return opciones[siguiente_++];
  }
  bool SeleccionarVentaAfectada(qint32& idVenta) override {
    anotar(QStringLiteral("venta"));
    if (!encuentraVenta) return false;
    idVenta = ventaAfectada;
    return true;
  }
  bool Autorizar(qint32 permiso) override {
    anotar(QStringLiteral("permiso:") + QString::number(permiso));
    return permisos.count(permiso) > 0;
  }
  bool SolicitarMontoNota(clsImpuesto& impuesto, QString& c, Monto& montoBruto, Monto& total, bool sinImpuesto,
                          bool esCredito, bool obligarImpuesto, bool mostrar) override {
    anotar(QStringLiteral("monto"), mostrar ? QStringLiteral("mostrado") : QStringLiteral("sin mostrar"));
    if (!aceptaMonto) return false;
    if (sinVentana) {
      if (c.isEmpty()) c = concepto.trimmed().toUpper();
      total = montoBruto;
      return true;
    }
    // The real dialog, unshown: the amount typed as leaving the box would
    // take it, the breakdown as its editor leaves it.
    frmPagoNDNC f(&db_);
    f.editarDesglose = desglose;
    f.EstablecerClaseIVA(&impuesto);
    f.EstablecerValoresPredeterminados(montoBruto, c.isEmpty() ? concepto : c, sinImpuesto, esCredito,
                                       obligarImpuesto);
    if (mostrar && teclearMonto) {
      f.txtDescripcion()->setText(concepto);
      CamposFormulario::Valor_CampoMoneda(f.txtMonto(), monto);
      if (!f.ValidarMonto()) return false;
    }
    if (desglose) f.bAbrirImpuesto_Click();
    if (!f.Local_GuardarRegistro(false)) return false;
    Monto b, r;
    f.DevolverValores(c, montoBruto, total, b, r);
    return true;
  }
  bool SolicitarFormaDePago(clsRenglonFormaDePago& pagos, const Monto& m, qint32 origen,
                            QString& beneficiario) override {
    anotar(QStringLiteral("pago"), beneficiario);
    beneficiarioPropuesto = beneficiario;
    if (!beneficiarioTecleado.isNull()) beneficiario = beneficiarioTecleado;
    banco = pagos.ModoBanco();
    transferencia = pagos.ModoTransferencia();
    soloEfectivo = pagos.ProcesarSoloEfectivo();
    origenPago = origen;
    montoPago = m;
    if (mientrasPaga) mientrasPaga();
    if (!completaPago) return false;
    if (alPagar) {
      alPagar(pagos);
    } else {
      ValoresLineaFormaDePago v = ValoresLineaFormaDePago::Efectivo(m);
      pagos.SetAPagar(m);
      pagos.Agregar(v);
    }
    return true;
  }
  void PedirDiasCredito(typeMovimientoCuenta& m) override {
    anotar(QStringLiteral("dias"));
    m.Vencimiento = m.Vencimiento.addDays(dias);
  }
  void Avisar(const QString& texto, const QString&) override { anotar(QStringLiteral("aviso"), texto); }
  void Informar(const QString& texto, const QString& titulo) override {
    anotar(QStringLiteral("info"), texto + QLatin1Char('|') + titulo);
  }
  void ImprimirComprobante(ReciboCaja::Datos& d) override {
    anotar(QStringLiteral("recibo"));
    recibo = d;
  }

 private:
  void anotar(const QString& que, const QString& texto = {}) {
    registro.push_back({que, texto, db_.NivelTransaccion() > 0});
  }
  clsDB& db_;
  size_t siguiente_ = 0;
};
