// One reading of the stock from the line to the posting, on each engine: a
// line the window lets into the sale (the check the office window, the
// keyboard and touch tills and the restaurant share) passes the check made
// before the money is asked for and is posted; one it refuses would be
// refused by both. Above all for an article that was never entered into
// any warehouse (no stock row at all), with the seller's rights as the
// posting reads them: none, 158 with its question, 158 and 159 (the
// master user has every right); 468, the right of the office window's
// hold, sells nothing short. Services and items that keep no stock pass
// everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "PruebaExistenciaVenta.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "existencia/ExistenciaRenglones.h"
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
      {"never stocked, the hold's right and 159 sell nothing", {468, 159}, linea("V", "1"), false, 0},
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

// Which right lets a short line through at which step, for 6 of Y (4 on
// hand) in the default lot: the line as it is added and as its quantity is
// changed (every till and the office window), the office window's check of
// a new sale put on hold, the check before the money and the posting. Only
// 158 sells short (asked, or unasked with 159 as well); 468 stands for
// both rights at the hold alone, which moves no stock; a line of another
// lot is refused everywhere, whatever the rights.
TEST_P(ExistenciaLineaYPosteo, CadaDerechoEnCadaPaso) {
  enum Paso { Rehusada, Preguntada, Callada };
  struct Caso {
    const char* caso;
    std::set<qint32> derechos;
    const char* capa;
    Paso enLinea, enEspera;
    bool vendida;
  };
  const std::vector<Caso> casos = {
      {"no right", {}, "DEF", Rehusada, Rehusada, false},
      {"158", {158}, "DEF", Preguntada, Preguntada, true},
      {"159 alone", {159}, "DEF", Rehusada, Rehusada, false},
      {"158 and 159", {158, 159}, "DEF", Callada, Preguntada, true},
      {"468 alone", {468}, "DEF", Rehusada, Callada, false},
      {"468 and 159", {468, 159}, "DEF", Rehusada, Callada, false},
      {"468 and 158", {468, 158}, "DEF", Preguntada, Callada, true},
      {"every right", {158, 159, 468}, "DEF", Callada, Callada, true},
      {"every right, another lot", {158, 159, 468}, "L1", Rehusada, Rehusada, false},
  };
  const QString kPregunta = QStringLiteral("Se está a punto de procesar");
  const QString kRechazo = QStringLiteral("No se puede procesar");
  // What one step showed: the refusal, the question (answered Yes) or
  // nothing at all.
  auto visto = [&] {
    const auto& p = mensajes_.preguntas();
    EXPECT_LE(p.size(), 1u);
    Paso v = Callada;
    if (!p.empty()) {
      v = p.front().texto.startsWith(kPregunta) ? Preguntada : Rehusada;
      if (v == Rehusada) EXPECT_TRUE(p.front().texto.startsWith(kRechazo)) << p.front().texto.toStdString();
    }
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    return v;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const LineaVenta corta = linea("Y", "6", c.capa);
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    Derechos derechos(c.derechos);
    PrestarServicio<ServiciosSeguridad>(&derechos);
    auto entorno = std::shared_ptr<EntornoVenta>(&derechos, [](EntornoVenta*) {});

    // Added as a new line.
    clsRegistroVenta venta(entorno);
    venta.Limpiar();
    bool pasa = ExistenciaEntradaVenta().LineaOK(venta, db_, corta, QString(), QStringLiteral("DEF"), 0);
    EXPECT_EQ(pasa, c.enLinea != Rehusada);
    EXPECT_EQ(visto(), c.enLinea) << "added";

    // A line of 1 that fits, its quantity changed to 6.
    agregar(venta.Renglones(), linea("Y", "1", c.capa));
    pasa = ExistenciaEntradaVenta().LineaOK(venta, db_, corta, QString(), QStringLiteral("DEF"), 1);
    EXPECT_EQ(pasa, c.enLinea != Rehusada);
    EXPECT_EQ(visto(), c.enLinea) << "quantity changed";

    // The office window's check of a new sale put on hold.
    clsRegistroVenta enEspera(entorno);
    enEspera.Limpiar();
    agregar(enEspera.Renglones(), corta);
    pasa = ExistenciaRenglones(enEspera.Renglones(), db_).ExistenciaInventarioVentaOK(true, QStringLiteral("DEF"));
    EXPECT_EQ(pasa, c.enEspera != Rehusada);
    EXPECT_EQ(visto(), c.enEspera) << "put on hold";

    // Before the money and in the posting: silent, with the posting
    // user's rights.
    SolicitudPosteoVenta s;
    s.Lineas = {corta};
    PosteoVenta posteo(&db_);
    posteo.Contexto = contexto_;
    const ResultadoPasoVenta antes = posteo.ExistenciaAntesDelCobro(s);
    EXPECT_EQ(antes.Ok, c.vendida) << antes.Motivo.toStdString();
    clsRenglonFactura r(nullptr, PosteoVenta::PermisosExistenciaDe(contexto_.Usuario));
    agregar(r, corta);
    ASSERT_TRUE(db_.vBeginTrans());
    DescuentoInventarioVenta d(r, db_, contexto_);
    const bool posteado = d.DescontarInventario(true, false, false);
    if (posteado)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    EXPECT_EQ(posteado, c.vendida) << d.Motivo().toStdString();
    EXPECT_TRUE(mensajes_.preguntas().empty());
    // Below zero only for a sale that went short with its right.
    EXPECT_EQ(stock("Y"), c.vendida ? -2.0 : 4.0);

    PrestarServicio<ServiciosSeguridad>(nullptr);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y' AND ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'Y' AND ItemCapaCodigo <> 'DEF'"));
  }
}

VELMORA_EN_CADA_MOTOR(ExistenciaLineaYPosteo);

}  // namespace
