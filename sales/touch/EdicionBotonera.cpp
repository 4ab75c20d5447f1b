/*
 * Reads and writes the panel rows of Pos03Botones together with their side tables for kitchen
 * areas, variants and tags, all tied by idCategoria. Padre links the rows into a tree and Orden
 * holds a text key that sorts it; GuardarNuevo sets no Orden, so Renumerar has to run before
 * Intercambiar can move a new row. Methods with several statements run them in a lambda given to
 * EjecutarTransaccion: false gives up, and success is reported on Confirmada. vCustom mirrors
 * whether a row has tags, and the methods that touch it derive it from the tag list or tag rows.
 */
#include "EdicionBotonera.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

namespace {
// Blank text becomes a typed NULL, while other text goes in unchanged, outer spaces included: "  "
// gives NULL and " A1 " stays " A1 ".
QVariant textoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
QVariant enteroONulo(bool nulo, qint32 v) { return nulo ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v); }

// The picture columns of a row: a stored picture under origin and record
// 300, else the clip-art number.
struct ColumnasImagen {
  qint32 puntero;
  QVariant origen;
  QVariant registro;
};
// The stored picture wins when both numbers are set: ImagenAlmacen 12 with Galeria 5 gives (12,
// 300, 300), and ImagenAlmacen 0 with Galeria 5 gives (5, NULL, NULL). A negative Galeria becomes
// 0. Cargar relies on the NULL origin to tell the two kinds apart again.
ColumnasImagen columnasImagen(const DatosBotonEditor& d) {
  if (d.ImagenAlmacen > 0) return {d.ImagenAlmacen, 300, 300};
  return {std::max(0, d.Galeria), enteroONulo(true, 0), enteroONulo(true, 0)};
}
}  // namespace

EdicionBotonera::EdicionBotonera(clsDB& db) : db_(db) {}

bool EdicionBotonera::Cargar(qint32 idCategoria, const QString& ambiente, DatosBotonEditor& d) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM Pos03Botones WHERE idCategoria = ? AND idAmbiente = ?"),
                        {idCategoria, ambiente}) ||
      rs.Eof())
    return false;
  // The row is built in a local and moved into d at the end, so when no row is found the caller's
  // data stays as it was.
  DatosBotonEditor n;
  n.idCategoria = rs.Entero(QStringLiteral("idCategoria"));
  n.idAmbiente = rs.Texto(QStringLiteral("idAmbiente"));
  n.Padre = rs.Entero(QStringLiteral("Padre"));
  n.idItem = rs.Texto(QStringLiteral("idItem"));
  // An empty idItem is what makes a row a folder. Price list, warehouse and unit are then not read
  // and keep their defaults.
  n.Carpeta = n.idItem.isEmpty();
  if (!n.Carpeta) {
    n.idLista = rs.Texto(QStringLiteral("idLista"));
    n.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    n.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
  }
  n.Nombre = rs.Texto(QStringLiteral("Nombre"));
  n.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  n.Activo = rs.Logico(QStringLiteral("Activo"));
  // The reverse of columnasImagen: PunteroImagen is a clip-art number when OrigenImagenDB is NULL
  // and a stored picture otherwise.
  if (rs.EsNulo(QStringLiteral("OrigenImagenDB")))
    n.Galeria = rs.Entero(QStringLiteral("PunteroImagen"));
  else
    n.ImagenAlmacen = rs.Entero(QStringLiteral("PunteroImagen"));
  auto leer = [this, &n](const QString& sql, QStringList& l) {
    db_.SentenciaReutilizable(sql).Recorrer({n.idCategoria},
                                            [&l](const QSqlQuery& q) { l << clsRecordset::TextoDe(q.value(0)); });
  };
  // Kitchen areas belong to items alone, as in escribirCompaneros; variants are read for folders
  // too.
  if (!n.Carpeta)
    leer(QStringLiteral("SELECT idAreaComanda FROM Pos03BotonesComanderas WHERE idCategoria = ?"), n.Comanderas);
  leer(QStringLiteral("SELECT idVariante FROM Pos03Botones_Variantes WHERE idCategoria = ?"), n.Variantes);
  d = std::move(n);
  return true;
}

// Kitchen areas and variants are written again whole, each code once. A
// new row has none to delete: on MariaDB a delete of keys that are not
// there locks the gap where two stations insert at once, and they deadlock.
bool EdicionBotonera::escribirCompaneros(qint32 id, const QString& ambiente, const DatosBotonEditor& d, bool nueva) {
  // Both deletes also run for a folder, so a row saved as a folder ends up without kitchen areas
  // even if d.Comanderas has codes.
  if (!nueva && (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Pos03BotonesComanderas WHERE idCategoria = ?"),
                                       nullptr, {id}) ||
                 !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Pos03Botones_Variantes WHERE idCategoria = ?"),
                                       nullptr, {id})))
    return false;
  // The list is taken by value because removeDuplicates changes it and d is const. {"K1", "",
  // "K1", "K2"} inserts K1 and K2.
  auto insertar = [&](const QString& sql, QStringList codigos) {
    codigos.removeDuplicates();
    for (const QString& c : codigos) {
      if (c.trimmed().isEmpty()) continue;
      if (!db_.SentenciaReutilizable(sql).Ejecutar({ambiente, id, c})) return false;
    }
    return true;
  };
  if (!d.Carpeta &&
      !insertar(QStringLiteral(
                    "INSERT INTO Pos03BotonesComanderas (idAmbiente, idCategoria, idAreaComanda) VALUES (?, ?, ?)"),
                d.Comanderas))
    return false;
  return insertar(
      QStringLiteral("INSERT INTO Pos03Botones_Variantes (idAmbiente, idCategoria, idVariante) VALUES (?, ?, ?)"),
      d.Variantes);
}

std::optional<qint32> EdicionBotonera::GuardarNuevo(const DatosBotonEditor& d) {
  const QString ambiente = d.idAmbiente.toUpper();
  const ColumnasImagen im = columnasImagen(d);
  qint32 id = 0;
  // The row and its companions stand or fall together: a false from escribirCompaneros also undoes
  // the insert of the row.
  const auto fin = db_.EjecutarTransaccion([&] {
    QVariantList v{d.Padre, d.Nombre, d.Activo, d.Descripcion};
    // Both branches must add six values in the order of the INSERT's columns: item, price list,
    // quantity, discount, warehouse, unit. A folder has NULL in all six; an item starts with
    // quantity 1 and discount 0.
    if (d.Carpeta) {
      const QVariant n = textoONulo({});
      v << n << n << QVariant(QMetaType(QMetaType::Int)) << QVariant(QMetaType(QMetaType::Int)) << n << n;
    } else {
      v << textoONulo(d.idItem) << textoONulo(d.idLista) << 1 << 0 << textoONulo(d.idDeposito)
        << textoONulo(d.idUnidad);
    }
    v << ambiente << im.puntero << im.origen << im.registro;
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO Pos03Botones (vCustom, Padre, Nombre, idRama, Activo, Descripcion, idItem, "
                           "idLista, Cant, Descuento, idDeposito, idUnidad, idAmbiente, PunteroImagen, OrigenImagenDB, "
                           "idOrigenNImagenDB) VALUES (0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            nullptr, v))
      return false;
    // The key is read before the companion rows go in, since they need it and a later insert can
    // change what the connection reports as its last key.
    id = static_cast<qint32>(db_.UltimoIdInsertado());
    return id > 0 && escribirCompaneros(id, ambiente, d, true);
  });
  // id may already hold a key when the transaction fails to confirm, so the outcome decides and
  // not id.
  if (fin != clsDB::FinTransaccion::Confirmada) return std::nullopt;
  return id;
}

bool EdicionBotonera::GuardarCambios(const DatosBotonEditor& d) {
  const ColumnasImagen im = columnasImagen(d);
  return db_.EjecutarTransaccion([&] {
    QString sql = QStringLiteral("UPDATE Pos03Botones SET ");
    QVariantList v;
    // For a folder these three columns stay out of the statement and keep what they hold, whereas
    // idUnidad, in the common part below, is set to NULL. The values must be added in the same
    // order as the pieces of SQL.
    if (!d.Carpeta) {
      sql += QStringLiteral("idItem = ?, idLista = ?, idDeposito = ?, ");
      v << textoONulo(d.idItem) << textoONulo(d.idLista) << textoONulo(d.idDeposito);
    }
    sql += QStringLiteral(
        "Activo = ?, Nombre = ?, Descripcion = ?, PunteroImagen = ?, OrigenImagenDB = ?, idOrigenNImagenDB = ?, "
        "idUnidad = ?, vCustom = CASE WHEN EXISTS (SELECT * FROM Pos03Botones_Tags T WHERE T.idCategoria = ?) "
        "THEN 1 ELSE 0 END WHERE idCategoria = ?");
    // idCategoria is bound twice, first for the EXISTS on the tags and then for the WHERE.
    v << d.Activo << d.Nombre << d.Descripcion << im.puntero << im.origen << im.registro
      << textoONulo(d.Carpeta ? QString() : d.idUnidad) << d.idCategoria << d.idCategoria;
    qint32 n = 0;
    // A key that is no longer in the table gives a count of 0 and stops here, before the side
    // tables are rewritten for a row that does not exist.
    if (!db_.EjecutarSQLParam(sql, &n, v) || n != 1) return false;
    return escribirCompaneros(d.idCategoria, d.idAmbiente, d, false);
  }) == clsDB::FinTransaccion::Confirmada;
}

bool EdicionBotonera::Renumerar(const QString& ambiente) {
  return db_.EjecutarTransaccion([&] {
    // The old order is saved first because the walk below overwrites Orden. It also carries over
    // the swaps made by Intercambiar, which changes Orden alone.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Pos03Botones SET OrdenAnterior = Orden WHERE idAmbiente = ?"),
                              nullptr, {ambiente}))
      return false;
    qint64 mayor = 0;
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT MAX(idCategoria) FROM Pos03Botones"))
             .Recorrer({}, [&mayor](const QSqlQuery& q) { mayor = clsRecordset::LargoDe(q.value(0)); }))
      return false;
    // Orden is compared as text, so positions need equal width: "0002." sorts before "0010.", but
    // "2." would sort after "10.". A largest key of 1234 gives width 4, and an empty table gives
    // 1. The maximum spans all ambients, not just this one.
    const int ancho = std::max<int>(1, static_cast<int>(QString::number(mayor).size()));
    struct Fila {
      qint32 id;
      QString anterior;
      QString orden;
      qint32 rama;
    };
    // Rows are grouped by Padre, and each group keeps the query's order: old key first, then
    // idCategoria where old keys are equal. Everything is in memory before the first update.
    QHash<qint32, QVector<Fila>> hijos;
    if (!db_.SentenciaReutilizable(
                QStringLiteral("SELECT idCategoria, Padre, OrdenAnterior, Orden, idRama FROM Pos03Botones WHERE "
                               "idAmbiente = ? ORDER BY Padre, OrdenAnterior, idCategoria"))
             .Recorrer({ambiente}, [&hijos](const QSqlQuery& q) {
               hijos[clsRecordset::EnteroDe(q.value(1))].push_back(
                   {clsRecordset::EnteroDe(q.value(0)), clsRecordset::TextoDe(q.value(2)),
                    clsRecordset::TextoDe(q.value(3)), clsRecordset::EnteroDe(q.value(4))});
             }))
      return false;
    auto& actualizar = db_.SentenciaReutilizable(
        QStringLiteral("UPDATE Pos03Botones SET Orden = ?, idRama = ? WHERE idCategoria = ?"));
    // Depth first from the top level; a row met twice (a damaged
    // tree whose parents come back round) is numbered once.
    QSet<qint32> vistos;
    struct Paso {
      qint32 padre;
      QString prefijo;
      qint32 rama;
    };
    // The walk starts at Padre 0 with an empty prefix and idRama 1. Rows whose chain of parents
    // does not lead to 0 are not reached and keep their Orden and idRama.
    QVector<Paso> pila{{0, QString(), 1}};
    while (!pila.isEmpty()) {
      const Paso p = pila.takeLast();
      const auto it = hijos.constFind(p.padre);
      if (it == hijos.constEnd()) continue;
      int posicion = 0;
      QVector<Paso> siguientes;
      for (const Fila& f : *it) {
        if (vistos.contains(f.id)) continue;
        vistos.insert(f.id);
        // With width 4, the second row under the folder "0001." gets "0001.0002.". The position is
        // raised only for rows not seen before, so the numbers have no holes.
        const QString orden = p.prefijo + QStringLiteral("%1.").arg(++posicion, ancho, 10, QLatin1Char('0'));
        // Rows that already have the right key and depth are not written, so renumbering an
        // unchanged tree updates no Orden or idRama here.
        if (orden != f.orden || f.rama != p.rama)
          if (!actualizar.Ejecutar({orden, p.rama, f.id})) return false;
        siguientes.push_back({f.id, orden, p.rama + 1});
      }
      // takeLast works from the end, so pushing in reverse makes the first sibling's branch come
      // out first.
      for (auto s = siguientes.rbegin(); s != siguientes.rend(); ++s) pila.push_back(*s);
    }
    return true;
  }) == clsDB::FinTransaccion::Confirmada;
}

bool EdicionBotonera::Intercambiar(qint32 idCategoria, bool arriba) {
  bool movido = false;
  const auto fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body so that movido describes this run of it alone. Returning true with
    // movido still false ends the transaction normally while the caller gets false.
    movido = false;
    QString orden, ambiente;
    qint32 padre = 0;
    bool hay = false;
    if (!db_.SentenciaReutilizable(
                QStringLiteral("SELECT Orden, Padre, idAmbiente FROM Pos03Botones WHERE idCategoria = ?"))
             .Recorrer({idCategoria}, [&](const QSqlQuery& q) {
               hay = true;
               orden = clsRecordset::TextoDe(q.value(0));
               padre = clsRecordset::EnteroDe(q.value(1));
               ambiente = clsRecordset::TextoDe(q.value(2));
             }))
      return false;
    // A row that is gone or not yet numbered has no key to exchange, which counts as nothing to do
    // and not as a failure.
    if (!hay || orden.isEmpty()) return true;
    // The sort direction makes the single row returned the nearest one. Among "0001.", "0002." and
    // "0003.", moving the last one up finds "0002." because the smaller keys are read in
    // descending order.
    const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
        1, arriba ? QStringLiteral("SELECT idCategoria, Orden FROM Pos03Botones WHERE idAmbiente = ? AND Padre = ? AND "
                                   "Orden < ? ORDER BY Orden DESC")
                  : QStringLiteral("SELECT idCategoria, Orden FROM Pos03Botones WHERE idAmbiente = ? AND Padre = ? AND "
                                   "Orden > ? ORDER BY Orden ASC"));
    qint32 vecino = 0;
    QString ordenVecino;
    if (!db_.SentenciaReutilizable(sql).Recorrer({ambiente, padre, orden}, [&](const QSqlQuery& q) {
          vecino = clsRecordset::EnteroDe(q.value(0));
          ordenVecino = clsRecordset::TextoDe(q.value(1));
        }))
      return false;
    // vecino stays 0 at the edge of the folder. A neighbour without a key is refused too, since
    // the swap would leave this row unnumbered.
    if (vecino == 0 || ordenVecino.isEmpty()) return true;
    auto& poner = db_.SentenciaReutilizable(QStringLiteral("UPDATE Pos03Botones SET Orden = ? WHERE idCategoria = ?"));
    qint32 a = 0, b = 0;
    // Both updates must hit one row each, or two siblings could end up sharing a key. Rows below a
    // moved folder keep keys with the old prefix until Renumerar rebuilds them.
    if (!poner.Ejecutar({ordenVecino, idCategoria}, &a) || !poner.Ejecutar({orden, vecino}, &b) || a != 1 || b != 1)
      return false;
    movido = true;
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada && movido;
}

bool EdicionBotonera::Eliminar(qint32 idCategoria) {
  bool borrado = false;
  const auto fin = db_.EjecutarTransaccion([&] {
    borrado = false;
    QString ambiente;
    bool hay = false;
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idAmbiente FROM Pos03Botones WHERE idCategoria = ?"))
             .Recorrer({idCategoria}, [&](const QSqlQuery& q) {
               hay = true;
               ambiente = clsRecordset::TextoDe(q.value(0));
             }))
      return false;
    if (!hay) return true;
    // The subtree of the ambient, level by level; rows of other ambients
    // that name a deleted folder by mistake are left alone.
    QVector<qint32> subarbol{idCategoria};
    // Remembering the keys already listed ends the search even when parents form a loop, and keeps
    // each row in the list once.
    QSet<qint32> vistos{idCategoria};
    auto& hijos = db_.SentenciaReutilizable(
        QStringLiteral("SELECT idCategoria FROM Pos03Botones WHERE Padre = ? AND idAmbiente = ?"));
    // The list grows while it is being walked, so the loop uses an index and asks for the size
    // each time; push_back could invalidate iterators.
    for (int i = 0; i < subarbol.size(); ++i) {
      const qint32 padre = subarbol[i];
      if (!hijos.Recorrer({padre, ambiente}, [&](const QSqlQuery& q) {
            const qint32 h = clsRecordset::EnteroDe(q.value(0));
            if (!vistos.contains(h)) {
              vistos.insert(h);
              subarbol.push_back(h);
            }
          }))
        return false;
    }
    auto& borrar = db_.SentenciaReutilizable(QStringLiteral("DELETE FROM Pos03Botones WHERE idCategoria = ?"));
    // Backwards, so children go before the folder that holds them. If 5 holds 7 and 8, and 7 holds
    // 9, the list is 5, 7, 8, 9 and the deletes run 9, 8, 7, 5.
    for (auto it = subarbol.rbegin(); it != subarbol.rend(); ++it)
      if (!borrar.Ejecutar({*it})) return false;
    borrado = true;
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada && borrado;
}

bool EdicionBotonera::EstablecerTags(qint32 idCategoria, const QStringList& tags) {
  return db_.EjecutarTransaccion([&] {
    QString ambiente;
    bool hay = false;
    // The tag rows take their ambient from the button row, so a missing row is a failure here,
    // unlike in Eliminar.
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idAmbiente FROM Pos03Botones WHERE idCategoria = ?"))
             .Recorrer({idCategoria},
                       [&](const QSqlQuery& q) {
                         hay = true;
                         ambiente = clsRecordset::TextoDe(q.value(0));
                       }) ||
        !hay)
      return false;
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Pos03Botones_Tags WHERE idCategoria = ?"), nullptr,
                              {idCategoria}))
      return false;
    // Tags are trimmed and compared without regard to case, and the first spelling wins: {"
    // Vegano", "vegano", "", "Nuevo"} stores "Vegano" and "Nuevo".
    QStringList unicos;
    for (const QString& t : tags)
      if (!t.trimmed().isEmpty() && !unicos.contains(t.trimmed(), Qt::CaseInsensitive)) unicos << t.trimmed();
    for (const QString& t : unicos)
      if (!db_.SentenciaReutilizable(
                  QStringLiteral("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (?, ?, ?)"))
               .Ejecutar({idCategoria, t, ambiente}))
        return false;
    // Written in the same transaction as the tags so that mark and rows agree; an empty list
    // removes the tags and sets 0.
    return db_.EjecutarSQLParam(QStringLiteral("UPDATE Pos03Botones SET vCustom = ? WHERE idCategoria = ?"), nullptr,
                                {unicos.isEmpty() ? 0 : 1, idCategoria});
  }) == clsDB::FinTransaccion::Confirmada;
}

QStringList EdicionBotonera::Tags(qint32 idCategoria) {
  QStringList l;
  db_.SentenciaReutilizable(QStringLiteral("SELECT Tag FROM Pos03Botones_Tags WHERE idCategoria = ? ORDER BY Tag"))
      .Recorrer({idCategoria}, [&l](const QSqlQuery& q) { l << clsRecordset::TextoDe(q.value(0)); });
  return l;
}

// One statement, so it opens no transaction of its own. The count of rows is not asked for: a key
// without a row changes nothing.
bool EdicionBotonera::ActualizarMarcaTags(qint32 idCategoria) {
  return db_.EjecutarSQLParam(
      QStringLiteral("UPDATE Pos03Botones SET vCustom = CASE WHEN EXISTS (SELECT * FROM Pos03Botones_Tags T WHERE "
                     "T.idCategoria = ?) THEN 1 ELSE 0 END WHERE idCategoria = ?"),
      nullptr, {idCategoria, idCategoria});
}
