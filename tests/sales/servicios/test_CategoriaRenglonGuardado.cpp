// The category of a line already stored changes only with its right, and
// the row and the event log change together or not at all, on each engine.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServiciosFalsos.h"
#include "lineas/clsRenglonFactura.h"
#include "servicios/CategoriaRenglonGuardado.h"

class CategoriaRenglonPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from it, so without this check the
    // inserts would run with no usable schema.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Items (idItem) VALUES ('P1')")));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO MovimientoInventario_A (Tipo, idItem, Cant, CategoriaRenglon) VALUES (2, 'P1', 1, 'VIEJA')")));
    // The new row has the largest key, so MAX finds it the same way on each engine.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) && q.next());
    id_ = q.value(0).toInt();
  }
  QString guardada() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT CategoriaRenglon FROM MovimientoInventario_A WHERE idMovimientoInventario = %1")
               .arg(id_));
    // "?" differs from both categories, so a missing row fails the comparison.
    return q.next() ? q.value(0).toString() : QStringLiteral("?");
  }
  // Picks NUEVA, or cancels; counts how often it was asked.
  CategoriaRenglonGuardado::Selector selector(bool elige) {
    // Holds the fixture's pointer, so it must not outlive the test. On a cancel it leaves
    // categoria untouched.
    return [this, elige](const QString&, QString& categoria) {
      ++preguntas_;
      if (elige) categoria = QStringLiteral("NUEVA");
      return elige;
    };
  }
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  MensajesGuionados mensajes_;
  int id_ = 0;
  int preguntas_ = 0;
};

TEST_P(CategoriaRenglonPrueba, AStoredLineChangesWithItsRightAndItsEventInOneTransaction) {
  struct Caso {
    const char* nombre;
    bool guardada;
    bool permiso;
    bool elige;
    bool fallarEvento;
    bool cambia;
    int preguntas;
  };
  const Caso casos[] = {
      // A line not stored yet changes in memory only; no right is asked.
      {"unsaved line", false, false, true, false, true, 1},
      {"stored line without the right", true, false, true, false, false, 0},
      {"stored line, nothing chosen", true, true, false, false, false, 1},
      {"stored line with the right", true, true, true, false, true, 1},
      {"the event cannot be written", true, true, true, true, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // An earlier case may have committed NUEVA.
    QSqlQuery(db()).exec(QStringLiteral("UPDATE MovimientoInventario_A SET CategoriaRenglon = 'VIEJA'"));
    seguridad_->concedidos.clear();
    if (c.permiso) seguridad_->concedidos.insert(CategoriaRenglonGuardado::kPermisoCambiarCategoriaGuardada);
    seguridad_->pedidos.clear();
    seguridad_->eventos.clear();
    seguridad_->fallarEvento = c.fallarEvento;
    preguntas_ = 0;
    clsRenglonFactura r;
    LineaVenta l;
    l.idItem = QStringLiteral("P1");
    l.CategoriaRenglon = QStringLiteral("VIEJA");
    l.idMovimientoInventario = c.guardada ? id_ : 0;
    bool condensar = false;
    r.AgregarLinea(l, condensar);
    QString razon;
    EXPECT_EQ(CategoriaRenglonGuardado::CambiarCategoriaGuardado(r, db_, 1, selector(c.elige), razon, false),
              c.cambia);
    EXPECT_EQ(preguntas_, c.preguntas);
    EXPECT_EQ(r.Linea(1).CategoriaRenglon, c.cambia ? "NUEVA" : "VIEJA");
    EXPECT_EQ(guardada(), c.cambia && c.guardada ? "NUEVA" : "VIEJA");
    // The right is asked for once on a stored line, also when it is then refused or nothing is
    // chosen.
    EXPECT_EQ(seguridad_->pedidos.size(), c.guardada ? 1u : 0u);
    // Refusals and failures must also leave no transaction open.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    ASSERT_EQ(seguridad_->eventos.size(), c.cambia && c.guardada ? 1u : 0u);
    if (!seguridad_->eventos.empty()) {
      EXPECT_EQ(seguridad_->eventos[0].codigo, id_);
      EXPECT_TRUE(seguridad_->eventos[0].enTransaccion);
      EXPECT_TRUE(seguridad_->eventos[0].descripcion.contains(QStringLiteral("VIEJA a NUEVA")));
    }
    // Only the failed event gives a reason; a missing right or a cancelled choice leaves it empty.
    EXPECT_EQ(razon.isEmpty(), !c.fallarEvento);
  }
}

VELMORA_EN_CADA_MOTOR(CategoriaRenglonPrueba);
