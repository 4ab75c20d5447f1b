#include "AlmacenPagosComisiones.h"

// Filled by the payment engine's work; the window builds against these.
bool AlmacenPagosComisiones::LineasComision(const QString&, qint32, QList<LineaPagoComision>& l) { l.clear(); return false; }
bool AlmacenPagosComisiones::LineasPendientes(const QString&, QList<LineaPagoComision>& l) { l.clear(); return false; }
bool AlmacenPagosComisiones::Bonificaciones(const QString&, qint32, QList<BonificacionPagoComision>& b) { b.clear(); return false; }
bool AlmacenPagosComisiones::NombrePersonal(const QString&, QString& n) { n.clear(); return false; }
bool AlmacenPagosComisiones::LeerPago(qint32, std::optional<PagoComision>& p) { p.reset(); return false; }
QString AlmacenPagosComisiones::ConsultaBusquedaPagos(std::optional<qint32>) const { return {}; }
qint32 AlmacenPagosComisiones::OrdenDeRenglon(qint32) { return -1; }
AlmacenPagosComisiones::Quitado AlmacenPagosComisiones::QuitarBonificacion(qint32) { return Quitado::Fallido; }
bool AlmacenPagosComisiones::MontosComision(qint32, Monto& c, Monto& b) { c = Monto(); b = Monto(); return false; }
AlmacenPagosComisiones::Resultado AlmacenPagosComisiones::Validar(const QString&, const QList<qint32>&, const QList<qint32>&,
                                                                  qint32& idPago, Monto& monto, QString&) {
  idPago = 0;
  monto = Monto();
  return Resultado::Fallido;
}
IServicioReportes::Solicitud AlmacenPagosComisiones::SolicitudRecibo(qint32 idPago, const QString& titulo) {
  IServicioReportes::Solicitud s;
  s.Numero = 107;
  s.Titulo = titulo;
  s.ids[0] = QString::number(idPago);
  return s;
}
bool AlmacenPagosComisiones::Recalcular(const QList<qint32>&, const QList<qint32>&, const std::function<void(const QString&)>&,
                                        QString&) { return false; }
AlmacenPagosComisiones::Reasignacion AlmacenPagosComisiones::Reasignar(qint32, const QString&, const QString&, qint32& m,
                                                                      QString&) { m = 0; return Reasignacion::Fallido; }
