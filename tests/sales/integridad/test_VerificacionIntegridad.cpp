// The check run right after a sale's commit: lines of a realised sale left
// not valid are repaired and logged once, a sale whose header row is gone is
// logged, anything else writes nothing, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "../servicios/ServiciosFalsos.h"
#include "EsquemaDePrueba.h"
#include "clsDB.h"
#include "integridad/VerificacionIntegridad.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

class Integridad : public PruebaConEsquema {
 protected:
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A sale row of customer DEF and its lines, the first `invalidos` of them
  // stored not valid.
  void venta(qint32 id, bool realizada, int renglones, int invalidos) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES (%1, 'DEF', %2)")
            .arg(id)
            .arg(realizada ? 1 : 0));
    for (int i = 0; i < renglones; ++i) renglon(id, i >= invalidos);
  }
  void renglon(qint32 idVenta, bool valido) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Valido) "
                       "VALUES (2, 'DEF', %1, 1, %2)")
            .arg(idVenta)
            .arg(valido ? 1 : 0));
  }
  int invalidos(qint32 idVenta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE Valido = 0 AND idVenta = %1")
                           .arg(idVenta)) &&
                q.next());
    return q.value(0).toInt();
  }
  static EncabezadoVenta encabezado(qint32 id, bool realizada) {
    EncabezadoVenta e;
    e.idVenta = id;
    e.idCliente = QStringLiteral("DEF");
    e.VentaRealizada = realizada;
    return e;
  }
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
};

TEST_P(Integridad, UnaVentaRealizadaConRenglonesInvalidosSeReparaYSeAnotaUnaVez) {
  venta(7, true, 3, 2);
  venta(8, true, 2, 2);  // another sale's lines are not touched

  VerificacionIntegridad(db_).VerificarIntegridadVenta(encabezado(7, true));

  EXPECT_EQ(invalidos(7), 0);
  EXPECT_EQ(invalidos(8), 2);
  ASSERT_EQ(seguridad_->eventos.size(), 1u);
  const auto& e = seguridad_->eventos[0];
  EXPECT_EQ(e.nombre, QStringLiteral("D002"));
  EXPECT_EQ(e.tipo, -1);
  EXPECT_EQ(e.codigo, 7);
  EXPECT_EQ(e.descripcion, QStringLiteral("Campo Valido Cambiado a 1:V=7, R=True, C=DEFR=True"));

  // Repaired once: a second run finds nothing more to say.
  VerificacionIntegridad(db_).VerificarIntegridadVenta(encabezado(7, true));
  EXPECT_EQ(seguridad_->eventos.size(), 1u);
}

// Cases that must write nothing: a sound sale, and a sale not realised in
// the table (even when the record in memory says it is) whose lines stay.
TEST_P(Integridad, LoQueNoEsUnaFaltaNoCambiaNiAnotaNada) {
  struct Caso {
    const char* nombre;
    bool realizadaEnTabla;
    bool realizadaEnMemoria;
    int invalidos;
  };
  const Caso casos[] = {
      {"venta sana", true, true, 0},
      {"venta sin realizar", false, false, 2},
      {"sin realizar en la tabla", false, true, 2},
  };
  qint32 id = 20;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ++id;
    venta(id, c.realizadaEnTabla, 2, c.invalidos);
    seguridad_->eventos.clear();
    VerificacionIntegridad(db_).VerificarIntegridadVenta(encabezado(id, c.realizadaEnMemoria));
    EXPECT_EQ(invalidos(id), c.invalidos);
    EXPECT_TRUE(seguridad_->eventos.empty());
  }
}

TEST_P(Integridad, UnaVentaSinSuFilaSeAnotaDiciendoSiTieneRenglones) {
  renglon(40, false);  // lines left behind by a header that is gone

  VerificacionIntegridad(db_).VerificarIntegridadVenta(encabezado(40, true));
  VerificacionIntegridad(db_).VerificarIntegridadVenta(encabezado(41, false));

  ASSERT_EQ(seguridad_->eventos.size(), 2u);
  EXPECT_EQ(seguridad_->eventos[0].nombre, QStringLiteral("D001"));
  EXPECT_EQ(seguridad_->eventos[0].descripcion, QStringLiteral("V=40, R=True, C=DEFR=True"));
  EXPECT_EQ(seguridad_->eventos[1].nombre, QStringLiteral("D001"));
  EXPECT_EQ(seguridad_->eventos[1].codigo, 41);
  EXPECT_EQ(seguridad_->eventos[1].descripcion, QStringLiteral("V=41, R=False, C=DEFR=False"));
  // Without its header nothing is repaired.
  EXPECT_EQ(invalidos(40), 1);
}

// A goods exit is checked on its own header table and key. The header is a
// temporary table of this connection, which hides any stored one, so the
// case needs only the two columns the check reads.
TEST_P(Integridad, UnaSalidaSeVerificaEnSuTablaYConSusCodigos) {
  sql(QStringLiteral("CREATE TEMPORARY TABLE EgresoMercancia (idEgreso INT PRIMARY KEY, MovimientoRealizado INT "
                     "NOT NULL DEFAULT 0)"));
  sql(QStringLiteral("INSERT INTO EgresoMercancia (idEgreso, MovimientoRealizado) VALUES (5, 1)"));
  for (bool valido : {false, false, true})
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idEgreso, Cant, Valido) "
                       "VALUES (1, 'DEF', 5, 1, %1)")
            .arg(valido ? 1 : 0));
  renglon(5, false);  // a sale's line with the same number is not the exit's

  VerificacionIntegridad(db_).VerificarIntegridadEntradaSalida(5, QStringLiteral("PROV1"), true, false);
  VerificacionIntegridad(db_).VerificarIntegridadEntradaSalida(6, QStringLiteral("PROV1"), true, false);

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE Valido = 0 AND idEgreso = 5")) &&
              q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_EQ(invalidos(5), 1);
  ASSERT_EQ(seguridad_->eventos.size(), 2u);
  EXPECT_EQ(seguridad_->eventos[0].nombre, QStringLiteral("D004"));
  EXPECT_EQ(seguridad_->eventos[0].descripcion, QStringLiteral("Campo Valido Cambiado a 1:M=5, R=True, P=PROV1R=True"));
  EXPECT_EQ(seguridad_->eventos[1].nombre, QStringLiteral("D003"));
  EXPECT_EQ(seguridad_->eventos[1].descripcion, QStringLiteral("V=6, R=True, C=PROV1R=False"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Integridad);
