/*
 * Builds and runs the reads of the button panel. Preparar fixes the ambient, the mode and the
 * point, and the later page reads bind them, so it has to come before them. One shared condition
 * selects the visible rows of a folder, and its text and its value list must change together.
 * Pages move by the Orden key instead of by row offset, so a caller keeps a key to continue from.
 */
#include "ConsultasBotonera.h"

#include <QSet>
#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "texto/TablaCadenas.h"

namespace {
// Caps the climb in RutaCarpeta, which costs one query per folder.
constexpr int kProfundidadMaxima = 64;
}

ConsultasBotonera::ConsultasBotonera(clsDB& db) : db_(db) {}

void ConsultasBotonera::Preparar(const QString& ambientePanel, bool vistaPrevia, const QString& punto) {
  ambiente_ = ambientePanel;
  // The preview matches tags against a point, so without one the normal condition applies.
  vistaPrevia_ = vistaPrevia && !punto.isEmpty();
  punto_ = punto;
}

// The folder condition with its "?" in this order: folder, ambient, then
// (normal) ambient of the hidden list, or (preview) ambient, point, ambient.
QString ConsultasBotonera::condicion() const {
  if (vistaPrevia_) {
    return QStringLiteral(
        "Padre = ? AND idAmbiente = ? AND (NOT EXISTS (SELECT * FROM Pos03Botones_Tags T WHERE T.idCategoria = "
        "Pos03Botones.idCategoria AND T.idAmbiente = ?) OR EXISTS (SELECT * FROM Pos03Botones_Tags POT INNER JOIN "
        "Puntos_Tags PT ON POT.Tag = PT.Tag AND PT.idPunto = ? AND POT.idAmbiente = ? AND POT.idCategoria = "
        "Pos03Botones.idCategoria))");
  }
  // A row of the hidden list whose Salida is true does not hide its button, and neither does one
  // with a null Salida, since the comparison is then not true.
  return QStringLiteral(
             "Padre = ? AND idAmbiente = ? AND NOT EXISTS (SELECT * FROM Pos03Ocultos O WHERE O.idCategoria = "
             "Pos03Botones.idCategoria AND O.Salida <> ") +
         db_.Sintaxis().sTrue() + QStringLiteral(" AND O.idAmbiente = ?)");
}

namespace {
// Must mirror the placeholders of condicion for the same mode. Folder 7 in ambient DEF gives 7,
// DEF, DEF; in preview with point P1 it gives 7, DEF, DEF, P1, DEF.
QVariantList valoresCondicion(qint32 carpeta, const QString& a, bool vista, const QString& punto) {
  if (vista) return {carpeta, a, a, punto, a};
  return {carpeta, a, a};
}

// The columns a page reads, in the order filaDe takes them.
const QString& columnasPagina() {
  // filaDe reads these by position: a column inserted in the middle shifts the ones after it, so
  // both must be edited together.
  static const QString c = QStringLiteral(
      "idCategoria, Activo, idLista, idItem, Nombre, Descripcion, Orden, vCustom, PunteroImagen, OrigenImagenDB");
  return c;
}

// One page row from the columns above, starting at column `desde`.
FilaPaginaBotonera filaDe(const QSqlQuery& q, int desde) {
  // The offset is 0 for a plain page and 1 when the Tramo column comes first.
  FilaPaginaBotonera f;
  f.idCategoria = clsRecordset::EnteroDe(q.value(desde));
  f.Activo = clsRecordset::LogicoDe(q.value(desde + 1));
  f.idLista = clsRecordset::TextoDe(q.value(desde + 2));
  f.idItem = clsRecordset::TextoDe(q.value(desde + 3));
  f.Nombre = clsRecordset::TextoDe(q.value(desde + 4));
  f.Descripcion = clsRecordset::TextoDe(q.value(desde + 5));
  f.Orden = clsRecordset::TextoDe(q.value(desde + 6));
  f.vCustom = clsRecordset::LogicoDe(q.value(desde + 7));
  f.PunteroImagen = clsRecordset::EnteroDe(q.value(desde + 8));
  f.ImagenAlmacen = !q.value(desde + 9).isNull();
  return f;
}
}  // namespace

// The key's own row belongs to the forward page but not to the backward one. With keys A, B, C, D,
// key C and two rows, forwards gives C, D and backwards gives B, A, so a caller that shows a
// backward page in panel order must reverse it. Backwards with an empty key starts from the
// folder's last row.
bool ConsultasBotonera::AbrirPagina(qint32 carpeta, int filas, const QString& clave, bool atras,
                                    QVector<FilaPaginaBotonera>& salida) {
  salida.clear();
  QString sql = QStringLiteral("SELECT ") + columnasPagina() + QStringLiteral(" FROM Pos03Botones WHERE ") + condicion();
  QVariantList v = valoresCondicion(carpeta, ambiente_, vistaPrevia_, punto_);
  if (!clave.isEmpty()) {
    sql += atras ? QStringLiteral(" AND Orden < ?") : QStringLiteral(" AND Orden >= ?");
    v << clave;
  }
  sql += atras ? QStringLiteral(" ORDER BY Orden DESC") : QStringLiteral(" ORDER BY Orden ASC");
  // The limit is bound text of its own per count, so each page size keeps
  // its prepared statement.
  if (filas > 0) sql = db_.Sintaxis().LimitarRegistrosSQL(filas, sql);
  salida.reserve(filas > 0 ? filas : 16);
  return db_.SentenciaReutilizable(sql).Recorrer(v, [&salida](const QSqlQuery& q) { salida.push_back(filaDe(q, 0)); });
}

bool ConsultasBotonera::AbrirPaginaDesde(qint32 carpeta, int filas, const QString& clave,
                                         QVector<FilaPaginaBotonera>& salida, bool& anteriores) {
  anteriores = false;
  // Nothing sorts before an empty key, so the plain page is enough there.
  if (clave.isEmpty() || filas <= 0) return AbrirPagina(carpeta, filas, clave, false, salida);
  salida.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString& columnas = columnasPagina();
  // One row before the key (tramo 0) and the page from the key (tramo 1),
  // each an index range of its own.
  const QString antes = s.LimitarRegistrosSQL(1, QStringLiteral("SELECT 0 AS Tramo, ") + columnas +
                                                     QStringLiteral(" FROM Pos03Botones WHERE ") + condicion() +
                                                     QStringLiteral(" AND Orden < ? ORDER BY Orden DESC"));
  const QString desde = s.LimitarRegistrosSQL(filas, QStringLiteral("SELECT 1 AS Tramo, ") + columnas +
                                                         QStringLiteral(" FROM Pos03Botones WHERE ") + condicion() +
                                                         QStringLiteral(" AND Orden >= ? ORDER BY Orden ASC"));
  // Each half is a derived table so that it can have its own order and limit. UNION ALL promises
  // no order, hence the outer sort, which also puts the row before the key first.
  const QString sql = QStringLiteral("SELECT * FROM (") + antes + QStringLiteral(") A UNION ALL SELECT * FROM (") +
                      desde + QStringLiteral(") B ORDER BY Tramo, Orden");
  // The values follow the text, one full set and key per half: eight in normal mode, twelve in
  // preview.
  QVariantList v = valoresCondicion(carpeta, ambiente_, vistaPrevia_, punto_);
  v << clave;
  v += valoresCondicion(carpeta, ambiente_, vistaPrevia_, punto_);
  v << clave;
  salida.reserve(filas);
  return db_.SentenciaReutilizable(sql).Recorrer(v, [&salida, &anteriores](const QSqlQuery& q) {
    // The row before the key only raises the flag and never joins the page. With keys A, B, C, D,
    // key C and two rows, the query returns B, C, D and the page holds C, D.
    if (clsRecordset::EnteroDe(q.value(0)) == 0) {
      anteriores = true;
      return;
    }
    salida.push_back(filaDe(q, 1));
  });
}

bool ConsultasBotonera::HayAnteriores(qint32 carpeta, const QString& clave) {
  if (clave.isEmpty()) return false;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT Orden FROM Pos03Botones WHERE Orden < ? AND ") + condicion());
  // Here the key's placeholder precedes the condition, so its value goes first, unlike in the page
  // reads.
  QVariantList v{clave};
  v += valoresCondicion(carpeta, ambiente_, vistaPrevia_, punto_);
  bool hay = false;
  db_.SentenciaReutilizable(sql).Recorrer(v, [&hay](const QSqlQuery&) { hay = true; });
  return hay;
}

QString ConsultasBotonera::RutaCarpeta(qint32 carpeta) {
  if (carpeta == 0) return TablaCadenas::zelVuzazir().texto(37129, "Menú Principal");
  QString ruta;
  QSet<qint32> vistas;
  auto& st = db_.SentenciaReutilizable(QStringLiteral("SELECT Padre, Nombre FROM Pos03Botones WHERE idCategoria = ?"));
  while (carpeta != 0 && !vistas.contains(carpeta) && vistas.size() < kProfundidadMaxima) {
    vistas.insert(carpeta);
    // Reset on each turn, so a missing row is not mistaken for the previous folder's.
    bool hay = false;
    qint32 padre = 0;
    QString nombre;
    st.Recorrer({carpeta}, [&](const QSqlQuery& q) {
      hay = true;
      padre = clsRecordset::EnteroDe(q.value(0));
      nombre = clsRecordset::TextoDe(q.value(1));
    });
    // A missing parent ends the climb with the names gathered so far; if the first folder is
    // missing the path is empty.
    if (!hay) break;
    ruta = ruta.isEmpty() ? nombre : nombre + QStringLiteral(" \\ ") + ruta;
    carpeta = padre;
  }
  return ruta;
}

// A folder at the top level gives 0, which is a value and differs from none.
std::optional<qint32> ConsultasBotonera::PadreDe(qint32 carpeta) {
  std::optional<qint32> padre;
  db_.SentenciaReutilizable(QStringLiteral("SELECT Padre FROM Pos03Botones WHERE idCategoria = ? AND idAmbiente = ?"))
      .Recorrer({carpeta, ambiente_}, [&padre](const QSqlQuery& q) { padre = clsRecordset::EnteroDe(q.value(0)); });
  return padre;
}

std::optional<SolicitudBoton> ConsultasBotonera::CargarBoton(qint32 idCategoria, bool* fallo) {
  std::optional<SolicitudBoton> r;
  const bool ok = db_
                      .SentenciaReutilizable(QStringLiteral(
                          "SELECT idCategoria, idAmbiente, idUnidad, idItem, idRama, idLista, Descuento, Padre, Cant, "
                          "idDeposito FROM Pos03Botones WHERE idCategoria = ? AND idAmbiente = ?"))
                      .Recorrer({idCategoria, ambiente_}, [&r](const QSqlQuery& q) {
                        SolicitudBoton s;
                        s.idCategoria = clsRecordset::EnteroDe(q.value(0));
                        s.idAmbiente = clsRecordset::TextoDe(q.value(1));
                        s.idItem = clsRecordset::TextoDe(q.value(3));
                        s.idRama = clsRecordset::EnteroDe(q.value(4));
                        s.Padre = clsRecordset::EnteroDe(q.value(7));
                        // Asked only after the item, branch and parent are filled in. A button
                        // that sells no item keeps the defaults of the remaining fields.
                        if (s.VendeItem()) {
                          s.idUnidad = clsRecordset::TextoDe(q.value(2));
                          s.idLista = clsRecordset::TextoDe(q.value(5));
                          s.Descuento = clsRecordset::MontoDe(q.value(6));
                          // A quantity that yields no 32-bit integer becomes 0.
                          s.Cant = clsRecordset::MontoDe(q.value(8)).aEntero32().value_or(0);
                          s.idDeposito = clsRecordset::TextoDe(q.value(9));
                        }
                        r = std::move(s);
                      });
  // A read that succeeds without finding the row leaves this false, with an empty result.
  if (fallo) *fallo = !ok;
  // Runs once the first read has finished, not inside its row callback, and only for a button that
  // sells an item.
  if (r && r->VendeItem()) r->Comanderas = CargarComanderas(r->idCategoria, r->idAmbiente);
  return r;
}

ListaCodigosLinea ConsultasBotonera::CargarComanderas(qint32 idCategoria, const QString& ambiente) {
  ListaCodigosLinea l;
  db_.SentenciaReutilizable(
         QStringLiteral("SELECT idAreaComanda FROM Pos03BotonesComanderas WHERE idAmbiente = ? AND idCategoria = ?"))
      .Recorrer({ambiente, idCategoria}, [&l](const QSqlQuery& q) { l.Agregar(clsRecordset::TextoDe(q.value(0))); });
  return l;
}
