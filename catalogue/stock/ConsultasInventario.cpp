/*
 * Answers questions about departments, items, their presentations, serials and receiving
 * warehouses for one inventory on one connection, which the constructor fixes for the life of the
 * object. Codes go through the syntax engine before they are bound or written into a statement,
 * and rows are copied out of the recordset into plain results. The queries that return a list, a
 * text or a record do not tell a failed statement from no rows. The one path that writes runs from
 * AsegurarItemConcepto through asegurarUnidadPredeterminada to the unit's inventory rows, in that
 * order because each step needs the row before it.
 */
#include "stock/ConsultasInventario.h"

#include <array>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "stock/AvisosInventario.h"
#include "stock/UnidadesInventario.h"

namespace {

// The operations a presentation must be available for; a negative value
// leaves that operation out of the filter.
struct FiltroDisponible {
  // Joined into the SQL as text, so it has to stay a literal of this code and name a column of
  // VistaItemsUnidades.
  const char* columna;
  // Compared for equality, so 0 does not mean "no matter": it asks for presentations where the
  // operation is switched off.
  qint32 valor;
};

// The parameters run entrada, salida, traslado, venta, ajuste, while the rows put venta before
// traslado. All five are qint32, so two arguments swapped by a caller compile without complaint
// and filter on the wrong column.
std::array<FiltroDisponible, 5> filtrosDisponibles(qint32 entrada, qint32 salida, qint32 traslado, qint32 venta,
                                                   qint32 ajuste) {
  return {{{"DisponibleEntrada", entrada},
           {"DisponibleSalida", salida},
           {"DisponibleVenta", venta},
           {"DisponibleTraslado", traslado},
           {"DisponibleAjuste", ajuste}}};
}

}  // namespace

ConsultasInventario::ConsultasInventario(clsDB& db, const QString& inventario) : db_(db), inv_(inventario) {
  // The current inventory is looked up once. An object kept while the company's inventory changes
  // goes on querying the earlier one.
  if (inv_.isEmpty()) inv_ = Servicio<ServiciosCompania>()->DatosCompania().Inv;
}

// With porItem, codigo is an item's code and the department is reached through Items; otherwise it
// is the department's own code. Existe is set only after a row was read, so callers test it before
// trusting the other fields; it does not tell an unknown code from a failed query.
typeDatosDepartamento ConsultasInventario::DatosDepartamento(const QString& codigo, bool porItem) {
  typeDatosDepartamento d;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  const QString sql =
      porItem ? QStringLiteral("SELECT D.* FROM Departamentos D INNER JOIN Items I ON (I.idDepartamento = "
                               "D.idDepartamento) WHERE I.idItem = ?")
              : QStringLiteral("SELECT D.* FROM Departamentos D WHERE D.idDepartamento = ?");
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(codigo, false)}) || rs.Eof()) return d;
  d.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  d.Existe = true;
  const bool verdad = true;
  // Flags are compared with the value the syntax engine gives for true and not with a fixed 1, so
  // the test follows the database in use.
  auto esVerdad = [&](const char* campo) {
    return rs.Entero(QString::fromLatin1(campo)) == s.BoolOLEDBRs(verdad);
  };
  d.EsServicio = esVerdad("EsServicio");
  // One number holds two flags: 1 sets only DefineSeriales, 2 only RequiereSeriales, 3 sets both
  // and 0 neither.
  const qint32 seriales = rs.Entero(QStringLiteral("RequerirSeriales"));
  d.DefineSeriales = seriales == 1 || seriales == 3;
  d.RequiereSeriales = seriales > 1;
  if (d.EsServicio) {
    // Each service setting on its own: one the database lacks or leaves
    // empty keeps its default and the others are still read.
    if (rs.ExisteCampo(QStringLiteral("ServicioMaximoServidores")) &&
        !rs.EsNulo(QStringLiteral("ServicioMaximoServidores")))
      d.ServicioMaximoServidores = rs.Entero(QStringLiteral("ServicioMaximoServidores"));
    d.ServicioRequiereFinanciamiento = esVerdad("ServicioRequiereFinanciamiento");
    d.ServicioRequiereInsumos = esVerdad("ServicioRequiereInsumos");
    d.ServicioEsCambioDeItems = esVerdad("ServicioEsCambioDeItems");
  }
  d.UsoInterno = esVerdad("UsoInterno");
  d.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  // The roles are sought by the code just read from the row, because codigo may be an item's. If
  // this second query fails the rest of the result still stands, so an empty Roles does not prove
  // that the department has none.
  clsRecordset roles;
  if (db_.AbrirRsParam(roles, QStringLiteral("SELECT idRol FROM DepartamentosRoles WHERE idDepartamento = ?"),
                       {s.ValorStrg(d.idDepartamento, false)}))
    for (; !roles.Eof(); roles.MoveNext()) d.Roles << roles.Texto(QStringLiteral("idRol"));
  d.AplicaCapas = rs.Logico(QStringLiteral("AplicaCapas"));
  d.AplicaCapasObligarEtiqueta = rs.Logico(QStringLiteral("AplicaCapasObligarEtiqueta"));
  d.AplicaCapasPerecedero = rs.Logico(QStringLiteral("AplicaCapasPerecedero"));
  return d;
}

// Conditions add up: a presentation must match every operation whose value is not negative, and
// idUnidad too when it is given. The order puts the principal unit first, and
// SeleccionarPresentacion relies on that when it takes the first row.
QList<PresentacionDisponible> ConsultasInventario::PresentacionesDisponibles(const QString& idItem, qint32 entrada,
                                                                           qint32 salida, qint32 traslado,
                                                                           qint32 venta, qint32 ajuste,
                                                                           const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
      "SELECT V.idUnidad, U.Descripcion FROM VistaItemsUnidades V LEFT JOIN Unidades U ON (U.idUnidad = V.idUnidad) "
      "WHERE V.Inv = ? AND V.idItem = ?");
  // Values are bound by position, so each condition added below must append its question mark to
  // sql and its value to p in the same step.
  QVariantList p{s.ValorStrg(inv_, false), s.ValorStrg(idItem, false)};
  for (const FiltroDisponible& f : filtrosDisponibles(entrada, salida, traslado, venta, ajuste)) {
    if (f.valor < 0) continue;
    sql += QStringLiteral(" AND V.") + QString::fromLatin1(f.columna) + QStringLiteral(" = ?");
    p << QVariant(f.valor);
  }
  if (!idUnidad.isEmpty()) {
    sql += QStringLiteral(" AND V.idUnidad = ?");
    p << s.ValorStrg(idUnidad, false);
  }
  sql += QStringLiteral(" ORDER BY V.EsPrincipal DESC, V.idUnidad");
  QList<PresentacionDisponible> l;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p)) return l;
  for (; !rs.Eof(); rs.MoveNext())
    l.append({rs.Texto(QStringLiteral("idUnidad")), rs.Texto(QStringLiteral("Descripcion"))});
  return l;
}

// Asks the callback only when there is a real choice. A single candidate is returned at once, and
// without a callback the first one is taken, which is the principal unit whenever that unit passes
// the filter.
QString ConsultasInventario::SeleccionarPresentacion(const QString& idItem, qint32 entrada, qint32 salida,
                                                     qint32 traslado, qint32 venta, qint32 ajuste,
                                                     const QString& idUnidad, const ElegirPresentacion& elegir) {
  const QList<PresentacionDisponible> l =
      PresentacionesDisponibles(idItem, entrada, salida, traslado, venta, ajuste, idUnidad);
  if (l.isEmpty()) return {};
  if (l.size() == 1 || !elegir) return l.first().idUnidad;
  const int i = elegir(l, QStringLiteral("Múltiples presentaciones del Item ") + idItem.toUpper());
  // An index outside the list, such as -1, falls back on the first presentation; only an empty
  // list makes this overload return an empty code.
  return (i >= 0 && i < l.size() ? l[i] : l.first()).idUnidad;
}

// The same columns, filter and order as PresentacionesDisponibles, but with the values written
// into the text, because the list window is handed one finished statement without parameters. A
// change to either query has to be made in the other as well.
QString ConsultasInventario::SQLPresentaciones(const QString& idItem, qint32 entrada, qint32 salida,
                                               qint32 traslado, qint32 venta, qint32 ajuste,
                                               const QString& idUnidad) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
                    "SELECT V.idUnidad, U.Descripcion FROM VistaItemsUnidades V LEFT JOIN Unidades U ON (U.idUnidad = "
                    "V.idUnidad) WHERE V.Inv = ") +
                s.Strg(inv_, false) + QStringLiteral(" AND V.idItem = ") + s.Strg(idItem, false);
  for (const FiltroDisponible& f : filtrosDisponibles(entrada, salida, traslado, venta, ajuste)) {
    if (f.valor < 0) continue;
    sql += QStringLiteral(" AND V.") + QString::fromLatin1(f.columna) + QStringLiteral(" = ") +
           QString::number(f.valor);
  }
  if (!idUnidad.isEmpty()) sql += QStringLiteral(" AND V.idUnidad = ") + s.Strg(idUnidad, false);
  return sql + QStringLiteral(" ORDER BY V.EsPrincipal DESC, V.idUnidad");
}

// Leaves the choice to the list window. When that returns false the result is empty, unlike the
// callback overload, which falls back on the first presentation.
QString ConsultasInventario::SeleccionarPresentacion(const QString& idItem, qint32 entrada, qint32 salida,
                                                     qint32 traslado, qint32 venta, qint32 ajuste,
                                                     const QString& idUnidad) {
  QString unidad;
  if (!Core::PedirElementoLista(SQLPresentaciones(idItem, entrada, salida, traslado, venta, ajuste, idUnidad), unidad,
                                QStringLiteral("Seleccione la presentación del Artículo"), {}, true,
                                QStringLiteral("Múltiples presentaciones del Item ") + idItem.toUpper(), &db_))
    return {};
  return unidad;
}

// Reads ItemsUnidades directly, so the units come back whatever the inventory and whatever
// operations they are available for, the principal one first.
QStringList ConsultasInventario::UnidadesItem(const QString& idItem) {
  QStringList l;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, "
                                       "idUnidad"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}))
    return l;
  for (; !rs.Eof(); rs.MoveNext()) l << rs.Texto(QStringLiteral("idUnidad"));
  return l;
}

// Describes a unit by the smaller one it breaks into, or by simple units when it names none. The
// multiplicador output is written as soon as the unit's row is found, even if the text then comes
// back empty; when the row is not found it keeps the caller's value.
QString ConsultasInventario::DescripcionUnidadCompleta(const QString& idItem, const QString& idUnidad,
                                                       Monto* multiplicador) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql = QStringLiteral(
      "SELECT IU.idUnidad, IU.Descomponer, IU.Multiplicador, U.Abreviatura, IU.NombreCompletoPrincipal, "
      "IU.AbreviaturaPrincipal FROM ItemsUnidades IU LEFT JOIN Unidades U ON (U.idUnidad = IU.idUnidad) WHERE "
      "IU.idItem = ? AND IU.idUnidad = ?");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false)}) || rs.Eof()) return {};
  Monto mult = rs.MontoCampo(QStringLiteral("Multiplicador"));
  // A stored zero counts as 1, both in the text and in the value handed back.
  if (mult.esCero()) mult = Monto(1);
  if (multiplicador) *multiplicador = mult;
  const QString inicio = QStringLiteral("Un ") + rs.Texto(QStringLiteral("Abreviatura")) + QStringLiteral(" (") +
                         rs.Texto(QStringLiteral("idUnidad")) + QStringLiteral(") = ");
  const QString menor = rs.Texto(QStringLiteral("Descomponer"));
  // A multiplier of 1 gives no text at all, since the sentence would only say that the unit equals
  // one simple unit.
  auto enSimples = [&]() -> QString {
    if (mult == Monto(1)) return {};
    return inicio + mult.toString() + QStringLiteral(" unidades simples");
  };
  if (menor.isEmpty()) return enSimples();
  // The same statement runs again with the code from Descomponer as the unit, so both rows offer
  // the same columns.
  clsRecordset rm;
  if (!db_.AbrirRsParam(rm, sql, {s.ValorStrg(idItem, false), s.ValorStrg(menor, false)}) || rm.Eof())
    // Without the smaller unit the ratio cannot be formed: the unit is
    // described by its simple units instead.
    return enSimples();
  Monto multMenor = rm.MontoCampo(QStringLiteral("Multiplicador"));
  // Also keeps the ratio below from dividing by zero.
  if (multMenor.esCero()) multMenor = Monto(1);
  const QString corto = rm.EsNulo(QStringLiteral("NombreCompletoPrincipal"))
                            ? rm.Texto(QStringLiteral("Abreviatura"))
                            : rm.Texto(QStringLiteral("AbreviaturaPrincipal"));
  // Both amounts are in ten-thousandths, so the scale cancels out: a box of 24 that breaks into
  // packs of 6 gives 240000 / 60000 = 4. The 'g' format prints that as "4", without trailing
  // zeros, and keeps up to 15 significant digits for a ratio that does not come out even.
  const double razon = static_cast<double>(mult.diezmilesimas()) / static_cast<double>(multMenor.diezmilesimas());
  return inicio + QString::number(razon, 'g', 15) + QStringLiteral(" ") + corto + QStringLiteral(" (") + menor +
         QStringLiteral(")");
}

// The package is the item's non-principal unit with the smallest multiplier, the unit code
// deciding between equals. Only that one row is looked at; without it the result keeps its
// defaults.
typeInfoBulto ConsultasInventario::InfoBultoItem(const QString& idItem, const Monto& cantidad) {
  typeInfoBulto b;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  const QString sql = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT IU.Multiplicador, U.NombreCompleto FROM ItemsUnidades IU LEFT JOIN Unidades U ON "
                        "(U.idUnidad = IU.idUnidad) WHERE IU.idItem = ? AND IU.EsPrincipal = ") +
             s.sFalse() + QStringLiteral(" ORDER BY IU.Multiplicador, IU.idUnidad"));
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(idItem, false)}) || rs.Eof()) return b;
  const Monto mult = rs.MontoCampo(QStringLiteral("Multiplicador"));
  // Past this point the divisor is above 10000 ten-thousandths, so the division below cannot meet
  // a zero.
  if (mult <= Monto(1)) return b;
  b.EsBulto = true;
  b.NombreBulto = rs.Texto(QStringLiteral("NombreCompleto"));
  if (b.NombreBulto.isEmpty()) b.NombreBulto = QStringLiteral("Bultos");
  // The exact ratio, raised to the next whole package: 12.5 pieces in
  // dozens are two packages, not the one that rounding both first gives.
  const qint64 n = cantidad.diezmilesimas();
  const qint64 d = mult.diezmilesimas();
  // For 25 pieces in dozens, 250000 / 120000 is 2 with 10000 left over, so the count becomes 3; 24
  // pieces leave nothing over and stay at 2. A negative quantity never has a remainder above zero
  // and so is cut toward zero: -12.5 gives -1.
  qint64 bultos = n / d;
  if (n % d > 0) ++bultos;
  b.Bultos = static_cast<qint32>(bultos);
  return b;
}

bool ConsultasInventario::NombreUnidadMedida(qint32 modo, QString& nombre, QString& abreviatura) {
  switch (modo) {
    case 1:
      nombre = QStringLiteral("Kilogramo");
      abreviatura = QStringLiteral("Kg");
      return true;
    case 4:
      nombre = QStringLiteral("Metro Cuadrado");
      abreviatura = QStringLiteral("m²");
      return true;
    case 5:
      nombre = QStringLiteral("Metro Cúbico");
      abreviatura = QStringLiteral("m³");
      return true;
    default:
      // Both outputs are emptied, so a caller reusing its variables does not show the name of an
      // earlier mode.
      nombre.clear();
      abreviatura.clear();
      return false;
  }
}

// The inner joins make the text depend on the item having this unit and on its department being
// marked SonLicores; otherwise it is empty, as it is when capLic is off.
QString ConsultasInventario::TextoLicorItem(const QString& idItem, const QString& idUnidad, const Monto& cantidad,
                                           bool capLic, const QString& mascaraMoneda) {
  if (!capLic) return {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.GradoAlcoholico, I.Contenido, I.RotuloContenido, IU.Multiplicador FROM "
                                       "Items I INNER JOIN ItemsUnidades IU ON (IU.idItem = I.idItem) INNER JOIN "
                                       "Departamentos D ON (D.idDepartamento = I.idDepartamento) WHERE I.idItem = ? "
                                       "AND IU.idUnidad = ? AND D.SonLicores = ") +
                            s.sTrue(),
                        {s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false)}) ||
      rs.Eof())
    return {};
  // Quantity times simple units per presentation times content of one simple unit: 2 boxes of 12
  // at 0.75 each give 18.
  const Monto contenido =
      cantidad * rs.MontoCampo(QStringLiteral("Multiplicador")) * rs.MontoCampo(QStringLiteral("Contenido"));
  QString t = QStringLiteral("Cont: ") + FormatoValores::formatear(contenido, mascaraMoneda) +
              rs.Texto(QStringLiteral("RotuloContenido"));
  // A null degree is left out, while a stored 0 is still printed.
  if (!rs.EsNulo(QStringLiteral("GradoAlcoholico")))
    t += QStringLiteral("; Grado: ") + rs.MontoCampo(QStringLiteral("GradoAlcoholico")).toString() +
         QStringLiteral("GL");
  return t;
}

// Hidden items are left out whatever the flags. The flags add up, so asking for both
// soloSinSeriales and soloConSeriales gives two conditions that exclude each other and an empty
// list.
QStringList ConsultasInventario::CodigoItems(bool soloInventariados, bool soloSinSeriales, bool soloConSeriales) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse();
  if (soloInventariados) sql += QStringLiteral(" AND TipoItem = 0 AND Inventariar = ") + s.sTrue();
  if (soloSinSeriales) sql += QStringLiteral(" AND RequiereSeriales = ") + s.sFalse();
  if (soloConSeriales) sql += QStringLiteral(" AND RequiereSeriales = ") + s.sTrue();
  QStringList l;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql)) return l;
  for (; !rs.Eof(); rs.MoveNext()) l << rs.Texto(QStringLiteral("idItem"));
  return l;
}

// COUNT gives a row even for an unknown item, which is therefore answered as true with requiere
// false. A false return means the answer could not be read, and requiere is then left untouched.
bool ConsultasInventario::ItemRequiereSeriales(const QString& idItem, bool& requiere) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) AS N FROM Items WHERE idItem = ? AND RequiereSeriales = ") +
                            s.sTrue(),
                        {s.ValorStrg(idItem, false)}) ||
      rs.Eof())
    return false;
  requiere = rs.Entero(QStringLiteral("N")) > 0;
  return true;
}

// An unknown item returns false here, with both outputs untouched.
bool ConsultasInventario::ClaseImpuestoItem(const QString& idItem, qint32& clase, bool& exento) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ClaseI, Exento FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}) ||
      rs.Eof())
    return false;
  exento = rs.Entero(QStringLiteral("Exento")) == 1;
  // Exemption wins over the stored class: an exempt item with ClaseI 2 is reported as class 0.
  clase = exento ? 0 : rs.Entero(QStringLiteral("ClaseI"));
  return true;
}

bool ConsultasInventario::MascaraServicioItem(const QString& idItem, QString& mascara) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ServicioMascara FROM ItemServicios WHERE idItem = ?"), {item}))
    return false;
  // Only a missing ItemServicios row leads to the department's mask. An item row with an empty
  // mask is taken as it is, and the call returns true with that empty text.
  if (rs.Eof()) {
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT D.ServicioMascara FROM Departamentos D INNER JOIN Items I ON "
                                         "(I.idDepartamento = D.idDepartamento) WHERE I.idItem = ? AND D.EsServicio = ") +
                              s.sTrue(),
                          {item}) ||
        rs.Eof())
      return false;
  }
  mascara = rs.Texto(QStringLiteral("ServicioMascara"));
  return true;
}

// SeleccionarDepositoRecepcionWeb names idDeposito as the key field of its picker, so that column
// has to stay in the select list under this name.
QString ConsultasInventario::SQLDepositosRecepcionWeb(const clsSQLSyntaxEngine& s, const QString& inventario) {
  return QStringLiteral("SELECT idDeposito, Descripcion FROM Depositos WHERE Inv = ") + s.Strg(inventario, false) +
         QStringLiteral(" AND Tipo = 0 AND DisponibleEntrada = ") + s.sTrue() +
         QStringLiteral(" AND HabilitadoRecibirVWEB = ") + s.sTrue();
}

QString ConsultasInventario::SeleccionarDepositoRecepcionWeb(bool avisar) {
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("idDeposito");
  p.sqlLlenar = SQLDepositosRecepcionWeb(db_.Sintaxis(), inv_);
  p.titulo = QStringLiteral("Depósito");
  p.prompt = QStringLiteral("Seleccionar depósito o almacen de destino");
  p.permitirBuscar = false;
  p.obligarEleccion = true;
  p.llenarAsincrono = false;
  QString deposito;
  // Without candidates the picker itself says so; a cancelled one chooses
  // none either.
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, deposito)) deposito.clear();
  // The warning covers a cancelled choice as well as a lack of candidates, since both arrive here
  // as an empty code.
  if (deposito.isEmpty() && avisar) AvisosInventario::AvisarSinDepositoRecepcionWeb();
  return deposito;
}

// The statement must return a column called Codigo. Rows are gathered in a local list first, so
// codigos is replaced only when at least one was read; a failed query and an empty result both
// return false and leave it alone. Forward-only reading is enough for the single pass.
bool ConsultasInventario::CodigosDeConsulta(const QString& sql, QStringList& codigos) {
  QStringList leidos;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) leidos << rs.Texto(QStringLiteral("Codigo"));
  if (leidos.isEmpty()) return false;
  codigos = leidos;
  return true;
}

// Counts entries, including those whose serial is still blank; SerialesCompletos rejects these on
// its own.
qint32 ConsultasInventario::CantidadSeriales(const RenglonSeriales& r) {
  return static_cast<qint32>(r.Seriales.size());
}

// A line is complete when every entry has a serial and Estado 0 and their number equals
// CantidadRequerida. With 3 required, 3 good entries pass and 4 do not; a line that requires 0 and
// has no entries is complete.
void ConsultasInventario::SerialesCompletos(RenglonSeriales& r) {
  bool completo = true;
  for (const RenglonSeriales::Entrada& e : r.Seriales) {
    if (e.Serial.isEmpty() || e.Estado != 0) {
      completo = false;
      break;
    }
  }
  // More serials than the line needs are as wrong as fewer.
  r.Completo = completo && CantidadSeriales(r) == r.CantidadRequerida;
}

// With codigoFijo the item of that code is used, whether it was there already or is made now.
// Without it each successful call makes a new item under the first free code. idItem is
// overwritten on every attempt, so its value means something only when the result is true.
bool ConsultasInventario::AsegurarItemConcepto(const QString& codigoBase, const QString& descripcion,
                                               QString& idItem, const QString& codigoFijo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const bool fijo = !codigoFijo.isEmpty();
  for (int i = 0; i < 1000; ++i) {
    // The codes tried are the bare base, then base001 up to base999. The number is formatted
    // before it is joined, so a percent sign in codigoBase is not taken for a placeholder.
    idItem = fijo ? codigoFijo
                  : (i == 0 ? codigoBase : codigoBase + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    const QVariant item = s.ValorStrg(idItem, false);
    // One statement checks and inserts, so that two stations asking at once
    // get one item between them.
    qint32 n = 0;
    const bool ok = db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Items (idItem, Descripcion, Exento, ClaseI, TipoItem, Inventariar) SELECT ?, ?, ") +
            s.sFalse() + QStringLiteral(", 0, 0, ") + s.sFalse() +
            QStringLiteral(" FROM (SELECT 1 AS Uno) T WHERE NOT EXISTS (SELECT 1 FROM Items I WHERE I.idItem = ?)"),
        &n, {item, s.ValorStrg(descripcion, true), item});
    // n is 1 when this call inserted the row and 0 when the code was taken, which is good enough
    // for a fixed code but sends the others on to the next one. If the unit step then fails the
    // result is false although the item row was written; nothing here removes it, so undoing it is
    // up to the caller.
    if (ok && (fijo || n == 1)) return asegurarUnidadPredeterminada(idItem);
    if (fijo) return false;
  }
  return false;
}

// Gives the item the default unit with multiplier 1. A row already there is left as it is, so
// repeating the call does not add a second one, and the inventory rows are completed in either
// case.
bool ConsultasInventario::asegurarUnidadPredeterminada(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  const QVariant def = s.ValorStrg(UnidadesInventario::kUnidadPredeterminada, false);
  // Principal only when the item has no principal unit yet.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) SELECT ?, ?, CASE "
                         "WHEN EXISTS (SELECT 1 FROM ItemsUnidades P WHERE P.idItem = ? AND P.EsPrincipal = ") +
              s.sTrue() + QStringLiteral(") THEN 0 ELSE 1 END, 1 FROM (SELECT 1 AS Uno) T WHERE NOT EXISTS (SELECT 1 "
                                         "FROM ItemsUnidades U WHERE U.idItem = ? AND U.idUnidad = ?)"),
          nullptr, {item, def, item, item, def}))
    return false;
  // The call works on a copy, so whatever it does with its argument, inv_ stays as the constructor
  // set it.
  QString inv = inv_;
  return UnidadesInventario(db_).CompletarUnidadesInv(idItem, inv);
}
