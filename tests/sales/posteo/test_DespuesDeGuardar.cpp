// What the posting tidies once a sale has committed, on each engine: the
// line categories its departments do not keep. The tidying runs after the
// commit, so its failure never undoes the sale, and it is told in the
// result instead of being dropped.
#include <gtest/gtest.h>

#include "PruebaPosteo.h"

namespace {

class DespuesDeGuardar : public PruebaPosteo {
 protected:
  // A trigger that refuses taking a category off a stored line.
  void rechazarQuitarCategoria() {
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER trg_categoria BEFORE UPDATE ON MovimientoInventario_A FOR EACH ROW "
                         "IF NEW.CategoriaRenglon IS NULL AND OLD.CategoriaRenglon IS NOT NULL THEN "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado en la prueba'; END IF"));
    else
      sql(QStringLiteral("CREATE TRIGGER trg_categoria BEFORE UPDATE OF CategoriaRenglon ON MovimientoInventario_A "
                         "WHEN NEW.CategoriaRenglon IS NULL AND OLD.CategoriaRenglon IS NOT NULL "
                         "BEGIN SELECT RAISE(ABORT, 'rechazado en la prueba'); END"));
  }
};

TEST_P(DespuesDeGuardar, LaCategoriaSeQuitaTrasConfirmarYUnFalloSeAvisa) {
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'DEF' WHERE idItem IN ('A', 'Y')"));
  for (const bool falla : {false, true}) {
    SCOPED_TRACE(falla ? "the tidying fails" : "the tidying runs");
    if (falla) rechazarQuitarCategoria();
    SolicitudPosteoVenta s = venta();
    s.Lineas[0].CategoriaRenglon = QStringLiteral("ENTRADA");
    const int antes = cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1"));
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    // The sale stands either way: stored, paid, its stock moved.
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), antes + 1);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(id)), 2);
    const QVariant categoria = valor(
        QStringLiteral("SELECT CategoriaRenglon FROM MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'A'").arg(id));
    if (falla) {
      EXPECT_EQ(categoria.toString(), "ENTRADA");
      EXPECT_TRUE(r.Aviso.contains(QStringLiteral("quedó guardada"))) << r.Aviso.toStdString();
      EXPECT_TRUE(r.Aviso.contains(QString::number(id))) << r.Aviso.toStdString();
    } else {
      EXPECT_TRUE(categoria.isNull()) << categoria.toString().toStdString();
      EXPECT_EQ(r.Aviso, QString());
    }
    // The summary the lists show is one line.
    EXPECT_EQ(valor(QStringLiteral("SELECT PrimerRenglon FROM Ventas WHERE idVenta = %1").arg(id)).toString(), "ITEM A");
  }
}

TEST_P(DespuesDeGuardar, ElResumenDelPrimerRenglonEsDeUnaLinea) {
  SolicitudPosteoVenta s = venta();
  s.Lineas[0].Descripcion = QStringLiteral("ARROZ\r\nBLANCO\t") + QString(120, u'Z');
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const QString guardado =
      valor(QStringLiteral("SELECT PrimerRenglon FROM Ventas WHERE idVenta = %1").arg(r.Encabezado.idVenta)).toString();
  EXPECT_EQ(guardado, (QStringLiteral("ARROZ..BLANCO.") + QString(120, u'Z')).left(100));
}

// A realised sale saved again is not posted twice; only its stock rows
// are made valid again, and a repair that cannot run is told.
TEST_P(DespuesDeGuardar, LaValidezDeUnaVentaRealizadaSeReparaOSeAvisa) {
  for (const bool falla : {false, true}) {
    SCOPED_TRACE(falla ? "the repair refused" : "the repair runs");
    const ResultadoPosteoVenta primera = posteo(db_)->GuardarVenta(venta(), nullptr);
    ASSERT_TRUE(primera.Guardado) << primera.Motivo.toStdString();
    const int id = primera.Encabezado.idVenta;
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 0 WHERE idVenta = %1").arg(id));
    if (falla) {
      if (motor() == MotorPrueba::MariaDB)
        sql(QStringLiteral("CREATE TRIGGER trg_valido BEFORE UPDATE ON MovimientoInventario_A FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado en la prueba'"));
      else
        sql(QStringLiteral("CREATE TRIGGER trg_valido BEFORE UPDATE ON MovimientoInventario_A "
                           "BEGIN SELECT RAISE(ABORT, 'rechazado en la prueba'); END"));
    }
    const QString antes = todo();
    SolicitudPosteoVenta otraVez = venta(false);
    otraVez.Encabezado.idVenta = id;
    otraVez.Sello = primera.Sello;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(otraVez, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int validas = cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Valido = 1").arg(id));
    if (falla) {
      EXPECT_EQ(validas, 0);
      EXPECT_TRUE(r.Aviso.contains(QString::number(id))) << r.Aviso.toStdString();
      EXPECT_EQ(todo(), antes);
    } else {
      EXPECT_EQ(validas, 2);
      EXPECT_EQ(r.Aviso, QString());
    }
  }
}

VELMORA_EN_CADA_MOTOR(DespuesDeGuardar);

}  // namespace
