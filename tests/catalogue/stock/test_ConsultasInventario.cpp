// The look-ups of items, units and departments, on both engines, as tables of
// cases over a small catalogue.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ModeloPedirLista.h"
#include "formato/FormatoValores.h"
#include "stock/ConsultasInventario.h"

namespace {

// The text is read in the invariant format, whatever the locale, and the result is dereferenced
// unchecked: pass only literals that parse as an amount.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class ConsultasInventarioPrueba : public PruebaItems {
 protected:
  // A new object for each call, always for inventory DEF, so nothing an object may keep survives a
  // change made to the tables with sql() between two calls.
  ConsultasInventario c() { return ConsultasInventario(db_, QStringLiteral("DEF")); }
  // A unit of the item with its multiplier, in inventory DEF.
  void unidadM(const QString& item, const QString& u, bool principal, const char* mult) {
    unidad(item, u, principal, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidades SET Multiplicador = %1 WHERE idItem = '%2' AND idUnidad = '%3'")
            .arg(QString::fromLatin1(mult), item, u));
  }
};

TEST_P(ConsultasInventarioPrueba, DatosDelDepartamento) {
  // RequerirSeriales is read as two bits: 1 sets DefineSeriales and 2 sets RequiereSeriales, so 0
  // gives neither and 3 gives both.
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales) VALUES ('S0', 0)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales) VALUES ('S1', 1)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales) VALUES ('S2', 2)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales, ClaseI, UsoInterno, AplicaCapas, "
                     "AplicaCapasPerecedero) VALUES ('S3', 3, 2, 1, 1, 1)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales, EsServicio, "
                     "ServicioMaximoServidores, ServicioRequiereInsumos, AplicaCapasObligarEtiqueta) VALUES ('SERV', "
                     "0, 1, 4, 1, 1)"));
  // Service settings of a department that holds no services are not read.
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales, ServicioMaximoServidores, "
                     "ServicioRequiereInsumos) VALUES ('NOSERV', 0, 4, 1)"));
  sql(QStringLiteral("INSERT INTO DepartamentosRoles (idDepartamento, idRol) VALUES ('SERV', 'TECNICO')"));
  sql(QStringLiteral("INSERT INTO DepartamentosRoles (idDepartamento, idRol) VALUES ('SERV', 'AYUDANTE')"));
  item(QStringLiteral("A"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'SERV' WHERE idItem = 'A'"));
  // Each text is the whole record in a fixed order. The code "A" is an item in one case and an
  // unknown department in the next: porItem decides which of the two it names. A code not found
  // gives an empty id, Existe 0 and the default of 1 server.
  const struct {
    const char* codigo;
    bool porItem;
    const char* esperado;  // id existe define requiere servicio max insumos interno clase capas perec etiqueta roles
  } casos[] = {
      {"S0", false, "S0 1 0 0 0 1 0 0 0 0 0 0 0"},
      {"S1", false, "S1 1 1 0 0 1 0 0 0 0 0 0 0"},
      {"S2", false, "S2 1 0 1 0 1 0 0 0 0 0 0 0"},
      {"S3", false, "S3 1 1 1 0 1 0 1 2 1 1 0 0"},
      {"SERV", false, "SERV 1 0 0 1 4 1 0 0 0 0 1 2"},
      {"NOSERV", false, "NOSERV 1 0 0 0 1 0 0 0 0 0 0 0"},
      {"A", true, "SERV 1 0 0 1 4 1 0 0 0 0 1 2"},
      {"A", false, " 0 0 0 0 1 0 0 0 0 0 0 0"},
      {"NADA", false, " 0 0 0 0 1 0 0 0 0 0 0 0"},
      {"NADA", true, " 0 0 0 0 1 0 0 0 0 0 0 0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.codigo);
    const typeDatosDepartamento d = c().DatosDepartamento(QString::fromLatin1(k.codigo), k.porItem);
    // Each arg() fills the lowest marker left, so the order of the calls must match the columns
    // named beside esperado; the flags print as 1 or 0.
    const QString r = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
                          .arg(d.idDepartamento)
                          .arg(d.Existe)
                          .arg(d.DefineSeriales)
                          .arg(d.RequiereSeriales)
                          .arg(d.EsServicio)
                          .arg(d.ServicioMaximoServidores)
                          .arg(d.ServicioRequiereInsumos)
                          .arg(d.UsoInterno)
                          .arg(d.ClaseI)
                          .arg(d.AplicaCapas)
                          .arg(d.AplicaCapasPerecedero)
                          .arg(d.AplicaCapasObligarEtiqueta)
                          .arg(d.NumeroRoles());
    EXPECT_EQ(r, QString::fromLatin1(k.esperado));
  }
  QStringList roles = c().DatosDepartamento(QStringLiteral("SERV"), false).Roles;
  roles.sort();
  EXPECT_EQ(roles, QStringList({"AYUDANTE", "TECNICO"}));
}

TEST_P(ConsultasInventarioPrueba, PresentacionSegunTransaccion) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  unidad(QStringLiteral("A"), QStringLiteral("PAQ"), false, QStringLiteral("INV2"));  // another inventory only
  // With these three updates CAJA cannot be sold, UND cannot be entered and no presentation can be
  // used in adjustments. Exit and transfer stay as unidad() leaves them, which the cases show to
  // be allowed.
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleVenta = 0 WHERE idUnidad = 'CAJA'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleEntrada = 0 WHERE idUnidad = 'UND'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleAjuste = 0"));
  // Ignorar leaves a kind of transaction out of the filter and Si demands it. Several Si must all
  // hold: CAJA may leave but not be sold, so exit together with sale gives only UND.
  const qint32 I = ConsultasInventario::Ignorar, S = ConsultasInventario::Si;
  const struct {
    const char* caso;
    qint32 entrada, salida, traslado, venta, ajuste;
    const char* unidad;
    const char* lista;
    const char* elegida;  // the picker takes the second entry
  } casos[] = {
      {"sale", I, I, I, S, I, "", "UND", "UND"},
      {"entry", S, I, I, I, I, "", "CAJA", "CAJA"},
      {"transfer: principal first", I, I, S, I, I, "", "UND,CAJA", "CAJA"},
      {"exit and sale together", I, S, I, S, I, "", "UND", "UND"},
      {"adjustment: none", I, I, I, I, S, "", "", ""},
      {"unit given, allowed", I, I, S, I, I, "caja", "CAJA", "CAJA"},
      {"unit given, not allowed", I, I, I, S, I, "CAJA", "", ""},
      {"unit of another inventory", I, I, S, I, I, "PAQ", "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    QStringList lista;
    for (const auto& p : c().PresentacionesDisponibles(QStringLiteral("A"), k.entrada, k.salida, k.traslado, k.venta,
                                                       k.ajuste, QString::fromLatin1(k.unidad)))
      lista << p.idUnidad;
    EXPECT_EQ(lista.join(QLatin1Char(',')), QString::fromLatin1(k.lista));
    int preguntas = 0;
    QString titulo;
    // The picker is given the list and a title and returns a position counted from zero: 1 on
    // UND,CAJA is CAJA. With one presentation or none it must not be called, and the answer is
    // that one or an empty text.
    const QString elegida = c().SeleccionarPresentacion(
        QStringLiteral("a"), k.entrada, k.salida, k.traslado, k.venta, k.ajuste, QString::fromLatin1(k.unidad),
        [&](const QList<PresentacionDisponible>&, const QString& t) {
          ++preguntas;
          titulo = t;
          return 1;
        });
    EXPECT_EQ(elegida, QString::fromLatin1(k.elegida));
    // Only a real choice is asked.
    EXPECT_EQ(preguntas, lista.size() > 1 ? 1 : 0);
    if (preguntas) EXPECT_EQ(titulo, QStringLiteral("Múltiples presentaciones del Item A"));
  }
  // UnidadesItem looks past the inventory and the availability flags: PAQ of INV2 is there too.
  // The principal unit leads, though CAJA was stored before it.
  EXPECT_EQ(c().UnidadesItem(QStringLiteral("A")), QStringList({"UND", "CAJA", "PAQ"}));
}

// The shared pick list: shows what it is given and takes the second row.
class ListaQueEligeLaSegunda : public IVentanasCore {
 public:
  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                         bool permitirCancelar, bool) override {
    ++veces;
    titulo = caption;
    pregunta = prompt;
    cancelable = permitirCancelar;
    // Read before the selection moves, so it holds the row the caller had marked and not the one
    // picked next.
    preseleccion = lista.Respuesta();
    lista.Seleccionar(1);
    return true;
  }
  QString PedirDescripcion(const QString& texto, const QString&, qint32, QWidget*, bool) override { return texto; }
  void MostrarMensaje(const QString&, const QString&) override {}
  bool AbrirOpcionesSistema(QWidget*) override { return false; }
  void BloquearCombo(QComboBox*, bool) override {}
  int veces = 0;
  QString titulo, pregunta, preseleccion;
  bool cancelable = true;
};

TEST_P(ConsultasInventarioPrueba, PresentacionEnLaListaCompartida) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  unidad(QStringLiteral("A"), QStringLiteral("PAQ"), false, QStringLiteral("INV2"));  // another inventory only
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleVenta = 0 WHERE idUnidad = 'CAJA'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleAjuste = 0"));
  ListaQueEligeLaSegunda lista;
  // From here on, SeleccionarPresentacion without a picker of its own finds this list through the
  // registered service.
  PrestarServicio<IVentanasCore>(&lista);
  const qint32 I = ConsultasInventario::Ignorar, S = ConsultasInventario::Si;
  const struct {
    const char* caso;
    qint32 traslado, venta, ajuste;
    const char* unidad;
    const char* elegida;
    bool mostrada;
  } casos[] = {
      {"una sola, sin lista", I, S, I, "", "UND", false},
      {"varias: la principal primero, el usuario elige", S, I, I, "", "CAJA", true},
      {"ninguna", I, I, S, "", "", false},
      {"la dada, permitida", S, I, I, "caja", "CAJA", false},
      {"la dada, no permitida", I, S, I, "CAJA", "", false},
      {"de otro inventario", S, I, I, "PAQ", "", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    lista.veces = 0;
    // No picker is passed, unlike the test above, so a choice between several goes to the shared
    // list. A given unit does not open it: "caja" is answered with the stored CAJA, and one that
    // is not allowed with an empty text.
    EXPECT_EQ(c().SeleccionarPresentacion(QStringLiteral("a"), I, I, k.traslado, k.venta, k.ajuste,
                                          QString::fromLatin1(k.unidad)),
              QString::fromLatin1(k.elegida));
    EXPECT_EQ(lista.veces, k.mostrada ? 1 : 0);
    if (k.mostrada) {
      EXPECT_EQ(lista.titulo, QStringLiteral("Múltiples presentaciones del Item A"));
      EXPECT_EQ(lista.pregunta, QStringLiteral("Seleccione la presentación del Artículo"));
      EXPECT_FALSE(lista.cancelable);
      // The principal unit comes marked, and the answer is still CAJA, the row taken from the
      // list: the mark is only a proposal.
      EXPECT_EQ(lista.preseleccion, QStringLiteral("UND"));
    }
  }
  // Withdrawn while the local list is still alive, so that no later test reaches an object that is
  // gone.
  RegistroServicios::Retirar<IVentanasCore>();
}

TEST_P(ConsultasInventarioPrueba, DescripcionYBultos) {
  item(QStringLiteral("A"));
  unidadM(QStringLiteral("A"), QStringLiteral("UND"), true, "1");
  unidadM(QStringLiteral("A"), QStringLiteral("CAJA"), false, "12");
  unidadM(QStringLiteral("A"), QStringLiteral("BULTO"), false, "72");
  unidadM(QStringLiteral("A"), QStringLiteral("MEDIA"), false, "6");
  // BULTO breaks down into MEDIA, so its text counts in that unit: 72 / 6 = 12 MD. Only A has a
  // BULTO at this point; the one of B is added later and gets no breakdown here.
  sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = 'MEDIA' WHERE idUnidad = 'BULTO'"));
  sql(QStringLiteral("UPDATE ItemsUnidades SET NombreCompletoPrincipal = 'Media docena', AbreviaturaPrincipal = 'MD' "
                     "WHERE idUnidad = 'MEDIA'"));
  // MEDIA has an abbreviation of its own on the item's unit, while CAJA takes the general one from
  // Unidades, so the CAJA of ROTO shows CJ as well.
  sql(QStringLiteral("UPDATE Unidades SET Abreviatura = 'CJ' WHERE idUnidad = 'CAJA'"));
  // Packages: the smallest unit above the principal one.
  item(QStringLiteral("B"));
  unidadM(QStringLiteral("B"), QStringLiteral("UND"), true, "1");
  // The 72 is stored before the 12, so taking the first larger unit found instead of the smallest
  // would give BULTO.
  unidadM(QStringLiteral("B"), QStringLiteral("BULTO"), false, "72");
  unidadM(QStringLiteral("B"), QStringLiteral("CAJA"), false, "12");
  item(QStringLiteral("SOLO"));
  unidadM(QStringLiteral("SOLO"), QStringLiteral("UND"), true, "1");
  item(QStringLiteral("ROTO"));
  unidadM(QStringLiteral("ROTO"), QStringLiteral("UND"), true, "1");
  unidadM(QStringLiteral("ROTO"), QStringLiteral("CAJA"), false, "24");
  // This breakdown names a unit the item does not have; the text then falls back to simple units,
  // 24.
  sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = 'NOHAY' WHERE idItem = 'ROTO' AND idUnidad = 'CAJA'"));

  const struct {
    const char* item;
    const char* unidad;
    const char* texto;
    const char* mult;
  } descripciones[] = {
      {"A", "CAJA", "Un CJ (CAJA) = 12 unidades simples", "12"},
      {"A", "UND", "", "1"},
      {"A", "BULTO", "Un BUL (BULTO) = 12 MD (MEDIA)", "72"},
      {"ROTO", "CAJA", "Un CJ (CAJA) = 24 unidades simples", "24"},
      {"A", "NOHAY", "", "-1"},  // the multiplier is left as it was
  };
  for (const auto& k : descripciones) {
    SCOPED_TRACE(std::string(k.item) + " " + k.unidad);
    Monto mult(-1);
    EXPECT_EQ(c().DescripcionUnidadCompleta(QString::fromLatin1(k.item), QString::fromLatin1(k.unidad), &mult),
              QString::fromUtf8(k.texto));
    EXPECT_EQ(mult, m(k.mult));
  }

  // Packages are rounded up: 25 / 12 makes 3, 12.5 / 12 makes 2 and 0.1 / 12 makes 1, while 0
  // needs none. SOLO has nothing above its principal unit, so it has no package and the count is
  // 0.
  const struct {
    const char* item;
    const char* cantidad;
    bool esBulto;
    qint32 bultos;
  } bultos[] = {
      {"B", "25", true, 3},  {"B", "24", true, 2}, {"B", "12.5", true, 2}, {"B", "12", true, 1},
      {"B", "0.1", true, 1}, {"B", "0", true, 0},  {"SOLO", "25", false, 0},
  };
  for (const auto& k : bultos) {
    SCOPED_TRACE(std::string(k.item) + " " + k.cantidad);
    const typeInfoBulto b = c().InfoBultoItem(QString::fromLatin1(k.item), m(k.cantidad));
    EXPECT_EQ(b.EsBulto, k.esBulto);
    EXPECT_EQ(b.Bultos, k.bultos);
    EXPECT_EQ(b.NombreBulto, k.esBulto ? QStringLiteral("CAJA") : QString());
  }
  // The package without a full name is called "Bultos".
  sql(QStringLiteral("UPDATE Unidades SET NombreCompleto = NULL WHERE idUnidad = 'CAJA'"));
  EXPECT_EQ(c().InfoBultoItem(QStringLiteral("B"), m("1")).NombreBulto, "Bultos");
}

TEST_P(ConsultasInventarioPrueba, ListasSerialesImpuestoYMascara) {
  item(QStringLiteral("A"));
  item(QStringLiteral("SER"), 0, true);
  item(QStringLiteral("OCULTO"), 0, false, true);
  // The 2 keeps COMP off the list of inventoried items, as Inventariar = 0 does with NOINV; both
  // still appear when that filter is off.
  item(QStringLiteral("COMP"), 2);
  item(QStringLiteral("NOINV"));
  sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'NOINV'"));
  // The seeded default item is left out of the lists.
  sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'DEF'"));
  // The three flags narrow the list together: inventoried items, items without serials, items with
  // them. The last two exclude each other, so asking for both gives an empty list. OCULTO is in
  // none of the lists.
  const struct {
    bool inv, sin, con;
    const char* codigos;
  } listas[] = {
      {false, false, false, "A,COMP,NOINV,SER"}, {true, false, false, "A,SER"}, {false, true, false, "A,COMP,NOINV"},
      {false, false, true, "SER"},               {false, true, true, ""},
  };
  for (const auto& k : listas) {
    SCOPED_TRACE(k.codigos);
    QStringList l = c().CodigoItems(k.inv, k.sin, k.con);
    l.sort();
    EXPECT_EQ(l.join(QLatin1Char(',')), QString::fromLatin1(k.codigos));
  }

  // The return value tells that the item was read; the answer comes in the variable. It starts as
  // true, so the false for A has to be written by the call.
  bool requiere = true;
  EXPECT_TRUE(c().ItemRequiereSeriales(QStringLiteral("A"), requiere));
  EXPECT_FALSE(requiere);
  EXPECT_TRUE(c().ItemRequiereSeriales(QStringLiteral("ser"), requiere));
  EXPECT_TRUE(requiere);

  sql(QStringLiteral("UPDATE Items SET ClaseI = 3 WHERE idItem IN ('A', 'SER')"));
  sql(QStringLiteral("UPDATE Items SET Exento = 1 WHERE idItem = 'SER'"));
  // Both items have ClaseI 3, but the exempt one answers class 0. For an unknown item the call
  // returns false and leaves the two variables alone, which is why -7 and true come back.
  const struct {
    const char* item;
    bool existe;
    qint32 clase;
    bool exento;
  } clases[] = {{"A", true, 3, false}, {"SER", true, 0, true}, {"NADA", false, -7, true}};
  for (const auto& k : clases) {
    SCOPED_TRACE(k.item);
    qint32 clase = -7;
    bool exento = true;
    EXPECT_EQ(c().ClaseImpuestoItem(QString::fromLatin1(k.item), clase, exento), k.existe);
    EXPECT_EQ(clase, k.clase);
    EXPECT_EQ(exento, k.exento);
  }

  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, EsServicio, ServicioMascara) VALUES ('SERV', 1, "
                     "'MSK-DEP')"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, EsServicio, ServicioMascara) VALUES ('NOSERV', 0, "
                     "'MSK-NO')"));
  for (const char* i : {"PROPIA", "VACIA", "DEP", "NODEP"}) item(QString::fromLatin1(i));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'SERV' WHERE idItem IN ('PROPIA', 'VACIA', 'DEP')"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'NOSERV' WHERE idItem = 'NODEP'"));
  sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('PROPIA', 'MSK-ITEM')"));
  sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('VACIA', NULL)"));
  // The item's own row in ItemServicios wins over the department, even when its mask is null:
  // VACIA gives an empty mask and not MSK-DEP. Without a row the department's mask is used, but
  // only if it holds services, so NODEP finds nothing and the "?" stays.
  const struct {
    const char* item;
    bool hallada;
    const char* mascara;
  } mascaras[] = {{"PROPIA", true, "MSK-ITEM"}, {"VACIA", true, ""}, {"DEP", true, "MSK-DEP"}, {"NODEP", false, "?"}};
  for (const auto& k : mascaras) {
    SCOPED_TRACE(k.item);
    QString mascara = QStringLiteral("?");
    EXPECT_EQ(c().MascaraServicioItem(QString::fromLatin1(k.item), mascara), k.hallada);
    EXPECT_EQ(mascara, QString::fromLatin1(k.mascara));
  }
}

TEST(NombreUnidadMedida, SegunModoDeCantidad) {
  const struct {
    qint32 modo;
    bool tiene;
    const char* nombre;
    const char* abreviatura;
  } casos[] = {{0, false, "", ""},  {1, true, "Kilogramo", "Kg"},       {2, false, "", ""},
               {3, false, "", ""},  {4, true, "Metro Cuadrado", "m²"}, {5, true, "Metro Cúbico", "m³"},
               {6, false, "", ""}, {-1, false, "", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // Both texts start as "x" because a mode without a unit must empty them, not just return
    // false.
    QString nombre = QStringLiteral("x"), abreviatura = QStringLiteral("x");
    EXPECT_EQ(ConsultasInventario::NombreUnidadMedida(c.modo, nombre, abreviatura), c.tiene);
    EXPECT_EQ(nombre, QString::fromUtf8(c.nombre));
    EXPECT_EQ(abreviatura, QString::fromUtf8(c.abreviatura));
  }
}

}  // namespace

// GoogleTest joins instances and tests at start-up, so the tests of this suite written after this
// line also run on each engine.
VELMORA_EN_CADA_MOTOR(ConsultasInventarioPrueba);

namespace {

TEST_P(ConsultasInventarioPrueba, ItemDeConcepto) {
  item(QStringLiteral("TIP"));
  item(QStringLiteral("TIP001"));
  // The cases share one database and run in order: the first creates TIP002, since TIP and TIP001
  // are taken, and so the second gets TIP003. A free base is used as it is, without a number; a
  // fixed code is used even if the item exists.
  const struct {
    const char* caso;
    const char* base;
    const char* fijo;
    const char* codigo;
  } casos[] = {
      {"first free code", "TIP", "", "TIP002"},
      {"next call, next code", "TIP", "", "TIP003"},
      {"base free", "PROP", "", "PROP"},
      {"fixed code, new", "", "CXC", "CXC"},
      {"fixed code, existing: kept", "", "TIP", "TIP"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    QString codigo;
    ASSERT_TRUE(c().AsegurarItemConcepto(QString::fromLatin1(k.base), QStringLiteral("SERVICIO"), codigo,
                                         QString::fromLatin1(k.fijo)));
    EXPECT_EQ(codigo, QString::fromLatin1(k.codigo));
    // Whether the item was just created or already there, it must end with exactly one DEF unit
    // and one row for that unit in inventory DEF.
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidades WHERE idItem = '%1' AND idUnidad = 'DEF'").arg(codigo)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = '%1' AND idUnidad = 'DEF'")
                          .arg(codigo)),
              1);
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'TIP'")).toString(), "ITEM TIP");
  EXPECT_EQ(valor(QStringLiteral("SELECT Inventariar FROM Items WHERE idItem = 'TIP002'")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = 'TIP002'")).toInt(), 1);
  // An item that has its principal unit keeps it.
  item(QStringLiteral("CONU"));
  unidad(QStringLiteral("CONU"), QStringLiteral("CAJA"), true);
  QString codigo;
  // The DEF unit must not become principal here, because CAJA already is; an item keeps a single
  // principal unit.
  ASSERT_TRUE(c().AsegurarItemConcepto({}, QStringLiteral("X"), codigo, QStringLiteral("CONU")));
  EXPECT_EQ(valor(QStringLiteral("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = 'CONU' AND idUnidad = 'DEF'"))
                .toInt(),
            0);
}

}  // namespace

namespace {

TEST_P(ConsultasInventarioPrueba, TextoDeLicores) {
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, SonLicores) VALUES ('LIC', 1)"));
  for (const char* i : {"RON", "SINGRADO", "JUGO"}) {
    item(QString::fromLatin1(i));
    unidadM(QString::fromLatin1(i), QStringLiteral("UND"), true, "1");
  }
  unidadM(QStringLiteral("RON"), QStringLiteral("CAJA"), false, "12");
  // The content is per simple unit, so the text multiplies it by the quantity and the unit's
  // multiplier: 2 UND give 0.75 x 2 = 1.50 and 1 CAJA gives 0.75 x 12 = 9.00. The degree does not
  // scale.
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'LIC', Contenido = 0.75, RotuloContenido = 'Lts', "
                     "GradoAlcoholico = 40 WHERE idItem = 'RON'"));
  // No degree is set, so the text ends after the content: 0.5 x 3 = 1.50Lts.
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'LIC', Contenido = 0.5, RotuloContenido = 'Lts' WHERE idItem "
                     "= 'SINGRADO'"));
  sql(QStringLiteral("UPDATE Items SET Contenido = 1, RotuloContenido = 'Lts' WHERE idItem = 'JUGO'"));
  const QString mascara = QStringLiteral("0.00");
  const struct {
    const char* item;
    const char* unidad;
    const char* cantidad;
    bool capLic;
    const char* texto;
  } casos[] = {
      {"RON", "UND", "2", true, "Cont: 1.50Lts; Grado: 40GL"},
      {"RON", "CAJA", "1", true, "Cont: 9.00Lts; Grado: 40GL"},
      {"RON", "UND", "2", false, ""},  // the workstation prints no liquors
      {"SINGRADO", "UND", "3", true, "Cont: 1.50Lts"},
      {"JUGO", "UND", "1", true, ""},  // not a liquor department
      {"RON", "NOHAY", "1", true, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.item) + " " + k.unidad);
    const QString t = c().TextoLicorItem(QString::fromLatin1(k.item), QString::fromLatin1(k.unidad), m(k.cantidad),
                                         k.capLic, mascara);
    // The mask's decimal separator is the program's locale's.
    QString esperado = QString::fromLatin1(k.texto);
    // The first point of the expected text is the decimal one, and only that one is changed. The
    // separator is found by formatting 0.5 and taking the second character. An empty text is left
    // out, as indexOf() would give -1 there.
    if (!esperado.isEmpty())
      esperado.replace(esperado.indexOf(QLatin1Char('.')), 1,
                       FormatoValores::formatear(m("0.5"), QStringLiteral("0.0")).mid(1, 1));
    EXPECT_EQ(t, esperado);
  }
}

}  // namespace
