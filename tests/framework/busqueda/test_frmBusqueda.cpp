// The generic search window on each engine: what it does with no row, one
// row, a list cut at its limit and "Mostrar Todo", how it ends, and a
// window closed while its rows are still on the way.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTest>

#include "AbridorGuionado.h"
#include "LectorXlsx.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "ModalBusqueda.h"
#include "PruebaConMotor.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/ResultadoConsultaBusqueda.h"
#include "busqueda/basVentanaBusqueda.h"
#include "busqueda/ui/EnlacesVentanaBusqueda.h"
#include "busqueda/ui/frmBusqueda.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ReportGrid.h"
#include "ErroresBaseDatos.h"

namespace {

// Gives each test an empty Items table, the search window registered as the one to open, and
// counters for how often the window layout is loaded and saved.
class BusquedaPrueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    // The tests put no database in their arguments; the search finds it through Core.
    Core::EstablecerAplicacion(&db_, nullptr);
    frmBusqueda::Registrar();
    // The hooks capture this, so TearDown has to replace them before the fixture is destroyed.
    EnlacesVentanaBusqueda::EstablecerMemoriaVentana([this](QWidget&) { ++cargadas; },
                                                     [this](QWidget&) { ++guardadas; });
    ejecutar(
        QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, "
                       "Descripcion VARCHAR(60), Grupo INTEGER)"));
  }
  void TearDown() override {
    // The wait hook goes first, because it may hold references to a test's locals. Then the
    // background work ends and its events are delivered, while the hooks, Core and the connection
    // are still in place for them.
    ConsultaBusqueda::EstablecerPuntoDeEspera({});
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    EnlacesVentanaBusqueda::EstablecerMemoriaVentana({}, {});
    basVentanaBusqueda::EstablecerFabrica({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // ASSERT_TRUE needs a function returning void, and its failure ends this helper, not the test
  // that called it.
  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Items I0000 ... with descriptions and groups of ten.
  void items(int n, int desde = 0) {
    // The number is padded to four digits so that text order equals numeric order. For i = 17 the
    // row is ('I0017', 'Item 0017', 1), the group being 17 / 10. With n = 0 nothing is run, as an
    // INSERT without rows is not valid SQL.
    QStringList filas;
    for (int i = desde; i < desde + n; ++i)
      filas << QStringLiteral("('I%1', 'Item %1', %2)").arg(i, 4, 10, QLatin1Char('0')).arg(i / 10);
    if (!filas.isEmpty())
      ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Grupo) VALUES ") + filas.join(u','));
  }
  // The key is selected twice: the first column is hidden and gives the result, and Codigo shows
  // the same value to the user. ORDER BY makes row n the item number n when the items start at 0.
  static QString sqlItems(const QString& donde = {}) {
    return QStringLiteral("SELECT idItem, idItem AS Codigo, Descripcion FROM Items ") + donde +
           QStringLiteral(" ORDER BY idItem");
  }
  // A limite of 0 means no limit: the query is run as given.
  ArgumentosVentanaBusqueda argumentos(const QString& sql, qint32 limite = 0) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.LimiteRegistro = limite;
    a.TituloVentana = QStringLiteral("Buscar Items");
    return a;
  }

  clsDB db_;
  MensajesGuionados mensajes;
  int cargadas = 0;
  int guardadas = 0;
};

TEST_P(BusquedaPrueba, SinFilasAvisaYSeCierraSola) {
  items(3);
  const struct {
    bool noAvisar;
    size_t mensajes;
  } casos[] = {{false, 1}, {true, 0}};
  // The three items are in group 0, so group 99 finds nothing. The two rounds differ just in
  // whether the user is told.
  for (const auto& c : casos) {
    mensajes.limpiar();
    // Stands for a user who must not be needed: corrio() tells whether its step ran.
    ModalBusqueda nadie([](frmBusqueda&) {});
    ArgumentosVentanaBusqueda a = argumentos(sqlItems(QStringLiteral("WHERE Grupo = 99")));
    a.NoAvisarSiNoSeEncontro = c.noAvisar;
    ResultadoVentanaBusqueda r;
    // Old values in r show that an empty search clears the result instead of leaving what the
    // caller had.
    r.Resultado = QStringLiteral("ANTERIOR");
    r.TotalRegistros = 7;
    EXPECT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
    EXPECT_EQ(r.Resultado, QString());
    EXPECT_EQ(r.TotalRegistros, 0);
    EXPECT_FALSE(nadie.corrio());
    ASSERT_EQ(mensajes.preguntas().size(), c.mensajes);
    if (c.mensajes) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La búsqueda no arrojó resultados"));
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Buscar Items"));
    }
  }
  // Closing without a choice does not save the layout, with or without the message.
  EXPECT_EQ(guardadas, 0);
}

// The description, the last column, takes the width the window has: it is
// not cut while space stays empty at the right.
TEST_P(BusquedaPrueba, LaUltimaColumnaLlenaElAnchoDeLaVentana) {
  ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Grupo) VALUES "
                          "('A1', 'TORNILLO AUTORROSCANTE CABEZA PLANA ACERO INOXIDABLE 10MM', 1), "
                          "('A2', 'ARANDELA', 1)"));
  // The step runs while the window is open, inside the call to MostrarVentanaBusqueda further
  // down, so it has to end by closing the window.
  ModalBusqueda usuario([](frmBusqueda& w) {
    w.resize(1000, 420);
    // The resize reaches the grid's columns through events, which must be processed before
    // measuring.
    QCoreApplication::processEvents();
    ReportGrid* g = w.rpBusqueda();
    const int ultima = g->model()->columnCount() - 1;
    // Right edge of the last column in viewport coordinates: its left position plus its width. The
    // check after it allows one pixel of difference.
    const int derecha = g->columnViewportPosition(ultima) + g->columnWidth(ultima);
    EXPECT_GE(derecha, g->viewport()->width() - 1);
    // Filling the width is not enough: the longest description must also fit in the column.
    EXPECT_GT(g->columnWidth(ultima),
              g->fontMetrics().horizontalAdvance(QStringLiteral("TORNILLO AUTORROSCANTE CABEZA PLANA ACERO INOXIDABLE 10MM")));
    w.bCancelar()->click();
  });
  ArgumentosVentanaBusqueda a = argumentos(sqlItems());
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
  EXPECT_TRUE(usuario.corrio());
}

TEST_P(BusquedaPrueba, UnaFilaSeEligeSinPreguntar) {
  items(30);
  ModalBusqueda nadie([](frmBusqueda&) {});
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(
      basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(QStringLiteral("WHERE idItem = 'I0017'"))), r));
  EXPECT_EQ(r.Resultado, QStringLiteral("I0017"));
  EXPECT_EQ(r.TotalRegistros, 1);
  EXPECT_FALSE(nadie.corrio());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A row chosen without the user still goes through the normal ending: the layout is loaded once
  // and saved once.
  EXPECT_EQ(guardadas, 1);
  EXPECT_EQ(cargadas, 1);
}

TEST_P(BusquedaPrueba, ConMostrarSiempreLaFilaEsperaAlUsuario) {
  items(30);
  ModalBusqueda usuario([](frmBusqueda& w) {
    // The row is selected for the user, but MostrarSiempre keeps the window from choosing it and
    // closing.
    EXPECT_EQ(w.ReportBusqueda().FilasSeleccionadas(), QList<int>{0});
    EXPECT_EQ(w.lblCantidad()->text(), QStringLiteral("Elementos Encontrados: 1"));
    w.bCancelar()->click();
  });
  ArgumentosVentanaBusqueda a = argumentos(sqlItems(QStringLiteral("WHERE idItem = 'I0017'")));
  a.MostrarSiempre = true;
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
  EXPECT_TRUE(usuario.corrio());
  // Cancelled: nothing chosen, the count kept, the layout not saved.
  EXPECT_EQ(r.Resultado, QString());
  EXPECT_EQ(r.TotalRegistros, 1);
  EXPECT_EQ(guardadas, 0);
}

TEST_P(BusquedaPrueba, ElLimiteDecideElTextoYMostrarTodo) {
  const struct {
    int filas;
    const char* texto;
    bool mostrarTodo;
  } casos[] = {{99, "Elementos Encontrados: 99", false}, {100, "Mostrando primeros 100 elementos.", true}};
  for (const auto& c : casos) {
    // The table lasts through both rounds, and the second would repeat the keys of the first.
    ejecutar(QStringLiteral("DELETE FROM Items"));
    items(c.filas);
    ModalBusqueda usuario([&c](frmBusqueda& w) {
      EXPECT_EQ(w.lblCantidad()->text(), QString::fromUtf8(c.texto));
      EXPECT_EQ(w.bMostrarTodo()->isEnabled(), c.mostrarTodo);
      EXPECT_EQ(w.ReportBusqueda().CantidadRegistros(), c.filas);
      EXPECT_EQ(w.ReportBusqueda().FilasSeleccionadas(), QList<int>{0});
      // The limit is the dialect's, after the whole query.
      EXPECT_TRUE(w.SQLSalidaL().endsWith(QStringLiteral(" LIMIT 100"))) << w.SQLSalidaL().toStdString();
      EXPECT_TRUE(w.bCerrar()->isVisible());
      EXPECT_FALSE(w.pbMarquee()->isVisible());
      // Keys start at I0000 and come in key order, so row 42 is I0042. It differs from row 0,
      // selected at the start, so the result proves the user's choice was taken.
      w.ReportBusqueda().EstablecerSeleccion({42});
      w.bCerrar()->click();
    });
    ResultadoVentanaBusqueda r;
    ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(), 100), r));
    EXPECT_TRUE(usuario.corrio());
    EXPECT_EQ(r.Resultado, QStringLiteral("I0042"));
    EXPECT_EQ(r.TotalRegistros, c.filas);
  }
  // Both rounds ended with a choice, and each saved the layout once.
  EXPECT_EQ(guardadas, 2);
}

TEST_P(BusquedaPrueba, MostrarTodoVuelveAConsultarHasta50000) {
  items(120);
  // The step needs the ModalBusqueda it is being passed to, which does not exist yet. The lambda
  // captures this pointer by reference, and it is filled in below, before the window opens and the
  // step runs.
  ModalBusqueda* yo = nullptr;
  QString sqlSegunda;
  ModalBusqueda pasos([&](frmBusqueda& w) {
    EXPECT_EQ(w.ReportBusqueda().CantidadRegistros(), 100);
    w.bMostrarTodo()->click();
    // The click just starts the second query. Its rows need the event loop to arrive, so the
    // loading state can be checked right after it.
    EXPECT_TRUE(w.EnModoCarga());
    EXPECT_EQ(w.lblCantidad()->text(), QStringLiteral("Realizando consulta favor esperar..."));
    EXPECT_FALSE(w.pbMarquee()->isHidden());
    EXPECT_TRUE(w.rpBusqueda()->isHidden());
    // Runs when the second result is in. The checks on the new rows belong here; placed after the
    // click they would meet the loading state.
    yo->despuesDeConsulta(w, [&](frmBusqueda& v) {
      sqlSegunda = v.SQLSalidaL();
      EXPECT_EQ(v.LimiteRegistro(), 50000);
      EXPECT_EQ(v.ReportBusqueda().CantidadRegistros(), 120);
      EXPECT_EQ(v.lblCantidad()->text(), QStringLiteral("Elementos Encontrados: 120"));
      // Row 110 lies beyond the first page of rows 0 to 99, so I0110 can only come from the second
      // run.
      v.ReportBusqueda().EstablecerSeleccion({110});
      v.bCerrar()->click();
    });
  });
  yo = &pasos;
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(), 100), r));
  EXPECT_TRUE(sqlSegunda.endsWith(QStringLiteral(" LIMIT 50000")));
  EXPECT_EQ(r.Resultado, QStringLiteral("I0110"));
  EXPECT_EQ(r.TotalRegistros, 120);
}

TEST_P(BusquedaPrueba, MostrarTodoConUnaSolaFilaLaEligeYCierra) {
  items(3);
  ModalBusqueda pasos([this](frmBusqueda& w) {
    EXPECT_TRUE(w.bMostrarTodo()->isEnabled());
    // Meanwhile only one row is left.
    ejecutar(QStringLiteral("DELETE FROM Items WHERE idItem <> 'I0002'"));
    // The step closes nothing itself: the second run finds I0002 alone, and the window chooses it
    // and ends.
    w.bMostrarTodo()->click();
  });
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(), 2), r));
  EXPECT_TRUE(pasos.corrio());
  EXPECT_EQ(r.Resultado, QStringLiteral("I0002"));
  EXPECT_EQ(r.TotalRegistros, 1);
}

TEST_P(BusquedaPrueba, SinLimiteLaConsultaVaTalCual) {
  items(7);
  QString sql;
  QString texto;
  // The query and the label are copied into locals because the window is gone when they are
  // compared.
  ModalBusqueda usuario([&](frmBusqueda& w) {
    sql = w.SQLSalida();
    texto = w.lblCantidad()->text();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Resultados de Búsqueda"));
    EXPECT_EQ(w.bCerrar()->text(), QStringLiteral("&Seleccionar"));
    EXPECT_EQ(w.ReportBusqueda().Ajustes().tamanoFuente, 0);
    // The first field is never shown.
    EXPECT_FALSE(w.ReportBusqueda().Columna(0).visible);
    EXPECT_TRUE(w.ReportBusqueda().Columna(1).visible);
    // Closing the window this way counts as choosing nothing: the old result is emptied, but the
    // total of 7 still reaches the caller.
    w.close();
  });
  QString resultado = QStringLiteral("ANTERIOR");
  qint32 total = -1;
  // This entry takes its values as separate parameters and writes the result and the total
  // straight into the caller's variables.
  ASSERT_TRUE(basVentanaBusqueda::FichaVentanaBusqueda(sqlItems(), resultado, QStringLiteral("_!__"), nullptr, &total));
  EXPECT_EQ(sql, sqlItems());
  EXPECT_EQ(texto, QStringLiteral("Elementos Encontrados: 7"));
  EXPECT_EQ(resultado, QString());
  EXPECT_EQ(total, 7);
}

TEST_P(BusquedaPrueba, TituloBotonYTamanoTactil) {
  items(5);
  // "t" and ".t" both give the grid a font size of 14, while "0" leaves it at 0.
  const struct {
    const char* tamano;
    int fuente;
  } casos[] = {{"t", 14}, {".t", 14}, {"0", 0}, {"", 0}};
  for (const auto& c : casos) {
    ModalBusqueda usuario([&c](frmBusqueda& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Buscar Items"));
      EXPECT_EQ(w.bCerrar()->text(), QStringLiteral("&Cerrar"));
      EXPECT_EQ(w.ReportBusqueda().Ajustes().tamanoFuente, c.fuente) << c.tamano;
      w.rpBusqueda()->setFocus();
      // Row 3 instead of the initial row 0, so that I0003 shows Enter took the current selection.
      w.ReportBusqueda().EstablecerSeleccion({3});
      // Enter in the grid chooses.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      // sendEvent delivers the key before it returns, so the choice is made within this step.
      QCoreApplication::sendEvent(w.rpBusqueda(), &enter);
    });
    ArgumentosVentanaBusqueda a = argumentos(sqlItems());
    a.TamanoColumna = QString::fromLatin1(c.tamano);
    a.CaptionBotonCerrar = QStringLiteral("&Cerrar");
    ResultadoVentanaBusqueda r;
    ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
    EXPECT_EQ(r.Resultado, QStringLiteral("I0003")) << c.tamano;
  }
}

TEST_P(BusquedaPrueba, ElegirSinFilaSeleccionadaAvisaYCierraVacio) {
  items(4);
  ModalBusqueda usuario([](frmBusqueda& w) {
    // Row 0 is selected when the window opens, so the selection has to be emptied to reach the
    // warning.
    w.ReportBusqueda().EstablecerSeleccion({});
    w.bCerrar()->click();
  });
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems()), r));
  EXPECT_EQ(r.Resultado, QString());
  // The total tells how many rows were found, not whether one was chosen.
  EXPECT_EQ(r.TotalRegistros, 4);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Debe seleccionar un elemento de la lista"));
}

TEST_P(BusquedaPrueba, CerrarMientrasCargaDescartaLasFilasQueLlegan) {
  items(50);
  // Both semaphores start at 0. llegada tells the test that the rows have been read; retenida
  // holds the background thread until the test lets it go.
  QSemaphore retenida;
  QSemaphore llegada;
  // A weak pointer, so that watching the late result does not keep it alive and spoil the last
  // check.
  std::weak_ptr<ResultadoConsultaBusqueda> tardia;
  // Runs on the background thread, between reading the rows and delivering them. It blocks there
  // in acquire(), which fixes the order of events without relying on timing.
  ConsultaBusqueda::EstablecerPuntoDeEspera([&](const std::shared_ptr<ResultadoConsultaBusqueda>& r) {
    tardia = r;
    llegada.release();
    retenida.acquire();
  });
  bool cargando = false;
  ModalBusqueda usuario([](frmBusqueda&) {});
  // A timer of 0 fires once the modal window's event loop is running, which is when
  // activeModalWidget() can find it.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<frmBusqueda*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    cargando = w->EnModoCarga();
    llegada.acquire();  // the rows are read and held on their way
    w->close();
  });
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems()), r));
  EXPECT_TRUE(cargando);
  EXPECT_EQ(r.Resultado, QString());
  EXPECT_EQ(r.TotalRegistros, 0);
  // The step waits for a loaded window, and this one closed while still loading.
  EXPECT_FALSE(usuario.corrio());

  // The window is gone; now the rows arrive and are dropped.
  ASSERT_FALSE(tardia.expired());
  // This must come before the wait below, which would otherwise wait for a thread that is blocked
  // on this semaphore.
  retenida.release();
  ConsultaBusqueda::EsperarSegundoPlano();
  QCoreApplication::processEvents();
  // After delivery nobody holds the result any more: it was dropped, not kept for a closed window.
  EXPECT_TRUE(tardia.expired());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(guardadas, 0);
}

TEST_P(BusquedaPrueba, UnaConsultaQueFallaNoSeMuestraComoBusqueda) {
  ModalBusqueda usuario([](frmBusqueda&) {});
  ResultadoVentanaBusqueda r;
  r.Resultado = QStringLiteral("ANTERIOR");
  EXPECT_FALSE(
      basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(QStringLiteral("SELECT idItem FROM NoExiste")), r));
  EXPECT_EQ(r.Resultado, QString());
  EXPECT_EQ(r.TotalRegistros, 0);
  EXPECT_FALSE(usuario.corrio());
  // Two messages in this order: first the database error from the query, then the notice that the
  // search could not be run.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].titulo, QStringLiteral("Error"));
  // In the shop's words, never the engine's (the table's name).
  EXPECT_TRUE(mensajes.preguntas()[0].texto.startsWith(ErroresBaseDatos::kTextoOtra))
      << mensajes.preguntas()[0].texto.toStdString();
  EXPECT_FALSE(mensajes.preguntas()[0].texto.contains(QStringLiteral("NoExiste"), Qt::CaseInsensitive));
  EXPECT_EQ(mensajes.preguntas()[1].texto, QStringLiteral("Error al intentar ejecutar búsqueda"));
  EXPECT_EQ(guardadas, 0);
}

TEST_P(BusquedaPrueba, ConUnaTransaccionAbiertaBuscaEnElla) {
  // These three items are in group 0, so the uncommitted row is the one match for group 5 and is
  // chosen without asking.
  items(3);
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(
      QStringLiteral("INSERT INTO Items (idItem, Descripcion, Grupo) VALUES ('NUEVO', 'Sin confirmar', 5)")));
  ModalBusqueda nadie([](frmBusqueda&) {});
  ResultadoVentanaBusqueda r;
  // Only this connection sees the row yet.
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(QStringLiteral("WHERE Grupo = 5"))), r));
  // The rollback removes the row from the table; r keeps the values it took during the search.
  db_.vRollBackTrans();
  EXPECT_EQ(r.Resultado, QStringLiteral("NUEVO"));
  EXPECT_EQ(r.TotalRegistros, 1);
}

TEST_P(BusquedaPrueba, DistinctYTextoEscritoVanPorElConstructor) {
  items(30);
  // The rows come in pairs that a wildcard would confuse: as a pattern, 50% also matches
  // 'Descuento 500 total', and Cod_1 also matches 'CodX1 especial'. A count of 1 therefore shows
  // that the typed character was matched as itself.
  ejecutar(
      QStringLiteral("INSERT INTO Items (idItem, Descripcion, Grupo) VALUES "
                     "('P1', 'Descuento 50% total', 7), ('P2', 'Descuento 500 total', 7), "
                     "('P3', 'Cod_1 especial', 7), ('P4', 'CodX1 especial', 7)"));
  // DISTINCT with a limit: the builder puts the limit where the dialect
  // wants it.
  ModalBusqueda usuario([](frmBusqueda& w) {
    // The items give groups 0, 1 and 2 and the rows above add 7: four distinct values cut at 2.
    EXPECT_EQ(w.lblCantidad()->text(), QStringLiteral("Mostrando primeros 2 elementos."));
    w.bCancelar()->click();
  });
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(
      argumentos(QStringLiteral("SELECT DISTINCT Grupo, Grupo AS G FROM Items ORDER BY Grupo"), 2), r));
  EXPECT_EQ(r.TotalRegistros, 2);

  // What the user typed is searched for literally.
  const struct {
    const char* tecleado;
    const char* clave;
  } casos[] = {{"50%", "P1"}, {"Cod_1", "P3"}};
  for (const auto& c : casos) {
    ModalBusqueda nadie([](frmBusqueda&) {});
    // The condition comes from the database's own syntax object, which writes the LIKE and its
    // escaping for the engine in use.
    const QString donde = QStringLiteral("WHERE ") +
                          db_.Sintaxis().CondicionLike(QStringLiteral("Descripcion"), QString::fromUtf8(c.tecleado));
    ResultadoVentanaBusqueda u;
    ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems(donde)), u));
    EXPECT_EQ(u.TotalRegistros, 1) << c.tecleado;
    EXPECT_EQ(u.Resultado, QString::fromLatin1(c.clave)) << c.tecleado;
  }
}

TEST_P(BusquedaPrueba, ElDuenoMuestraElPunteroDeEsperaMientrasBusca) {
  items(5);
  QWidget dueno;
  // A cursor other than the default arrow, so that the last check tells restoring the owner's
  // cursor from merely resetting it.
  dueno.setCursor(Qt::PointingHandCursor);
  Qt::CursorShape durante = Qt::ArrowCursor;
  QWidget* padre = nullptr;
  ModalBusqueda usuario([&](frmBusqueda& w) {
    // Read while the window is open: the wait cursor stays on the owner until the search window
    // ends, not just while the rows load.
    durante = dueno.cursor().shape();
    padre = w.parentWidget();
    w.bCancelar()->click();
  });
  ArgumentosVentanaBusqueda a = argumentos(sqlItems());
  a.FormOrigen = &dueno;
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
  EXPECT_EQ(durante, Qt::WaitCursor);
  EXPECT_EQ(padre, &dueno);
  EXPECT_EQ(dueno.cursor().shape(), Qt::PointingHandCursor);
}

TEST_P(BusquedaPrueba, ExportarLlevaLaListaConElTituloDeLaVentana) {
  items(5);
  AbridorGuionado abridor;
  bool habilitada = false;
  ModalBusqueda usuario([&](frmBusqueda& w) {
    w.bExportar()->click();
    // Exporting must leave the window usable, so that the user can still choose or cancel.
    habilitada = w.isEnabled();
    w.bCancelar()->click();
  });
  ResultadoVentanaBusqueda r;
  ASSERT_TRUE(basVentanaBusqueda::MostrarVentanaBusqueda(argumentos(sqlItems()), r));
  EXPECT_TRUE(habilitada);
  ASSERT_EQ(abridor.abiertos.size(), 1);
  LectorXlsx x(abridor.abiertos.front());
  EXPECT_EQ(x.titulo(), QStringLiteral("Buscar Items"));
  // One heading row plus the five items.
  EXPECT_EQ(x.filas(), 6);
  // The hidden key column goes too.
  EXPECT_EQ(x.celda("A1").valor, QStringLiteral("idItem"));
  EXPECT_EQ(x.celda("A2").valor, QStringLiteral("I0000"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(BusquedaPrueba);

// A plain TEST, without a database: the help key depends on the window and its hook alone.
TEST(BusquedaAyuda, F1MuestraElTemaDeLaVentana) {
  MensajesGuionados mensajes;
  frmBusqueda w;
  w.ContextoAyuda(4120);
  w.show();
  // The window answers when F1 is released, hence keyRelease. No help hook is set at this point,
  // so a message takes its place.
  QTest::keyRelease(&w, Qt::Key_F1);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La ayuda no está disponible en esta instalación."));

  qint32 contexto = 0;
  QWidget* ventana = nullptr;
  EnlacesVentanaBusqueda::EstablecerAyuda([&](QWidget& v, qint32 c) {
    ventana = &v;
    contexto = c;
  });
  QTest::keyRelease(&w, Qt::Key_F1);
  // The hook captures locals by reference and has to be removed before they go out of scope.
  EnlacesVentanaBusqueda::EstablecerAyuda({});
  EXPECT_EQ(contexto, 4120);
  EXPECT_EQ(ventana, &w);
  // Still the one message from the first F1: with a hook set, the window shows none of its own.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST(BusquedaSinVentana, SinLaVentanaSeDiceQueNoEstaDisponible) {
  MensajesGuionados mensajes;
  // The factory is shared by the whole program, so it is emptied here in case an earlier test
  // registered a window.
  basVentanaBusqueda::EstablecerFabrica({});
  ArgumentosVentanaBusqueda a;
  a.vSQL = QStringLiteral("SELECT 1");
  ResultadoVentanaBusqueda r;
  EXPECT_FALSE(basVentanaBusqueda::MostrarVentanaBusqueda(a, r));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
}

}  // namespace
