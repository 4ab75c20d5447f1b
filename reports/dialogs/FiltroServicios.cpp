/*
 * Turns the choices of the services filter into one SQL condition and a text that describes it.
 * All functions are static and keep no state: the caller fills a Seleccion, may let AplicarPreset
 * change it, and passes it with a Contexto to Condicion or Descriptor. Condicion first replaces
 * the caller's column names with admitted ones, then joins its parts with AND and ends with the
 * period. Descriptor calls Condicion for the date basis but words the filters itself, so a change
 * to what a combo position means has to be made in both, and in Opciones, which fixes the order of
 * the positions.
 */
#include "FiltroServicios.h"

#include <QDateTime>

#include "clsSQLSyntaxEngine.h"

namespace {

// Appends a part after the separator, which becomes " AND " from then on.
void agregar(QString& texto, QString& separador, const QString& parte) {
  // The separator starts out empty, so the first part gets no leading AND: adding A and then B
  // gives "A AND B". Each text being built needs a separator of its own.
  texto += separador + parte;
  separador = QStringLiteral(" AND ");
}

// The end is exclusive, so a row dated exactly hasta is left out. Both limits are pasted as they
// come and must already be SQL literals.
QString rango(const QString& campo, const QString& desde, const QString& hasta) {
  return QStringLiteral(" (") + campo + QStringLiteral(">=") + desde + QStringLiteral(" AND ") + campo +
         QStringLiteral("<") + hasta + QStringLiteral(") ");
}

}  // namespace

// The first name in each list is the default that Columna falls back to, so the order matters
// where a place admits two, as FechaCuotaVenta does.
QStringList FiltroServicios::ColumnasPermitidas(Lugar lugar) {
  switch (lugar) {
    case Lugar::CuotaIdVenta: return {QStringLiteral("OC.idVenta")};
    case Lugar::CuotaIdMovimientoCuenta: return {QStringLiteral("OC.idMovimientoCuenta")};
    case Lugar::PagoComision: return {QStringLiteral("P.idPagoComision")};
    case Lugar::FechaOrden: return {QStringLiteral("O.FechaCreacion")};
    case Lugar::FechaCuotaVenta: return {QStringLiteral("V2.FechaValidacion"), QStringLiteral("V2.Fecha")};
    case Lugar::FechaCuotaRecibo: return {QStringLiteral("MC.Fecha")};
  }
  return {};
}

// Returns the spelling of the list and not the caller's text, so what the caller wrote never
// reaches the SQL. For FechaCuotaVenta, " v2.fecha " gives "V2.Fecha", while "X.Fecha" gives the
// default "V2.FechaValidacion".
QString FiltroServicios::Columna(Lugar lugar, const QString& pedida) {
  const QStringList permitidas = ColumnasPermitidas(lugar);
  const QString limpia = pedida.trimmed();
  for (const QString& c : permitidas)
    if (c.compare(limpia, Qt::CaseInsensitive) == 0) return c;
  // value(0) yields an empty text if the list is empty, where at(0) would be out of range.
  return permitidas.value(0);
}

// A column added to Columnas must be copied here too; otherwise it keeps its default and the
// caller's choice is lost without notice.
FiltroServicios::Columnas FiltroServicios::Validadas(const Columnas& p) {
  Columnas c;
  c.cuotaIdVenta = Columna(Lugar::CuotaIdVenta, p.cuotaIdVenta);
  c.cuotaIdMovimientoCuenta = Columna(Lugar::CuotaIdMovimientoCuenta, p.cuotaIdMovimientoCuenta);
  c.pagoComision = Columna(Lugar::PagoComision, p.pagoComision);
  c.fechaOrden = Columna(Lugar::FechaOrden, p.fechaOrden);
  c.fechaCuotaVenta = Columna(Lugar::FechaCuotaVenta, p.fechaCuotaVenta);
  c.fechaCuotaRecibo = Columna(Lugar::FechaCuotaRecibo, p.fechaCuotaRecibo);
  return c;
}

// Parts are added only for combos that narrow something, and the period comes last in either
// branch, so the closing parentheses are never empty.
QString FiltroServicios::Condicion(const clsSQLSyntaxEngine& sql, const Seleccion& s, const Contexto& ctx,
                                   QString* baseFecha) {
  const Columnas col = Validadas(ctx.columnas);
  QString t;
  QString sep;
  // Only for indexes 0 to 4, since codigo holds five entries.
  auto lit = [&](int i) { return sql.Strg(s.codigo[i]); };

  if (s.elegido(kItem)) agregar(t, sep, QStringLiteral("D.idItem = ") + lit(kItem));
  if (!ctx.subSelect) {
    if (s.elegido(kServidor)) agregar(t, sep, QStringLiteral("P.idPersonal = ") + lit(kServidor));
    if (s.elegido(kRol)) agregar(t, sep, QStringLiteral("P.idRol = ") + lit(kRol));
  } else if (s.elegido(kServidor) || s.elegido(kRol)) {
    // The inner condition has its own separator. With both a server and a role chosen, the two
    // tests sit in one subquery and must hold for the same staff row, not for two different people
    // on the line.
    QString interior;
    QString sepInterior;
    if (s.elegido(kServidor)) agregar(interior, sepInterior, QStringLiteral("P.idPersonal = ") + lit(kServidor));
    if (s.elegido(kRol)) agregar(interior, sepInterior, QStringLiteral("P.idRol = ") + lit(kRol));
    agregar(t, sep,
            QStringLiteral(" D.idOrdenServicioDetalle IN ( SELECT P.idOrdenServicioDetalle FROM "
                           "OrdenServiciosDetallePersonal P WHERE ") +
                interior + QStringLiteral(" )"));
  }

  // A department wins over a class: with both chosen the class adds nothing. Descriptor follows
  // the same rule.
  if (s.elegido(kDepartamento)) {
    agregar(t, sep,
            QStringLiteral(" D.idItem IN (SELECT idItem FROM Items WHERE idDepartamento = ") + lit(kDepartamento) +
                QStringLiteral(") "));
  } else if (s.elegido(kClase)) {
    // Goes from the class to its departments and from those to their items, as the class is looked
    // up in Departamentos.
    agregar(t, sep,
            QStringLiteral(" D.idItem IN (SELECT idItem FROM Items WHERE idDepartamento IN (SELECT idDepartamento "
                           "FROM Departamentos WHERE ClaseDepartamento = ") +
                lit(kClase) + QStringLiteral(")) "));
  }

  // Combos backed by a yes/no column of the order. Position 1 ("Si") asks for true and 2 ("No")
  // for false; 0 adds nothing. A fresh Seleccion has kAbierta at 1, so it asks for open orders
  // unless that is changed.
  static const struct { int indice; const char* campo; } banderas[] = {
      {kInsumosPendientes, "O.TieneInsumosCostoCero"}, {kFinanciamiento, "O.TieneVariasCuotas"},
      {kCuotasFacturadas, "O.TieneCuotasFacturadas"},  {kCuotasAbonadas, "O.TieneCuotasAbonadas"},
      {kDesdeVenta, "O.DesdeVenta"},                   {kAbierta, "O.Abierto"},
      {kCerrada, "O.Cerrado"}};
  for (const auto& b : banderas) {
    const int p = s.posicion[b.indice];
    if (p == 1 || p == 2)
      agregar(t, sep, QLatin1String(b.campo) + QStringLiteral(" = ") + (p == 1 ? sql.sTrue() : sql.sFalse()) + u' ');
  }

  // Being invoiced is read from whether idVenta is null, not from a flag, which keeps this combo
  // out of the table above.
  if (s.posicion[kOrdenFacturada] == 1) agregar(t, sep, QStringLiteral("O.idVenta IS NOT NULL "));
  if (s.posicion[kOrdenFacturada] == 2) agregar(t, sep, QStringLiteral("O.idVenta IS NULL "));
  if (s.posicion[kComisiones] == 1) agregar(t, sep, col.pagoComision + QStringLiteral(" IS NOT NULL "));
  if (s.posicion[kComisiones] == 2) agregar(t, sep, col.pagoComision + QStringLiteral(" IS NULL "));

  // The three choices don't overlap: an instalment with both a receipt movement and a sale counts
  // as invoiced only, because the receipt choice also demands that the sale be null.
  const QString& r = col.cuotaIdMovimientoCuenta;
  const QString& v = col.cuotaIdVenta;
  switch (s.posicion[kCuotas]) {
    case kAbonadasRecibo:
      agregar(t, sep, r + QStringLiteral(" IS NOT NULL AND ") + v + QStringLiteral(" IS NULL "));
      break;
    case kFacturadas: agregar(t, sep, v + QStringLiteral(" IS NOT NULL ")); break;
    case kSinAbonarNiFacturar:
      agregar(t, sep, r + QStringLiteral(" IS NULL AND ") + v + QStringLiteral(" IS NULL "));
      break;
    default: break;
  }

  // From the first day inclusive to the day after the last, exclusive.
  const QString desde = sql.Fecha(QDateTime(ctx.desde, QTime(0, 0)));
  // For a period ending on 31 January the limit is 1 February at 00:00, so rows from any hour of
  // the 31st are kept.
  const QString hasta = sql.Fecha(QDateTime(ctx.hasta.addDays(1), QTime(0, 0)));
  QString base;
  const int cuotas = s.posicion[kCuotas];
  // Instalments neither paid nor invoiced have no receipt or sale to take a date from, so that
  // choice goes by the order's date even when the sales and receipts option is on.
  if (!ctx.forzarFechaOrden && s.fechaVentasRecibos && cuotas != kSinAbonarNiFacturar &&
      (cuotas == kTodasCuotas || cuotas == kAbonadasRecibo || cuotas == kFacturadas)) {
    if (cuotas == kTodasCuotas) {
      // The outer parentheses hold the OR together. AND binds tighter, so without them a row
      // within the sale dates would pass whatever the other filters say.
      agregar(t, sep,
              QStringLiteral("(") + rango(col.fechaCuotaRecibo, desde, hasta) + QStringLiteral(" OR ") +
                  rango(col.fechaCuotaVenta, desde, hasta) + QStringLiteral(") "));
      base = QStringLiteral("Filtrado según fecha de factura o recibo");
    } else if (cuotas == kAbonadasRecibo) {
      agregar(t, sep, rango(col.fechaCuotaRecibo, desde, hasta));
      base = QStringLiteral("Filtrado según fecha de recibo");
    } else {
      agregar(t, sep, rango(col.fechaCuotaVenta, desde, hasta));
      base = QStringLiteral("Filtrado según fecha de venta");
    }
  } else {
    agregar(t, sep, rango(col.fechaOrden, desde, hasta));
    base = QString::fromUtf8("Filtrado según fecha de creación de la orden");
  }
  // baseFecha is optional and may be null.
  if (baseFecha) *baseFecha = base;
  // Wrapped in parentheses and blanks so that the caller can join it to other conditions.
  return QStringLiteral(" (") + t + QStringLiteral(") ");
}

// Runs Condicion only for the date basis and drops the condition itself, so the text can't name a
// different date from the one filtered on.
QString FiltroServicios::Descriptor(const clsSQLSyntaxEngine& sql, const Seleccion& s, const Contexto& c) {
  QString base;
  Condicion(sql, s, c, &base);
  QStringList partes;
  // In the order of indexes 0 to 3, as the loop uses the combo index to pick the name.
  static const char* const nombres[] = {"Servicio", "Servidor", "Rol", "Departamento"};
  for (int i = kItem; i <= kDepartamento; ++i)
    if (s.elegido(i)) partes << QLatin1String(nombres[i]) + QStringLiteral(": ") + s.codigo[i];
  // The class filters only when no department is chosen, as the condition.
  if (s.elegido(kClase) && !s.elegido(kDepartamento)) partes << QStringLiteral("Clase: ") + s.codigo[kClase];

  // The order here is the order of the phrases in the text. kCuotas has three narrowing positions
  // instead of two, so its texts are null and the loop handles it apart.
  static const struct { int indice; const char* uno; const char* dos; } textos[] = {
      {kAbierta, "Servicios Abiertos", "Servicios NO abiertos"},
      {kCerrada, "Servicios Cerrados", "Servicios NO cerrados"},
      {kOrdenFacturada, "Ordenes de servicios facturadas", "Ordenes de servicios NO facturadas"},
      {kComisiones, "Servicios con comisiones pagadas", "Servicios con comisiones SIN pagar"},
      {kCuotas, nullptr, nullptr},
      {kInsumosPendientes, "Servicios con insumos pendientes", "Servicios SIN insumos pendientes"},
      {kFinanciamiento, "Servicios con financiamiento", "Servicios SIN financiamiento"},
      {kCuotasFacturadas, "Servicios con cuotas facturadas", "Servicios SIN cuotas facturadas"},
      {kCuotasAbonadas, "Servicios con cuotas abonadas", "Servicios SIN cuotas abonadas"},
      {kDesdeVenta, "Servicios generados desde ventas", "Servicios NO generados desde ventas"}};
  for (const auto& t : textos) {
    const int p = s.posicion[t.indice];
    if (t.indice == kCuotas) {
      if (p == 1) partes << QStringLiteral("Solo cuotas abonadas con recibo");
      if (p == 2) partes << QStringLiteral("Solo cuotas facturadas");
      if (p == 3) partes << QStringLiteral("Solo cuotas pendientes de pago");
      // Skips the general case, which would read the null texts of this entry.
      continue;
    }
    if (p == 1) partes << QLatin1String(t.uno);
    if (p == 2) partes << QLatin1String(t.dos);
  }
  // A fresh Seleccion gives "Filtrado según fecha de factura o recibo", the line break and
  // "Servicios Abiertos". With no filter chosen nothing follows the break.
  return base + QStringLiteral("\r\n") + partes.join(QStringLiteral(", "));
}

// Changes the selection in place and returns what the dialog should lock. An unknown or empty
// preset changes nothing and locks nothing. The caller has to carry forzarFechaOrden into the
// Contexto, since Condicion reads it only there.
FiltroServicios::EfectoPreset FiltroServicios::AplicarPreset(const QString& preset, Seleccion& s) {
  EfectoPreset e;
  const QString p = preset.trimmed().toLower();
  if (p == QLatin1String("serviciosfacturados")) {
    s.posicion[kCuotas] = kFacturadas;
    // The open-order box is greyed here, so it must not narrow the list: a
    // visit billed at the till makes an order that is closed at once and
    // was never open, and it is an invoiced service all the same.
    s.posicion[kAbierta] = 0;
    // Locking a combo doesn't reset it: only kCuotas and kAbierta are set here, and the others
    // keep the position they came with.
    e.deshabilitados = {kAbierta, kCerrada, kOrdenFacturada, kComisiones, kCuotas};
    e.opcionesFechaDeshabilitadas = true;
  } else if (p == QLatin1String("relacioninsumos")) {
    // Makes Condicion use the order's date whatever the instalment choice or the date option.
    e.forzarFechaOrden = true;
    e.deshabilitados = {kComisiones, kCuotas};
    e.opcionesFechaDeshabilitadas = true;
  } else if (p == QLatin1String("actividadpersonal")) {
    s.posicion[kCuotas] = kFacturadas;
    // The staff's work of the day is mostly billed by the end of it, and an
    // order billed at once (at the till, or before anyone marked it open)
    // was never open: the report starts from every order, and the user may
    // still narrow it to the open ones.
    s.posicion[kAbierta] = 0;
  }
  return e;
}

// Gives a one-column list for the code combos 0 to 4 and an empty text for the rest, whose choices
// come from Opciones.
QString FiltroServicios::ConsultaLista(const clsSQLSyntaxEngine& sql, int indice) {
  switch (indice) {
    case kItem: return QStringLiteral("SELECT idItem FROM Items WHERE TipoItem = 2");
    case kServidor: return QStringLiteral("SELECT idPersonal FROM Personal WHERE Estado_Servicio = 1");
    case kRol: return QStringLiteral("SELECT idRol FROM RolesServicio WHERE Activo = ") + sql.sTrue();
    case kDepartamento:
      return QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE EsServicio = ") + sql.sTrue();
    case kClase:
      // DISTINCT because several departments can share a class.
      return QStringLiteral("SELECT DISTINCT ClaseDepartamento FROM Departamentos WHERE EsServicio = ") +
             sql.sTrue();
    default: return {};
  }
}

// The order of the entries is a contract: Condicion and Descriptor read positions, not texts, and
// those of kCuotas must match the Cuotas enum.
QStringList FiltroServicios::Opciones(int indice) {
  switch (indice) {
    case kComisiones:
      return {QStringLiteral("Todos"), QStringLiteral("Comisiones pagadas"), QStringLiteral("Comisiones Pendientes")};
    case kCuotas:
      return {QStringLiteral("Todas las cuotas"), QStringLiteral("Cuotas abonadas con recibo"),
              QStringLiteral("Cuotas facturadas"), QStringLiteral("Cuotas sin abonar ni facturar")};
    default:
      // Relies on the yes/no combos having consecutive indexes, 5 to 12.
      if (indice >= kInsumosPendientes && indice <= kOrdenFacturada)
        return {QStringLiteral("Todos"), QStringLiteral("Si"), QStringLiteral("No")};
      // Code combos get just the entry for position 0.
      return {QStringLiteral("(Todos)")};
  }
}

QString FiltroServicios::Etiqueta(int indice) {
  // Listed in the order of Indice, so a new combo needs its label at the same place.
  static const char* const e[kNumeroCombos] = {"Código de Item:",
                                               "Servidor:",
                                               "Rol:",
                                               "Departamento:",
                                               "Clase:",
                                               "Servicios con insumos pendientes:",
                                               "Servicios con financiamiento:",
                                               "Servicios con cuotas facturadas:",
                                               "Servicios con cuotas abonadas:",
                                               "Servicios generados desde ventas:",
                                               "Orden Abierta:",
                                               "Orden Cerrada:",
                                               "Toda la orden facturada:",
                                               "Situación pago comisiones:",
                                               "Cuotas facturadas o con recibo:"};
  return indice >= 0 && indice < kNumeroCombos ? QString::fromUtf8(e[indice]) : QString();
}
