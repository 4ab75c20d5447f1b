// The serialised lines of a stock check, on each engine: the preload gives
// each one a serial line expecting its book quantity; only the serials
// found confirm it; a check holding one cannot be stored while no serial
// service is installed, and a refused serial store undoes the posting.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>

#include "PruebaChequeo.h"
#include "SerialesChequeoDePrueba.h"
#include "ajustes/EncabezadoConteo.h"
#include "ajustes/PosteoConteo.h"

namespace {

class SerialesChequeoPrueba : public PruebaChequeo {
 protected:
  void SetUp() override {
    PruebaChequeo::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that method, so it must be
    // tested here before touching the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // A second serialised item with a fractional book quantity.
    item(QStringLiteral("T"), 0, true);
    unidad(QStringLiteral("T"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("2.5"), QStringLiteral("L7"));
    seriales_ = std::make_shared<SerialesChequeoDePrueba>();
  }
  // Created anew for each test, but shared by the checks within one test, so its saved rows and
  // settings carry over between them.
  std::shared_ptr<SerialesChequeoDePrueba> seriales_;
};

TEST_P(SerialesChequeoPrueba, PrecargaRegistraUnaLineaDeSerialesPorRenglonSerializado) {
  clsRenglonChequeo r(db_, contexto_, seriales_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Serializados));
  ASSERT_EQ(r.Renglones(), 2);
  ASSERT_EQ(seriales_->lineas.size(), 2u);
  // Looked up by line number, which starts at 1, not by position.
  EXPECT_EQ(seriales_->lineas[1].idItem, QStringLiteral("S"));
  EXPECT_EQ(seriales_->lineas[1].esperados, 3);
  EXPECT_EQ(seriales_->lineas[1].deposito, QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(seriales_->lineas[2].idItem, QStringLiteral("T"));
  EXPECT_EQ(seriales_->lineas[2].lote, QStringLiteral("L7"));
  EXPECT_EQ(seriales_->lineas[2].esperados, 2);  // 2.5, half to even
  // Emptying the check empties its serial lines.
  r.Limpiar();
  EXPECT_TRUE(seriales_->lineas.empty());
}

TEST_P(SerialesChequeoPrueba, LosSerialesHalladosFijanLaCantidadYConfirmanSoloSiCoinciden) {
  const struct {
    const char* caso;
    qint32 hallados;
    bool editando;
    const char* cantidad;
    // Confirmed only when the serials found equal the 3 expected: both 2 and 4 set the quantity
    // but leave the line unconfirmed.
    bool valido;
  } casos[] = {{"all found", 3, false, "3", true},
               {"two of three", 2, false, "2", false},
               {"more than expected", 4, false, "4", false},
               {"window still editing", 3, true, "0", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonChequeo r(db_, contexto_, seriales_);
    ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
    ASSERT_EQ(r.UbicarRenglonItem(QStringLiteral("S")), 4);
    seriales_->hallados = {{4, c.hallados}};
    seriales_->editando = c.editando;
    // True even while the window is still editing: success here does not mean that any line was
    // confirmed.
    EXPECT_TRUE(r.MostrarSeriales()) << r.Motivo().toStdString();
    LineaChequeo l;
    ASSERT_TRUE(r.DevolverLinea(4, l));
    EXPECT_EQ(l.CantidadActual, m(c.cantidad));
    EXPECT_EQ(l.Valido, c.valido);
    // The difference follows the serials found: with two of three it is 2 - 3 = -1.
    EXPECT_EQ(l.Diferencia, m(c.cantidad) - m("3"));
    // Lines without serials are left as they were.
    ASSERT_TRUE(r.DevolverLinea(1, l));
    EXPECT_FALSE(l.Valido);
    EXPECT_EQ(l.CantidadActual, Monto(0));
    for (qint32 n = 1; n <= 3; ++n) {
      ASSERT_TRUE(r.DevolverLinea(n, l));
      // Counting the plain lines as on the books leaves the result of the final check to the
      // serialised lines alone.
      l.CantidadActual = l.CantidadAnterior;
      l.Valido = true;
      ASSERT_TRUE(r.Editar(n, l));
    }
    // T (2.5 on the books, lot L7) is line 5 and has no serial found.
    seriales_->hallados = {{5, 2}, {4, c.hallados}};
    seriales_->editando = c.editando;
    ASSERT_TRUE(r.MostrarSeriales());
    EXPECT_EQ(r.TodosLosDatosIngresados(), c.valido);
    if (!c.valido) {
      EXPECT_EQ(r.ErrorRenglonCantidad, 4);
    }
  }
}

TEST_P(SerialesChequeoPrueba, MostrarSerialesSinLineasOSinServicioLoDice) {
  clsRenglonChequeo sinSeriales(db_, contexto_, seriales_);
  ASSERT_TRUE(sinSeriales.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::SinSeriales));
  EXPECT_FALSE(sinSeriales.MostrarSeriales());
  EXPECT_EQ(sinSeriales.Motivo(), QStringLiteral("No hay artículos que requieran la introducción de seriales."));
  // The refusal comes before the service is asked to open a window.
  EXPECT_EQ(seriales_->ventanas, 0);

  // The base ISerialesChequeo itself plays the part of no service installed.
  clsRenglonChequeo sinServicio(db_, contexto_, std::make_shared<ISerialesChequeo>());
  ASSERT_TRUE(sinServicio.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Serializados));
  EXPECT_FALSE(sinServicio.MostrarSeriales());
  EXPECT_EQ(sinServicio.Motivo(), ISerialesChequeo::MensajeNoDisponible());

  clsRenglonChequeo cerrada(db_, contexto_, seriales_);
  ASSERT_TRUE(cerrada.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Serializados));
  seriales_->abre = false;
  // Serials are ready to be found, so the zero count below shows that they are not taken when the
  // window does not open.
  seriales_->hallados = {{1, 3}};
  EXPECT_FALSE(cerrada.MostrarSeriales());
  LineaChequeo l;
  ASSERT_TRUE(cerrada.DevolverLinea(1, l));
  EXPECT_EQ(l.CantidadActual, Monto(0));
}

TEST_P(SerialesChequeoPrueba, ChequeoConSerializadosSinServicioNoSeGuarda) {
  clsRenglonChequeo r(db_, contexto_);  // the installed default: no serials
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Serializados));
  EncabezadoConteo e;
  e.RealizadoPor = QStringLiteral("ALMACEN");
  e.idDeposito = QStringLiteral("PRINCIPAL");
  PosteoConteo p(db_, contexto_, QStringLiteral("CAJA1"));
  const QString antes = cantidades();
  EXPECT_FALSE(r.Validar(p, e));
  // Only the beginning is compared, because the reason goes on with the item and line concerned.
  EXPECT_TRUE(r.Motivo().startsWith(ISerialesChequeo::MensajeNoDisponible()));
  EXPECT_EQ(r.ErrorRenglonCantidad, 1);
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
  EXPECT_EQ(cantidades(), antes);
}

TEST_P(SerialesChequeoPrueba, SerialRechazadoAlGuardarDetieneLosRenglones) {
  clsRenglonChequeo r(db_, contexto_, seriales_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  seriales_->fallar = true;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(r.AgregarRenglones(9, QDateTime(QDate(2026, 3, 4), QTime(10, 0))));
  EXPECT_EQ(r.ErrorRenglonCantidad, 4);
  EXPECT_TRUE(r.Motivo().contains(QStringLiteral("serial repetido")));
  db_.vRollBackTrans();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
}

TEST_P(SerialesChequeoPrueba, ElPosteoGuardaLosSerialesHalladosOLoDeshaceTodo) {
  // The refused pass goes first and must leave nothing, so the second can expect exactly one check
  // in the table.
  for (const bool falla : {true, false}) {
    SCOPED_TRACE(falla);
    clsRenglonChequeo r(db_, contexto_, seriales_);
    ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
    for (qint32 n = 1; n <= 3; ++n) {
      LineaChequeo l;
      ASSERT_TRUE(r.DevolverLinea(n, l));
      l.CantidadActual = l.CantidadAnterior;
      l.Valido = true;
      ASSERT_TRUE(r.Editar(n, l));
    }
    seriales_->hallados = {{4, 3}, {5, 2}};
    ASSERT_TRUE(r.MostrarSeriales());
    seriales_->fallar = falla;
    // The fake is shared by both passes, so pairs kept from the first would spoil the count of two
    // below.
    seriales_->guardados.clear();
    const QString antes = cantidades();
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("ALMACEN");
    e.idDeposito = QStringLiteral("PRINCIPAL");
    PosteoConteo p(db_, contexto_, QStringLiteral("CAJA1"));
    // The reason is printed on a mismatch; the refused pass must fail only at the serials, since
    // all five lines are confirmed by now.
    EXPECT_EQ(r.Validar(p, e), !falla) << r.Motivo().toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(cantidades(), antes);
    if (falla) {
      // The refused serials undo the header and every row written before.
      EXPECT_TRUE(r.Motivo().contains(QStringLiteral("serial repetido")));
      EXPECT_EQ(e.idDocumento, 0);
      EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
      EXPECT_TRUE(r.Lineas()[3].Valido);
      continue;
    }
    ASSERT_GT(e.idDocumento, 0);
    EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 1);
    // Five rows: A, two lots of L, S and T. The condition travels inside the table argument of
    // cuantos.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idChequeo = %1").arg(e.idDocumento)), 5);
    // Each serialised line's serials under its own row, lot and all.
    ASSERT_EQ(seriales_->guardados.size(), 2u);
    const struct {
      qint32 renglon;
      const char *item, *lote;
    } esperados[] = {{4, "S", "DEF"}, {5, "T", "L7"}};
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(esperados[i].item);
      EXPECT_EQ(seriales_->guardados[i].second, esperados[i].renglon);
      // Looks up the ledger row by the id handed to the service, which proves that the serials
      // hang under the right item, lot and check.
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, idChequeo FROM MovimientoInventario_A "
                                        "WHERE idMovimientoInventario = %1")
                             .arg(seriales_->guardados[i].first)));
      ASSERT_TRUE(q.next());
      EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(esperados[i].item));
      EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(esperados[i].lote));
      EXPECT_EQ(q.value(2).toInt(), e.idDocumento);
    }
  }
}

VELMORA_EN_CADA_MOTOR(SerialesChequeoPrueba);

}  // namespace
