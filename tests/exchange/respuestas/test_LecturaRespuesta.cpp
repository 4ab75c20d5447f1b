// How an answer is read: the typed readers and their not-found rules, the
// code aliases, the key condition of a received record (checked against
// real rows on each engine), the progress bar's limits and the header
// analysis into an action name.
#include <QLocale>

#include "PruebaRespuestas.h"
#include "cifrado/clsEncriptor.h"
#include "clsRecordset.h"
#include "intercambio/SincronizacionYTransporte.h"

namespace {

// Tests here share a clsDB that gets no connection in the code below. They run on the XML they
// load and on the values they set in entorno_. Each test keeps its processor in a local, so it is
// destroyed before the db_ and entorno_ it was built with.
class LecturaSinBase : public ::testing::Test {
 protected:
  // Wraps the body in a whole answer through Respuesta::xml(), so tests write just the part they
  // read. EXPECT_TRUE is used because a gtest ASSERT returns without a value and would not compile
  // in a function that returns one. After a failed load the test therefore goes on with the
  // processor it gets.
  std::unique_ptr<SincronizacionXML> cargar(const QString& cuerpo, const QString& tipo = QStringLiteral("97")) {
    auto p = std::make_unique<SincronizacionXML>(db_, entorno_);
    Respuesta r;
    r.tipo = tipo;
    r.cuerpo = cuerpo;
    EXPECT_TRUE(p->XML(r.xml()));
    return p;
  }
  clsDB db_;
  EntornoRespuestaDePrueba entorno_;
  MensajesGuionados mensajes_;
};

TEST_F(LecturaSinBase, LosLectoresDeValores) {
  // This locale writes decimals with a comma, so reading 1234.50 correctly below shows that the
  // amount reader does not follow the default locale.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  const QString cifrado = clsEncriptor().Encrypt(QStringLiteral("42"));
  auto p = cargar(QStringLiteral("<v><n>-1</n><uno>1</uno><t>abc</t><m>1234.50</m><mal>x1</mal>"
                                 "<f>2024-03-05T10:00:00</f><g>05/03/2024</g><c>%1</c><vacio/></v>")
                      .arg(cifrado));
  // Three outcomes are kept apart. An absent element returns false and sets the number to 0. An
  // element that holds no number returns true and leaves the 7 alone. A number replaces it. The
  // logical reader keeps nothing: just "1" gives true here, and -1, "abc" and an empty element all
  // turn the starting true into false.
  const struct {
    const char* ruta;
    bool hallado;
    qint32 largo;  // starting from 7
    bool logico;
  } enteros[] = {
      {"v/n", true, -1, false},  {"v/uno", true, 1, true}, {"v/t", true, 7, false},
      {"v/falta", false, 0, false}, {"v/vacio", true, 7, false},
  };
  for (const auto& c : enteros) {
    SCOPED_TRACE(c.ruta);
    // Both targets are set again for each row. A start of 7 tells a kept value from one reset to
    // 0, and a start of true shows that false was really written.
    qint32 v = 7;
    bool b = true;
    EXPECT_EQ(p->LeerValorLargo(c.ruta, v), c.hallado);
    EXPECT_EQ(v, c.largo);
    EXPECT_EQ(p->LeerValorLogico(c.ruta, b), c.hallado);
    EXPECT_EQ(b, c.logico);
  }
  qint32 v = 0;
  EXPECT_TRUE(p->LeerValorLargo("v/c", v, true));
  EXPECT_EQ(v, 42) << "deciphered before it is read";

  Monto m;
  EXPECT_TRUE(p->LeerValorMoneda("v/m", m));
  // The factory counts ten-thousandths: 1234.50 x 10000 = 12345000.
  EXPECT_EQ(m, Monto::desdeDiezmilesimas(12345000)) << "a point before the decimals whatever the locale";
  // The target starts at 3 so that a kept amount differs from a cleared one: "x1" leaves the 3,
  // while the absent path returns false and clears it to Monto().
  m = Monto::desdeEntero(3);
  EXPECT_TRUE(p->LeerValorMoneda("v/mal", m));
  EXPECT_EQ(m, Monto::desdeEntero(3)) << "not a number keeps the target";
  EXPECT_FALSE(p->LeerValorMoneda("v/falta", m));
  EXPECT_EQ(m, Monto());

  // The date reader takes the day from an ISO date and time and drops the hour. It differs from
  // the other readers on failure: 05/03/2024 is present but returns false, and neither that nor an
  // absent path touches the target.
  QDate f(2000, 1, 1);
  EXPECT_TRUE(p->LeerValorFecha("v/f", f));
  EXPECT_EQ(f, QDate(2024, 3, 5));
  f = QDate(2000, 1, 1);
  EXPECT_FALSE(p->LeerValorFecha("v/g", f));
  EXPECT_FALSE(p->LeerValorFecha("v/falta", f));
  EXPECT_EQ(f, QDate(2000, 1, 1));

  // Text starts non-empty because an absent path must clear it, not leave the earlier value in
  // place.
  QString t = QStringLiteral("antes");
  EXPECT_TRUE(p->LeerValorTexto("v/c", t, true));
  EXPECT_EQ(t, QStringLiteral("42"));
  EXPECT_FALSE(p->LeerValorTexto("v/falta", t));
  EXPECT_TRUE(t.isEmpty());
  EXPECT_FALSE(p->LeerValorTexto("v/[", t)) << "a path written wrongly finds nothing";
  // From a context node.
  const pugi::xml_node nodo = p->Raiz().child("v");
  // With a node given, the path is relative to it, so "t" finds what "v/t" finds from the root.
  EXPECT_TRUE(p->LeerValorTexto("t", t, false, nodo));
  EXPECT_EQ(t, QStringLiteral("abc"));
  // The default locale belongs to the whole process, so it is put back for the tests that run
  // later. The checks above are all EXPECT, which do not leave the function early.
  QLocale::setDefault(QLocale::c());
}

TEST_F(LecturaSinBase, LosAliasTraducenSoloLosCamposDeCodigos) {
  auto p = cargar(QStringLiteral("<r><idItem>A1</idItem><Descripcion>A1</Descripcion><idLista>L1</idLista>"
                                 "<idItemCompuesto>A1</idItemCompuesto><idItemAnterior>A1</idItemAnterior></r>"));
  p->AgregarAlias(SincronizacionXML::ListaAlias::Items, QStringLiteral("A1"), QStringLiteral("LOCAL1"));
  // A second alias for a code already listed does not replace the first: the rows below still
  // expect LOCAL1, not OTRO.
  p->AgregarAlias(SincronizacionXML::ListaAlias::Items, QStringLiteral("A1"), QStringLiteral("OTRO"));
  p->AgregarAlias(SincronizacionXML::ListaAlias::ListasPrecio, QStringLiteral("L1"), QStringLiteral("PVP"));
  // The element's name decides whether a value is translated and from which list. Descripcion
  // holds the same A1 as idItem and stays A1, while idItemCompuesto and idItemAnterior use the
  // item list as well. With traducir false even idItem comes back as received.
  const struct {
    const char* ruta;
    bool traducir;
    const char* esperado;
  } casos[] = {
      {"r/idItem", true, "LOCAL1"},         {"r/idItem", false, "A1"},
      {"r/Descripcion", true, "A1"},        {"r/idLista", true, "PVP"},
      {"r/idItemCompuesto", true, "LOCAL1"}, {"r/idItemAnterior", true, "LOCAL1"},
  };
  for (const auto& c : casos) {
    QString t;
    EXPECT_TRUE(p->LeerValorTexto(c.ruta, t, false, {}, c.traducir));
    EXPECT_EQ(t, QString::fromLatin1(c.esperado)) << c.ruta;
  }
  QString codigo = QStringLiteral("a1");
  EXPECT_FALSE(p->BuscarAlias(SincronizacionXML::ListaAlias::Items, codigo)) << "codes compare exactly";
  EXPECT_EQ(codigo, QStringLiteral("a1"));
}

TEST_F(LecturaSinBase, LaCondicionDeClavesRechazaUnRegistroIncompleto) {
  // The first record is complete: its key has a quote and its GrupoCliente is present but empty.
  // The second has no GrupoCliente element, and the third has a word where Permiso needs a number.
  auto p = cargar(QStringLiteral("<p><Permisos><idGrupo>G'1</idGrupo><Permiso>12</Permiso><idModulo>M</idModulo>"
                                 "<GrupoCliente></GrupoCliente></Permisos>"
                                 "<Permisos><idGrupo>G</idGrupo><Permiso>12</Permiso><idModulo>M</idModulo></Permisos>"
                                 "<Permisos><idGrupo>G</idGrupo><Permiso>doce</Permiso><idModulo>M</idModulo>"
                                 "<GrupoCliente/></Permisos></p>"));
  QStringList columnas;
  QList<qint32> tipos;
  // The columns and types come back as parallel lists, and CondicionClaves needs both. The rest of
  // the test means nothing without them, hence the ASSERT.
  ASSERT_TRUE(SincronizacionYTransporte::ClavesTabla(QStringLiteral("permisos"), columnas, tipos));
  pugi::xml_node r = p->Raiz().child("p").first_child();
  const CondicionClavesSQL c = p->CondicionClaves(r, columnas, tipos);
  EXPECT_TRUE(c.completa);
  // The text carries one placeholder for each key column and the values travel apart in the same
  // order. That is why the quote in G'1 is neither doubled nor escaped in the value checked below.
  EXPECT_EQ(c.texto, QStringLiteral(" WHERE (idGrupo = ? AND Permiso = ? AND idModulo = ? AND GrupoCliente = ?) "));
  // Stops here on a wrong size, because the lines below index the list.
  ASSERT_EQ(c.valores.size(), 4);
  EXPECT_EQ(c.valores[0].toString(), QStringLiteral("G'1"));
  EXPECT_EQ(c.valores[1].toLongLong(), 12);
  // An element that is present but empty counts as a key value, the empty text, and leaves the
  // condition complete.
  EXPECT_EQ(c.valores[3].toString(), QString());
  // Without GrupoCliente, or with a key number that is none: no condition.
  for (r = r.next_sibling(); r; r = r.next_sibling()) {
    const CondicionClavesSQL i = p->CondicionClaves(r, columnas, tipos);
    // An incomplete key gives no partial condition, which could match more rows than the one
    // meant. As the text is then empty, a statement built with it would have no WHERE at all, so a
    // caller has to look at completa first.
    EXPECT_FALSE(i.completa);
    EXPECT_TRUE(i.texto.isEmpty());
    EXPECT_TRUE(i.valores.isEmpty());
  }
  EXPECT_FALSE(p->CondicionClaves({}, columnas, tipos).completa);
  // An empty list of key columns is not taken as a condition trivially fulfilled: it is
  // incomplete, as a null record is.
  EXPECT_FALSE(p->CondicionClaves(p->Raiz().child("p").first_child(), {}, {}).completa);
}

TEST_F(LecturaSinBase, ElProgresoMantieneLaBarraEnSusLimites) {
  auto p = cargar(QString());
  // A maximum not above the minimum becomes minimum + 1, so the bar has a range: 5 and 3 give 5 to
  // 6. The new maximum is written back to the caller's variable. Without a bar the 100 stays as it
  // is. The rows share one processor, so the last one also shows that a bar left visible by the
  // row before is hidden.
  const struct {
    int minimo, maximo;
    bool sinBarra;
    int maximoFinal;
    EstadoProgreso estado;
  } casos[] = {
      {1, 1, false, 2, {1, 2, 1, 1, true}},   {5, 3, false, 6, {5, 6, 5, 5, true}},
      {0, 0, false, 1, {0, 1, 0, 0, true}},   {1, 40, false, 40, {1, 40, 1, 1, true}},
      {1, 100, true, 100, {1, 40, 1, 1, false}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.minimo * 1000 + c.maximo);
    int maximo = c.maximo;
    p->IniciarProgreso(c.minimo, maximo, c.sinBarra);
    EXPECT_EQ(maximo, c.maximoFinal);
    const EstadoProgreso e = p->Progreso();
    EXPECT_EQ(e.visible, c.estado.visible);
    EXPECT_EQ(e.posicion, c.estado.posicion);
    // Without a bar just the visibility and the position are compared; the range and value in that
    // row are not checked.
    if (!c.sinBarra) {
      EXPECT_EQ(e.minimo, c.estado.minimo);
      EXPECT_EQ(e.maximo, c.estado.maximo);
      EXPECT_EQ(e.valor, c.estado.valor);
    }
  }
  int maximo = 3;
  p->IniciarProgreso(1, maximo, false);
  // The position runs free while the bar's value is held within 1 to 3. From 1, adding 1 gives 2
  // for both; adding 5 gives position 7 with the bar at 3; setting -20 outright gives position -20
  // with the bar at 1.
  for (const auto& [v, inc, pos, barra] : {std::tuple{1, true, 2, 2}, {5, true, 7, 3}, {-20, false, -20, 1}}) {
    p->AvanzarProgreso(v, inc);
    EXPECT_EQ(p->Progreso().posicion, pos);
    EXPECT_EQ(p->Progreso().valor, barra);
  }
}

TEST_F(LecturaSinBase, ElProgresoDeUnaListaAvisaCuandoEsLarga) {
  QString lista;
  // Makes 101 children, one more than the 100 passed to IniciarProgresoNodo, so this list gets the
  // request to wait and the one with 3 does not.
  for (int i = 0; i < 101; ++i) lista += QStringLiteral("<Items/>");
  auto p = cargar(QStringLiteral("<corta><a/><b/><c/></corta><larga>") + lista + QStringLiteral("</larga>"));
  const struct {
    const char* nodo;
    qint32 cantidad;
    const char* linea;
  } casos[] = {{"corta", 3, "Precargar datos iniciales (3)"},
               {"larga", 101, "Precargar datos iniciales (101). Favor esperar"},
               {"falta", 0, "Precargar datos iniciales (0)"}};
  for (const auto& c : casos) {
    // Starts at -1 so that the 0 expected for the absent node must have been written by the call.
    qint32 cantidad = -1;
    p->IniciarProgresoNodo(p->Raiz().child(c.nodo), cantidad, QStringLiteral("Precargar datos iniciales"), true, 100);
    EXPECT_EQ(cantidad, c.cantidad);
    // The three rows write to the same processor's text, so just its end is compared.
    EXPECT_TRUE(p->TextoProceso().endsWith(QString::fromLatin1(c.linea))) << c.nodo;
    EXPECT_TRUE(p->Progreso().visible);
    EXPECT_EQ(p->Progreso().minimo, 1);
    // The range keeps its lower limit of 2 here too: no children still give a bar from 1 to 2.
    EXPECT_EQ(p->Progreso().maximo, std::max(2, static_cast<int>(c.cantidad)));
  }
}

TEST_F(LecturaSinBase, ElEncabezadoDaLaAccion) {
  // The program's version is compared part by part, the major first. Against an answer for 1.2.3,
  // program 1.3.0 needs no update although its revision 0 is below 3, and program 1.1.9 does need
  // one although its revision 9 is above it. A null registro means the log text is not compared
  // for that row.
  const struct {
    const char* nombre;
    Respuesta r;
    VersionPrograma programa;
    const char* accion;
    const char* registro;
    const char* mensajes;
  } casos[] = {
      {"sin MD5Hash",
       {"98", "", "1", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""},
       {1, 2, 3},
       "",
       "Análisis del encabezado",
       ""},
      {"sin respuesta", {"98", "", QString(), "", ""}, {1, 2, 3}, "", "Análisis del encabezado ...ERROR\nCódigo Respuesta: -1\nAcción: ", ""},
      {"sin revision", {"98", "", "1", "<Major>1</Major><Minor>2</Minor>", ""}, {1, 2, 3}, "", "Análisis del encabezado", ""},
      {"sesion",
       {"98", "", "1", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""},
       {1, 2, 3},
       "Iniciar Sesión en VelmoraWeb",
       "Análisis del encabezado ...OK\nCódigo Respuesta: 1\nAcción: Iniciar Sesión en VelmoraWeb",
       ""},
      {"mensajes y versión nueva",
       {"98", "", "0", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""},
       {1, 2, 2},
       "Descargar actualización del programa",
       "Análisis del encabezado ...OK\nCódigo Respuesta: 0\nAcción: Descargar actualización del programa",
       "uno\ndos\n"},
      {"mensajes sin versión nueva", {"98", "", "0", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""}, {1, 2, 3}, "", "Análisis del encabezado ...OK\nCódigo Respuesta: 0\nAcción: ", "uno\ndos\n"},
      {"99 sin actualización", {"99", "", "1", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""}, {1, 3, 0}, "Procesar respuesta afirmativa Servidor", nullptr, ""},
      {"99 con actualización", {"99", "", "1", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""}, {1, 1, 9}, "Descargar actualización del programa", nullptr, ""},
      {"tipo desconocido", {"4242", "", "1", "<Major>1</Major><Minor>2</Minor><Revision>3</Revision>", ""}, {1, 2, 3}, "", nullptr, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Respuesta r = c.r;
    entorno_.version = c.programa;
    QByteArray x = r.xml();
    // QByteArray::replace does nothing when the text is not found, so this row depends on
    // Respuesta::xml() writing the element exactly like this. The same holds for the closing meta
    // tag below.
    if (QLatin1String(c.nombre) == QLatin1String("sin MD5Hash")) x.replace("<MD5Hash>h</MD5Hash>", "");
    // The element between the two messages has another name and must be left out, so the result is
    // "uno\ndos\n", each message with its own line end.
    if (r.respuesta == QLatin1String("0"))
      x.replace("</meta>", "<mensajeserror><mensaje>uno</mensaje><otro>no</otro><mensaje>dos</mensaje>"
                           "</mensajeserror></meta>");
    // A new processor for each row starts with an empty log, which lets the text be compared whole
    // below.
    SincronizacionXML p(db_, entorno_);
    ASSERT_TRUE(p.XML(x));
    // Starts as "x" so that an empty action is seen to be written, not merely left.
    QString accion = QStringLiteral("x");
    p.AnalizarEncabezado(accion);
    EXPECT_EQ(accion, QString::fromUtf8(c.accion));
    // An empty action does not mean a failed analysis: type 4242 has none and still counts as
    // analysed. The null test comes first, so rows without a registro are expected to be analysed.
    EXPECT_EQ(p.Analizado(), c.registro == nullptr || QString::fromUtf8(c.registro).contains(QLatin1String("OK")));
    if (c.registro) {
      EXPECT_EQ(p.TextoProceso(), QString::fromUtf8(c.registro));
    }
    EXPECT_EQ(p.MensajesError(), QString::fromUtf8(c.mensajes));
  }
}

// The condition found by the catalogue finds the received row on each
// engine, a quote in the key included, and no other.
class CondicionEnLaBase : public PruebaRespuestas {};

TEST_P(CondicionEnLaBase, EncuentraSoloLaFilaDelRegistro) {
  sql("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('G''1', 'uno')");
  sql("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('G2', 'dos')");
  auto p = procesador();
  Respuesta r;
  r.tipo = QStringLiteral("97");
  // The second key holds quotes and an OR. Bound as a value it is compared whole with idGrupo and
  // equals neither row, so 0 rows are expected; placed in the statement's text it would have
  // selected the table.
  r.cuerpo = QStringLiteral("<predata><Grupos><idGrupo>G'1</idGrupo></Grupos><Grupos><idGrupo>G2' OR '1'='1</idGrupo>"
                            "</Grupos></predata>");
  ASSERT_TRUE(p->XML(r.xml()));
  QStringList columnas;
  QList<qint32> tipos;
  ASSERT_TRUE(SincronizacionYTransporte::ClavesTabla(QStringLiteral("Grupos"), columnas, tipos));
  const int esperadas[] = {1, 0};
  int i = 0;
  for (pugi::xml_node g = p->Raiz().child("predata").first_child(); g; g = g.next_sibling(), ++i) {
    const CondicionClavesSQL c = p->CondicionClaves(g, columnas, tipos);
    // Must hold before the query, since an incomplete condition has empty text and the SELECT
    // would return both groups.
    ASSERT_TRUE(c.completa);
    clsRecordset rs;
    // The condition's text begins with a space, so it can be joined straight to the table name.
    ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT idGrupo FROM Grupos") + c.texto, c.valores));
    EXPECT_EQ(rs.RecordCount(), esperadas[i]) << i;
  }
}

VELMORA_EN_CADA_MOTOR(CondicionEnLaBase);

}  // namespace
