/*
 * Reads and writes the rows of Pos03Botones_Relacionados that tie an article to a panel button
 * under relation type 1. Agregar tests the article's colour first and an existing relation second,
 * and inserts after both, so its result names the first reason that stopped it. The yes/no
 * look-ups set a flag from the row callback, so finding no row leaves it false.
 */
#include "RelacionadosBotonera.h"

#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

QVector<RelacionadosBotonera::Fila> RelacionadosBotonera::Listar(qint32 idCategoria) {
  QVector<Fila> r;
  db_.SentenciaReutilizable(
         QStringLiteral("SELECT I.idItem, I.Descripcion, P.idUnidad, CO.Descripcion FROM Pos03Botones_Relacionados P "
                        "INNER JOIN Items I ON (P.idItem = I.idItem AND P.TipoRelacion = 1 AND P.idCategoria = ?) "
                        "LEFT JOIN Colores CO ON I.Color = CO.idColor ORDER BY I.idItem"))
      .Recorrer({idCategoria}, [&r](const QSqlQuery& q) {
        // Fila is filled by position and its order differs from the SELECT: columns 0, 3, 2, 1
        // land in idItem, Color, idUnidad, Descripcion. Changing either order alone would swap
        // texts silently, since all four are strings.
        r.push_back({clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(3)),
                     clsRecordset::TextoDe(q.value(2)), clsRecordset::TextoDe(q.value(1))});
      });
  return r;
}

bool RelacionadosBotonera::BotonTieneColor(qint32 idCategoria) {
  bool hay = false;
  db_.SentenciaReutilizable(QStringLiteral("SELECT I.idItem FROM Items I INNER JOIN Pos03Botones P ON (P.idItem = "
                                           "I.idItem AND I.Color IS NOT NULL AND P.idCategoria = ?)"))
      .Recorrer({idCategoria}, [&hay](const QSqlQuery&) { hay = true; });
  return hay;
}

bool RelacionadosBotonera::ItemTieneColor(const QString& idItem) {
  bool hay = false;
  db_.SentenciaReutilizable(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND Color IS NOT NULL"))
      .Recorrer({idItem}, [&hay](const QSqlQuery&) { hay = true; });
  return hay;
}

RelacionadosBotonera::Resultado RelacionadosBotonera::Agregar(qint32 idCategoria, const QString& idItem,
                                                              const QString& unidadPrincipal) {
  if (!ItemTieneColor(idItem)) return Resultado::SinColor;
  // Kept as a lambda because it is asked twice: before the insert, and again after a refused one
  // to tell a row another station added from a real failure.
  auto relacionado = [&] {
    bool ya = false;
    db_.SentenciaReutilizable(
           QStringLiteral("SELECT idItem FROM Pos03Botones_Relacionados WHERE idCategoria = ? AND TipoRelacion = "
                          "1 AND idItem = ?"))
        .Recorrer({idCategoria, idItem}, [&ya](const QSqlQuery&) { ya = true; });
    return ya;
  };
  if (relacionado()) return Resultado::YaRelacionado;
  const QString unidad = unidadPrincipal.isEmpty() ? QStringLiteral("DEF") : unidadPrincipal;
  // A second station that related the article meanwhile makes the key
  // refuse this row; the relation stays once either way.
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Pos03Botones_Relacionados (idCategoria, TipoRelacion, idItem, "
                                           "idUnidad) VALUES (?, 1, ?, ?)"),
                            nullptr, {idCategoria, idItem, unidad}, {.avisarError = false}))
    return relacionado() ? Resultado::YaRelacionado : Resultado::Fallo;
  return Resultado::Agregado;
}

bool RelacionadosBotonera::Quitar(qint32 idCategoria, const QString& idItem) {
  return db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM Pos03Botones_Relacionados WHERE idCategoria = ? AND idItem = ? AND TipoRelacion = 1"),
      nullptr, {idCategoria, idItem});
}
