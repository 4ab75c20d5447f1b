#include "comunes/EstadoCuentaVenta.h"

#include <QSqlQuery>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool EstadoCuentaVenta::Cargar(clsDB& db, qint32 idVenta, EstadoCuentaVenta& estado) {
  estado = EstadoCuentaVenta{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ?"), {idVenta},
                       {.avisarError = false}) ||
      rs.Eof())
    return false;
  clsRecordset filas;
  if (!db.AbrirRsParam(filas,
                       QStringLiteral("SELECT M.idItem, M.idUnidad, MAX(I.Descripcion) AS Descripcion, "
                                      "SUM(M.Cant) AS Cantidad, SUM(M.PrecioTotalNeto) AS Total "
                                      "FROM MovimientoInventario_A M LEFT JOIN Items I ON I.idItem = M.idItem "
                                      "WHERE M.idVenta = ? AND M.Quitado = ") +
                           db.Sintaxis().sFalse() +
                           QStringLiteral(" GROUP BY M.idItem, M.idUnidad ORDER BY M.idItem, M.idUnidad"),
                       {idVenta}, {.avisarError = false}))
    return false;
  estado.idVenta = idVenta;
  while (!filas.Eof()) {
    Fila f;
    f.idItem = filas.Texto(QStringLiteral("idItem"));
    f.idUnidad = filas.Texto(QStringLiteral("idUnidad"));
    f.Descripcion = filas.Texto(QStringLiteral("Descripcion"));
    f.Cantidad = filas.MontoCampo(QStringLiteral("Cantidad"));
    f.Total = filas.MontoCampo(QStringLiteral("Total"));
    estado.Total += f.Total;
    estado.Filas.push_back(std::move(f));
    filas.MoveNext();
  }
  return true;
}
