/*
 * Reads, saves, deletes and hides rows of Items through one shared database object, and answers
 * yes-or-no questions about a stored item. Leer fills a DatosItem for the card, and
 * SentenciaGuardar turns it back into columns, though not field for field: FactorCambioUtilizado
 * is read but not written there, and the pattern range has its own statement. Guardar ties the
 * writing together in one transaction: the item's row, the change record, the caller's steps, the
 * decomposition mark and the pattern range. A step that fails between the start and the commit
 * goes through deshacer. Questions about units are handed to UnidadesInventario.
 */
#include "items/AlmacenItems.h"

#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "stock/UnidadesInventario.h"

const QString AlmacenItems::kTabla = QStringLiteral("Items");
const QString AlmacenItems::kClave = QStringLiteral("idItem");
// Eliminar and Ocultar refuse this code, so the default item can be neither removed nor hidden
// through this class.
const QString AlmacenItems::kItemPredeterminado = QStringLiteral("DEF");

namespace {

// Ends the transaction that a failed step doomed; the error waiting in the
// database object is shown once it has ended.
bool deshacer(clsDB& db) {
  // The level is tested first because the failing call may have left no transaction open. The
  // constant false lets callers end and report failure in one return.
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  return false;
}

}  // namespace

// Blanks around the code and letter case are ignored, so " def " counts as the default item too.
bool AlmacenItems::EsPredeterminado(const QString& codigo) {
  return codigo.trimmed().compare(kItemPredeterminado, Qt::CaseInsensitive) == 0;
}

// The result separates a failed query (Error) from a code that has no row (NoExiste). In both
// cases d holds just the requested code over default values, never fields of an item read earlier.
LecturaFicha AlmacenItems::Leer(const QString& codigo, bool agregar, DatosItem& d, LongitudesItem* longitudes) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosItem{};
  d.idItem = codigo;
  clsRecordset rs;
  // For a new item any single row will do, since the query serves to learn the column sizes. Its
  // contents are not copied into d.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Items"))
                              : QStringLiteral("SELECT * FROM Items WHERE idItem=") + s.Strg(codigo);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  // The sizes are taken before the end-of-rows test, so the caller gets them for an empty table or
  // an unknown code as well.
  if (longitudes) {
    longitudes->Descripcion = rs.DefinedSize(QStringLiteral("Descripcion"));
    longitudes->Descripcion2 = rs.DefinedSize(QStringLiteral("Descripcion2"));
    longitudes->ReferenciaFabrica = rs.DefinedSize(QStringLiteral("ReferenciaFabrica"));
  }
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  // Replaces the code as asked for with the code as stored, which may differ in letter case if the
  // database compares without regard to it.
  d.idItem = rs.Texto(QStringLiteral("idItem"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Descripcion2 = rs.Texto(QStringLiteral("Descripcion2"));
  d.idMarca = rs.Texto(QStringLiteral("idMarca"));
  d.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  d.UsoInterno = rs.Logico(QStringLiteral("UsoInterno"));
  d.OrigenItem = rs.Entero(QStringLiteral("OrigenItem"));
  // A Null or unknown type counts as an article.
  const qint32 tipo = rs.Entero(QStringLiteral("TipoItem"));
  d.TipoItem = tipo == DatosItem::kCompuesto || tipo == DatosItem::kServicio ? tipo : DatosItem::kArticulo;
  d.Activo = rs.Logico(QStringLiteral("Activo"));
  d.idPatron = rs.Texto(QStringLiteral("idPatron"));
  d.ModificarDescripcion = rs.Logico(QStringLiteral("ModificarDescripcion"));
  d.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
  d.Inventariar = rs.Logico(QStringLiteral("Inventariar"));
  d.Oculto = rs.Logico(QStringLiteral("Oculto"));
  d.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  d.Contenido = rs.MontoCampo(QStringLiteral("Contenido"));
  d.RotuloContenido = rs.Texto(QStringLiteral("RotuloContenido"));
  d.GradoAlcoholico = rs.MontoCampo(QStringLiteral("GradoAlcoholico"));
  d.IAL = rs.MontoCampo(QStringLiteral("IAL"));
  d.ReferenciaFabrica = rs.Texto(QStringLiteral("ReferenciaFabrica"));
  d.Exento = rs.Logico(QStringLiteral("Exento"));
  d.Color = rs.Texto(QStringLiteral("Color"));
  d.FactorCambioUtilizado = rs.MontoCampo(QStringLiteral("FactorCambioUtilizado"));
  // The two range columns are read only where the table has them. Otherwise the defaults of
  // DatosItem remain.
  if (rs.ExisteCampo(QStringLiteral("UsarPatronDesde"))) d.UsarPatronDesde = rs.Entero(QStringLiteral("UsarPatronDesde"));
  if (rs.ExisteCampo(QStringLiteral("UsarPatronHasta"))) d.UsarPatronHasta = rs.Entero(QStringLiteral("UsarPatronHasta"));
  return LecturaFicha::Leido;
}

// Static and separate from LlenarCodigos, so other code can use the same list query without an
// AlmacenItems object.
QString AlmacenItems::SQLCodigos(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() + QStringLiteral(" ORDER BY idItem");
}

// The list is emptied before the query, so a failure leaves it empty instead of holding old codes.
bool AlmacenItems::LlenarCodigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLCodigos(db_.Sintaxis()))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idItem"));
  return true;
}

// Builds the text and its values side by side. A column added through poner brings its "?" and its
// value together, while one added straight to columnas must carry a literal, or the later values
// would shift by one place. The text depends on nuevo and on whether the item is composite, not on
// the values typed, which is what lets Guardar reuse a prepared statement.
QString AlmacenItems::SentenciaGuardar(const DatosItem& d, bool nuevo, const clsSQLSyntaxEngine& s,
                                       QVariantList* valores) {
  using CV = clsSQLSyntaxEngine::ColumnaValor;
  // Every value of the card is bound in order; only the dialect's own false
  // is written into the text.
  const QString ligado = QStringLiteral("?");
  const QString no = s.sFalse();
  QList<CV> columnas;
  QVariantList v;
  // Keeps both lists in step: one placeholder column and one value per call, so the order of the
  // calls is the order of binding.
  const auto poner = [&](const QString& columna, const QVariant& valor) {
    columnas << CV{columna, ligado};
    v << valor;
  };
  const auto texto = [&](const QString& columna, const QString& t) { poner(columna, s.ValorStrg(t)); };
  // Logical values are bound as the numbers 1 and 0, whereas the fixed false columns use the
  // dialect's literal.
  const auto logico = [&](const QString& columna, bool b) { poner(columna, b ? 1 : 0); };
  const auto monto = [&](const QString& columna, const Monto& m) { poner(columna, QVariant::fromValue(m)); };
  // Alcohol grade and IAL mean nothing at 0 or below.
  const auto montoPositivo = [&](const QString& columna, const Monto& m) {
    // A grade of 12.5 is stored as 12.5, while 0 or -1 is stored as NULL.
    poner(columna, m > Monto() ? QVariant::fromValue(m) : QVariant());
  };
  // What the card edits, on a new item and on a change alike.
  const auto comunes = [&] {
    texto(QStringLiteral("Descripcion"), d.Descripcion);
    texto(QStringLiteral("Descripcion2"), d.Descripcion2);
    texto(QStringLiteral("idMarca"), d.idMarca);
    texto(QStringLiteral("idDepartamento"), d.idDepartamento);
    logico(QStringLiteral("UsoInterno"), d.UsoInterno);
    poner(QStringLiteral("OrigenItem"), d.OrigenItem);
    logico(QStringLiteral("Activo"), d.Activo);
    // A blank pattern must become NULL, because ItemAdmiteModoFraccionario recognises an item
    // without pattern by idPatron IS NULL.
    poner(QStringLiteral("idPatron"), d.idPatron.trimmed().isEmpty() ? QVariant() : s.ValorStrg(d.idPatron));
    logico(QStringLiteral("ModificarDescripcion"), d.ModificarDescripcion);
    logico(QStringLiteral("RequiereSeriales"), d.RequiereSeriales);
    logico(QStringLiteral("Inventariar"), d.Inventariar);
    poner(QStringLiteral("ClaseI"), d.ClaseI);
    monto(QStringLiteral("Contenido"), d.Contenido);
    texto(QStringLiteral("RotuloContenido"), d.RotuloContenido);
    montoPositivo(QStringLiteral("GradoAlcoholico"), d.GradoAlcoholico);
    montoPositivo(QStringLiteral("IAL"), d.IAL);
    texto(QStringLiteral("ReferenciaFabrica"), d.ReferenciaFabrica);
    logico(QStringLiteral("Exento"), d.Exento);
    texto(QStringLiteral("Color"), d.Color);
  };
  QString sql;
  if (nuevo) {
    poner(QStringLiteral("idItem"), s.ValorStrg(d.idItem, false));
    poner(QStringLiteral("TipoItem"), d.TipoItem);
    comunes();
    // These three are literals without a bound value, so they add nothing to v. Being last in the
    // insert is not required for the binding.
    columnas << CV{QStringLiteral("RequiereSerialesCompuesto"), no}
             << CV{QStringLiteral("CantidadAutomaticaCompuesto"), no} << CV{QStringLiteral("Oculto"), no};
    sql = s.SentenciaInsertar(kTabla, columnas);
  } else {
    // An update also writes Oculto as false, so saving a hidden item makes it visible again.
    columnas << CV{QStringLiteral("Oculto"), no};
    comunes();
    // The composite type is kept by the composite items' own card.
    if (d.TipoItem != DatosItem::kCompuesto) poner(QStringLiteral("TipoItem"), d.TipoItem);
    // The key is bound last because its "?" stands in the WHERE clause, after those of the SET
    // list. It goes straight into v, since poner would also add it to the changed columns.
    v << s.ValorStrg(d.idItem, false);
    sql = s.SentenciaActualizar(kTabla, columnas, {CV{kClave, ligado}});
  }
  if (valores) *valores = std::move(v);
  return sql;
}

// Blank codes are refused before a transaction is begun. Once it has begun, every exit must go
// through deshacer or the commit, or the transaction would stay open on the shared connection.
bool AlmacenItems::Guardar(const DatosItem& d, bool nuevo, const QList<Paso>& pasos) {
  if (d.idItem.trimmed().isEmpty()) return false;
  if (!db_.vBeginTrans()) return false;
  qint32 filas = 0;
  QVariantList valores;
  const QString sql = SentenciaGuardar(d, nuevo, db_.Sintaxis(), &valores);
  // The card is saved again and again on one connection: its statement is
  // prepared once.
  if (!db_.SentenciaReutilizable(sql).Ejecutar(valores, &filas) || filas != 1) return deshacer(db_);
  // The change is recorded inside the same transaction, so a save that is undone leaves no record
  // of a change behind.
  if (!TraqueoCambios::RegistrarCambioRegistro(db_, kTabla, nuevo, d.idItem)) return deshacer(db_);
  // The steps run after the item's row is written, so they can refer to a new item. An empty
  // function is skipped, and the first step returning false stops the rest.
  for (const Paso& p : pasos)
    if (p && !p()) return deshacer(db_);
  // Comes after the steps so that the decomposition mark takes account of units they have just
  // written. The range is stored separately because SentenciaGuardar leaves its two columns out.
  if (!ActualizarSolicitarDescomponer(d.idItem) || !GuardarRangoPatron(d.idItem, d.UsarPatronDesde, d.UsarPatronHasta))
    return deshacer(db_);
  return db_.vCommitTrans();
}

// Deletes the stock rows of the given inventory only, then the item. The pictures step runs last,
// after exactly one item row was deleted, so an unknown code undoes everything without calling it.
bool AlmacenItems::Eliminar(const QString& codigo, const QString& inventario, const Paso& eliminarImagenes) {
  if (codigo.trimmed().isEmpty() || EsPredeterminado(codigo)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = s.Strg(codigo, false);
  if (!db_.vBeginTrans()) return false;
  qint32 filas = 0;
  // The stock rows go first: while they stand, the item's own row is still
  // referred to.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Cantidades WHERE Inv = ") + s.Strg(inventario, false) +
                           QStringLiteral(" AND idItem=") + clave + QLatin1Char(';'),
                       nullptr, {.codigoExplicacionError = 15001}) ||
      !db_.EjecutarSQL(QStringLiteral("DELETE FROM Items WHERE idItem=") + clave + QLatin1Char(';'), &filas,
                       {.codigoExplicacionError = 15001}) ||
      filas != 1 || (eliminarImagenes && !eliminarImagenes()))
    return deshacer(db_);
  return db_.vCommitTrans();
}

// A single UPDATE, so it opens no transaction of its own. The row and its stock stay, and
// LlenarCodigos stops listing the code.
bool AlmacenItems::Ocultar(const QString& codigo, const QString& usuario, const QString& estacion) {
  if (codigo.trimmed().isEmpty() || EsPredeterminado(codigo)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("UPDATE Items SET Oculto = ") + s.sTrue() + QStringLiteral(" , OcultoPor = ") +
                             s.Strg(usuario) + QStringLiteral(", OcultoFecha=") + s.AhoraServidor() +
                             QStringLiteral(", OcultoDesde=") + s.Strg(estacion) + QStringLiteral(" WHERE idItem = ") +
                             s.Strg(codigo, false),
                         &filas) &&
         filas == 1;
}

// GuardarUnidad builds on this count: 0 makes a new unit the principal one, and 1 allows the
// principal names to be rewritten.
qint32 AlmacenItems::CantidadUnidadesItem(const QString& codigo) {
  return UnidadesInventario(db_).CantidadUnidadesItem(codigo);
}

// The join spans all inventories, and the test is "not zero", so negative stock counts as well.
// Two rows of 5 and -5 still give true, because rows are tested one by one and not summed.
bool AlmacenItems::TieneExistenciaSinSeriales(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(
      QStringLiteral("SELECT I.idItem FROM Items AS I INNER JOIN Cantidades AS C ON I.idItem = C.idItem WHERE I.idItem = ") +
      s.Strg(codigo, false) + QStringLiteral(" AND I.RequiereSeriales = ") + s.sFalse() +
      QStringLiteral(" AND C.Cantidad <> 0"));
}

// Asks about the stored row, not about the card, so a change not yet saved has no effect on the
// answer.
bool AlmacenItems::RequiereSerialesGuardado(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + s.Strg(codigo, false) +
                             QStringLiteral(" AND RequiereSeriales = ") + s.sTrue());
}

// All conditions must hold in the stored row: no serials, TipoItem 0 and no pattern. An unknown
// code gives false.
bool AlmacenItems::ItemAdmiteModoFraccionario(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + s.Strg(codigo, false) +
                             QStringLiteral(" AND RequiereSeriales = ") + s.sFalse() +
                             QStringLiteral(" AND TipoItem = 0 AND idPatron IS NULL"));
}

// A range exists only when desde is above 0. With 3 and 8 both are stored; with 0 and 8 both
// become NULL, so hasta never stands without a start. The result tells whether the statement ran,
// not whether a row matched.
bool AlmacenItems::GuardarRangoPatron(const QString& codigo, qint32 desde, qint32 hasta) {
  const bool conRango = desde > 0;
  return db_.SentenciaReutilizable(
                QStringLiteral("UPDATE Items SET UsarPatronDesde = ?, UsarPatronHasta = ? WHERE idItem = ?"))
      .Ejecutar({conRango ? QVariant(desde) : QVariant(), conRango ? QVariant(hasta) : QVariant(),
                 db_.Sintaxis().ValorStrg(codigo, false)});
}

bool AlmacenItems::ActualizarSolicitarDescomponer(const QString& codigo) {
  return UnidadesInventario(db_).ActualizarSolicitarDescomponer(codigo);
}
