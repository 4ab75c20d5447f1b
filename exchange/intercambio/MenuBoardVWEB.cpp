#include "intercambio/MenuBoardVWEB.h"

#include <QList>
#include <QSet>
#include <QSqlError>

#include <pugixml.hpp>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/SincronizacionXML.h"

namespace {

const QString kVariableFecha = QStringLiteral("MBACT");
const QString kTablaSalida = QStringLiteral("SalidaBotones");

bool fallar(SincronizacionXML& r, const QString& texto) {
  r.AgregarLineaProceso(texto, true);
  return false;
}

bool faltaElemento(SincronizacionXML& r, const char* elemento) {
  return fallar(r, QStringLiteral("La respuesta del Menú Board no trae ") + QString::fromUtf8(elemento) +
                       QStringLiteral("; no se aplicó."));
}

// A statement of the board; its failure is logged and fails the board.
bool ejecutar(SincronizacionXML& r, const QString& sql, const QVariantList& valores, const QString& que) {
  clsDB& db = r.DB();
  if (db.EjecutarSQLParam(sql, nullptr, valores, {.avisarError = false})) return true;
  return fallar(r, QStringLiteral("No se pudo ") + que + QStringLiteral(": ") + db.UltimoError().text());
}

// Applies every record of one list of the board (none: an empty list),
// one progress step after each, and stops at the first that fails.
bool aplicarLista(SincronizacionXML& r, pugi::xml_node lista, const QString& titulo) {
  qint32 cantidad = 0;
  r.IniciarProgresoNodo(lista, cantidad, titulo, true, 100);
  bool ok = true;
  for (pugi::xml_node n = lista.first_child(); n && ok; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    ok = r.Entorno().AplicarRegistro(r, n, false);
    r.AvanzarProgreso(1, true);
  }
  int maximo = 100;
  r.IniciarProgreso(1, maximo, true);
  return ok;
}

// The panel ends as the service sent it: the buttons received were written
// over their rows by key, so what hangs on a button that stays (its tags,
// kitchen areas, variants, related items, which the answer does not carry)
// stays with it; only the buttons the answer no longer has are deleted.
bool quitarBotonesNoRecibidos(SincronizacionXML& r, pugi::xml_node lista) {
  QSet<qint64> recibidos;
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
      if (QString::fromUtf8(c.name()).compare(QLatin1String("idCategoria"), Qt::CaseInsensitive) != 0) continue;
      bool numero = false;
      const qint64 id = QString::fromUtf8(c.text().get()).trimmed().toLongLong(&numero);
      if (numero) recibidos.insert(id);
      break;
    }
  }
  clsDB& db = r.DB();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idCategoria FROM Pos03Botones"), {}, {.avisarError = false}))
    return fallar(r, QStringLiteral("No se pudieron leer los botones del Menú Board: ") + db.UltimoError().text());
  QList<qint64> sobrantes;
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint64 id = rs.Valor(QStringLiteral("idCategoria")).toLongLong();
    if (!recibidos.contains(id)) sobrantes << id;
  }
  rs.Close();
  for (const qint64 id : sobrantes)
    if (!ejecutar(r, QStringLiteral("DELETE FROM Pos03Botones WHERE idCategoria = ?"), {id},
                  QStringLiteral("borrar los botones del Menú Board")))
      return false;
  return true;
}

}  // namespace

void MenuBoardVWEB::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(Accion(), &MenuBoardVWEB::RecibirMenuBoard);
}

bool MenuBoardVWEB::RecibirMenuBoard(SincronizacionXML& r) {
  clsDB& db = r.DB();
  // Everything below goes in the processor's transaction: outside one, the
  // prices would be gone before the board is known to apply.
  if (db.NivelTransaccion() == 0)
    return fallar(r, QStringLiteral("El Menú Board solo se aplica dentro de la transacción de la respuesta."));
  const pugi::xml_node raiz = r.Raiz();
  // The whole answer is checked before anything changes; the exclusion
  // lists may be missing (nothing excluded).
  for (const char* requerido : {"menuboard", "fechamb", "salidaboard"})
    if (!raiz.child(requerido)) return faltaElemento(r, requerido);
  QString listaPreferida;
  r.LeerValorTexto("listapreferida", listaPreferida);

  // The prices of the point's own inventory give way to the service's;
  // other inventories keep theirs.
  if (!ejecutar(r, QStringLiteral("DELETE FROM Precios WHERE Inv = ?"), {r.InventarioPunto},
                QStringLiteral("borrar los precios del inventario")))
    return false;
  qint32 cantidad = 0;
  if (!r.Entorno().PrecargarDatosIniciales(r, true, cantidad, false)) return false;

  // Both boards' exclusions live in Pos03Ocultos (Salida tells them apart):
  // the table is emptied before either list, so that the exit board's
  // exclusions just received are not deleted with the old ones.
  bool ok = ejecutar(r, QStringLiteral("DELETE FROM Pos03Ocultos"), {},
                     QStringLiteral("borrar las exclusiones del Menú Board"));
  ok = ok &&
       aplicarLista(r, raiz.child("ocultarsalidaboard"), QStringLiteral("Cargar Exclusiones Menú Board de Salida"));
  ok = ok && aplicarLista(r, raiz.child("ocultarmenuboard"), QStringLiteral("Cargar Exclusiones Menú Board"));
  ok = ok && aplicarLista(r, raiz.child("menuboard"), QStringLiteral("Cargar Botones Menu Board"));
  ok = ok && quitarBotonesNoRecibidos(r, raiz.child("menuboard"));
  r.RegistrarResultadoPaso(ok);
  if (!ok || !RecibirSalidaBoard(r)) return false;
  if (listaPreferida.isEmpty()) return true;

  // The buttons of an item priced in the preferred list (named by the
  // service, translated by the answer's aliases) for the point's inventory
  // sell from that list; folders and items without such a price keep
  // theirs.
  r.TraducirCodigo(QStringLiteral("idLista"), listaPreferida);
  return ejecutar(r,
                  QStringLiteral("UPDATE Pos03Botones SET idLista = ? WHERE idItem IS NOT NULL AND idItem <> '' AND "
                                 "EXISTS (SELECT 1 FROM Precios P WHERE P.idItem = Pos03Botones.idItem AND "
                                 "P.idLista = ? AND P.Inv = ?)"),
                  {listaPreferida, listaPreferida, r.InventarioPunto},
                  QStringLiteral("asignar la lista de precios preferida"));
}

bool MenuBoardVWEB::RecibirSalidaBoard(SincronizacionXML& r) {
  const pugi::xml_node raiz = r.Raiz();
  const pugi::xml_node lineas = raiz.child("salidaboard");
  if (!lineas) return faltaElemento(r, "salidaboard");
  if (!raiz.child("fechamb")) return faltaElemento(r, "fechamb");
  clsDB& db = r.DB();
  // An installation without the exit board's table has no lines to clear;
  // a line received for it then fails as a record of an unknown table.
  bool ok =
      !db.ExisteTabla(kTablaSalida) || ejecutar(r, QStringLiteral("DELETE FROM ") + db.Sintaxis().nC(kTablaSalida), {},
                                                QStringLiteral("borrar el Menú Board de Salida"));
  ok = ok && aplicarLista(r, lineas, QStringLiteral("Cargar Renglones Menú Board Salida"));
  if (ok) {
    // The stamp the next menu-board request sends back; it changes with
    // the board, in its transaction.
    QString fecha;
    r.LeerValorTexto("fechamb", fecha);
    const clsSQLSyntaxEngine& s = db.Sintaxis();
    const QString sql = s.SentenciaUpsert(
        QStringLiteral("Valores"), {{QStringLiteral("idVariable"), s.Strg(kVariableFecha, false)}},
        {{QStringLiteral("Tipo"), QStringLiteral("0")},
         {QStringLiteral("ValorTexto"), fecha.isEmpty() ? QStringLiteral("Null") : s.Strg(fecha, false)},
         {QStringLiteral("ValorLargo"), QStringLiteral("0")}});
    ok = db.EjecutarSQL(sql, nullptr, {.avisarError = false});
    if (!ok)
      r.AgregarLineaProceso(QStringLiteral("No se pudo guardar la fecha del Menú Board: ") + db.UltimoError().text(),
                            true);
  }
  r.RegistrarResultadoPaso(ok);
  return ok;
}
