/*
 * Checks that two items are alike enough to merge, asks the user, and moves what is kept under
 * code b to code a in one transaction. UnirCodigo runs ValidarUnion before and after the question
 * and then calls unir, which drops b's temporary rows, has sumarCantidades add up the quantities,
 * rewrites the code in the other tables, and finally hides b and tries to delete it. The tables
 * and columns that take part come from TablasCodigoItem. A failure in any step up to the hiding
 * rolls everything back; a refused delete does not.
 */
#include "items/clsUnirCodigo.h"

#include <QPair>
#include <QSet>

#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "items/AlmacenItems.h"
#include "items/IProgresoUnion.h"
#include "items/TablasCodigoItem.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosSeguridad.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One slot for the whole program, shared by every clsUnirCodigo and empty until
// EstablecerTextoCeldas fills it. As a local static it is built on first use, so it can be filled
// at start-up whatever the order.
clsUnirCodigo::TextoCeldas& textoCeldas() {
  static clsUnirCodigo::TextoCeldas f;
  return f;
}

// The common start of two refusals; the caller appends the attributes that must match.
QString diferentes(const QString& a, const QString& b) {
  return QStringLiteral("El Item ") + a + QStringLiteral(" y el Item ") + b +
         QStringLiteral(" tienen características diferentes. Favor asegurese que coincidan los siguientes atributos: ") +
         kCrLf + kCrLf;
}

// Shows nothing while the merge runs without a window.
class SinProgreso : public IProgresoUnion {
 public:
  void Iniciar(int) override {}
  void Fase(const QString&) override {}
  void Terminar() override {}
};

}  // namespace

void clsUnirCodigo::EstablecerTextoCeldas(TextoCeldas f) { textoCeldas() = std::move(f); }

// Statements whose failure must undo the merge go through here. The last DELETE of unir calls the
// database directly, because it needs its own error option.
bool clsUnirCodigo::correr(const QString& sql, qint32* afectados) { return db_.EjecutarSQL(sql, afectados); }

// Gives -1 when the query could not run, which callers test before comparing with 1; otherwise a
// failed read would be told as a difference between the items.
qint32 clsUnirCodigo::filas(const QString& sql) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql)) return -1;
  return rs.RecordCount();
}

// The tests run in order and the first one that refuses gives the text. An empty result is not
// enough to go ahead: a failed query also returns empty, with *fallo set, so a caller must look at
// fallo first, as ValidarUnion does.
QString clsUnirCodigo::MotivoRechazo(const QString& a, const QString& b, bool* fallo) {
  if (fallo) *fallo = false;
  auto fallar = [fallo] {
    if (fallo) *fallo = true;
    return QString();
  };
  // Case is ignored, so "ab1" and "AB1" count as one code. An item merged into itself would end up
  // hidden or deleted.
  if (a.compare(b, Qt::CaseInsensitive) == 0) return QStringLiteral("Los códigos de Item son iguales");
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString la = s.Strg(a, false);
  const QString lb = s.Strg(b, false);
  bool ok = true;
  // Only b is tested, because a keeps its code and may go on being part of a composite item. A
  // database without this table skips the test.
  if (db_.ExisteTabla(QStringLiteral("ItemCompuestoDetalle"))) {
    const bool componente = db_.HayRegistrosSQL(
        QStringLiteral("SELECT idItem, idRenglon FROM ItemCompuestoDetalle WHERE idRenglon = ") + lb, &ok);
    if (!ok) return fallar();
    if (componente) return QStringLiteral("El Item ") + b + QStringLiteral(" aparece como parte de un item compuesto");
  }
  // Exactly one unit is asked of each item: a count of 0 is refused with the same text as a count
  // of 2.
  AlmacenItems items(db_);
  for (const QString& c : {a, b})
    if (items.CantidadUnidadesItem(c) != 1)
      return QStringLiteral("El Item ") + c + QStringLiteral(" tiene multiples unidades registradas");
  // The type is asked of a alone; the DISTINCT query that follows includes TipoItem, so b must
  // then have the same type.
  const bool articulo = db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + la +
                                                QStringLiteral(" AND TipoItem=0 AND Oculto = ") + s.sFalse(),
                                            &ok);
  if (!ok) return fallar();
  if (!articulo)
    return QStringLiteral("Para poder fusionarse, el Item ") + a +
           QStringLiteral(" debe ser del tipo artículo y no debe estar oculto");
  const QString ambos = QStringLiteral(" WHERE (idItem = ") + la + QStringLiteral(" OR idItem = ") + lb +
                        QStringLiteral(")");
  // Two items with equal attributes collapse into one DISTINCT row. If a has RequiereSeriales on
  // and b has it off, two rows come back and the merge is refused.
  qint32 n = filas(QStringLiteral("SELECT DISTINCT TipoItem, RequiereSeriales, Inventariar, OrigenItem, idPatron "
                                  "FROM Items") +
                   ambos);
  if (n < 0) return fallar();
  if (n != 1)
    return diferentes(a, b) + QStringLiteral("Serializados o no serializados.") + kCrLf +
           QStringLiteral("Campo Inventariar.") + kCrLf + QStringLiteral("Campo Item Nacional o Importado") + kCrLf +
           QStringLiteral("Campo Patrones/Tallas");
  n = filas(QStringLiteral("SELECT DISTINCT idUnidad, EsPrincipal, UtilizaBalanzaVenta FROM ItemsUnidades") + ambos);
  if (n < 0) return fallar();
  if (n != 1)
    return diferentes(a, b) + QStringLiteral("Utiliza Balanza.") + kCrLf + QStringLiteral("Unidad de Presentación.");
  // Asking a is enough, since both items were just found to share RequiereSeriales. Only items
  // with serials must also share the department.
  const bool seriales = db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + la +
                                                QStringLiteral(" AND RequiereSeriales = ") + s.sTrue(),
                                            &ok);
  if (!ok) return fallar();
  if (seriales) {
    n = filas(QStringLiteral("SELECT DISTINCT idDepartamento, RequiereSeriales FROM Items") + ambos);
    if (n < 0) return fallar();
    if (n != 1)
      return QStringLiteral("Los Items ") + a + QStringLiteral(" y ") + b +
             QStringLiteral(" deben pertenecer al mismo departamento");
  }
  return QString();
}

bool clsUnirCodigo::ValidarUnion(const QString& a, const QString& b, bool AvisarError) {
  bool fallo = false;
  const QString motivo = MotivoRechazo(a, b, &fallo);
  if (fallo) return false;
  if (motivo.isEmpty()) return true;
  if (AvisarError) ServicioMensajes::MsgBox(motivo, vb::Exclamation, QStringLiteral("No se puede fusionar Items"));
  return false;
}

bool clsUnirCodigo::UnirCodigo(const QString& ItemActual, QString& ItemABorrar, bool& ItemAnteriorBorrado,
                               IProgresoUnion* progreso) {
  // Cleared before the first exit, so a merge that is refused or fails never reports a deleted
  // item.
  ItemAnteriorBorrado = false;
  const QString a = ItemActual.trimmed();
  if (a.isEmpty()) return false;
  const QString producto = TextosFichas::producto();
  auto noSePudo = [&producto] {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo completar la transacción"), vb::Exclamation, producto);
    return false;
  };

  // The caller's variable is trimmed and filled in place, which is how the chosen code gets back
  // to it.
  ItemABorrar = ItemABorrar.trimmed();
  if (ItemABorrar.isEmpty()) {
    QString secundario;
    if (!basBusquedaTouch::BusquedaTouch(ItemABorrar, IVentanaBusquedaTouch::kItems, nullptr, secundario))
      ItemABorrar.clear();
    ItemABorrar = ItemABorrar.trimmed();
  }
  const QString b = ItemABorrar;
  // A refusal is told twice: ValidarUnion shows the reason and noSePudo the general notice. A
  // failed query gets only the notice from here.
  if (b.isEmpty() || !ValidarUnion(a, b, true)) return noSePudo();
  const QString texto = QStringLiteral("Está a punto de realizar los siguiente: ") + kCrLf + kCrLf +
                        QStringLiteral("Todos los movimientos, existencias y seriales del Item ") + b +
                        QStringLiteral(" ahora serán del Item ") + a + QStringLiteral(" y el código ") + b +
                        QStringLiteral(" se eliminará.") + kCrLf + kCrLf +
                        QStringLiteral("Los movimientos, existencias y seriales originales del Item ") + a +
                        QStringLiteral(" no serán afectados.") + kCrLf + kCrLf +
                        QStringLiteral("Esta operación no podrá deshacerse, ¿Seguro desea continuar?");
  // The second button is the default, so a stray Enter does not start the merge. Any answer but
  // Yes ends it before a transaction is opened.
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("El Item ") + b + QStringLiteral(" sera absorbido por el Item ") + a) !=
      vb::Yes)
    return noSePudo();
  // Another workstation may have changed either item while the question
  // was open.
  if (!ValidarUnion(a, b, true)) return noSePudo();

  // Stands in for a missing progress object, so that unir can call its pointer without testing it.
  SinProgreso nada;
  IProgresoUnion& p = progreso ? *progreso : nada;
  p.Iniciar(9);
  bool borrado = false;
  const bool hecho = unir(a, b, borrado, &p);
  // The progress ends on success and on failure alike, and before the closing message is shown.
  p.Terminar();
  if (!hecho) return noSePudo();
  ItemAnteriorBorrado = borrado;
  ServicioMensajes::MsgBox(borrado ? QStringLiteral("La operación se realizó exitosamente")
                                   : QStringLiteral("La operación se realizó exitosamente, el Item ") + b +
                                         QStringLiteral(" quedó oculto en la base de datos"),
                           vb::Information, producto);
  return true;
}

// Once the transaction is open, each stage runs only while sigue holds, so the first failure skips
// the rest and reaches the single rollback near the end. The output borrado is written only after
// a successful commit.
bool clsUnirCodigo::unir(const QString& a, const QString& b, bool& borrado, IProgresoUnion* progreso) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString la = s.Strg(a, false);
  const QString lb = s.Strg(b, false);
  progreso->Fase(QStringLiteral("Iniciando Transacción"));
  if (!db_.vBeginTrans()) return false;

  bool sigue = true;
  progreso->Fase(QStringLiteral("Limpiando Tablas Temporales"));
  // The work in progress of other items and other workstations is kept;
  // only the absorbed code's rows go.
  for (const TablaCodigoItem& t : TablasCodigoItem::TemporalesUnion()) {
    if (!sigue) break;
    // A table that keeps no item (a stock check's kept serials are known
    // by station, warehouse and serial) has nothing of the item to drop.
    if (db_.ExisteTabla(t.tabla) && TablasCodigoItem::Contiene(TablasCodigoItem::Columnas(db_, t.tabla), t.columna))
      sigue = correr(QStringLiteral("DELETE FROM ") + t.tabla + QStringLiteral(" WHERE ") + t.columna +
                     QStringLiteral(" = ") + lb);
  }
  const QStringList fases{QStringLiteral("Uniendo Existencias"), QStringLiteral("Uniendo Histórico de Inventario")};
  const QList<TablaCantidadesItem>& cantidades = TablasCodigoItem::CantidadesUnion();
  // The texts are matched to the tables by position, and tables beyond the second repeat the last
  // text. Reordering CantidadesUnion would therefore show the wrong phase.
  for (int i = 0; i < cantidades.size() && sigue; ++i) {
    progreso->Fase(fases.value(i, fases.last()));
    sigue = sumarCantidades(cantidades[i], a, b);
  }
  if (sigue) {
    progreso->Fase(QStringLiteral("Reemplazando Registros Relacionados"));
    // Here the code is simply replaced, with no summing. A row that the database refuses to change
    // fails the statement and undoes the whole merge.
    for (const TablaCodigoItem& t : TablasCodigoItem::ReemplazosUnion()) {
      if (!sigue) break;
      if (db_.ExisteTabla(t.tabla))
        sigue = correr(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET ") + t.columna +
                       QStringLiteral(" = ") + la + QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + lb);
    }
  }
  if (sigue) {
    progreso->Fase(QStringLiteral("Ocultando Item ") + b);
    // Exactly one row must change. If b has disappeared since it was validated, n is 0 and the
    // merge is rolled back.
    qint32 n = 0;
    sigue = correr(QStringLiteral("UPDATE Items SET Oculto = ") + s.sTrue() + QStringLiteral(" WHERE idItem = ") + lb,
                   &n) &&
            n == 1;
  }
  bool eliminado = false;
  if (sigue) {
    progreso->Fase(QStringLiteral("Eliminando Item ") + b);
    // A refusal (something still refers to the item) only fails this
    // statement: the item stays, hidden.
    qint32 n = 0;
    eliminado =
        db_.EjecutarSQL(QStringLiteral("DELETE FROM Items WHERE idItem = ") + lb, &n, {.avisarError = false}) && n == 1;
    // The event is recorded before the commit and on the same database object, whether b was
    // deleted or only hidden.
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("FUSI"),
                                                 QStringLiteral("Item ") + b + QStringLiteral(" fue absorbido por ") + a,
                                                 0, a, 0, &db_);
  }
  if (!sigue) {
    progreso->Fase(QStringLiteral("Deshaciendo Transacción"));
    db_.vRollBackTrans();
    return false;
  }
  progreso->Fase(QStringLiteral("Finalizando Transacción"));
  // A failed commit may leave the transaction open; the level tells whether there is still
  // something to roll back.
  if (!db_.vCommitTrans(true)) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return false;
  }
  borrado = eliminado;
  return true;
}

// Rows of the same key (inventory, warehouse, unit and lot; the snapshot for
// its lines) are summed into the surviving item's row and the absorbed
// item's row goes; rows without a counterpart simply change code. Every
// inventory and every lot, so nothing is lost or counted twice.
bool clsUnirCodigo::sumarCantidades(const TablaCantidadesItem& t, const QString& a, const QString& b) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString la = s.Strg(a, false);
  const QString lb = s.Strg(b, false);
  {
    // No columns means there is nothing to merge here, which counts as success. Listed keys and
    // sums that this database lacks are dropped, so the statements name only columns that exist.
    const QStringList columnas = TablasCodigoItem::Columnas(db_, t.tabla);
    if (columnas.isEmpty()) return true;
    QStringList claves, sumas;
    for (const QString& c : t.claves)
      if (TablasCodigoItem::Contiene(columnas, c)) claves << c;
    for (const QString& c : t.sumas)
      if (TablasCodigoItem::Contiene(columnas, c)) sumas << c;
    const bool texto = t.stock && TablasCodigoItem::Contiene(columnas, QStringLiteral("Descripcion"));
    const bool lotes = t.stock && TablasCodigoItem::Contiene(columnas, QStringLiteral("Inv")) &&
                       TablasCodigoItem::Contiene(columnas, QStringLiteral("ItemCapaCodigo"));

    // The inventories and lots whose cell text is rewritten afterwards.
    QList<QPair<QString, QString>> lotesB;
    if (texto && lotes) {
      clsRecordset rs;
      if (!db_.AbrirRs(rs, QStringLiteral("SELECT DISTINCT Inv, ItemCapaCodigo FROM ") + t.tabla +
                               QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + lb))
        return false;
      for (; !rs.Eof(); rs.MoveNext())
        lotesB << qMakePair(rs.Texto(QStringLiteral("Inv")), rs.Texto(QStringLiteral("ItemCapaCodigo")));
    }

    if (!claves.isEmpty() && !sumas.isEmpty()) {
      // A key held twice by the surviving item would receive the absorbed
      // quantity twice.
      bool ok = true;
      // If a held one key in two rows of 5 and 1 and b had 3, the update would give 8 and 4, a
      // total of 12 instead of 9. Such a table stops the merge.
      const QString lista = claves.join(QStringLiteral(", "));
      if (db_.HayRegistrosSQL(QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + t.tabla +
                                  QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + la +
                                  QStringLiteral(" GROUP BY ") + lista + QStringLiteral(" HAVING COUNT(*) > 1"),
                              &ok) ||
          !ok)
        return false;
      // Builds the condition that ties alias X to the outer row. For table T with keys Inv and
      // ItemCapaCodigo and item column idItem, code 'B' gives X.idItem = 'B' AND X.Inv = T.Inv AND
      // X.ItemCapaCodigo = T.ItemCapaCodigo.
      auto pareja = [&](const QString& codigo) {
        QString m = QStringLiteral("X.") + t.columna + QStringLiteral(" = ") + codigo;
        for (const QString& k : claves)
          m += QStringLiteral(" AND X.") + k + QStringLiteral(" = ") + t.tabla + QLatin1Char('.') + k;
        return m;
      };
      const QString deB = pareja(lb);
      // With 5 in a's row and 3 and 1 in b's rows of the same key, the result is 5 + (3 + 1) = 9.
      // COALESCE makes a null count as 0; without it one null would turn the sum into null.
      QStringList asignaciones;
      for (const QString& c : sumas)
        asignaciones << c + QStringLiteral(" = COALESCE(") + c + QStringLiteral(", 0) + COALESCE((SELECT SUM(X.") + c +
                            QStringLiteral(") FROM ") + t.tabla + QStringLiteral(" X WHERE ") + deB +
                            QStringLiteral("), 0)");
      if (texto) asignaciones << QStringLiteral("Descripcion = NULL");
      // EXISTS limits the update to rows of a that have a partner in b, so a's other rows keep
      // their cell text.
      if (!correr(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET ") +
                  asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + t.columna +
                  QStringLiteral(" = ") + la + QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + t.tabla +
                  QStringLiteral(" X WHERE ") + deB + QStringLiteral(")")))
        return false;
      // Must follow the sum, which reads these rows, and precede the rename, which would otherwise
      // carry quantities already added over to a.
      if (!correr(QStringLiteral("DELETE FROM ") + t.tabla + QStringLiteral(" WHERE ") + t.columna +
                  QStringLiteral(" = ") + lb + QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + t.tabla +
                  QStringLiteral(" X WHERE ") + pareja(la) + QStringLiteral(")")))
        return false;
    }
    // Only b's rows without a partner are left by now. A lot of 2 that a does not have passes to a
    // unchanged.
    if (!correr(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET ") + t.columna + QStringLiteral(" = ") + la +
                QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + lb))
      return false;
    // Runs after the rename so that it also reaches the rows that have just come from b.
    if (t.stock && TablasCodigoItem::Contiene(columnas, QStringLiteral("EnviadoVWeb")) &&
        !correr(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET EnviadoVWeb = ") + s.sFalse() +
                QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + la))
      return false;
    // Called under code a, the only one these rows have now, for each inventory and lot that b
    // had. A false answer undoes the merge.
    if (texto && textoCeldas())
      for (const auto& l : lotesB)
        if (!textoCeldas()(db_, l.first, l.second, a)) return false;
  }
  return true;
}
