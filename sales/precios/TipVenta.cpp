#include "precios/TipVenta.h"

#include <algorithm>
#include <stdexcept>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "lineas/clsRenglonFactura.h"
#include "stock/ConsultasInventario.h"

const QString TipVenta::kVariableCodigo = QStringLiteral("CODTIP");

TipVenta::TipVenta(clsRenglonFactura& lineas, clsDB& db, const QString& inventario)
    : lineas_(lineas), db_(db), inventario_(inventario) {}

void TipVenta::EliminarTip() {
  for (qint32 i = lineas_.Renglones(); i >= 1; --i)
    if (lineas_.Linea(i).EsTip) lineas_.EliminarRenglonSistema(i);
}

Monto TipVenta::MontoTip(const Monto& base, const Monto& porcentaje) {
  const Monto m = base * porcentaje;
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  const int decimales = monedas ? std::clamp<int>(monedas->NumeroDecimales(), 0, 4) : 2;
  // Half a unit of the last decimal goes away from zero, whatever digit
  // comes before it: 2.805 is 2.81 as 2.295 is 2.30.
  const Monto redondeado = m.redondear(decimales);
  qint64 unidad = 1;
  for (int i = 0; i < decimales; ++i) unidad *= 10;
  const Monto paso = Monto(1) / unidad;
  const Monto resto = m - redondeado;
  if (m > Monto() && resto * 2 == paso) return redondeado + paso;
  if (m < Monto() && resto * 2 == -paso) return redondeado - paso;
  return redondeado;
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
    if (tips > 0 || l.PorcentajeTip != porcentaje || !l.DescuentoTotalNeto.esCero()) return false;
    ++tips;
    tip = l.PrecioTotalNeto;
  }
  if (porcentaje <= Monto() || otras == 0) return tips == 0;
  try {
    return tips == 1 && tip == MontoTip(total - tip, porcentaje);
  } catch (const std::exception&) {
    return false;
  }
}

bool TipVenta::RefrescarTipOK(const Monto& porcentaje) {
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
  LineaVenta& tip = lineas_.LineaEditable(i);
  tip.SoloLectura = true;
  tip.RenglonProtegido = true;
  tip.EsTip = true;
  tip.TienePorcentajeTip = true;
  tip.PorcentajeTip = porcentaje;
  return true;
}
