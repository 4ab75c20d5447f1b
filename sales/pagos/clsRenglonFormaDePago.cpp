#include "pagos/clsRenglonFormaDePago.h"

#include <QDateTime>

#include "pagos/ILectorChequePago.h"
#include "pagos/IMovimientosBancoPago.h"
#include "servicios/IVisorCliente.h"

clsRenglonFormaDePago::clsRenglonFormaDePago() { LimpiarTodo(); }
clsRenglonFormaDePago::~clsRenglonFormaDePago() = default;
clsRenglonFormaDePago::clsRenglonFormaDePago(const clsRenglonFormaDePago&) = default;
clsRenglonFormaDePago& clsRenglonFormaDePago::operator=(const clsRenglonFormaDePago&) = default;
clsRenglonFormaDePago::clsRenglonFormaDePago(clsRenglonFormaDePago&&) noexcept = default;
clsRenglonFormaDePago& clsRenglonFormaDePago::operator=(clsRenglonFormaDePago&&) noexcept = default;

void clsRenglonFormaDePago::SetAPagar(const Monto& monto) {
  aPagar_ = monto;
  devolucion_ = monto < Monto();
}
const LineaFormaDePago* clsRenglonFormaDePago::Linea(qint32 n) const {
  return n >= 1 && n <= Renglones() ? &lineas_[static_cast<size_t>(n - 1)] : nullptr;
}
void clsRenglonFormaDePago::LimpiarTodo() {}
void clsRenglonFormaDePago::LimpiarRenglones() {}
void clsRenglonFormaDePago::Agregar(ValoresLineaFormaDePago&) {}
bool clsRenglonFormaDePago::CargarLineaFormaDePago(const ValoresLineaFormaDePago&, bool) { return true; }
bool clsRenglonFormaDePago::Editar(qint32, const ValoresLineaFormaDePago&, bool) { return false; }
bool clsRenglonFormaDePago::EliminarItem(qint32, bool) { return false; }
bool clsRenglonFormaDePago::DevolverLineaFormaDePago(qint32, QString&, bool&, bool&, bool&, bool&, QString&, QString&,
                                                     QString&, QString&, Monto&, bool) const {
  return false;
}
Monto clsRenglonFormaDePago::TotalImporte() const { return {}; }
Monto clsRenglonFormaDePago::Resta() const { return {}; }
Monto clsRenglonFormaDePago::RestaConSigno() const { return {}; }
bool clsRenglonFormaDePago::Listo() const { return false; }
bool clsRenglonFormaDePago::IngresarVuelto() { return false; }
bool clsRenglonFormaDePago::IngresarVueltoSilencioso() { return false; }
Monto clsRenglonFormaDePago::Vuelto() const { return {}; }
void clsRenglonFormaDePago::Complementar(const std::optional<QString>&, const std::optional<QString>&,
                                         const std::optional<QString>&, const QString&) {}
void clsRenglonFormaDePago::EstablecerDetallesGlobal(const QString&) {}
QString clsRenglonFormaDePago::DetallesTransaccion(const QString&, const QString&) const { return {}; }
bool clsRenglonFormaDePago::HayPlastico() const { return false; }
CeldasLineaFormaDePago clsRenglonFormaDePago::CeldasLinea(qint32) const { return {}; }
void clsRenglonFormaDePago::PintarRP(std::vector<CeldasLineaFormaDePago>&, qint32) const {}
void clsRenglonFormaDePago::PintarLV(std::vector<ItemListaFormaDePago>&, const ColumnasListaFormaDePago&, bool, qint32,
                                     int& seleccionado) const {
  seleccionado = -1;
}
ItemListaFormaDePago clsRenglonFormaDePago::ItemLinea(qint32, const ColumnasListaFormaDePago&) const { return {}; }
bool clsRenglonFormaDePago::EsLineaCambio(const LineaFormaDePago&) const { return false; }
bool clsRenglonFormaDePago::CargarRenglonesVenta(clsDB&, qint32) { return false; }
bool clsRenglonFormaDePago::AgregarRenglonesVenta(clsDB&, qint32, QString&, bool, bool) { return false; }
bool clsRenglonFormaDePago::AgregarRenglonesPagoCuenta(clsDB&, qint32, const QDateTime&, QString&, bool, bool,
                                                       const QString&, const QString&) {
  return false;
}
bool clsRenglonFormaDePago::AgregarRenglonesBancos(bool, qint32, const QString&, bool, const QString&) { return false; }
bool clsRenglonFormaDePago::AgregarPagoEfectivoCompra(clsDB&, qint32, const Monto&, const QString&, bool, QString&) {
  return false;
}
bool clsRenglonFormaDePago::EsEfectivo(const QString& f) { return f.compare(QStringLiteral("EFECTIVO"), Qt::CaseInsensitive) == 0; }
