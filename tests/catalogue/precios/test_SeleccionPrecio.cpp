// The price choice of a sale line on each engine: the rows offered, the
// right a protected row asks for on every way out, the typed price with
// and without tax, and a typed price stored as the list's fixed price
// (rights, the change guard, the foreign price, the change tracking and
// a failure halfway).
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "PruebaPrecios.h"
#include "cambios/UsuarioActual.h"
#include "precios/PreparacionPrecios.h"
#include "precios/SeleccionPrecio.h"
#include "precios/UbicacionPrecio.h"

namespace {

class SeleccionPrecioPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    impuestos({{0, "0.16"}});
    // The shipped units hold only DEF; the items here are sold by UND.
    if (entero("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'UND'") == 0)
      sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'UNIDAD')");
    UsuarioActual::establecer(QStringLiteral("ana"));
    // The user may define prices and raise them.
    seguridadPrecios_.permisos = {510, 20032};
  }
  void TearDown() override {
    UsuarioActual::establecer(QString());
    PruebaPrecios::TearDown();
  }

  PreparacionPrecios::Datos datos(const QString& capa = QStringLiteral("DEF")) {
    PreparacionPrecios::Datos d;
    d.inventario = "DEF";
    d.idItem = "X";
    d.unidad = "UND";
    d.capa = capa;
    d.departamento = "DEF";
    d.permitirManual = true;
    return d;
  }
  // The valid lists except the built-in one, which the cases leave out
  // unless they name it.
  void preparar(SeleccionPrecio& s, const PreparacionPrecios::Datos& d, bool conDEF = false) {
    QList<ListaCandidata> listas;
    PriceQuery q;
    ASSERT_TRUE(UbicacionPrecio::LeerListas(q, QDate(2024, 1, 15), db_, listas));
    if (!conDEF) listas.removeIf([](const ListaCandidata& l) { return l.idLista == "DEF"; });
    ASSERT_TRUE(preparacion_.Preparar(d, listas));
    s.Preparar(preparacion_);
  }
  QStringList textos(const SeleccionPrecio& s) {
    QStringList r;
    for (const PrecioOfrecido& f : s.filas()) r << f.Texto();
    return r;
  }
  // Price, previous price, foreign price and exemption of one stored row.
  QString guardado(const QString& lista, const QString& capa = QStringLiteral("DEF")) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Precio, PrecioAnterior, Precio_Ext, Exento, idUsuario FROM Precios WHERE idItem = "
                          "'X' AND idLista = '%1' AND ItemCapaCodigo = '%2'")
               .arg(lista, capa));
    if (!q.next()) return QStringLiteral("(none)");
    QStringList r;
    for (int i = 0; i < 3; ++i) r << Monto::desdeVariant(q.value(i))->toString();
    r << q.value(3).toString() << q.value(4).toString();
    return r.join(u' ');
  }
  QStringList cambios() {
    QSqlQuery q(db());
    q.exec("SELECT Operacion, Clave1String, Clave2String, Clave3String, Usuario FROM CambiosDB WHERE Tabla = "
           "'Precios' ORDER BY idCambio");
    QStringList r;
    while (q.next())
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString());
    return r;
  }
  QStringList eventos() {
    QStringList r;
    for (const auto& e : seguridadPrecios_.eventos) r << QString::number(e.tipo) + u' ' + e.nombreCorto;
    return r;
  }

  PreparacionPrecios preparacion_{db_};
};

TEST_P(SeleccionPrecioPrueba, FilasOfrecidasYLaPreseleccionada) {
  lista({.id = "DETAL", .orden = 2, .sugerirDescuento = "0.05"});
  lista({.id = "MAYOR", .orden = 3});
  lista({.id = "VDESC", .orden = 4, .virtual_ = true, .basadoEn = "DETAL", .vTipo = 1, .vFactor = "-0.10",
         .comoDescuento = true});
  articulo("X", {{"L1", "0"}, {"L2", "0"}});
  precio("DETAL", "X", "100", "L1");
  precio("DETAL", "X", "200", "L2");
  precio("MAYOR", "X", "90", "L1");

  struct Caso {
    const char* nombre;
    QString capa;
    QStringList preferidas;
    bool noDesglosar;
    QStringList filas;
    int seleccionada;
    const char* monto;      // the selected row as the window shows it
    const char* descuento;
  };
  const QList<Caso> casos = {
      {"every lot: the lot leads each row, the first row preselected",
       "",
       {},
       false,
       {"[F] [L1] LISTA DETAL", "[F] [L2] LISTA DETAL", "[F] [L1] LISTA MAYOR", "[V] [L1] LISTA VDESC",
        "[V] [L2] LISTA VDESC"},
       0,
       "100.00",
       "5%"},
      {"one lot", "L2", {}, false, {"[F] LISTA DETAL", "[V] LISTA VDESC"}, 0, "200.00", "5%"},
      {"the last row of a preferred list wins",
       "",
       {"VDESC"},
       false,
       {"[F] [L1] LISTA DETAL", "[F] [L2] LISTA DETAL", "[F] [L1] LISTA MAYOR", "[V] [L1] LISTA VDESC",
        "[V] [L2] LISTA VDESC"},
       4,
       "200.00",
       "20.00"},
      {"a preferred list compares with its case", "L1", {"mayor"}, false,
       {"[F] LISTA DETAL", "[F] LISTA MAYOR", "[V] LISTA VDESC"}, 0, "100.00", "5%"},
      {"a virtual reduction forced into the price", "L1", {"VDESC"}, true,
       {"[F] LISTA DETAL", "[F] LISTA MAYOR", "[V] LISTA VDESC"}, 2, "90.00", "0.00"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    SeleccionPrecio s(db_);
    PreparacionPrecios::Datos d = datos(k.capa);
    d.preferidas = k.preferidas;
    d.noDesglosarVirtual = k.noDesglosar;
    preparar(s, d);
    EXPECT_EQ(textos(s), k.filas);
    EXPECT_EQ(s.seleccionada(), k.seleccionada);
    EXPECT_EQ(*Monto::leer(s.TextoMonto()), M(k.monto));
    const QString descuento = s.TextoDescuento();
    if (descuento.endsWith(u'%')) {
      EXPECT_EQ(descuento, QString::fromLatin1(k.descuento));
    } else {
      EXPECT_EQ(*Monto::leer(descuento), M(k.descuento));
    }
    // The box starts with the selected row's price with tax.
    EXPECT_EQ(s.caja(), s.filas()[k.seleccionada].Precio.PrecioConImpuesto);
    EXPECT_FALSE(s.precioManualIntroducido());
  }
}

TEST_P(SeleccionPrecioPrueba, SinFilasLaCajaQuedaVaciaYSinPrecioHeredado) {
  lista({.id = "DETAL", .orden = 2});
  articulo("X");
  articulo("Y");
  precio("DETAL", "X", "10");
  SeleccionPrecio s(db_);
  preparar(s, datos());
  s.Teclear(M("77"));
  ASSERT_TRUE(s.precioManualIntroducido());
  // The next item has no price at all: nothing typed for the one before
  // may price it.
  PreparacionPrecios::Datos d = datos();
  d.idItem = "Y";
  preparar(s, d);
  EXPECT_TRUE(s.filas().isEmpty());
  EXPECT_FALSE(s.caja().has_value());
  const EleccionPrecio e = s.Eleccion();
  EXPECT_EQ(e.fila, -1);
  EXPECT_FALSE(e.precioManualIntroducido);
  EXPECT_EQ(e.capa, "DEF");
}

// Every way out that hands back a protected row asks for its right: 401
// silently, else 402 with a supervisor's credentials.
TEST_P(SeleccionPrecioPrueba, PrecioProtegidoEnCadaSalida) {
  lista({.id = "PROT", .orden = 2, .protegida = true});
  lista({.id = "LIBRE", .orden = 3});
  articulo("X");
  precio("PROT", "X", "50");
  precio("LIBRE", "X", "60");
  enum class Salida { Aceptar, MasDelTeclado, Cierre };
  struct Caso {
    const char* nombre;
    Salida salida;
    bool con401;
    bool supervisor;
    int filaElegida;
    bool teclear;           // a price typed instead of the row
    SeleccionPrecio::Fin fin;
    int filaDevuelta;
    std::vector<qint32> pedidos;
    bool aviso;
  };
  using F = SeleccionPrecio::Fin;
  const QList<Caso> casos = {
      {"accepted with 401: nobody asked", Salida::Aceptar, true, false, 0, false, F::Aceptado, 0, {}, false},
      {"accepted, a supervisor grants 402", Salida::Aceptar, false, true, 0, false, F::Aceptado, 0, {402}, false},
      {"accepted, refused: stays open", Salida::Aceptar, false, false, 0, false, F::SinAcceso, 0, {402}, true},
      {"keypad plus, refused", Salida::MasDelTeclado, false, false, 0, false, F::SinAcceso, 0, {402}, true},
      {"keypad plus with 401", Salida::MasDelTeclado, true, false, 0, false, F::Aceptado, 0, {}, false},
      {"close box, refused: no row", Salida::Cierre, false, false, 0, false, F::SinEleccion, -1, {402}, true},
      {"close box, supervisor", Salida::Cierre, false, true, 0, false, F::SinEleccion, 0, {402}, false},
      {"a free row asks nothing", Salida::Aceptar, false, false, 1, false, F::Aceptado, 1, {}, false},
      {"a typed price is no protected row", Salida::Aceptar, false, false, 0, true, F::Aceptado, 0, {}, false},
      {"closed over a typed price", Salida::Cierre, false, false, 0, true, F::SinEleccion, 0, {}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    seguridadPrecios_.permisos = k.con401 ? std::set<qint32>{401} : std::set<qint32>{};
    seguridadPrecios_.supervisor = k.supervisor ? "JEFE" : "";
    seguridadPrecios_.pedidos.clear();
    mensajes_.limpiar();
    SeleccionPrecio s(db_);
    preparar(s, datos());
    ASSERT_EQ(textos(s), QStringList({"[F] LISTA PROT", "[F] LISTA LIBRE"}));
    s.Seleccionar(k.filaElegida);
    if (k.teclear) s.Teclear(M("40"));
    F fin = F::SinEleccion;
    switch (k.salida) {
      case Salida::Aceptar: fin = s.Aceptar(); break;
      case Salida::MasDelTeclado: fin = s.Aceptar(true); break;
      case Salida::Cierre: s.Cerrar(); break;
    }
    EXPECT_EQ(fin, k.fin);
    EXPECT_EQ(s.aceptado(), fin == F::Aceptado);
    EXPECT_EQ(s.Eleccion().fila, k.filaDevuelta);
    EXPECT_EQ(s.Eleccion().precioManualIntroducido, k.teclear);
    EXPECT_EQ(seguridadPrecios_.pedidos, k.pedidos);
    ASSERT_EQ(mensajes_.preguntas().size(), k.aviso ? 1u : 0u);
    if (k.aviso) {
      EXPECT_EQ(mensajes_.ultima().texto, "No se tiene acceso a este precio");
    }
  }
}

TEST_P(SeleccionPrecioPrueba, PrecioTecleadoConYSinImpuesto) {
  lista({.id = "DETAL", .orden = 2, .sugerirDescuento = "0.05"});
  struct Caso {
    const char* nombre;
    bool itemExento;
    bool ivaIncluido;
    const char* tecleado;
    const char* neto;
  };
  const QList<Caso> casos = {
      {"tax included divides by 1.16", false, true, "116", "100"},
      {"a negative amount is meant positive", false, false, "-50", "50"},
      {"net as typed", false, false, "116", "116"},
      {"an exempt item keeps the amount", true, true, "116", "116"},
      {"rounded to the money's decimals", false, true, "10", "8.6207"},
  };
  int n = 0;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const QString item = QStringLiteral("T%1").arg(++n);
    articulo(item, {{"DEF", "0"}}, 0, k.itemExento);
    precio("DETAL", item, "10");
    SeleccionPrecio s(db_);
    PreparacionPrecios::Datos d = datos();
    d.idItem = item;
    d.itemExento = k.itemExento;
    preparar(s, d);
    if (s.ivaIncluido() != k.ivaIncluido) s.CambiarIvaIncluido(k.ivaIncluido);
    s.Teclear(M(k.tecleado));
    ASSERT_EQ(s.Aceptar(true), SeleccionPrecio::Fin::Aceptado);
    const EleccionPrecio e = s.Eleccion();
    EXPECT_TRUE(e.precioManualIntroducido);
    EXPECT_EQ(e.precioManual, M(k.neto));
    EXPECT_TRUE(e.sinDescuento) << "the keypad plus drops the row's discount";
  }
  // Not an amount: the window stays open; the tax box re-copies the row.
  articulo("X");
  precio("DETAL", "X", "10");
  SeleccionPrecio s(db_);
  preparar(s, datos());
  s.Teclear(std::nullopt);
  EXPECT_EQ(s.Aceptar(), SeleccionPrecio::Fin::MontoInvalido);
  s.CambiarIvaIncluido(false);
  EXPECT_EQ(s.caja(), Monto(10));
  EXPECT_TRUE(s.precioManualIntroducido()) << "clicking the tax box counts as typing";
  // Without manual entry nothing typed is handed back.
  PreparacionPrecios::Datos d = datos();
  d.permitirManual = false;
  preparar(s, d);
  s.Teclear(M("1"));
  EXPECT_EQ(s.Aceptar(), SeleccionPrecio::Fin::Aceptado);
  EXPECT_FALSE(s.Eleccion().precioManualIntroducido);
  EXPECT_EQ(s.Eleccion().fila, 0);
}

TEST_P(SeleccionPrecioPrueba, GuardarElPrecioTecleado) {
  lista({.id = "DETAL", .orden = 2});
  articulo("X", {{"L1", "0"}});
  sql("UPDATE Items SET FactorCambioUtilizado = 4 WHERE idItem = 'X'");
  precio("DETAL", "X", "80", "L1");
  SeleccionPrecio s(db_);
  ASSERT_TRUE(s.permisoGuardarPrecio());
  preparar(s, datos("L1"));

  // An update: the replaced price moves, the foreign price follows the
  // item's exchange factor, the change is tracked as a change.
  s.MarcarGuardarPrecio(true);
  s.Teclear(M("116"));
  ASSERT_EQ(s.Aceptar(), SeleccionPrecio::Fin::Aceptado);
  EXPECT_EQ(guardado("DETAL", "L1"), "100 80 25 0 ana");
  EXPECT_EQ(cambios(), QStringList({"0 DETAL X UND ANA"}));
  EXPECT_EQ(eventos(), QStringList({"47 MRED", "10 CPVP"}));
  EXPECT_TRUE(seguridadPrecios_.eventos.back().descripcion.startsWith("Item: X, Nuevo: "));
  EXPECT_TRUE(seguridadPrecios_.eventos.back().descripcion.endsWith(" Lista DETAL"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "Nuevo precio guardado con éxito");
  EXPECT_EQ(mensajes_.ultima().titulo, "Elegir Precio");

  // No row: the built-in list takes the price, inserted, tracked as new.
  sql("DELETE FROM CambiosDB");
  PreparacionPrecios::Datos d = datos("L1");
  d.idItem = "X";
  SeleccionPrecio sinFilas(db_);
  sql("DELETE FROM ListaDePrecios WHERE idLista = 'DETAL'");
  preparar(sinFilas, d);
  ASSERT_TRUE(sinFilas.filas().isEmpty());
  sinFilas.CambiarIvaIncluido(false);
  sinFilas.Teclear(M("30"));
  ASSERT_TRUE(sinFilas.GuardarNuevoPrecio(false));
  EXPECT_EQ(guardado("DEF", "L1"), "30 0 7.5 0 ana");
  EXPECT_EQ(cambios(), QStringList({"3 DEF X UND ANA"}));
}

TEST_P(SeleccionPrecioPrueba, GuardarRehusado) {
  lista({.id = "DETAL", .orden = 2});
  lista({.id = "VIRT", .orden = 3, .virtual_ = true, .basadoEn = "DETAL", .vTipo = 0, .vFactor = "5"});
  articulo("X", {{"L1", "0"}});
  precio("DETAL", "X", "100", "L1");
  struct Caso {
    const char* nombre;
    std::set<qint32> permisos;  // after the window was made with 510 and 20032
    QString capa;
    int fila;
    int clase;
    const char* tecleado;
    const char* aviso;  // nullptr: refused silently
    std::vector<qint32> pedidos;
  };
  const QList<Caso> casos = {
      {"the right to define prices is asked again", {510}, "L1", 0, 0, "120", "No tiene permiso para definir precios",
       {}},
      {"a reduction needs its own right", {510, 20032}, "L1", 0, 0, "58", "No tiene permiso para reducir Precio de "
                                                                          "Venta",
       {550}},
      {"never under a virtual list", {510, 20032}, "L1", 1, 0, "120",
       "No se puede guardar un precio en una lista virtual", {}},
      {"no lot to store it for", {510, 20032}, "", -1, 0, "120", "No se puede guardar precio", {}},
      {"a class without tax", {510, 20032}, "L1", 0, 7, "120", nullptr, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    seguridadPrecios_.permisos = {510, 20032};
    seguridadPrecios_.pedidos.clear();
    seguridadPrecios_.eventos.clear();
    mensajes_.limpiar();
    SeleccionPrecio s(db_);
    PreparacionPrecios::Datos d = datos(k.capa);
    if (k.fila < 0) d.idItem = "NADA";
    preparar(s, d);
    if (k.fila >= 0) s.Seleccionar(k.fila);
    // The class changes after the rows were read: storing reads the tax again.
    if (k.clase) sql(QStringLiteral("UPDATE Impuestos SET IndiceClase = %1").arg(k.clase));
    seguridadPrecios_.permisos = k.permisos;
    s.MarcarGuardarPrecio(true);
    s.Teclear(M(k.tecleado));
    EXPECT_EQ(s.Aceptar(), SeleccionPrecio::Fin::NoGuardado);
    EXPECT_FALSE(s.aceptado()) << "the window stays open";
    EXPECT_EQ(guardado("DETAL", "L1"), "100 0 0 0 ") << "nothing stored";
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Precios WHERE idLista = 'VIRT'"), "0");
    EXPECT_TRUE(cambios().isEmpty());
    EXPECT_TRUE(eventos().isEmpty());
    EXPECT_EQ(seguridadPrecios_.pedidos, k.pedidos);
    if (k.aviso) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(k.aviso));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    if (k.clase) sql("UPDATE Impuestos SET IndiceClase = 0");
  }
  // The window made without the right never offers to store.
  seguridadPrecios_.permisos = {510};
  SeleccionPrecio sinDerecho(db_);
  EXPECT_FALSE(sinDerecho.permisoGuardarPrecio());
  preparar(sinDerecho, datos("L1"));
  sinDerecho.MarcarGuardarPrecio(true);
  sinDerecho.Teclear(M("120"));
  EXPECT_EQ(sinDerecho.Aceptar(), SeleccionPrecio::Fin::Aceptado);
  EXPECT_EQ(guardado("DETAL", "L1"), "100 0 0 0 ");
}

// The tracking row fails after the price was written: the price goes back
// with it, and the error is shown once the transaction has ended.
TEST_P(SeleccionPrecioPrueba, UnaFallaAMitadDeshaceElPrecio) {
  lista({.id = "DETAL", .orden = 2});
  articulo("X");
  precio("DETAL", "X", "100");
  SeleccionPrecio s(db_);
  preparar(s, datos());
  sql("DROP TABLE CambiosDB");
  s.CambiarIvaIncluido(false);
  s.Teclear(M("150"));
  EXPECT_FALSE(s.GuardarNuevoPrecio(true));
  EXPECT_EQ(guardado("DETAL"), "100 0 0 0 ");
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(eventos(), QStringList({"47 MRED"})) << "no CPVP for a price that was not stored";
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_NE(mensajes_.ultima().texto, "Nuevo precio guardado con éxito");
}

VELMORA_EN_CADA_MOTOR(SeleccionPrecioPrueba);

}  // namespace
