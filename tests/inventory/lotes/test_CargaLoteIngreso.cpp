// A waiting batch made into the lines of a goods entry, on each engine:
// what the line entry is asked, in which order, and when the entry carries
// the batch.
#include <gtest/gtest.h>

#include "PruebaLotes.h"
#include "mercancia/CargaLoteIngreso.h"
#include "mercancia/ILineasLoteIngreso.h"
#include "IdentificadoresReales.h"

namespace {

// The window's line entry, noting every call.
class LineasAnotadas : public ILineasLoteIngreso {
 public:
  // Clearing this plays a user who leaves the warehouse question without choosing.
  QString deposito = QStringLiteral("PRINCIPAL");
  // The line (1-based) whose loading the user cancels; 0 none.
  int cancelarEn = 0;
  QStringList llamadas;
  // A balance and not a flag: a freeze adds 1 and a release takes 1 away, so 0 at the end means
  // that no freeze was left pending, on the cancelled path as well.
  int congelado = 0;

  QString ElegirDeposito() override {
    llamadas << QStringLiteral("deposito");
    return deposito;
  }
  void SeleccionarDeposito(const QString& d) override { llamadas << QStringLiteral("selecciona ") + d; }
  void CongelarRedibujo(bool c) override { congelado += c ? 1 : -1; llamadas << (c ? QStringLiteral("congela") : QStringLiteral("suelta")); }
  // The load is counted and noted before the answer is given, so a cancelled line still appears
  // among the calls, but with no "agrega" after it.
  bool CargarItemRenglon(const QString& item, const Monto& cant, bool seriales) override {
    ++cargadas_;
    llamadas << QStringLiteral("carga %1 %2%3").arg(item, cant.toString(), seriales ? QStringLiteral(" seriales") : QString());
    return cargadas_ != cancelarEn;
  }
  bool AgregarRenglonActual() override {
    llamadas << QStringLiteral("agrega");
    return true;
  }
  void PrepararNuevoRenglon() override { llamadas << QStringLiteral("prepara"); }
  void LoteOrigen(qint32 lote) override { llamadas << QStringLiteral("lote %1").arg(lote); }

 private:
  int cargadas_ = 0;
};

class CargaLote : public PruebaLotes {
 protected:
  // Inventory DEF and station 1 are also the defaults of lote(), so batches made without further
  // arguments belong to this loader.
  CargaLoteIngreso::Resultado cargar(qint32 id, LineasAnotadas& l) {
    LotesIngresoProductos lotes(db_, QStringLiteral("DEF"), reales::Estacion(1));
    return CargaLoteIngreso(lotes).Procesar(id, l);
  }
};

TEST_P(CargaLote, LasLineasDelLoteEntranEnOrdenYLaEntradaLlevaElLote) {
  const qint32 id = lote({"K", "A", "S", "K", "K"});
  LineasAnotadas l;
  EXPECT_EQ(cargar(id, l), CargaLoteIngreso::Resultado::Cargado);
  // A composite enters as its components, and equal items are added up: three K give 6 A and 1.5
  // B, and the single A read makes 7 A. The warehouse is asked before redrawing is frozen, and the
  // batch number is handed over only after the last line is in.
  EXPECT_EQ(l.llamadas, QStringList({"deposito", "congela", "selecciona PRINCIPAL", "carga A 7", "agrega",
                                     "carga B 1.5", "agrega", "carga S 1 seriales", "agrega", "suelta",
                                     QStringLiteral("lote %1").arg(id), "prepara"}));
  EXPECT_EQ(l.congelado, 0);
  // Nothing is written while loading: the posting claims the batch.
  EXPECT_EQ(estado(id), QStringLiteral("001/5"));
}

TEST_P(CargaLote, UnLoteDeSoloSerializadosDaLineasQuePidenSeriales) {
  const qint32 id = lote({"S", "S"});
  LineasAnotadas l;
  EXPECT_EQ(cargar(id, l), CargaLoteIngreso::Resultado::Cargado);
  // Two reads of the same serialised item become one line of quantity 2, not two lines.
  EXPECT_TRUE(l.llamadas.contains(QStringLiteral("carga S 2 seriales")));
}

TEST_P(CargaLote, CuandoNoSeCargaLaEntradaNoLlevaElLote) {
  // Still being scanned, another inventory's, taken by an entry, not there.
  const qint32 abierto = lote({"A"}, true);
  const qint32 ajeno = lote({"A"}, false, QStringLiteral("INV2"));
  const qint32 entregado = lote({"A"});
  sql(QStringLiteral("UPDATE IngresoProductos SET Entregado = 1 WHERE idIngresoProductos = %1").arg(entregado));
  for (qint32 id : {abierto, ajeno, entregado, 999}) {
    SCOPED_TRACE(id);
    LineasAnotadas l;
    EXPECT_EQ(cargar(id, l), CargaLoteIngreso::Resultado::NoDisponible);
    // Availability is settled before the window is touched, so the user is not even asked for a
    // warehouse.
    EXPECT_TRUE(l.llamadas.isEmpty());
  }
  const qint32 id = lote({"A", "B"});
  {
    LineasAnotadas l;
    l.deposito.clear();
    EXPECT_EQ(cargar(id, l), CargaLoteIngreso::Resultado::SinDeposito);
    // With no warehouse nothing is frozen or loaded; the window is just made ready for a new line.
    EXPECT_EQ(l.llamadas, QStringList({"deposito", "prepara"}));
  }
  {
    LineasAnotadas l;
    l.cancelarEn = 2;
    EXPECT_EQ(cargar(id, l), CargaLoteIngreso::Resultado::Cancelado);
    // The first line stays in the entry when the second is cancelled. Redrawing is still released,
    // but no "lote" call follows, so the entry is not tied to a batch it holds only in part.
    EXPECT_EQ(l.llamadas, QStringList({"deposito", "congela", "selecciona PRINCIPAL", "carga A 1", "agrega",
                                       "carga B 1", "suelta", "prepara"}));
    EXPECT_EQ(l.congelado, 0);
  }
  EXPECT_EQ(CargaLoteIngreso::MensajeError(), QStringLiteral("Error al cargar ingreso de productos"));
}

VELMORA_EN_CADA_MOTOR(CargaLote);

}  // namespace
