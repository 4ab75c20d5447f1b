#include "comunes/EstadoCuentaVenta.h"

#include <QHash>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool EstadoCuentaVenta::Cargar(clsDB& db, qint32 idVenta, EstadoCuentaVenta& estado) {
  estado = EstadoCuentaVenta{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVenta, GranTotal FROM Ventas WHERE idVenta = ?"), {idVenta},
                       {.avisarError = false}) ||
      rs.Eof())
    return false;
  // The total is the account's own, as its bill and its invoice will have
  // it (each tax class rounded to the cent): the lines' amounts, each with
  // its tax to four decimals, may add up to a cent more or less.
  const Monto granTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  // The lines one by one, summed here: the engine's own sum of decimal
  // text is not exact on every engine, and each row is the net price less
  // the net discount plus the tax of its lines.
  clsRecordset lineas;
  if (!db.AbrirRsParam(lineas,
                       QStringLiteral("SELECT MI.idItem, MI.idUnidad, I.Descripcion, MI.Cant, MI.PrecioTotalNeto, "
                                      "MI.DescuentoTotalNeto, MI.Impuesto FROM MovimientoInventario_A MI "
                                      "INNER JOIN Ventas V ON (MI.idVenta = V.idVenta AND MI.Quitado = ") +
                           db.Sintaxis().sFalse() +
                           QStringLiteral(") INNER JOIN Items I ON (MI.idItem = I.idItem) WHERE V.idVenta = ? "
                                          "ORDER BY MI.idItem, MI.idUnidad"),
                       {idVenta}, {.soloAvance = true, .avisarError = false}))
    return false;
  estado.idVenta = idVenta;
  QHash<QString, size_t> posicion;
  while (!lineas.Eof()) {
    const QString item = lineas.Texto(QStringLiteral("idItem"));
    const QString unidad = lineas.Texto(QStringLiteral("idUnidad"));
    const Monto total = lineas.MontoCampo(QStringLiteral("PrecioTotalNeto")) -
                        lineas.MontoCampo(QStringLiteral("DescuentoTotalNeto")) +
                        lineas.MontoCampo(QStringLiteral("Impuesto"));
    // Codes compare without regard to case, as the engines group them.
    const QString clave = item.toUpper() + QChar(0) + unidad.toUpper();
    auto it = posicion.find(clave);
    if (it == posicion.end()) {
      it = posicion.insert(clave, estado.Filas.size());
      Fila f;
      f.idItem = item;
      f.idUnidad = unidad;
      f.Descripcion = lineas.Texto(QStringLiteral("Descripcion"));
      estado.Filas.push_back(std::move(f));
    }
    Fila& f = estado.Filas[it.value()];
    f.Cantidad += lineas.MontoCampo(QStringLiteral("Cant"));
    f.Total += total;
    lineas.MoveNext();
  }
  estado.Total = granTotal;
  return true;
}
