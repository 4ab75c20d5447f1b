#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "personal/AlmacenPagosComisiones.h"

class clsDB;

// Where the commission payment window takes its data and sends its
// commands: the payment store on the program's database and session, and
// the staff codes its code box offers. The window only calls this; tests
// put their own in its place.
class OrigenPagosComisiones {
 public:
  using Resultado = AlmacenPagosComisiones::Resultado;
  using Quitado = AlmacenPagosComisiones::Quitado;
  using Reasignacion = AlmacenPagosComisiones::Reasignacion;

  // Without a database the application's; without a session the running
  // program's.
  explicit OrigenPagosComisiones(clsDB* db = nullptr, std::optional<SesionCaja> sesion = std::nullopt);
  virtual ~OrigenPagosComisiones() = default;

  clsDB* BaseDatos() const { return db_; }

  // The staff who may sell or serve and are not hidden (only the user's
  // own person when the user is bound to one); "DEF" when none.
  virtual bool CodigosPersonal(QStringList& codigos);
  virtual bool NombrePersonal(const QString& idPersonal, QString& nombre);
  virtual bool LineasComision(const QString& idPersonal, qint32 idPago, QList<LineaPagoComision>& lineas);
  virtual bool LineasPendientes(const QString& idPersonal, QList<LineaPagoComision>& lineas);
  virtual bool Bonificaciones(const QString& idPersonal, qint32 idPago, QList<BonificacionPagoComision>& bonos);
  virtual bool LeerPago(qint32 idPago, std::optional<PagoComision>& pago);
  virtual QString ConsultaBusquedaPagos(std::optional<qint32> idOrden);
  virtual qint32 OrdenDeRenglon(qint32 idOrdenServicioDetallePersonal);
  virtual Quitado QuitarBonificacion(qint32 id);
  virtual Resultado Validar(const QString& idPersonal, const QList<qint32>& lineas,
                            const QList<qint32>& bonificaciones, qint32& idPago, Monto& monto, QString& motivo);
  virtual bool Recalcular(const QList<qint32>& comisiones, const QList<qint32>& pendientes,
                          const std::function<void(const QString&)>& progreso, QString& motivo);
  virtual Reasignacion Reasignar(qint32 idOrdenServicioDetallePersonal, const QString& nuevoServidor,
                                 const QString& nuevoRol, qint32& movidas, QString& motivo);

 private:
  std::optional<AlmacenPagosComisiones> almacen();

  clsDB* db_ = nullptr;
  SesionCaja sesion_;
};
