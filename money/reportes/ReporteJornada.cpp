/*
 * Composes the cash report of a closed shift or of the current state as fixed-width lines and
 * sends it to one output. Emitir settles the width first, since Componer lays the lines out for
 * it. Componer writes the heading, gets the common movement condition from filtro and runs seccion
 * for one group of movements after another; seccion prints the group's rows and adds its sum to a
 * shared running total. The balance is printed before the withdrawals join that total, so the
 * order of the sections matters. A failed query stops the composition, and Emitir then drops the
 * partly filled text.
 */
#include "reportes/ReporteJornada.h"

#include <QVariant>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy HH:mm:ss");
constexpr int kEtiquetaCorta = 19;

// SUM over amounts that are all null gives null, which counts here as zero.
Monto montoDe(clsRecordset& rs, const QString& campo) { return rs.EsNulo(campo) ? Monto() : rs.MontoCampo(campo); }

// A payment form's first three letters in front of a label, unless the
// movement has none.
QString conForma(const QString& forma, const QString& texto) {
  const QString f = forma.trimmed();
  if (f.isEmpty() || f == CajaVentas::FormaDePagoNoAplica()) return texto;
  // "EFECTIVO" and "Venta" give "EFE Venta", which EnNombrePropio later turns into "Efe Venta".
  return f.left(3) + u' ' + texto;
}

}  // namespace

ReporteJornada::ReporteJornada(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

// Everything is lowered first, then the first character after a space is raised: "PAGO DE LUZ"
// gives "Pago De Luz". A sign or digit uses up that place, so "(VENTA)" gives "(venta)".
QString ReporteJornada::EnNombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

bool ReporteJornada::SinGastosPermitido(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // The type, text and length read are discarded; only the result of the look-up counts.
  return db.Get_Variable(kVariableSinGastos, tipo, texto, largo);
}

QString ReporteJornada::Titulo(const Opciones& o) {
  return (o.Reimpresion ? QStringLiteral("Reimpresión ") : QString()) +
         (o.idJornada == 0 ? QStringLiteral("Estado Caja") : QStringLiteral("Cierre Jornada Caja"));
}

QString ReporteJornada::Subtitulo(const Opciones& o) const {
  if (o.idJornada > 0 && !o.Reimpresion) return QString();
  return QStringLiteral("Fecha: ") + sesion_.Ahora().toString(kFormatoFecha);
}

// The fragment follows a section's own condition in the WHERE, so it starts with AND and relies on
// the alias M. The values must stay in the order of its question marks.
bool ReporteJornada::filtro(const QString& idCaja, qint32 idJornada, Filtro& f) {
  f.sql = QStringLiteral(" AND M.idCompania = ? AND M.idSedeCompania = ? AND M.Anulado = ") + db_.Sintaxis().sFalse();
  f.valores = {sesion_.idCompania, sesion_.idSedeCompania};
  if (idJornada > 0) {
    f.sql += QStringLiteral(" AND M.idJornada = ?");
    f.valores << idJornada;
    return true;
  }
  // The current shift: the register's unstamped movements after its latest
  // closing.
  qint32 idCierre = -1, limite = 1;
  QString caja = idCaja;
  QDateTime fecha;
  Monto monto;
  if (!CajaVentas(db_, sesion_)
           .UltimoMovimientoOperacionCaja(idCierre, caja, fecha, limite, CajaVentas::OperacionCierre(), false, monto))
    return false;
  // If the last closing is movement 812, the current shift starts at 813. IS NULL also leaves out
  // later movements already stamped with a shift.
  f.sql += QStringLiteral(" AND M.idCaja = ? AND M.idJornada IS NULL AND M.idMovimiento > ?");
  f.valores << idCaja << idCierre;
  return true;
}

// Each printed row sums the movements that share kind, invoiced state, payment form, sign,
// purchase and account concept. When the query succeeds, the sum reaches total even if no sum line
// is printed.
bool ReporteJornada::seccion(clsTextoPlanoLongitudFija& t, const Filtro& f, const QString& titulo,
                             const QString& etiqueta, const QString& condicion, Monto& suma, Monto& total, Movido* movido) {
  const QString facturada = QStringLiteral("CASE WHEN D.idVenta IS NULL THEN 0 ELSE 1 END");
  // Grouping by sign keeps money in and money out apart: sales of 500 and refunds of -20 print as
  // two rows, not as 480, and movido can count each row on one side.
  const QString signo = QStringLiteral("CASE WHEN M.Monto < 0 THEN -1 ELSE 1 END");
  // DISTINCT gives a sale one row in D at most; a sale with two documents would otherwise be
  // joined twice and its amount doubled in the SUM.
  const QString sql = QStringLiteral("SELECT O.Descripcion AS Operacion, ") + facturada +
                      QStringLiteral(" AS Facturada, ") + QStringLiteral("M.idFormaDePago AS Forma, ") + signo +
                      QStringLiteral(
                          " AS Signo, C.Descripcion AS Compra, MC.Concepto AS ConceptoCuenta, SUM(M.Monto) AS Total "
                          "FROM MovimientoCaja M LEFT JOIN OperacionCaja O ON O.idOperacionCaja = M.idOperacionCaja "
                          "LEFT JOIN (SELECT DISTINCT idVenta FROM Documentos WHERE Tipo IN (0, 6)) D "
                          "ON D.idVenta = M.idVenta "
                          "LEFT JOIN Compras C ON C.idCompra = M.idCompra "
                          "LEFT JOIN MovimientoCuenta MC ON MC.idMovimientoCuenta = M.idMovimientoCuenta "
                          "WHERE ") +
                      condicion + f.sql + QStringLiteral(" GROUP BY O.Descripcion, ") + facturada +
                      QStringLiteral(", M.idFormaDePago, ") + signo +
                      QStringLiteral(
                          ", C.Descripcion, MC.Concepto ORDER BY O.Descripcion, Facturada, M.idFormaDePago, Signo, "
                          "C.Descripcion, MC.Concepto");
  // The section's condition comes before the filter in the SQL, so its value must come first. A
  // condition may hold one question mark at most, and it is bound to the purchase kind.
  QVariantList valores = {kOperacionCompra};
  if (!condicion.contains(u'?')) valores.clear();
  valores += f.valores;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return false;

  suma = Monto();
  int filas = 0;
  if (!titulo.isEmpty()) t.AgregarLineaSimple(titulo);
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto monto = montoDe(rs, QStringLiteral("Total"));
    QString texto;
    // The label comes from the purchase, else the account concept, else the kind. Only the first
    // two are cut to 19 characters.
    if (!rs.EsNulo(QStringLiteral("Compra")))
      texto = rs.Texto(QStringLiteral("Compra")).left(kEtiquetaCorta);
    else if (!rs.EsNulo(QStringLiteral("ConceptoCuenta")))
      texto = rs.Texto(QStringLiteral("ConceptoCuenta")).left(kEtiquetaCorta);
    else
      texto = rs.Texto(QStringLiteral("Operacion"));
    // A movement left without a label is named as a sale: whether it is invoiced and its sign
    // choose one of four names, so an uninvoiced -20 reads "Reverso Venta".
    if (texto.isEmpty()) {
      const bool negativo = monto < Monto();
      if (rs.Entero(QStringLiteral("Facturada")) == 0)
        texto = negativo ? QStringLiteral("Reverso Venta") : QStringLiteral("Venta");
      else
        texto = negativo ? QStringLiteral("Devolución") : QStringLiteral("Facturación");
    }
    t.AgregarLineaValor(EnNombrePropio(conForma(rs.Texto(QStringLiteral("Forma")), texto)), monto);
    suma = suma + monto;
    if (movido) {
      Monto& lado = monto < Monto() ? movido->egresos : movido->ingresos;
      lado = lado + monto;
    }
    ++filas;
  }
  if (!(suma == Monto()) && filas > 1) t.AgregarHR(QStringLiteral("-"), true);
  // A single row needs no sum line. With no rows, a titled section still prints a sum of zero
  // while an untitled one prints nothing. Rows of 100 and -100 under a title print the zero sum,
  // but without the rule above it.
  if ((!titulo.isEmpty() || !(suma == Monto())) && filas != 1) {
    t.AgregarLineaValor(QStringLiteral("Suma ") + (etiqueta.isEmpty() ? QStringLiteral("SubTotal") : etiqueta), suma);
    t.AgregarLineaEnBlanco();
  }
  total = total + suma;
  return true;
}

// Sums the shift's movements again by payment form and point of sale, without touching the
// report's total. COALESCE treats a null form as an empty one, because comparing null would drop
// the row.
bool ReporteJornada::conciliacion(clsTextoPlanoLongitudFija& t, const Filtro& f) {
  const QString sql = QStringLiteral(
                          "SELECT M.idFormaDePago AS Forma, M.idPuntoVenta AS Punto, SUM(M.Monto) AS Total "
                          "FROM MovimientoCaja M WHERE COALESCE(M.idFormaDePago, '') <> ?") +
                      f.sql +
                      QStringLiteral(
                          " GROUP BY M.idFormaDePago, M.idPuntoVenta ORDER BY M.idFormaDePago, "
                          "M.idPuntoVenta");
  QVariantList valores = {CajaVentas::FormaDePagoNoAplica()};
  valores += f.valores;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return false;
  t.AgregarLineaEnBlanco();
  t.AgregarLineaSimple(QStringLiteral("CONCILIACIÓN MEDIOS DE PAGO"), clsTextoPlanoLongitudFija::alCentrado,
                       QStringLiteral("-"));
  Monto suma;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString forma = rs.Texto(QStringLiteral("Forma"));
    const QString punto = rs.Texto(QStringLiteral("Punto"));
    // "EFECTIVO" at point "P01" becomes "EFE P01"; without a point the form is shown in full.
    const QString texto = punto.isEmpty() ? forma : forma.left(3) + u' ' + punto;
    const Monto monto = montoDe(rs, QStringLiteral("Total"));
    t.AgregarLineaValor(EnNombrePropio(texto), monto);
    suma = suma + monto;
  }
  if (!(suma == Monto())) t.AgregarHR(QStringLiteral("-"), true);
  t.AgregarLineaValor(QStringLiteral("Suma Medios de Pago"), suma);
  return true;
}

bool ReporteJornada::Componer(const QString& idCaja, const Opciones& o, clsTextoPlanoLongitudFija& t) {
  const QString guion = QStringLiteral("-");
  if (o.idJornada > 0) {
    clsRecordset rs;
    // The shift must belong to the session's company and branch; otherwise no row comes back and
    // nothing is composed.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCaja, FechaApertura, FechaCierre, NumeroMovimientos, "
                                         "CierreRealizadoPor FROM JornadaCaja WHERE idJornada = ? AND idCompania = ? "
                                         "AND idSedeCompania = ?"),
                          {o.idJornada, sesion_.idCompania, sesion_.idSedeCompania},
                          {.soloAvance = true, .avisarError = false}) ||
        rs.Eof())
      return false;
    t.AgregarLineaSimple(QStringLiteral("REPORTE JORNADA ") + QString::number(o.idJornada),
                         clsTextoPlanoLongitudFija::alCentrado, guion);
    t.AgregarLineaSimple(QStringLiteral("Caja  : ") + rs.Texto(QStringLiteral("idCaja")));
    t.AgregarLineaSimple(QStringLiteral("Desde : ") +
                         rs.FechaHora(QStringLiteral("FechaApertura")).toString(kFormatoFecha));
    t.AgregarLineaSimple(QStringLiteral("Hasta : ") +
                         rs.FechaHora(QStringLiteral("FechaCierre")).toString(kFormatoFecha));
    t.AgregarLineaSimple(QStringLiteral("Mov.  : ") + QString::number(rs.Entero(QStringLiteral("NumeroMovimientos"))));
    t.AgregarLineaSimple(QStringLiteral("Cierra: ") + rs.Texto(QStringLiteral("CierreRealizadoPor")));
    t.AgregarHR(guion);
  } else {
    t.AgregarLineaSimple(QStringLiteral("ESTADO CAJA: ") + o.NombreCaja, clsTextoPlanoLongitudFija::alCentrado, guion);
  }

  Filtro f;
  if (!filtro(idCaja, o.idJornada, f)) return false;
  const bool gastos = o.IncluirGastos;
  // The kinds are left-joined, so this holds for a movement without a kind and for one whose kind
  // has no row.
  const QString sinTipo = QStringLiteral("O.idOperacionCaja IS NULL");
  // The closing's own two movements (no payment form) take the fund out,
  // whatever direction their kinds were given: the float left for the next
  // shift is a withdrawal, never an expense of the shift.
  const QString delCierre =
      QStringLiteral("COALESCE(M.idFormaDePago, '') = ") + db_.Sintaxis().Strg(CajaVentas::FormaDePagoNoAplica());
  // COALESCE lets movements without a kind count as ordinary. The one in delCierre keeps a null
  // payment form from making the NOT null, which would leave the row out.
  const QString ordinario =
      QStringLiteral("COALESCE(O.DireccionFondo, 0) = 0 AND NOT (") + delCierre + QStringLiteral(")");
  Monto total, a, b, c, d, e, r;
  // The invoiced sales' section also holds the money handed back on them (a
  // refund, the change): it is printed there with its sign, but it is money
  // out of the register, so the totals count it among the outgoings.
  Movido movido;
  // The opening gets no movido, so it enters total but neither ingresos nor egresos; it has its
  // own line in the totals.
  bool ok = seccion(t, f, QString(), QStringLiteral("Apertura"), QStringLiteral("M.Monto > 0 AND O.DireccionFondo = 1"),
                    a, total) &&
            seccion(t, f, QStringLiteral("INGRESOS CAJA"), QStringLiteral("Facturación"),
                    sinTipo + QStringLiteral(" AND D.idVenta IS NOT NULL"), b, total, &movido);
  if (ok && gastos)
    ok = seccion(t, f, QString(), QStringLiteral("Otros Ingresos"),
                 QStringLiteral("M.Monto > 0 AND ") + ordinario + QStringLiteral(" AND D.idVenta IS NULL"), c, total, &movido);
  if (!ok) return false;
  t.AgregarLineaEnBlanco();
  ok = seccion(t, f, QStringLiteral("EGRESOS CAJA"), QStringLiteral("Compras"),
               QStringLiteral("M.Monto < 0 AND ") + ordinario + QStringLiteral(" AND O.idOperacionCaja = ?"), d, total, &movido);
  if (ok && gastos)
    // A sale's money handed back before it was invoiced (its reverse, its
    // change) is an outgoing like the sale's money in is an incoming:
    // left out, the balance to square would not be the register's.
    ok = seccion(t, f, QString(), QStringLiteral("Otros Egresos"),
                 QStringLiteral("M.Monto < 0 AND ") + ordinario +
                     QStringLiteral(" AND ((O.idOperacionCaja IS NOT NULL AND O.idOperacionCaja <> ?) OR (") + sinTipo +
                     QStringLiteral(" AND D.idVenta IS NULL))"),
                 e, total, &movido);
  if (!ok) return false;
  if (gastos && SinGastosPermitido(db_)) {
    t.AgregarLineaEnBlanco();
    t.AgregarLineaValor(QStringLiteral("Total Ventas - Gastos"), c + e);
  }
  t.AgregarLineaSimple(QStringLiteral("TOTAL JORNADA DE CAJA"));
  // With an opening of 100, sales of 500, refunds of -20 and a purchase of -80, these lines read
  // 100, 500 and -100, and the balance reads 500, the sum of the three.
  t.AgregarLineaValor(QStringLiteral("Apertura y sobrante"), a);
  t.AgregarLineaValor(QStringLiteral("Total Ingresos"), movido.ingresos);
  t.AgregarLineaValor(QStringLiteral("Total Egresos"), movido.egresos);
  t.AgregarHR(guion, true);
  t.AgregarLineaValor(QStringLiteral("Saldo a cuadrar"), total);
  t.AgregarLineaEnBlanco();
  if (gastos) {
    // This must run after the balance is printed, because seccion adds the withdrawals to total
    // too. The brackets around the OR are needed, since the filter is appended with AND.
    if (!seccion(t, f, QStringLiteral("RETIROS DE FONDOS"), QStringLiteral("Retiro"),
                 QStringLiteral("M.Monto < 0 AND (O.DireccionFondo = -1 OR ") + delCierre + QStringLiteral(")"), r,
                 total) ||
        !conciliacion(t, f))
      return false;
  }
  t.AgregarHR(guion);
  return true;
}

ReporteJornada::Destino ReporteJornada::Emitir(const QString& idCaja, const Opciones& o, int anchoTexto,
                                               IImpresoraNoFiscalCaja* fiscal, IServicioReportes* servicio,
                                               IVistaTextoCaja* vista) {
  clsTextoPlanoLongitudFija t;
  // Decided once, so that the width used to compose and the output chosen afterwards agree.
  const bool alaFiscal = fiscal && fiscal->Habilitada();
  t.AnchoMaximo(alaFiscal ? fiscal->Ancho() : anchoTexto);
  if (!Componer(idCaja, o, t)) return Destino::Fallido;
  // A fiscal printer that refuses the text ends in Fallido; neither the service nor the screen is
  // tried after it.
  if (alaFiscal) return fiscal->ImprimirTextoNoFiscal(t.salida()) ? Destino::Fiscal : Destino::Fallido;
  const std::shared_ptr<IServicioReportes> reportes = servicio ? nullptr : Servicio<IServicioReportes>();
  if ((servicio ? servicio : reportes.get())->Disponible())
    return t.Reportar(db_, Titulo(o), Subtitulo(o), kReporteCierre, servicio) ? Destino::Reportes : Destino::Fallido;
  // No printer for it: the cashier still sees what it would print.
  const std::shared_ptr<IVistaTextoCaja> instalada = vista ? nullptr : Servicio<IVistaTextoCaja>();
  return (vista ? vista : instalada.get())->Mostrar(Titulo(o), Subtitulo(o), t.Lineas()) ? Destino::Pantalla
                                                                                          : Destino::SinDestino;
}

bool ReporteJornada::Imprimir(const QString& idCaja, const Opciones& o, int anchoTexto, IImpresoraNoFiscalCaja* fiscal,
                              IServicioReportes* servicio, IVistaTextoCaja* vista) {
  const Destino d = Emitir(idCaja, o, anchoTexto, fiscal, servicio, vista);
  return d != Destino::SinDestino && d != Destino::Fallido;
}
