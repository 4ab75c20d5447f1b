/*
 * Keeps the service charge of a sale as one protected line worth a share of the other lines.
 * RefrescarTipOK removes the old charge, totals what is left and adds a new line for the item
 * ObtenerCodigoTipOK finds or creates. AlDia tells, without changing anything, whether the present
 * charge still fits. Both take the amount from MontoTip, which lets AlDia compare for exact
 * equality.
 */
#include "precios/TipVenta.h"

#include <stdexcept>

#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "lineas/clsRenglonFactura.h"
#include "stock/ConsultasInventario.h"

const QString TipVenta::kVariableCodigo = QStringLiteral("CODTIP");

TipVenta::TipVenta(clsRenglonFactura& lineas, clsDB& db, const QString& inventario)
    : lineas_(lineas), db_(db), inventario_(inventario) {}

void TipVenta::EliminarTip() {
  // Counts down so that removing a line cannot shift the numbers of those still to be visited.
  for (qint32 i = lineas_.Renglones(); i >= 1; --i)
    if (lineas_.Linea(i).EsTip) lineas_.EliminarRenglonSistema(i);
}

Monto TipVenta::MontoTip(const Monto& base, const Monto& porcentaje) {
  // The money product, to the money's four decimals: the service is
  // charged on what the lines are worth, not on an amount rounded first;
  // the account's total is rounded once, with the rest of it.
  return base * porcentaje;
}

bool TipVenta::ObtenerCodigoTipOK(QString& codigo) {
  qint32 tipo = 0;
  qint32 largo = 0;
  QString guardado;
  if (db_.Get_Variable(kVariableCodigo, tipo, guardado, largo) && !guardado.isEmpty()) {
    clsRecordset rs;
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT 1 FROM Items WHERE idItem = ?"), {guardado},
                         {.avisarError = false}) &&
        !rs.Eof()) {
      codigo = guardado;
      return true;
    }
  }
  // No variable, or its item was deleted: a tip item of its own.
  QString nuevo;
  if (!ConsultasInventario(db_, inventario_)
           .AsegurarItemConcepto(QStringLiteral("TIP"), QStringLiteral("SERVICIO"), nuevo))
    return false;
  // The code is handed out only once it is stored; otherwise the next call would not find this
  // item through the variable.
  if (!db_.Set_Variable(kVariableCodigo, 0, nuevo, 0)) return false;
  codigo = nuevo;
  return true;
}

bool TipVenta::AlDia(const clsRenglonFactura& lineas, const Monto& porcentaje) {
  qint32 tips = 0, otras = 0;
  Monto tip, total;
  try {
    total = lineas.TotalImporte(true);
  } catch (const std::exception&) {
    return false;
  }
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.Quitado) continue;
    if (!l.EsTip) {
      ++otras;
      continue;
    }
    // A second charge line, another percentage or a discount on the charge each mean that it has
    // to be made again.
    if (tips > 0 || l.PorcentajeTip != porcentaje || !l.DescuentoTotalNeto.esCero()) return false;
    ++tips;
    tip = l.PrecioTotalNeto;
  }
  // Without a percentage or without other live lines, the right state is no charge at all.
  if (porcentaje <= Monto() || otras == 0) return tips == 0;
  try {
    // The total includes the charge, so it is taken out first: 110 with a charge of 10 at 0.10
    // gives 100 x 0.10 = 10, a match.
    return tips == 1 && tip == MontoTip(total - tip, porcentaje);
  } catch (const std::exception&) {
    return false;
  }
}

bool TipVenta::RefrescarTipOK(const Monto& porcentaje) {
  // Has to come before the total, or the old charge would count in its own base: 110 x 0.10 = 11
  // instead of 10.
  EliminarTip();
  if (porcentaje <= Monto() || lineas_.RenglonesNoQuitados() == 0) return true;
  Monto monto;
  try {
    monto = MontoTip(lineas_.TotalImporte(true), porcentaje);
  } catch (const std::exception&) {
    return false;
  }
  QString codigo;
  if (!ObtenerCodigoTipOK(codigo)) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Exento, ClaseI, MonedaExtranjera, idDepartamento FROM Items WHERE "
                                       "idItem = ?"),
                        {codigo}, {.avisarError = false}) ||
      rs.Eof())
    return false;

  LineaVenta l;
  l.idItem = codigo;
  // The percentage is a fraction: 0.10 is written as "SERVICIO 10%". Only this text is rounded to
  // a whole number, not the amount.
  l.Descripcion = QStringLiteral("SERVICIO ") + (porcentaje * 100).redondear(0).toString() + QStringLiteral("%");
  l.TieneDescripcionPersonal = true;
  l.idLista = QStringLiteral("DEF");
  l.Cant = Monto(1);
  l.idDeposito = QStringLiteral("DEF");
  l.PrecioUnitario = monto;
  l.Exento = rs.Logico(QStringLiteral("Exento"));
  l.ClaseI = ClaseImpuestoLinea::DeColumna(rs.Valor(QStringLiteral("ClaseI")));
  l.Ext_Moneda = rs.Texto(QStringLiteral("MonedaExtranjera"));
  l.Ext_FactorCambio = Monto(1);
  l.Patron.idPatron = QStringLiteral("0");
  l.idUnidad = QStringLiteral("DEF");
  l.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.CalcularTotales();
  bool condensar = false;
  qint32 i = 0;
  try {
    i = lineas_.AgregarLinea(l, condensar);
  } catch (const std::exception&) {
    return false;
  }
  // The marks go on the stored line at the position AgregarLinea returned. EsTip is what
  // EliminarTip and AlDia look for, and PorcentajeTip is what AlDia compares.
  LineaVenta& tip = lineas_.LineaEditable(i);
  tip.SoloLectura = true;
  tip.RenglonProtegido = true;
  tip.EsTip = true;
  tip.TienePorcentajeTip = true;
  tip.PorcentajeTip = porcentaje;
  return true;
}
