#include "arboles/DB_Arbol.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "reportestemp/clsReporteTemporalMini.h"

namespace {
struct Nodo {
  qint64 id = 0;
  QString orden;
  qint32 rama = 0;
  bool ramaNula = true;
};
}  // namespace

QString DB_Arbol::Ruta(const QString& Prefijo, int Posicion, int Ancho) {
  return Prefijo + (QString(Ancho, u'0') + QString::number(Posicion)).right(Ancho) + u'.';
}

bool DB_Arbol::RenumerarArbol(clsDB& db, const QString& idModulo, const QString& Tabla, const QString& CampoOrden) {
  if (!clsReporteTemporalMini::EsNombreSimple(Tabla) || !clsReporteTemporalMini::EsNombreSimple(CampoOrden))
    return false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();

  clsRecordset mayor;
  if (!db.AbrirRs(mayor, QStringLiteral("SELECT MAX(idCategoria) AS Mayor FROM ") + Tabla)) return false;
  if (mayor.Eof() || mayor.EsNulo(QStringLiteral("Mayor"))) return true;  // empty table: nothing to renumber
  const int ancho = static_cast<int>(QString::number(mayor.Largo(QStringLiteral("Mayor"))).size());

  const QString filtroModulo =
      idModulo.isEmpty() ? QString() : QStringLiteral(" WHERE idModulo = ") + s.Strg(idModulo, false);
  clsRecordset rs;
  // idCategoria breaks ties so that equal sibling keys renumber the same way
  // every time.
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idCategoria, Padre, Orden, idRama FROM ") + Tabla + filtroModulo +
                          QStringLiteral(" ORDER BY ") + CampoOrden + QStringLiteral(" ASC, idCategoria ASC"),
                  {.soloAvance = true}))
    return false;

  QVector<Nodo> nodos;
  QHash<qint64, QVector<int>> hijos;  // parent -> children, in sibling order
  for (; !rs.Eof(); rs.MoveNext()) {
    if (rs.EsNulo(QStringLiteral("Padre")) || rs.EsNulo(QStringLiteral("idCategoria"))) continue;
    Nodo n;
    n.id = rs.Largo(QStringLiteral("idCategoria"));
    n.orden = rs.Texto(QStringLiteral("Orden"));
    n.ramaNula = rs.EsNulo(QStringLiteral("idRama"));
    n.rama = rs.Entero(QStringLiteral("idRama"));
    hijos[rs.Largo(QStringLiteral("Padre"))].append(static_cast<int>(nodos.size()));
    nodos.append(n);
  }
  rs.Close();

  // Depth first from the roots, on an explicit stack so a deep chain needs no
  // deep recursion. Each parent is expanded once, so a node listed as its own
  // parent, or keys repeated across modules, cannot loop; nodes on a cycle
  // that misses the roots are never reached and stay as they are.
  struct Cambio {
    QString orden;
    qint32 rama;
    qint64 id;
  };
  QVector<Cambio> cambios;
  struct Pendiente {
    qint64 padre;
    QString prefijo;
    qint32 rama;
  };
  QVector<Pendiente> pila{{0, QString(), 1}};
  QSet<qint64> expandidos;
  while (!pila.isEmpty()) {
    const Pendiente p = pila.takeLast();
    if (expandidos.contains(p.padre)) continue;
    expandidos.insert(p.padre);
    const QVector<int> lista = hijos.value(p.padre);
    // Pushed in reverse so the first sibling's branch is handled first.
    for (qsizetype i = lista.size() - 1; i >= 0; --i) {
      const Nodo& n = nodos.at(lista.at(i));
      const QString ruta = Ruta(p.prefijo, static_cast<int>(i + 1), ancho);
      if (n.orden != ruta || n.ramaNula || n.rama != p.rama) cambios.append({ruta, p.rama, n.id});
      pila.append({n.id, ruta, p.rama + 1});
    }
  }
  if (cambios.isEmpty()) return true;

  QString sql = QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET Orden = ?, idRama = ? WHERE idCategoria = ?");
  if (!idModulo.isEmpty()) sql += QStringLiteral(" AND idModulo = ?");
  std::unique_ptr<clsSentenciaPreparada> actualizar = db.Preparar(sql);
  if (!actualizar || !actualizar->Preparada()) return false;
  if (!db.vBeginTrans()) return false;
  for (const Cambio& c : cambios) {
    QVariantList valores{c.orden, c.rama, c.id};
    if (!idModulo.isEmpty()) valores << idModulo;
    if (!actualizar->Ejecutar(valores)) {
      db.vRollBackTrans();
      return false;
    }
  }
  return db.vCommitTrans();
}
