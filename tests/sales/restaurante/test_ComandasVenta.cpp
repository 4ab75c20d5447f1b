// Kitchen tickets as rows of Comandas: numbered inside the save of the
// sale's lines (a rolled-back save leaves no ticket and no number on a
// line), printed only once the save committed, each ticket once even when
// two stations send the same sale's tickets, and handed back for the next
// time when no kitchen could print it; on each engine.
#include <gtest/gtest.h>

#include <barrier>
#include <mutex>
#include <vector>

#include "MensajesGuionados.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "almacen/ComandasGuardadoRenglones.h"
#include "restaurante/ComandasVenta.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/ImpresionComandas.h"
#include "restaurante/LineasRestaurante.h"
#include "IdentificadoresReales.h"

namespace {

class ImpresoraAnotada : public IImpresoraComandas {
 public:
  std::mutex m;
  std::vector<ComandaCocina> impresas;
  QString fallarArea;
  bool Imprimir(const ComandaCocina& c, QString& razon) override {
    std::lock_guard<std::mutex> g(m);
    if (c.idAreaComanda == fallarArea) {
      razon = QStringLiteral("sin papel");
      return false;
    }
    impresas.push_back(c);
    return true;
  }
};

}  // namespace

class ComandasVentaPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, NoImprime) VALUES ('COCINA', 0)"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, NoImprime) VALUES ('BARRA', 0)"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, NoImprime) VALUES ('MUDA', 1)"));
    RegistroServicios::Instalar<IComandas>(comandas_);
    RegistroServicios::Instalar<IImpresoraComandas>(impresora_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IComandas>();
    RegistroServicios::Retirar<IImpresoraComandas>();
    PruebaRestaurante::TearDown();
  }
  int renglon(int v, bool quitado, std::initializer_list<const char*> areas) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado) VALUES (2, 'P1', "
                       "%1, 2, %2)")
            .arg(v)
            .arg(quitado ? 1 : 0));
    const int id = ultimo("idMovimientoInventario", "MovimientoInventario_A");
    for (const char* a : areas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                         "idAreaComanda) VALUES (%1, '%2')")
              .arg(id)
              .arg(QLatin1String(a)));
    return id;
  }
  // The save's ticket step in its own transaction; committed when asked.
  bool numerar(clsRenglonFactura& r, int v, bool confirmar, QString& razon) {
    EXPECT_TRUE(db_.vBeginTrans());
    const bool ok = ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon);
    if (ok && confirmar) {
      EXPECT_TRUE(db_.vCommitTrans());
      LineasRestaurante::EnviarComandasEnCola(r);
    } else {
      db_.vRollBackTrans();
      LineasRestaurante::DescartarComandasEnCola(r);
    }
    return ok;
  }
  int impresiones(int comanda) {
    return valor(QStringLiteral("SELECT NumeroImpresiones FROM Comandas WHERE idComanda = %1").arg(comanda)).toInt();
  }
  // The waiter is told of an area that did not print; the test answers.
  MensajesGuionados mensajes_;
  clsDB* base_ = &db_;
  std::shared_ptr<ComandasVenta> comandas_ =
      std::make_shared<ComandasVenta>([this] { return base_; }, [] { return reales::Estacion(1); });
  std::shared_ptr<ImpresoraAnotada> impresora_ = std::make_shared<ImpresoraAnotada>();
};

// A save that rolls back takes its tickets and the lines' numbers with it
// and prints nothing; the retry numbers them afresh and prints each ticket
// once per area that prints, after the commit.
TEST_P(ComandasVentaPrueba, TicketsOfARolledBackSaveVanishAndTheRetryPrintsThemOnceAfterCommit) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  const int pizza = renglon(v, false, {"COCINA", "BARRA", "MUDA"});
  const int quitada = renglon(v, true, {"COCINA"});
  clsRenglonFactura r;
  QString razon;
  ASSERT_TRUE(numerar(r, v, false, razon)) << razon.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Comandas")), 0);
  EXPECT_TRUE(valor(QStringLiteral("SELECT idComanda FROM MovimientoInventario_A WHERE idMovimientoInventario = %1")
                        .arg(pizza))
                  .isNull());
  EXPECT_TRUE(impresora_->impresas.empty());

  ASSERT_TRUE(numerar(r, v, true, razon)) << razon.toStdString();
  ASSERT_EQ(cuantos(QStringLiteral("Comandas")), 2);
  const int nueva = valor(QStringLiteral("SELECT idComanda FROM Comandas WHERE EsAnulacion = 0")).toInt();
  const int anulacion = valor(QStringLiteral("SELECT idComanda FROM Comandas WHERE EsAnulacion = 1")).toInt();
  EXPECT_EQ(valor(QStringLiteral("SELECT idComanda FROM MovimientoInventario_A WHERE idMovimientoInventario = %1")
                      .arg(pizza))
                .toInt(),
            nueva);
  EXPECT_EQ(valor(QStringLiteral("SELECT idComandaAnulacion FROM MovimientoInventario_A WHERE "
                                 "idMovimientoInventario = %1")
                      .arg(quitada))
                .toInt(),
            anulacion);
  EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM Comandas WHERE idComanda = %1").arg(nueva)).toString(),
            reales::Estacion(1));
  EXPECT_EQ(valor(QStringLiteral("SELECT Renglones FROM Comandas WHERE idComanda = %1").arg(nueva)).toInt(), 1);
  // The new ticket at the two areas that print, the annulment at one.
  ASSERT_EQ(impresora_->impresas.size(), 3u);
  EXPECT_EQ(impresora_->impresas[0].idComanda, nueva);
  EXPECT_EQ(impresora_->impresas[0].idAreaComanda, "BARRA");
  EXPECT_EQ(impresora_->impresas[1].idAreaComanda, "COCINA");
  ASSERT_EQ(impresora_->impresas[1].Renglones.size(), 1u);
  EXPECT_EQ(impresora_->impresas[1].Renglones[0].Descripcion, "Pizza");
  EXPECT_TRUE(impresora_->impresas[2].EsAnulacion);
  EXPECT_EQ(impresiones(nueva), 2);
  EXPECT_EQ(impresiones(anulacion), 1);

  // Sending the sale's tickets again prints nothing more.
  ASSERT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon)) << razon.toStdString();
  EXPECT_EQ(impresora_->impresas.size(), 3u);
}

TEST_P(ComandasVentaPrueba, NothingIsPrintedInsideATransaction) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, false, {"COCINA"});
  clsRenglonFactura r;
  QString razon;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon)) << razon.toStdString();
  EXPECT_FALSE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon));
  EXPECT_FALSE(razon.isEmpty());
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_TRUE(impresora_->impresas.empty());
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Comandas")).toInt(), 0);
  ASSERT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon)) << razon.toStdString();
  EXPECT_EQ(impresora_->impresas.size(), 1u);
}

// A ticket no area could print is handed back and goes out next time; one
// that reached some area is not sent again.
TEST_P(ComandasVentaPrueba, ATicketNoKitchenPrintedIsSentAgainNextTime) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, false, {"COCINA"});
  impresora_->fallarArea = QStringLiteral("COCINA");
  clsRenglonFactura r;
  QString razon;
  ASSERT_TRUE(numerar(r, v, true, razon)) << razon.toStdString();
  const int comanda = valor(QStringLiteral("SELECT idComanda FROM Comandas")).toInt();
  EXPECT_EQ(impresiones(comanda), 0);
  EXPECT_FALSE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon));
  EXPECT_EQ(razon, "sin papel");
  impresora_->fallarArea.clear();
  ASSERT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon)) << razon.toStdString();
  EXPECT_EQ(impresora_->impresas.size(), 1u);
  EXPECT_EQ(impresiones(comanda), 1);
}

// Without the kitchen's printer installed nothing prints and nothing is
// lost: the ticket waits, unprinted.
TEST_P(ComandasVentaPrueba, WithoutAKitchenPrinterTheTicketWaits) {
  RegistroServicios::Retirar<IImpresoraComandas>();
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, false, {"COCINA"});
  clsRenglonFactura r;
  QString razon;
  ASSERT_TRUE(numerar(r, v, true, razon)) << razon.toStdString();
  EXPECT_FALSE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon));
  EXPECT_EQ(razon, IImpresoraComandas::NoDisponible());
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Comandas")).toInt(), 0);
}

// Two stations send the same sale's tickets at once: each ticket reaches
// each kitchen once.
TEST_P(ComandasVentaPrueba, TwoStationsSendingOneSalesTicketsPrintEachOnce) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  for (int i = 0; i < 6; ++i) {
    renglon(v, false, {"COCINA"});
    clsRenglonFactura r;
    QString razon;
    // Each save adds one ticket; none is printed yet.
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon)) << razon.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
    LineasRestaurante::DescartarComandasEnCola(r);
  }
  ASSERT_EQ(cuantos(QStringLiteral("Comandas")), 6);
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    QString razon;
    juntos.arrive_and_wait();
    ok[i] = ImpresionComandas::ImprimirComandasVenta(otra, v, razon);
  });
  EXPECT_TRUE(ok[0]);
  EXPECT_TRUE(ok[1]);
  std::vector<int> numeros;
  for (const ComandaCocina& c : impresora_->impresas) numeros.push_back(c.idComanda);
  std::sort(numeros.begin(), numeros.end());
  EXPECT_EQ(numeros.size(), 6u);
  EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end());
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE NumeroImpresiones = 1")), 6);
}

VELMORA_EN_CADA_MOTOR(ComandasVentaPrueba);
