#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "lineas/InfoCuotaServicio.h"
#include "numeros/Monto.h"
#include "ordenes/typeRespuestaCuotaServicio.h"

class clsDB;
class clsRenglonServicio;
class EntornoRenglonServicio;

// What the instalment picker shows and decides, without its window: the
// financed service lines of a customer and patient with what they paid
// and still owe, the instalments still to pay of the order of the line
// chosen (neither invoiced, nor paid by a receipt, nor covered by an
// insurer's authorisation), and the choice of one of them, which holds
// only while the order is as it was read.
class SelectorCuotasServicio {
 public:
  struct LineaFinanciada {
    qint32 idDetalle = 0;
    QDateTime Fecha;
    QString CodigoItem;
    QString DescripcionItem;
    QString Personal;
    Monto Cantidad;
    Monto Total;
    // Invoiced and paid by receipt together.
    Monto Abono;
    Monto Resta;
  };
  struct CuotaPendiente {
    qint32 Renglon = 0;
    qint32 Cuota = 0;
    QString Servicio;
    QString TextoCuota;
    Monto Importe;
    QDateTime Vence;
    // "_" line "_" instalment.
    QString Clave() const;
  };
  enum class Vigencia { Vigente, Modificada, Eliminada };

  SelectorCuotasServicio(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno);
  ~SelectorCuotasServicio();

  // Handed to the line collection of each order loaded: asked before each
  // step of a plan's save; false makes that step fail (tests).
  std::function<bool(int paso)> fallarGuardado;

  // The customer's name; empty when there is no such customer, ok false
  // when it could not be read.
  QString NombreCliente(const QString& cliente, bool* ok = nullptr);
  QStringList Pacientes(const QString& cliente);

  // Forgets the order loaded and lists the financed lines of the customer
  // and patient, newest order first; none unless both are given.
  bool CargarServiciosFinanciados(const QString& cliente, const QString& paciente);
  const std::vector<LineaFinanciada>& Financiados() const { return financiados_; }
  bool HayMovimiento() const { return !financiados_.empty(); }
  // What the financed lines still owe.
  Monto Saldo() const { return saldo_; }

  // Loads the order of service line idDetalle while it is valid, with its
  // lines and its stamp; false (the user told) when it cannot.
  bool CargarCuotasServicio(qint32 idDetalle);
  bool HayServicioCargado() const;
  const std::vector<CuotaPendiente>& Cuotas() const { return cuotas_; }
  const typeDatosServicio& DatosServicio() const { return datos_; }
  const clsRenglonServicio* Renglones() const { return renglones_.get(); }

  // Whether the loaded order still holds the stamp it was read with.
  Vigencia ServicioVigente();
  // The same, telling the user and listing the financed lines again when
  // the order changed or went.
  bool ServicioVigenteOK();

  // Chooses instalment (renglon, cuota) of the loaded order: only one it
  // offers, and only while the order is as it was read. A plan stored in
  // ten-thousandths is first put in cents and stored under the order's
  // stamp (clsRenglonServicio::CuotasEnMinimos), so that the sale bills
  // the instalment as the plan owes it.
  bool SeleccionarCuota(qint32 renglon, qint32 cuota);
  bool RespuestaValida() const;

  // What remains to pay of line renglon as two instalments: `monto` where
  // pending instalment `cuota` was, then the rest, each carrying its share
  // of the amount before tax (clsRenglonServicio::RepartirRestante).
  // Invoiced, paid and covered instalments are kept. Stored at once in one transaction under the order's
  // stamp; cuota becomes the index of the instalment of `monto`. Refusals
  // and failures are told; false leaves the plan and the rows as they were.
  bool ReorganizarRestante(qint32 renglon, qint32& cuota, const Monto& monto);
  // What the pending instalments of line renglon still owe, with tax.
  Monto Restante(qint32 renglon) const;
  // The chosen instalment, or an empty answer.
  typeRespuestaCuotaServicio Respuesta() const;

  // The instalments still to pay of the lines, as the picker offers them.
  static std::vector<CuotaPendiente> CuotasPendientes(const clsRenglonServicio& renglones);
  static QString TextoCuota(qint32 cuota, qint32 numeroCuotas);
  // The answer as a sale line carries it.
  static InfoCuotaServicio InfoCuota(const typeRespuestaCuotaServicio& r);
  static LineaOrdenServicio LineaVenta(const typeLineaServicio& l);
  // Splits "_n_m"; false for anything else.
  static bool LeerClaveCuota(const QString& clave, qint32& renglon, qint32& cuota);

  static QString TextoNoAbierto();
  static QString TextoEliminada();
  static QString TituloEliminada();
  static QString TextoSinMovimientos();
  static QString TextoMontoCero();
  static QString TextoMontoMayor(const Monto& monto, const Monto& restante);

 private:
  // Stores line `renglon` with its changed plan under the order's stamp;
  // an order another station changed meanwhile is read again.
  bool guardarPlan(qint32 renglon, const typeLineaServicio& l);
  void olvidarOrden();
  bool cuotasEnCentimos(qint32 renglon);

  clsDB& db_;
  std::shared_ptr<EntornoRenglonServicio> entorno_;
  QString cliente_, paciente_;
  std::vector<LineaFinanciada> financiados_;
  Monto saldo_;
  typeDatosServicio datos_;
  std::unique_ptr<clsRenglonServicio> renglones_;
  std::vector<CuotaPendiente> cuotas_;
  qint32 renglonElegido_ = -1;
  qint32 cuotaElegida_ = -1;
};
