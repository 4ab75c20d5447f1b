// The warehouse that receives a web order, on both engines, and whether a
// line's serials are complete: tables of cases over a few warehouses and
// serial lists.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "clsRecordset.h"
#include "stock/ConsultasInventario.h"

namespace {

// The pick window: the only row is taken without showing anything; between
// several it "shows" them and the user picks eleccion (empty: cancels).
class PedirDeposito : public ServiciosBusquedaFichas {
 public:
  explicit PedirDeposito(clsDB& db) : db_(db) {}
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    peticion = p;
    ofrecidos.clear();
    mostrado = false;
    clsRecordset rs;
    if (!db_.AbrirRs(rs, p.sqlLlenar)) return false;
    for (; !rs.Eof(); rs.MoveNext()) ofrecidos << rs.Texto(p.campoClave);
    if (ofrecidos.isEmpty()) return false;
    if (ofrecidos.size() == 1 && p.obligarEleccion) {
      codigo = ofrecidos.first();
      return true;
    }
    mostrado = true;
    codigo = eleccion;
    return !eleccion.isEmpty();
  }
  PeticionElemento peticion;
  QStringList ofrecidos;
  bool mostrado = false;
  QString eleccion;

 private:
  clsDB& db_;
};

class RecepcionWebPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosBusquedaFichas>(&pedir_);
    // Only "WEB" of inventory DEF may take an order: the others each lack
    // one condition.
    const struct {
      const char* inv;
      const char* codigo;
      int tipo;
      int entrada;
      int web;
    } depositos[] = {
        {"DEF", "WEB", 0, 1, 1},      {"DEF", "ENLACE", 1, 1, 1}, {"DEF", "SINENTRADA", 0, 0, 1},
        {"DEF", "SINWEB", 0, 1, 0},   {"INV2", "OTRO", 0, 1, 1},
    };
    for (const auto& d : depositos)
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, DisponibleEntrada, "
                         "HabilitadoRecibirVWEB) VALUES ('%1', '%2', 'D %2', %3, %4, %5)")
              .arg(QString::fromLatin1(d.inv), QString::fromLatin1(d.codigo))
              .arg(d.tipo)
              .arg(d.entrada)
              .arg(d.web));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    PruebaItems::TearDown();
  }
  PedirDeposito pedir_{db_};
};

TEST_P(RecepcionWebPrueba, SoloLosDepositosQuePuedenRecibirPedidos) {
  const QString aviso = QStringLiteral(
      "Debe seleccionar un depósito habilitado para la recepción de este pedido.\n\nSi aun no ha habilitado depósitos "
      "para recibir pedidos VelmoraWeb, vaya a la ficha Depósitos para configurar los mismos.");
  const struct {
    const char* nombre;
    const char* habilitarTambien;  // another warehouse enabled first, or none
    const char* eleccion;          // what the user picks among several
    bool avisar;
    const char* esperado;
    bool mostrado;
    bool avisado;
  } casos[] = {
      {"uno solo, sin preguntar", nullptr, "", true, "WEB", false, false},
      {"varios, el usuario elige", "SINWEB", "SINWEB", true, "SINWEB", true, false},
      {"varios, el usuario cancela", "SINWEB", "", true, "", true, true},
      {"cancela sin aviso", "SINWEB", "", false, "", true, false},
      {"ninguno", "-", "", true, "", false, true},
      {"ninguno sin aviso", "-", "", false, "", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE Depositos SET HabilitadoRecibirVWEB = 1 WHERE idDeposito = 'WEB'"));
    sql(QStringLiteral("UPDATE Depositos SET HabilitadoRecibirVWEB = 0 WHERE idDeposito = 'SINWEB'"));
    if (c.habilitarTambien && QByteArray(c.habilitarTambien) == "-")
      sql(QStringLiteral("UPDATE Depositos SET HabilitadoRecibirVWEB = 0 WHERE idDeposito = 'WEB'"));
    else if (c.habilitarTambien)
      sql(QStringLiteral("UPDATE Depositos SET HabilitadoRecibirVWEB = 1 WHERE idDeposito = '%1'")
              .arg(QString::fromLatin1(c.habilitarTambien)));
    pedir_.eleccion = QString::fromLatin1(c.eleccion);
    MensajesGuionados mensajes;
    EXPECT_EQ(ConsultasInventario(db_, QStringLiteral("DEF")).SeleccionarDepositoRecepcionWeb(c.avisar),
              QString::fromLatin1(c.esperado));
    EXPECT_EQ(pedir_.mostrado, c.mostrado);
    EXPECT_EQ(pedir_.peticion.campoClave, "idDeposito");
    EXPECT_EQ(pedir_.peticion.titulo, "Depósito");
    EXPECT_EQ(pedir_.peticion.prompt, "Seleccionar depósito o almacen de destino");
    EXPECT_TRUE(pedir_.peticion.obligarEleccion);
    // Link warehouses, those closed to entries and other inventories' never
    // show up.
    for (const char* nunca : {"ENLACE", "SINENTRADA", "OTRO"})
      EXPECT_FALSE(pedir_.ofrecidos.contains(QString::fromLatin1(nunca))) << nunca;
    ASSERT_EQ(mensajes.preguntas().size(), c.avisado ? 1u : 0u);
    if (c.avisado) {
      EXPECT_EQ(mensajes.ultima().texto, aviso);
      EXPECT_EQ(mensajes.ultima().estilo, int(vb::Exclamation));
    }
  }
}

VELMORA_EN_CADA_MOTOR(RecepcionWebPrueba);

TEST(SerialesRenglon, CompletosSoloConTodosAceptadosYLaCantidadJusta) {
  using E = RenglonSeriales::Entrada;
  const struct {
    const char* nombre;
    qint32 requeridos;
    QList<E> seriales;
    bool completo;
  } casos[] = {
      {"tantos aceptados como hacen falta", 2, {{"S1", 0}, {"S2", 0}}, true},
      {"uno vacío", 2, {{"S1", 0}, {"", 0}}, false},
      {"uno rechazado", 2, {{"S1", 0}, {"S2", 3}}, false},
      {"menos de los que hacen falta", 3, {{"S1", 0}, {"S2", 0}}, false},
      {"más de los que hacen falta", 1, {{"S1", 0}, {"S2", 0}}, false},
      {"ninguno y ninguno hace falta", 0, {}, true},
      {"ninguno entrado", 1, {}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    RenglonSeriales r;
    r.CantidadRequerida = c.requeridos;
    r.Seriales = c.seriales;
    // A stale flag from an earlier check never survives.
    r.Completo = !c.completo;
    ConsultasInventario::SerialesCompletos(r);
    EXPECT_EQ(r.Completo, c.completo);
    EXPECT_EQ(ConsultasInventario::CantidadSeriales(r), c.seriales.size());
  }
}

}  // namespace
