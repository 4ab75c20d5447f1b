// The bulk price adjustment: each kind's price as a table of cases, then the
// runs on each engine over exempt rows and two tax classes, a cancel, a row
// another station changed meanwhile, the right, and the web points.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <map>

#include <vector>

#include "EstacionEnHilo.h"
#include "PruebaPrecios.h"
#include "ServicioPrestado.h"
#include "ServiciosNube.h"
#include "ServiciosPuntosWeb.h"
#include "precios/AjustePrecios.h"

namespace {

using T = TipoAjustePrecio;
using E = ResultadoAjustePrecios::Estado;

// One case for NuevoPrecio: what the run asks, the row it meets, the tax rate and the price that
// must come back. Amounts stay as text so that M reads them as exact decimals; a double could not
// hold 86.2069.
struct CasoPrecio {
  const char* nombre;
  ParametrosAjustePrecios p;
  FilaAjustePrecio fila;
  // A fraction, 0.16 for 16 %. Exempt cases also pass one, which shows that the row's exemption
  // overrides the rate.
  const char* alicuota;
  const char* esperado;  // nullptr: the row is left out
};

// A row with just the fields the price kinds read. The default former price of 0 means there is
// none, and an undo leaves such a row out.
FilaAjustePrecio fila(const char* precio, const char* costo = "0", bool exento = false,
                      const char* anterior = "0") {
  FilaAjustePrecio f;
  f.Precio = M(precio);
  f.Costo = M(costo);
  f.Exento = exento;
  f.PrecioAnterior = M(anterior);
  return f;
}

// Adds a list's calculation settings to a row. It takes and returns the row by value so that it
// can wrap a call to fila inside the table. The margin is a fraction, "0.25" for 25 %, unlike the
// percentage given to tipo.
FilaAjustePrecio conLista(FilaAjustePrecio f, const char* margen, bool incluir, const char* paso, int modo = 0) {
  f.PorcentajeUtilidad = M(margen);
  f.IncluirImpuesto = incluir;
  // Only the first character decides, so "5" turns rounding on and "0" turns it off. A step
  // written "0.5" would leave it off too; the cases use whole steps here.
  f.Redondear = *paso != '0';
  f.RedondearA = M(paso);
  f.ModoCalculo = modo;
  return f;
}

// Parameters of a run. What monto means depends on the kind: for Porcentaje "10" is 10 %, for
// MontoFijo it is added to the price and for PrecioFijo it is the price itself. With incluido the
// amount applies to the price with tax, and the result is brought back to a price without it.
ParametrosAjustePrecios tipo(T t, const char* monto = "0", const char* paso = "0", bool incluido = false,
                             bool ganancia = false) {
  ParametrosAjustePrecios p;
  p.tipo = t;
  p.monto = M(monto);
  p.redondearA = M(paso);
  p.impuestoIncluido = incluido;
  p.asegurarGanancia = ganancia;
  return p;
}

// A change of tax takes its two rates from here and not from the row's class. From 0.12 to 0.16, a
// price of 100 is 112 with tax, and 112 / 1.16 gives 96.5517, so the buyer still pays 112.
ParametrosAjustePrecios cambio(const char* anterior, const char* nueva, bool ganancia = false) {
  ParametrosAjustePrecios p = tipo(T::CambioImpuesto, "0", "0", false, ganancia);
  p.alicuotaAnterior = M(anterior);
  p.alicuotaNueva = M(nueva);
  return p;
}

// A plain TEST, since NuevoPrecio needs no database: it runs once, not once for each engine.
TEST(NuevoPrecioAjuste, CadaTipo) {
  // Steps round up, and on the price with tax: 100 plus 10 % is 110, with tax 127.6, up to 130,
  // and 130 / 1.16 is 112.0690. A step of 0.5 leaves 86.21 as it was. Mode 0 puts the margin on
  // the cost, 80 x 1.25 = 100; mode 1 takes it from the final price, 80 / (1 - 0.20) = 100. With
  // ganancia, a percentage, an amount or a tax change must not end below the cost, while a fixed
  // price must be above the row's present price.
  const std::vector<CasoPrecio> casos = {
      {"recalcular sin impuesto", tipo(T::Recalcular), conLista(fila("1", "80"), "0.25", false, "0"), "0.16", "100"},
      {"recalcular con impuesto", tipo(T::Recalcular), conLista(fila("1", "80"), "0.25", true, "0"), "0.16",
       "86.2069"},
      {"recalcular redondeando el precio con impuesto", tipo(T::Recalcular), conLista(fila("1", "80"), "0.25", false, "5"),
       "0.16", "103.4483"},  // 100 with tax is 116, which goes up to 120
      {"recalcular sobre el precio final", tipo(T::Recalcular), conLista(fila("1", "80"), "0.20", false, "0", 1),
       "0.16", "100"},
      {"recalcular exento", tipo(T::Recalcular), conLista(fila("1", "80", true), "0.25", true, "0"), "0.16", "100"},
      {"porcentaje con impuesto y paso", tipo(T::Porcentaje, "10", "5", true), fila("100"), "0.16", "112.0690"},
      {"porcentaje sin paso", tipo(T::Porcentaje, "10"), fila("100"), "0.16", "110"},
      {"porcentaje a la baja", tipo(T::Porcentaje, "-10"), fila("100"), "0.16", "90"},
      {"porcentaje sin ganancia se omite", tipo(T::Porcentaje, "-10", "0", false, true), fila("100", "95"), "0.16",
       nullptr},
      {"monto con impuesto", tipo(T::MontoFijo, "10", "0", true), fila("100"), "0.12", "108.9286"},
      {"monto sin impuesto con paso", tipo(T::MontoFijo, "10", "5"), fila("100"), "0.16", "112.0690"},
      {"monto con ganancia", tipo(T::MontoFijo, "10", "0", false, true), fila("100", "109"), "0.16", "110"},
      {"precio fijo con el impuesto de la fila", tipo(T::PrecioFijo, "50", "0", true), fila("10"), "0.16", "43.1034"},
      {"precio fijo otra clase", tipo(T::PrecioFijo, "54", "0", true), fila("10"), "0.08", "50"},
      {"precio fijo exento", tipo(T::PrecioFijo, "50", "0", true), fila("10", "0", true), "0.16", "50"},
      {"precio fijo no sube: se omite", tipo(T::PrecioFijo, "50", "0", true, true), fila("43.1034"), "0.16", nullptr},
      {"precio fijo sube", tipo(T::PrecioFijo, "50", "0", true, true), fila("43.1033"), "0.16", "43.1034"},
      {"redondear", tipo(T::Redondear, "0", "1"), fila("86.21"), "0.16", "87.0690"},
      {"redondear exento", tipo(T::Redondear, "0", "5"), fila("86.21", "0", true), "0.16", "90"},
      {"redondear paso menor que uno", tipo(T::Redondear, "0", "0.5"), fila("86.21"), "0.16", "86.21"},
      {"cambio de impuesto", cambio("0.12", "0.16"), fila("100"), "0.16", "96.5517"},
      {"cambio de impuesto exento", cambio("0.12", "0.16"), fila("100", "0", true), "0.16", "100"},
      {"cambio de impuesto bajo el costo", cambio("0.12", "0.16", true), fila("100", "97"), "0.16", nullptr},
      {"deshacer", tipo(T::Deshacer), fila("120", "0", false, "100"), "0.16", "100"},
      {"deshacer sin precio anterior", tipo(T::Deshacer), fila("120"), "0.16", nullptr},
  };
  for (const CasoPrecio& c : casos) {
    const std::optional<Monto> n = AjustePrecios::NuevoPrecio(c.p, c.fila, M(c.alicuota));
    if (!c.esperado) {
      // The message is built only when the check fails, that is when n holds a price, so n is not
      // dereferenced while empty.
      EXPECT_FALSE(n) << c.nombre << ": " << n->toString().toStdString();
    } else {
      // ASSERT and not EXPECT, because the next line dereferences n. It also ends the test, so
      // later cases are not tried.
      ASSERT_TRUE(n) << c.nombre;
      // The comparison is exact, so NuevoPrecio must return its result already rounded to four
      // decimals, as 50 / 1.16 = 43.1034.
      EXPECT_EQ(*n, M(c.esperado)) << c.nombre << ": " << n->toString().toStdString();
    }
  }
}

// Makes the station pass for the web server, which is what makes a run mark the items it adjusts.
class NubeServidor : public ServiciosNube {
 public:
  bool EsServidorVWeb() const override { return true; }
};

// Notes each marked item in the order of the calls, repeats included, so that a test can tell one
// mark for an item from several.
class PuntosAnotados : public ServiciosPuntosWeb {
 public:
  std::vector<QString> items;
  // When true the mark is still noted but reported as not written, which must undo the whole run.
  bool fallar = false;
  bool MarcarItemModificadoPuntos(const QString& idItem, clsDB&) override {
    items.push_back(idItem);
    return !fallar;
  }
};

// Item A of tax class 0 (16 %), B of class 1 (8 %) and E exempt, each with
// cost 40 and a price of 100 in lists DETAL and MAYOR; A also has a price of
// its lot L1 and a price in another inventory, which no run touches.
class AjustePreciosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function. Without this
    // check the inserts below would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // The one right granted. With no supervisor set either, clearing this list is enough to have a
    // run refused.
    seguridadPrecios_.permisos = {AjustePrecios::kPermisoAjustar};
    impuestos({{0, "0.16"}, {1, "0.08"}});
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('ROPA', 'ROPA')");
    if (entero("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'UND'") == 0)
      sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
          "'UNIDAD', 'Und.')");
    // The margins give distinct results on the cost of 40: 50 in DETAL and 44 in MAYOR.
    lista({.id = "DETAL", .margen = "0.25"});
    lista({.id = "MAYOR", .orden = 2, .margen = "0.10"});
    articulo("A", {{"DEF", "40"}, {"L1", "40"}}, 0, false, "ROPA");
    articulo("B", {{"DEF", "40"}}, 1);
    articulo("E", {{"DEF", "40"}}, 0, true);
    // The exemption is stored in the price row as well as in the item, so E needs it in both
    // places.
    for (const char* l : {"DETAL", "MAYOR"}) {
      precio(l, "A", "100");
      precio(l, "B", "100");
      precio(l, "E", "100", "DEF", true);
    }
    precio("DETAL", "A", "100", "L1");
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('SUC', 'SUCURSAL')");
    sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('SUC', 'A', 'UND')");
    sql("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
        "('SUC', 'A', 'UND', 'DEF', 40)");
    // No lot is given, so the row takes the table's default, which is DEF: precios("SUC") finds it
    // under that lot.
    sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('SUC', 'DETAL', 'A', 'UND', 100)");
    // Keeps the runs to this station's inventory. A test that clears it reaches the SUC row too.
    filtro_.inventario = "DEF";
  }

  // "item lista: precio/anterior" of every row of inventory DEF, lot DEF.
  QString precios(const QString& inv = QStringLiteral("DEF"), const QString& capa = QStringLiteral("DEF")) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, idLista, Precio, PrecioAnterior FROM Precios WHERE Inv = '%1' AND "
                          "ItemCapaCodigo = '%2' ORDER BY idLista, idItem")
               .arg(inv, capa));
    QStringList r;
    while (q.next())
      r << q.value(0).toString() + u' ' + q.value(1).toString() + QStringLiteral(": ") +
               Monto::desdeVariant(q.value(2))->toString() + u'/' + Monto::desdeVariant(q.value(3))->toString();
    return r.join(QStringLiteral(", "));
  }
  // Reads the rows of filtro_ and writes them in one call, with a new AjustePrecios each time.
  // Tests that need something to happen between reading and writing call LeerFilas and Escribir
  // themselves.
  ResultadoAjustePrecios aplicar(const ParametrosAjustePrecios& p, const AjustePrecios::Avance& avance = {}) {
    return AjustePrecios(db_).Aplicar(filtro_, p, avance);
  }

  // Shared by the runs of a test, which change it between calls. A field left empty does not
  // restrict the selection.
  FiltroAjustePrecios filtro_;
};

TEST_P(AjustePreciosPrueba, TiposSobreExentosYDosClases) {
  // A fixed price with tax: each row by its own class's rate, the exempt
  // row as given.
  ResultadoAjustePrecios r = aplicar(tipo(T::PrecioFijo, "54", "0", true));
  EXPECT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  EXPECT_EQ(r.escritas, 6);
  // With tax included, 54 / 1.16 is 46.5517 for A and 54 / 1.08 is 50 for B. The 100 after the
  // slash is the price the run replaced, kept for an undo.
  EXPECT_EQ(precios(), "A DETAL: 46.5517/100, B DETAL: 50/100, E DETAL: 54/100, "
                       "A MAYOR: 46.5517/100, B MAYOR: 50/100, E MAYOR: 54/100");
  EXPECT_EQ(precios("DEF", "L1"), "A DETAL: 100/0") << "a lot is never adjusted";
  EXPECT_EQ(precios("SUC"), "A DETAL: 100/0") << "another inventory is not this station's";
  // Engines give the date as text with a T or a space between day and time, so both are brought to
  // one form and cut at the minute.
  EXPECT_EQ(texto("SELECT FechaAjuste FROM Precios WHERE idItem = 'B' AND idLista = 'MAYOR'").left(16).replace(u'T', u' '),
            "2024-01-15 10:30");
  // One event for the whole run, not one for each row.
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 1u);
  EXPECT_EQ(seguridadPrecios_.eventos[0].tipo, AjustePrecios::kTipoEvento);
  EXPECT_EQ(seguridadPrecios_.eventos[0].nombreCorto, "AJUP");
  EXPECT_EQ(seguridadPrecios_.eventos[0].descripcion,
            "Items: 6,Tipo: Establecer un precio fijo para items seleccionados");

  // A change of tax keeps the final price; exempt rows stay and still count.
  filtro_.lista = "DETAL";
  // Only DETAL is selected. B goes from 50 to 50 x 1.16 / 1.08 = 53.7037: the rates given count,
  // not the 8 % of its class.
  r = aplicar(cambio("0.16", "0.08"));
  EXPECT_EQ(r.escritas, 2);
  EXPECT_EQ(r.exentas, 1);
  // The event counts 3, the two rows written plus the exempt one.
  EXPECT_EQ(seguridadPrecios_.eventos.back().descripcion.left(9), "Items: 3,");
  // E in DETAL keeps 100 as its former price because this run did not write it, so the undo below
  // takes it back past this run to the first price.
  EXPECT_EQ(precios(), "A DETAL: 50/46.5517, B DETAL: 53.7037/50, E DETAL: 54/100, "
                       "A MAYOR: 46.5517/100, B MAYOR: 50/100, E MAYOR: 54/100");

  // Undo twice: the second leaves the prices as the first did.
  filtro_.lista.clear();
  // Each row returns to its own former price, one step back: A in DETAL to the 46.5517 left by the
  // first run, the MAYOR rows to 100. The former price stays as it is, so price and former price
  // end equal.
  aplicar(tipo(T::Deshacer));
  EXPECT_EQ(precios(), "A DETAL: 46.5517/46.5517, B DETAL: 50/50, E DETAL: 100/100, "
                       "A MAYOR: 100/100, B MAYOR: 100/100, E MAYOR: 100/100");
  aplicar(tipo(T::Deshacer));
  EXPECT_EQ(precios(), "A DETAL: 46.5517/46.5517, B DETAL: 50/50, E DETAL: 100/100, "
                       "A MAYOR: 100/100, B MAYOR: 100/100, E MAYOR: 100/100");
}

TEST_P(AjustePreciosPrueba, RecalcularConLosParametrosDelDepartamento) {
  // DETAL gives ROPA 50 % on the cost, rounded with tax to 5; the others
  // take the list's own 25 %.
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento, PorcentajeUtilidad, Redondear, RedondearA) "
      "VALUES ('DETAL', 'ROPA', 0.5, 1, 5)");
  const ResultadoAjustePrecios r = aplicar(tipo(T::Recalcular));
  EXPECT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  // A in DETAL: 40 x 1.5 = 60, with tax 69.6, up to 70, and 70 / 1.16 = 60.3448. The department's
  // settings belong to one list, so A in MAYOR still takes that list's 10 % and gets 44.
  EXPECT_EQ(precios(), "A DETAL: 60.3448/100, B DETAL: 50/100, E DETAL: 50/100, "
                       "A MAYOR: 44/100, B MAYOR: 44/100, E MAYOR: 44/100");
}

TEST_P(AjustePreciosPrueba, FiltrosDeLaSeleccion) {
  sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES ('TEXTIL')");
  sql("UPDATE Departamentos SET ClaseDepartamento = 'TEXTIL' WHERE idDepartamento = 'ROPA'");
  // A quantity of 0 on purpose: having a row in the deposit is what selects the item, not having
  // stock there.
  sql("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) VALUES ('DEF', 'D2', 'B', 'UND', 0)");
  struct Caso {
    const char* nombre;
    FiltroAjustePrecios f;
    const char* items;
  };
  // Each item appears once for each list that holds it. In the first case the department alone
  // would give B and E, but the class TEXTIL decides and only A comes back. The range of codes
  // includes both ends.
  const std::vector<Caso> casos = {
      {"la clase pasa por encima del departamento", {.departamento = "DEF", .clase = "TEXTIL"}, "A A"},
      {"departamento", {.departamento = "DEF"}, "B B E E"},
      {"depósito con existencia 0", {.deposito = "D2"}, "B B"},
      {"lista y rango de códigos", {.lista = "MAYOR", .codigoDesde = "B", .codigoHasta = "E"}, "B E"},
  };
  for (const Caso& c : casos) {
    FiltroAjustePrecios f = c.f;
    // Without the inventory A's row in SUC would be read too, and the first case would give three
    // A's.
    f.inventario = "DEF";
    std::vector<FilaAjustePrecio> filas;
    ASSERT_TRUE(AjustePrecios(db_).LeerFilas(f, true, filas)) << c.nombre;
    QStringList items;
    for (const FilaAjustePrecio& x : filas) items << x.idItem;
    // The order in which rows are read is not part of what is checked here.
    items.sort();
    EXPECT_EQ(items.join(u' '), c.items) << c.nombre;
  }
}

TEST_P(AjustePreciosPrueba, CancelarOFallarDeshaceTodo) {
  const QString antes = precios();
  qint32 vistas = 0;
  // The callback gets the rows done and the total, and returning false cancels. It refuses at 4 of
  // 6, when there is already work to take back.
  ResultadoAjustePrecios r = aplicar(tipo(T::Porcentaje, "10"), [&](qint32 hechas, qint32 total) {
    EXPECT_EQ(total, 6);
    vistas = hechas;
    return hechas < 4;
  });
  EXPECT_EQ(r.estado, E::Cancelado);
  // Still 4, so the callback was not called again after it refused.
  EXPECT_EQ(vistas, 4);
  EXPECT_EQ(AjustePrecios::Mensaje(r), "Operación cancelada por el Usuario");
  EXPECT_EQ(precios(), antes);
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());
  // The cancelled run must close its own transaction. One left open would take in whatever this
  // connection writes next.
  EXPECT_EQ(db_.NivelTransaccion(), 0);

  // Without the right nothing is read or written.
  seguridadPrecios_.permisos.clear();
  EXPECT_EQ(aplicar(tipo(T::Porcentaje, "10")).estado, E::SinPermiso);
  seguridadPrecios_.permisos = {AjustePrecios::kPermisoAjustar};

  // Nothing selected is a failure, not an empty success.
  filtro_.marca = "NINGUNA";
  r = aplicar(tipo(T::Porcentaje, "10"));
  EXPECT_EQ(r.estado, E::SinFilas);
  EXPECT_EQ(AjustePrecios::Mensaje(r), "Error al intentar completar transacción. Transacción cancelada.");
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());

  // A rate the default tax lacks stops the kinds that need it.
  filtro_.marca.clear();
  sql("DELETE FROM Impuestos WHERE IndiceClase = 0");
  // Rounding works on the price with tax, so the missing rate of class 0 stops it. The fixed price
  // below is given without tax and is stored as it stands.
  EXPECT_EQ(aplicar(tipo(T::Redondear, "0", "1")).estado, E::SinImpuesto);
  EXPECT_EQ(aplicar(tipo(T::PrecioFijo, "50")).estado, E::Ajustado) << "a price without tax needs no tax";
}

TEST_P(AjustePreciosPrueba, UnPrecioCambiadoPorOtraEstacionNoSePisa) {
  std::vector<FilaAjustePrecio> filas;
  AjustePrecios ajuste(db_);
  // Read and write are separate calls here to leave a gap in which the other station can save.
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, filas));
  // The other station saves B's price in MAYOR after this one read it.
  EnConexionPropia(base(), [](clsDB& otra) {
    ASSERT_TRUE(QSqlQuery(otra.Conexion())
                    .exec("UPDATE Precios SET PrecioAnterior = Precio, Precio = 120 WHERE idItem = 'B' AND "
                          "idLista = 'MAYOR' AND Inv = 'DEF'"));
  });
  // An ASSERT that fails inside the lambda leaves only the lambda, so the test has to stop itself
  // here.
  ASSERT_FALSE(HasFatalFailure());
  const ResultadoAjustePrecios r = ajuste.Escribir(filas, tipo(T::Porcentaje, "10"));
  EXPECT_EQ(r.estado, E::Modificada);
  // One changed row stops the run for all six, also for the five that still hold what was read.
  EXPECT_EQ(r.escritas, 0);
  EXPECT_NE(AjustePrecios::Mensaje(r).indexOf("B MAYOR UND DEF"), -1) << AjustePrecios::Mensaje(r).toStdString();
  EXPECT_EQ(precios(), "A DETAL: 100/0, B DETAL: 100/0, E DETAL: 100/0, "
                       "A MAYOR: 100/0, B MAYOR: 120/100, E MAYOR: 100/0");
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());

  // Read again, the run goes through.
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, filas));
  EXPECT_EQ(ajuste.Escribir(filas, tipo(T::Porcentaje, "10")).estado, E::Ajustado);
  // B in MAYOR rises from the other station's 120 to 132 and keeps 120 as its former price, so
  // that station's change is not lost.
  EXPECT_EQ(precios(), "A DETAL: 110/100, B DETAL: 110/100, E DETAL: 110/100, "
                       "A MAYOR: 110/100, B MAYOR: 132/120, E MAYOR: 110/100");
}

TEST_P(AjustePreciosPrueba, ElServidorWebMarcaCadaItemUnaVez) {
  NubeServidor nube;
  PuntosAnotados puntos;
  // The services are lent by pointer to objects local to this test, so they must be withdrawn at
  // its end, before those objects go.
  PrestarServicio<ServiciosNube>(&nube);
  PrestarServicio<ServiciosPuntosWeb>(&puntos);
  // The server adjusts every inventory.
  filtro_.inventario.clear();
  // The amount of 50 matters only to PrecioFijo; the other two kinds work from the row.
  for (T t : {T::Recalcular, T::PrecioFijo, T::Deshacer}) {
    puntos.items.clear();
    EXPECT_EQ(aplicar(tipo(t, "50")).estado, E::Ajustado) << static_cast<int>(t);
    std::sort(puntos.items.begin(), puntos.items.end());
    // A has rows in two lists and two inventories, yet it must be marked once. Sorting first makes
    // the order of the marks irrelevant.
    EXPECT_EQ(puntos.items, (std::vector<QString>{"A", "B", "E"})) << static_cast<int>(t);
  }
  // With no inventory set the SUC row is adjusted too: 40 x 1.25 makes it 50 with 100 as former
  // price, the fixed price writes 50 over 50, and the undo returns to that 50.
  EXPECT_EQ(precios("SUC"), "A DETAL: 50/50");

  // A mark that cannot be written undoes the run.
  puntos.fallar = true;
  const QString antes = precios();
  // The marks belong to the same transaction as the prices, so a failed mark leaves no price
  // changed.
  EXPECT_EQ(aplicar(tipo(T::PrecioFijo, "70")).estado, E::Error);
  EXPECT_EQ(precios(), antes);
  RegistroServicios::Retirar<ServiciosPuntosWeb>();
  RegistroServicios::Retirar<ServiciosNube>();
}

// Over more rows than a statement writes at once: a row that no longer
// holds what was read is named and nothing is written, wherever it falls;
// then each row gets its own new price, not another row's.
TEST_P(AjustePreciosPrueba, MuchasFilasCadaUnaConSuPrecio) {
  // The prices all differ, 10.25 to 79.25 in DETAL and 200 down to 131 in MAYOR, so a price
  // written to the wrong row would show.
  for (int i = 0; i < 70; ++i) {
    const QString id = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
    articulo(id, {{"DEF", "1"}}, i % 2);
    precio("DETAL", id, QByteArray::number(10 + i).append(".25").constData());
    precio("MAYOR", id, QByteArray::number(200 - i).constData());
  }
  AjustePrecios ajuste(db_);
  std::vector<FilaAjustePrecio> leidas;
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, leidas));
  // 70 items in two lists plus the six rows of SetUp. The lot L1 and the SUC inventory stay out.
  ASSERT_EQ(leidas.size(), 146u);

  struct Caso {
    const char* nombre;
    // Position in the rows as read. The positions are spread from start to end so that the bad row
    // falls in different statements.
    size_t fila;
    const char* otraEstacion;  // with the row's key appended; nullptr: the row is given twice
  };
  const std::vector<Caso> casos = {
      {"cambiada entre las primeras", 7, "UPDATE Precios SET Precio = Precio + 1"},
      {"cambiada en medio", 61, "UPDATE Precios SET PrecioAnterior = 5"},
      {"borrada", 120, "DELETE FROM Precios"},
      {"la misma fila dos veces", 33, nullptr},
      {"cambiada entre las últimas", 140, "UPDATE Precios SET Precio = 1"},
  };
  for (const Caso& c : casos) {
    // Read afresh for each case, because what the other station did in the earlier ones stays.
    // After the deletion 145 rows are left, so position 140 still exists.
    ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, leidas));
    std::vector<FilaAjustePrecio> filas = leidas;
    // A copy, not a reference: the insert below can move the elements of filas, and x is used
    // again afterwards.
    const FilaAjustePrecio x = filas[c.fila];
    if (c.otraEstacion) {
      EnConexionPropia(base(), [&](clsDB& otra) {
        ASSERT_TRUE(QSqlQuery(otra.Conexion())
                        .exec(QString::fromUtf8(c.otraEstacion) +
                              QStringLiteral(" WHERE Inv = '%1' AND idLista = '%2' AND idItem = '%3' AND "
                                             "ItemCapaCodigo = 'DEF'")
                                  .arg(x.Inv, x.idLista, x.idItem)))
            << c.nombre;
      });
      ASSERT_FALSE(HasFatalFailure());
    } else {
      // The repeat goes five places after the row itself, 33 and 38, with nothing changed in the
      // database. Escribir must refuse it as it does a changed row.
      filas.insert(filas.begin() + static_cast<std::ptrdiff_t>(c.fila) + 5, x);
    }
    // Taken after the other station's change, so the comparison below shows that this run wrote
    // nothing and that the change stands.
    const QString antes = precios();
    const ResultadoAjustePrecios r = ajuste.Escribir(filas, tipo(T::Porcentaje, "10"));
    EXPECT_EQ(r.estado, E::Modificada) << c.nombre;
    // The detail names the row by item, list, unit and inventory, and must name the bad one, not
    // merely the first of its block.
    EXPECT_EQ(r.detalle, x.idItem + u' ' + x.idLista + u' ' + x.idUnidad + u' ' + x.Inv) << c.nombre;
    EXPECT_EQ(precios(), antes) << c.nombre;
    EXPECT_EQ(db_.NivelTransaccion(), 0) << c.nombre;
  }
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());

  // LeerFilas has to replace what leidas holds. Appending would give rows twice, which ends in
  // Modificada.
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, leidas));
  const ResultadoAjustePrecios r = ajuste.Escribir(leidas, tipo(T::Porcentaje, "10"));
  ASSERT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  EXPECT_EQ(r.escritas, 145);  // the removed row is gone
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("SELECT idItem, idLista, Precio, PrecioAnterior, FechaAjuste FROM Precios WHERE Inv = 'DEF' AND "
                     "ItemCapaCodigo = 'DEF'"));
  int vistas = 0;
  while (q.next()) {
    ++vistas;
    const QString fila = q.value(0).toString() + u' ' + q.value(1).toString();
    // Item and list are enough to find the row, since inventory, lot and unit are the same for all
    // of them.
    const auto leida = std::find_if(leidas.begin(), leidas.end(), [&](const FilaAjustePrecio& x) {
      return x.idItem == q.value(0).toString() && x.idLista == q.value(1).toString();
    });
    ASSERT_NE(leida, leidas.end()) << fila.toStdString();
    // The former price is the one read just before this run, also in the row where another station
    // had set the former price to 5.
    EXPECT_EQ(*Monto::desdeVariant(q.value(3)), leida->Precio) << fila.toStdString();
    // No tax and no step, so the price is exactly 1.1 times the one read: 10.25 becomes 11.275.
    EXPECT_EQ(*Monto::desdeVariant(q.value(2)), leida->Precio * M("1.1")) << fila.toStdString();
    EXPECT_EQ(q.value(4).toString().left(16).replace(u'T', u' '), "2024-01-15 10:30") << fila.toStdString();
  }
  // Makes sure that the loop checked every row and did not pass on an empty result.
  EXPECT_EQ(vistas, 145);
}

// Over several statements' worth of rows of two tax classes and exempt
// ones, with prices of four decimals: a percentage with tax rounded to a
// step gives each row the price computed for it and keeps the price it
// held as the former one; an undo over the same rows brings each back; the
// web server marks each item once for each run.
TEST_P(AjustePreciosPrueba, BloquesDeFilasRedondeoDeshacerYMarcas) {
  NubeServidor nube;
  PuntosAnotados puntos;
  PrestarServicio<ServiciosNube>(&nube);
  PrestarServicio<ServiciosPuntosWeb>(&puntos);
  for (int i = 0; i < 130; ++i) {
    const QString id = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
    // Every seventh item is exempt and the classes alternate, so neighbouring rows need different
    // calculations.
    const bool exento = i % 7 == 0;
    articulo(id, {{"DEF", "1"}}, i % 2, exento);
    // The decimals run from 1000 upwards, so they always have four digits and no leading zero is
    // lost: for i = 3 the price is 13.1111.
    precio("DETAL", id, QByteArray::number(10 + i).append(".").append(QByteArray::number(1000 + i * 37 % 9000)).constData(),
           QStringLiteral("DEF"), exento);
    precio("MAYOR", id, QByteArray::number(300 - i).append(".0001").constData(), QStringLiteral("DEF"), exento);
  }
  AjustePrecios ajuste(db_);
  std::vector<FilaAjustePrecio> leidas;
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, leidas));
  ASSERT_EQ(leidas.size(), 266u);
  // "precio/anterior" of each row by "item lista".
  auto guardados = [&] {
    std::map<QString, std::pair<Monto, Monto>> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec("SELECT idItem, idLista, Precio, PrecioAnterior FROM Precios WHERE Inv = 'DEF' AND "
                       "ItemCapaCodigo = 'DEF'"));
    while (q.next())
      r[q.value(0).toString() + u' ' + q.value(1).toString()] = {*Monto::desdeVariant(q.value(2)),
                                                                  *Monto::desdeVariant(q.value(3))};
    return r;
  };
  // The rates SetUp stores. Exempt rows look theirs up as well, and NuevoPrecio then ignores it.
  const std::map<int, Monto> tasas{{0, M("0.16")}, {1, M("0.08")}};
  // For A at 100: 116 with tax, plus 7.5 % is 124.7, up to 125, and 125 / 1.16 is 107.7586. For E,
  // exempt, 107.5 goes up to 108.
  const ParametrosAjustePrecios subir = tipo(T::Porcentaje, "7.5", "1", true);
  ResultadoAjustePrecios r = ajuste.Escribir(leidas, subir);
  ASSERT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  EXPECT_EQ(r.escritas, 266);
  std::map<QString, std::pair<Monto, Monto>> g = guardados();
  ASSERT_EQ(g.size(), 266u);
  for (const FilaAjustePrecio& x : leidas) {
    const QString fila = x.idItem + u' ' + x.idLista;
    // The expected price comes from NuevoPrecio, whose results CadaTipo checks against written
    // figures. What is tested here is that Escribir gives each row its own price.
    const std::optional<Monto> esperado = AjustePrecios::NuevoPrecio(subir, x, tasas.at(x.ClaseI));
    ASSERT_TRUE(esperado) << fila.toStdString();
    EXPECT_EQ(g[fila].first, *esperado) << fila.toStdString() << ": " << g[fila].first.toString().toStdString();
    EXPECT_EQ(g[fila].second, x.Precio) << fila.toStdString();
  }
  std::sort(puntos.items.begin(), puntos.items.end());
  // In a sorted list equal ids stand side by side, so finding no such pair means that no item was
  // marked twice.
  EXPECT_EQ(std::adjacent_find(puntos.items.begin(), puntos.items.end()), puntos.items.end());
  EXPECT_EQ(puntos.items.size(), 133u);

  puntos.items.clear();
  std::vector<FilaAjustePrecio> subidas;
  // The rows must be read again: those in leidas hold the prices from before the rise, and
  // Escribir would refuse them as changed.
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, subidas));
  r = ajuste.Escribir(subidas, tipo(T::Deshacer));
  ASSERT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  EXPECT_EQ(r.escritas, 266);
  g = guardados();
  for (const FilaAjustePrecio& x : leidas) {
    const QString fila = x.idItem + u' ' + x.idLista;
    EXPECT_EQ(g[fila].first, x.Precio) << fila.toStdString();
    EXPECT_EQ(g[fila].second, x.Precio) << fila.toStdString() << ": undo leaves the former price";
  }
  // The marks were cleared before the undo, so these 133 are its own, one for each item although
  // it wrote 266 rows.
  EXPECT_EQ(puntos.items.size(), 133u);
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 2u);
  EXPECT_EQ(seguridadPrecios_.eventos[1].descripcion, "Items: 266,Tipo: Deshacer el último ajuste realizado");

  // One list's rows, which share inventory, list and unit; the other list
  // keeps its prices.
  filtro_.lista = "DETAL";
  std::vector<FilaAjustePrecio> detal;
  ASSERT_TRUE(ajuste.LeerFilas(filtro_, false, detal));
  ASSERT_EQ(detal.size(), 133u);
  const ParametrosAjustePrecios bajar = tipo(T::Porcentaje, "-3.25");
  r = ajuste.Escribir(detal, bajar);
  ASSERT_EQ(r.estado, E::Ajustado) << AjustePrecios::Mensaje(r).toStdString();
  // Kept before g is read again, to compare the MAYOR rows with what they held.
  const std::map<QString, std::pair<Monto, Monto>> antes = g;
  g = guardados();
  for (const FilaAjustePrecio& x : detal) {
    const QString fila = x.idItem + u' ' + x.idLista;
    EXPECT_EQ(g[fila].first, *AjustePrecios::NuevoPrecio(bajar, x, tasas.at(x.ClaseI))) << fila.toStdString();
    EXPECT_EQ(g[fila].second, x.Precio) << fila.toStdString();
  }
  for (const auto& [fila, guardado] : g) {
    if (fila.endsWith(QStringLiteral(" MAYOR"))) {
      // Price and former price are compared together, so a row of MAYOR rewritten with the same
      // price would also show.
      EXPECT_EQ(guardado, antes.at(fila)) << fila.toStdString();
    }
  }
  RegistroServicios::Retirar<ServiciosPuntosWeb>();
  RegistroServicios::Retirar<ServiciosNube>();
}

// Runs the TEST_P cases above on each engine.
VELMORA_EN_CADA_MOTOR(AjustePreciosPrueba);

}  // namespace
