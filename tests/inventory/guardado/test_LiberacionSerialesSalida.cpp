// Releasing the serials of a posted exit on each engine: without the
// serial table (a database that lost it) it is refused before any
// question; with it
// every record of those serials of the same articles goes, in one
// transaction, and the same number of another article stays.
#include <gtest/gtest.h>

#include "PruebaGuardado.h"
#include "mercancia/LiberacionSerialesSalida.h"

namespace {

class LiberacionSerialesPrueba : public PruebaGuardado {
 protected:
  // The shipped scripts make the serial table.
  void tablaSeriales() { ASSERT_TRUE(db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))); }
  // A ledger row of that document with its serials.
  void serial(const char* item, const char* serialTexto, int tipo, qint32 documento) {
    const QString campo = tipo == 0 ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idDeposito, idUnidad, ItemCapaCodigo, "
                       "%1, Cant, Valido) VALUES ('DEF', %2, '%3', 'PRINCIPAL', 'UND', 'DEF', %4, 1, 1)")
            .arg(campo)
            .arg(tipo)
            .arg(QString::fromLatin1(item))
            .arg(documento));
    const qint32 mov = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, idItemCompuesto) "
                       "VALUES (%1, '%2', '%3')")
            .arg(mov)
            .arg(QString::fromLatin1(serialTexto), QString::fromLatin1(item)));
  }
  QStringList seriales() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT M.idItem, S.Serial FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                      "MovimientoInventario_A M ON M.idMovimientoInventario = "
                                      "S.idMovimientoInventario ORDER BY M.idItem, S.Serial, M.Tipo")));
    while (q.next()) r << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return r;
  }
};

TEST_P(LiberacionSerialesPrueba, SinTablaDeSerialesNoEstaDisponible) {
  const qint32 id = guardar(false, {linea("A", "1", false)});
  // An installation whose database lost the table.
  sql(QStringLiteral("DROP TABLE MovimientoInventario_Seriales_A"));
  bool preguntado = false;
  permisos_ << LiberacionSerialesSalida::kPermisoLiberar;
  LiberacionSerialesSalida l(db_, permisos());
  const auto r = l.Liberar(id, [&](const QString&) { return preguntado = true; });
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(preguntado);
  EXPECT_EQ(r.mensaje, QStringLiteral("La liberación de seriales no está disponible en esta instalación."));
}

TEST_P(LiberacionSerialesPrueba, SeLiberanLosSerialesDeLosArticulosDeLaSalida) {
  const qint32 id = guardar(false, {linea("A", "1", false)});
  tablaSeriales();
  serial("A", "S-1", 0, 50);  // the entry that brought it
  serial("A", "S-1", 1, id);  // the exit
  serial("B", "S-1", 0, 51);  // another article, same number
  serial("A", "S-2", 0, 52);  // another unit
  LiberacionSerialesSalida sinPermiso(db_, permisos());
  EXPECT_EQ(sinPermiso.Liberar(id).mensaje, QStringLiteral("No tiene permiso para liberar los seriales de una salida."));
  permisos_ << LiberacionSerialesSalida::kPermisoLiberar;
  LiberacionSerialesSalida l(db_, permisos());
  const auto no = l.Liberar(id, [](const QString&) { return false; });
  EXPECT_TRUE(no.cancelado);
  EXPECT_EQ(seriales().size(), 4);
  const auto r = l.Liberar(id);
  ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
  EXPECT_EQ(r.liberados, 2);
  EXPECT_EQ(seriales(), (QStringList{QStringLiteral("A:S-2"), QStringLiteral("B:S-1")}));
}

TEST_P(LiberacionSerialesPrueba, UnaSalidaAnuladaONoValidadaNoLibera) {
  tablaSeriales();
  permisos_ << LiberacionSerialesSalida::kPermisoLiberar;
  const qint32 id = guardar(false, {linea("A", "1", false)});
  sql(QStringLiteral("UPDATE EgresoMercancia SET Anulado = 1 WHERE idEgreso = %1").arg(id));
  LiberacionSerialesSalida l(db_, permisos());
  EXPECT_EQ(l.Liberar(id).mensaje, QStringLiteral("La salida está anulada: sus seriales no se liberan."));
  sql(QStringLiteral("UPDATE EgresoMercancia SET Anulado = 0, MovimientoRealizado = 0 WHERE idEgreso = %1").arg(id));
  EXPECT_EQ(l.Liberar(id).mensaje, QStringLiteral("La salida no ha sido validada: no tiene seriales que liberar."));
}

VELMORA_EN_CADA_MOTOR(LiberacionSerialesPrueba);

}  // namespace
