/*
 * Finds an activation sheet still to be invoiced, turns its charge into a sale line for one unit
 * and adds that line to the sale. The table check comes before the query, and each refusal passes
 * through one helper that fills the optional reason and returns false. Nothing is written to the
 * database here.
 */
#include "precios/CargoActivacionAbonado.h"

#include <stdexcept>

#include "ServicioVecino.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "lineas/clsRenglonFactura.h"

CargoActivacionAbonado::CargoActivacionAbonado(clsRenglonFactura& lineas, clsDB& db) : lineas_(lineas), db_(db) {}

bool CargoActivacionAbonado::Disponible() const {
  return db_.ExisteTabla(QStringLiteral("Abonados")) && db_.ExisteTabla(QStringLiteral("hvTipoActivacion"));
}

bool CargoActivacionAbonado::VerificarServiciosHalvex(const QString& idCliente, qint32& idPlanilla, QString* motivo) {
  auto negar = [&](const QString& texto) {
    if (motivo) *motivo = texto;
    return false;
  };
  if (motivo) motivo->clear();
  if (!Disponible())
    return negar(ServicioVecino::textoNoDisponible(QStringLiteral("El cargo de activación de abonados")));

  // A sheet is pending while it has no sale code and is marked as requiring an invoice. The joins
  // are inner, so a sheet whose activation type or chargeable item is not on record gives no row
  // and is answered as nothing to invoice.
  QString sql = QStringLiteral(
                    "SELECT A.idPlanilla, A.idTipoActivacion, M.FacturablePrecioConImpuesto, M.FacturableClaseI AS "
                    "ClaseI, M.FacturableExento AS Exento, I.idDepartamento, I.idItem, I.MonedaExtranjera, "
                    "I.Descripcion FROM (Abonados A INNER JOIN hvTipoActivacion M ON A.idTipoActivacion = "
                    "M.idTipoActivacion) INNER JOIN Items I ON I.idItem = M.FacturableCodigoItem WHERE "
                    "A.velCodigoVenta IS NULL AND A.RequiereFacturacion = ") +
                db_.Sintaxis().sTrue();
  QVariantList valores;
  const bool porCliente = idPlanilla < 1;
  if (porCliente) {
    // Several sheets may come back, but only the first row is used, so this order is what picks
    // the lowest number.
    sql += QStringLiteral(" AND A.idAbonado = ? ORDER BY A.idPlanilla");
    valores << idCliente;
  } else {
    sql += QStringLiteral(" AND A.idPlanilla = ?");
    valores << idPlanilla;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.avisarError = false}))
    return negar(QStringLiteral("No se pudieron leer las planillas de abonados: ") + db_.UltimoError().text());
  if (rs.Eof()) return negar(QStringLiteral("No hay planillas de abonados por facturar"));
  // The caller's number is set before the line is built, so it stays set even if adding the line
  // fails below.
  if (porCliente) idPlanilla = rs.Entero(QStringLiteral("idPlanilla"));

  LineaVenta l;
  try {
    const qint32 clase = ClaseImpuestoLinea::DeColumna(rs.Valor(QStringLiteral("ClaseI")));
    const bool exento = rs.Logico(QStringLiteral("Exento"));
    // For example, a charge of 116 with a rate of 0.16 is divided by 1.16 and gives a net price of
    // 100; an exempt item keeps 116.
    const Monto cargo = rs.MontoCampo(QStringLiteral("FacturablePrecioConImpuesto"));
    // The charge is set with its tax included.
    const Monto neto = exento ? cargo : cargo / (Monto(1) + lineas_.IVARenglon().AlicuotaClase(clase));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.idLista = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.idDeposito = QStringLiteral("DEF");
    l.PrecioUnitario = neto;
    l.Exento = exento;
    l.ClaseI = clase;
    l.Ext_Moneda = rs.Texto(QStringLiteral("MonedaExtranjera"));
    l.Ext_FactorCambio = Monto(1);
    l.Patron.idPatron = QStringLiteral("0");
    l.idUnidad = QStringLiteral("DEF");
    l.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.CalcularTotales();
    bool condensar = false;
    const qint32 i = lineas_.AgregarLinea(l, condensar);
    // The marks go on the line held by the sale, reached through the index just returned; setting
    // them on the local l would come too late.
    LineaVenta& cargoLinea = lineas_.LineaEditable(i);
    cargoLinea.SoloLectura = true;
    cargoLinea.RenglonProtegido = true;
  } catch (const std::exception& e) {
    return negar(QString::fromUtf8(e.what()));
  }
  return true;
}
