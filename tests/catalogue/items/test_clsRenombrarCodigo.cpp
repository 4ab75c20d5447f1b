// Renaming an item code on both engines: the key changes once and every
// declared reference follows it, the tables that hold the code without one
// move with it, and a refusal or a failure in the middle changes nothing;
// the numbered outcome and its text.
#include <gtest/gtest.h>

#include <functional>

#include "ServicioPrestado.h"
#include "PruebaCodigosItem.h"
#include "items/clsRenombrarCodigo.h"
#include "ServiciosNube.h"

namespace {

class NubeAutorizada : public ServiciosNube {
 public:
  bool IntercambioAutorizado() const override { return true; }
};

class RenombrarCodigoPrueba : public PruebaCodigosItem {
 protected:
  void SetUp() override {
    PruebaCodigosItem::SetUp();
    // A skip or fatal failure inside the base SetUp only returns to this point, so without the
    // check the inserts below would run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    stock(QStringLiteral("DEF"), QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("DEF"), 10, 4, 1);
    stock(QStringLiteral("INV2"), QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("L2"), 4, 1, 0);
    instantanea(1, QStringLiteral("W1"), QStringLiteral("A"), 1, 1);
    // A snapshot line left behind by a former item of the new code.
    instantanea(1, QStringLiteral("W1"), QStringLiteral("NUEVO"), 8, 0);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, idItem, Cant) VALUES "
                       "(1, 'DEF', 'A', 5)"));
    sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, Cant) "
                       "VALUES ('DEF', 'Z1', 'DEF', 'A', 'UND', 1)"));
    // Buttons 1 and 2 belong to A and button 3 already names NUEVO, so a completed rename leaves
    // three rows under NUEVO.
    sql(QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente, idItem) VALUES (1, 'BAR', 'A'), (2, 'BAR', 'A'), (3, 'BAR', 'NUEVO')"));
    sql(QStringLiteral("INSERT INTO ecCategoriasItem VALUES ('A', 'CAT1')"));
    // Only image 1 has both Modulo VELMORA and Origen 1. Images 2 and 3 each differ in one of the
    // two, so they must keep A as their idOrigen.
    sql(QStringLiteral("INSERT INTO Imagenes (idImagen, Modulo, Origen, idOrigen) VALUES (1, 'VELMORA', 1, 'A'), (2, 'OTRO', 1, 'A'), "
                       "(3, 'VELMORA', 2, 'A')"));
  }

  // The defaults describe the plain rename from A to NUEVO by a user. The empty texts ask for no
  // change of description, brand or department.
  struct Pedido {
    QString viejo = QStringLiteral("A");
    QString nuevo = QStringLiteral("NUEVO");
    QString descripcion, marca, departamento;
    clsRenombrarCodigo::Origen origen = clsRenombrarCodigo::Origen::Usuario;
  };
  // Runs one rename; its outcome as "code|text".
  QString renombrar(const Pedido& p, QString* detalle = nullptr) {
    clsRenombrarCodigo r(db_);
    r.CodigoViejo(p.viejo);
    r.nuevoCodigo(p.nuevo);
    r.Descripcion(p.descripcion);
    r.Marca(p.marca);
    r.Departamento(p.departamento);
    r.OrigenRenombre(p.origen);
    const bool ok = r.RenombrarCodigoItem();
    // The returned bool and the numbered outcome must agree: true goes with code 1 and false with
    // any other code.
    EXPECT_EQ(ok, r.CodigoError() == 1);
    if (detalle) *detalle = r.DetalleError();
    return QString::number(r.CodigoError()) + QLatin1Char('|') + r.CodigoErrorString();
  }
};

TEST_P(RenombrarCodigoPrueba, ElCodigoCambiaEnTodasLasTablasYNadaQuedaEnElViejo) {
  // Taken under A before the rename and compared under NUEVO afterwards, so the figures have to
  // arrive unchanged.
  const auto antes = totales({QStringLiteral("A")});
  Pedido p;
  // Spaces and lower case in both codes check that they are normalised before use; the event at
  // the end must read A and NUEVO.
  p.viejo = QStringLiteral(" a ");
  p.nuevo = QStringLiteral("  nuevo");
  // The apostrophe would break a statement that pasted the text between quotes without escaping
  // it.
  p.descripcion = QStringLiteral("CAMISA O'NEIL");
  p.marca = QStringLiteral("ACME");
  EXPECT_EQ(renombrar(p), QStringLiteral("1|Código renombrado con éxito"));

  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'NUEVO'")).toString(),
            QStringLiteral("CAMISA O'NEIL"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idMarca FROM Items WHERE idItem = 'NUEVO'")).toString(),
            QStringLiteral("ACME"));
  // An empty department keeps the item's.
  EXPECT_EQ(valor(QStringLiteral("SELECT idDepartamento FROM Items WHERE idItem = 'NUEVO'")).toString(),
            QStringLiteral("DEF"));
  // The snapshot line of the former NUEVO went; A's took its place.
  QMap<QString, QString> esperado = antes;
  // Equality also shows that the 8 units of the leftover NUEVO snapshot line were not added to A's
  // line for the same snapshot and warehouse.
  EXPECT_EQ(totales({QStringLiteral("NUEVO")}), esperado);
  for (const char* t : {"Items", "ItemsUnidades", "ItemsUnidadesInv", "Cantidades", "InstantaneasInventario_Detalle",
                        "AjusteInventarioTomas", "Pos03Botones", "ecCategoriasItem", "MovimientoInventario_A"})
    EXPECT_EQ(cuantos(QStringLiteral("%1 WHERE idItem = 'A'").arg(QLatin1String(t))), 0) << t;
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idItem = 'NUEVO'")), 3);
  // A has one stock row in DEF and one in INV2, and both must end with the flag at 0.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = 'NUEVO' AND EnviadoVWeb = 0")), 2);
  // Only the item card's own pictures are the item's.
  EXPECT_EQ(valor(QStringLiteral("SELECT idOrigen FROM Imagenes WHERE idImagen = 1")).toString(),
            QStringLiteral("NUEVO"));
  EXPECT_EQ(cuantos(QStringLiteral("Imagenes WHERE idOrigen = 'A'")), 2);
  EXPECT_EQ(seguridad_.eventos, QStringList{QStringLiteral("4|RENCO|Renombrar Código de A a NUEVO|")});
}

TEST_P(RenombrarCodigoPrueba, ElMismoCodigoSoloCambiaLaDescripcionMarcaYDepartamento) {
  Pedido p;
  // Differs from the old code only in case, so it counts as the same code and the key stays where
  // it is.
  p.nuevo = QStringLiteral("a");
  p.descripcion = QStringLiteral("PANTALON");
  p.marca = QStringLiteral("ACME");
  p.departamento = QStringLiteral("ROPA");
  EXPECT_EQ(renombrar(p).left(1), QStringLiteral("1"));
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem = 'A' AND Descripcion = 'PANTALON' AND idMarca = 'ACME' AND "
                                   "idDepartamento = 'ROPA'")),
            1);
  // The stock rows are flagged even though their code did not change, because the item's
  // description, brand and department did.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = 'A' AND EnviadoVWeb = 0")), 2);
  // Nothing moved: the lines of the code NUEVO are still there.
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle WHERE idItem = 'NUEVO'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idItem = 'A'")), 2);
  EXPECT_EQ(seguridad_.eventos, QStringList{QStringLiteral("4|RENCO|Renombrar Código de A a A|")});
}

TEST_P(RenombrarCodigoPrueba, LosRechazosYLosFallosNoCambianNada) {
  struct Caso {
    const char* nombre;
    Pedido pedido;
    // Runs before the reference listing is taken, so what it writes is not mistaken for a change
    // made by the rename.
    std::function<void()> preparar;
    QString resultado;
    QString detalle;  // part of the reason given, when there is one
  };
  auto pedido = [](QString viejo, QString nuevo, QString marca = {}, QString departamento = {}) {
    Pedido p;
    p.viejo = viejo;
    p.nuevo = nuevo;
    // Differs from what the item holds, so a refusal that still wrote the description would show
    // up in the listing.
    p.descripcion = QStringLiteral("CAMBIADA");
    p.marca = marca;
    p.departamento = departamento;
    return p;
  };
  Pedido web = pedido(QStringLiteral("A"), QStringLiteral("NUEVO"));
  // This test lends no ServiciosNube, so a request from this origin must be refused even though
  // the user's right is present.
  web.origen = clsRenombrarCodigo::Origen::ServicioWeb;
  const QString c = tipoCodigo();
  // Several unrelated causes share outcome 0, so the cases that must tell them apart also look for
  // a piece of the detail text.
  const QString noHecho = QStringLiteral("0|No se pudo completar el cambio de código; no se modificó nada");
  // Some cases fix which check wins. With X missing and B taken the answer is 2, not 3, so the old
  // code is judged before the new one. The lower-case b must still be recognised as the existing
  // item B.
  const std::vector<Caso> casos{
      {"codigo vacio", pedido(QStringLiteral(" "), QStringLiteral("NUEVO")), [] {}, noHecho, {}},
      {"componente", pedido(QStringLiteral("A"), QStringLiteral("NUEVO")),
       [&] {
         // One arg() call fills both %1 markers, giving the two columns the code type of the
         // engine under test.
         sql(QStringLiteral("CREATE TABLE ItemCompuestoDetalle (idItem %1 NOT NULL, idRenglon %1 NOT NULL)").arg(c));
         sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle VALUES ('OTRO', 'A')"));
       },
       QStringLiteral("4|El código forma parte de un Item compuesto"), {}},
      {"viejo no existe", pedido(QStringLiteral("X"), QStringLiteral("NUEVO")), [] {},
       QStringLiteral("2|El código anterior no corresponde a ningún Item"), {}},
      {"viejo no existe y nuevo ocupado", pedido(QStringLiteral("X"), QStringLiteral("B")), [] {},
       QStringLiteral("2|El código anterior no corresponde a ningún Item"), {}},
      {"nuevo ocupado", pedido(QStringLiteral("A"), QStringLiteral("b")), [] {},
       QStringLiteral("3|El código nuevo ya pertenece a otro Item"), {}},
      {"marca inexistente", pedido(QStringLiteral("A"), QStringLiteral("NUEVO"), QStringLiteral("NOHAY")), [] {},
       noHecho, {}},
      {"departamento inexistente",
       pedido(QStringLiteral("A"), QStringLiteral("NUEVO"), {}, QStringLiteral("NOHAY")), [] {}, noHecho, {}},
      // A table whose own key refuses the move stops the rename.
      {"fila con el codigo nuevo", pedido(QStringLiteral("A"), QStringLiteral("NUEVO")),
       [&] { sql(QStringLiteral("INSERT INTO ecCategoriasItem VALUES ('NUEVO', 'CAT1')")); }, noHecho,
       QStringLiteral("ecCategoriasItem")},
      {"sin derecho", pedido(QStringLiteral("A"), QStringLiteral("NUEVO")), [&] { seguridad_.permisos.clear(); },
       noHecho, QStringLiteral("permiso")},
      {"servicio web sin intercambio", web, [] {}, noHecho, QStringLiteral("no está disponible")},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Cases share one database, so the rights, the colliding category row and the component table
    // left by an earlier case are undone here first.
    seguridad_.permisos = {265};
    sql(QStringLiteral("DELETE FROM ecCategoriasItem WHERE idItem = 'NUEVO'"));
    if (db_.ExisteTabla(QStringLiteral("ItemCompuestoDetalle"))) sql(QStringLiteral("DROP TABLE ItemCompuestoDetalle"));
    k.preparar();
    // Must follow preparar() and precede the rename; taken earlier, it would report the
    // preparation itself as a change.
    const QStringList antes = todo();
    seguridad_.eventos.clear();
    QString detalle;
    EXPECT_EQ(renombrar(k.pedido, &detalle), k.resultado);
    if (!k.detalle.isEmpty()) {
      EXPECT_TRUE(detalle.contains(k.detalle)) << detalle.toStdString();
    }
    EXPECT_EQ(todo(), antes);
    // A refusal or a failed update must not leave a transaction open, or the next case would run
    // inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_TRUE(seguridad_.eventos.isEmpty());
  }
}

TEST_P(RenombrarCodigoPrueba, ElServicioWebRenombraSoloPorElIntercambioAutorizado) {
  NubeAutorizada nube;
  PrestarServicio<ServiciosNube>(&nube);
  // With no rights left, success can only come from the authorised exchange.
  seguridad_.permisos.clear();
  Pedido p;
  p.origen = clsRenombrarCodigo::Origen::ServicioWeb;
  // A non-fatal check, so the service is still withdrawn below when it fails.
  EXPECT_EQ(renombrar(p).left(1), QStringLiteral("1"));
  // The service object is local to this test, so the registry has to let go of it before the
  // function ends.
  RegistroServicios::Retirar<ServiciosNube>();
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem = 'NUEVO'")), 1);
}

TEST_P(RenombrarCodigoPrueba, UnResultadoSinTextoEsErrorGeneral) {
  // Without its texts the outcome keeps its number, here 3 because B exists, and only the wording
  // falls back to the general one.
  sql(QStringLiteral("DELETE FROM ecRenombrarCodigosError"));
  Pedido p;
  p.nuevo = QStringLiteral("B");
  EXPECT_EQ(renombrar(p), QStringLiteral("3|Error General"));
}

// TEST_P bodies do not run until the suite is instantiated; this does it for the engines under
// test.
VELMORA_EN_CADA_MOTOR(RenombrarCodigoPrueba);

}  // namespace
