/*
 * Reads and saves the units of an item, whose data is spread over ItemsUnidades (multiplier, sale
 * multiple, quantity mode), ItemsUnidadesInv (costs and limits per inventory) and
 * ItemsUnidadesInvCapas (costs per layer). LeerUnidad gets a unit through the view
 * VistaItemsUnidades, while GuardarUnidad writes the three tables in one transaction. Before its
 * updates it calls asegurarFilas, which inserts the rows that are missing, so each update can
 * insist on changing exactly one row. The static functions hold the rules on captions, quantity
 * modes and the previous cost, and need no database.
 */
#include "items/AlmacenUnidadesItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "items/AlmacenItems.h"

// The unit and the layer share the text "DEF" but are separate keys: one goes into idUnidad, the
// other into ItemCapaCodigo.
const QString AlmacenUnidadesItem::kUnidadPredeterminada = QStringLiteral("DEF");
const QString AlmacenUnidadesItem::kCapaPredeterminada = QStringLiteral("DEF");

namespace {

// Keeps "no value" apart from zero: NULL gives nullopt, a stored 0 gives 0.
std::optional<qint32> enteroONulo(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return std::nullopt;
  return rs.Entero(campo);
}

// A limit box's text as a whole number, else NULL.
QString limite(const QString& texto) {
  // " 12 " gives 12, while an empty box, "2.5" or "abc" gives NULL. Since the result is either a
  // printed integer or NULL, it can go into the statement without quoting.
  bool ok = false;
  const qint32 n = texto.trimmed().toInt(&ok);
  return ok ? QString::number(n) : QStringLiteral("NULL");
}

// Ends an open transaction, if there is one, and returns false so that a caller can leave with one
// return.
bool deshacer(clsDB& db) {
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  return false;
}

}  // namespace

// An empty list with true means the item has no units; false means the query failed. The sort
// direction for EsPrincipal comes from the syntax engine, and idUnidad settles the order among
// equals.
bool AlmacenUnidadesItem::Presentaciones(const QString& idItem, QList<Presentacion>& presentaciones) {
  presentaciones.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM ItemsUnidades WHERE idItem = ") + s.Strg(idItem, false) +
                           QStringLiteral(" ORDER BY EsPrincipal ") + s.OrdenLogico(true) +
                           QStringLiteral(", idUnidad")))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    presentaciones << Presentacion{rs.Texto(QStringLiteral("idUnidad")), rs.Logico(QStringLiteral("EsPrincipal")),
                                   rs.Texto(QStringLiteral("NombreCompletoPrincipal"))};
  return true;
}

// "CJ" with the name "Caja" gives "CJ (Caja)", and "CJ" without a name stays "CJ". The default
// unit without a name, in any letter case, gets its fixed caption.
QString AlmacenUnidadesItem::CaptionUnidad(const QString& idUnidad, const QString& nombreCompleto) {
  if (!nombreCompleto.isEmpty()) return idUnidad + QStringLiteral(" (") + nombreCompleto + QLatin1Char(')');
  if (idUnidad.compare(kUnidadPredeterminada, Qt::CaseInsensitive) == 0) return QStringLiteral("DEF (Por unidad)");
  return idUnidad;
}

// False covers both a failed query and a unit that was not found, and d then holds default values.
bool AlmacenUnidadesItem::LeerUnidad(const QString& inventario, const QString& idItem, const QString& idUnidad,
                                     DatosUnidad& d) {
  d = DatosUnidad{};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT * FROM VistaItemsUnidades IU WHERE Inv = ") + s.Strg(inventario, false) +
                QStringLiteral(" AND idItem = ") + s.Strg(idItem, false) + QLatin1Char(' ');
  // An empty unit code asks for the principal unit, and the code actually found is then put into
  // d.idUnidad.
  sql += idUnidad.isEmpty() ? QStringLiteral(" AND EsPrincipal = ") + s.sTrue()
                            : QStringLiteral(" AND idUnidad = ") + s.Strg(idUnidad, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql) || rs.Eof()) return false;
  d.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
  d.EsPrincipal = rs.Logico(QStringLiteral("EsPrincipal"));
  d.CostoActual = rs.MontoCampo(QStringLiteral("CostoActualIUI"));
  d.CostoAnterior = rs.MontoCampo(QStringLiteral("CostoAnteriorIUI"));
  d.CostoPromedio = rs.MontoCampo(QStringLiteral("CostoPromedio"));
  d.MultiploVenta = enteroONulo(rs, QStringLiteral("MultiploVenta"));
  const qint32 modo = rs.Entero(QStringLiteral("UtilizaBalanzaVenta"));
  // Modes outside 0 to 4 are read as 0, whole numbers. GuardarUnidad applies the same range when
  // writing.
  d.ModoCantidad = modo >= 0 && modo <= 4 ? modo : 0;
  d.NombreCompletoPrincipal = rs.Texto(QStringLiteral("NombreCompletoPrincipal"));
  const Monto m = rs.MontoCampo(QStringLiteral("Multiplicador"));
  // A multiplier of zero is taken as 1, as in Multiplicador, so a unit never counts for nothing in
  // a conversion.
  d.Multiplicador = m.esCero() ? Monto(1) : m;
  d.ExistenciaMaxima = enteroONulo(rs, QStringLiteral("ExistenciaMaxima"));
  d.ExistenciaMinima = enteroONulo(rs, QStringLiteral("ExistenciaMinima"));
  d.ExistenciaMinima2 = enteroONulo(rs, QStringLiteral("ExistenciaMinima2"));
  return true;
}

// Gives nullopt when the query fails and also when the unit has no stock rows. A sum of 0 from
// existing rows is a real result and comes back as 0.
std::optional<Monto> AlmacenUnidadesItem::Existencia(const QString& inventario, const QString& idItem,
                                                     const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // A SUM without GROUP BY returns one row even when nothing matches, with NULL in it. The NULL
  // test is therefore what detects missing stock rows, not Eof.
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Sum(Cantidades.Cantidad) AS SumaDeCantidad From Cantidades WHERE Inv = ") +
                           s.Strg(inventario, false) + QStringLiteral(" AND Cantidades.idItem=") +
                           s.Strg(idItem, false) + QStringLiteral(" AND Cantidades.idUnidad = ") +
                           s.Strg(idUnidad, false)) ||
      rs.Eof() || rs.EsNulo(QStringLiteral("SumaDeCantidad")))
    return std::nullopt;
  return rs.MontoCampo(QStringLiteral("SumaDeCantidad"));
}

// Always yields a usable factor: a failed query, an unknown unit or a stored zero gives 1. Callers
// cannot tell these cases from a true 1.
Monto AlmacenUnidadesItem::Multiplicador(const QString& idItem, const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Multiplicador FROM ItemsUnidades WHERE idItem = ") +
                           s.Strg(idItem, false) + QStringLiteral(" AND idUnidad = ") + s.Strg(idUnidad, false)) ||
      rs.Eof())
    return Monto(1);
  const Monto m = rs.MontoCampo(QStringLiteral("Multiplicador"));
  return m.esCero() ? Monto(1) : m;
}

// Modes 0 and 2 count whole pieces; 1, 3 and 4 allow fractions.
bool AlmacenUnidadesItem::ModoFraccionario(qint32 modo) { return modo == 1 || modo == 3 || modo == 4; }

// Modes 1 and 4 have a measure name. Mode 3 takes fractions but has none here, so it returns false
// like the whole-number modes, with both texts emptied.
bool AlmacenUnidadesItem::NombreUnidadMedida(qint32 modo, QString& nombre, QString& abreviatura) {
  nombre.clear();
  abreviatura.clear();
  if (modo == 1) {
    nombre = QStringLiteral("Kilogramo");
    abreviatura = QStringLiteral("Kg");
    return true;
  }
  if (modo == 4) {
    nombre = QStringLiteral("Metro Cuadrado");
    abreviatura = QStringLiteral("m²");
    return true;
  }
  return false;
}

// Returns the mode the unit may really have, falling back to 0. For instance, mode 1 on unit "CJ"
// becomes 0, and on unit DEF of an item that admits fractions it stays 1. GuardarUnidad checks
// just the range of the mode, so these rules apply only if the caller passes the mode through here
// first.
qint32 AlmacenUnidadesItem::ModoPermitido(const QString& idItem, const QString& idUnidad, qint32 modo,
                                          bool admiteFraccionario, QString* aviso) {
  // Cleared first, so a message left from an earlier call is not taken for a new refusal.
  if (aviso) aviso->clear();
  // "Una pieza por renglón" counts whole pieces, as serial numbers need: kept.
  if (!ModoFraccionario(modo)) return modo == 2 ? 2 : 0;
  // Tested before the unit and the fraction flag, so the default item gets its own message
  // whatever the other arguments are.
  if (AlmacenItems::EsPredeterminado(idItem)) {
    if (aviso)
      *aviso = QStringLiteral("No se puede establecer en el artículo DEF un modo de cantidad diferente a \"Numeros "
                              "Enteros\"");
    return 0;
  }
  // Units other than DEF fall back to 0 without a message, so an empty aviso does not prove that
  // the mode was accepted. Compare the returned mode instead.
  if (idUnidad.compare(kUnidadPredeterminada, Qt::CaseInsensitive) != 0) return 0;
  if (!admiteFraccionario) {
    if (aviso)
      *aviso = QStringLiteral("No se puede establecer Modo de Cantidad diferentes a \"Numeros Enteros\" con un Item "
                              "que requiere seriales o que esté marcado como compuesto o servicio");
    return 0;
  }
  return modo;
}

// When the current cost changes, the cost that was loaded becomes the previous one. Loaded 10, now
// 12, previous 8 gives 10; if the cost is still 10, the previous 8 is kept. CostoActualCargado
// must therefore hold the value as read, not as edited.
Monto AlmacenUnidadesItem::CostoAnteriorResultante(const Cambio& c) {
  return c.CostoActual != c.CostoActualCargado ? c.CostoActualCargado : c.CostoAnterior;
}

// Inserts the missing rows from the general table to the most specific: unit, unit in the
// inventory, default layer. Existing rows are left alone, so it can run on every save. It opens no
// transaction; GuardarUnidad calls it inside its own, which removes the inserted rows if a later
// step fails.
bool AlmacenUnidadesItem::asegurarFilas(const Cambio& c) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString item = s.Strg(c.idItem, false);
  const QString unidad = s.Strg(c.idUnidad, false);
  const QString inv = s.Strg(c.inventario, false);
  const QString deLaUnidad = QStringLiteral(" WHERE idItem = ") + item + QStringLiteral(" AND idUnidad = ") + unidad;
  // An item's first unit is its principal one.
  if (!db_.HayRegistrosSQL(QStringLiteral("SELECT idUnidad FROM ItemsUnidades") + deLaUnidad)) {
    // Counted before the insert, so 0 means this is the first unit. A count that failed gives -1,
    // and the unit is then not made principal.
    const bool principal = AlmacenItems(db_).CantidadUnidadesItem(c.idItem) == 0;
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador, "
                                        "UtilizaBalanzaVenta) VALUES (") +
                         item + s.Sep() + unidad + s.Sep() + s.Logico(principal) + QStringLiteral(", 1, 0)")))
      return false;
  }
  // The inventory row starts with its key columns alone; GuardarUnidad fills in costs and limits
  // afterwards.
  if (!db_.HayRegistrosSQL(QStringLiteral("SELECT idUnidad FROM ItemsUnidadesInv") + deLaUnidad +
                           QStringLiteral(" AND Inv = ") + inv) &&
      !db_.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES (") + inv +
                       s.Sep() + item + s.Sep() + unidad + QLatin1Char(')')))
    return false;
  const QString capa = s.Strg(kCapaPredeterminada, false);
  if (!db_.HayRegistrosSQL(QStringLiteral("SELECT idUnidad FROM ItemsUnidadesInvCapas") + deLaUnidad +
                           QStringLiteral(" AND Inv = ") + inv + QStringLiteral(" AND ItemCapaCodigo = ") + capa) &&
      !db_.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                                      "VALUES (") +
                       inv + s.Sep() + item + s.Sep() + unidad + s.Sep() + capa + QLatin1Char(')')))
    return false;
  return true;
}

// Saves one unit in one inventory. The three codes must not be blank, which is checked before the
// transaction begins. Costs and limits go to the given inventory, but the sale multiple and the
// mode belong to ItemsUnidades and so change for all inventories.
bool AlmacenUnidadesItem::GuardarUnidad(const Cambio& c) {
  if (c.idItem.trimmed().isEmpty() || c.idUnidad.trimmed().isEmpty() || c.inventario.trimmed().isEmpty())
    return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString Sep = s.Sep();
  const QString item = s.Strg(c.idItem, false);
  const QString unidad = s.Strg(c.idUnidad, false);
  const QString inv = s.Strg(c.inventario, false);

  bool esNumero = false;
  const double multiplo = c.MultiploVenta.trimmed().toDouble(&esNumero);
  // The text is rounded to a whole number, and anything below 2 is stored as NULL, as a multiple
  // of 1 restricts nothing. "6" gives 6, "2.6" gives 3, and "1", "0" or "abc" gives NULL.
  const qint64 multiploEntero = esNumero ? qRound64(multiplo) : 1;
  const QString literalMultiplo = multiploEntero < 2 ? QStringLiteral("NULL") : QString::number(multiploEntero);
  const qint32 modo = c.ModoCantidad >= 0 && c.ModoCantidad <= 4 ? c.ModoCantidad : 0;
  // Worked out once, so the inventory row and the layer row receive the same previous cost.
  const Monto anterior = CostoAnteriorResultante(c);

  if (!db_.vBeginTrans()) return false;
  // Must precede the updates: for a new unit they would find no row, and the one-row checks would
  // undo the save.
  if (!asegurarFilas(c)) return deshacer(db_);
  qint32 filas = 0;
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidades SET MultiploVenta=") + literalMultiplo + Sep +
                           QStringLiteral("UtilizaBalanzaVenta=") + QString::number(modo) +
                           QStringLiteral(" WHERE idItem = ") + item + QStringLiteral(" AND idUnidad = ") + unidad,
                       &filas) ||
      filas != 1)
    return deshacer(db_);
  // Limits arrive as text and pass through limite, so emptying a box clears the stored limit.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual=") +
                           s.CampoMonedaMoneda(c.CostoActual.diezmilesimas()) + Sep + QStringLiteral("CostoAnterior=") +
                           s.CampoMonedaMoneda(anterior.diezmilesimas()) + Sep + QStringLiteral("CostoPromedio=") +
                           s.CampoMonedaMoneda(c.CostoPromedio.diezmilesimas()) + Sep +
                           QStringLiteral("ExistenciaMaxima=") + limite(c.ExistenciaMaxima) + Sep +
                           QStringLiteral("ExistenciaMinima=") + limite(c.ExistenciaMinima) + Sep +
                           QStringLiteral("ExistenciaMinima2=") + limite(c.ExistenciaMinima2) +
                           QStringLiteral(" WHERE Inv = ") + inv + QStringLiteral(" AND idItem = ") + item +
                           QStringLiteral(" AND idUnidad = ") + unidad,
                       &filas) ||
      filas != 1)
    return deshacer(db_);
  // The default layer repeats the current and previous cost of the inventory row. Whoever changes
  // how one of them is written must change the other too, or the two tables will disagree.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual=") +
                           s.CampoMonedaMoneda(c.CostoActual.diezmilesimas()) + Sep + QStringLiteral("CostoAnterior=") +
                           s.CampoMonedaMoneda(anterior.diezmilesimas()) + QStringLiteral(" WHERE Inv = ") + inv +
                           QStringLiteral(" AND idItem = ") + item + QStringLiteral(" AND idUnidad = ") + unidad +
                           QStringLiteral(" AND ItemCapaCodigo = ") + s.Strg(kCapaPredeterminada, false),
                       &filas) ||
      filas != 1)
    return deshacer(db_);
  // Only one unit of an item may take fractions.
  if (ModoFraccionario(modo) &&
      !db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 0 WHERE idItem = ") + item +
                       QStringLiteral(" AND idUnidad <> ") + unidad))
    return deshacer(db_);
  // The names are rewritten only while the item has a single unit, and the count includes a row
  // asegurarFilas has just inserted. With two or more units the stored names stay as they are.
  if (AlmacenItems(db_).CantidadUnidadesItem(c.idItem) == 1) {
    QString nombre, abreviatura;
    // The result is ignored on purpose of the flow below: mode 1 writes "Kilogramo" and "Kg",
    // while a mode without a name passes two empty texts, which replace names left by an earlier
    // mode.
    NombreUnidadMedida(modo, nombre, abreviatura);
    if (!db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidades SET NombreCompletoPrincipal = ") + s.Strg(nombre) +
                         QStringLiteral(", AbreviaturaPrincipal = ") + s.Strg(abreviatura) +
                         QStringLiteral(" WHERE idItem = ") + item + QStringLiteral(" AND EsPrincipal = ") +
                         s.sTrue()))
      return deshacer(db_);
  }
  // A refused commit also gives false, so true means that all the tables were saved.
  return db_.vCommitTrans();
}
