/*
 * Reads posted adjustments back, and finds which lines of a document met a stock quantity other
 * than the one counted against. Pagina and Leer share condicion(), so the list and the single
 * header obey the same context and visibility filter. LibrosMovidos compares the document with the
 * ledger rows, and AvisoLibrosMovidos turns its result into text. The reading methods leave the
 * reason of a failure in motivo_, which the next read may replace.
 */
#include "ajustes/AjustesGuardados.h"

#include <QHash>

#include "ajustes/PaginaGuardados.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString AjustesGuardados::condicion(QVariantList& valores) const {
  QString c = PaginaGuardados::DelContexto(db_.Sintaxis(), contexto_, valores);
  // Without verSistema_ the system's own rows are filtered out in the SQL itself, so asking for
  // one of them by id finds nothing either.
  if (!verSistema_) c += QStringLiteral(" AND Sistema = ") + db_.Sintaxis().sFalse();
  return c;
}

bool AjustesGuardados::Pagina(qint32 antesDe, int cuantas, std::vector<Fila>& filas) {
  PaginaGuardados::Consulta c;
  c.tabla = QStringLiteral("AjusteInventario");
  c.clave = QStringLiteral("idAjuste");
  c.condicion = condicion(c.valores);
  c.sinLeer = QStringLiteral("No se pudieron leer los ajustes de inventario: ");
  return PaginaGuardados::Leer(db_, std::move(c), antesDe, cuantas, kLargoMotivo, filas, motivo_);
}

std::optional<AjustesGuardados::Encabezado> AjustesGuardados::Leer(qint32 id) {
  motivo_.clear();
  // The id goes in first because its placeholder comes before those of the condition, whose values
  // condicion() adds after it.
  QVariantList valores{id};
  const QString sql = QStringLiteral("SELECT idAjuste, Fecha, RealizadoPor, Motivo, RenglonesArchivados FROM "
                                     "AjusteInventario WHERE idAjuste = ? AND ") +
                      condicion(valores);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo leer el ajuste de inventario: ") + db_.UltimoError().text();
    return std::nullopt;
  }
  if (rs.Eof()) {
    motivo_ = QStringLiteral("No se encontró el ajuste de inventario ") + QString::number(id);
    return std::nullopt;
  }
  Encabezado e;
  e.idAjuste = rs.Entero(QStringLiteral("idAjuste"));
  e.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  e.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  e.Motivo = rs.Texto(QStringLiteral("Motivo"));
  e.RenglonesArchivados = rs.Logico(QStringLiteral("RenglonesArchivados"));
  return e;
}

bool AjustesGuardados::LibrosMovidos(qint32 idAjuste, const clsRenglonAjuste& documento,
                                     std::vector<LibroMovido>& movidos) {
  motivo_.clear();
  // The ledger rows keep what each stock row held when it was set.
  clsRenglonAjuste posteado;
  if (!posteado.CargarRenglones(db_, idAjuste)) {
    motivo_ = posteado.Motivo();
    return false;
  }
  QHash<QString, Monto> alPostear;
  // The ledger lines are indexed by the merge key, so each document line is matched by one hash
  // lookup instead of a scan.
  for (const LineaAjuste& l : posteado.Lineas())
    alPostear.insert(clsRenglonAjuste::ClaveCondensado(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, {}),
                     l.CantidadAnterior);
  std::vector<LibroMovido> r;
  for (qint32 n = 1; n <= documento.Renglones(); ++n) {
    const LineaAjuste& l = documento.Linea(n);
    const auto h =
        alPostear.constFind(clsRenglonAjuste::ClaveCondensado(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, {}));
    // A line with no ledger row under its key is passed over, as is one whose quantity agrees.
    // Counted when the books showed 10 and set when the row held 7, a line is reported with
    // AlContar 10 and AlPostear 7.
    if (h == alPostear.constEnd() || *h == l.CantidadAnterior) continue;
    r.push_back({n, l.idItem, l.Descripcion, l.idDeposito, l.idUnidad, l.ItemCapaCodigo, l.CantidadActual,
                 l.CantidadAnterior, *h});
  }
  // The caller's vector is replaced only here, so a failed read leaves it as it was.
  movidos = std::move(r);
  return true;
}

QString AjustesGuardados::AvisoLibrosMovidos(const std::vector<LibroMovido>& movidos) {
  if (movidos.empty()) return {};
  QString t = QStringLiteral("La existencia de estos renglones cambió entre el conteo y la validación; quedó en la "
                             "cantidad contada:\n");
  // All nine values go in through one arg() call: chained calls would also replace a "%1" that
  // happened to be part of a description.
  for (const LibroMovido& m : movidos)
    t += QStringLiteral("\nRenglón %1: %2 %3, Depósito: %4, Unid: %5, Lote: %6. Teórica al contar: %7, al validar: %8, "
                        "Física: %9")
             .arg(QString::number(m.Renglon), m.idItem, m.Descripcion, m.idDeposito, m.idUnidad, m.ItemCapaCodigo,
                  m.AlContar.aTextoLocal(), m.AlPostear.aTextoLocal(), m.Contado.aTextoLocal());
  return t;
}
