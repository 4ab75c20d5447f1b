// The browse list of a record card on each engine: what the opener asks of
// the registry and shows, the list as it is filled, filtered, refreshed and
// closed, and the card opened from it for a record or a new one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <vector>

#include "FichaDePrueba.h"
#include "RegistroDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/ui/EnlacesVentanaBusqueda.h"
#include "clsDB.h"
#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "registro/ui/RevisionFicha.h"
#include "registro/ui/frmRevisarFicha.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ReportGrid.h"

namespace {

// Drives the browse list through its real modal loop against a small Bancos table. RevisarFicha
// blocks until the list closes, so a test builds its Guion first, and the script's timers then run
// steps from inside that loop. Steps copy what they see into locals of the test, which are mostly
// checked after the call returns. The fixture points the global hooks (application, card factory,
// window memory) at its own members and must undo them afterwards. Cards opened from the list
// report into one shared obs, and registro supplies the SQL the list runs.
constexpr qint32 kFicha = 20;

// Runs the steps in the browse list's modal loop, each once the list has
// dealt with the query running before it. Steps left when the list closes
// are dropped; a list still open after the last step (or after ten seconds)
// is closed, so a failing test never hangs.
class Guion : public QObject {
 public:
  using Paso = std::function<void(frmRevisarFicha&)>;
  // The zero timer fires only once an event loop runs, which is normally the one RevisarFicha
  // starts. The script must therefore be built before that call and outlive it. If the active
  // modal widget is not a browse list by then, it gives up and vista stays false.
  explicit Guion(std::vector<Paso> pasos) : pasos_(std::move(pasos)) {
    QTimer::singleShot(0, this, [this] {
      ventana_ = qobject_cast<frmRevisarFicha*>(QApplication::activeModalWidget());
      if (!ventana_) return;
      vista = true;
      // The window is the timer's context, so the timeout is dropped if the window is destroyed
      // first.
      QTimer::singleShot(10000, ventana_, [w = ventana_] { w->bCerrar_Click(); });
      siguiente();
    });
  }
  // Tells a list that was shown from one that never appeared; no step can run while it is false.
  bool vista = false;
  // Counts steps started, including one still running. Tests compare it with the number of steps
  // to prove that their captured values were really filled in.
  size_t corridos = 0;

 private:
  // Runs one step per pass through the event loop and then queues itself again. It stops for good
  // once the window is gone or hidden.
  void siguiente() {
    frmRevisarFicha* w = ventana_;
    if (!w || !w->isVisible()) return;
    if (w->EnModoCarga()) {
      // The connection is held through a shared pointer because the slot must disconnect itself,
      // and its handle exists only after connect returns.
      auto c = std::make_shared<QMetaObject::Connection>();
      *c = connect(w, &frmRevisarFicha::consultaAtendida, this, [this, c] {
        // Disconnecting makes the wait one-shot. Otherwise the next query answered would start a
        // second chain of steps beside this one. The zero timer then lets the other receivers of
        // the signal finish before the next step looks at the list.
        disconnect(*c);
        QTimer::singleShot(0, this, [this] { siguiente(); });
      });
      return;
    }
    if (corridos >= pasos_.size()) {
      w->bCerrar_Click();
      return;
    }
    pasos_[corridos++](*w);
    // Queued rather than called directly, so events raised by the step are handled first. If the
    // step started a query, the next pass finds load mode on and waits.
    QTimer::singleShot(0, this, [this] { siguiente(); });
  }
  std::vector<Paso> pasos_;
  QPointer<frmRevisarFicha> ventana_;
};

// Gives each test four banks, BAN, MER, PRO and VEN, both as table rows and as the records its
// cards know. Rows are ordered by code, so positions 0 to 3 follow that order until a test changes
// the table.
class RevisarFichaPrueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
    EnlacesVentanaBusqueda::EstablecerMemoriaVentana([this](QWidget&) { ++cargadas; },
                                                     [this](QWidget&) { ++guardadas; });
    ejecutar(QStringLiteral("CREATE TABLE Bancos (idBanco VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(60))"));
    ejecutar(QStringLiteral("INSERT INTO Bancos VALUES ('BAN', 'Banesco'), ('MER', 'Mercantil'), "
                            "('PRO', 'Provincial'), ('VEN', 'Venezuela')"));
    // The key comes twice: column 0 is the one the list hides and column 1 is the visible code,
    // which is where codigos reads.
    registro.sql = QStringLiteral("SELECT idBanco, idBanco AS Codigo, Descripcion FROM Bancos ORDER BY idBanco");
    FabricaFichas::QuitarTodas();
    FabricaFichas::Registrar(kFicha, [this](qint32) {
      auto* f = new FichaDePrueba;
      f->registros = {QStringLiteral("BAN"), QStringLiteral("MER"), QStringLiteral("PRO"), QStringLiteral("VEN")};
      f->obs = &obs;
      ++obs.creadas;
      return f;
    });
  }
  // Background queries are waited for and their pending events delivered before anything is
  // undone, since they may still need the connection and the hooks. The hooks capture this fixture
  // and so must not outlast it.
  void TearDown() override {
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    FabricaFichas::QuitarTodas();
    EnlacesVentanaBusqueda::EstablecerMemoriaVentana({}, {});
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // A failed statement ends only this helper, because ASSERT returns from the function it is in.
  // The calling test is marked as failed but carries on.
  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  static QStringList codigos(const ModeloReport& g) {
    QStringList r;
    for (int f = 0; f < g.CantidadFilas(); ++f) r << g.TextoCelda(f, 1);
    return r;
  }
  static int seleccionado(const ModeloReport& g) { return ListadoReport::RegistroSeleccionado(g, false); }

  clsDB db_;
  MensajesGuionados mensajes;
  RegistroDePrueba registro;
  // Cards write here through a pointer, so a test can read what happened without holding the card.
  // Tests clear it just before the action they want to observe.
  FichaDePrueba::Observado obs;
  int cargadas = 0;
  int guardadas = 0;
};

TEST_P(RevisarFichaPrueba, ElAbridorPideLaConsultaYMuestraLaLista) {
  bool cargando = false, marquee = false, filtroOculto = false;
  QString cantidad, sinFilas;
  QStringList lista;
  bool claveVisible = true;
  int sel = -2;
  QSize minimo;
  Guion g({[&](frmRevisarFicha& w) {
    cargando = w.EnModoCarga();
    marquee = w.pbMarquee()->isVisible();
    filtroOculto = w.txtFiltrarListado()->isHidden() && w.lbFiltrarListado()->isHidden();
    cantidad = w.lblCantidad()->text();
    lista = codigos(w.ReportBusqueda());
    claveVisible = w.ReportBusqueda().Columna(0).visible;
    sel = seleccionado(w.ReportBusqueda());
    sinFilas = w.ReportBusqueda().Ajustes().textoSinFilas;
    // Asks for less than the minimum on purpose; the size read next is what the window's limits
    // allowed.
    w.resize(100, 100);
    minimo = w.size();
    // The close box hides the list as Cerrar does.
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
  }});
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha, 2, true));
  EXPECT_TRUE(g.vista);
  EXPECT_EQ(g.corridos, 1u);
  // Exactly one request: opening the list must not ask the registry twice.
  ASSERT_EQ(registro.pedidas.size(), 1u);
  EXPECT_EQ(registro.pedidas[0].ficha, kFicha);
  EXPECT_TRUE(registro.pedidas[0].soloActivo);
  EXPECT_EQ(registro.pedidas[0].patronColumnas, QStringLiteral("alllllllll"));
  EXPECT_TRUE(registro.pedidas[0].texto.isEmpty());
  EXPECT_FALSE(cargando);
  EXPECT_FALSE(marquee);
  EXPECT_FALSE(filtroOculto);
  EXPECT_EQ(cantidad, QStringLiteral("Elementos Encontrados: 4"));
  EXPECT_EQ(lista, QStringList({"BAN", "MER", "PRO", "VEN"}));
  EXPECT_FALSE(claveVisible);
  EXPECT_EQ(sel, 0);
  EXPECT_EQ(sinFilas, QStringLiteral("(Sin elementos)"));
  EXPECT_GE(minimo.width(), frmRevisarFicha::kAnchoMinimo);
  EXPECT_GE(minimo.height(), frmRevisarFicha::kAltoMinimo);
  EXPECT_EQ(cargadas, 1);
  EXPECT_EQ(guardadas, 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(RevisarFichaPrueba, SinConsultaONadaQueListar) {
  // A card without a look-up: nothing shown, nothing said.
  registro.sql.clear();
  {
    // This script has its own scope so that it is gone before the second one is built.
    Guion g({});
    EXPECT_FALSE(RevisionFicha::RevisarFicha(3));
    // No modal loop ran, so the script's timer is still pending. Without this call vista would be
    // false simply because nobody had looked for the window.
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.vista);
  }
  // No rows: the empty list, and no warning (the list never picks a row).
  registro.sql = QStringLiteral("SELECT idBanco, Descripcion FROM Bancos WHERE idBanco = 'NADA'");
  QString cantidad;
  int filas = -1;
  Guion g({[&](frmRevisarFicha& w) {
    cantidad = w.lblCantidad()->text();
    filas = w.ReportBusqueda().CantidadFilas();
  }});
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha));
  EXPECT_EQ(filas, 0);
  EXPECT_EQ(cantidad, QStringLiteral("Elementos Encontrados: 0"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(RevisarFichaPrueba, UnaConsultaQueNoCorreLoDice) {
  registro.sql = QStringLiteral("SELECT idBanco FROM NoExiste");
  // With no steps, the script's only job is to close the list should it open, so that a failure
  // here cannot block.
  Guion g({});
  EXPECT_FALSE(RevisionFicha::RevisarFicha(kFicha));
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al intentar ejecutar búsqueda"));
}

// The length that counts is that of the trimmed text: " vin " has five characters but only three
// after trimming, so all rows stay, while "  vinc " keeps four and finds Provincial. The cases run
// in order on one open list, so going from "Merc" to "vinc" also shows that each filter starts
// from the full list and not from the rows left before.
TEST_P(RevisarFichaPrueba, ElFiltroActuaDesdeElCuartoCaracter) {
  const struct {
    const char* texto;
    QStringList filas;
  } casos[] = {{"Mer", {"BAN", "MER", "PRO", "VEN"}},
               {"Merc", {"MER"}},
               {"  vinc ", {"PRO"}},
               {" vin ", {"BAN", "MER", "PRO", "VEN"}},
               {"Provin", {"PRO"}},
               {"", {"BAN", "MER", "PRO", "VEN"}}};
  std::vector<Guion::Paso> pasos;
  std::vector<QStringList> vistas;
  for (const auto& c : casos)
    pasos.push_back([&, t = QString::fromUtf8(c.texto)](frmRevisarFicha& w) {
      // The filter acts as the text is set, so the rows can be read in the same step.
      w.txtFiltrarListado()->setText(t);
      vistas.push_back(codigos(w.ReportBusqueda()));
    });
  // While a query loads the filter does nothing.
  QStringList enCarga;
  // The last case left every row showing, so a filter that wrongly acted would be noticed by
  // leaving only BAN. Load mode is switched off within the same step; otherwise the script would
  // wait for a query that was never started.
  pasos.push_back([&](frmRevisarFicha& w) {
    w.ModoCarga(true);
    w.txtFiltrarListado()->setText(QStringLiteral("Banesco"));
    enCarga = codigos(w.ReportBusqueda());
    w.ModoCarga(false);
  });
  Guion g(pasos);
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha));
  ASSERT_EQ(vistas.size(), std::size(casos));
  for (size_t i = 0; i < vistas.size(); ++i) EXPECT_EQ(vistas[i], casos[i].filas) << casos[i].texto;
  EXPECT_EQ(enCarga, QStringList({"BAN", "MER", "PRO", "VEN"}));
}

TEST_P(RevisarFichaPrueba, ModificarAbreLaFichaYVuelveALeerLaLista) {
  int selDespues = -1;
  QStringList despues;
  QString avisoSinSeleccion;
  Guion g({[&](frmRevisarFicha& w) {
             // Nothing selected: a warning, and no card.
             w.ReportBusqueda().DeseleccionarTodo();
             w.bMostrar_Click();
             avisoSinSeleccion = mensajes.preguntas().empty() ? QString() : mensajes.ultima().texto;
             ListadoReport::SeleccionarFila(w.ReportBusqueda(), 2, false);
             // The record changes while its card is open.
             obs = {};
             // AAA sorts ahead of BAN, so rereading the list both adds a row and moves the old
             // ones down by one.
             ejecutar(QStringLiteral("INSERT INTO Bancos VALUES ('AAA', 'Activo')"));
             w.bMostrar_Click();
           },
           [&](frmRevisarFicha& w) {
             // This step runs only after the reread has been dealt with, because the script waits
             // out load mode.
             despues = codigos(w.ReportBusqueda());
             selDespues = seleccionado(w.ReportBusqueda());
           }});
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha));
  EXPECT_EQ(g.corridos, 2u);
  EXPECT_EQ(avisoSinSeleccion, QStringLiteral("Debe seleccionar un elemento de la lista"));
  EXPECT_EQ(obs.vecesMostrada, 1);
  EXPECT_TRUE(obs.llamadas.contains(QStringLiteral("Local_LlenarForm:PRO:0"))) << obs.llamadas.join(u' ').toStdString();
  // LlenarCodigo belongs to opening a blank card, as the test of Nuevo shows, so it must be absent
  // when a record is modified.
  EXPECT_FALSE(obs.llamadas.contains(QStringLiteral("LlenarCodigo")));
  EXPECT_TRUE(obs.permitirEdicion && obs.permitirAgregar && obs.permitirEliminar);
  EXPECT_EQ(despues, QStringList({"AAA", "BAN", "MER", "PRO", "VEN"}));
  // The row selected before stays selected by its position.
  EXPECT_EQ(selDespues, 2);
}

// A list keyed by two columns (the numbering's kind and series, both
// leading its columns out of sight) opens the card on the first and tells
// it the second, so that the row chosen is the one shown; a list of one key
// tells nothing more.
TEST_P(RevisarFichaPrueba, ConDosClavesLaFichaRecibeLaSegunda) {
  // Gives MER a second key of its own, Otro, which cannot be confused with the other banks'
  // values.
  ejecutar(QStringLiteral("UPDATE Bancos SET Descripcion = 'Otro' WHERE idBanco = 'MER'"));
  const QString unaClave = registro.sql;
  for (const int claves : {2, 1}) {
    SCOPED_TRACE(claves);
    obs = {};
    registro.sql = claves == 1 ? unaClave
                               : QStringLiteral("SELECT idBanco, Descripcion AS Segunda, idBanco AS Codigo, "
                                                "Descripcion FROM Bancos ORDER BY idBanco");
    int ocultas = -1;
    Guion g({[&](frmRevisarFicha& w) {
      // One less than the number of keys: 1 for two keys and 0 for one.
      ocultas = w.ColumnasOcultar();
      ListadoReport::SeleccionarFila(w.ReportBusqueda(), 1, false);
      w.bMostrar_Click();
    }});
    EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha, claves));
    EXPECT_EQ(ocultas, claves - 1);
    EXPECT_TRUE(obs.llamadas.contains(QStringLiteral("Local_LlenarForm:MER:0"))) << obs.llamadas.join(u' ').toStdString();
    if (claves == 2) {
      ASSERT_EQ(obs.infos.size(), 1);
      EXPECT_EQ(obs.infos.first().toString(), QStringLiteral("Otro"));
    } else {
      EXPECT_TRUE(obs.infos.isEmpty());
    }
  }
}

TEST_P(RevisarFichaPrueba, UnRegistroQueYaNoExisteDejaLaLista) {
  QStringList despues;
  Guion g({[&](frmRevisarFicha& w) {
             ListadoReport::SeleccionarFila(w.ReportBusqueda(), 3, false);
             ejecutar(QStringLiteral("DELETE FROM Bancos WHERE idBanco = 'VEN'"));
             // Clears earlier messages so that the single one counted at the end comes from this
             // click.
             mensajes.limpiar();
             // The card no longer has the record.
             FabricaFichas::Registrar(kFicha, [this](qint32) {
               auto* f = new FichaDePrueba;
               f->registros = {QStringLiteral("BAN")};
               f->obs = &obs;
               return f;
             });
             w.bMostrar_Click();
             // Checked straight after the click: a card that did not find its record must not
             // start a refresh. That is why VEN is still listed below although its row has been
             // deleted.
             EXPECT_FALSE(w.EnModoCarga());
           },
           [&](frmRevisarFicha& w) { despues = codigos(w.ReportBusqueda()); }});
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha));
  EXPECT_EQ(despues, QStringList({"BAN", "MER", "PRO", "VEN"}));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se encontró el registro: ")));
}

TEST_P(RevisarFichaPrueba, NuevoSiempreRefrescaConElLimite) {
  qint32 limite = -1;
  QStringList despues;
  Guion g({[&](frmRevisarFicha& w) {
             obs = {};
             w.bNuevo_Click();
           },
           [&](frmRevisarFicha& w) {
             // The blank card adds no record, so the rows look the same before and after. The
             // limit, which starts at 0, is what shows that the refresh took place.
             limite = w.LimiteRegistro();
             despues = codigos(w.ReportBusqueda());
           }});
  EXPECT_TRUE(RevisionFicha::RevisarFicha(kFicha));
  EXPECT_EQ(obs.vecesMostrada, 1);
  // Opened blank, on its code list.
  EXPECT_TRUE(obs.llamadas.contains(QStringLiteral("LlenarCodigo")));
  EXPECT_EQ(limite, frmRevisarFicha::kLimiteRefrescar);
  EXPECT_EQ(despues, QStringList({"BAN", "MER", "PRO", "VEN"}));
}

VELMORA_EN_CADA_MOTOR(RevisarFichaPrueba);

// Needs no engine or fixture: the window is built alone and never shown.
TEST(RevisarFichaVentana, ValoresIniciales) {
  frmRevisarFicha w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Revisión de Fichas"));
  EXPECT_EQ(w.CantidadCamposClaves(), 1);
  EXPECT_EQ(w.LimiteRegistro(), 0);
  EXPECT_EQ(w.ColumnasOcultar(), 0);
  EXPECT_TRUE(w.Resultado().isEmpty());
  EXPECT_EQ(w.bMostrar()->text(), QStringLiteral("&Modificar"));
  EXPECT_EQ(w.bNuevo()->text(), QStringLiteral("&Nuevo"));
  EXPECT_EQ(w.bRefrescar()->text(), QStringLiteral("&Refrescar"));
  EXPECT_EQ(w.bCerrar()->text(), QStringLiteral("&Cerrar"));
  w.CaptionBotonCerrar(QStringLiteral("&Salir"));
  EXPECT_EQ(w.bCerrar()->text(), QStringLiteral("&Salir"));
  w.ModoCarga(true);
  EXPECT_EQ(w.lblCantidad()->text(), QStringLiteral("Realizando consulta favor esperar..."));
  // isHidden reports whether the widget itself was hidden. isVisible would be false in both modes
  // here, because the parent window is not on screen.
  EXPECT_TRUE(w.rpBusqueda()->isHidden());
  w.ModoCarga(false);
  EXPECT_TRUE(w.lblCantidad()->text().isEmpty());
  EXPECT_FALSE(w.rpBusqueda()->isHidden());
}

}  // namespace
