// One reading of the stock from the line to the posting, on each engine: a
// line the window lets into the sale (the check the office window, the
// keyboard and touch tills and the restaurant share) passes the check made
// before the money is asked for and is posted; one it refuses would be
// refused by both. Above all for an article that was never entered into
// any warehouse (no stock row at all), with the seller's rights as the
// posting reads them: none, 158 with its question, 158 and 159 (the
// master user has every right), the tree's "Vender sin existencia".
// Services and items that keep no stock pass everywhere.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "PruebaExistenciaVenta.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "pos/ExistenciaEntradaVenta.h"
#include "posteo/PosteoVenta.h"
#include "stock/ExistenciasInventario.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The seller's rights: only those the case grants, to the window and to
// the posting alike.
class Derechos : public ServiciosSeguridad, public EntornoVenta {
 public:
  explicit Derechos(std::set<qint32> d) : derechos_(std::move(d)) {}
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return derechos_.count(permiso) > 0;
  }
  bool Permiso(qint32 permiso, bool, bool) override { return derechos_.count(permiso) > 0; }

 private:
  std::set<qint32> derechos_;
};

class ExistenciaLineaYPosteo : public PruebaExistenciaVenta {
 protected:
  void SetUp() override {
    PruebaExistenciaVenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // V keeps stock but was never entered anywhere; S is a service.
    item(QStringLiteral("V"));
    item(QStringLiteral("S"), ExistenciasInventario::kServicio);
    unidad(QStringLiteral("V"), QStringLiteral("UND"), true);
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true);
  }
};

TEST_P(ExistenciaLineaYPosteo, LaLineaYElPosteoDicenLoMismo) {
  struct Caso {
    const char* caso;
    std::set<qint32> derechos;
    LineaVenta linea;
    bool pasa;
    double despues;  // the item's stock row after; -1 for none
  };
  const std::vector<Caso> casos = {
      {"never stocked, no right", {}, linea("V", "1"), false, 0},
      {"never stocked, 158 asks and Yes goes on", {158}, linea("V", "1"), true, -1},
      {"never stocked, 158 and 159 say nothing", {158, 159}, linea("V", "1"), true, -1},
      {"never stocked, the tree's right and 159", {468, 159}, linea("V", "1"), true, -1},
      {"never stocked in another lot, every right", {158, 159}, linea("V", "1", "L1"), false, -1},
      {"more than there is, every right", {158, 159}, linea("A", "12"), true, -7},
      {"more than there is, no right", {}, linea("A", "12"), false, 5},
      {"a service", {}, linea("S", "3"), true, -1},
      {"an item that keeps no stock", {}, linea("N", "50"), true, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    Derechos derechos(c.derechos);
    PrestarServicio<ServiciosSeguridad>(&derechos);
    clsRegistroVenta venta(std::shared_ptr<EntornoVenta>(&derechos, [](EntornoVenta*) {}));
    venta.Limpiar();

    // At the line: refused with a message, or let in.
    ExistenciaEntradaVenta entrada;
    const bool enLinea = entrada.LineaOK(venta, db_, c.linea, QString(), QStringLiteral("DEF"), 0);
    EXPECT_EQ(enLinea, c.pasa);
    if (!enLinea) {
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se puede procesar")))
          << mensajes_.ultima().texto.toStdString();
    }

    // Before the money: the posting's own check, for the same user.
    SolicitudPosteoVenta s;
    s.Lineas = {c.linea};
    PosteoVenta posteo(&db_);
    posteo.Contexto = contexto_;
    const ResultadoPasoVenta antes = posteo.ExistenciaAntesDelCobro(s);
    EXPECT_EQ(antes.Ok, c.pasa) << antes.Motivo.toStdString();

    // The posting itself, with the rights it reads for the user.
    clsRenglonFactura r(nullptr, PosteoVenta::PermisosExistenciaDe(contexto_.Usuario));
    agregar(r, c.linea);
    ASSERT_TRUE(db_.vBeginTrans());
    DescuentoInventarioVenta d(r, db_, contexto_);
    const bool posteado = d.DescontarInventario(true, false, false);
    if (posteado)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    EXPECT_EQ(posteado, c.pasa) << d.Motivo().toStdString();
    if (!posteado) {
      EXPECT_TRUE(d.Motivo().startsWith(QStringLiteral("No se puede procesar"))) << d.Motivo().toStdString();
    }
    EXPECT_EQ(stock(c.linea.idItem.toLatin1().constData()), c.despues);

    PrestarServicio<ServiciosSeguridad>(nullptr);
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem IN ('V', 'S', 'N')"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
  }
}

VELMORA_EN_CADA_MOTOR(ExistenciaLineaYPosteo);

}  // namespace
