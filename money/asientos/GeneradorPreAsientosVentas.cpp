#include "asientos/GeneradorPreAsientos.h"

#include "aplicacion/AplicacionActual.h"
#include "asientos/PasosPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/DocumentosLibroFiscal.h"
#include "formato/FormatoValores.h"

namespace {

// Kinds of Documentos.Tipo the sales entries are made of.
constexpr qint32 kFactura = 0;
constexpr qint32 kNotaCredito = 6;

const QString kSedePredeterminada = QStringLiteral("DEF");

// What one pass of the sales differs in: the invoices, then the credit
// notes, whose lines are reversed and whose stored (negative) amounts are
// turned round.
struct PasoVentas {
  qint32 tipoDocumento;
  bool esReverso;
};

// The words of one department row that end up in the concepts.
struct TextosFila {
  QString modo;
  QString palabraVenta;
  QString palabraDevolucion;

  QString palabraPaso(bool esReverso) const { return esReverso ? palabraDevolucion : palabraVenta; }
};

TextosFila textosFila(bool PorCaja, bool Inventariar, const QString& Sede) {
  TextosFila t;
  t.modo = (PorCaja ? QStringLiteral(" POR CAJA") : QStringLiteral(" CREDITO")) +
           (Inventariar ? QStringLiteral(" ") : QStringLiteral(" SERVICIOS "));
  const bool principal = Sede == kSedePredeterminada;
  t.palabraVenta = principal ? QStringLiteral("VENTAS") : QStringLiteral("VENTAS SUCURSAL ") + Sede;
  t.palabraDevolucion = principal ? QStringLiteral("DEVOLUCIONES") : QStringLiteral("DEVOL. SUCURSAL ") + Sede;
  return t;
}

}  // namespace

QString GeneradorPreAsientos::CondicionCuentaPorCobrarVenta(bool Existe) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One test per origin, each a seek on the origin index by origin and
  // sale (a list of origins would make MariaDB walk every receivable of
  // the origins for each sale).
  const auto una = [&](const QString& origen) {
    return QStringLiteral("EXISTS (SELECT 1 FROM MovimientoCuenta CxCV WHERE CxCV.idOrigenMovimientoCuenta = ") +
           s.Strg(origen) + QStringLiteral(" AND CxCV.CodigoOrigen = V.idVenta)");
  };
  const QString venta = una(QStringLiteral("VENTA"));
  const QString nota = una(QStringLiteral("NCVENTA"));
  return Existe ? QStringLiteral(" (") + venta + QStringLiteral(" OR ") + nota + QStringLiteral(") ")
                : QStringLiteral(" (NOT ") + venta + QStringLiteral(" AND NOT ") + nota + QStringLiteral(") ");
}

const QString& GeneradorPreAsientos::TipoDocumentoVenta() const {
  if (!tipoDocumentoVenta_) {
    QString pais;
    clsRecordset rs;
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"),
                         {periodo_.idCompania}, {.avisarError = false}) &&
        !rs.Eof())
      pais = rs.Texto(QStringLiteral("idPais")).trimmed();
    // A company that cannot be read keeps the fiscal documents only.
    tipoDocumentoVenta_ = pais.isEmpty() ? QStringLiteral("D.Tipo")
                                         : DocumentosLibroFiscal::Tipo(db_.Sintaxis(), QStringLiteral("D"), pais);
  }
  return *tipoDocumentoVenta_;
}

QString GeneradorPreAsientos::VentasDelDia(bool EsReverso, bool SinSede, const QString& CondicionAdicional) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Sales without a branch close on their own: with no branch condition at
  // all their entry would also take every branch's taxes and money.
  const QString sede = SinSede ? QStringLiteral(" AND (V.idSedeCompania IS NULL OR V.idSedeCompania = ") +
                                     s.StrgNulo() + QStringLiteral(")")
                               : QStringLiteral(" AND V.idSedeCompania = ?");
  return QStringLiteral(
             " (SELECT V.idVenta FROM Ventas V INNER JOIN Documentos D ON D.idVenta = V.idVenta "
             "WHERE D.Dia = ? AND ") +
         TipoDocumentoVenta() + QStringLiteral(" = ") +
         QString::number(EsReverso ? kNotaCredito : kFactura) + QStringLiteral(" AND V.VentaRealizada = ") +
         s.sTrue() + QStringLiteral(" AND V.Anulado = ") + s.sFalse() + QStringLiteral(" AND V.idCompania = ?") + sede +
         CondicionAdicional + QStringLiteral(") ");
}

QVariantList GeneradorPreAsientos::valoresVentasDelDia(const QDateTime& Dia, const QString& Sede) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The day as the engines compare it: its date at midnight, as text.
  QVariantList v{QDateTime(Dia.date(), QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 s.ValorStrg(periodo_.idCompania, false)};
  if (!sinSede(Sede)) v << s.ValorStrg(Sede, false);
  return v;
}

QString GeneradorPreAsientos::CondicionVentasCorrida(bool PorCaja) const {
  return QStringLiteral(" AND") + CondicionCuentaPorCobrarVenta(!PorCaja) + QStringLiteral("AND V.EsNota = ") +
         db_.Sintaxis().sFalse();
}

bool GeneradorPreAsientos::AgregarImpuestosVentasDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                                     qint32 NumeroAsiento, qint32& NumeroSubAsiento, bool PorCaja,
                                                     const QString& Sede) {
  // The taxes of the same sales as the department lines: the receivable
  // test of the run and no notes. One text per kind of day, prepared once.
  const QString condicion =
      QStringLiteral(" idVenta IN ") + VentasDelDia(EsReverso, sinSede(Sede), CondicionVentasCorrida(PorCaja));
  clsRecordset rs;
  if (!abrirFuenteReutilizable(rs, sqlImpuestos(true, condicion, QString()), valoresVentasDelDia(Dia, Sede),
                               QStringLiteral("los impuestos del documento")))
    return false;
  Monto impuesto, completo, retencion;
  leerSumasImpuestos(rs, nullptr, impuesto, completo, retencion);
  return escribirImpuestos(true, Dia, NumeroAsiento, NumeroSubAsiento, EsReverso, EsReverso, 1, Concepto,
                           typeDocumentoAsiento{}, QString(), QString(), impuesto, completo, retencion);
}

bool GeneradorPreAsientos::AgregarDescuentosVentasDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                                      qint32 NumeroAsiento, qint32& NumeroSubAsiento, bool PorCaja,
                                                      const QString& Sede) {
  // The discounts on the total of the same sales: their department rows
  // hold the lines before it, their taxes and their money come after it.
  clsRecordset rs;
  if (!abrirFuenteReutilizable(rs,
                               QStringLiteral("SELECT V.OtroDescuento FROM Ventas V WHERE V.idVenta IN ") +
                                   VentasDelDia(EsReverso, sinSede(Sede), CondicionVentasCorrida(PorCaja)),
                               valoresVentasDelDia(Dia, Sede), QStringLiteral("los descuentos de las ventas")))
    return false;
  // Added here, in fixed point (SQLite sums decimals as floating point).
  Monto descuento;
  for (; !rs.Eof(); rs.MoveNext()) descuento += rs.MontoCampo(QStringLiteral("OtroDescuento"));
  rs.Close();
  // A credit note's share of its sale's discount is stored negative, as
  // its other amounts are.
  if (EsReverso) descuento = -descuento;
  if (descuento.esCero()) return true;
  clsPreAsientoDetalle linea(db_);
  // The revenue given up, against the revenue of the run: a debit (a
  // credit for a discount of the other sign).
  const Monto importe = descuento.esNegativo() ? -descuento : descuento;
  linea.Preparar(periodo_,
                 typeTipoHecho{PorCaja ? QStringLiteral("VCM") : QStringLiteral("VCRM"), QStringLiteral("DEF")},
                 typeDocumentoAsiento{}, EsReverso, importe, importe, Dia, ++NumeroSubAsiento,
                 QStringLiteral("DESCUENTO ") + Concepto, Dia);
  linea.DireccionFlujo = descuento.esNegativo() ? 1 : 0;
  linea.TipoFlujo = 1;
  return GuardarLineaAsiento(linea, NumeroAsiento);
}

bool GeneradorPreAsientos::AgregarCobrosCajaDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                                qint32 NumeroAsiento, qint32& NumeroSubAsiento, bool PorCaja,
                                                const QString& Sede) {
  // The register movements of the same sales as the department lines: a
  // sale's money goes to the entry that books its revenue (a cash return
  // of a credit sale's part, or the cash beside a customer's balance, to
  // the credit run's), and a note, whose revenue is no department row,
  // brings none.
  clsRecordset rs;
  if (!abrirFuenteReutilizable(rs,
                               sqlMovimientosCaja(QStringLiteral(" M.idVenta IN ") +
                                                      VentasDelDia(EsReverso, sinSede(Sede),
                                                                   CondicionVentasCorrida(PorCaja)),
                                                  QString()),
                               valoresVentasDelDia(Dia, Sede), QStringLiteral("los movimientos de caja")))
    return false;
  // Every group of the source sets its own event.
  typeTipoHecho hecho;
  return escribirMovimientosCaja(rs, nullptr, NumeroAsiento, NumeroSubAsiento, hecho, EsReverso, EsReverso, QString(),
                                 QString(), QString(), 0, Concepto, false);
}

bool GeneradorPreAsientos::AgregarCuentasPorCobrarDia(const QString& /*Concepto*/, const QDateTime& Dia, bool EsReverso,
                                                      qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                                                      const QString& Sede) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The receivables of the same sales as the department lines (a note's
  // revenue is none of them).
  const QString condicion = QStringLiteral(" M.idCuenta = ") + s.Strg(QStringLiteral("CXCOBRAR")) +
                            QStringLiteral(" AND M.idOrigenMovimientoCuenta = ") +
                            s.Strg(EsReverso ? QStringLiteral("NCVENTA") : QStringLiteral("VENTA")) +
                            QStringLiteral(" AND M.CodigoOrigen IN ") +
                            VentasDelDia(EsReverso, sinSede(Sede), CondicionVentasCorrida(false));
  clsRecordset rs;
  if (!abrirFuenteReutilizable(rs, sqlMovimientosCuenta(condicion, QString()), valoresVentasDelDia(Dia, Sede),
                               QStringLiteral("los movimientos de cuenta")))
    return false;
  const typeTipoHecho hecho{QStringLiteral("CXCC"), QStringLiteral("DEF")};
  QString ultimoConcepto;
  // A sale's receivable is stored negative (what the customer owes), a
  // credit note's positive: both end on the debit side as the entry's
  // other lines expect.
  return escribirMovimientosCuenta(rs, nullptr, NumeroAsiento, NumeroSubAsiento, hecho, !EsReverso, EsReverso,
                                   QString(), QString(), QString(), 0, QString(), ultimoConcepto);
}

bool GeneradorPreAsientos::AgregarVentas(qint32& NumeroAsiento, bool PorCaja) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString mascaraFecha = AplicacionActual::mascaraFechaCorta();
  const QString mensaje =
      PorCaja ? PasosPreAsientos::kVentasCaja : PasosPreAsientos::kVentasCredito;
  progreso_->ApagarProgreso();

  const QString dia = s.FechaDia(QStringLiteral("D.Fecha"));
  const QString departamento = s.sIIF(QStringLiteral("Dep.AsignarCuentaContable = ") + s.sTrue(),
                                      QStringLiteral("I.idDepartamento"), s.Strg(QStringLiteral("DEF")));

  for (const PasoVentas paso : {PasoVentas{kFactura, false}, PasoVentas{kNotaCredito, true}}) {
    // Stock and non-stock rows of a department are told apart in the order
    // too, so that equal data always give equal lines.
    const QString consulta =
        QStringLiteral("SELECT ") + dia + QStringLiteral(" AS Dia, V.idSedeCompania AS Sede, ") + departamento +
        QStringLiteral(
            " AS Departamento, I.Inventariar AS Inventariar, SUM(M.CostoTotalNeto) AS Costo, "
            "SUM(M.PrecioTotalNeto - M.DescuentoTotalNeto) AS Monto "
            "FROM MovimientoInventario_A M INNER JOIN Items I ON M.idItem = I.idItem "
            "INNER JOIN Ventas V ON M.idVenta = V.idVenta "
            "INNER JOIN Documentos D ON D.idVenta = V.idVenta AND ") +
        TipoDocumentoVenta() + QStringLiteral(" = ") +
        QString::number(paso.tipoDocumento) +
        QStringLiteral(" INNER JOIN Departamentos Dep ON I.idDepartamento = Dep.idDepartamento WHERE M.Valido = ") +
        s.sTrue() + QStringLiteral(" AND V.idCompania = ") + s.Strg(periodo_.idCompania) +
        QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue() + QStringLiteral(" AND V.Anulado = ") + s.sFalse() +
        QStringLiteral(" AND") + CondicionCuentaPorCobrarVenta(!PorCaja) + QStringLiteral("AND V.EsNota = ") +
        s.sFalse() + QStringLiteral(" AND") + CondicionFechasPeriodo(QStringLiteral("D.Fecha")) +
        QStringLiteral("GROUP BY ") + dia + QStringLiteral(", V.idSedeCompania, ") + departamento +
        QStringLiteral(", I.Inventariar ORDER BY ") + dia + QStringLiteral(", V.idSedeCompania, ") + departamento +
        QStringLiteral(", I.Inventariar DESC");

    clsRecordset rs;
    if (!abrirFuente(rs, consulta, {}, QStringLiteral("las ventas del período"))) {
      progreso_->ApagarProgreso();
      return false;
    }
    const qint32 filas = rs.RecordCount();
    if (rs.Eof()) {
      rs.Close();
      continue;
    }

    QDateTime diaActual = rs.FechaHora(QStringLiteral("Dia"));
    QString sedeActual = rs.Texto(QStringLiteral("Sede"));
    qint32 subAsiento = 0;
    ++NumeroAsiento;
    TextosFila textos;
    bool hayMontos = false;

    // The closing lines of the current day and branch, with the words of
    // the last row handled.
    const auto cerrarDia = [&]() {
      const QString concepto =
          textos.palabraPaso(paso.esReverso) + textos.modo + FormatoValores::formatear(diaActual, mascaraFecha);
      if (!AgregarImpuestosVentasDia(concepto, diaActual, paso.esReverso, NumeroAsiento, subAsiento, PorCaja,
                                     sedeActual) ||
          !AgregarDescuentosVentasDia(concepto, diaActual, paso.esReverso, NumeroAsiento, subAsiento, PorCaja,
                                      sedeActual))
        return false;
      // The credit run books its receivables; both runs the money the same
      // sales took at the register (the credit run's: what a customer's
      // balance did not pay, what a return gave back beyond what its sale
      // still owed).
      if (!PorCaja &&
          !AgregarCuentasPorCobrarDia(concepto, diaActual, paso.esReverso, NumeroAsiento, subAsiento, sedeActual))
        return false;
      return AgregarCobrosCajaDia(concepto, diaActual, paso.esReverso, NumeroAsiento, subAsiento, PorCaja,
                                  sedeActual);
    };

    qint32 fila = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QDateTime diaFila = rs.FechaHora(QStringLiteral("Dia"));
      const QString sedeFila = rs.Texto(QStringLiteral("Sede"));
      if (diaFila.date() != diaActual.date() || sedeFila != sedeActual) {
        if (!cerrarDia()) {
          rs.Close();
          progreso_->ApagarProgreso();
          return false;
        }
        diaActual = diaFila;
        sedeActual = sedeFila;
        ++NumeroAsiento;
        subAsiento = 0;
      }
      const bool inventariar = rs.Logico(QStringLiteral("Inventariar"));
      const QString dpto = rs.Texto(QStringLiteral("Departamento"));
      textos = textosFila(PorCaja, inventariar, sedeActual);
      progreso_->NotificarProgreso(true, filas, ++fila, mensaje);

      if (rs.EsNulo(QStringLiteral("Monto"))) continue;
      hayMontos = true;
      Monto costo = rs.MontoCampo(QStringLiteral("Costo"));
      Monto monto = rs.MontoCampo(QStringLiteral("Monto"));
      if (paso.esReverso) {
        costo = -costo;
        monto = -monto;
      }
      const QString palabra = textos.palabraPaso(paso.esReverso);
      const QString fecha = QStringLiteral(" DEL ") + FormatoValores::formatear(diaFila, mascaraFecha);

      const auto guardar = [&](const QString& tipo, const Monto& importe, qint32 direccion, qint32 tipoFlujo,
                               bool exacto, const QString& concepto) {
        clsPreAsientoDetalle linea(db_);
        linea.Preparar(periodo_, typeTipoHecho{tipo, QStringLiteral("DEF")}, typeDocumentoAsiento{}, paso.esReverso,
                       importe, Monto(), diaFila, ++subAsiento, concepto, diaFila);
        linea.idDepartamento = dpto;
        linea.Exacto = exacto;
        linea.DireccionFlujo = direccion;
        linea.TipoFlujo = tipoFlujo;
        return GuardarLineaAsiento(linea, NumeroAsiento);
      };

      bool ok = true;
      if (!costo.esCero() && inventariar) {
        ok = guardar(PorCaja ? QStringLiteral("SIVC") : QStringLiteral("SIVR"), costo, 1, 0, true,
                     (paso.esReverso ? QStringLiteral("ENTRADA INV ") : QStringLiteral("SALIDA INV ")) + palabra +
                         textos.modo + dpto + fecha) &&
             guardar(PorCaja ? QStringLiteral("CIVC") : QStringLiteral("CIVR"), costo, 0, 0, true,
                     palabra + QStringLiteral("(COSTO)") + textos.modo + dpto + fecha);
      }
      if (ok && !monto.esCero()) {
        const QString tipo = PorCaja ? (inventariar ? QStringLiteral("VCM") : QStringLiteral("VCS"))
                                     : (inventariar ? QStringLiteral("VCRM") : QStringLiteral("VCRS"));
        ok = guardar(tipo, monto, 1, 1, false, palabra + textos.modo + dpto + fecha);
      }
      if (!ok) {
        rs.Close();
        return false;
      }
    }
    rs.Close();
    if (hayMontos && !cerrarDia()) {
      progreso_->ApagarProgreso();
      return false;
    }
  }
  return true;
}
